/*
 * Builds a timeline out of other timelines and callbacks, kept in order of their start. The public
 * methods only choose a start time and pass the item on; when the sequence moves, Show visits the
 * items that the move touches, in the direction of travel. Each item remembers on which side of it
 * the playhead is, so it is not visited again once passed until the playhead comes back. A
 * sequence that is no longer alive ignores additions.
 */
#include "host/tween/Sequence.h"

#include <algorithm>

#include "host/tween/Timeline.h"

namespace host {

class Sequence::Items final : public Timeline {
public:
    explicit Items(const Object& owner) : Timeline(owner, 0) {}

    double End() const { return _duration; }
    double LastStart() const { return _lastStart; }

    // The end never moves back, but the last start follows each addition: after 1 second inserted
    // at 0.5 into a sequence of 2, Append goes to 2 and Join to 0.5.
    void AddInterval(double start, double seconds) {
        _lastStart = start;
        _duration = std::max(_duration, start + seconds);
    }

    void AddCallback(double start, Callback callback) {
        AddInterval(start, 0);
        Add({.start = start, .end = start, .callback = std::move(callback)});
    }

    void AddTween(double start, const Tween& tween) {
        if (!tween.IsAlive()) return;
        Timeline& nested = *tween._timeline;
        nested.isNested = true;
        // What never ends would leave no room for the rest; loop the sequence instead.
        if (nested.loops == kEndless) nested.loops = 1;
        // The interval includes the delay, but the item starts after it. A tween of 1 second,
        // played twice after a delay of 0.5 and added at 2, becomes an item from 2.5 to 4.5, while
        // Join still goes to 2.
        AddInterval(start, nested.delay + nested.TotalDuration());
        start += nested.delay;
        Add({.start = start, .end = start + nested.TotalDuration(), .timeline = tween._timeline});
    }

    void ShowGivenStart() override {
        // Backwards, so that of two tweens on one value the earlier has the last word.
        for (size_t i = _items.size(); i-- > 0;) {
            if (_items[i].timeline) _items[i].timeline->ShowGivenStart();
        }
    }

private:
    // Where the playhead is, seen from one item.
    enum class Playhead { Before, Within, After };

    struct Item {
        double start;
        double end;
        std::shared_ptr<Timeline> timeline;
        Callback callback;
        Playhead playhead = Playhead::Before;
    };

    void Add(Item item) {
        // Items with the same start stay in the order in which they were added.
        _items.insert(std::ranges::upper_bound(_items, item.start, {}, &Item::start), std::move(item));
    }

    void Show(double time, Travel travel) override {
        const uint32_t moves = Moves();
        const bool isForwards = travel.direction == Direction::Forwards;
        // A callback may move or kill this very sequence, and the rest of this pass would then
        // show an outdated time.
        for (size_t i = 0; i < _items.size() && !WasInterrupted(moves); ++i) {
            Item& item = _items[isForwards ? i : _items.size() - 1 - i];
            if (!(isForwards ? PassForwards(item, time) : PassBackwards(item, time))) continue;
            if (item.timeline) {
                // The time may lie beyond either end of the item; MoveTo clamps it, so a long step
                // still finishes the tween.
                item.timeline->MoveTo(time - item.start, travel);
            } else if (!travel.isJump) {
                const Callback callback = item.callback;  // It may add to this sequence, which moves the items.
                callback();
            }
        }
    }

    // These answer whether the move touches the item.
    static bool PassForwards(Item& item, double time) {
        // A callback starts and ends at one time, so it goes straight from Before to After and
        // runs once. A loop that restarts jumps backwards first, which resets the items without
        // running callbacks.
        if (item.playhead == Playhead::After || time < item.start) return false;
        item.playhead = time >= item.end ? Playhead::After : Playhead::Within;
        return true;
    }

    static bool PassBackwards(Item& item, double time) {
        if (item.playhead == Playhead::Before || time > item.end) return false;
        item.playhead = time <= item.start ? Playhead::Before : Playhead::Within;
        return true;
    }

    std::vector<Item> _items;  // By start time.
    double _lastStart = 0;
};

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<Items>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (Items* items = GetItems()) items->AddTween(items->End(), tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (Items* items = GetItems()) items->AddInterval(items->End(), seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (Items* items = GetItems()) items->AddCallback(items->End(), std::move(callback));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (Items* items = GetItems()) items->AddTween(items->LastStart(), tween);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    // A negative time counts as 0.
    if (Items* items = GetItems()) items->AddTween(std::max(time, 0.0f), tween);
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    if (Items* items = GetItems()) items->AddCallback(std::max(time, 0.0f), std::move(callback));
    return *this;
}

Sequence::Items* Sequence::GetItems() const {
    // The cast holds because the constructor with an owner gives a sequence its timeline as Items.
    return IsAlive() ? static_cast<Items*>(_timeline.get()) : nullptr;
}

}  // namespace host
