/*
 * Keeps one process-wide table of behaviour kinds and turns a class name into a slot holding a
 * prototype. Add fills the table; Of and FromJson look a name up in it and build the prototype,
 * which Make then clones for each caller. A kind must therefore be registered before content
 * naming it is read.
 */
#include "engine/anim/StateBehaviourSlot.h"

#include <vector>

namespace engine {

namespace {
// Kinds live in nodes that never move, so a slot may keep pointing at its kind.
template <class Kind>
std::vector<std::unique_ptr<Kind>>& Kinds() {
  static std::vector<std::unique_ptr<Kind>> kinds;
  return kinds;
}
}  // namespace

void StateBehaviourSlot::Add(Kind kind) {
  // Registering a name again overwrites its kind in place, so slots that already point at it stay
  // valid and use the new functions.
  for (auto& k : Kinds<Kind>())
    if (k->name == kind.name) {
      *k = std::move(kind);
      return;
    }
  Kinds<Kind>().push_back(std::make_unique<Kind>(std::move(kind)));
}

const StateBehaviourSlot::Kind* StateBehaviourSlot::Find(std::string_view name) {
  for (const auto& k : Kinds<Kind>())
    if (k->name == name) return k.get();
  return nullptr;
}

std::unique_ptr<StateBehaviour> StateBehaviourSlot::Make() const {
  return prototype_ && kind_ ? kind_->clone(*prototype_) : nullptr;
}

const std::string& StateBehaviourSlot::className() const {
  static const std::string none;
  return kind_ ? kind_->name : none;
}

StateBehaviourSlot StateBehaviourSlot::Of(std::string_view className) {
  StateBehaviourSlot slot;
  // An unknown name leaves the slot empty here, where FromJson reports a failure.
  if (const Kind* kind = Find(className)) {
    slot.kind_ = kind;
    slot.prototype_ = kind->create();
  }
  return slot;
}

void StateBehaviourSlot::FromJson(StateBehaviourSlot& slot, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
    ctx.Fail("expected a state behaviour {\"class\": name, \"fields\": {...}}, found " + JsonKind(j));
  for (const auto& [key, value] : j.items())
    if (key != "class" && key != "fields") ctx.Fail(key, "unknown key '" + key + "' in a state behaviour");
  const std::string name = j["class"].get<std::string>();
  const Kind* kind = Find(name);
  if (!kind) ctx.Fail("class", "no state behaviour is called '" + name + "'");
  // The prototype is filled aside and stored last, so the slot changes only once its fields are
  // read.
  std::unique_ptr<StateBehaviour> made = kind->create();
  if (j.contains("fields")) {
    LoadContext::Step step(ctx, "fields");
    detail::ReadRecord(kind->view(*made), kind->type, j["fields"], ctx);
  }
  slot.kind_ = kind;
  slot.prototype_ = std::move(made);
}

nlohmann::json StateBehaviourSlot::ToJson(const StateBehaviourSlot& slot, const WriteContext& wc) {
  if (!slot) return nullptr;
  // The kind's view takes a mutable reference, so writing has to cast away the const of a
  // prototype that copies of the slot share.
  StateBehaviour& prototype = const_cast<StateBehaviour&>(*slot.prototype_);
  return {{"class", slot.kind_->name},
          {"fields", detail::WriteRecord(slot.kind_->view(prototype), slot.kind_->type, wc)}};
}

}  // namespace engine
