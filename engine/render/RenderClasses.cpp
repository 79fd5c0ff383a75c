/*
 * Describes the rendering enums and classes to the registries through hand-written tables that
 * pair a text name with an enumerator, a member pointer or a call. RegisterRenderClasses is the
 * way in: it runs RegisterEnums first, then goes through the classes with Renderer ahead of the
 * two based on it. Enums go to the global EnumRegistry, classes to the registry passed in.
 */
#include "engine/render/RenderClasses.h"

#include <map>
#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/render/InterpolatedTransform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Silhouette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Nothing derives these tables from the enums, so an enumerator added to one of them also needs a
// pair here.
void RegisterEnums() {
  EnumRegistry& e = EnumRegistry::Global();
  // MeshRenderer::RegisterClass holds the same pairs, so a new shape belongs in both tables.
  e.Register<MeshShape>("MeshShape", {{"Box", MeshShape::Box},
                                      {"Sphere", MeshShape::Sphere},
                                      {"Cylinder", MeshShape::Cylinder},
                                      {"Cone", MeshShape::Cone},
                                      {"Capsule", MeshShape::Capsule},
                                      {"Plane", MeshShape::Plane}});
  e.Register<ShaderKind>("ShaderKind", {{"Lit", ShaderKind::Lit},
                                        {"Unlit", ShaderKind::Unlit},
                                        {"Overlay", ShaderKind::Overlay},
                                        {"Glow", ShaderKind::Glow}});
  e.Register<BlendMode>("BlendMode",
                        {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
  e.Register<TexturePattern>("TexturePattern", {{"None", TexturePattern::None},
                                                {"Stripes", TexturePattern::Stripes},
                                                {"Checker", TexturePattern::Checker}});
  e.Register<ParticleShape>(
      "ParticleShape", {{"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone}});
}

// Material's property maps live in its MaterialProperties base; naming the member type lets the
// registry see them as Material's own fields.
template <class M>
using MaterialField = M Material::*;

}  // namespace

void RegisterRenderClasses(ClassRegistry& r) {
  // Enums come before the classes whose fields have those types, such as MeshRenderer::shape and
  // ParticleSystem::shape.
  RegisterEnums();
  // The type given to MaterialField must be the map's exact type, or the cast does not compile.
  // colors and vectors share one type, so the compiler would not notice if their members were
  // swapped.
  r.Register<Material>("Material")
      .Base<DataAsset>()
      .Field("shader", &Material::shader)
      .Field("blend", &Material::blend)
      .Field("pattern", &Material::pattern)
      .Field("doubleSided", &Material::doubleSided)
      .Field("renderQueue", &Material::renderQueue)
      .Field("floats", MaterialField<std::map<std::string, float>>(&Material::floats))
      .Field("colors", MaterialField<std::map<std::string, Vec4>>(&Material::colors))
      .Field("vectors", MaterialField<std::map<std::string, Vec4>>(&Material::vectors))
      .Field("textureOffsets", MaterialField<std::map<std::string, Vec2>>(&Material::textureOffsets))
      .Field("textureScales", MaterialField<std::map<std::string, Vec2>>(&Material::textureScales));

  // material and color are listed once, here; MeshRenderer and SpriteRenderer name Renderer as
  // their base and list the fields they add.
  r.Register<Renderer>("Renderer")
      .Base<Component>()
      .Field("material", &Renderer::material)
      .Field("color", &Renderer::color);
  // No range is attached to segments here. MeshCache::IndexOf clamps its own copy when the mesh is
  // looked up, so 2 builds 3 facets and 100 builds 64, while the field keeps its number.
  r.Register<MeshRenderer>("MeshRenderer")
      .Base<Renderer>()
      .Field("shape", &MeshRenderer::shape)
      .Field("size", &MeshRenderer::size)
      .Field("center", &MeshRenderer::center)
      .Field("segments", &MeshRenderer::segments)
      .Field("overlays", &MeshRenderer::overlays)
      .Field("castShadow", &MeshRenderer::castShadow);
  r.Register<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("size", &SpriteRenderer::size)
      .Field("faceCamera", &SpriteRenderer::faceCamera)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);

  // A plain value with no base named, held in ParticleSystem::colorOverLifetime, hence its place
  // before that class.
  r.Register<ColorKey>("ColorKey").Field("time", &ColorKey::time).Field("color", &ColorKey::color);
  // The pool, the emission carry, the cycle time and the playing and emitting flags are running
  // state and are left out. Some limits apply where a value is used: EmitOne holds shapeAngle
  // within 0 to 89 degrees, and Simulate counts a negative rateOverTime as 0. Play, Stop and
  // StopEmitting need lambdas because a member pointer carries no default argument; called this
  // way withChildren is true, so child emitters follow. Clear takes no argument and empties this
  // system's pool alone.
  r.Register<ParticleSystem>("ParticleSystem")
      .Base<Component>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRotation", &ParticleSystem::shapeRotation)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("additive", &ParticleSystem::additive)
      .Operation("Play", [](ParticleSystem& s) { s.Play(); })
      .Operation("Stop", [](ParticleSystem& s) { s.Stop(); })
      .Operation("StopEmitting", [](ParticleSystem& s) { s.StopEmitting(); })
      .Operation("Clear", &ParticleSystem::Clear);

  // Each string is independent of its member pointer: renaming a member in C++ leaves the
  // registered name as it was, and a start and end pair swapped by mistake would still compile.
  r.Register<TrailRenderer>("TrailRenderer")
      .Base<Component>()
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("additive", &TrailRenderer::additive)
      .Field("emitting", &TrailRenderer::emitting)
      .Operation("Clear", &TrailRenderer::Clear);
  r.Register<LineRenderer>("LineRenderer")
      .Base<Component>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("additive", &LineRenderer::additive);
  // Based on Component, not Renderer, so its color is listed here as a field of its own.
  r.Register<TextMesh>("TextMesh")
      .Base<Component>()
      .Field("text", &TextMesh::text)
      .Field("size", &TextMesh::size)
      .Field("color", &TextMesh::color)
      .Field("pivot", &TextMesh::pivot)
      .Field("outlineColor", &TextMesh::outlineColor);
  r.Register<InterpolatedTransform>("InterpolatedTransform")
      .Base<Component>()
      .Field("teleportDistance", &InterpolatedTransform::teleportDistance);
  r.Register<Silhouette>("Silhouette").Base<Component>().Field("color", &Silhouette::color);
  // listed_, the outline's place in the enabled list, is left out: OnEnable and OnDisable manage
  // it at run time.
  r.Register<Outline>("Outline")
      .Base<Component>()
      .Field("color", &Outline::color)
      .Field("width", &Outline::width)
      .Field("includeChildren", &Outline::includeChildren);
}

}  // namespace engine
