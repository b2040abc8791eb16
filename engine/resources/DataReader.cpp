#include "engine/resources/DataReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/resources/DataRoot.h"

namespace engine {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// nlohmann words its faults "[json.exception.parse_error.101] parse error at line 1,
// column 2: syntax error while ..."; keep what comes after the position.
std::string parseProblem(const std::string& what) {
    const std::size_t column = what.find("column ");
    if (column != std::string::npos) {
        const std::size_t colon = what.find(": ", column);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    const std::size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// Where the parse is, so that a fault found on the way (a key written twice, nesting too
// deep, a number too big for a double) names the field it sits in.
class ParsePlace {
  public:
    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.isObject) {
                out += (out.empty() ? "" : ".") + f.key;
            } else {
                out += "[" + std::to_string(f.index) + "]";
            }
        }
        return out;
    }

    void open(bool isObject, const std::string& file) {
        if (frames_.size() >= DataReader::kMaxNesting) {
            throw DataError(
                file, path(),
                "nests deeper than " + std::to_string(DataReader::kMaxNesting) + " levels");
        }
        frames_.push_back({isObject, {}, {}, 0});
    }
    void close() {
        frames_.pop_back();
        countValue();
    }
    void countValue() {
        if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().index;
    }
    // False when the object already had that key.
    bool key(std::string key) {
        Frame& top = frames_.back();
        top.key = std::move(key);
        return top.keys.insert(top.key).second;
    }

  private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        std::size_t index;
    };
    std::vector<Frame> frames_;
};

// nlohmann keeps the last of two equal keys; in a data file that is a slip that would
// silently drop a value, so the parse watches the keys of each object as they come. It also
// stops nesting deeper than any data file needs before a deep file can exhaust the stack of
// the recursive copies and dumps later on.
class ParseWatch {
  public:
    ParseWatch(const std::string& file, ParsePlace& place) : file_(file), place_(place) {}

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
                place_.open(true, file_);
                break;
            case Event::array_start:
                place_.open(false, file_);
                break;
            case Event::key:
                if (!place_.key(parsed.get<std::string>())) {
                    throw DataError(file_, place_.path(), "appears twice in the same object");
                }
                break;
            case Event::value:
                place_.countValue();
                break;
            case Event::object_end:
            case Event::array_end:
                place_.close();
                break;
        }
        return true;
    }

  private:
    const std::string& file_;
    ParsePlace& place_;
};

// The deepest element of an XML document, found without recursion.
void checkXmlNesting(const pugi::xml_node& top, const std::string& file, std::string_view text) {
    pugi::xml_node node = top;
    std::size_t depth = 1;
    while (node) {
        if (depth > DataReader::kMaxNesting) {
            throw DataError(file, "",
                            textPosition(text, static_cast<std::size_t>(node.offset_debug())) +
                                ": elements nest deeper than " +
                                std::to_string(DataReader::kMaxNesting) + " levels");
        }
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling() && node != top) {
            node = node.parent();
            --depth;
        }
        if (!node || node == top) break;
        node = node.next_sibling();
    }
}

}  // namespace

std::string textPosition(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

std::string DataReader::readFile(const std::filesystem::path& file, const std::string& displayName,
                                 std::size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        throw DataError(displayName, "", "cannot read the file: it is a folder");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataError(displayName, "",
                        std::string("cannot read the file: ") + std::strerror(errno));
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw DataError(displayName, "", "cannot read the file: it is not a regular file");
    }
    const auto tooBig = [&] {
        return DataError(displayName, "",
                         "is larger than the " + std::to_string(maxBytes) +
                             " bytes a file of the game may hold");
    };
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxBytes) throw tooBig();
    // Read no further than the limit, whatever the size said: the file may still be growing.
    std::string bytes(static_cast<std::size_t>(ec ? 0 : size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    char extra[4096];
    while (in && bytes.size() <= maxBytes) {
        in.read(extra, sizeof extra);
        bytes.append(extra, static_cast<std::size_t>(in.gcount()));
    }
    if (bytes.size() > maxBytes) throw tooBig();
    if (in.bad()) throw DataError(displayName, "", "cannot read the file: read error");
    return bytes;
}

DataFile DataReader::open(std::string_view name) {
    const std::string display = DataRoot::displayName(name);
    return parse(readFile(DataRoot::file(name), display), display);
}

XmlFile DataReader::openXml(std::string_view name) {
    const std::string display = DataRoot::displayName(name);
    return parseXml(readFile(DataRoot::file(name), display), display);
}

DataFile DataReader::parse(std::string_view text, std::string displayName) {
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    ParsePlace place;
    try {
        nlohmann::json root = nlohmann::json::parse(text, ParseWatch(displayName, place));
        return DataFile(std::move(displayName), std::move(root));
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points just past the offending character.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        throw DataError(displayName, "", textPosition(text, at) + ": " + parseProblem(e.what()));
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double ("1e999") and the like: no position, but the field.
        throw DataError(displayName, place.path(), parseProblem(e.what()));
    }
}

XmlFile DataReader::parseXml(std::string_view text, std::string displayName) {
    auto state = std::make_shared<detail::XmlFileState>();
    state->file = std::move(displayName);
    state->text = std::string(text);
    const pugi::xml_parse_result result =
        state->document.load_buffer(state->text.data(), state->text.size());
    if (!result) {
        throw DataError(state->file, "",
                        textPosition(state->text, static_cast<std::size_t>(result.offset)) + ": " +
                            result.description());
    }
    if (!state->document.document_element()) {
        throw DataError(state->file, "", "has no elements");
    }
    checkXmlNesting(state->document.document_element(), state->file, state->text);
    return XmlFile(std::move(state));
}

}  // namespace engine
