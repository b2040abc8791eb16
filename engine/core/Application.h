#pragma once
// The running program as the game sees it. A quit asked for by the game (the exit prompt's
// answer) ends the window and headless loops after the frame it was asked in. The display
// wishes (frame-rate target, the screen never dimming, the held orientation) are kept here for
// whatever shows the game to apply; a headless run keeps them without effect.
namespace engine {

class World;

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

class Application {
  public:
    // The frame-rate targets a window can honour; a wish outside them keeps the last target.
    // Zero or less asks for the platform's own rate.
    static constexpr int kLowestFrameRate = 15;
    static constexpr int kHighestFrameRate = 240;
    static constexpr int kPlatformFrameRate = 60;

    explicit Application(World&) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // False (and logged) when the wish is out of range; the target is then unchanged.
    bool setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return targetFrameRate_; }

    void setScreenNeverSleeps(bool on) { screenNeverSleeps_ = on; }
    bool screenNeverSleeps() const { return screenNeverSleeps_; }

    void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    ScreenOrientation orientation() const { return orientation_; }

  private:
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;
    bool screenNeverSleeps_ = true;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

// The world's application service (made on first use).
void quitApplication(World& world);
bool quitRequested(World& world);
Application& application(World& world);

}  // namespace engine
