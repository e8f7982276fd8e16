/*
 * Checks the two event buses and the observable value. A static bus has one list of listeners for
 * each event type, whereas an EventBus object keeps its own, and both deliver to the Hear() method
 * that records the numbers.
 */
#include "kivro/core/EventBus.h"
#include "kivro/core/LValue.h"
#include "support/HostTest.h"

using namespace Kivro;
using testing::ElementsAre;

namespace {

struct Ping : IEvent {
    int number = 0;
};

struct Ear : host::Object {
    void Hear(const Ping& ping) { heard.push_back(ping.number); }

    std::vector<int> heard;
};

TEST(StaticBusTest, FailingListenerEndsThePostAndReachesThePoster) {
    Ear before;
    Ear after;
    StaticBus<Ping>::Subscribe(&before, &Ear::Hear);
    // Subscribed between the other two, so before has heard number 1 when this throws, and after
    // never gets it.
    const auto failing = StaticBus<Ping>::Subscribe(before, [] { throw host::Error("no"); });
    StaticBus<Ping>::Subscribe(&after, &Ear::Hear);
    EXPECT_THROW(StaticBus<Ping>::Post({.number = 1}), host::Error);

    StaticBus<Ping>::Unsubscribe(failing);
    StaticBus<Ping>::Unsubscribe(&before, &Ear::Hear);
    StaticBus<Ping>::Post({.number = 2});
    EXPECT_THAT(before.heard, ElementsAre(1));
    EXPECT_THAT(after.heard, ElementsAre(2));
}

TEST(EventBusTest, EachBusHasItsOwnListeners) {
    Ear ear;
    std::optional<EventBus> bus(std::in_place);
    const EventBus other;
    bus->Subscribe<Ping>(&ear, &Ear::Hear);
    other.Unsubscribe<Ping>(&ear, &Ear::Hear);
    other.Post(Ping{.number = 1});
    bus->Post(Ping{.number = 2});
    // Listeners must not be found by the bus's address alone, or the ear would also hear number 3.
    bus.emplace();  // Another bus at the same address.
    bus->Post(Ping{.number = 3});
    EXPECT_THAT(ear.heard, ElementsAre(2));
}

TEST(LValueTest, ReportsOnlyRealChanges) {
    const host::CancelSource owner;
    LValue<float> volume(0);
    int changes = 0;
    volume.eventValueChanged.Add(owner, [&] { ++changes; });
    // Two changes: 0 to 0.5 and 0.5 to NAN. Negative zero equals zero, and the second NAN must
    // count as unchanged although NAN compares unequal to itself.
    for (const float value : {0.0f, -0.0f, 0.5f, 0.5f, NAN, NAN}) volume.SetValue(value);
    EXPECT_EQ(changes, 2);
}

}  // namespace
