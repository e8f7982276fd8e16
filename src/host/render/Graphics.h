#pragma once

#include "host/render/DrawStats.h"
#include "host/render/Picture.h"
#include "host/render/ScenePass.h"

namespace host {

// Decides which cameras are drawn, when and where to. The engine has one while it has a display.
class Graphics {
public:
    // Null without a display.
    static Graphics* Current() { return s_current; }

    explicit Graphics(bool drawsEveryFrame);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    bool DrawsEveryFrame() const { return _drawsEveryFrame; }
    // An offscreen display may start and stop drawing every frame, so that frames with and without it can be timed.
    void SetDrawsEveryFrame(bool drawsEveryFrame) { _drawsEveryFrame = drawsEveryFrame; }

    // If frames are drawn only for captures, a camera that repeats its request frame after frame waits for one too.
    void RenderByHand(Camera& camera, bool isRepeat);

    // These draw the running cameras, and leave the picture bound for the user interface to draw over.
    void DrawToWindow() { DrawCameras(nullptr); }
    void DrawToCapture();

    // One of these ends each frame, and the first also ends a capture.
    void EndDrawnFrame();
    void SkipFrame();
    const DrawStats& LastStats() const { return _lastStats; }

private:
    struct Request {
        Ref<Camera> camera;
        int64_t frame;
    };

    void DrawCameras(const RenderTexture* screen);
    void DrawRequestsUpTo(int64_t frame);

    static inline Graphics* s_current = nullptr;

    bool _drawsEveryFrame;
    ScenePass _pass;
    RenderTexture _capture;
    std::vector<Request> _waiting;
    std::vector<Camera*> _cameras;
    DrawStats _lastStats;
};

}  // namespace host
