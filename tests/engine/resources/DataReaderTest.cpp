// Data files: every fault names the file and the field, so a bad file can be refused with a
// message that says what to fix.
#include <functional>

#include "engine/core/Log.h"
#include "engine/resources/DataReader.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

namespace engine {
namespace {

// Rex is well formed but has no speed; Ivy holds a wrong type, a fraction, a short list or a
// number too large in nearly every field. The text itself is valid JSON, so parsing succeeds and
// the faults appear only when a field is read. Changing a value here changes the messages expected
// below.
constexpr const char* kFighters = R"({
  "fighters": [
    {"name": "Rex", "damage": 12.5, "hits": 3, "counter": true, "offset": [0, 1, 0.5]},
    {"name": "Ivy", "damage": "ten", "hits": 2.5, "counter": 1, "offset": [0, 1],
     "speed": 150, "combo": 10000000000, "reach": 1e300, "tags": ["fast", 3]}
  ]
})";

// The read is a function, so one table can ask for different types and ranges of the same file.
struct FieldCase {
    const char* name;
    std::function<void(const DataFile&)> read;
    const char* expected;  // the whole what() of the fault
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class DataReaderFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DataReaderFields, AFaultNamesFileFieldAndProblem) {
    const DataFile f = DataReader::parse(kFighters, "data/fighters.json");
    try {
        GetParam().read(f);
        // Reached only if the read raised nothing. FAIL records the failure and returns from the
        // test without throwing, so the catch below does not swallow it.
        FAIL() << "no fault";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), GetParam().expected);
        EXPECT_EQ(e.file, "data/fighters.json");
    }
}

// The lambdas take auto&, which makes f a dependent type: without the word template, the < after
// require would be read as less-than. List indices count from 0. A path that breaks off names the
// first step that fails, so fighters[5].damage is reported as fighters[5]. The two size cases
// differ in kind: 10000000000 is whole but beyond an int's 2147483647, while 1e300 fits a double
// but not a float, whose limit is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataReaderFields,
    ::testing::Values(
        FieldCase{"MissingField", [](auto& f) { f.template require<float>("fighters[0].speed"); },
                  "data/fighters.json: fighters[0].speed: missing"},
        FieldCase{"WrongType", [](auto& f) { f.template require<float>("fighters[1].damage"); },
                  "data/fighters.json: fighters[1].damage: expected a number, got a string"},
        FieldCase{"NotWhole", [](auto& f) { f.template require<int>("fighters[1].hits"); },
                  "data/fighters.json: fighters[1].hits: expected a whole number, got 2.5"},
        FieldCase{"OutOfRange",
                  [](auto& f) { f.template require<int>("fighters[1].speed", 1, 100); },
                  "data/fighters.json: fighters[1].speed: must be between 1 and 100, got 150"},
        FieldCase{"TooLargeForInt", [](auto& f) { f.template require<int>("fighters[1].combo"); },
                  "data/fighters.json: fighters[1].combo: 10000000000 is out of range for a "
                  "whole number here"},
        FieldCase{"TooLargeForFloat",
                  [](auto& f) { f.template require<float>("fighters[1].reach"); },
                  "data/fighters.json: fighters[1].reach: 1e+300 is too large for a number here"},
        FieldCase{"BoolGotNumber", [](auto& f) { f.template require<bool>("fighters[1].counter"); },
                  "data/fighters.json: fighters[1].counter: expected true or false, got a number"},
        FieldCase{"ShortVector",
                  [](auto& f) { f.template require<glm::vec3>("fighters[1].offset"); },
                  "data/fighters.json: fighters[1].offset: expected a list of 3 numbers, got a "
                  "list of 2"},
        FieldCase{"BadListEntry",
                  [](auto& f) { f.template require<std::vector<std::string>>("fighters[1].tags"); },
                  "data/fighters.json: fighters[1].tags[1]: expected a string, got a number"},
        FieldCase{"IndexPastTheEnd", [](auto& f) { f.node("fighters[5].damage"); },
                  "data/fighters.json: fighters[5]: missing (the list has 2 entries)"},
        FieldCase{"FieldOfANumber", [](auto& f) { f.node("fighters[0].damage.min"); },
                  "data/fighters.json: fighters[0].damage.min: expected it inside an object, but "
                  "fighters[0].damage is a number"},
        FieldCase{"StringAsName",
                  [](auto& f) { f.template require<std::string>("fighters[0].hits"); },
                  "data/fighters.json: fighters[0].hits: expected a string, got a number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataReader, GoodFieldsReadByPathOrByWalking) {
    const DataFile f = DataReader::parse(kFighters, "data/fighters.json");
    EXPECT_FLOAT_EQ(f.require<float>("fighters[0].damage"), 12.5f);
    EXPECT_EQ(f.require<int>("fighters[0].hits", 1, 5), 3);
    EXPECT_EQ(f.require<glm::vec3>("fighters[0].offset"), glm::vec3(0, 1, 0.5f));
    // Each step down returns a node that remembers its path, which is how a fault found while
    // walking can name the same place as one found by path.
    const DataNode rex = f.root()["fighters"].at(0);
    EXPECT_EQ(rex.path(), "fighters[0]");
    EXPECT_EQ(rex.get<std::string>("name"), "Rex");
    EXPECT_TRUE(rex.get<bool>("counter"));
    EXPECT_FLOAT_EQ(rex.getOr<float>("speed", 4.0f), 4.0f) << "missing: the fallback";
    // The fallback covers absence only. Ivy's damage is there but is the text "ten", so the fault
    // is raised instead of 1.0 being returned.
    EXPECT_THROW(f.root()["fighters"].at(1).getOr<float>("damage", 1.0f), DataError)
        << "present but wrong is still a fault";
    EXPECT_EQ(f.root()["fighters"].items().size(), 2u);
}

TEST(DataReader, CollectingReadsReportEveryFaultAtOnce) {
    const DataFile f = DataReader::parse(kFighters, "data/fighters.json");
    // The initial values show what a read left untouched: damage stays 0 after a fault and speed
    // stays 7 when the field is absent.
    struct Fighter {
        std::string name;
        float damage = 0;
        int hits = 0;
        float speed = 7;
    };
    std::vector<Fighter> fighters;
    for (const DataNode& n : f.root()["fighters"].items()) {
        Fighter fighter;
        // Unlike get, read does not throw: it notes the fault with the file and carries on, so one
        // pass over the list finds them all.
        n.read("name", fighter.name);
        n.read("damage", fighter.damage);
        n.read("hits", fighter.hits, 1, 10);
        // A missing optional field is no fault, so Rex keeps 7 and adds nothing to the errors,
        // while Ivy's 150 is taken.
        n.readOptional("speed", fighter.speed);
        fighters.push_back(fighter);
    }
    EXPECT_EQ(fighters[0].name, "Rex");
    EXPECT_FLOAT_EQ(fighters[0].speed, 7.0f);
    EXPECT_FLOAT_EQ(fighters[1].speed, 150.0f);
    EXPECT_FLOAT_EQ(fighters[1].damage, 0.0f) << "a bad field leaves the value alone";

    ASSERT_FALSE(f.ok());
    // The faults were met through nodes but are listed by the file, in the order of reading: "ten"
    // for damage, then 2.5 for hits.
    ASSERT_EQ(f.errors().size(), 2u);
    EXPECT_EQ(f.errors()[0].field, "fighters[1].damage");
    EXPECT_EQ(f.errors()[1].field, "fighters[1].hits");
    try {
        f.check();
        FAIL();
    } catch (const DataError& e) {
        // One exception carries all the faults: its field is that of the first, and its text holds
        // the others on lines of their own, which the leading newline in the next check proves.
        EXPECT_EQ(e.field, "fighters[1].damage");
        EXPECT_NE(std::string(e.what()).find("\ndata/fighters.json: fighters[1].hits: "),
                  std::string::npos);
    }
    // The log is shared by the whole program; without clearing it, lines from elsewhere would
    // spoil the count of 2 below.
    Log::clear();
    // The counterpart of check that does not throw: it writes one log line per fault and returns
    // false.
    EXPECT_FALSE(f.report());
    EXPECT_TRUE(
        Log::contains("data/fighters.json: fighters[1].damage: expected a number, got a string"));
    EXPECT_EQ(Log::lines().size(), 2u);

    // A loader's own check words its fault at the same place.
    const DataError own = f.root()["fighters"].at(0).errorAt("weapon", "no weapon named 'axe'");
    // errorAt hands back the fault as a value, with the node's path put before the field, and
    // leaves throwing it to the caller.
    EXPECT_STREQ(own.what(), "data/fighters.json: fighters[0].weapon: no weapon named 'axe'");
}

// Only the start of the message is given, up to the line and column, so the parser's own wording
// of the reason is not pinned down.
struct MalformedCase {
    const char* name;
    const char* text;
    const char* expectedStart;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class DataReaderMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(DataReaderMalformed, AMalformedFileNamesFileAndPlace) {
    try {
        DataReader::parse(GetParam().text, "data/levels.json");
        FAIL() << "parsed";
    } catch (const DataError& e) {
        const std::string what = e.what();
        // substr shortens to what is there, so a message shorter than expected fails the
        // comparison instead of throwing.
        EXPECT_EQ(what.substr(0, std::string(GetParam().expectedStart).size()),
                  GetParam().expectedStart)
            << what;
        EXPECT_GT(what.size(), std::string(GetParam().expectedStart).size()) << "says why";
        // A syntax error belongs to a place in the text and not to a field, so the field stays
        // empty.
        EXPECT_EQ(e.field, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataReaderMalformed,
    ::testing::Values(
        MalformedCase{"Empty", "", "data/levels.json: line 1, column 1: "},
        MalformedCase{"MissingValue", "{\n  \"waves\": 3,\n  \"time\": \n}",
                      "data/levels.json: line 4, column 1: "},
        MalformedCase{"TrailingComma", "[1, 2,\n]", "data/levels.json: line 2, column 1: "},
        MalformedCase{"Truncated", "{\"waves\": [1, 2", "data/levels.json: line 1, column "},
        MalformedCase{"TwoDocuments", "{} {}", "data/levels.json: line 1, column 4: "},
        MalformedCase{"NotJsonAtAll", "waves = 3", "data/levels.json: line 1, column 1: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Wraps the number 1 in the given number of levels: nested(2, "[", "]") gives [[1]], and two
// levels of the object opening give {"a": {"a": 1}}.
std::string nested(std::size_t levels, const std::string& open, const std::string& close) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += open;
    text += "1";
    for (std::size_t i = 0; i < levels; ++i)
        text += close;
    return text;
}

// Text and expectations are std::string because several rows build their text with nested, whose
// temporary result would be gone by the time the test runs if only a pointer were kept.
struct ParseFaultCase {
    const char* name;
    std::string text;
    std::string expectedStart;  // file and field
    std::string expectedEnd;    // why
};

void PrintTo(const ParseFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class DataReaderParseFaults : public ::testing::TestWithParam<ParseFaultCase> {};

// Faults the parser meets on its way are refused like any other, naming the field: nothing
// escapes as a stray library exception, and no nesting reaches the stack's end later on.
TEST_P(DataReaderParseFaults, NameTheFieldTheyMeetItIn) {
    try {
        DataReader::parse(GetParam().text, "data/fighters.json");
        FAIL() << "parsed";
    } catch (const DataError& e) {
        const std::string what = e.what();
        // Only the two ends are compared, since the path in the middle grows with the nesting. The
        // output is cut to 300 characters to keep a failure readable.
        EXPECT_TRUE(what.starts_with(GetParam().expectedStart)) << what.substr(0, 300);
        EXPECT_TRUE(what.ends_with(GetParam().expectedEnd)) << what.substr(0, 300);
    }
}

// 1e999 lies beyond the largest double, about 1.8e308, so it fails during parsing, unlike the
// 1e300 above, which fails when read as a float. The nesting rows go from 65 levels, one more than
// allowed, to 200000, which a parser or destructor recursing once per level might not survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataReaderParseFaults,
    ::testing::Values(
        ParseFaultCase{
            "NumberBeyondADouble", R"({"fighters": [{"damage": 1}, {"damage": 1e999}]})",
            "data/fighters.json: fighters[1].damage: ", "number overflow parsing '1e999'"},
        ParseFaultCase{"NegativeBeyondADouble", "[1, 2, -1e999]",
                       "data/fighters.json: [2]: ", "number overflow parsing '-1e999'"},
        ParseFaultCase{"ListsNestedTooDeep", nested(200000, "[", "]"),
                       "data/fighters.json: [0][0][0]", ": nests deeper than 64 levels"},
        ParseFaultCase{"ObjectsNestedTooDeep", nested(10000, R"({"a": )", "}"),
                       "data/fighters.json: a.a.a.a", ": nests deeper than 64 levels"},
        ParseFaultCase{"JustTooDeep", nested(65, "[", "]"), "data/fighters.json: [0]",
                       ": nests deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataReader, NestingUpToTheLimitAndTextUpToItsLengthRead) {
    // Exactly 64 levels pass; together with the 65 of the table above, this fixes the limit from
    // both sides.
    EXPECT_NO_THROW(DataReader::parse(nested(64, "[", "]"), "data/x.json"));
    // Both texts pass the parser, although b is one byte too long. The length limit applies when
    // the field is read as text, which is why only the second get throws.
    const DataFile f = DataReader::parse(
        R"({"a": ")" + std::string(4096, 'x') + R"(", "b": ")" + std::string(4097, 'x') + "\"}",
        "data/fighters.json");
    EXPECT_EQ(f.root().get<std::string>("a").size(), 4096u);
    try {
        f.root().get<std::string>("b");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "data/fighters.json: b: is 4097 bytes long, more than the 4096 a text field "
                     "may hold");
    }
}

TEST(DataReader, AKeyWrittenTwiceIsRefusedWithItsPath) {
    // The first fighter's damage is no duplicate, as it sits in another object. Only the second
    // object repeats the key, and the path points to that one.
    const char* text = R"({"fighters": [{"damage": 1}, {"damage": 2, "hits": 1, "damage": 3}]})";
    try {
        DataReader::parse(text, "data/fighters.json");
        FAIL() << "parsed";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "data/fighters.json: fighters[1].damage: appears twice in the same object");
    }
    EXPECT_NO_THROW(DataReader::parse(R"([{"a": 1}, {"a": 2}, [{"a": 3}]])", "data/ok.json"))
        << "the same key in different objects is fine";
}

TEST(DataReader, AMisspeltFieldIsReported) {
    const DataFile f =
        DataReader::parse(R"({"waves": 3, "damgae": 4, "time": 60})", "data/levels.json");
    // The check records the unknown name with the file and returns false instead of throwing. The
    // known field "damage" is absent, yet only one error is expected, so missing names are not its
    // concern; an empty object passes for the same reason.
    EXPECT_FALSE(f.root().checkKnownFields({"waves", "damage", "time"}));
    ASSERT_EQ(f.errors().size(), 1u);
    EXPECT_STREQ(f.errors()[0].what(), "data/levels.json: damgae: is not a known field");
    EXPECT_TRUE(DataReader::parse("{}", "data/x.json").root().checkKnownFields({"waves"}));
}

// The base class supplies the write helper and the root folder used by the tests below.
class DataReaderFiles : public test::TempDataRoot {};

TEST_F(DataReaderFiles, FilesOpenFromTheDataRoot) {
    // The three leading bytes are the UTF-8 byte order mark, which some editors put at the start
    // of a file. JSON has no place for it, so it must be skipped before parsing.
    write("fighters.json", "\xEF\xBB\xBF{\"fighters\": [{\"damage\": 4}]}");
    const DataFile f = DataReader::open("fighters.json");
    // Messages use the name under data/, not the real folder the file was opened from.
    EXPECT_EQ(f.name(), "data/fighters.json");
    EXPECT_EQ(f.require<int>("fighters[0].damage"), 4);

    try {
        DataReader::open("prices.json");
        FAIL();
    } catch (const DataError& e) {
        // The last part is the system's own text for a missing file, as POSIX systems word it.
        EXPECT_STREQ(e.what(), "data/prices.json: cannot read the file: No such file or directory");
    }
}

constexpr const char* kLanguage = R"(<?xml version="1.0" encoding="utf-8"?>
<language name="English" number="1">
  <word key="PLAY">Play</word>
  <word text="Settings"/>
  <word key="STORE" size="big">Store</word>
</language>
)";

TEST_F(DataReaderFiles, XmlFaultsNameFileElementAndLine) {
    write("lang/english.xml", kLanguage);
    const XmlFile f = DataReader::openXml("lang/english.xml");
    const XmlNode language = f.root();
    EXPECT_EQ(language.name(), "language");
    EXPECT_EQ(language.attribute<int>("number"), 1);
    // The words come in document order and are numbered from 0 in paths, so words[1] is word[1] in
    // a message.
    const std::vector<XmlNode> words = language.children("word");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].attribute<std::string>("key"), "PLAY");
    EXPECT_EQ(words[0].text(), "Play");
    EXPECT_EQ(words[1].line(), 4);
    EXPECT_EQ(words[2].attributeOr<std::string>("colour", "white"), "white");

    try {
        // Asking for a required attribute throws at once and leaves no trace in the file's errors,
        // as the count of 2 further down shows.
        words[1].attribute<std::string>("key");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "data/lang/english.xml: language/word[1]@key: missing (line 4)");
    }
    int size = 0;
    EXPECT_FALSE(words[2].read("size", size));
    // child returns the first match, whose key is "PLAY" and therefore no whole number. This is
    // the second recorded fault, after size="big".
    EXPECT_FALSE(language.child("word").read("key", size));
    ASSERT_EQ(f.errors().size(), 2u);
    EXPECT_STREQ(f.errors()[0].what(),
                 "data/lang/english.xml: language/word[2]@size: expected a whole number, got "
                 "\"big\" (line 5)");
    // A required child that does not exist throws, whereas check throws on account of the two
    // faults recorded earlier.
    EXPECT_THROW(language.child("phrase"), DataError);
    EXPECT_THROW(f.check(), DataError);
}

TEST_F(DataReaderFiles, WhatIsNotASmallRegularFileIsRefused) {
    // One byte over the limit, which is 8 * 1024 * 1024 = 8388608. The content is plain spaces, as
    // the size must be refused before anything is parsed.
    write("huge.json", std::string(DataReader::kMaxFileBytes + 1, ' '));
    std::filesystem::create_directories(root / "folder.json");
    // /dev/zero never reaches an end, so the kind of file has to be checked before reading; going
    // by size or reading to the end would not do.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {root / "huge.json", "is larger than the 8388608 bytes a file of the game may hold"},
        {root / "folder.json", "cannot read the file: it is a folder"},
        {"/dev/zero", "cannot read the file: it is not a regular file"},
    };
    for (const auto& [file, expected] : cases) {
        try {
            // The second argument is only the name for messages, which is why all three faults
            // speak of data/x.json whatever path was read.
            DataReader::readFile(file, "data/x.json");
            FAIL() << file;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("data/x.json: ") + expected);
        }
    }
}

TEST(DataReaderXml, ElementsNestedTooDeepAreRefusedWithTheirLine) {
    std::string text = "<language>\n";
    for (int i = 0; i < 10000; ++i)
        text += "<w>";
    for (int i = 0; i < 10000; ++i)
        text += "</w>";
    text += "\n</language>";
    try {
        DataReader::parseXml(text, "data/lang/english.xml");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "data/lang/english.xml: line 2, column 191: elements nest deeper than 64 "
                     "levels");
    }
    std::string deepEnough = "<language>";
    // 63 inner elements and the root make exactly 64 levels, which must still parse.
    for (int i = 0; i < 63; ++i)
        deepEnough += "<w>";
    for (int i = 0; i < 63; ++i)
        deepEnough += "</w>";
    EXPECT_NO_THROW(DataReader::parseXml(deepEnough + "</language>", "data/lang/english.xml"));
}

TEST(DataReaderXml, AMalformedXmlFileNamesItsPlace) {
    try {
        DataReader::parseXml("<language>\n  <word key=\"PLAY\">Play</wrd>\n</language>",
                             "data/lang/english.xml");
        FAIL();
    } catch (const DataError& e) {
        // rfind with position 0 can only match at the very start, so a result of 0 means the
        // message begins with this text. The column is left open.
        EXPECT_EQ(std::string(e.what()).rfind("data/lang/english.xml: line 2, column ", 0), 0u)
            << e.what();
    }
    // An empty text has no root element, so it is a fault and not an empty document.
    EXPECT_THROW(DataReader::parseXml("", "data/lang/empty.xml"), DataError);
}

}  // namespace
}  // namespace engine
