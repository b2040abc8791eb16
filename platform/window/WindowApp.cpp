#include "platform/window/WindowApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/window/GlApi.h"
#include "platform/window/PngWriter.h"

namespace platform {

WindowApp::WindowApp() : renderer_(std::make_shared<GlRenderer>()) {}

WindowApp::~WindowApp() {
    close();
}

namespace {
constexpr int kSmoothing = 4;

bool isPlayerInput(Uint32 type) {
    switch (type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

// Threads of a software rasteriser: Mesa's takes LP_NUM_THREADS, else one per core.
int rasteriserThreads() {
    int threads = SDL_GetCPUCount();
    if (const char* lp = SDL_getenv("LP_NUM_THREADS")) threads = std::atoi(lp);
    return threads;
}

// The scene's share of the window on a software renderer: its fill work is the frame's limit
// on few threads. With many threads the fill is cheap and a smaller scene costs more than it
// saves: the stretch is a pass over the whole window, and the scene must be finished before
// it can start.
float affordableScale(bool software) {
    if (!software) return 1.0f;
    const int threads = rasteriserThreads();
    if (threads <= 2) return 0.5f;
    if (threads <= 4) return 0.7f;
    return 1.0f;
}

// Mesa's llvmpipe and softpipe, and the other CPU rasterisers, name themselves so.
bool softwareRenderer() {
    const auto* r = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    const std::string name = r ? r : "";
    for (const char* cpu : {"llvmpipe", "softpipe", "Software", "SwiftShader"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

void WindowApp::destroyWindowAndContext() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        gl = GlApi{};
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

bool WindowApp::createWindowAndContext(const WindowOptions& options, int wantedSamples) {
    struct Attempt {
        int profile, major, minor;
        bool gles;
    };
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
                                {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    const int samples[] = {std::max(wantedSamples, 0), 0};
    for (const Attempt& a : attempts) {
        if (options.gles && !a.gles) continue;
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && samples[0] == 0) break;  // smooth edges were never asked for
            // The surface's configuration follows the attributes at creation, so each attempt
            // gets a window of its own.
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples[i] > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples[i]);
            window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, std::max(options.width, 1),
                                       std::max(options.height, 1), flags);
            if (!window_) {
                engine::Log::warning(std::string("The window cannot open: ") + SDL_GetError());
                continue;
            }
            context_ = SDL_GL_CreateContext(window_);
            if (context_) {
                gles_ = a.gles;
                SDL_GL_MakeCurrent(window_, context_);
                return gl.load();
            }
            engine::Log::warning(std::string(a.gles ? "GLES 3.0" : "OpenGL 3.3 core") +
                                 (samples[i] > 0 ? " with smoothed edges" : "") +
                                 " context refused: " + SDL_GetError());
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }
    engine::Log::error("No OpenGL context: neither 3.3 core nor GLES 3.0");
    return false;
}

bool WindowApp::open(const WindowOptions& options) {
    if (window_) return true;
    // Audio may have started SDL already; start only what is missing and stop only that.
    const Uint32 wanted = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
    const Uint32 missing = wanted & ~SDL_WasInit(wanted);
    if (missing && SDL_InitSubSystem(missing) != 0) {
        engine::Log::error(std::string("Video cannot start: ") + SDL_GetError());
        return false;
    }
    ownedSubsystems_ = missing;
    // Phones turn between the two landscape sides only.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    const bool byBudget = options.multisample == WindowOptions::kAffordable;
    if (!createWindowAndContext(options, byBudget ? kSmoothing : options.multisample)) {
        close();
        return false;
    }
    std::string smoothing;
    const bool software = softwareRenderer();
    const float scale = options.renderScale == WindowOptions::kAffordableScale
                            ? affordableScale(software)
                            : options.renderScale;
    if (byBudget && software) {
        // The surface's samples are fixed when it is made: a window of its own without them.
        smoothing = ", smoothing off: the software renderer cannot afford it";
        // Below full size the scene is drawn into a target of its own with a depth buffer,
        // and a window without one lets the interface drawn straight into it, and the copy of
        // the scene, take the rasteriser's faster path. At full size the scene goes straight
        // into the window, which keeps its depth: no copy, and the interface need not wait
        // for the scene to be finished.
        if (scale < 1.0f) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        destroyWindowAndContext();
        if (!createWindowAndContext(options, 0)) {
            close();
            return false;
        }
    }
    fullscreen_ = options.fullscreen;
    setKeepAwake(options.keepAwake);
    keptAwake_ = options.keepAwake ? 1 : 0;
    vsyncOn_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    frameRate_ = std::max(options.frameRate, 0);
    paced_ = frameRate_ > 0;
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    if (smoothing.empty())
        smoothing = samples > 0 ? ", " + std::to_string(samples) + "x smoothing" : ", no smoothing";
    engine::Log::info("Video: " + glVersion() + (vsyncOn_ ? ", vsync" : ", no vsync") + smoothing);
    refreshSizes(nullptr);
    int depthBits = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
    renderer_->setWindowHasDepth(depthBits > 0);
    if (depthBits == 0) {
        engine::Log::info("Video: the window has no depth buffer; the scene keeps its own");
    }
    renderer_->setVertexLighting(software);
    if (!renderer_->initialise(gles_)) {
        close();
        return false;
    }
    renderer_->setRenderScale(scale);
    if (renderer_->renderScale() < 1.0f) {
        engine::Log::info(
            "Video: the scene is drawn at " +
            std::to_string(static_cast<int>(renderer_->renderScale() * 100.0f + 0.5f)) +
            "% of the window's size" + (software ? " (a software renderer's fill budget)" : ""));
    }
    if (renderer_->vertexLighting()) {
        engine::Log::info("Video: surfaces are lit per vertex (a software renderer's budget)");
    }
    lastPresent_ = nextFrame_ = lastInput_ = std::chrono::steady_clock::now();
    // Controllers already plugged in announce themselves as added devices.
    return true;
}

void WindowApp::close() {
    // GL objects must go while their context is still alive.
    if (context_) renderer_ = std::make_shared<GlRenderer>();
    destroyWindowAndContext();
    input_.closeController();
    if (ownedSubsystems_) {
        SDL_QuitSubSystem(ownedSubsystems_);
        ownedSubsystems_ = 0;
    }
}

std::string WindowApp::glVersion() const {
    if (!gl.loaded) return "no OpenGL";
    const auto* v = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    return std::string(v ? v : "?") + " on " + (r ? r : "?");
}

void WindowApp::install(engine::World& world) {
    world.system<engine::RenderSystem>().setRenderer(renderer_);
    // Touches reach the widgets through it, and the renderer draws its list.
    world.system<engine::UiSystem>();
    world.input().screenSize = glm::vec2(drawable_);
}

void WindowApp::refreshSizes(engine::InputState* input) {
    if (!window_) return;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    drawable_ = {std::max(dw, 1), std::max(dh, 1)};
    input_.setSizes({ww, wh}, drawable_);
    renderer_->setDrawableSize(drawable_.x, drawable_.y);
    if (input) input->screenSize = glm::vec2(drawable_);
}

void WindowApp::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = on;
    }
}

void WindowApp::setKeepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool WindowApp::pumpEvents(engine::InputState& input) {
    if (!window_) return false;
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (isPlayerInput(e.type)) lastInput_ = std::chrono::steady_clock::now();
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    refreshSizes(&input);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseEverything(input);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                                      (e.key.keysym.scancode == SDL_SCANCODE_RETURN &&
                                       (e.key.keysym.mod & KMOD_ALT)))) {
                    setFullscreen(!fullscreen_);
                    break;
                }
                input_.handle(e, input);
                break;
            default:
                input_.handle(e, input);
                break;
        }
    }
    refreshSizes(&input);
    input_.updateAxes(input);
    return keepRunning;
}

void WindowApp::present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    auto now = std::chrono::steady_clock::now();
    // Without vsync (or when the driver ignores it) the loop waits for its own frame slot;
    // a cap slows it further.
    const int rate =
        frameCap_ > 0 && (frameRate_ == 0 || frameCap_ < frameRate_) ? frameCap_ : frameRate_;
    if (rate > 0) {
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / rate));
        nextFrame_ += period;
        if (nextFrame_ < now - period) nextFrame_ = now;  // fell far behind: start afresh
        if (!vsyncOn_ || now + period / 4 < nextFrame_) {
            if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
        }
        now = std::chrono::steady_clock::now();
    }
    frameSeconds_ = std::chrono::duration<float>(now - lastPresent_).count();
    frameSeconds_ = std::clamp(frameSeconds_, 0.0f, 0.25f);
    lastPresent_ = now;
}

double WindowApp::secondsSinceInput() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastInput_).count();
}

bool WindowApp::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return window_ && renderer_->readPixels(rgba, width, height);
}

bool WindowApp::screenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) {
        engine::Log::error("Screenshot " + path + " failed: no picture to read");
        return false;
    }
    return writePng(path, w, h, rgba);
}

}  // namespace platform
