#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        changed();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        changed();
    }
    // Euler angles in degrees, applied as yaw (y), pitch (x), roll (z) like most editors do.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // "Arm/Hand" walks down by child names; the first match at each level wins.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& other) const;

    // With worldPositionStays the object keeps its world pose; otherwise its local values
    // are kept and it moves with its new parent. A parent inside this object's own
    // subtree is refused.
    bool setParent(Transform* parent, bool worldPositionStays = true);

    // Change tracking for a service that mirrors some transforms (the physics): a watched
    // transform, or one with a watched transform below it, joins its world's list of moved
    // transforms (World::movedTransforms) the first time it is set after the list was taken.
    // A service that reads the list clears each one's mark with takeMoved().
    void watch();
    void unwatch();
    bool watched() const { return watchCount_ != 0; }
    bool hasWatchedBelow() const { return watchedBelow_ != 0; }  // this one included
    void takeMoved() { moved_ = false; }
    // Marks every watched transform from this one up to the root as moved: what they mirror
    // may depend on this part of the tree (a layer or a parent changed below them).
    void touchWatchedAbove();

  private:
    friend class SceneObject;
    friend class World;
    void detachChild(Transform* child);
    // Leaves the parent for good, as the object is destroyed.
    void leaveParent();
    void changed() {
        if (watchedBelow_ != 0 && !moved_) noteMoved();
    }
    void noteMoved();
    void addWatchedAbove(int count);

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int watchCount_ = 0;    // watches on this transform
    int watchedBelow_ = 0;  // watches on this transform and all below it
    bool moved_ = false;    // in the world's list of moved transforms
};

}  // namespace engine
