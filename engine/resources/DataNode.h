#pragma once
// A place in a JSON data file that knows its own path ("fighters[2].attacks[3]"), so every
// fault it reports names the file and the field. Two ways to read:
//   get<float>("damage")         throws DataError when the field is missing or wrong;
//   read("damage", attack.damage) keeps a fault in the file's list and leaves the value
//                                 alone, so a loader can read every field and then report
//                                 all faults at once (DataFile::ok / check / report).
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/resources/DataError.h"

namespace engine {

class DataNode;

namespace detail {
struct DataFileState {
    std::string file;  // as errors name it
    nlohmann::json root;
    std::vector<DataError> errors;
};
std::string formatNumber(double v);
// A float's shortest faithful digits: 0.01f reads "0.01", not its double expansion.
std::string formatNumber(float v);
}  // namespace detail

// How a field's JSON value becomes a T; specialised below for the supported types.
template <class T>
struct DataValue;

class DataNode {
  public:
    DataNode(std::shared_ptr<detail::DataFileState> state, const nlohmann::json* value,
             std::string path);

    // The longest text a field may hold (names, labels, patterns); longer is a fault.
    static constexpr std::size_t kMaxTextBytes = 4096;

    const std::string& file() const { return state_->file; }
    const std::string& path() const { return path_; }
    const nlohmann::json& json() const { return *value_; }

    bool isObject() const { return value_->is_object(); }
    bool isArray() const { return value_->is_array(); }
    bool isNull() const { return value_->is_null(); }
    bool has(std::string_view key) const;
    std::size_t size() const;  // entries of a list or an object, else 0
    // What this value is, as faults word it: "a number", "a string", "a list" ...
    std::string kind() const;

    // The field of an object / the entry of a list; missing ones throw.
    DataNode child(std::string_view key) const;
    DataNode operator[](std::string_view key) const { return child(key); }
    DataNode at(std::size_t index) const;
    std::optional<DataNode> find(std::string_view key) const;
    // The entries of a list (throws unless this is one).
    std::vector<DataNode> items() const;
    // The fields of an object, sorted by name (throws unless this is one).
    std::vector<std::pair<std::string, DataNode>> fields() const;

    template <class T>
    T as() const {
        return DataValue<T>::from(*this);
    }
    template <class T>
    requires std::is_arithmetic_v<T> T asInRange(T lowest, T highest)
    const {
        T v = as<T>();
        if (v < lowest || v > highest) {
            using Shown = std::conditional_t<std::is_same_v<T, float>, float, double>;
            throw error("must be between " + detail::formatNumber(static_cast<Shown>(lowest)) +
                        " and " + detail::formatNumber(static_cast<Shown>(highest)) + ", got " +
                        value_->dump());
        }
        return v;
    }

    template <class T>
    T get(std::string_view key) const {
        return child(key).as<T>();
    }
    template <class T>
    requires std::is_arithmetic_v<T> T get(std::string_view key, T lowest, T highest)
    const { return child(key).asInRange<T>(lowest, highest); }
    // A missing (or null) field gives the fallback; a present one must be right.
    template <class T>
    T getOr(std::string_view key, T fallback) const {
        std::optional<DataNode> n = find(key);
        if (!n || n->isNull()) return fallback;
        return n->as<T>();
    }

    // Collecting reads: true when `out` was set.
    template <class T>
    bool read(std::string_view key, T& out) const {
        return collect([&] { out = get<T>(key); });
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    bool read(std::string_view key, T& out, T lowest, T highest) const {
        return collect([&] { out = get<T>(key, lowest, highest); });
    }
    // Missing leaves `out` at its default and is no fault.
    template <class T>
    bool readOptional(std::string_view key, T& out) const {
        return collect([&] { out = getOr<T>(key, out); });
    }

    // Keeps a fault for every field of this object not among `known`: a misspelt optional
    // field would otherwise be dropped without a word. False when there was any.
    bool checkKnownFields(std::initializer_list<std::string_view> known) const;

    // A fault at this place, for checks the loader makes itself ("no fighter named 'x'").
    DataError error(std::string message) const;
    DataError errorAt(std::string_view key, std::string message) const;
    // Keeps a fault in the file's list instead of throwing it.
    void report(const DataError& fault) const;

  private:
    template <class F>
    bool collect(F&& f) const {
        try {
            f();
            return true;
        } catch (const DataError& e) {
            report(e);
            return false;
        }
    }
    std::string childPath(std::string_view key) const;

    std::shared_ptr<detail::DataFileState> state_;
    const nlohmann::json* value_;
    std::string path_;
};

template <>
struct DataValue<bool> {
    static bool from(const DataNode& n);
};
template <>
struct DataValue<int> {
    static int from(const DataNode& n);
};
template <>
struct DataValue<std::int64_t> {
    static std::int64_t from(const DataNode& n);
};
template <>
struct DataValue<float> {
    static float from(const DataNode& n);
};
template <>
struct DataValue<double> {
    static double from(const DataNode& n);
};
template <>
struct DataValue<std::string> {
    static std::string from(const DataNode& n);
};
template <>
struct DataValue<glm::vec2> {
    static glm::vec2 from(const DataNode& n);
};
template <>
struct DataValue<glm::vec3> {
    static glm::vec3 from(const DataNode& n);
};
template <class T>
struct DataValue<std::vector<T>> {
    static std::vector<T> from(const DataNode& n) {
        std::vector<T> out;
        for (const DataNode& item : n.items())
            out.push_back(item.as<T>());
        return out;
    }
};

}  // namespace engine
