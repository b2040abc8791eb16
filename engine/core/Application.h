#pragma once
// The running program as the game sees it. A quit asked for by the game (the exit prompt's
// answer) ends the window and headless loops after the frame it was asked in.
namespace engine {

class World;

class Application {
  public:
    explicit Application(World&) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    bool quitRequested_ = false;
};

// The world's application service (made on first use).
void quitApplication(World& world);
bool quitRequested(World& world);

}  // namespace engine
