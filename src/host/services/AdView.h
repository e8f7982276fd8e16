#pragma once

#include <string>

#include "host/core/Color.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "host/services/AdPosition.h"

namespace host {

class RectTransform;
class SceneObject;

// An ad of the local services that covers a part of the screen, for as long as this lives. It starts hidden.
class AdView {
public:
    // The template is a canvas whose child "Ad" is the ad, with its "Mark".
    explicit AdView(const std::string& templatePath);
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;
    ~AdView();

    void Place(AdPosition position);
    void PlaceMark(AdPosition corner);
    void SetSize(Vec2 size);
    void SetBackground(Color color);
    void SetVisible(bool visible);

private:
    Ref<SceneObject> _canvas;
    Ref<RectTransform> _ad;
};

}  // namespace host
