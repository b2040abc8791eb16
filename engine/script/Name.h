#pragma once
// Interned operation names: comparing two names is comparing two integers, so dispatch by
// name costs a table look-up rather than string compares. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Name {
  public:
    Name() = default;
    Name(std::string_view text);  // NOLINT: names are written as string literals at call sites
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    std::uint32_t id() const { return id_; }
    const std::string& str() const;
    bool empty() const { return id_ == 0; }
    static Name fromId(std::uint32_t id) {
        Name n;
        n.id_ = id;
        return n;
    }

    friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
    friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

  private:
    std::uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace engine
