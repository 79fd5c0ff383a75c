#pragma once
// The character's model from the game's content (its template and its motions only), copied into a
// running scene, with a way to ask where its parts are.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "game/GameClassList.h"
#include "support/FrameworkFixture.h"
#include "support/TempDir.h"

namespace testsupport {

class CharacterModelFixture : public FrameworkFixture {
 protected:
  CharacterModelFixture() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    namespace fs = std::filesystem;
    const fs::path from(HL_CONTENT_DIR);
    fs::copy(from / "anim", folder / "anim", fs::copy_options::recursive);
    fs::create_directories(folder / "templates" / "player");
    fs::copy_file(from / "templates" / "player" / "CharacterModel.json",
                  folder / "templates" / "player" / "CharacterModel.json");
    content = engine::Content::Load(folder.path(), runtime, assets);
  }

  // A copy of the model at a world position, facing +z.
  engine::Object& PlaceModel(engine::Vec3 position = engine::Vec3(0.f)) {
    const engine::Object* model = content->FindTemplate("CharacterModel");
    EXPECT_NE(model, nullptr);
    return engine::Instantiate(*model, position, engine::kIdentity);
  }
  static engine::Object& Part(engine::Object& model, const std::string& path) {
    engine::Object* part = model.FindChild(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  // A part's position relative to the model's root (units; +z is the way the model faces).
  static engine::Vec3 Where(engine::Object& model, const std::string& path) {
    return model.transform().InverseTransformPoint(Part(model, path).transform().position());
  }

  TempDir folder;
  std::unique_ptr<engine::Content> content;
};

}  // namespace testsupport
