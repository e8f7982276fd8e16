/*
 * Builds a small world from the shipped templates for the tests of sea and sky, and gives them its
 * clock, its weather and the current environment. SetUp writes the scene and loads it without
 * running a frame, so a test can still change components first. After that a test looks objects up
 * by path, sets the hour and runs frames.
 */
#pragma once

#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/render/Environment.h"
#include "support/HostTest.h"

// The shipped sky, clock and weather round a bare player and camera, before their first frame.
class OutdoorsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        WriteContent("scenes/world.yaml", R"(
            children:
              - template: templates/world/Sky.yaml
              - template: templates/world/GameMaster.yaml
              - {name: Player, children: [{name: Body}]}
              - name: CameraRig
                position: [0, 5, 0]
                children: [{template: templates/world/WaterSenses.yaml}]
              - name: HUD
                template: templates/ui/canvas.yaml
                children: [{name: Main, rect: {}, children: [{template: templates/hud/clock.yaml}]}]
        )");
        host::Scene::LoadNow("scenes/world.yaml");
        clock = host::Scene::Find<Game::TimeManager>();
        weather = host::Scene::Find<Game::WeatherManager>();
    }

    template <class T>
    static T& At(std::string_view path) {
        // Precondition: the path leads to an object that has a T.
        return *host::Scene::FindByPath(path)->GetComponent<T>();
    }

    // Runs a frame at about this hour.
    void SetHour(float hour) {
        // The first frame must come before the write, so that nothing the components set up at
        // their start replaces the hour.
        if (host::Time::FrameCount() == 0) RunFrames();
        clock->timeOfDay = hour;
        RunFrames();
    }

    host::Environment& environment = host::Environment::Current();
    host::Ref<Game::TimeManager> clock;
    host::Ref<Game::WeatherManager> weather;
};
