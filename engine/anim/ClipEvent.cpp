#include "engine/anim/ClipEvent.h"

#include <deque>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

// The lists of components being called, one per depth of events sent from inside an event, kept
// from call to call so that sending an event allocates nothing once the game runs (the game's one
// thread, as for the scene itself).
struct TargetLists {
  std::deque<std::vector<Ref<Component>>> lists;  // a deque keeps the outer lists in place
  std::size_t depth = 0;
};

TargetLists& Lists() {
  static auto* lists = new TargetLists();  // never destroyed: an event may be sent during teardown
  return *lists;
}

class TargetList {
 public:
  TargetList() : store_(Lists()) {
    if (store_.depth == store_.lists.size()) store_.lists.emplace_back();
    list = &store_.lists[store_.depth++];
  }
  ~TargetList() {
    list->clear();
    --store_.depth;
  }
  TargetList(const TargetList&) = delete;
  TargetList& operator=(const TargetList&) = delete;
  std::vector<Ref<Component>>* list;

 private:
  TargetLists& store_;
};

}  // namespace

// Every component of the object that has the operation answers, as each may have its own part in
// the clip (a popup deactivating, a sound playing); components added by an earlier call wait, and
// one destroyed by an earlier call is skipped.
void ClipEvent::SendTo(Object& object) const {
  const ClassRegistry& registry = ClassRegistry::Global();
  TargetList scratch;
  std::vector<Ref<Component>>& targets = *scratch.list;
  for (const auto& component : object.components()) targets.emplace_back(component.get());
  for (const Ref<Component>& target : targets) {
    Component* component = target.get();
    if (!component || !component->IsAlive()) continue;
    const ClassInfo* info = registry.ClassOf(*component);
    if (!info) continue;
    if (argument.is_null()) {
      if (const auto* op = info->FindOperation(method)) (*op)(*component);
    } else if (const auto* op = info->FindArgumentOperation(method)) {
      LoadContext ctx("animation event", AssetRegistry::Current());
      op->call(*component, argument, ctx);
    }
  }
}

// The operation is not checked here: which components the clip's object carries is only known when
// the clip plays, so a method none of them has is simply not called then.
void ClipEvent::FromJson(ClipEvent& dst, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an event {\"time\", \"method\"}, found " + JsonKind(j));
  if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
    ctx.Fail("method", "expected an operation name");
  dst.method = j["method"].get<std::string>();
  dst.time = 0.f;
  if (j.contains("time")) {
    LoadContext::Step step(ctx, "time");
    FieldTraits<float>::Read(dst.time, j["time"], ctx);
    if (dst.time < 0.f) ctx.Fail("an event cannot come before the clip's start");
  }
  dst.argument = j.contains("argument") ? j["argument"] : nlohmann::json();
}

nlohmann::json ClipEvent::ToJson(const ClipEvent& v, const WriteContext&) {
  nlohmann::json out = {{"time", v.time}, {"method", v.method}};
  if (!v.argument.is_null()) out["argument"] = v.argument;
  return out;
}

}  // namespace engine
