#pragma once
// Keeps an object readable behind scenery: where something in front hides its meshes (or its
// children's), they show through as a flat silhouette of one colour. The object's own parts never
// silhouette each other, and where it is in plain sight it is drawn as usual.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"

namespace engine {

class Silhouette : public Component {
 public:
  Vec4 color{0.2f, 0.45f, 0.9f, 0.7f};  // RGBA, 0..1; alpha is how strongly it shows through

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<Silhouette*>& Enabled();
  // The enabled silhouette over this object or one of its parents, or nullptr.
  static const Silhouette* Over(const Object& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<Silhouette>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
