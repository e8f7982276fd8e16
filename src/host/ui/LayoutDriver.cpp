#include "host/ui/LayoutDriver.h"

#include "host/core/Error.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

// Heights follow from widths and parents from children, so nested layouts take several rounds to agree.
constexpr int kMostRounds = 12;

}  // namespace

void LayoutDriver::Settle() {
    for (int round = 0; round < kMostRounds && std::exchange(s_isAnyStale, false); ++round) {
        RunningList<LayoutDriver>::Get().ForEach([](LayoutDriver& driver) {
            if (std::exchange(driver._isStale, false)) Guarded(driver, [&] { driver.Arrange(); });
        });
    }
}

void LayoutDriver::Invalidate() {
    _isStale = s_isAnyStale = true;
}

void LayoutDriver::OnEnable() {
    RunningList<LayoutDriver>::Get().Add(*this);
    GetRectTransform().InvalidateLayout();
}

void LayoutDriver::OnDisable() {
    RunningList<LayoutDriver>::Get().Remove(*this);
}

}  // namespace host
