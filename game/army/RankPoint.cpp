#include "game/army/RankPoint.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

RankPoint& RankPoint::Create(engine::Object& parent, engine::Vec3 worldPos) const {
  engine::Object& copy = engine::Instantiate(object(), &parent);
  copy.transform().SetPosition(worldPos);
  auto* point = copy.GetComponent<RankPoint>();
  if (point && !point->anim) point->anim = copy.GetComponent<engine::Animation>();
  return *point;
}

void RankPoint::Awake() {
  if (!anim) anim = object().GetComponent<engine::Animation>();
}

// A point being emptied drops its glow at once; a point filled lets the glow fade as the soldier
// appears on it.
void RankPoint::SetState(RankPointState state) {
  state_ = state;
  switch (state) {
    case RankPointState::empty:
      object().SetActive(true);
      if (anim) anim->Play(kEmptyClip);
      if (ps) ps->Stop(true);
      break;
    case RankPointState::reserved:
      object().SetActive(true);
      if (anim) anim->Play();
      if (ps) ps->Play(true);
      break;
    case RankPointState::full:
      if (ps) ps->StopEmitting(true);
      object().SetActive(false);
      break;
  }
}

void RankPoint::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<RankPoint>("RankPoint").Fields("ps", &RankPoint::ps, "anim", &RankPoint::anim);
}

}  // namespace game
