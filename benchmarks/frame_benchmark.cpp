// What the game costs, each figure beside its floor: the same work with nothing of ours around it.
// The `ratio` column is the figure over its floor, and `limit` is what it should stay under.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "file_decodes.h"
#include "platform/sdl_platform.h"
#include "shell/config.h"
#include "shell/scene_names.h"
#include "stopwatch.h"
#include "support/recorded_shots.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* busiestStage = "309";

// The two are timed by turns, so that whatever else the machine does weighs on both alike.
class Comparison {
 public:
  Comparison(benchmark::State& state, double limit) : state_(state), limit_(limit) {}

  void add(double figureSeconds, double floorSeconds) {
    state_.SetIterationTime(figureSeconds);
    figure_ += figureSeconds;
    floor_ += floorSeconds;
    state_.counters["floor_us"] = {floor_ * 1e6, benchmark::Counter::kAvgIterations};
    state_.counters["ratio"] = figure_ / floor_;
    state_.counters["limit"] = limit_;
  }

 private:
  benchmark::State& state_;
  double limit_;
  double figure_ = 0;
  double floor_ = 0;
};

support::Player playerWithBallInFlight() {
  support::Player player = support::playerAtCannon(busiestStage);
  player.fire(support::readRecordedShots().at(busiestStage).front());
  player.waitFor("blastglow.png");
  return player;
}

// The floor is the time that the very same frames spend inside Box2D's step.
void frameLogic(benchmark::State& state) {
  constexpr int framesOfFlight = 20;
  Comparison comparison(state, 1.5);
  while (state.KeepRunning()) {
    const support::Player player = playerWithBallInFlight();
    const double before = secondsInPhysicsSteps();
    const double frames = secondsOf([&] { player.wait(engine::Frames(framesOfFlight)); });
    comparison.add(frames / framesOfFlight, (secondsInPhysicsSteps() - before) / framesOfFlight);
  }
}

// The real game in its real window.
class Game {
 public:
  explicit Game(platform::SdlPlatform& sdl) : sdl_(sdl), app_(sdl, sceneTable()) {
    const engine::Size size = sdl.window().viewport().pixels;
    const platform::Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                                 static_cast<int>(size.height), 0,
                                                                 SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 120, 200, 128));
    for (platform::Texture& texture : sheets_) {
      texture.reset(SDL_CreateTextureFromSurface(sdl.window().renderer(), sheet.get()));
    }
  }

  void open(const std::string& scene) {
    std::cout.setstate(std::ios::failbit);  // keeps the scene's console lines out of the report
    app_.switchScene(scene);
    std::cout.clear();
  }

  void wait(engine::Duration time) {
    for (engine::Frames waited{}; waited < time; ++waited) app_.engine.advanceFrame();
  }

  void touch(engine::TouchPhase phase, engine::Point at) { app_.engine.touch(phase, at); }

  void draw() {
    sdl_.draw(app_.engine);
    finishFrame();
  }

  void drawThreeTextures() {
    sdl_.window().clear();
    for (const platform::Texture& texture : sheets_) {
      SDL_RenderCopy(sdl_.window().renderer(), texture.get(), nullptr, nullptr);
    }
    finishFrame();
  }

 private:
  // Reading a pixel back makes the renderer do now what it would rather put off.
  void finishFrame() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(sdl_.window().renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel,
                         sizeof pixel);
    sdl_.window().present();
  }

  platform::SdlPlatform& sdl_;
  shell::App app_;
  std::array<platform::Texture, 3> sheets_;
};

void drawStage(benchmark::State& state, Game* game, const std::string& scene,
               engine::Duration after) {
  game->open(scene);
  game->wait(after);
  game->draw();
  game->drawThreeTextures();
  Comparison comparison(state, 1.25);
  while (state.KeepRunning()) {
    comparison.add(secondsOf([game] { game->draw(); }),
                   secondsOf([game] { game->drawThreeTextures(); }));
  }
}

// Up to its first picture, and from a scene with which it shares nothing.
void openScene(benchmark::State& state, Game* game, const std::string& scene) {
  namespace names = shell::scene_names;
  Comparison comparison(state, 25);
  while (state.KeepRunning()) {
    game->open(scene == names::logo ? names::menuLoader : names::logo);
    game->draw();
    const double opening = secondsOf([&] {
      game->open(scene);
      game->draw();
    });
    comparison.add(opening, secondsOf([game] { game->drawThreeTextures(); }));
  }
}

// The real game follows a player on the fake platform frame by frame, so the fake tells when the
// shot is over. Drawing each frame decodes whatever has been asked for since the last.
void playFirstShot(benchmark::State& state, Game* game, const std::string& stageId,
                   support::Point release) {
  using engine::TouchPhase;
  constexpr auto longestShot = 60s;
  const std::string scene = "stage" + stageId;
  while (state.KeepRunning()) {
    support::Player player;
    player.open(scene);
    game->open(scene);
    const auto bothWait = [&] {
      player.wait(engine::Frames(1));
      game->wait(engine::Frames(1));
    };
    game->draw();
    while (!support::canAim(player)) {
      bothWait();
      game->draw();
    }
    const engine::Point ball = player.find("pic_cannonball.png").value().centre;
    player.drag(ball, release);
    game->touch(TouchPhase::began, ball);
    game->touch(TouchPhase::moved, release);
    game->touch(TouchPhase::ended, release);

    const std::size_t decodedBefore = decodedFiles().size();
    const auto shotIsOver = [&] {
      return player.sees("TAP TO CONTINUE") || support::canAim(player) ||
             support::seesResult(player);
    };
    int frames = 0;
    double drawing = 0;
    std::cout.setstate(std::ios::failbit);  // the stage's console lines
    for (bothWait(); !shotIsOver() && engine::Frames(frames) < longestShot; bothWait()) {
      drawing += secondsOf([game] { game->draw(); });
      ++frames;
    }
    std::cout.clear();
    const std::vector<std::string> decoded = decodedFiles();
    for (std::size_t index = decodedBefore; index < decoded.size(); ++index) {
      std::cerr << scene << " decoded " << decoded[index] << " in the middle of a shot\n";
    }
    state.SetIterationTime(drawing / std::max(frames, 1));
    state.counters["frames"] = frames;
    state.counters["decoded"] = static_cast<double>(decoded.size() - decodedBefore);
    state.counters["limit"] = 0;
  }
}

template <typename Function, typename... Arguments>
void add(const std::string& name, int iterations, Function function, Arguments... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
      ->UseManualTime()
      ->Iterations(iterations)
      ->Unit(benchmark::kMicrosecond);
}

void addWindowBenchmarks(Game& game) {
  for (const std::string scene : {"stage110", "stage210", "stage309", "stage410"}) {
    add("draw/" + scene + "/target", 200, drawStage, &game, scene, 1s);
    add("draw/" + scene + "/cannon", 200, drawStage, &game, scene, 5s);
  }
  for (const auto& entry : sceneTable()) {
    add("open/" + entry.first, 8, openScene, &game, entry.first);
  }
  for (const auto& [stageId, shots] : support::readRecordedShots()) {
    add("shot/stage" + stageId, 1, playFirstShot, &game, stageId, shots.front());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  add("logic/stage309", 50, frameLogic);

  // Opening scenes makes progress files, which are not to be the player's own.
  std::string documents = std::filesystem::temp_directory_path() / "frame-benchmark-XXXXXX";
  if (!mkdtemp(documents.data())) return EXIT_FAILURE;
  setenv("XDG_DATA_HOME", documents.c_str(), 1);

  const auto sdl = platform::SdlPlatform::open(shell::config);
  const auto game = sdl ? std::make_unique<Game>(*sdl) : nullptr;
  if (game) addWindowBenchmarks(*game);
  benchmark::RunSpecifiedBenchmarks();

  std::filesystem::remove_all(documents);
  return game ? EXIT_SUCCESS : EXIT_FAILURE;
}
