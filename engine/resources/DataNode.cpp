/*
 * Walks a parsed JSON tree and turns its values into typed C++ ones, with faults that carry the
 * path walked. child(), at(), items() and fields() hand out nodes that point into the one tree
 * state_ keeps alive, each with its path extended by a step. as<T>() ends in DataValue<T>::from(),
 * which checks the JSON kind and throws when it does not fit. Collecting reads catch that throw
 * and pass it to report(), which appends to the list shared by the nodes of the file.
 */
#include "engine/resources/DataNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace detail {
std::string formatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
std::string formatNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
}  // namespace detail

namespace {

using nlohmann::json;

std::string expectedButGot(const char* expected, const DataNode& n) {
    return std::string("expected ") + expected + ", got " + n.kind();
}

// A whole number that fits in [lowest, highest]; floats count when they have no fraction.
std::int64_t wholeNumber(const DataNode& n, std::int64_t lowest, std::int64_t highest) {
    const json& v = n.json();
    if (!v.is_number()) throw n.error(expectedButGot("a whole number", n));
    // nlohmann parses non-negative integers as unsigned, so they are compared as uint64 before the
    // cast; a value above the int64 maximum would otherwise turn negative. `lowest` needs no check
    // here, as both callers pass a negative one.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(highest)) {
            throw n.error(v.dump() + " is out of range for a whole number here");
        }
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lowest || i > highest)
            throw n.error(v.dump() + " is out of range for a whole number here");
        return i;
    }
    const double d = v.get<double>();
    // 3.0 passes and reads as 3, while 3.5 is refused instead of being cut to 3.
    if (std::trunc(d) != d) throw n.error("expected a whole number, got " + v.dump());
    if (d < static_cast<double>(lowest) || d > static_cast<double>(highest)) {
        throw n.error(v.dump() + " is out of range for a whole number here");
    }
    return static_cast<std::int64_t>(d);
}

}  // namespace

DataNode::DataNode(std::shared_ptr<detail::DataFileState> state, const nlohmann::json* value,
                   std::string path)
    : state_(std::move(state)), value_(value), path_(std::move(path)) {}

// False, not a throw, when this value is no object, so find() gives nullopt there and getOr() its
// fallback.
bool DataNode::has(std::string_view key) const {
    return value_->is_object() && value_->find(key) != value_->end();
}

std::size_t DataNode::size() const {
    return (value_->is_array() || value_->is_object()) ? value_->size() : 0;
}

std::string DataNode::kind() const {
    switch (value_->type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

std::string DataNode::childPath(std::string_view key) const {
    // The root's path is empty, so its fields get no leading dot: "fighters", then
    // "fighters[1].damage" further down.
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

DataNode DataNode::child(std::string_view key) const {
    if (!value_->is_object()) {
        // Names the field that was wanted, not the value it stands on: asking a number at
        // fighters[1] for "damage" blames "fighters[1].damage" and says that fighters[1] is a
        // number.
        throw DataError(file(), childPath(key),
                        "expected it inside an object, but " +
                            (path_.empty() ? std::string("the file") : path_) + " is " + kind());
    }
    auto it = value_->find(key);
    if (it == value_->end()) throw DataError(file(), childPath(key), "missing");
    // Points at the element inside the shared tree instead of copying it, so the tree must not be
    // changed while nodes are in use.
    return DataNode(state_, &*it, childPath(key));
}

DataNode DataNode::at(std::size_t index) const {
    const std::string here = path_ + "[" + std::to_string(index) + "]";
    if (!value_->is_array()) throw error(expectedButGot("a list", *this));
    if (index >= value_->size()) {
        throw DataError(file(), here,
                        "missing (the list has " + std::to_string(value_->size()) + " entries)");
    }
    return DataNode(state_, &(*value_)[index], here);
}

std::optional<DataNode> DataNode::find(std::string_view key) const {
    // A field that is present but null still gives a node; getOr() is what treats null as missing.
    if (!has(key)) return std::nullopt;
    return child(key);
}

std::vector<DataNode> DataNode::items() const {
    if (!value_->is_array()) throw error(expectedButGot("a list", *this));
    std::vector<DataNode> out;
    out.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        out.emplace_back(state_, &(*value_)[i], path_ + "[" + std::to_string(i) + "]");
    }
    return out;
}

std::vector<std::pair<std::string, DataNode>> DataNode::fields() const {
    if (!value_->is_object()) throw error(expectedButGot("an object", *this));
    std::vector<std::pair<std::string, DataNode>> out;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        out.emplace_back(it.key(), DataNode(state_, &it.value(), childPath(it.key())));
    }
    return out;
}

// Reports where other methods throw, and goes on after an unknown field, so one call collects them
// all.
bool DataNode::checkKnownFields(std::initializer_list<std::string_view> known) const {
    if (!value_->is_object()) {
        report(error(expectedButGot("an object", *this)));
        return false;
    }
    bool clean = true;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
        report(errorAt(it.key(), "is not a known field"));
        clean = false;
    }
    return clean;
}

// Only builds the fault; the caller chooses between throwing it and handing it to report().
DataError DataNode::error(std::string message) const {
    return DataError(file(), path_, std::move(message));
}

DataError DataNode::errorAt(std::string_view key, std::string message) const {
    return DataError(file(), childPath(key), std::move(message));
}

// Can be const because the list lives in the shared state, not in the node.
void DataNode::report(const DataError& fault) const {
    state_->errors.push_back(fault);
}

bool DataValue<bool>::from(const DataNode& n) {
    if (!n.json().is_boolean()) throw n.error(expectedButGot("true or false", n));
    return n.json().get<bool>();
}

// wholeNumber() has already held the value to int's range, so the cast loses nothing.
int DataValue<int>::from(const DataNode& n) {
    return static_cast<int>(
        wholeNumber(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t DataValue<std::int64_t>::from(const DataNode& n) {
    return wholeNumber(n, std::numeric_limits<std::int64_t>::min(),
                       std::numeric_limits<std::int64_t>::max());
}

double DataValue<double>::from(const DataNode& n) {
    if (!n.json().is_number()) throw n.error(expectedButGot("a number", n));
    return n.json().get<double>();
}

float DataValue<float>::from(const DataNode& n) {
    const double d = DataValue<double>::from(n);
    // Checked before narrowing, since converting a double beyond float's range is undefined: 1e39
    // is refused, 1e38 passes.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw n.error(n.json().dump() + " is too large for a number here");
    }
    return static_cast<float>(d);
}

std::string DataValue<std::string>::from(const DataNode& n) {
    if (!n.json().is_string()) throw n.error(expectedButGot("a string", n));
    // Held by reference, so an overlong text is refused before it is copied. The limit counts
    // bytes, not characters.
    const auto& text = n.json().get_ref<const std::string&>();
    if (text.size() > DataNode::kMaxTextBytes) {
        throw n.error("is " + std::to_string(text.size()) + " bytes long, more than the " +
                      std::to_string(DataNode::kMaxTextBytes) + " a text field may hold");
    }
    return text;
}

namespace {
template <int N, class V>
V readComponents(const DataNode& n) {
    const std::string expected = "a list of " + std::to_string(N) + " numbers";
    // size() also counts the fields of an object, so the array test is needed to refuse an object
    // with N fields.
    if (!n.isArray() || n.size() != N) {
        throw n.error("expected " + expected + ", got " +
                      (n.isArray() ? "a list of " + std::to_string(n.size()) : n.kind()));
    }
    V v;
    for (int i = 0; i < N; ++i)
        v[i] = n.at(static_cast<std::size_t>(i)).as<float>();
    return v;
}
}  // namespace

glm::vec2 DataValue<glm::vec2>::from(const DataNode& n) {
    return readComponents<2, glm::vec2>(n);
}

glm::vec3 DataValue<glm::vec3>::from(const DataNode& n) {
    return readComponents<3, glm::vec3>(n);
}

}  // namespace engine
