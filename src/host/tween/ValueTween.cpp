/*
 * Animates a value held as four channels, and carries out the settings of ValueTween that do not
 * depend on its type. Begin fixes the start and the end once; each Show then blends between them,
 * adds the offset of incremental loops and writes the result.
 */
#include "host/tween/ValueTween.h"

#include <optional>

#include "host/tween/Timeline.h"

namespace host {
namespace {

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Object& owner, TweenTrack track, float seconds)
        : Timeline(owner, seconds), _track(std::move(track)) {}

    void ShowGivenStart() override {
        if (givenStart && IsAlive()) _track.write(*givenStart);
    }

    std::optional<Channels> givenStart;
    bool isRelative = false;
    bool isSnapping = false;

private:
    void Begin() override {
        _start = givenStart ? *givenStart : _track.read();
        // Safe to add in place because Begin runs once: a start of 2 and a relative end of 3 give
        // an end of 5.
        if (isRelative) _track.end += _start;
    }

    void Show(double time, Travel travel) override {
        // Without a duration there is nothing to divide by, so the value is at its end going
        // forwards and at its start going backwards.
        const double instant = travel.direction == Direction::Forwards ? 1 : 0;
        const float t = Eased(ease, static_cast<float>(_duration > 0 ? time / _duration : instant));
        Channels value = _track.way ? _track.way(_start, _track.end, t) : glm::mix(_start, _track.end, double{t});
        // From 0 to 10 with two increments, the value is shifted by 20.
        value += (_track.end - _start) * static_cast<double>(travel.increments);
        _track.write(isSnapping ? glm::round(value) : value);
    }

    TweenTrack _track;
    Channels _start;
};

}  // namespace

detail::ChannelTween::ChannelTween(const Object& owner, TweenTrack track, float seconds)
    : Tween(std::make_shared<ValueTimeline>(owner, std::move(track), seconds)) {}

void detail::ChannelTween::SetStart(const Channels& start) const {
    // The cast holds because the constructor makes a ValueTimeline. The start counts only if set
    // before Begin, which reads it once.
    static_cast<ValueTimeline&>(*_timeline).givenStart = start;
}

void detail::ChannelTween::SetRelative(bool relative) const {
    static_cast<ValueTimeline&>(*_timeline).isRelative = relative;
}

void detail::ChannelTween::SetSnapping(bool snapping) const {
    static_cast<ValueTimeline&>(*_timeline).isSnapping = snapping;
}

}  // namespace host
