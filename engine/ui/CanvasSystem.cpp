#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
CanvasSystem* gCurrent = nullptr;

std::vector<const Canvas*> RootCanvases() {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : Canvas::enabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void Walk(Object& object, const UiElement& parent, bool root, const std::function<void(const UiElement&)>& visit) {
  if (!object.activeInHierarchy()) return;
  UiElement e = parent;
  e.object = &object;
  if (!root)
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) e.space = ui_detail::ChildSpace(parent.space, *rt);
  object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
    if (!g.isActiveAndEnabled()) return;
    e.alpha *= g.alpha;
    e.interactable = e.interactable && g.interactable;
    e.blocksRaycasts = e.blocksRaycasts && g.blocksRaycasts;
  });
  visit(e);
  const std::vector<Object*> children = object.children();
  for (Object* child : children) Walk(*child, e, false, visit);
}

std::size_t Depth(const Object& object) {
  std::size_t depth = 0;
  for (const Object* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

bool IsRaycastTarget(const Object& object) {
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (const auto* g = ComponentCast<Graphic>(c.get()); g && g->raycastTarget) return true;
    if (ComponentCast<Button>(c.get())) return true;
  }
  return false;
}

Button* ButtonAbove(Object& object, const Object& root) {
  for (Object* o = &object; o; o = o->parent()) {
    Button* found = nullptr;
    o->ForEachComponent<Button>([&](Button& b) {
      if (!found && b.isActiveAndEnabled()) found = &b;
    });
    if (found) return found;
    if (o == &root) break;
  }
  return nullptr;
}
}  // namespace

CanvasSystem::CanvasSystem(Runtime& runtime) : runtime_(runtime), previous_(gCurrent) {
  gCurrent = this;
  runtime_.AddService(*this);
}

CanvasSystem::~CanvasSystem() {
  runtime_.RemoveService(*this);
  if (gCurrent == this) gCurrent = previous_;
}

CanvasSystem* CanvasSystem::Current() { return gCurrent; }

// Parents first, so that each group is given the space its parent's group has just settled: a group
// only moves what lies below it, so ordering by depth is enough. A group's space is worked out from
// its root canvas down (SpaceOf), as walking the canvas from its root would give it.
void CanvasSystem::UpdateLayout() {
  const auto& enabled = HorizontalOrVerticalLayoutGroup::enabledGroups();
  if (enabled.empty()) return;
  layoutOrder_.clear();
  // Only groups under an enabled root canvas are laid out.
  for (HorizontalOrVerticalLayoutGroup* g : enabled)
    if (const Canvas* root = ui_detail::RootCanvasAbove(g->object()); root && root->isActiveAndEnabled())
      layoutOrder_.push_back({Depth(g->object()), g});
  std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                   [](const DepthAndGroup& a, const DepthAndGroup& b) { return a.depth < b.depth; });
  for (const DepthAndGroup& entry : layoutOrder_)
    entry.group->RebuildIfChanged(ui_detail::SpaceOf(entry.group->object()));
}

void CanvasSystem::ForEachElement(const std::function<void(const UiElement&)>& visit) const {
  for (const Canvas* c : RootCanvases()) {
    UiElement root;
    root.canvas = c;
    root.space = ui_detail::CanvasSpace(*c);
    Walk(c->object(), root, true, visit);
  }
}

// Later elements draw over earlier ones, so the last one hit is the topmost.
UiHit CanvasSystem::Raycast(Vec2 screen) const {
  UiHit hit;
  ForEachElement([&](const UiElement& e) {
    if (!e.blocksRaycasts || !IsRaycastTarget(*e.object)) return;
    if (std::abs(glm::determinant(e.space.toScreen)) < 1e-12f) return;
    if (!e.space.rect.Contains(ui_detail::Apply(glm::inverse(e.space.toScreen), screen))) return;
    hit.object = e.object;
    hit.button = ButtonAbove(*e.object, e.canvas->object());
    hit.interactable = e.interactable;
  });
  return hit;
}

bool CanvasSystem::IsPointerOverControl() const {
  const Input* input = Input::Current();
  return input && static_cast<bool>(Raycast(input->pointer().position));
}

void CanvasSystem::BeginFrame() {
  UpdateLayout();
  SendPointer();
}

void CanvasSystem::Draw() { UpdateLayout(); }

void CanvasSystem::EndFrame() { overlay_.Clear(); }

// A press that lands on a control belongs to the interface for its whole life: the input is told so
// that world readers (the joystick) can leave it alone. A button clicks when the press that began on
// it ends on it; a press and release inside one frame does too.
void CanvasSystem::SendPointer() {
  Input* input = Input::Current();
  if (!input) return;
  const PointerState& p = input->pointer();
  if (p.down) {
    const UiHit hit = Raycast(p.position);
    if (hit) input->MarkPressOverControl();
    Button* button = hit.button && hit.interactable && hit.button->interactable ? hit.button : nullptr;
    pressed_.Reset(button);
  }
  Button* pressed = pressed_.get();
  if (!pressed) return;
  const UiHit now = Raycast(p.position);
  const bool over = now.button == pressed;
  pressed->SetPressed(p.held && over);
  if (p.up) {
    pressed_.Reset();
    pressed->SetPressed(false);
    if (over && now.interactable) pressed->Click();
  }
}

}  // namespace engine
