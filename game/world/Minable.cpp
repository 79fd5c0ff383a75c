#include "game/world/Minable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/feedback/VibrationManager.h"
#include "game/framework/ParticlePool.h"
#include "game/items/PickupItem.h"

namespace game {

namespace {

// Health arithmetic in 64 bits, saturated back into an int: content can give any MaxHealth and a
// tool any damage, and neither may wrap round.
int SaturatingMinus(int a, int b) {
  const std::int64_t difference = static_cast<std::int64_t>(a) - b;
  return static_cast<int>(std::clamp<std::int64_t>(difference, INT_MIN, INT_MAX));
}

}  // namespace

bool Minable::IsActive() const {
  const engine::Collider* c = col.get();
  return c != nullptr && c->enabled();
}

// A drop count above the health would make the step 0 and the drop loop of a hit endless; the
// minable then drops once per point of health.
int Minable::DropStep() const { return std::max(1, MaxHealth / DropCount); }

int Minable::Stage() const {
  const float share = static_cast<float>(health) / static_cast<float>(MaxHealth);
  return static_cast<int>(std::floor(share * static_cast<float>(graphicLevels.size())));
}

bool Minable::Respawning() const { return IsInvoking(kRespawn) || countdown_.Running(); }

void Minable::Awake() {
  anim = object().GetComponentInChildren<engine::Animation>();
  col = object().GetComponentInChildren<engine::Collider>();
  Activate(true, false);
}

void Minable::Activate(bool active, bool animate) {
  if (leftOver) leftOver->SetActive(!active);
  if (animate && anim) anim->Play(kRespawnClip);
  if (col) col->SetEnabled(active);
  if (active) {
    health = MaxHealth;
    nextHealthLimit = SaturatingMinus(MaxHealth, DropStep());
  } else {
    health = 0;
  }
  UpdateGraphic();
}

// Combined stages are alternatives (one object per wear), the others are pieces that stack.
void Minable::UpdateGraphic() {
  const int n = Stage();
  for (std::size_t i = 0; i < graphicLevels.size(); ++i) {
    engine::Object* level = graphicLevels[i].get();
    if (!level) continue;
    const int index = static_cast<int>(i);
    level->SetActive(combined ? index == n - 1 : index < n);
  }
}

// A destroyed minable takes no more hits: its collider is off, so only a caller that kept it from
// before can still reach it, and that caller hears that it is used up.
bool Minable::Hit(int damage) {
  if (health <= 0) return true;
  if (anim) anim->Play();
  // The thresholds go on below zero: a blow that overshoots by whole steps throws one pickup more
  // for each, up to another full wear-down's worth, so that no blow throws without end.
  health = std::max(SaturatingMinus(health, damage), SaturatingMinus(0, MaxHealth));

  while (health <= nextHealthLimit) {
    const engine::Vec3 position = transform().position();
    if (Break_sfx) Break_sfx->PlayClip(position);
    if (break_ps) break_ps->Play(position + breakPs_offset * engine::kUp);
    Drop();
    nextHealthLimit = SaturatingMinus(nextHealthLimit, DropStep());
    ScheduleRespawn();
  }

  if (health > 0) {
    VibrationManager::CLICK();
    UpdateGraphic();
    return false;
  }
  Activate(false, true);
  FullCutEvent.Invoke();
  VibrationManager::HEAVY_CLICK();
  if (timer_anim) {
    CancelInvoke(kRespawn);
    StopSequence(countdown_);
    countdown_ = StartSequence(RespawnCountdown(respawnDuration));
  }
  return true;
}

// Every drop pushes the respawn back, so a worn minable heals only once it is left alone.
void Minable::ScheduleRespawn() {
  CancelInvoke(kRespawn);
  Invoke(kRespawn, respawnDuration, [this] { Respawn(); });
}

PickupItem* Minable::Drop() {
  if (popup) popup->Activate(true);
  if (!targetDrop) return nullptr;
  engine::Random& random = runtime().random();
  const float degrees = static_cast<float>(random.Range(0, 360));
  const float distance = dropRadius * random.Range(0.7f, 1.f);
  const engine::Vec3 position = transform().position();
  const engine::Vec3 direction = engine::AngleAxis(degrees, engine::kUp) * transform().forward();
  return targetDrop->Create(position, position + direction * distance, 1);
}

// The fill is set before each frame's end, so the display never shows a frame of the old amount;
// the last frame shows it full before the minable comes back.
engine::Sequence Minable::RespawnCountdown(float duration) {
  engine::Runtime& rt = runtime();
  engine::Object& display = timer_anim->object();
  display.SetActive(true);
  timer_anim->Play();
  float elapsed = 0.f;
  while (true) {
    elapsed = std::min(elapsed + rt.time().deltaTime(), duration);
    if (image_fill) image_fill->SetFillAmount(duration > 0.f ? elapsed / duration : 1.f);
    co_await engine::EndOfFrame{};
    if (elapsed >= duration) break;
  }
  display.SetActive(false);
  Activate(true, true);
}

void Minable::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Minable>("Minable")
      .Field("MaxHealth", &Minable::MaxHealth, engine::AtLeast(1))
      .Field("DropCount", &Minable::DropCount, engine::Range(1, 100))
      .Fields("dropRadius", &Minable::dropRadius, "respawnDuration", &Minable::respawnDuration, "toolType",
              &Minable::toolType, "graphicLevels", &Minable::graphicLevels, "leftOver", &Minable::leftOver, "combined",
              &Minable::combined, "targetDrop", &Minable::targetDrop, "break_ps", &Minable::break_ps, "breakPs_offset",
              &Minable::breakPs_offset, "Break_sfx", &Minable::Break_sfx, "timer_anim", &Minable::timer_anim,
              "image_fill", &Minable::image_fill, "popup", &Minable::popup)
      .Operation("Respawn", &Minable::Respawn);
}

}  // namespace game
