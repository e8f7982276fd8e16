/*
 * Smooths the real time between frames and shows its inverse, rounded up to a whole number.
 */
#include "game/world/CheckFPS.h"

#include "host/ui/Text.h"

namespace Game {

using namespace host;

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kSmoothRate = 60;
constexpr int kPlayableRate = 30;

constexpr Color kGreen{0, 1, 0};
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color kRed{1, 0, 0};

}  // namespace

void CheckFPS::Describe(Fields& field) {
    field.Required("fpsText", fpsText);
}

void CheckFPS::OnFrame() {
    // Goes a tenth of the way to the newest frame time, which softens a single slow frame: from
    // 0.016 s, one of 0.116 s gives 0.026 s.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    if (deltaTime <= 0) return;
    const int fps = RoundToInt(std::ceil(1 / deltaTime));
    fpsText->SetText(fmt::format("FPS: {}", fps));
    fpsText->SetColor(fps >= kSmoothRate ? kGreen : fps >= kPlayableRate ? kYellow : kRed);
}

}  // namespace Game
