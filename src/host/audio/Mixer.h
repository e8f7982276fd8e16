#pragma once

#include <vector>

namespace host {

enum class SoundOutput {
    None,      // Silent. The game is the same.
    Speakers,  // Silent too if the machine has no sound device.
    Loopback,  // The mix is read with Mixer::Render.
};

// The sound device that all sources play into. The engine opens and closes it.
class Mixer {
public:
    static constexpr int kLoopbackRate = 44100;

    static void Open(SoundOutput output);
    static void Close();
    static bool IsOpen();

    // For the frame loop: places the sources around the listener and feeds those that stream.
    static void Update();
    static void SetPaused(bool paused);

    // The next frames of a loopback mix, left and right in turn.
    static std::vector<float> Render(int frameCount);
};

}  // namespace host
