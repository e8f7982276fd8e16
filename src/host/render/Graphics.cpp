/*
 * Draws cameras into the window, a capture or their own targets, through one shared ScenePass.
 * Requests made by hand are drawn at once or wait in _waiting until a capture or a skipped frame
 * settles them.
 */
#include "host/render/Graphics.h"

#include <GLES3/gl3.h>

#include "host/scene/RunningList.h"

namespace host {

Graphics::Graphics(bool drawsEveryFrame) : _drawsEveryFrame(drawsEveryFrame) {
    _capture.screenShare = 1;
    s_current = this;
}

Graphics::~Graphics() {
    s_current = nullptr;
}

void Graphics::RenderByHand(Camera& camera, bool isRepeat) {
    // Drops the camera's older request, so that it has one at most, with the latest frame.
    std::erase_if(_waiting, [&](const Request& request) { return request.camera.Get() == &camera; });
    if (isRepeat && !_drawsEveryFrame) {
        _waiting.push_back({camera, Time::FrameCount()});
    } else {
        _pass.Draw(camera, camera.target.get());
    }
}

void Graphics::DrawToCapture() {
    DrawRequestsUpTo(Time::FrameCount());
    DrawCameras(&_capture);
}

void Graphics::EndDrawnFrame() {
    _lastStats = std::exchange(DrawStats::Running(), {});
}

void Graphics::SkipFrame() {
    // A camera that has stopped asking must show the scene as it last saw it, not as a later capture finds it.
    DrawRequestsUpTo(Time::FrameCount() - 1);
    // Discards the counts, so LastStats still tells of the last frame that was drawn.
    DrawStats::Running() = {};
}

void Graphics::DrawCameras(const RenderTexture* screen) {
    _cameras.clear();
    RunningList<Camera>::Get().ForEach([this](Camera& camera) {
        // Sorted by depth, and cameras of equal depth keep their running order.
        _cameras.insert(std::ranges::upper_bound(_cameras, camera.depth, {}, &Camera::depth), &camera);
    });

    const Ref<Camera> main = Camera::Main();
    // Such a main camera leaves the old colours in place, so they are cleared here first.
    if (!main || main->clearMode == ClearMode::Depth) {
        ScenePass::BindTarget(screen);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (Camera* camera : _cameras) _pass.Draw(*camera, camera->target ? camera->target.get() : screen);
    ScenePass::BindTarget(screen);
}

void Graphics::DrawRequestsUpTo(int64_t frame) {
    const auto isDue = [frame](const Request& request) { return request.frame <= frame; };
    for (const Request& request : _waiting) {
        const Ref<Camera>& camera = request.camera;
        // The camera may have gone, or lost its target, since it asked.
        if (isDue(request) && camera && camera->target) _pass.Draw(*camera, camera->target.get());
    }
    std::erase_if(_waiting, isDue);
}

}  // namespace host
