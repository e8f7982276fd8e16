#include "host/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "host/content/Project.h"
#include "host/core/Screen.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few tables in its statics. If it were unloaded at shutdown, they would be reported as leaks
// from an unknown module, which no suppression can name.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The leak checker of this toolchain finds the thread-local blocks of libraries loaded at run time by guessing at the
// C library's block headers, and now and then it takes a stray word for a header and crashes while scanning at exit.
// Without that guess nothing is missed: each thread's table of its blocks lies in its own thread-local area, which the
// checker scans, and the blocks are found from there as any other reachable memory.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the runtime's own name
    return "intercept_tls_get_addr=0";
}
#endif

namespace host {
namespace {

constexpr int kGpuSamples = 4;
constexpr Vec2i kSmallestSize{480, 270};
constexpr const char* kNoDisplay = "there is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY";

bool g_hasContext = false;

void ChooseDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot work here, and merely trying it prints a confusing error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

// With no display to be found, SDL settles for one of these.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "SwiftShader"},
                               [name](const char* word) { return name.find(word) != std::string_view::npos; });
}

void AskForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

struct Window::Native {
    Native() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("{} ({})", kNoDisplay, SDL_GetError());
    }

    ~Native() {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const EngineOptions& options, int samples) {
        Close();
        AskForContext(samples);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        if (options.fullscreen && options.display == Display::Window) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(Project::Get().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.x, options.size.y, flags);
        if (window) context = SDL_GL_CreateContext(window);
        g_hasContext = context != nullptr;
        return g_hasContext;
    }

    void Close() {
        g_hasContext = false;
        if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

bool Window::HasContext() {
    return g_hasContext;
}

Window::Window(const EngineOptions& options) : _isOffscreen(options.display == Display::Offscreen) {
    ChooseDriver(_isOffscreen);
    _native = std::make_unique<Native>();
    if (!_isOffscreen && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        throw Error("{}", kNoDisplay);
    }

    // Only a context can tell whether there is a GPU, and multisampling is too slow without one.
    bool isOpen = _native->Open(options, 0);
    if (isOpen && !_isOffscreen && !IsSoftwareRenderer()) {
        isOpen = _native->Open(options, kGpuSamples) || _native->Open(options, 0);
    }
    if (!isOpen) throw Error("cannot start OpenGL ES 3.0: {}", SDL_GetError());
    if (_isOffscreen) return;

    const Vec2i smallest = glm::min(kSmallestSize, options.size);
    SDL_SetWindowMinimumSize(_native->window, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(_native->window);
    SyncScreen();
}

Window::~Window() = default;

void Window::SyncScreen() {
    if (_isOffscreen) return;
    Vec2i size;
    SDL_GetWindowSize(_native->window, &size.x, &size.y);
    if (size != Screen::Size()) Screen::Resize(size);
}

void Window::Swap() {
    if (_isOffscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_native->window);
    }
}

}  // namespace host
