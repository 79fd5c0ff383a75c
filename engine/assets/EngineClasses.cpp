/*
 * Describes engine types to the class registry: each Register call ties a name to a C++ type, each
 * Field call ties a key to a member pointer, and Base names the parent class. Physics, UI, render
 * and audio types come from their own functions; animation, camera and navigation types are listed
 * here. Enumerations go to the global EnumRegistry instead, whichever class registry is passed in.
 * Content readers look types up by what is registered, so registration has to come before loading
 * content that uses these types.
 */
#include "engine/assets/EngineClasses.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/audio/AudioClassRegistration.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/UiClassRegistration.h"

namespace engine {

namespace {

void RegisterAnimationControllerClasses(ClassRegistry& r) {
  // ReadEnum matches these names exactly, case included, and rejects numbers, so renaming one
  // breaks the content that uses it.
  EnumRegistry::Global().Register<AnimatorParameterType>("AnimatorParameterType",
                                                         {{"Float", AnimatorParameterType::Float},
                                                          {"Int", AnimatorParameterType::Int},
                                                          {"Bool", AnimatorParameterType::Bool},
                                                          {"Trigger", AnimatorParameterType::Trigger}});
  // WriteEnum turns a value back into its name from the same table; a mode left out here would be
  // written as a number and could not be read by name.
  EnumRegistry::Global().Register<AnimatorConditionMode>(
      "AnimatorConditionMode",
      {{"If", AnimatorConditionMode::If}, {"IfNot", AnimatorConditionMode::IfNot},
       {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
       {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}});
  // A new member needs its own Field call, because ReadRecord refuses a key it does not find among
  // the registered fields.
  r.Register<AnimatorParameter>("AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("value", &AnimatorParameter::value);
  r.Register<AnimatorCondition>("AnimatorCondition")
      .Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
  r.Register<AnimatorTransition>("AnimatorTransition")
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration);
  r.Register<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("length", &AnimatorState::length)
      .Field("loop", &AnimatorState::loop)
      .Field("events", &AnimatorState::events)
      .Field("transitions", &AnimatorState::transitions)
      .Field("motion", &AnimatorState::motion)
      .Field("tracks", &AnimatorState::tracks)
      .Field("behaviours", &AnimatorState::behaviours);
  r.Register<AnimatorLayer>("AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("weight", &AnimatorLayer::weight)
      .Field("states", &AnimatorLayer::states);
  r.Register<AnimationController>("AnimationController")
      .Base<Component>()
      .Field("parameters", &AnimationController::parameters)
      .Field("layers", &AnimationController::layers);
}

}  // namespace

void RegisterEngineClasses(ClassRegistry& r) {
  RegisterPhysicsClasses(r);
  RegisterUiClasses(r);
  // Deriving from DataAsset decides how a Ref to a clip is read: by asset id and at once, not by
  // object path in a deferred step.
  r.Register<MotionClip>("MotionClip")
      .Base<DataAsset>()
      .Field("length", &MotionClip::length)
      .Field("tracks", &MotionClip::tracks)
      .Field("events", &MotionClip::events);
  // The registered name differs from the C++ name Animation::Clip; error messages about this type
  // use the registered one.
  r.Register<Animation::Clip>("AnimationClip")
      .Field("name", &Animation::Clip::name)
      .Field("length", &Animation::Clip::length)
      .Field("events", &Animation::Clip::events)
      .Field("motion", &Animation::Clip::motion)
      .Field("tracks", &Animation::Clip::tracks);
  // Play goes through a lambda that fixes the call to its no-argument form, while Rewind is passed
  // as a member pointer.
  r.Register<Animation>("Animation")
      .Base<Component>()
      .Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Operation("Play", [](Animation& a) { a.Play(); })
      .Operation("Rewind", &Animation::Rewind);
  RegisterAnimationControllerClasses(r);
  RegisterRenderClasses(r);
  r.Register<Camera>("Camera")
      .Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
  // Without this entry ReadEnum would fail on any value of the enumeration, whatever the text.
  EnumRegistry::Global().Register<NavWalkableShape>(
      "NavWalkableShape",
      {{"Plane", NavWalkableShape::Plane}, {"Box", NavWalkableShape::Box}, {"Mesh", NavWalkableShape::Mesh}});
  r.Register<NavWalkable>("NavWalkable")
      .Base<Component>()
      .Field("shape", &NavWalkable::shape)
      .Field("center", &NavWalkable::center)
      .Field("size", &NavWalkable::size)
      .Field("vertices", &NavWalkable::vertices)
      .Field("triangles", &NavWalkable::triangles);
  RegisterAudioClasses(r);
}

}  // namespace engine
