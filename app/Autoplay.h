#pragma once
// A built-in player for soak runs and demos: it taps through the start screen (and any panel),
// walks the character to the nearest thing its tools can harvest, lets go so that the character
// works it, picks up what falls, walks into whatever the enemy has let go of (a tool, a caged
// smith), and carries full loads to a station that still asks for them (the bridge, the forge) or to
// the cauldron while a rank has room for what they recruit; once the special rank is open it
// catches a sheep and throws it in. When the soldiers waiting on the ranks can beat the next enemy
// squad, it presses the war button. It keeps out of the guards' reach on the way and leaves alone
// what lies within it. It drives only the pointer, as a player's finger would.

#include <vector>

#include "app/GuardAvoidance.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Math.h"
#include "engine/input/PointerSource.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace game {
class Animal;
class CapturedItem;
class Container;
class Minable;
class PickupItem;
class PlayerController;
class PlayerHostility;
class Pot;
class ResourceCollector;
class WarButton;
}  // namespace game

namespace app {

class Autoplay : public engine::PointerSource {
 public:
  explicit Autoplay(engine::Runtime& runtime);
  ~Autoplay() override;

  void Feed(double gameTime, engine::Input& input) override;
  bool Finished() const override { return false; }

 private:
  enum class Phase { Choose, Walk, Work, Deliver };
  enum class Goal { Pickup, Minable, Station, Captive, Animal };

  // What to do next, from where the character stands; false when nothing is worth doing.
  bool Choose(const engine::Vec3& at, const game::Container* carrier, double now);
  void Walk(const engine::Vec3& at, double now, engine::Input& input);
  void Release(engine::Input& input);
  bool Skipped(const engine::Object* target, double now) const;
  // The zones of the guards that would engage the character now.
  void FindGuardZones();

  // What the bot looks at, kept as it comes and goes instead of searched for every frame.
  engine::LiveSet<game::PlayerController> players_;
  engine::LiveSet<game::PickupItem> pickups_;
  engine::LiveSet<game::ResourceCollector> stations_;
  engine::LiveSet<game::Minable> minables_;
  engine::LiveSet<game::CapturedItem> captives_;
  engine::LiveSet<game::WarButton> warButtons_;
  engine::LiveSet<game::Pot> pots_;
  engine::LiveSet<game::Animal> animals_;
  engine::LiveSet<game::PlayerHostility> guards_;
  std::vector<GuardZone> guardZones_;
  Phase phase_ = Phase::Choose;
  Goal goal_ = Goal::Minable;
  const engine::Object* target_ = nullptr;  // what the goal is about (read through the scene each frame)
  engine::Vec3 destination_{0.f};           // where the character should stand
  double phaseStart_ = 0.0;
  double lastProgress_ = 0.0;   // when the character last came nearer the destination
  float bestDistance_ = 0.f;
  int lastCarried_ = 0;         // units carried when a delivery last made progress
  bool down_ = false;           // the bot's finger is on the screen
  bool tapUp_ = false;          // a tap went down last frame and lifts now
  engine::Vec2 tapAt_{0.f};     // where that tap went down (pixels)
  double lastTap_ = -1.0;
  struct Skip {
    const engine::Object* target;
    double until;
  };
  std::vector<Skip> skipped_;   // targets the character could not reach, for a while
};

}  // namespace app
