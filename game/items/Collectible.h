#pragma once
// A pooled interface icon that flies along an arc on the canvas (canvas units) and hands its
// amount to a callback on arrival.

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/PooledBehaviour.h"

namespace engine {
class Object;
}

namespace game {

class Collectible : public PooledBehaviour {
 public:
  static constexpr const char* kEnableIcon = "EnableIcon";  // the delayed start's name

  engine::OwnedEvent<Collectible> Created;  // raised by Create on the copy it set going
  engine::Ref<engine::Image> Icon;
  float MoveTime = 0.6f;                  // seconds of a flight without extra delay
  engine::Vec2 CurveRange{100.f, 250.f};  // min and max sideways push of the arc (canvas units)
  float _MoveTime = 0.f;                  // this flight's total seconds
  engine::AnimationCurve MoveCurve;       // elapsed fraction 0..1 → progress along the arc
  engine::Vec2 SizeDelta{1.f, 1.f};       // scale at progress 0 and at progress 1
  engine::Vec3 EndPos{0.f};
  engine::Vec3 MidPos{0.f};
  engine::Vec3 StartPos{0.f};
  std::function<void(int)> CallBack;
  float time = 0.f;
  int amount = 0;
  bool move = false;

  int Amount() const { return amount; }

  // Called on a template: a copy under Parent flying from StartPos to EndPos (positions local to
  // Parent, canvas units) after startdelay seconds, taking MoveTime + delay seconds; CallBack
  // (required: an empty one is refused with std::invalid_argument) gets Amount on arrival.
  Collectible* Create(engine::Object* Parent, engine::Vec3 StartPos, engine::Vec3 EndPos, int Amount,
                      std::function<void(int)> CallBack, float startdelay, float delay);
  // The same with an explicit control point, all three points world positions (screen pixels on
  // an overlay canvas).
  Collectible* Create(engine::Object* Parent, engine::Vec3 StartPos, engine::Vec3 MidPos, engine::Vec3 EndPos,
                      int Amount, std::function<void(int)> CallBack, float startdelay, float delay);
  void SetIcon(const std::string& icon);

  // Called every moving frame with the elapsed fraction; does nothing here.
  virtual void OnMove(float t);

 protected:
  void Update() override;

 private:
  void Begin(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, int Amount, std::function<void(int)> callBack,
             float startdelay, float delay);
  void StartMove(float startdelay);
  void EnableIcon();
  void Place(engine::Vec3 position);

  bool byWorld_ = false;  // the points are world positions rather than local ones

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
