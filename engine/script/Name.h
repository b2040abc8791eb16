#pragma once
// Interned operation names: comparing two names is comparing two integers, so dispatch by
// name costs a table look-up rather than string compares. Main thread only.
//
// The game reaches operations, animator parameters and messages through names declared once,
// in the header of the class that binds them (a message sent up the folder graph is declared
// below both sides, as arena/LevelMessages.h does), so a misspelt name fails to build: text
// never turns into a name by itself.
//
//   class HealthSystem : public engine::Component {
//     public:
//       struct Op {  // operations reached by name
//           KE_NAME(SubstractHealth);
//       };
//   ...
//   holder->sendMessage(HealthSystem::Op::SubstractHealth, 3);
//
// Text read at run time (a scenario line, a data file) becomes a name explicitly:
// engine::Name(text).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Name {
  public:
    Name() = default;
    explicit Name(std::string_view text);
    explicit Name(const char* text) : Name(std::string_view(text)) {}
    explicit Name(const std::string& text) : Name(std::string_view(text)) {}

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

// One declared name whose text is its identifier, as a member of a class's list of names.
#define KE_NAME(identifier)                         \
    static inline const ::engine::Name identifier { \
#identifier                                 \
    }
