// The generator's realistic buffers, paired and measured: each shows the behaviour it promises.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/events/alarm_figures.h"
#include "host/events/event_conditions.h"
#include "host/module_data_file.h"
#include "host/module_data_generator.h"
#include "tests/support/read_module_data.h"

namespace orvo::events {
namespace {

// Takes generated module data through the parser, the pairing of incoming and outgoing events and
// the alarm figures, and checks the results at the end. Several seeds show that the promised
// behaviour does not hang on one random sequence.
TEST(RealisticBuffer, HoldsAFloodAChatteringStationAnOrphanAndAStandingFault) {
  for (const std::uint32_t seed : {1u, 2u, 7u}) {
    SCOPED_TRACE(seed);
    const host::ModuleData data = test::Succeeded(host::ParseModuleData(
        host::GenerateModuleData(2000, seed, host::GeneratedBehaviour::Realistic), "generated"));
    host::HostCall call;
    call.dataObject = u"Diagnostic";
    call.language = u"ENGLISH";
    const BufferConditions conditions = ConditionsOfCall(data, &call, {});
    // Entry numbers run from 1, the oldest, to 2000, the newest; the checks on both ends below
    // rely on this count.
    ASSERT_EQ(conditions.entries.size(), 2000u);
    EXPECT_EQ(conditions.unreadableMoments, 0u);

    // The oldest entry went out after its incoming one was overwritten.
    ASSERT_FALSE(conditions.intervals.empty());
    EXPECT_EQ(conditions.intervals.front().status, ConditionStatus::Unpaired);
    EXPECT_EQ(conditions.intervals.front().outgoingNo, 1);
    // The newest is a fault still standing.
    const auto standing = std::find_if(conditions.intervals.begin(), conditions.intervals.end(),
                                       [](const ConditionInterval& i) { return i.incomingNo == 2000; });
    // Must stop the test when nothing was found, as the iterator is dereferenced next.
    ASSERT_NE(standing, conditions.intervals.end());
    EXPECT_EQ(standing->status, ConditionStatus::Active);
    EXPECT_EQ(standing->key.digits, u"E8200011");

    std::vector<int> all(2000);
    // Entry numbers start at 1, so index 0 holds 1 and the last holds 2000: the figures cover the
    // whole buffer.
    for (int i = 0; i < 2000; ++i) all[static_cast<std::size_t>(i)] = i + 1;
    const AlarmFigures figures = CollectAlarmFigures(conditions, all, {});
    ASSERT_GE(figures.floods.size(), 1u);
    // Thresholds are lower bounds and not exact counts, since the numbers vary with the seed.
    EXPECT_GE(figures.floods.front().alarms, 40u);
    EXPECT_GT(figures.floods.front().peak10Min, 10u);
    const auto station = std::find_if(figures.chattering.begin(), figures.chattering.end(),
                                      [](const AlarmSource& s) { return s.key.digits == u"A8100003"; });
    ASSERT_NE(station, figures.chattering.end());
    EXPECT_GE(station->max60s, 8u);
    EXPECT_GE(figures.fleeting.size(), 8u);
    EXPECT_FALSE(figures.stale.empty());
    // Summed over the intervals, because it does not matter which condition came in again while it
    // was still open.
    std::size_t repeats = 0;
    for (const ConditionInterval& interval : conditions.intervals) repeats += interval.repeats;
    EXPECT_GT(repeats, 0u);
    // Conditions mostly pair up.
    const auto closed = std::count_if(conditions.intervals.begin(), conditions.intervals.end(),
                                      [](const ConditionInterval& i) { return i.status == ConditionStatus::Closed; });
    // More than 70 percent must be closed, in whole numbers: of 1000 intervals, 701 pass (7010 >
    // 7000) and 700 do not.
    EXPECT_GT(static_cast<std::size_t>(closed) * 10, conditions.intervals.size() * 7);
  }
}

}  // namespace
}  // namespace orvo::events
