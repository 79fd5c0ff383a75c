// The floating counter popup: created from its template's pool, bumped while shown, fading
// FadeDelay seconds after its last bump with a callback that runs once.

#include "game/ui/TextPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "support/FrameworkFixture.h"

namespace {

using game::TextPopup;

// Follows a popup from creation through bumps to its fade: Create makes a copy from the template,
// AddMoney raises the amount and restarts the wait, and the fade runs the callback and plays the
// leaving clip. The template sits in a separate scene marked as holding templates, and the
// fixture's faded counter records the callback's runs.
class TextPopupTest : public testsupport::FrameworkFixture {
 protected:
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  TextPopup* popupTemplate = nullptr;
  int faded = 0;

  TextPopupTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    templates->SetHoldsTemplates(true);
    engine::Object& o = templates->CreateObject("CoinPopup");
    auto& anim = o.AddComponent<engine::Animation>();
    anim.AddClip("Score_Show", 0.3f);
    anim.AddClip("Score_Bounce", 0.2f);
    anim.AddClip("Score_Go", 0.3f);
    auto& label = o.AddComponent<engine::TextMesh>();
    popupTemplate = &o.AddComponent<TextPopup>();
    popupTemplate->Amount_txt = &label;
    popupTemplate->Prefix = "+";
  }

  TextPopup& Create(float fadeDelay) {
    TextPopup* popup = popupTemplate->Create({1.f, 2.f, 3.f}, 10, [this] { ++faded; }, fadeDelay);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  static const std::string& Label(TextPopup& p) { return p.Amount_txt->text; }
};

TEST_F(TextPopupTest, ACreatedPopupShowsItsPrefixedAmountWhereAskedAndLeavesAfterTheDelay) {
  TextPopup& popup = Create(1.f);

  EXPECT_EQ(Label(popup), "+10");
  EXPECT_EQ(popup.transform().position(), engine::Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(popup.object().parent(), nullptr);
  EXPECT_TRUE(popup.Anim->IsPlaying("Score_Show"));

  // The first fade is due at 0.4 + 1.0 = 1.4 s, so it has not come at 1.3 s but has by 1.45 s.
  Seconds(1.3f);
  EXPECT_EQ(faded, 0);
  Seconds(0.15f);  // 0.4 s + FadeDelay
  EXPECT_EQ(faded, 1);
  EXPECT_TRUE(popup.Anim->IsPlaying("Score_Go"));

  // The object is only switched off, so the reference stays usable for the check below.
  popup.Deactive();
  EXPECT_FALSE(popup.object().activeSelf());
}

TEST_F(TextPopupTest, ABumpAddsToTheAmountAndPutsTheFadeOffUntilFadeDelayAfterIt) {
  TextPopup& popup = Create(1.f);
  // Bumped at 1 s, the fade moves from 1.4 s to 2 s, as a bump does not add the opening 0.4 s. The
  // checks fall at 1.95 s and 2.05 s.
  Seconds(1.f);

  popup.AddMoney(5);
  EXPECT_EQ(Label(popup), "+15");
  EXPECT_TRUE(popup.Anim->IsPlaying("Score_Bounce"));
  Seconds(0.95f);
  EXPECT_EQ(faded, 0);
  Seconds(0.1f);

  EXPECT_EQ(faded, 1);
  EXPECT_TRUE(popup.Anim->IsPlaying("Score_Go"));
}

TEST_F(TextPopupTest, TheFadeCallbackRunsOnlyOnTheFirstFade) {
  TextPopup& popup = Create(0.5f);
  // Past the first fade, due at 0.4 + 0.5 = 0.9 s.
  Seconds(1.f);
  ASSERT_EQ(faded, 1);

  popup.AddMoney(1);
  Seconds(1.f);

  EXPECT_EQ(faded, 1);
  // The second fade starts about 0.5 s after the bump and its clip lasts 0.3 s, so it may have
  // ended by now; currentClip covers that case.
  EXPECT_TRUE(popup.Anim->IsPlaying("Score_Go") || popup.Anim->currentClip() == "Score_Go");
}

}  // namespace
