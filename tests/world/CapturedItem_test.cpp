// Captured items: a silhouette with a marker and a closed zone until released; the release fades
// the silhouette out in half a second, opens the zone and may move the camera; walking in gives
// the reward (a tool) and the item glows away; an item whose reward was taken is gone at once.

#include "game/world/CapturedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/player/PlayerToolManager.h"
#include "game/world/Cage.h"
#include "game/world/ToolUnlock.h"
#include "support/StationsFixture.h"

namespace {

using engine::Vec3;
using Kind = game::DestrcutionType;

constexpr Vec3 kItemAt{5, 0, 5};
constexpr Vec3 kAway{-10, 0, 0};
constexpr float kMaxAlpha = 0.6f;
constexpr float kGlowSeconds = 0.4f;

class CapturedItemTest : public testsupport::StationsFixture {
 protected:
  // The captured item takes its silhouette from this path, so the asset must exist before an item
  // is made. Its alpha starts at 1, unlike kMaxAlpha, so reading 0.6 later proves that the item
  // set the value itself.
  CapturedItemTest() {
    auto& silhouette = CreateAsset<engine::Material>(game::CapturedItem::kSilhouettePath);
    silhouette.shader = engine::ShaderKind::Overlay;
    silhouette.SetFloat("_Alpha", 1.f);
  }

  // A captured item of kind T at kItemAt: one renderer, a marker, a collection zone wired to
  // Unlock, a clip player with the collecting clip; not yet created.
  template <class T>
  T& MakeItem(bool focus = false) {
    // The batch holds until the return, so the item's fields and the zone's listener are in place
    // before the item starts.
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject("Item");
    o.transform().SetPosition(kItemAt);
    auto& renderer = runtime.CreateObject("Graphic", &o).AddComponent<engine::MeshRenderer>();
    engine::Object& notif = runtime.CreateObject("Notif", &o);
    // The marker starts hidden, so a test that finds it shown knows the captured item switched it
    // on.
    notif.SetActive(false);
    auto& zone = MakeTrigger<game::InteractZone>("Zone", kItemAt);
    zone.object().SetParent(&o);
    auto& anim = o.AddComponent<engine::Animation>();
    anim.AddClip("Idle", 1.f);
    anim.AddClip(game::ToolUnlock::kGetClip, 0.5f);
    T& item = o.AddComponent<T>();
    item.zone = &zone;
    item.renderers = {&renderer};
    item.maxAlpha = kMaxAlpha;
    item.focus = focus;
    // The glow falls from 1 to 0 over 0.4 seconds, and the item should be gone once the curve has
    // run out.
    item.glowCurve = engine::AnimationCurve::Linear(0.f, 1.f, kGlowSeconds, 0.f);
    item.notif = &notif;
    item.anim = &anim;
    // The listener outlives neither check nor item: it holds a Ref and skips the unlock once the
    // item has been destroyed.
    engine::Ref<T> ref(&item);
    zone.TriggerEnter.AddListener([ref](game::Container&) {
      if (ref) ref->Unlock();
    });
    return item;
  }
  // The character's tool manager, with models for the axe and the pickaxe.
  game::PlayerToolManager& MakeTools() {
    engine::Runtime::Batch batch(runtime);
    auto& tools = CreateObject("Tools").AddComponent<game::PlayerToolManager>();
    tools.rawdata.resize(2);
    tools.rawdata[0].Type = Kind::Chop;
    tools.rawdata[1].Type = Kind::Mine;
    return tools;
  }
  // Returns -1 when there is no material or no such property. A silhouette that is missing can
  // then not pass for one that has faded to 0.
  static float Alpha(const game::CapturedItem& item) {
    const float* alpha = item.mat ? item.mat->FindFloat("_Alpha") : nullptr;
    return alpha ? *alpha : -1.f;
  }

  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
};

TEST_F(CapturedItemTest, AnItemWhoseRewardWasTakenBeforeIsGoneOnItsFirstFrameAndIgnoresRelease) {
  struct Case {
    const char* what;
    // The two cases build different types, so the maker returns the base they share and the loop
    // treats them alike.
    std::function<game::CapturedItem&()> make;
  };
  const Case cases[] = {
      {"a tool collected in an earlier game",
       [this]() -> game::CapturedItem& {
         // The flag is saved before the item is made, because the item decides on its first frame
         // whether its reward is already taken.
         prefs.SetBool(game::PlayerToolManager::SaveKey(Kind::Mine), true);
         return MakeItem<game::ToolUnlock>();
       }},
      {"a cage that no building armed", [this]() -> game::CapturedItem& { return MakeItem<game::Cage>(); }},
  };
  for (const Case& c : cases) {
    game::CapturedItem& item = c.make();
    Frame();
    EXPECT_FALSE(item.object().activeSelf()) << c.what;
    // A release that arrives late must not bring the item back, so the state stays Unlocked and
    // the object stays off.
    item.Activate();
    Frame();
    EXPECT_FALSE(item.object().activeSelf()) << c.what;
    EXPECT_EQ(item.state(), game::CaptureState::Unlocked) << c.what;
    DestroyNow(item.object());
  }
}

TEST_F(CapturedItemTest, ReleaseFadesTheSilhouetteOutInHalfASecondAndOpensTheZoneThatWasClosed) {
  auto& item = MakeItem<game::ToolUnlock>();
  game::Container& player = MakePlayer(carried, kAway);
  Frame();
  ASSERT_TRUE(item.mat);
  EXPECT_EQ(item.renderers[0]->overlays.size(), 1u);
  // The shared silhouette asset must keep its alpha, since fading it directly would fade the other
  // captured items as well.
  EXPECT_EQ(item.renderers[0]->overlays[0].get(), item.mat.get()) << "its own copy of the silhouette";
  EXPECT_FLOAT_EQ(Alpha(item), kMaxAlpha);
  EXPECT_TRUE(item.notif->activeSelf());
  EXPECT_FALSE(item.zone->IsActive());

  // The player enters while the zone is still closed, which must leave the item captured.
  player.transform().SetPosition(kItemAt);
  Frames(3);
  EXPECT_EQ(item.state(), game::CaptureState::Captured) << "a closed zone cannot be collected";
  // The player leaves before the release, because the opening zone would otherwise collect the
  // item during the fade that is measured next.
  player.transform().SetPosition(kAway);
  Frames(3);

  item.Activate();
  EXPECT_TRUE(item.zone->IsActive());
  EXPECT_FALSE(item.notif->activeSelf());
  Seconds(0.25f);
  // Half of the fade leaves 0.6 * 0.5 = 0.3. The tolerance is what the alpha loses in two frames,
  // 0.04 at 60 frames a second.
  EXPECT_NEAR(Alpha(item), kMaxAlpha * 0.5f, kMaxAlpha * 2 * kFrameTime / 0.5f);
  // The extra frame makes sure the last step of the fade has run, so the alpha can be compared
  // with exactly 0.
  Seconds(0.25f + kFrameTime);
  EXPECT_FLOAT_EQ(Alpha(item), 0.f);
  EXPECT_TRUE(item.object().activeSelf());
}

TEST_F(CapturedItemTest, WalkingIntoAReleasedToolGivesTheToolThenGlowsAwayForGood) {
  // The manager is made before the item, so it is there to receive the tool when the zone is
  // entered.
  game::PlayerToolManager& tools = MakeTools();
  auto& item = MakeItem<game::ToolUnlock>();
  int unlocks = 0;
  const engine::ScopedConnection heard = item.UnlockEvent.Add([&] { ++unlocks; });
  game::Container& player = MakePlayer(carried, kAway);
  Frame();
  item.Activate();
  Seconds(0.6f);

  player.transform().SetPosition(kItemAt);
  Frames(2);
  EXPECT_TRUE(tools.HasTool(Kind::Mine));
  EXPECT_TRUE(game::PlayerToolManager::UnlockedTool(Kind::Mine));
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(item.anim->currentClip(), game::ToolUnlock::kGetClip);
  // Leaving and coming back makes the zone call Unlock a second time, while the item is still
  // there to be entered.
  player.transform().SetPosition(kAway);
  Frames(2);
  player.transform().SetPosition(kItemAt);
  Frames(2);
  EXPECT_EQ(unlocks, 1) << "a second entry gives nothing more";

  // Six frames have passed since the first entry, so this wait ends two frames after kVanishDelay,
  // when the glow has barely begun. The next wait ends four frames after the glow's last moment.
  Seconds(game::ToolUnlock::kVanishDelay - 4 * kFrameTime);
  EXPECT_TRUE(item.object().activeSelf());
  Seconds(kGlowSeconds + 2 * kFrameTime);
  EXPECT_FALSE(item.object().activeSelf());
  const engine::Vec4* colour = item.mat->FindColor("_Col");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(*colour, engine::Vec4(0.f, 248.f / 255.f, 1.f, 1.f)) << "the cyan glow";
}

TEST_F(CapturedItemTest, ReleaseMovesAndZoomsTheCameraOnlyWhenTheItemAsksForFocus) {
  engine::Object& rig = CreateObject("CameraRig");
  rig.transform().SetPosition({0, 10, -10});
  engine::Object& camera = runtime.CreateObject("Main Camera", &rig);
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  auto& controller = AddComponent<game::CameraController>(rig);
  AddComponent<game::CameraFocusManager>(rig);

  // The case without focus runs first, while the camera is still untouched, so a zoom of 1 means
  // that the release left it alone.
  for (bool focus : {false, true}) {
    auto& item = MakeItem<game::ToolUnlock>(focus);
    Frame();
    const Vec3 before = rig.transform().position();
    item.Activate();
    Seconds(1.f);
    // Comparing the inequality with focus covers both directions: changed when the item asks for
    // it, unchanged when it does not.
    EXPECT_EQ(controller.ZoomAmount != 1.f, focus) << "focus " << focus;
    EXPECT_EQ(rig.transform().position() != before, focus) << "focus " << focus;
    Seconds(3.f);
    DestroyNow(item.object());
  }
}

}  // namespace
