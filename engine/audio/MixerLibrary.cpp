#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <mutex>

namespace engine {

namespace {

// The library's name as each platform ships it, the versioned name first.
constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                                  "SDL2_mixer.dll"};

struct Loaded {
  MixerLibrary library;
  std::string error;  // empty once loaded
};

// Names the first function missing in error.
template <class F>
void Find(void* object, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(SDL_LoadFunction(object, name));
  if (!out && error.empty()) error = std::string("SDL2_mixer has no ") + name;
}

Loaded Load() {
  Loaded loaded;
  void* object = nullptr;
  for (const char* name : kNames)
    if ((object = SDL_LoadObject(name))) break;
  if (!object) {
    loaded.error = std::string("SDL2_mixer cannot be loaded: ") + SDL_GetError();
    return loaded;
  }
  MixerLibrary& m = loaded.library;
  std::string& e = loaded.error;
  Find(object, "Mix_OpenAudio", m.OpenAudio, e);
  Find(object, "Mix_QuerySpec", m.QuerySpec, e);
  Find(object, "Mix_CloseAudio", m.CloseAudio, e);
  Find(object, "Mix_AllocateChannels", m.AllocateChannels, e);
  Find(object, "Mix_QuickLoad_RAW", m.QuickLoad_RAW, e);
  Find(object, "Mix_FreeChunk", m.FreeChunk, e);
  Find(object, "Mix_PlayChannelTimed", m.PlayChannelTimed, e);
  Find(object, "Mix_HaltChannel", m.HaltChannel, e);
  Find(object, "Mix_Pause", m.Pause, e);
  Find(object, "Mix_Resume", m.Resume, e);
  Find(object, "Mix_Playing", m.Playing, e);
  Find(object, "Mix_Volume", m.Volume, e);
  Find(object, "Mix_SetPanning", m.SetPanning, e);
  // The library stays loaded for the process: channels may still be finishing when a device closes.
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Load(); });
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace engine
