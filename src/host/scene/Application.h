#pragma once

namespace host {

// The running program as the game sees it: paused or not, in focus or not, asked to quit or not.
class Application {
public:
    static bool IsPaused() { return s_isPaused; }
    static bool HasFocus() { return s_hasFocus; }
    // A change reaches every running component. No frames run during a pause.
    static void SetPaused(bool paused);
    static void SetFocus(bool focused);

    // The frame loop ends after this frame.
    static void RequestQuit() { s_isQuitRequested = true; }
    static bool IsQuitRequested() { return s_isQuitRequested; }
    // For the frame loop: tells every running component, once.
    static void AnnounceQuit();

    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_targetFrameRate = framesPerSecond; }

private:
    static inline bool s_isPaused = false;
    static inline bool s_hasFocus = true;
    static inline bool s_isQuitRequested = false;
    static inline bool s_hasQuit = false;
    static inline int s_targetFrameRate = 60;
};

}  // namespace host
