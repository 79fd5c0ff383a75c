// Weak references to objects and components.

#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Crop : public Component {};
class Wheat : public Crop {};

TEST(Ref, ReadsEmptyOnceItsTargetIsDestroyedAndRemembersItWasSet) {
  Runtime runtime;
  Object& field = runtime.CreateObject("field");
  Wheat& wheat = field.AddComponent<Wheat>();
  const Ref<Object> toField = field;
  const Ref<Wheat> toWheat = wheat;
  // A reference to a derived component converts to one of its base class and still leads to the
  // same component.
  const Ref<Crop> toCrop = toWheat;
  EXPECT_EQ(toCrop.get(), &wheat);
  EXPECT_TRUE(toCrop == toWheat.get());

  runtime.Destroy(field);
  EXPECT_TRUE(toField) << "destruction waits for the end of the frame";
  runtime.Tick(0.f);
  // The reference made through the base class has to go empty along with the others, as do those
  // to the component, though only its object was destroyed.
  for (bool alive : {static_cast<bool>(toField), static_cast<bool>(toWheat), static_cast<bool>(toCrop)})
    EXPECT_FALSE(alive);
  EXPECT_EQ(toWheat.get(), nullptr);
  EXPECT_TRUE(toWheat.WasSet());
  EXPECT_FALSE(Ref<Wheat>().WasSet());
  // One side once had a target and the other never did, so equality ignores the history that
  // WasSet reports.
  EXPECT_TRUE(toField == Ref<Object>()) << "an empty reference equals any other empty one";
}

TEST(Ref, ReferenceToADestroyedImmediatelyObjectReadsEmptyAtOnce) {
  Runtime runtime;
  Object& shed = runtime.CreateObject("shed");
  Object& tool = runtime.CreateObject("tool", &shed);
  const Ref<Object> toTool = tool;
  // The reference is to the child while the parent is destroyed, and no frame runs in between, so
  // the whole subtree must go within this call.
  runtime.DestroyImmediate(shed);
  EXPECT_FALSE(toTool);
}

}  // namespace
}  // namespace engine
