#pragma once
// A test fixture for ranks: the gear fixture with the war switch, soldier kinds that recruit from an
// item with a soldier template and a token flying kTokenSeconds, a point template (its default clip
// "Reserved" and the empty clip) and ranks built in code as the first world's scene builds them.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/army/RankPoint.h"
#include "game/army/SoldierRank.h"
#include "game/army/SoldierRank_ItemBased.h"
#include "game/army/SoldierRank_LvlBased.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableInt.h"
#include "support/GearFixture.h"

namespace testsupport {

class RankFixture : public GearFixture {
 protected:
  static constexpr float kTokenSeconds = 0.5f;

  // A saved level asset under key, loaded.
  game::ScriptableInt& MakeLevel(const std::string& key) {
    auto& level = CreateAsset<game::ScriptableInt>("ranks/" + key);
    level.saveKey = key;
    level.Load();
    return level;
  }

  // A kind recruited by itemCount units of item, standing in ranks of attack type.
  game::SoldierData& MakeRecruit(const std::string& name, game::ItemType& item, game::SoldierAttackType attack,
                                 int itemCount) {
    game::SoldierData& kind = MakeKind(name);
    kind.RequiredItem = &item;
    kind.AttackType = attack;
    kind.ItemCount = itemCount;
    kind.template_ = &MakeSoldierTemplate({.name = name});
    kind.drop = &token;
    return kind;
  }

  struct RankSetup {
    game::SoldierAttackType attack = game::SoldierAttackType::Melee;
    std::vector<int> capacities{4, 6, 8};
    int column = 4;
    engine::Vec3 size{1.f, 1.f, 1.5f};
    engine::Vec2 offset{0.f, 0.f};
    engine::Vec3 position{0.f};
  };
  // A rank of type T (SoldierRank or one of its kinds) with a ground object and an attention clip;
  // extra fills T's own fields before its creation runs.
  template <class T = game::SoldierRank, class Extra>
  T& MakeRank(game::ScriptableInt& level, const RankSetup& setup, Extra&& extra) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("Rank");
    root.transform().SetPosition(setup.position);
    engine::Object& ground = runtime.CreateObject("Ground", &root);
    root.AddComponent<engine::Animation>().AddClip(game::SoldierRank::kAttentionClip, 0.5f);
    T& rank = root.AddComponent<T>();
    rank.rankAttackType = setup.attack;
    rank.capacityPerLevel = setup.capacities;
    rank.rankLevel = &level;
    rank.column = setup.column;
    rank.size = setup.size;
    rank.offset = setup.offset;
    rank.point_template = &PointTemplate();
    rank.graphic = &ground;
    rank.warMode = &war;
    rank.gearLibrary = &library;
    extra(rank);
    return rank;
  }
  template <class T = game::SoldierRank>
  T& MakeRank(game::ScriptableInt& level, const RankSetup& setup = {}) {
    return MakeRank<T>(level, setup, [](T&) {});
  }

  // Ends the world as a restart would, keeping the saved progress; levels load again from it.
  void Restart(std::initializer_list<game::ScriptableInt*> levels) {
    game::LevelLoad::CallSave();
    for (game::ScriptableInt* level : levels) level->Save();  // as the world's load manager does
    for (engine::Object* o : std::vector<engine::Object*>(runtime.activeScene().rootObjects())) runtime.Destroy(*o);
    Frame();
    for (game::ScriptableInt* level : levels) level->Load();
  }

  static std::vector<game::RankPointState> States(const game::SoldierRank& rank) {
    std::vector<game::RankPointState> out;
    for (const auto& point : rank.points) out.push_back(point->state());
    return out;
  }

  game::RankPoint& PointTemplate() {
    if (point_) return *point_;
    engine::Object& o = templates->CreateObject("RankPoint");
    auto& clips = o.AddComponent<engine::Animation>();
    clips.AddClip("Reserved", 0.3f);
    clips.AddClip(game::RankPoint::kEmptyClip, 0.3f);
    clips.clip = "Reserved";
    point_ = &o.AddComponent<game::RankPoint>();
    point_->anim = &clips;
    return *point_;
  }

  game::ItemTransfer& token = MakeTransferTemplate(kTokenSeconds);
  game::ScriptableBool& war = CreateAsset<game::ScriptableBool>("framework/WarMode");

 private:
  game::RankPoint* point_ = nullptr;
};

}  // namespace testsupport
