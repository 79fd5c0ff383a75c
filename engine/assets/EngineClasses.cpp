#include "engine/assets/EngineClasses.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& r) {
  r.Register<Image>("Image")
      .Base<Component>()
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("fillAmount", &Image::fillAmount);
  r.Register<Animation::Clip>("AnimationClip").Field("name", &Animation::Clip::name).Field("length", &Animation::Clip::length);
  r.Register<Animation>("Animation")
      .Base<Component>()
      .Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Operation("Play", [](Animation& a) { a.Play(); })
      .Operation("Rewind", &Animation::Rewind);
  r.Register<ParticleSystem>("ParticleSystem").Base<Component>();
  r.Register<Camera>("Camera")
      .Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
}

}  // namespace engine
