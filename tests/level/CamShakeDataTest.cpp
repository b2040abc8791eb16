/*
 * Checks the reader of the camera shake settings from three sides. The game's own file must load
 * and give curves that come to rest, a small text in memory must carry its fields onto a CamShake,
 * and texts broken in one place must be refused with a message that names the place. The refusals
 * all start from kGood, in which each case swaps a single fragment, so the reader has one mistake
 * to report.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/DataReader.h"
#include "level/CamShake.h"
#include "level/CamShakeData.h"

namespace {

TEST(CamShakeData, TheGamesFileLoadsAndShakesSettleBackToRest) {
    const CamShakeData data = readCamShakeData();
    for (const ShakeCurve* curve : {&data.camShakeX, &data.camShakeY, &data.camShakeZ}) {
        // An empty curve evaluates to zero everywhere and would pass both checks below, so it has
        // to be ruled out first.
        ASSERT_FALSE(curve->keys.empty());
        EXPECT_EQ(curve->evaluate(0.0f), 0.0f);
        // A shake reads the curves up to half their length; they must be still by then.
        EXPECT_EQ(curve->evaluate(0.5f), 0.0f);
    }
    EXPECT_GT(data.multiplier, 0.0f);
    EXPECT_GT(data.time, 0.0f);
}

TEST(CamShakeData, AppliesEveryFieldToTheShake) {
    const CamShakeData data = readCamShakeData(engine::DataReader::parse(
        R"({"camShakeX": [[0, 0.5]], "camShakeY": [[0, 1], [1, 0]], "camShakeZ": [[0.5, 2]],
            "multiplier": 3, "randomize": true, "time": 0.8})",
        "data/camshake.json"));
    CamShake shake;
    data.applyTo(shake);
    EXPECT_EQ(shake.camShakeX.keys.size(), 1u);
    EXPECT_EQ(shake.camShakeY.keys.size(), 2u);
    // The only key of this curve is at time 0.5, and a curve holds its first value before its
    // first key, so time 0 already gives 2.
    EXPECT_FLOAT_EQ(shake.camShakeZ.evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(shake.multiplier, 3.0f);
    EXPECT_TRUE(shake.randomize);
    EXPECT_FLOAT_EQ(shake.time, 0.8f);
}

// One way to break kGood: the text in replace is cut out and the text in with goes in its place.
// The what text becomes part of the test's name, so it must be unique and made of letters, digits
// and spaces.
struct BadFile {
    const char* what;
    std::string replace;  // the field, as it appears in the good file below
    std::string with;
    std::string expectedMessage;
};

// The fragments in the table below must match this text to the character, spaces included. The
// search takes the first match, so a fragment that occurs twice would break the earlier place.
const std::string kGood =
    R"({"camShakeX": [[0, 0], [0.5, 0]], "camShakeY": [[0, 0]], "camShakeZ": [[0, 0]],)"
    R"( "multiplier": 1, "randomize": false, "time": 0.5})";

class RefusedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedFile, NamesTheFileAndTheField) {
    std::string text = kGood;
    const std::size_t at = text.find(GetParam().replace);
    // Catches a table entry that no longer matches kGood. Going on with npos would make
    // string::replace throw std::out_of_range and hide the cause.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().replace.size(), GetParam().with);
    try {
        readCamShakeData(engine::DataReader::parse(text, "data/camshake.json"));
        // Reached only when the reader took the broken text without throwing.
        FAIL() << "accepted: " << text;
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expectedMessage), std::string::npos)
            << e.what();
    }
}

// Fragments that remove a field take a comma with them, so the text stays valid JSON and the
// reader gets as far as the missing field. Indices in messages count from zero: camShakeX[1] is
// the second key. "times not rising" puts two keys at time 0, so equal times are refused as well
// as falling ones. The misspelt field leaves randomize missing too, yet the message must name the
// unknown field.
INSTANTIATE_TEST_SUITE_P(
    CamShakeData, RefusedFile,
    ::testing::Values(
        BadFile{"missing curve", R"("camShakeZ": [[0, 0]],)", "",
                "data/camshake.json: camShakeZ: is missing"},
        BadFile{"empty curve", R"("camShakeY": [[0, 0]])", R"("camShakeY": [])",
                "data/camshake.json: camShakeY: expected a list of at least one"},
        BadFile{"curve not a list", R"("camShakeY": [[0, 0]])", R"("camShakeY": 4)",
                "data/camshake.json: camShakeY: expected a list of at least one"},
        BadFile{"key not a pair", "[0.5, 0]", "[0.5]",
                "data/camshake.json: camShakeX[1]: expected"},
        BadFile{"time past the end", "[0.5, 0]", "[1.5, 0]",
                "camShakeX[1]: time must be between 0 and 1"},
        BadFile{"times not rising", "[0.5, 0]", "[0, 0.2]", "camShakeX[1]: times must rise"},
        BadFile{"huge offset", "[0.5, 0]", "[0.5, 40]",
                "camShakeX[1]: offset must be between -5 and 5"},
        BadFile{"negative multiplier", R"("multiplier": 1)", R"("multiplier": -1)",
                "data/camshake.json: multiplier: must be between"},
        BadFile{"missing time", R"(, "time": 0.5)", "", "data/camshake.json: time"},
        BadFile{"zero time", R"("time": 0.5)", R"("time": 0)", "time: must be between"},
        BadFile{"randomize not a bool", R"("randomize": false)", R"("randomize": "yes")",
                "data/camshake.json: randomize"},
        BadFile{"misspelt field", R"("randomize")", R"("randomise")",
                "data/camshake.json: randomise: is not a known field"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in the names of parameterised
        // tests.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(CamShakeData, AFileThatIsNotAnObjectIsRefused) {
    // A list is valid JSON, so what gets refused here is the shape of the data and not its syntax.
    EXPECT_THROW(readCamShakeData(engine::DataReader::parse("[1, 2]", "data/camshake.json")),
                 engine::DataError);
}

}  // namespace
