#pragma once
// Opens a web address outside the game (the system browser, a store page). Only http and
// https addresses leave the game; anything else is refused with a log line naming why.
#include <string>
#include <string_view>

namespace engine {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // True when the address was handed on.
    bool open(std::string_view url);

  protected:
    // Called with an address that has passed the checks.
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace engine
