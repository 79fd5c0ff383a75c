#pragma once
// The audio of a run: owns the backend (a device or silence), joins the frame to keep sounding
// sources in step with the listener, and is what audio sources play through.
//
// Recipe: after the runtime exists, AudioService::Open(runtime, output); keep the service until just
// before the runtime goes (it leaves the runtime's frame when it is destroyed).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioSource;

class AudioService : public FrameService {
 public:
  enum class Output {
    None,   // headless: the null backend, no device opened
    Device  // the default audio device, or the null backend when none opens
  };
  enum class OpenStatus { Device, Headless, NoDevice };
  struct OpenResult {
    std::unique_ptr<AudioService> service;  // never null
    OpenStatus status = OpenStatus::Headless;
    std::string message;  // the device format, or why no device opened
  };

  // Makes the service of a run; a device that does not open is logged in one line and replaced by
  // the null backend, so the game goes on silently.
  static OpenResult Open(Runtime& runtime, Output output);

  // Joins the runtime's frame and becomes Current() until destroyed.
  AudioService(Runtime& runtime, std::unique_ptr<AudioBackend> backend);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The service of the running game, or nullptr: then sources play nothing.
  static AudioService* Current();

  AudioBackend& backend() { return *backend_; }
  const AudioBackend& backend() const { return *backend_; }
  // Distinguishes services, so that a voice of a service that has gone is never asked about.
  std::uint64_t serial() const { return serial_; }

  // Silences every source (the game's sound switch); sounds go on, unheard, and come back.
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

  // The listener that positioned sounds are heard from, if the scene has one.
  std::optional<ListenerPose> listener() const;

  // A source with live voices asks to be kept in step every frame until they end.
  void Track(AudioSource& source);

  // After the late updates, so the camera (and its listener) has moved for the frame.
  void Draw() override;

 private:
  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  std::uint64_t serial_;
  bool muted_ = false;
  std::vector<Ref<AudioSource>> tracked_;
  AudioService* previous_ = nullptr;
  std::shared_ptr<void> audioSubsystem_;  // held up after a device failed to open, until the run ends
};

}  // namespace engine
