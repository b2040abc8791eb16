#pragma once
// The latest entries of a record (the sounds an audio system started, the voices a device
// played), oldest first, in a ring of fixed size: once it is full a new entry takes the oldest
// one's place, so a long run's record stays the same size. Every place is made at the first
// add and readied by `prepare` (strings given room for a name), so recording allocates nothing
// afterwards.
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

template <class T>
class RingOfRecent {
  public:
    using Prepare = void (*)(T&);
    RingOfRecent(std::size_t capacity, Prepare prepare)
        : capacity_(capacity ? capacity : 1), prepare_(prepare) {}

    class const_iterator {
      public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RingOfRecent* ring, std::size_t i) : ring_(ring), index_(i) {}
        reference operator*() const { return (*ring_)[index_]; }
        pointer operator->() const { return &(*ring_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++index_;
            return was;
        }
        const_iterator& operator--() {
            --index_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --index_;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

      private:
        const RingOfRecent* ring_ = nullptr;
        std::size_t index_ = 0;
    };

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t capacity() const { return capacity_; }
    // 0 is the oldest kept.
    const T& operator[](std::size_t i) const { return slots_[(oldest_ + i) % capacity_]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }
    std::reverse_iterator<const_iterator> rbegin() const {
        return std::reverse_iterator<const_iterator>(end());
    }
    std::reverse_iterator<const_iterator> rend() const {
        return std::reverse_iterator<const_iterator>(begin());
    }

    // The place of a new entry, the newest from now on: the next free one, or the oldest
    // one's when the ring is full. The caller fills in every field.
    T& add() {
        if (slots_.empty()) {
            slots_.resize(capacity_);
            if (prepare_) {
                for (T& slot : slots_)
                    prepare_(slot);
            }
        }
        if (count_ < capacity_) return slots_[(oldest_ + count_++) % capacity_];
        T& slot = slots_[oldest_];
        oldest_ = (oldest_ + 1) % capacity_;
        return slot;
    }
    // Forgets every entry; the places stay, with their room.
    void clear() {
        count_ = 0;
        oldest_ = 0;
    }

  private:
    std::size_t capacity_;
    Prepare prepare_;
    std::vector<T> slots_;  // all capacity_ of them from the first add on
    std::size_t count_ = 0;
    std::size_t oldest_ = 0;
};

}  // namespace engine
