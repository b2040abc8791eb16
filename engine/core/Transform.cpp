/*
 * Stores only the pose relative to the parent and works out world values on request by walking up
 * the parents, so moving a parent needs no update below it. World setters convert into the
 * parent's space first. Each setter then calls changed(), which lists this transform as moved if
 * it or anything below it is watched; the watched ones below are not listed themselves. That test
 * relies on watchedBelow_, so every change of watches or parent must adjust the count in all
 * ancestors.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const {
    float y, x, z;
    // The angles come out in yaw, pitch, roll order, matching the setter, and are put back as x,
    // y, z. They may differ from those set while meaning the same rotation: a yaw of 270 reads
    // back as -90.
    glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation_), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    localRotation_ = glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
    changed();
}

glm::vec3 Transform::eulerAngles() const {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation()), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    setRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = localMatrix();
    // Each parent multiplies from the left, so a point passes through the nearest parent first and
    // the root last.
    for (Transform* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::rotation() const {
    glm::quat r = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_)
        r = p->localRotation_ * r;
    return r;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    // A plain product per axis that ignores rotation: local scale 3 under a parent of 2 gives 6.
    for (Transform* p = parent_; p; p = p->parent_)
        s *= p->localScale_;
    return s;
}

void Transform::setPosition(const glm::vec3& world) {
    if (!parent_) {
        localPosition_ = world;
    } else {
        // The inverse also undoes the parent's scale: under an unrotated parent at x = 10 with
        // scale 2, world x = 14 is stored as 2.
        localPosition_ = glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.0f));
    }
    changed();
}

void Transform::setRotation(const glm::quat& world) {
    if (!parent_) {
        localRotation_ = glm::normalize(world);
    } else {
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * world);
    }
    changed();
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    glm::vec3 dir = worldTarget - position();
    // A target at our own position gives no direction to normalize, so the rotation stays as it
    // is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // quatLookAt looks down -z; our forward is +z.
    setRotation(glm::quatLookAt(-dir, up));
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        // With no slash left, substr takes the whole remainder. An empty path skips the loop and
        // returns this transform.
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& other) const {
    // The walk starts at this transform itself, which is how setParent also refuses to make an
    // object its own parent.
    for (const Transform* p = this; p; p = p->parent_) {
        if (p == &other) return true;
    }
    return false;
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && parent->isChildOf(*this)) return false;
    // The world pose must be read before the links change, since these calls walk through parent_.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    if (parent_) {
        // A body above may have been built with this part in it.
        parent_->touchWatchedAbove();
        // The old ancestors give up all watches of this subtree and the new ones take them on:
        // with 2 watches inside, each loses or gains 2.
        parent_->addWatchedAbove(-watchedBelow_);
        parent_->detachChild(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->addWatchedAbove(watchedBelow_);
        parent_->touchWatchedAbove();
    }
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent of 2 becomes 3; the lower limit avoids dividing by a
        // zero scale.
        localScale_ = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    changed();
    // Comes last because it can run component callbacks, which should see the finished pose and
    // links.
    owner_.hierarchyChanged();
    return true;
}

void Transform::detachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::leaveParent() {
    if (parent_) {
        parent_->addWatchedAbove(-watchedBelow_);
        parent_->detachChild(this);
        parent_ = nullptr;
    }
    if (moved_) {
        // The world's list holds raw pointers, so this one has to go before the object does.
        std::erase(owner_.world().movedTransforms(), this);
        moved_ = false;
    }
}

void Transform::addWatchedAbove(int count) {
    if (count == 0) return;
    for (Transform* t = this; t; t = t->parent_)
        t->watchedBelow_ += count;
}

void Transform::watch() {
    ++watchCount_;
    addWatchedAbove(1);
    // Lists the transform at once, so the watching service picks up its current pose without
    // waiting for a move.
    changed();
}

void Transform::unwatch() {
    // An unmatched unwatch is ignored, which keeps the ancestors' counts from drifting below the
    // real number.
    if (watchCount_ == 0) return;
    --watchCount_;
    addWatchedAbove(-1);
}

void Transform::touchWatchedAbove() {
    for (Transform* t = this; t; t = t->parent_) {
        // Unlike changed(), this asks for a watch on the transform itself. The moved_ test keeps
        // it from being listed twice.
        if (t->watchCount_ != 0 && !t->moved_) t->noteMoved();
    }
}

void Transform::noteMoved() {
    moved_ = true;
    owner_.world().movedTransforms().push_back(this);
}

}  // namespace engine
