#pragma once
// Sharing the game through the system share sheet. Only Android has one: there the share
// plugin gets a headline, a subject and a text with the rating link. Everywhere else sharing
// does nothing.
#include <string>

#include "engine/core/Component.h"

// The platform's share plugin (Android's share sheet), installed by the platform layer.
class SharePlugin {
  public:
    virtual ~SharePlugin() = default;
    virtual void share(const std::string& headline, const std::string& subject,
                       const std::string& text) = 0;
};

class Share : public engine::Component {
    KE_COMPONENT(Share, engine::Component)

  public:
    struct Op {
        KE_NAME(share_game);
    };
    static void bindOperations(engine::Operations<Share>& ops);

    static constexpr const char* kHeadline = "Kestrava";
    static constexpr const char* kSubject = "Real awesome game";
    static constexpr const char* kText = "Try this game as a challenge ";

    void start() override;
    void share_game();

    std::string title;
    std::string content;
    std::string rating_link;

    // Whether the game runs where a share sheet exists (tests may pretend either way).
    static bool onAndroid;
    static SharePlugin* plugin;

  private:
    SharePlugin* sharePluginClass = nullptr;
};
