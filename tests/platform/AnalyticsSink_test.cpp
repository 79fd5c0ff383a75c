/*
 * Checks the event sink through real files in a temporary folder and through its own in-memory
 * record. Each event sent to a sink goes two ways: into the list that Events() returns and, if the
 * file could be opened, onto the end of that file as a line of JSON. The tests compare both sides,
 * and capture the log to see that a failed open costs one warning and no events. The last test
 * covers the process-wide current sink, which has to be forgotten when its object dies.
 */
#include "engine/platform/AnalyticsSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing::LogCapture;
using testing::ReadLines;
using testing::TempFolder;

TEST(AnalyticsSink, WritesEachEventAsOneJsonLineInOrderBeforeReturning) {
  TempFolder folder;
  // The names hold what could break one-event-per-line output: quotes, a line break and multi-byte
  // characters. The values are ones a double holds exactly or that must survive printing, so the
  // comparison after parsing can be exact.
  const std::vector<DesignEventRecord> events = {
      {"harvest.wheat", 12},
      {"quest \"first steps\" done", 1},
      {"name with a\nline break", -3.5},
      {"ünïcødé 🌽", 0.125},
      {"market.gold", 1e300},
      {"endless", std::numeric_limits<double>::infinity()},
  };
  fs::path file = folder / "analytics" / "design.ndjson";
  auto sink = AnalyticsSink::Open(file);
  ASSERT_TRUE(sink->WritesToFile());

  for (const DesignEventRecord& event : events) sink->DesignEvent(event.name, event.value);

  // Read while the sink is still open: every line must already be on disk.
  std::vector<std::string> lines = ReadLines(file);
  ASSERT_THAT(lines, SizeIs(events.size()));
  for (std::size_t i = 0; i < events.size(); ++i) {
    nlohmann::json line = nlohmann::json::parse(lines[i]);
    ASSERT_TRUE(line.is_object()) << lines[i];
    EXPECT_EQ(line.size(), 2u) << lines[i];
    EXPECT_EQ(line["name"], events[i].name) << lines[i];
    if (std::isfinite(events[i].value)) {
      EXPECT_EQ(line["value"].get<double>(), events[i].value) << lines[i];
    } else {
      EXPECT_TRUE(line["value"].is_null()) << "JSON has no infinity: " << lines[i];
    }
  }
  EXPECT_EQ(sink->Events(), events);
}

TEST(AnalyticsSink, AppendsToTheEventsOfEarlierSessions) {
  TempFolder folder;
  fs::path file = folder / "design.ndjson";
  // The temporary sink is destroyed at the end of this statement, so the first session is over
  // before the second one opens the same file.
  AnalyticsSink::Open(file)->DesignEvent("session.one", 1);
  auto sink = AnalyticsSink::Open(file);
  sink->DesignEvent("session.two", 2);

  EXPECT_THAT(ReadLines(file), ElementsAre(HasSubstr("session.one"), HasSubstr("session.two")));
  // Events() covers this sink's own session only; the earlier line is in the file but is not read
  // back.
  EXPECT_EQ(sink->Events(), (std::vector<DesignEventRecord>{{"session.two", 2}}));
}

TEST(AnalyticsSink, AnUnopenableFileLeavesEventsInMemoryWithOneWarning) {
  TempFolder folder;
  fs::path file = folder / "design.ndjson";
  // A folder at the file's own path makes opening it for writing fail whatever the user's
  // permissions are.
  fs::create_directories(file);

  LogCapture log;
  auto sink = AnalyticsSink::Open(file);
  sink->DesignEvent("harvest.corn", 3);
  sink->DesignEvent("harvest.corn", 4);

  EXPECT_FALSE(sink->WritesToFile());
  EXPECT_EQ(sink->Events(), (std::vector<DesignEventRecord>{{"harvest.corn", 3}, {"harvest.corn", 4}}));
  ASSERT_THAT(log.Lines(), SizeIs(1));
  EXPECT_THAT(log.Lines()[0], HasSubstr("warning"));
  EXPECT_THAT(log.Lines()[0], HasSubstr(file.string()));
}

TEST(AnalyticsSink, InMemorySinkRecordsWithoutWriting) {
  LogCapture log;
  auto sink = AnalyticsSink::InMemory();
  sink->DesignEvent("tutorial.done", 1);
  EXPECT_FALSE(sink->WritesToFile());
  EXPECT_EQ(sink->Events(), (std::vector<DesignEventRecord>{{"tutorial.done", 1}}));
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(AnalyticsSink, ADestroyedCurrentSinkIsNoLongerCurrent) {
  auto sink = AnalyticsSink::InMemory();
  // SetCurrent gets a bare pointer while the test keeps ownership, so the reset below would leave
  // it dangling if the sink did not withdraw itself.
  AnalyticsSink::SetCurrent(sink.get());
  EXPECT_EQ(AnalyticsSink::Current(), sink.get());
  sink.reset();
  EXPECT_EQ(AnalyticsSink::Current(), nullptr);
}

}  // namespace
}  // namespace engine
