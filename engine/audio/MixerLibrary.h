#pragma once
// SDL2_mixer, loaded when the first audio device is opened rather than when the game starts: the
// library pulls in sixteen others (its MIDI, tracker, FLAC, Opus and MP3 decoders and theirs),
// which every start, headless ones included, mapped and relocated before main() ran. The game's
// clips are synthesised, so none of the decoders is ever used.

#include <string>

#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_SetPanning) SetPanning = nullptr;

  // The library with every function found, loaded on the first call and kept for the process;
  // nullptr when it cannot be loaded, with why in error.
  static const MixerLibrary* Get(std::string& error);
};

}  // namespace engine
