#include "engine/assets/EngineClasses.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/audio/AudioClassRegistration.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/UiClassRegistration.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& r) {
  RegisterPhysicsClasses(r);
  RegisterUiClasses(r);
  r.Register<Animation::Clip>("AnimationClip").Field("name", &Animation::Clip::name).Field("length", &Animation::Clip::length);
  r.Register<Animation>("Animation")
      .Base<Component>()
      .Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Operation("Play", [](Animation& a) { a.Play(); })
      .Operation("Rewind", &Animation::Rewind);
  RegisterRenderClasses(r);
  r.Register<Camera>("Camera")
      .Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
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
