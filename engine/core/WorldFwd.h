#pragma once
// The world's names for headers that only pass a world or a scene builder along.
#include <functional>

namespace engine {

class World;
class SceneObject;
class Component;
struct SceneLoad;
using SceneBuilder = std::function<void(World&)>;

}  // namespace engine
