#pragma once
// The desktop (and later mobile) shell around the engine: a window with an OpenGL context,
// the GL renderer, input, and frame pacing. A game's main loop is:
//
//   platform::WindowApp app;
//   if (!app.open({})) return 1;                    // window, GL 3.3 core or GLES 3.0
//   app.install(world);                             // the world renders through the app
//   while (app.pumpEvents(world.input())) {         // false once the player closes it
//       world.step(app.frameSeconds());
//       app.present();                              // swap, then wait for the next frame
//   }
//
// For a picture of a frame, call screenshot(path) after world.step() and before present().
// Setting SDL_VIDEODRIVER=offscreen before open() renders without any display (tests, CI).
// F11 and Alt+Enter switch between a window and full screen.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/InputState.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/InputMapper.h"

struct SDL_Window;

namespace engine {
class Application;
class World;
}  // namespace engine

namespace platform {

struct WindowOptions {
    std::string title = "Kestrava";
    int width = 1280;  // landscape 16:9
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    int frameRate = 60;  // the pace when vsync is off or not honoured; 0 runs unpaced
    bool hidden = false;
    bool gles = false;      // ask for GLES 3.0 straight away, as phones have it
    bool keepAwake = true;  // the screen does not dim or lock while the game runs
    // Samples per pixel for smooth edges; 0 for none. kAffordable takes 4 where the GPU
    // draws, none on a software renderer (on two cores it triples the rasteriser's work).
    int multisample = kAffordable;
    static constexpr int kAffordable = -1;
    // The share of the window's size the scene is drawn at (see GlRenderer); kAffordableScale
    // draws it whole where a GPU draws, and smaller on a software renderer with few threads.
    float renderScale = kAffordableScale;
    static constexpr float kAffordableScale = -1.0f;
};

class WindowApp {
  public:
    WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;
    ~WindowApp();

    // False, with the reason in the log, when no window or GL context can be had.
    bool open(const WindowOptions& options);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Puts the GL renderer into the world's RenderSystem and makes sure the world has its
    // UiSystem, whose widgets take the touches and are drawn over the scene.
    void install(engine::World& world);

    // Feeds this frame's devices into `input`; false once quitting was asked for.
    bool pumpEvents(engine::InputState& input);
    // Swaps the picture onto the screen and paces the loop.
    void present();
    // Real seconds since the previous present (the frame time to step the world by).
    float frameSeconds() const { return frameSeconds_; }
    // Holds the loop to at most this many frames per second (0: no cap beyond the pace),
    // for a paused game or an idle menu (see FrameCap.h).
    void setFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond > 0 ? framesPerSecond : 0; }
    // Real seconds since the player last touched, clicked, pressed or pushed anything.
    double secondsSinceInput() const;

    // Writes the frame drawn so far as a PNG; call before present().
    bool screenshot(const std::string& path);
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // Applies what the game asked of the display: its frame-rate target (not in a window
    // opened unpaced), the screen never dimming, and the held orientation. Cheap each frame:
    // only a change reaches SDL.
    void followDisplayWishes(const engine::Application& wishes);

    void setFullscreen(bool on);
    void setKeepAwake(bool on);
    bool isFullscreen() const { return fullscreen_; }
    glm::ivec2 drawableSize() const { return drawable_; }
    bool isGles() const { return gles_; }
    std::string glVersion() const;
    GlRenderer& renderer() { return *renderer_; }
    std::shared_ptr<GlRenderer> rendererHandle() const { return renderer_; }

  private:
    // A window with its GL context, made current and its functions loaded.
    bool createWindowAndContext(const WindowOptions& options, int samples);
    void destroyWindowAndContext();
    void refreshSizes(engine::InputState* input);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::uint32_t ownedSubsystems_ = 0;  // SDL parts this app started
    bool gles_ = false;
    bool fullscreen_ = false;
    bool vsyncOn_ = false;
    int frameRate_ = 60;
    bool paced_ = true;  // false when opened with no pace: the game's target is then ignored
    int frameCap_ = 0;
    int keptAwake_ = -1;    // the keep-awake state last applied (-1 before the first)
    int orientation_ = -1;  // the orientation last applied (-1 before the first)
    std::chrono::steady_clock::time_point lastInput_{};
    glm::ivec2 drawable_{1280, 720};
    std::shared_ptr<GlRenderer> renderer_;
    InputMapper input_;
    std::chrono::steady_clock::time_point lastPresent_{};
    std::chrono::steady_clock::time_point nextFrame_{};
    float frameSeconds_ = 1.0f / 60.0f;
};

}  // namespace platform
