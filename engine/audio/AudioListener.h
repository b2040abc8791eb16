#pragma once
// The ears of the scene. Of the enabled listeners the one on the object tagged "MainCamera"
// hears, else the one on the "Player", else the one enabled last.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
    KE_COMPONENT(AudioListener, Component)

  public:
    void onEnable() override;
    void onDisable() override;

    std::uint64_t enableOrder() const { return enableOrder_; }

  private:
    std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
