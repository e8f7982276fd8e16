/*
 * Takes the frame time off a running count and writes the rest to whichever labels are set; the
 * callback runs before that write.
 */
#include "orvane/common/TextCountDown.h"

#include "host/ui/Text.h"
#include "host/ui/WorldText.h"

namespace OrvaneCommon {

void TextCountDown::Describe(host::Fields& field) {
    field("textTarget", textTarget);
    field("textMeshTarget", textMeshTarget);
}

void TextCountDown::StartCountDown(float from, float to, std::function<void()> actionFinish) {
    this->from = from;
    this->to = to;
    this->actionFinish = std::move(actionFinish);
    time = from;
    running = true;
}

void TextCountDown::OnFrame() {
    if (!running) return;
    time -= host::Time::Delta();
    if (time < to) {
        time = to;
        running = false;
        if (actionFinish) actionFinish();
    }
    // The cast drops the fraction: counting from 3 to 0, a time of 2.9 shows as 2.
    const std::string shown = fmt::format("{}", static_cast<int>(time));
    if (textTarget) textTarget->SetText(shown);
    if (textMeshTarget) textMeshTarget->SetText(shown);
}

}  // namespace OrvaneCommon
