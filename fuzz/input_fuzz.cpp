// The --input reader on any bytes: it refuses or accepts, and whatever it accepts plays.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto loaded = engine::ScriptedInput::Parse(text, "fuzz.ndjson");
  if (!loaded) return 0;
  // A few frames of play: the events reach the pointer as a run would give them.
  engine::Runtime runtime;
  engine::Input input(runtime);
  loaded.script->SetFileScreenSize({1080.f, 1920.f});
  input.AddSource(*loaded.script);
  for (int frame = 0; frame < 8; ++frame) runtime.Tick(0.25f);
  return 0;
}
