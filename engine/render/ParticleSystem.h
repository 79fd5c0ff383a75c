#pragma once
// A particle emitter: a fixed pool of CPU particles emitted at a rate and in bursts from a point,
// a sphere or a cone, moved by their speed and gravity, coloured and sized over their life, and
// drawn as camera-facing generated sprites. Simulated in the frame update with the runtime's
// seeded random numbers, so a run with the same seed and frame times gives the same particles.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleShape : std::uint8_t {
  Point,   // from the centre, in every direction
  Sphere,  // from inside a sphere of shapeRadius, outward
  Cone,    // from a disc of shapeRadius, up the object's +y within shapeAngle of it
};

struct Particle {
  Vec3 position;  // world units, in world or the object's space (worldSpace)
  Vec3 velocity;  // world units per second
  float age = 0.f;       // seconds
  float lifetime = 1.f;  // seconds
  float size = 1.f;      // start size, world units
  Vec4 color{1.f};       // start colour
  float rotation = 0.f;  // radians its sprite is turned by, about the way it faces the camera
};

class ParticleSystem : public Component {
 public:
  // One emission cycle, in seconds; a looping system starts the next one at its end.
  float duration = 1.f;
  bool looping = true;
  // Plays whenever the component is enabled.
  bool playOnAwake = false;
  // Size of the particle pool; emission beyond it is dropped.
  int maxParticles = 1000;
  FloatRange startLifetime{1.f};  // seconds
  FloatRange startSpeed{2.f};     // world units per second
  FloatRange startSize{0.3f};     // world units
  Vec4 startColor{1.f};
  // Multiples of 9.81 world units per second squared, downward.
  float gravityModifier = 0.f;
  // World: particles stay where they were emitted; local: they move with the object.
  bool worldSpace = true;
  // Particles per second while emitting.
  float rateOverTime = 10.f;
  // Particles emitted at once at the start of every cycle.
  int burstCount = 0;
  ParticleShape shape = ParticleShape::Sphere;
  float shapeRadius = 0.1f;  // world units (scaled with the object)
  float shapeAngle = 25.f;   // cone half-angle, degrees
  // Turns the shape inside the object (Euler degrees): a cone tipped by 90 about x sprays sideways.
  Vec3 shapeRotation{0.f};
  // Radians every particle's sprite is turned by when it is emitted.
  float startRotation = 0.f;
  // Multiplies the start colour over each particle's life; empty keeps it.
  std::vector<ColorKey> colorOverLifetime;
  // Size at the end of life as a multiple of the start size (1: constant).
  float endSizeMultiplier = 1.f;
  // The generated sprite each particle shows ("Glow", "Circle", ...), and additive blending.
  std::string sprite = "Glow";
  bool additive = false;

  // Starts playing and emitting (a new cycle, with its burst, unless it is emitting already);
  // withChildren also starts the emitters of child objects.
  void Play(bool withChildren = true);
  // Stops emitting and clears the particles already emitted.
  void Stop(bool withChildren = true);
  // Stops emitting; the particles already emitted live out their lifetime.
  void StopEmitting(bool withChildren = true);
  // Emits count particles now (also while stopped), within the pool.
  void Emit(int count);
  void Clear();

  // True from Play until Stop, or until emission has ended and the last particle has died.
  bool isPlaying() const { return playing_; }
  // True from Play until Stop, StopEmitting or the end of a cycle that does not loop.
  bool isEmitting() const { return emitting_; }
  std::span<const Particle> particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }

  // Advances by dt seconds: ages, moves and removes particles, then emits; the frame update calls it.
  void Simulate(float dt);
  // Size (world units, before the object's scale in local space) and colour of a live particle now.
  float SizeOf(const Particle& p) const;
  Vec4 ColorOf(const Particle& p) const;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<ParticleSystem*>& Enabled();

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& apply);
  void StartCycle();
  void EmitOne();

  std::vector<Particle> particles_;
  double emitCarry_ = 0.0;  // particles owed to the rate, fraction carried between frames
  float cycleTime_ = 0.f;   // seconds into the current cycle
  bool playing_ = false;
  bool emitting_ = false;
  EnabledList<ParticleSystem>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
