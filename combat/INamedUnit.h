#pragma once
// A unit with a name the HUD shows over its health bar (an enemy's drawn or set name).
#include <string>

class INamedUnit {
  public:
    virtual ~INamedUnit() = default;
    virtual std::string displayName() const = 0;
};
