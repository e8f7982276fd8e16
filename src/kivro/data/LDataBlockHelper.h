#pragma once

#include "host/core/Event.h"
#include "host/core/Immortal.h"
#include "kivro/data/LDataHelper.h"

namespace Kivro {

// What concerns all save blocks at once.
class LDataBlockHelper {
public:
    // Makes every loaded block forget itself.
    static host::Event<>& eventDelete() {
        static host::Immortal<host::Event<>> event;
        return *event;
    }

    // Starts the game afresh: each block's next use finds its defaults.
    static void ClearDeviceData() {
        eventDelete().Raise();
        LDataHelper::DeleteAllInDevice();
    }
};

}  // namespace Kivro
