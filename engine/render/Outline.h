#pragma once
// An outline around an object's meshes (a rendering effect switched on and off with the
// component): a slightly larger copy of each mesh, seen from inside, in one colour.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"

namespace engine {

class Outline : public Component {
 public:
  Vec4 color{1.f};
  float width = 0.04f;  // world units
  // Outlines the mesh renderers of child objects too, not only this object's own.
  bool includeChildren = true;

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<Outline*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<Outline>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
