#pragma once
// A reference set in content to either a data asset ({"asset": id}) or a scene object
// ({"object": path}, optionally with "component"), for fields that take any object with an interface.

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

struct AnyObjectRef {
  engine::Ref<engine::DataAsset> asset;
  engine::Ref<engine::Component> component;

  // The asset when it is an I; otherwise the first component that is an I on the referenced
  // component's object; nullptr when neither is.
  template <class I>
  I* Find() const {
    if (auto* found = dynamic_cast<I*>(asset.get())) return found;
    if (engine::Component* c = component.get()) {
      if (auto* found = dynamic_cast<I*>(c)) return found;
      for (const auto& other : c->object().components())
        if (auto* found = dynamic_cast<I*>(other.get())) return found;
    }
    return nullptr;
  }
  // Whatever is referenced, for weak checks that it still exists.
  const engine::Trackable* get() const {
    if (asset) return asset.get();
    return component.get();
  }
};

}  // namespace game

// Copies remap a reference to a template's own part like any other reference field.
template <>
struct engine::FieldTraits<game::AnyObjectRef> {
  static void Copy(game::AnyObjectRef& dst, const game::AnyObjectRef& src, const RemapTable& remap) {
    FieldTraits<Ref<DataAsset>>::Copy(dst.asset, src.asset, remap);
    FieldTraits<Ref<Component>>::Copy(dst.component, src.component, remap);
  }
  static void Read(game::AnyObjectRef& dst, const nlohmann::json& j, LoadContext& ctx) {
    dst = {};
    if (j.is_object() && j.contains("asset"))
      FieldTraits<Ref<DataAsset>>::Read(dst.asset, j, ctx);
    else
      FieldTraits<Ref<Component>>::Read(dst.component, j, ctx);
  }
  static nlohmann::json Write(const game::AnyObjectRef& v, const WriteContext& wc) {
    if (v.asset) return FieldTraits<Ref<DataAsset>>::Write(v.asset, wc);
    return FieldTraits<Ref<Component>>::Write(v.component, wc);
  }
};
