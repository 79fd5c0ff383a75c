// The ring that pools keep their free copies in: first in, first out however the ring wraps and
// grows, and a slot let go holds nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/RingQueue.h"

namespace {

// Takes `take` from the front after each of `add` values joins at the back, then empties the queue:
// what comes out is every value in the order it went in, while the ring wraps and grows.
TEST(RingQueue, HandsOutInTheOrderAddedWhileItWrapsAndGrows) {
  struct Case {
    int add, takeEvery;
  };
  for (const Case c : {Case{5, 0}, Case{9, 0}, Case{20, 2}, Case{40, 3}, Case{100, 1}}) {
    engine::RingQueue<int> queue;
    std::vector<int> out;
    for (int i = 0; i < c.add; ++i) {
      queue.emplace_back(i);
      if (c.takeEvery > 0 && i % c.takeEvery == 0) {
        out.push_back(queue.front());
        queue.pop_front();
      }
    }
    while (!queue.empty()) {
      out.push_back(queue.front());
      queue.pop_front();
    }
    std::vector<int> expected(static_cast<std::size_t>(c.add));
    for (int i = 0; i < c.add; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(out, expected) << c.add << " added, one taken every " << c.takeEvery;
  }
}

TEST(RingQueue, ATakenSlotLetsGoOfWhatItHeld) {
  engine::RingQueue<std::shared_ptr<int>> queue;
  auto value = std::make_shared<int>(7);
  queue.emplace_back(value);
  ASSERT_EQ(queue.size(), 1u);
  queue.pop_front();
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(value.use_count(), 1) << "the queue keeps no copy once the value is taken";
}

}  // namespace
