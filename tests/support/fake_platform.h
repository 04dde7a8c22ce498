// A platform that shows, plays and stores nothing, and records all of it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"

namespace support {

struct Drawn {
  enum class Kind { picture, shape, text };

  Kind kind;
  std::string name;  // a picture's file, or the text itself
  engine::Colour colour{};
  engine::Point centre{};  // on the screen
  engine::Size size{};     // after scaling
  float rotation = 0;
  float alpha = 1;
};

struct WebView {
  engine::Rect frame;
  std::string address;
};

class FakePlatform : public engine::Platform {
 public:
  // How it behaves.
  std::string platformName = "Linux";
  bool onDevice = false;
  bool diskIsFull = false;
  // As while another copy of the game has stalled in the middle of a save: no hold of the documents
  // can be had, and nothing is saved.
  bool holdsAreRefused = false;
  // A write lands, and yet fails, as when the folder cannot be synced after it.
  bool syncFails = false;
  std::set<std::string> unreadable;
  std::string documentsFolder = "/home/player/saves";
  std::map<std::string, std::string> documents;
  // What another copy of the game saves just before a hold of the documents begins.
  std::map<std::string, std::string> savedByAnotherCopy;

  // What has happened.
  std::vector<Drawn> drawn;
  std::vector<std::string> played;
  std::vector<std::string> playing;  // since all sound was last stopped
  std::vector<std::string> lines;
  std::vector<std::string> errorLines;
  std::vector<WebView> webViews;
  bool statusBarHidden = false;
  bool processEnded = false;  // and since then, nothing is saved
  // The files written while no hold of the documents lived, when another copy could have saved
  // between the reading and the writing.
  std::set<std::string> savedWithoutAHold;
  std::vector<std::pair<std::string, std::string>> writes;  // that landed: file and text
  int documentsHolds = 0;                                   // that live now
  int documentCalls = 0;  // reads, writes and holds of the documents, so far

  // The files that are loaded now, once for each holder.
  std::multiset<std::string> pictures;
  std::multiset<std::string> sounds;

  std::shared_ptr<engine::Graphic> loadPicture(std::string_view file) override;
  std::shared_ptr<engine::Graphic> makeShape(engine::Colour fill, float cornerRadius) override;
  std::shared_ptr<engine::Graphic> makeText(std::string_view text,
                                            const engine::TextStyle& style) override;
  engine::Size measureText(std::string_view text, const engine::TextStyle& style) override;

  std::shared_ptr<engine::SoundClip> loadSound(std::string_view file) override;
  void stopAllSound() override { playing.clear(); }

  engine::Document readDocument(std::string_view name) override;
  std::optional<engine::DocumentFault> writeDocument(std::string_view name,
                                                     std::string_view text) override;
  std::shared_ptr<const engine::DocumentsHold> holdDocuments() override;

  void writeLine(std::string_view line) override { lines.emplace_back(line); }
  void writeErrorLine(std::string_view line) override { errorLines.emplace_back(line); }

  void openWebView(engine::Rect frame, std::string_view address) override;
  void closeWebView() override { webViews.clear(); }
  void hideStatusBar() override { statusBarHidden = true; }

  std::string_view name() const override { return platformName; }
  bool isDevice() const override { return onDevice; }
  void endProcess() override { processEnded = true; }

 private:
  engine::DocumentFault faultOf(std::string_view name, std::string reason) const;
};

}  // namespace support
