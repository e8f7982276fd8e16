/*
 * Brings the host's systems up, drives them through each frame and takes them down again. A frame
 * takes input, runs the physics steps that are due, updates components, tweens and animation, then
 * lays out and draws. The window, the graphics and the canvas pass are made together or not at
 * all, so testing _graphics vouches for the other two.
 */
#include "host/Engine.h"

#include "host/HostTypes.h"
#include "host/anim/Animator.h"
#include "host/content/Config.h"
#include "host/core/Screen.h"
#include "host/input/EventPump.h"
#include "host/nav/Navigation.h"
#include "host/net/Http.h"
#include "host/physics/Physics.h"
#include "host/render/Graphics.h"
#include "host/render/Window.h"
#include "host/scene/Application.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/services/ControllerRumble.h"
#include "host/services/DesktopDevice.h"
#include "host/services/LocalServices.h"
#include "host/storage/Files.h"
#include "host/tween/Tween.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasPass.h"
#include "host/ui/LayoutDriver.h"
#include "host/ui/Pointers.h"

namespace host {
namespace {

void AdvanceTweens(UpdateType type) {
    // Several physics steps may fall in one frame, and each must count only its own length of real
    // time, not the whole frame's.
    Tweens::Advance(type, Time::Delta(), type == UpdateType::Physics ? Time::kPhysicsStep : Time::RealDelta());
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    for (const auto& folder : options.contentFolders) Assets::AddRoot(folder);
    Files::SetDataFolder(options.dataFolder);
    if (!options.configFile.empty()) Config::LayOver(options.configFile);
    RegisterHostTypes();
    Random() = RandomGenerator(options.seed);
    Screen::Resize(options.size);
    if (options.display != Display::None) {
        _window = std::make_unique<Window>(options);
        // Decides whether Draw does its work. An offscreen display without drawEveryFrame skips
        // its frames and draws only in Capture.
        _graphics = std::make_unique<Graphics>(options.display == Display::Window || options.drawEveryFrame);
        _canvasPass = std::make_unique<CanvasPass>();
    }
    _eventPump = std::make_unique<EventPump>(options.display);
    Mixer::Open(options.sound);
    auto motor = options.display == Display::Window ? std::make_unique<ControllerRumble>() : nullptr;
    JavaBridge::Install(std::make_unique<DesktopDevice>(std::move(motor)));
    ProvideLocalServices();
}

Engine::~Engine() {
    // Quitting is announced while all components still exist. The device bridge and the mixer go
    // after them, so components can still reach both while being destroyed. The members outlive
    // this body, and the window, declared first, goes last.
    Application::AnnounceQuit();
    World::Get().DestroyEverything();
    JavaBridge::Install(nullptr);
    Mixer::Close();
}

void Engine::RunFrame(double realSeconds) {
    // During a pause the real time is dropped, so the game does not leap ahead when it resumes.
    if (!Application::IsPaused()) Time::BeginFrame(realSeconds);
    if (_window) _window->SyncScreen();
    TakeInput();
    // Asked anew after the input, which may have changed the answer, so sound stops in the same
    // frame.
    Mixer::SetPaused(Application::IsPaused());
    if (Application::IsPaused()) return;

    Http::Poll();
    World::Get().RunFirstFrames();
    StepPhysics();
    Update();
    Present();
    Routines::Resume(RoutinePhase::EndOfFrame);
    // Comes last, after the routines that wait for the frame's end have run.
    World::Get().FinishDestruction();
}

Picture Engine::Capture() {
    if (!_graphics) throw Error("there is nothing to capture without a display");
    // Draws without settling the layout or swapping the window, so the pixels show the state that
    // the last frame left.
    _graphics->DrawToCapture();
    _canvasPass->Draw();
    _graphics->EndDrawnFrame();
    return Picture::OfFramebuffer(Screen::Size());
}

DrawStats Engine::LastDrawStats() const {
    return _graphics ? _graphics->LastStats() : DrawStats();
}

// Input and pointer events.
void Engine::TakeInput() {
    _eventPump->Poll();
    Input::BeginFrame();
    Canvas::FitAll();
    Pointers::Dispatch();
}

void Engine::StepPhysics() {
    // A frame may take no step, one or several. The poses are shown after the loop in each case.
    while (Time::NextPhysicsStep()) {
        Physics::BeginStep();
        World::Get().RunPhysicsStep();
        Physics::FinishStep();
        Routines::Resume(RoutinePhase::PhysicsStep);
        AdvanceTweens(UpdateType::Physics);
    }
    Physics::ShowPoses();
}

void Engine::Update() {
    World::Get().RunFrame();
    Routines::Resume(RoutinePhase::Frame);
    AdvanceTweens(UpdateType::Frame);
    // Follows the components, routines and frame tweens, so a parameter they set shows in this
    // frame's pose. The late frame then sees the finished pose.
    Animator::UpdateAll();

    Navigation::MoveAgents();
    // Again, since the frame may have moved the parent of a body or a motor, and the camera is about to look.
    Physics::ShowPoses();
    World::Get().RunLateFrame();
    AdvanceTweens(UpdateType::Late);
    Mixer::Update();
}

// Layout and drawing.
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
