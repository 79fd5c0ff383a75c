#include "game/world/Building.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/PreferenceStore.h"
#include "game/camera/CameraFocusManager.h"
#include "game/world/Cage.h"
#include "game/world/NPC.h"

namespace game {

namespace {

constexpr engine::Vec3 kBackward{0.f, 0.f, -1.f};  // where the character looks, caged or standing
constexpr float kFocusAfterPanel = 0.2f;
constexpr float kFocusSpeed = 2.5f;

}  // namespace

bool Building::isActive() const { return content && content->activeSelf(); }

bool Building::isOpen() const {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  return store && !buildingKey.empty() && store->GetBool(buildingKey);
}

void Building::Focus() {
  CameraFocusManager::SetTemporaryFocus(transform(), {}, kFocusDuration, kFocusAfterPanel, engine::Vec3(0.f),
                                        kFocusSpeed);
}

// Arming the cage here, at creation, comes before the cage's first frame, where an unarmed cage
// removes itself. A character already free stands at its point as it does on arrival, not in its
// caged pose.
void Building::Awake() {
  NPC* npc = targetNPC.get();
  if (npc) NPCStandPoint = npc->transform().position();
  Cage* cage = targetCage.get();
  if (isOpen() || !cage) {
    if (content) content->SetActive(true);
    if (npc) {
      npc->SetPosition(NPCStandPoint, kBackward);
      npc->Stand();
    }
    Initiate();
    return;
  }
  if (content) content->SetActive(false);
  cage->Activate([self = engine::Ref<Building>(this)] {
    if (self) self->OnUnlock();
  });
  if (npc) {
    npc->object().SetParent(&cage->object());
    npc->SetPosition(cage->transform().position(), kBackward);
    npc->CageNPC();
  }
}

// The flag goes into the store now, so quitting while the character still walks keeps it freed.
void Building::OnUnlock() {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current(); store && !buildingKey.empty())
    store->SetBool(buildingKey, true);
  NPC* npc = targetNPC.get();
  if (!npc) {
    OnNPCReach();
    return;
  }
  npc->object().SetParent(nullptr);
  npc->GoTo(NPCStandPoint, kBackward, [self = engine::Ref<Building>(this)] {
    if (self) self->OnNPCReach();
  });
}

void Building::OnNPCReach() {
  Invoke("Focus", kFocusDelay, [this] { Focus(); });
  if (content) content->SetActive(true);
  UnlockEvent.Invoke();
  Initiate();
}

void Building::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Building>("Building")
      .Fields("buildingKey", &Building::buildingKey, "content", &Building::content, "targetNPC", &Building::targetNPC,
              "targetCage", &Building::targetCage)
      .Operation("Focus", &Building::Focus);
}

}  // namespace game
