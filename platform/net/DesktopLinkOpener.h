#pragma once
// Opens links in the system browser (xdg-open on Linux, open on macOS), started directly
// with the address as its single argument. Tests pass their own launcher to see the
// argument vector without starting anything.
#include <functional>
#include <string>
#include <vector>

#include "engine/net/LinkOpener.h"

namespace platform {

class DesktopLinkOpener : public engine::LinkOpener {
  public:
    // Starts the program named by argv[0]; false with a reason in `error` on failure.
    using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

    DesktopLinkOpener();
    explicit DesktopLinkOpener(Launcher launcher);

    static std::vector<std::string> browserCommand(const std::string& url);

  protected:
    bool launch(const std::string& url) override;

  private:
    Launcher launcher_;
};

}  // namespace platform
