#pragma once

#include <optional>

#include "host/scene/Scene.h"

namespace host {

class Slider;
class Text;

// A full-screen card of the local ad services. While it is up, the game behind it gets no input.
class AdCard : public Component {
public:
    // Shows a card until it ends, and answers true if it ran its course and false if the player turned it down.
    static Task<bool> Present(std::shared_ptr<Template> card);
    static bool IsUp() { return s_cardsUp > 0; }

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void ShowCountdown();
    void Finish() { End(true); }
    void Abandon() { End(false); }
    void End(bool isFinished);

    static inline int s_cardsUp = 0;

    // In real time. Without it, only a button ends the card.
    std::optional<float> _seconds;
    // Stops game time, so that the player misses nothing behind the card.
    bool _holdsGame = true;
    Ref<Text> _countdown;
    Ref<Slider> _progress;

    float _elapsed = 0;
    float _heldTimeScale = 1;
    std::optional<bool> _isFinished;
};

}  // namespace host
