#pragma once
// The table of operations a component class lets the game reach by name: messages, delayed
// calls, animation events and button bindings all land here. Each class binds its own
// operations once; a class's table falls back to its base class's table.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/script/Arg.h"
#include "engine/script/Name.h"

namespace engine {

class Component;

using OperationFn = void (*)(Component&, const Arg&);
// Reads a field a class exposes by name (scenario checks, debugging, state dumps).
using FieldFn = Arg (*)(const Component&);
// Writes it, converting the argument as an operation's argument is converted.
using FieldSetFn = void (*)(Component&, const Arg&);

class OperationTable {
  public:
    explicit OperationTable(const OperationTable* base = nullptr) : base_(base) {}

    void add(Name name, OperationFn fn) {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), name.id(),
                                   [](const Entry& e, std::uint32_t id) { return e.id < id; });
        if (at != entries_.end() && at->id == name.id()) {
            at->fn = fn;
        } else {
            entries_.insert(at, Entry{name.id(), fn});
        }
    }

    OperationFn find(Name name) const {
        for (const OperationTable* t = this; t; t = t->base_) {
            for (const Entry& e : t->entries_) {
                if (e.id == name.id()) return e.fn;
            }
        }
        return nullptr;
    }

    std::vector<Name> names() const;

    void addField(Name name, FieldFn read, FieldSetFn write = nullptr) {
        fields_.push_back(FieldEntry{name.id(), read, write});
    }
    FieldFn findField(Name name) const {
        const FieldEntry* f = fieldEntry(name);
        return f ? f->fn : nullptr;
    }
    FieldSetFn findFieldSetter(Name name) const {
        const FieldEntry* f = fieldEntry(name);
        return f ? f->set : nullptr;
    }

  private:
    struct Entry {
        std::uint32_t id;
        OperationFn fn;
    };
    struct FieldEntry {
        std::uint32_t id;
        FieldFn fn;
        FieldSetFn set;
    };
    const FieldEntry* fieldEntry(Name name) const {
        for (const OperationTable* t = this; t; t = t->base_) {
            for (const FieldEntry& f : t->fields_) {
                if (f.id == name.id()) return &f;
            }
        }
        return nullptr;
    }
    std::vector<Entry> entries_;
    std::vector<FieldEntry> fields_;
    const OperationTable* base_;
};

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    static constexpr std::size_t arity = sizeof...(A);
    using First = std::tuple_element_t<0, std::tuple<A..., void>>;
};

template <class T, auto Member>
Arg readField(const Component& self) {
    const T& target = static_cast<const T&>(self);
    const auto& v = target.*Member;
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, bool>) {
        return Arg(v);
    } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
        return Arg(static_cast<int>(v));
    } else if constexpr (std::is_floating_point_v<V>) {
        return Arg(static_cast<float>(v));
    } else {
        return Arg(std::string(v));
    }
}

template <class T, auto Member>
void writeField(Component& self, const Arg& value) {
    T& target = static_cast<T&>(self);
    auto& v = target.*Member;
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, bool>) {
        v = value.asBool();
    } else if constexpr (std::is_enum_v<V>) {
        v = static_cast<V>(value.asInt());
    } else if constexpr (std::is_integral_v<V>) {
        v = static_cast<V>(value.asInt());
    } else if constexpr (std::is_floating_point_v<V>) {
        v = static_cast<V>(value.asFloat());
    } else {
        v = value.asString();
    }
}

template <class T, auto Method>
void callOperation(Component& self, const Arg& arg) {
    T& target = static_cast<T&>(self);
    using Traits = MemberTraits<decltype(Method)>;
    if constexpr (Traits::arity == 0) {
        (target.*Method)();
    } else if constexpr (std::is_same_v<std::decay_t<typename Traits::First>, Arg>) {
        (target.*Method)(arg);
    } else {
        using P = std::decay_t<typename Traits::First>;
        (target.*Method)(arg.template as<P>());
    }
}
}  // namespace detail

// Passed to a class's `bindOperations` (written in the class's .cpp file, so changing a binding
// rebuilds one file): ops.bind<&Class::Ready>(Op::Ready);
template <class T>
class Operations {
  public:
    explicit Operations(OperationTable& table) : table_(table) {}
    template <auto Method>
    Operations& bind(Name name) {
        table_.add(name, &detail::callOperation<T, Method>);
        return *this;
    }
    // Exposes a data member (bool, number, enum or string) for reading and writing by name;
    // fields are read and set by scenarios and state dumps, never called, so their names stay
    // plain text.
    template <auto Member>
    Operations& field(std::string_view name) {
        table_.addField(Name(name), &detail::readField<T, Member>, &detail::writeField<T, Member>);
        return *this;
    }

  private:
    OperationTable& table_;
};

template <class T, class Base>
OperationTable buildOperations() {
    OperationTable table(&Base::staticOperations());
    if constexpr (requires(Operations<T> & ops) { T::bindOperations(ops); }) {
        Operations<T> ops(table);
        T::bindOperations(ops);
    }
    return table;
}

}  // namespace engine
