#include "file_decodes.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <mutex>

// The linker leads the platform's calls of the two decoders here, as it does with the physics step.
SDL_Surface* realPictureDecoder(SDL_RWops* source, int freeSource) asm("__real_IMG_Load_RW");
Mix_Chunk* realSoundDecoder(SDL_RWops* source, int freeSource) asm("__real_Mix_LoadWAV_RW");
SDL_Surface* countedPictureDecoder(SDL_RWops* source, int freeSource) asm("__wrap_IMG_Load_RW");
Mix_Chunk* countedSoundDecoder(SDL_RWops* source, int freeSource) asm("__wrap_Mix_LoadWAV_RW");

namespace {

// Pictures are decoded on several threads at once.
std::mutex decodedLock;
std::vector<std::string> decoded;

void note(std::string file) {
  const std::scoped_lock lock(decodedLock);
  decoded.push_back(std::move(file));
}

}  // namespace

SDL_Surface* countedPictureDecoder(SDL_RWops* source, int freeSource) {
  note("a picture of " + std::to_string(SDL_RWsize(source)) + " bytes");
  return realPictureDecoder(source, freeSource);
}

Mix_Chunk* countedSoundDecoder(SDL_RWops* source, int freeSource) {
  note("a sound of " + std::to_string(SDL_RWsize(source)) + " bytes");
  return realSoundDecoder(source, freeSource);
}

std::vector<std::string> decodedFiles() {
  const std::scoped_lock lock(decodedLock);
  return decoded;
}
