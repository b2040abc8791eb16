#pragma once
// Where links go when there is no browser (headless runs, tests): they are logged and kept,
// so a test or a scenario can check which page a button would have opened.
#include <string>
#include <vector>

#include "engine/net/LinkOpener.h"

namespace engine {

class HeadlessLinkOpener : public LinkOpener {
  public:
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

  protected:
    bool launch(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
