/*
 * Describes the splash components and the small visual helpers to the class registry, each with
 * its base, its fields and its named operations. Only the configuration is listed; working values
 * such as AnimationPlayer's pretime keep their C++ defaults until the component's own code sets
 * them.
 */
#include "game/feedback/FeedbackEffectClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/feedback/AlphaSetter.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/feedback/BoolDeactivator.h"
#include "game/feedback/MaterialTiling.h"
#include "game/feedback/ParticleRotator.h"
#include "game/feedback/SplashObject.h"
#include "game/feedback/Splasher.h"

namespace game {

namespace {

void RegisterSplashes(engine::ClassRegistry& r) {
  r.Register<Splasher>("Splasher").Base<engine::Component>();
  // The lambda calls StopAllSplashes without arguments and drops any result, so the operation
  // needs nothing but the object.
  r.Register<SplashObject>("SplashObject")
      .Base<engine::Component>()
      .Field("splasher", &SplashObject::splasher)
      .Operation("StopAllSplashes", [](SplashObject& o) { o.StopAllSplashes(); });
}

void RegisterEffects(engine::ClassRegistry& r) {
  r.Register<AnimationPlayer>("AnimationPlayer")
      .Base<engine::Component>()
      .Field("Prefix", &AnimationPlayer::Prefix)
      .Field("Anim", &AnimationPlayer::Anim)
      .Operation("Activate", &AnimationPlayer::Activate)
      .Operation("Notif", &AnimationPlayer::Notif)
      .Operation("Deactive", &AnimationPlayer::Deactive);
  // Activate is the same method the component runs when its shared boolean changes, so a call by
  // name also honours reverse.
  r.Register<BoolDeactivator>("BoolDeactivator")
      .Base<engine::Component>()
      .Field("targetEvent", &BoolDeactivator::targetEvent)
      .Field("reverse", &BoolDeactivator::reverse)
      .Field("defaultActive", &BoolDeactivator::defaultActive)
      .Operation("Activate", &BoolDeactivator::Activate);
  // TargetAlpha and CurrentAlpha are not registered. Both begin at 0, and MaxAlpha or MinAlpha
  // takes effect only once Activate copies one of them into TargetAlpha.
  r.Register<AlphaSetter>("AlphaSetter")
      .Base<engine::Component>()
      .Field("target", &AlphaSetter::target)
      .Field("SwitchSpeed", &AlphaSetter::SwitchSpeed)
      .Field("MaxAlpha", &AlphaSetter::MaxAlpha)
      .Field("MinAlpha", &AlphaSetter::MinAlpha)
      .Operation("Activate", &AlphaSetter::Activate);
  r.Register<MaterialTiling>("MaterialTiling").Base<engine::Component>().Field("Speed", &MaterialTiling::Speed);
  r.Register<ParticleRotator>("ParticleRotator")
      .Base<engine::Component>()
      .Field("Offset", &ParticleRotator::Offset)
      .Field("TargetTransform", &ParticleRotator::TargetTransform)
      .Field("UpdateShapeRot", &ParticleRotator::UpdateShapeRot);
}

}  // namespace

void RegisterFeedbackEffectClasses(engine::ClassRegistry& registry) {
  RegisterSplashes(registry);
  RegisterEffects(registry);
}

}  // namespace game
