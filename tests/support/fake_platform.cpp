/*
 * Turns calls to the platform into entries in FakePlatform's public members, which a test sets
 * beforehand and reads afterwards. Graphics and sounds hold a reference to the platform and add to
 * its lists when drawn or played, so it must outlive them. Documents live in a map, where the
 * failure switches decide how a read or write ends, and a count of living holds shows whether a
 * write was covered by one.
 */
#include "support/fake_platform.h"

#include <cmath>
#include <utility>

namespace support {
namespace {

// The look given at the start holds the kind, name and colour. Each draw copies it and fills in
// the rest, so a graphic drawn twice leaves two entries.
class FakeGraphic : public engine::Graphic {
 public:
  FakeGraphic(FakePlatform& platform, Drawn look) : platform_(platform), look_(std::move(look)) {}

  void draw(const engine::Transform& centre, engine::Size size, float alpha) override {
    Drawn& drawn = platform_.drawn.emplace_back(look_);
    drawn.centre = centre.origin;
    // A negative scale still gives a positive size: 40 by 20 at -0.5 is recorded as 20 by 10.
    drawn.size = {size.width * std::abs(centre.scale), size.height * std::abs(centre.scale)};
    drawn.rotation = centre.rotation;
    drawn.alpha = alpha;
  }

 private:
  FakePlatform& platform_;
  Drawn look_;
};

class FakeSound : public engine::SoundClip {
 public:
  FakeSound(FakePlatform& platform, std::string_view file) : platform_(platform), file_(file) {}

  void play() override {
    platform_.played.push_back(file_);
    platform_.playing.push_back(file_);
  }

 private:
  FakePlatform& platform_;
  std::string file_;
};

// Copying is ruled out because a copy would lower the count when it dies without having raised it.
class FakeHold : public engine::DocumentsHold {
 public:
  explicit FakeHold(FakePlatform& platform) : platform_(platform) { ++platform_.documentsHolds; }
  FakeHold(const FakeHold&) = delete;
  FakeHold& operator=(const FakeHold&) = delete;
  ~FakeHold() override { --platform_.documentsHolds; }

 private:
  FakePlatform& platform_;
};

// Lists the file for as long as the resource is held.
template <typename Resource>
std::shared_ptr<Resource> listed(std::multiset<std::string>& list, std::string_view file,
                                 std::shared_ptr<Resource> resource) {
  // Taken now, because the move into the deleter leaves resource empty.
  Resource* const pointer = resource.get();
  // The deleter owns the resource and remembers its own entry. Erasing by that iterator removes
  // one entry, while erasing by name would also drop those of other holders of the same file. The
  // list must outlive the pointer returned.
  return {pointer, [&list, entry = list.emplace(file), held = std::move(resource)](Resource*) {
            list.erase(entry);
          }};
}

}  // namespace

std::shared_ptr<engine::Graphic> FakePlatform::loadPicture(std::string_view file) {
  const Drawn look{Drawn::Kind::picture, std::string(file)};
  return listed(pictures, file, std::make_shared<FakeGraphic>(*this, look));
}

std::shared_ptr<engine::Graphic> FakePlatform::makeShape(engine::Colour fill,
                                                         float /*cornerRadius*/) {
  return std::make_shared<FakeGraphic>(*this, Drawn{Drawn::Kind::shape, "", fill});
}

std::shared_ptr<engine::Graphic> FakePlatform::makeText(std::string_view text,
                                                        const engine::TextStyle& style) {
  return std::make_shared<FakeGraphic>(*this,
                                       Drawn{Drawn::Kind::text, std::string(text), style.colour});
}

engine::Size FakePlatform::measureText(std::string_view text, const engine::TextStyle& style) {
  // Each byte counts as half the text size in width, so "101" at size 20 measures 30 by 20.
  return {static_cast<float>(text.size()) * style.size / 2, style.size};
}

std::shared_ptr<engine::SoundClip> FakePlatform::loadSound(std::string_view file) {
  return listed(sounds, file, std::make_shared<FakeSound>(*this, file));
}

engine::Document FakePlatform::readDocument(std::string_view name) {
  using Status = engine::Document::Status;
  ++documentCalls;
  const std::string key(name);
  // This comes before the look into documents, so a file that is in both is unreadable, not read.
  if (unreadable.contains(key)) return {Status::unreadable, {}, faultOf(name, "Permission denied")};
  if (!documents.contains(key)) return {Status::missing};
  return {Status::read, documents[key]};
}

std::optional<engine::DocumentFault> FakePlatform::writeDocument(std::string_view name,
                                                                 std::string_view text) {
  ++documentCalls;
  // Noted before the failures below, so a write that fails without a hold is listed too.
  if (documentsHolds == 0) savedWithoutAHold.emplace(name);
  if (processEnded) return faultOf(name, "the process has ended");
  if (holdsAreRefused) return faultOf(name, "another program keeps the save folder locked");
  if (diskIsFull) return faultOf(name, "No space left on device");
  documents[std::string(name)] = text;
  writes.emplace_back(name, text);
  // The text is already stored and listed in writes by now, so the caller gets a fault for a write
  // that landed.
  if (syncFails) return faultOf(name, "Input/output error");
  return std::nullopt;
}

engine::DocumentFault FakePlatform::faultOf(std::string_view name, std::string reason) const {
  return {documentsFolder + "/" + std::string(name), documentsFolder, std::move(reason)};
}

std::shared_ptr<const engine::DocumentsHold> FakePlatform::holdDocuments() {
  ++documentCalls;
  // The exchange empties the list, so the other copy's saves land once, at the first hold after
  // they were set, and anything read under that hold sees them.
  for (auto& [name, text] : std::exchange(savedByAnotherCopy, {})) documents[name] = text;
  return std::make_shared<const FakeHold>(*this);
}

void FakePlatform::openWebView(engine::Rect frame, std::string_view address) {
  webViews.push_back({frame, std::string(address)});
}

}  // namespace support
