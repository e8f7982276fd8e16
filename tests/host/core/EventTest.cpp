/*
 * Checks references, events and the object pool while their targets vanish or their listeners
 * change in mid-call. No engine is needed: an Ear writes down whatever reaches it, and the order
 * of its list shows which listeners ran and when.
 */
#include <optional>

#include "host/core/ObjectPool.h"
#include "support/HostTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

// Wake leaves a 0, so a single list tells calls of the two methods apart.
struct Ear : Object {
    void Hear(int number) { heard.push_back(number); }
    void Wake() { heard.push_back(0); }

    std::vector<int> heard;
};

TEST(RefTest, ReadsAsEmptyOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    // The second ear lives where the first did, so only the identity can tell them apart.
    std::optional<Ear> ear(std::in_place);
    const Ref<Ear> ref = *ear;
    // The converted reference must keep the identity of its target too, as it is checked after the
    // slot has been refilled.
    const Ref<const Object> asBase = ref;
    EXPECT_EQ(ref, &*ear);
    ear.reset();
    ear.emplace();
    EXPECT_EQ(ref, nullptr);
    EXPECT_FALSE(asBase);
    EXPECT_THROW(ref->Wake(), Error);
}

TEST(EventTest, RemovesTheLastAdditionOfTheSameMethodOfTheSameObject) {
    Ear ear;
    Ear other;
    Event<int> event;
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Wake);
    event.Add(&ear, &Ear::Hear);
    event.Remove(&other, &Ear::Hear);
    event.Raise(1);
    // Takes away the later Hear, so the second raise gives 2, 0; losing the earlier one would give
    // 0, 2. The removal for other, which was never added, changed nothing.
    event.Remove(&ear, &Ear::Hear);
    event.Raise(2);
    EXPECT_THAT(ear.heard, ElementsAre(1, 0, 1, 2, 0));
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextOne) {
    Ear removed;
    Ear added;
    Event<int> event;
    // Declared ahead of the listener, which captures it by reference and reads the id only when
    // raised, after Add has returned it.
    ListenerId once{};
    once = event.Add(added, [&] {
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        event.Remove(once);
    });
    event.Add(&removed, &Ear::Hear);
    // The listener list is fixed when the raise begins: removed still hears 1, and added first
    // hears 2. As the first listener also removes itself, the second raise adds nothing more.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST(EventTest, SurvivesLosingAnOwnerAndItselfInTheMiddleOfARaise) {
    Ear survivor;
    auto victim = std::make_unique<Ear>();
    auto event = std::make_unique<Event<int>>();
    event->Add(survivor, [&] {
        // The victim's listener must now be skipped, while survivor's still runs although the
        // event itself is gone.
        victim.reset();
        event.reset();
    });
    event->Add(*victim, [] { ADD_FAILURE() << "reached a dead owner"; });
    event->Add(&survivor, &Ear::Hear);
    event->Raise(1);
    EXPECT_THAT(survivor.heard, ElementsAre(1));
}

TEST(ObjectPoolTest, ReusesLivingObjectsAndRefusesOneTwice) {
    std::vector<std::unique_ptr<Ear>> made;
    ObjectPool<Ear> pool({.create = [&]() -> Ear& { return *made.emplace_back(std::make_unique<Ear>()); }});
    Ear& first = pool.Take();
    Ear& second = pool.Take();
    pool.Return(first);
    pool.Return(second);
    EXPECT_THROW(pool.Return(first), Error);
    // Destroys second while it lies in the pool. Take has to pass over it and hand out first,
    // without making a third object.
    made[1].reset();
    EXPECT_EQ(&pool.Take(), &first);
    EXPECT_EQ(made.size(), 2u);
}

}  // namespace
