#pragma once
// A reference to a scene object or component that reads as null once that one is destroyed.
// Reading it never touches freed memory: it checks the owner's lifetime first.
#include <memory>

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) { reset(raw); }

    void reset(T* raw = nullptr) {
        raw_ = raw;
        if (raw) {
            life_ = raw->lifetime();
        } else {
            life_.reset();
        }
    }
    T* get() const { return (raw_ && !life_.expired()) ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* raw_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
