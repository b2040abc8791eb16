#pragma once
// An object of the scene: name, tag, physics layer, active flag, transform and components.
// The world owns it; everything else holds a Ref or a raw pointer valid for the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

enum class SendOptions { DontRequireReceiver, RequireReceiver };

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(World& world, std::string name, std::uint64_t id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& world() const { return world_; }
    std::uint64_t id() const { return id_; }
    std::weak_ptr<const void> lifetime() const { return weak_from_this(); }

    const std::string& name() const { return name_; }
    // Assigned into the room the old name had, so renaming a reused object allocates nothing.
    void setName(std::string_view name) { name_.assign(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    static constexpr std::string_view kUntagged = "Untagged";  // every object's tag at first
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        transform_.touchWatchedAbove();  // the physics filters by layer
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const;
    SceneObject* findChild(std::string_view path) const;  // "Model/Hand"

    bool isDestroyed() const { return destroyRequested_; }
    bool survivesSceneLoads() const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its children depth-first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children()) {
            if (T* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent()) {
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }

    // Named messages: every component of this object with an operation of that name runs
    // it. Returns whether any did. Inactive objects receive nothing.
    bool sendMessage(Name name, const Arg& arg = {},
                     SendOptions options = SendOptions::DontRequireReceiver);
    // This object, then each parent up to the root.
    bool sendMessageUpwards(Name name, const Arg& arg = {},
                            SendOptions options = SendOptions::DontRequireReceiver);
    // This object and every active descendant.
    bool broadcastMessage(Name name, const Arg& arg = {},
                          SendOptions options = SendOptions::DontRequireReceiver);

  private:
    friend class World;
    friend class Transform;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (Transform* c : transform_.children())
            c->object().collectInChildren<T>(out, includeInactive);
    }
    bool deliver(Name name, const Arg& arg);
    bool broadcastInto(Name name, const Arg& arg);
    void hierarchyChanged();
    void refreshActive(bool parentActive);
    void reportMissingReceiver(Name name) const;

    World& world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    Transform transform_{*this};
    std::vector<std::shared_ptr<Component>> components_;
};

using ObjectRef = Ref<SceneObject>;

}  // namespace engine
