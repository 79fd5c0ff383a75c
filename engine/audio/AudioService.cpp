#include "engine/audio/AudioService.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

namespace engine {

namespace {
AudioService* gCurrent = nullptr;
std::uint64_t gNextSerial = 1;
}  // namespace

AudioService::OpenResult AudioService::Open(Runtime& runtime, Output output) {
  // The null backend keeps time by the runtime's unscaled clock: a device plays sounds at their own
  // speed whatever the game's time scale, and a headless run must end them when a device would.
  auto silent = [&runtime] {
    return std::make_unique<NullAudioBackend>([&runtime] { return runtime.time().unscaledTime(); });
  };
  if (output == Output::None)
    return {std::make_unique<AudioService>(runtime, silent()), OpenStatus::Headless, "headless: no audio device"};

  SdlAudioBackend::OpenResult device = SdlAudioBackend::Open();
  if (!device.backend) {
    spdlog::warn("audio: no audio device ({}); the game runs without sound", device.message);
    auto service = std::make_unique<AudioService>(runtime, silent());
    service->audioSubsystem_ = std::move(device.subsystem);
    return {std::move(service), OpenStatus::NoDevice, std::move(device.message)};
  }
  spdlog::info("audio: {}", device.message);
  return {std::make_unique<AudioService>(runtime, std::move(device.backend)), OpenStatus::Device,
          std::move(device.message)};
}

AudioService::AudioService(Runtime& runtime, std::unique_ptr<AudioBackend> backend)
    : runtime_(runtime), backend_(std::move(backend)), serial_(gNextSerial++), previous_(gCurrent) {
  runtime_.AddService(*this);
  gCurrent = this;
}

AudioService::~AudioService() {
  runtime_.RemoveService(*this);
  if (gCurrent == this) gCurrent = previous_;
}

AudioService* AudioService::Current() { return gCurrent; }

std::optional<ListenerPose> AudioService::listener() const {
  if (const AudioListener* l = AudioListener::Main()) return l->pose();
  return std::nullopt;
}

void AudioService::Track(AudioSource& source) {
  if (std::none_of(tracked_.begin(), tracked_.end(), [&](const Ref<AudioSource>& s) { return s.get() == &source; }))
    tracked_.emplace_back(&source);
}

// Only sources that are sounding are visited; each leaves the list when its last voice ends. The
// listener is found once for the whole frame.
void AudioService::Draw() {
  const std::optional<ListenerPose> pose = listener();
  const ListenerPose* ears = pose ? &*pose : nullptr;
  std::vector<Ref<AudioSource>> visit;
  visit.swap(tracked_);
  for (Ref<AudioSource>& s : visit)
    if (AudioSource* source = s.get(); source && source->RefreshMix(*this, ears)) tracked_.push_back(std::move(s));
}

}  // namespace engine
