#pragma once

#include "kivro/core/MonoCallback.h"
#include "kivro/data/LDataBlockHelper.h"

namespace Kivro {

// The base of a save block: one shared instance of T, in one file named after T, holding what T's Describe lists.
// It loads on first use, and is saved at every pause, at quit and on request.
template <class T>
class LDataBlock : public host::Object {
public:
    static T& instance() {
        if (!s_instance) Load();
        return *s_instance;
    }

    static void Save() { LDataHelper::SaveToDevice(instance(), host::FullTypeName<T>()); }

    static void Delete() {
        s_instance = nullptr;
        LDataHelper::DeleteInDevice(host::FullTypeName<T>());
    }

protected:
    // Fills in a block for a new game. A loaded block never sees this: what its file lacks stays at zero.
    virtual void SetDefaults() {}

    // Runs once on every block, new or loaded. An override calls this first, and then mends what a load left missing.
    virtual void Init() {
        if (const host::Ref<MonoCallback> hub = MonoCallback::Instance()) {
            hub->EventApplicationPause.Add(*this, [](bool paused) {
                if (paused) Save();
            });
            hub->EventApplicationQuit.Add(*this, &Save);
        }
        LDataBlockHelper::eventDelete().Add(*this, [] { s_instance = nullptr; });
    }

private:
    static void Load() {
        // A forgotten block stays in memory, because records and listeners may still refer to its parts.
        static host::Immortal<std::vector<std::unique_ptr<T>>> blocks;
        std::unique_ptr<T> loaded = LDataHelper::LoadFromDevice<T>(host::FullTypeName<T>());
        const bool isNew = !loaded;
        s_instance = blocks->emplace_back(isNew ? std::make_unique<T>() : std::move(loaded)).get();

        LDataBlock& block = *s_instance;
        if (isNew) block.SetDefaults();
        block.Init();
    }

    static inline T* s_instance = nullptr;
};

}  // namespace Kivro
