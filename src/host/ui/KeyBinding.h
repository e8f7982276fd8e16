#pragma once

#include <vector>

#include "host/content/Codecs.h"
#include "host/input/Key.h"
#include "host/scene/RunningList.h"
#include "host/ui/UiComponent.h"

namespace host {

// Lets keys press its element as a finger on its centre would: `KeyBinding: {keys: [Space, Enter]}`. A held key is also
// a drag. Of several elements with one key, the front one that a finger could operate gets it.
class KeyBinding : public UiComponent {
public:
    void Describe(Fields& field) override {
        field("keys", keys);
        field("standIn", standIn);
    }

    std::vector<Key> keys;
    // For an element that can be scrolled out of sight: the keys also work while a finger could operate this one.
    Ref<RectTransform> standIn;

protected:
    void OnEnable() override { RunningList<KeyBinding>::Get().Add(*this); }
    void OnDisable() override { RunningList<KeyBinding>::Get().Remove(*this); }
};

}  // namespace host
