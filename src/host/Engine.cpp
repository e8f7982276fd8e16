#include "host/Engine.h"

#include "host/HostTypes.h"
#include "host/core/Screen.h"
#include "host/input/EventPump.h"
#include "host/nav/Navigation.h"
#include "host/physics/Physics.h"
#include "host/render/Graphics.h"
#include "host/render/Window.h"
#include "host/scene/Application.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasPass.h"
#include "host/ui/LayoutDriver.h"
#include "host/ui/Pointers.h"

namespace host {

Engine::Engine(const EngineOptions& options) {
    for (const auto& folder : options.contentFolders) Assets::AddRoot(folder);
    RegisterHostTypes();
    Random() = RandomGenerator(options.seed);
    Screen::Resize(options.size);
    if (options.display != Display::None) {
        _window = std::make_unique<Window>(options);
        _graphics = std::make_unique<Graphics>(options.display == Display::Window || options.drawEveryFrame);
        _canvasPass = std::make_unique<CanvasPass>();
    }
    _eventPump = std::make_unique<EventPump>(options.display);
}

Engine::~Engine() {
    Application::AnnounceQuit();
    World::Get().DestroyEverything();
}

void Engine::RunFrame(double realSeconds) {
    if (!Application::IsPaused()) Time::BeginFrame(realSeconds);
    if (_window) _window->SyncScreen();
    TakeInput();
    if (Application::IsPaused()) return;

    World::Get().RunFirstFrames();
    StepPhysics();
    Update();
    Present();
    Routines::Resume(RoutinePhase::EndOfFrame);
    World::Get().FinishDestruction();
}

Picture Engine::Capture() {
    if (!_graphics) throw Error("there is nothing to capture without a display");
    _graphics->DrawToCapture();
    _canvasPass->Draw();
    _graphics->EndDrawnFrame();
    return Picture::OfFramebuffer(Screen::Size());
}

DrawStats Engine::LastDrawStats() const {
    return _graphics ? _graphics->LastStats() : DrawStats();
}

// Input, pointer events and finished requests.
void Engine::TakeInput() {
    _eventPump->Poll();
    Input::BeginFrame();
    Canvas::FitAll();
    Pointers::Dispatch();
}

void Engine::StepPhysics() {
    while (Time::NextPhysicsStep()) {
        Physics::BeginStep();
        World::Get().RunPhysicsStep();
        Physics::FinishStep();
        Routines::Resume(RoutinePhase::PhysicsStep);
    }
    Physics::ShowPoses();
}

void Engine::Update() {
    World::Get().RunFrame();
    Routines::Resume(RoutinePhase::Frame);

    Navigation::MoveAgents();
    // Again, since the frame may have moved the parent of a body or a motor, and the camera is about to look.
    Physics::ShowPoses();
    World::Get().RunLateFrame();
}

// Layout, sound and drawing.
void Engine::Present() {
    LayoutDriver::Settle();
    if (_graphics) Draw();
}

void Engine::Draw() {
    if (!_graphics->DrawsEveryFrame()) return _graphics->SkipFrame();
    _graphics->DrawToWindow();
    _canvasPass->Draw();
    _graphics->EndDrawnFrame();
    _window->Swap();
}

}  // namespace host
