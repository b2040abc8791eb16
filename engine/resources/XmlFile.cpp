/*
 * Walks a parsed XML document and converts its attributes, giving each fault the file, element
 * path and line. Nodes and the file object share one state that holds the document, its text and
 * the collected faults. child() and attribute<T>() throw at once, while the header's read<T>()
 * catches the fault and stores it in that state. Collected faults wait there until check() or
 * report() is called.
 */
#include "engine/resources/XmlFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The shared state must travel with the node: a pugi::xml_node is only a handle into the document
// the state owns.
XmlNode::XmlNode(std::shared_ptr<detail::XmlFileState> state, pugi::xml_node node, std::string path)
    : state_(std::move(state)), node_(node), path_(std::move(path)) {}

int XmlNode::line() const {
    const std::ptrdiff_t offset = node_.offset_debug();
    if (offset < 0) return 0;
    const std::string_view text(state_->text);
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(offset), text.size());
    int line = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') ++line;
    }
    return line;
}

DataError XmlNode::error(std::string message) const {
    return DataError(state_->file, path_, message + " (line " + std::to_string(line()) + ")");
}

DataError XmlNode::attributeError(std::string_view name, std::string message) const {
    return DataError(state_->file, path_ + "@" + std::string(name),
                     message + " (line " + std::to_string(line()) + ")");
}

XmlNode XmlNode::child(std::string_view name) const {
    if (std::optional<XmlNode> found = find(name)) return *found;
    throw error("has no <" + std::string(name) + "> element");
}

std::optional<XmlNode> XmlNode::find(std::string_view name) const {
    const std::string key(name);
    pugi::xml_node c = node_.child(key.c_str());
    if (!c) return std::nullopt;
    // The lookup returns the first child of that name, hence index 0, matching the paths
    // children() builds.
    return XmlNode(state_, c, path_ + "/" + key + "[0]");
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out;
    // Holds the next index for each name. For word, note, word the paths end in word[0], note[0],
    // word[1]: the first word stores 1, and the second takes that 1 and leaves 2.
    std::vector<std::pair<std::string, int>> seen;  // index among siblings of the same name
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const std::string childName = c.name();
        int index = 0;
        auto it = std::find_if(seen.begin(), seen.end(),
                               [&](const auto& s) { return s.first == childName; });
        if (it == seen.end()) {
            seen.emplace_back(childName, 1);
        } else {
            index = it->second++;
        }
        if (!name.empty() && childName != name) continue;
        out.emplace_back(state_, c, path_ + "/" + childName + "[" + std::to_string(index) + "]");
    }
    return out;
}

bool XmlNode::hasAttribute(std::string_view name) const {
    return static_cast<bool>(node_.attribute(std::string(name).c_str()));
}

std::string XmlNode::rawAttribute(std::string_view name) const {
    pugi::xml_attribute a = node_.attribute(std::string(name).c_str());
    // Only an absent attribute is missing; an empty one is returned as an empty string, which the
    // number and bool readers then refuse.
    if (!a) throw attributeError(name, "missing");
    return a.value();
}

template <>
std::string XmlNode::attribute<std::string>(std::string_view name) const {
    return rawAttribute(name);
}

template <>
bool XmlNode::attribute<bool>(std::string_view name) const {
    const std::string v = rawAttribute(name);
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    throw attributeError(name, "expected true or false, got \"" + v + "\"");
}

template <>
int XmlNode::attribute<int>(std::string_view name) const {
    const std::string v = rawAttribute(name);
    int out = 0;
    // from_chars ignores the locale and skips no leading spaces. It may stop early, so "12x" is
    // caught by comparing end with the end of the value.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec == std::errc::result_out_of_range) {
        throw attributeError(name, v + " is out of range for a whole number here");
    }
    if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
        throw attributeError(name, "expected a whole number, got \"" + v + "\"");
    }
    return out;
}

template <>
float XmlNode::attribute<float>(std::string_view name) const {
    const std::string v = rawAttribute(name);
    float out = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars accepts "inf" and "nan", so isfinite() has to turn them away. An out-of-range
    // value gets the same message as a malformed one.
    if (ec != std::errc() || end != v.data() + v.size() || v.empty() || !std::isfinite(out)) {
        throw attributeError(name, "expected a number, got \"" + v + "\"");
    }
    return out;
}

XmlNode XmlFile::root() const {
    // The root's path is its bare name without an index, the "language" in "language/word[3]@key".
    pugi::xml_node top = state_->document.document_element();
    return XmlNode(state_, top, top.name());
}

// Call it after the reads, since only faults collected by then are in the list.
void XmlFile::check() const {
    throwCollected(state_->errors);
}

bool XmlFile::report() const {
    logCollected(state_->errors);
    return ok();
}

}  // namespace engine
