/*
 * Interns text: a name's id is its index in one shared list that only grows, so equal texts share
 * an id and str() reads the text back by index.
 */
#include "engine/script/Name.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {
// Looked up by string_view without building a std::string each time.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct NameTable {
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> ids;
    // Index 0 holds the empty text, so the first real name gets id 1.
    std::vector<std::string> texts{std::string()};
};
NameTable& table() {
    // Built on first use, so static names can be made before main.
    static NameTable t;
    return t;
}
}  // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    auto& t = table();
    auto found = t.ids.find(text);
    if (found != t.ids.end()) {
        id_ = found->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.texts.size());
    t.texts.emplace_back(text);
    t.ids.emplace(std::string(text), id_);
}

const std::string& Name::str() const {
    return table().texts[id_];
}

}  // namespace engine
