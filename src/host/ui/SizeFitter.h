#pragma once

#include "host/ui/LayoutDriver.h"

namespace host {

// Keeps its element as wide or as high as its text, its picture or the children in its layout.
class SizeFitter : public LayoutDriver {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void Arrange() override;

    bool _width = false;
    bool _height = false;
    // A text that is wider than this wraps.
    std::optional<float> _maxWidth;
};

}  // namespace host
