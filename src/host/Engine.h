#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "host/audio/Mixer.h"
#include "host/core/Math.h"
#include "host/render/DrawStats.h"
#include "host/render/Picture.h"

namespace host {

class CanvasPass;
class EventPump;
class Graphics;
class Window;

enum class Display {
    None,       // Nothing is drawn. The game is the same.
    Offscreen,  // Frames are drawn on request, for screenshots; no display is needed.
    Window,
};

struct EngineOptions {
    // Later folders hide the files of earlier ones.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;
    // Laid over the shipped settings, if there is one.
    std::filesystem::path configFile;
    uint64_t seed = 0;
    SoundOutput sound = SoundOutput::None;

    Display display = Display::None;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    // Makes an offscreen display draw every frame, as a window does, so that drawing can be timed.
    bool drawEveryFrame = false;
};

// Starts the host's systems, runs their steps in the order of a frame, and shuts them down. There is one to a process.
class Engine {
public:
    // Raises an Error, with a line fit for the player, if something that the options ask for is missing.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Quits the game: every component hears OnQuit and is then destroyed.
    ~Engine();

    // Runs one frame that stands for this much real time. Does nothing but take input during a pause.
    void RunFrame(double realSeconds);

    // Draws the game as it stands and answers the pixels. Raises an Error for Display::None.
    Picture Capture();
    // Of the last frame or capture that was drawn.
    DrawStats LastDrawStats() const;

private:
    void TakeInput();
    void StepPhysics();
    void Update();
    void Present();
    void Draw();

    std::unique_ptr<Window> _window;
    std::unique_ptr<EventPump> _eventPump;
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<CanvasPass> _canvasPass;
};

}  // namespace host
