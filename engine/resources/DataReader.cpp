#include "engine/resources/DataReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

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

// nlohmann keeps the last of two equal keys; in a data file that is a slip that would
// silently drop a value, so the parse watches the keys of each object as they come.
class DuplicateKeyCheck {
  public:
    explicit DuplicateKeyCheck(const std::string& file) : file_(file) {}

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
                frames_.push_back({true, {}, {}, 0});
                break;
            case Event::array_start:
                frames_.push_back({false, {}, {}, 0});
                break;
            case Event::key: {
                Frame& top = frames_.back();
                top.key = parsed.get<std::string>();
                if (!top.keys.insert(top.key).second) {
                    throw DataError(file_, path(), "appears twice in the same object");
                }
                break;
            }
            case Event::value:
                if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().index;
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().index;
                break;
        }
        return true;
    }

  private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        std::size_t index;
    };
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

    const std::string& file_;
    std::vector<Frame> frames_;
};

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

std::string DataReader::readFile(const std::filesystem::path& file,
                                 const std::string& displayName) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        throw DataError(displayName, "", "cannot read the file: it is a folder");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataError(displayName, "",
                        std::string("cannot read the file: ") + std::strerror(errno));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw DataError(displayName, "", "cannot read the file: read error");
    return bytes.str();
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
    try {
        nlohmann::json root = nlohmann::json::parse(text, DuplicateKeyCheck(displayName));
        return DataFile(std::move(displayName), std::move(root));
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points just past the offending character.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        throw DataError(displayName, "", textPosition(text, at) + ": " + parseProblem(e.what()));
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
    return XmlFile(std::move(state));
}

}  // namespace engine
