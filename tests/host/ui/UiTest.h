/*
 * Gives UI tests a canvas and simulated fingers and keys. SetUp() spawns the canvas, Add() hangs
 * elements under it, and the input helpers post their events and then run frames, so a test can
 * check the outcome as soon as they return.
 */
#pragma once

#include "host/input/Input.h"
#include "host/ui/RectTransform.h"
#include "support/HostTest.h"

// A host with a canvas on a 1920 by 1080 screen, so that a unit is a pixel.
class UiTest : public HostTest {
protected:
    void Configure(host::EngineOptions& options) override { options.size = {1920, 1080}; }

    void SetUp() override {
        HostTest::SetUp();
        // Spawning needs the host that the base SetUp() has started, so this comes second.
        canvas = Spawn("template: templates/ui/canvas.yaml").GetTransform();
    }

    template <class T = host::RectTransform>
    T& Add(const std::string& yaml) {
        return *Spawn(yaml, canvas).template GetComponent<T>();
    }

    template <class T = host::RectTransform>
    T& Find(std::string_view path) {
        return *canvas->Find(path)->GetComponent<T>();
    }

    static host::Vec2 CenterOf(const host::Component& element) {
        return host::RectTransform::Of(element).ScreenRect().Center();
    }

    void Down(int finger, host::Vec2 point) {
        host::Input::FingerDown(finger, point);
        RunFrames();
    }

    void Move(int finger, host::Vec2 point) {
        host::Input::FingerMove(finger, point);
        RunFrames();
    }

    void Up(int finger) {
        host::Input::FingerUp(finger);
        RunFrames();
    }

    // The press has run its frames before the release is posted, so the two are not seen together.
    void Tap(host::Vec2 point) {
        Down(0, point);
        Up(0);
    }

    // Press and release are both posted before a frame runs, unlike those of a finger.
    void Type(host::Key key) {
        host::Input::KeyDown(key);
        host::Input::KeyUp(key);
        RunFrames(2);
    }

    host::Ref<host::Transform> canvas;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << testing::PrintToString(arg.min) << " " << testing::PrintToString(arg.size);
    // One distance over all four numbers, so errors in position and size share the tolerance of
    // 0.01.
    return glm::distance(host::Vec4(arg.min, arg.size), host::Vec4(x, y, width, height)) < 0.01f;
}
