/*
 * Draws a line between two transforms in late frames, bending it by a sine so that the middle sags
 * and the ends stay put. SetLineStart picks the rod transform that startPoint then follows, while
 * the setters change the sag and the number of points that the next redraw works with. The
 * renderer is looked up on first need and then kept.
 */
#include "game/fishing/FishingLine.h"

#include "host/render/LineRenderer.h"
#include "host/scene/Scene.h"
#include "host/tween/ValueTween.h"

namespace Game {

using namespace host;

// The redraw divides by the number of points less one, so a single point would divide by zero.
constexpr int kFewestPoints = 2;

void FishingLine::Describe(Fields& field) {
    field("startPoint", startPoint);
    field("endPoint", endPoint);
    field("curveResolution", curveResolution);
    field("curveHeight", curveHeight);
}

void FishingLine::SetLineStart(Ref<Transform> pos, Color lineColor) {
    if (!pos) return Log::Error("SetLineStart: startPoint bị null!");
    rodLowestPoint = pos;
    while (rodLowestPoint->ChildCount() > 0) rodLowestPoint = rodLowestPoint->Child(0);

    if (!FindRenderer()) return Log::Error("Không tìm thấy LineRenderer trên object này!");
    _renderer->startColor = _renderer->endColor = lineColor;
    _renderer->properties.SetColor(PropertyId("_Color"), lineColor);
}

void FishingLine::SetCurveHeight(float height, float duration) {
    // A sag change that is still running would go on overwriting curveHeight, even after an
    // immediate set.
    _sag.Kill();
    if (duration > 0) {
        _sag = TweenField(*this, curveHeight, height, duration);
    } else {
        curveHeight = height;
    }
}

void FishingLine::SetCurveResolution(int resolution) {
    curveResolution = std::max(resolution, kFewestPoints);
    if (FindRenderer()) _renderer->points.resize(curveResolution);
}

void FishingLine::OnCreate() {
    SetCurveResolution(curveResolution);
    // The first late frame comes a frame after the line is first shown: until then it would be drawn at the origin.
    if (_renderer) _renderer->SetEnabled(false);
}

void FishingLine::OnLateFrame() {
    if (!_renderer || !startPoint || !endPoint) return;
    if (rodLowestPoint) startPoint->SetPosition(rodLowestPoint->Position());

    std::vector<Vec3>& points = _renderer->points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // The sine is 0 at both ends and 1 halfway. With curveHeight 2, the point at t = 0.5 hangs
        // 2 below the straight line, and one at t = 0.25 about 1.41.
        points[i] = Lerp(startPoint->Position(), endPoint->Position(), t) - kUp * std::sin(kPi * t) * curveHeight;
    }
    _renderer->SetEnabled(!_hidden);
}

bool FishingLine::FindRenderer() {
    if (!_renderer) _renderer = GetComponent<LineRenderer>();
    return bool(_renderer);
}

}  // namespace Game
