#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/EnabledList.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;  // world units per second squared
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return EnabledList<ParticleSystem>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
// Child emitters are reached whether or not their objects are active, so that an effect started
// while a part of it is hidden is consistent when that part shows.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
  if (!withChildren) {
    apply(*this);
    return;
  }
  // The list is kept from call to call, so that an effect played on every hit allocates nothing;
  // none of the calls made here comes back into ForEach.
  static std::vector<ParticleSystem*> systems;
  object().GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) apply(*system);
  systems.clear();
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    s.playing_ = true;
    if (s.emitting_) return;
    s.emitting_ = true;
    s.emitCarry_ = 0.0;
    s.StartCycle();
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    s.playing_ = false;
    s.emitting_ = false;
    s.particles_.clear();
  });
}

void ParticleSystem::StopEmitting(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.emitting_ = false; });
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::StartCycle() {
  cycleTime_ = 0.f;
  Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
  // The pool is sized once; emission never allocates after that.
  const auto capacity = static_cast<std::size_t>(maxParticles);
  if (particles_.capacity() < capacity) particles_.reserve(capacity);
  for (int i = 0; i < count && particles_.size() < capacity; ++i) EmitOne();
}

// The shape is sampled in its own space, turned by shapeRotation into the object's. World-space particles then take the
// object's pose and uniform scale (its x scale, as pooled effects are scaled evenly) at the moment of emission;
// local-space ones keep local values and get the pose when drawn.
void ParticleSystem::EmitOne() {
  Random& random = runtime().random();
  Vec3 position{0.f};
  Vec3 direction{0.f, 1.f, 0.f};
  switch (shape) {
    case ParticleShape::Point: direction = random.OnUnitSphere(); break;
    case ParticleShape::Sphere: {
      position = random.InsideUnitSphere() * shapeRadius;
      const float length = glm::length(position);
      direction = length > 1e-6f ? position / length : random.OnUnitSphere();
      break;
    }
    case ParticleShape::Cone: {
      const Vec2 disc = random.InsideUnitCircle();
      position = Vec3(disc.x, 0.f, disc.y) * shapeRadius;
      const float tilt = glm::radians(std::clamp(shapeAngle, 0.f, 89.f)) * std::sqrt(random.Value());
      const float turn = random.Range(0.f, 6.2831853f);
      direction = {std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
      break;
    }
  }
  if (shapeRotation != Vec3(0.f)) {
    const Quat turn = Euler(shapeRotation);
    position = turn * position;
    direction = turn * direction;
  }
  Particle p;
  p.rotation = startRotation;
  p.lifetime = std::max(1e-3f, startLifetime.Pick(random));
  const float speed = startSpeed.Pick(random);
  p.size = startSize.Pick(random);
  p.color = startColor;
  if (worldSpace) {
    const Transform& t = transform();
    const float scale = std::abs(t.lossyScale().x);
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(direction) * speed * scale;
    p.size *= scale;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  Vec3 gravity{0.f, -kGravity * gravityModifier, 0.f};
  if (!worldSpace && gravityModifier != 0.f) {
    const float scale = std::max(1e-6f, std::abs(transform().lossyScale().x));
    gravity = transform().InverseTransformDirection(gravity) / scale;
  }
  // Dead particles are replaced by the last one: the pool stays packed and order does not matter.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (emitting_) {
    // A small allowance keeps rates that are whole per frame from losing one to rounding.
    emitCarry_ += static_cast<double>(std::max(0.f, rateOverTime)) * dt;
    const int due = static_cast<int>(std::floor(emitCarry_ + 1e-4));
    emitCarry_ -= due;
    Emit(due);
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
      if (looping && duration > 0.f)
        StartCycle();
      else
        emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * Lerp(1.f, endSizeMultiplier, p.age / p.lifetime);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
  if (colorOverLifetime.empty()) return p.color;
  return p.color * EvaluateGradient(colorOverLifetime, p.age / p.lifetime);
}

void ParticleSystem::Update() {
  if (playing_ || !particles_.empty()) Simulate(runtime().time().deltaTime());
}

void ParticleSystem::OnEnable() {
  listed_.Join(this);
  if (playOnAwake) Play(false);
}

// A system switched off stops and loses its particles, so that a reused effect never shows old ones.
void ParticleSystem::OnDisable() {
  listed_.Leave();
  Stop(false);
}

void ParticleSystem::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<ParticleShape>(
      "ParticleShape",
      {{"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone}});
  registry.Register<ParticleSystem>("ParticleSystem")
      .Fields("duration", &ParticleSystem::duration, "looping", &ParticleSystem::looping, "playOnAwake",
              &ParticleSystem::playOnAwake)
      .Field("maxParticles", &ParticleSystem::maxParticles, Range(0, 10000))
      .Fields("startLifetime", &ParticleSystem::startLifetime, "startSpeed", &ParticleSystem::startSpeed, "startSize",
              &ParticleSystem::startSize, "startColor", &ParticleSystem::startColor, "gravityModifier",
              &ParticleSystem::gravityModifier, "worldSpace", &ParticleSystem::worldSpace, "rateOverTime",
              &ParticleSystem::rateOverTime, "burstCount", &ParticleSystem::burstCount, "shape", &ParticleSystem::shape,
              "shapeRadius", &ParticleSystem::shapeRadius, "shapeAngle", &ParticleSystem::shapeAngle,
              "colorOverLifetime", &ParticleSystem::colorOverLifetime, "endSizeMultiplier",
              &ParticleSystem::endSizeMultiplier, "sprite", &ParticleSystem::sprite, "additive",
              &ParticleSystem::additive)
      .Fields("shapeRotation", &ParticleSystem::shapeRotation, "startRotation", &ParticleSystem::startRotation)
      .Operation("Play", [](ParticleSystem& s) { s.Play(); })
      .Operation("Stop", [](ParticleSystem& s) { s.Stop(); })
      .Operation("StopEmitting", [](ParticleSystem& s) { s.StopEmitting(); })
      .Operation("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
