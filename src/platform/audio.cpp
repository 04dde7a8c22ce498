#include "platform/audio.h"

#include <SDL_mixer.h>

#include <span>

#include "platform/console.h"
#include "platform/owned.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 512;

// The voices are added up in floating point, which does not saturate, and the limiter turns the
// sum down wherever it would pass its ceiling, so the speaker never gets a clipped wave. Each voice
// plays at half level. In the busiest rounds, a shot that breaks a tower in many places, thuds and
// puffs on top of each other reach one and a half times full scale: at half level that stays under
// the ceiling, and the limiter is left with rarer pile-ups. The cannon alone still peaks at -8 dB.
constexpr Uint16 mixFormat = AUDIO_F32SYS;
constexpr int voiceVolume = MIX_MAX_VOLUME / 2;

// A tower can break in a dozen places at once. With two voices a sound, and none started on top of
// another, that neither distorts nor takes the channel that the fanfare needs.
constexpr int mixChannels = 32;
constexpr Uint64 leastMillisecondsApart = 25;
constexpr int makeWayMilliseconds = 20;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

class Clip : public engine::SoundClip {
 public:
  explicit Clip(Chunk chunk) : chunk_(std::move(chunk)) {}

  void play() override {
    const Uint64 now = SDL_GetTicks64();
    if (!chunk_ || now < nextStart_) return;
    nextStart_ = now + leastMillisecondsApart;

    if (olderVoice_ >= 0 && olderVoice_ != newerVoice_ &&
        Mix_GetChunk(olderVoice_) == chunk_.get()) {
      Mix_FadeOutChannel(olderVoice_, makeWayMilliseconds);
    }
    olderVoice_ = newerVoice_;
    newerVoice_ = Mix_PlayChannel(-1, chunk_.get(), 0);
    // A fade that was cut short leaves its channel turned down.
    if (newerVoice_ >= 0) Mix_Volume(newerVoice_, MIX_MAX_VOLUME);
  }

 private:
  Chunk chunk_;
  Uint64 nextStart_ = 0;
  int olderVoice_ = -1;
  int newerVoice_ = -1;
};

bool openDevice() {
  const QuietLibraries quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(sampleRate, mixFormat, outputChannels, bufferFrames) == 0;
}

// The device may have given a channel count of its own.
int mixedChannels() {
  int channels = outputChannels;
  Mix_QuerySpec(nullptr, nullptr, &channels);
  return channels;
}

void limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->process(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

Chunk decode(const std::filesystem::path& path) {
  const std::optional<std::string> file = readWholeFile(path);
  if (!file) return nullptr;
  const QuietLibraries quiet;
  return Chunk(Mix_LoadWAV_RW(readerOf(*file), SDL_TRUE));
}

}  // namespace

Audio::Audio(ResourceFolder& folder)
    : folder_(folder), isOpen_(openDevice()), limiter_(isOpen_ ? mixedChannels() : outputChannels) {
  if (!isOpen_) return;
  Mix_AllocateChannels(mixChannels);
  Mix_MasterVolume(voiceVolume);
  Mix_SetPostMix(limit, &limiter_);
}

Audio::~Audio() {
  if (isOpen_) Mix_CloseAudio();
  Mix_Quit();
}

std::shared_ptr<engine::SoundClip> Audio::load(const std::string& file) {
  if (!isOpen_) return std::make_shared<Clip>(nullptr);
  Chunk chunk = decode(folder_.pathOf(file));
  if (!chunk) folder_.reportUnusable(file);
  return std::make_shared<Clip>(std::move(chunk));
}

void Audio::stopAll() const {
  if (isOpen_) Mix_HaltChannel(-1);
}

}  // namespace platform
