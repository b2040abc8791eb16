#pragma once
// A wave system that caps how many enemies may attack the player at once. The enemy registry
// asks the first one in the scene; without one, three may attack.
class IAttackerLimit {
  public:
    virtual ~IAttackerLimit() = default;
    virtual int attackerLimit() const = 0;
};
