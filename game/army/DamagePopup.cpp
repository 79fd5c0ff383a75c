/*
 * Takes a copy from the pool, writes the number on it, restarts its clip and styles it by damage
 * kind. Create calls setNum and then Init, and Init starts the Jump sequence that moves the copy
 * frame by frame. jump_ holds the running sequence so that the next Init can stop it before
 * starting another.
 */
#include "game/army/DamagePopup.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextMesh.h"
#include "game/army/DamageData.h"
#include "game/items/VectorMath.h"

namespace game {

void DamagePopup::ObjectInitiated() {
  if (!anim) anim = object().GetComponent<engine::Animation>();
}

DamagePopup* DamagePopup::Create(engine::Object& parent, engine::Vec3 relativePos, int Num, DamageType Type) {
  auto* copy = Get<DamagePopup>(&parent, relativePos, engine::kIdentity);
  if (!copy) return nullptr;
  copy->setNum(Num);
  // Without a table the popup still shows, in the default style of a DamageStruct.
  if (DamageData* table = copy->data.get()) copy->Init(table->GetData(Type));
  else copy->Init(DamageStruct{});
  return copy;
}

void DamagePopup::setNum(int Num) {
  if (engine::TextMesh* text = num_txt.get()) text->text = std::to_string(Num);
  // The clip is put back to its beginning, since a pooled copy may have played it before.
  if (engine::Animation* a = anim.get()) {
    a->Play();
    a->Rewind();
  }
}

void DamagePopup::Init(const DamageStruct& kind) {
  if (engine::TextMesh* text = num_txt.get()) {
    text->size = kind.FontSize;
    text->color = kind.PopupColor;
  }
  // A jump still running from an earlier use would write the same local position as the new one,
  // so it is stopped first.
  StopSequence(jump_);
  jump_ = StartSequence(Jump(kind.JumpHeight(runtime().random())));
}

// The control point sits a tenth above the end, so the number overshoots a little and settles.
engine::Sequence DamagePopup::Jump(float height) {
  engine::Runtime& rt = runtime();
  const engine::Vec3 start = transform().localPosition();
  // Turning about the forward axis keeps the length: a height of 1 tilted by 25 degrees ends about
  // 0.42 to the side and 0.91 up.
  const float tilt = rt.random().Range(-angle, angle);
  const engine::Vec3 end = start + engine::AngleAxis(tilt, engine::kForward) * engine::Vec3(0.f, height, 0.f);
  const engine::Vec3 mid{0.5f * end.x, 1.1f * end.y, 0.f};
  float t = 0.f;
  while (t < duration) {
    // Clamping makes the last step land exactly on the end: with a duration of 0.4 and frames of
    // 0.3, t goes 0.3, then 0.4 and not 0.6.
    t = std::min(t + rt.time().deltaTime(), duration);
    transform().SetLocalPosition(VectorMath::TriLerp(start, mid, end, t / duration));
    co_await engine::EndOfFrame{};
  }
}

void DamagePopup::Deactive() { object().SetActive(false); }

void DamagePopup::Disable() { object().SetActive(false); }

void DamagePopup::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DamagePopup>("DamagePopup")
      .Base<PooledBehaviour>()
      .Field("num_txt", &DamagePopup::num_txt)
      .Field("duration", &DamagePopup::duration, engine::Positive())
      .Fields("angle", &DamagePopup::angle, "data", &DamagePopup::data, "anim", &DamagePopup::anim)
      .Operation("Deactive", &DamagePopup::Deactive)
      .Operation("Disable", &DamagePopup::Disable);
}

}  // namespace game
