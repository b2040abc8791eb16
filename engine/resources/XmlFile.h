#pragma once
// An XML data file (language files) and a walker over its elements that names the file,
// the element path ("language/word[3]@key") and the line of every fault.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/resources/DataError.h"

namespace engine {

namespace detail {
struct XmlFileState {
    std::string file;
    std::string text;  // kept for line numbers
    pugi::xml_document document;
    std::vector<DataError> errors;
};
}  // namespace detail

class XmlNode {
  public:
    XmlNode(std::shared_ptr<detail::XmlFileState> state, pugi::xml_node node, std::string path);

    pugi::xml_node xml() const { return node_; }
    std::string name() const { return node_.name(); }
    const std::string& path() const { return path_; }
    const std::string& file() const { return state_->file; }
    int line() const;

    // The first child element of that name; throws when there is none.
    XmlNode child(std::string_view name) const;
    std::optional<XmlNode> find(std::string_view name) const;
    // Child elements, all or those of one name, in file order.
    std::vector<XmlNode> children(std::string_view name = {}) const;

    bool hasAttribute(std::string_view name) const;
    // Supported: std::string, bool ("true"/"false"/"1"/"0"), int, float.
    template <class T>
    T attribute(std::string_view name) const;
    template <class T>
    T attributeOr(std::string_view name, T fallback) const {
        return hasAttribute(name) ? attribute<T>(name) : fallback;
    }
    // The element's own text.
    std::string text() const { return node_.text().get(); }

    // Collecting read of an attribute: true when `out` was set.
    template <class T>
    bool read(std::string_view name, T& out) const {
        try {
            out = attribute<T>(name);
            return true;
        } catch (const DataError& e) {
            state_->errors.push_back(e);
            return false;
        }
    }

    DataError error(std::string message) const;
    void report(const DataError& fault) const { state_->errors.push_back(fault); }

  private:
    DataError attributeError(std::string_view name, std::string message) const;
    std::string rawAttribute(std::string_view name) const;

    std::shared_ptr<detail::XmlFileState> state_;
    pugi::xml_node node_;
    std::string path_;
};

template <>
std::string XmlNode::attribute<std::string>(std::string_view name) const;
template <>
bool XmlNode::attribute<bool>(std::string_view name) const;
template <>
int XmlNode::attribute<int>(std::string_view name) const;
template <>
float XmlNode::attribute<float>(std::string_view name) const;

class XmlFile {
  public:
    explicit XmlFile(std::shared_ptr<detail::XmlFileState> state) : state_(std::move(state)) {}

    const std::string& name() const { return state_->file; }
    const pugi::xml_document& document() const { return state_->document; }
    // The document's top element.
    XmlNode root() const;

    const std::vector<DataError>& errors() const { return state_->errors; }
    bool ok() const { return state_->errors.empty(); }
    void check() const;
    bool report() const;

  private:
    std::shared_ptr<detail::XmlFileState> state_;
};

}  // namespace engine
