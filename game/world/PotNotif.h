#pragma once
// A small pop-up over the pot showing item icons.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

class ItemType;

class PotNotif : public engine::Component {
 public:
  static constexpr const char* kPopClip = "PotNotif_pop";
  static constexpr const char* kCloseClip = "PotNotif_Close";
  static constexpr float kCloseDelay = 2.f;  // seconds from Deactive to the close

  std::vector<engine::Ref<engine::Image>> icons;
  engine::Ref<engine::Animation> Anim;
  bool isActive = false;

  // Pops up with the types' icons (the first icons.size() of them); nothing while already up.
  void Activate(const std::vector<ItemType*>& types);
  // Closes 2 seconds from now (again from now when called again).
  void Deactive();
  void _deactive();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
