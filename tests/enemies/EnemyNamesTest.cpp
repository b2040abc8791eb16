/*
 * Checks how a name list is split, how a name is drawn from it, and how an enemy names itself. The
 * first two tests call the free functions directly. The Names tests set the fields of an EnemyAI
 * before its first frame, because the name is drawn at start.
 */
#include "enemies/EnemyNames.h"
#include "engine/resources/Resources.h"
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

TEST(EnemyNames, SplittingKeepsTheEmptyPiecesOfEveryLineBreak) {
    // Each break character splits by itself, so the pair \r\n leaves an empty piece between "Vex"
    // and "Brick".
    EXPECT_EQ(splitNameLines("Vex\r\nBrick\n\nMoss"),
              (std::vector<std::string>{"Vex", "", "Brick", "", "Moss"}));
    EXPECT_EQ(splitNameLines(""), (std::vector<std::string>{""}));
}

TEST(EnemyNames, DrawsSkipEmptyPiecesAndGiveUpAfterAHundred) {
    engine::Random::seed(3);
    const std::vector<std::string> mostlyEmpty{"", "", "", "Rook", ""};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(drawEnemyName(mostlyEmpty), "Rook");
    EXPECT_EQ(drawEnemyName({"", ""}), "");
    EXPECT_EQ(drawEnemyName({}), "");
}

struct Names : EnemyWorld {};

TEST_F(Names, AnEnemyDrawsItsNameFromTheListAtStart) {
    // The closing line break adds an empty fourth piece, which must not become the name.
    world.system<engine::Resources>().registerText("EnemyNames.txt", "Vex\nBrick\nMoss\n");
    addPlayer();
    EnemyAI* ai = addEnemy({20, 0, 0});
    ai->pickARandomName = true;
    frames(1);
    EXPECT_TRUE(ai->enemyName == "Vex" || ai->enemyName == "Brick" || ai->enemyName == "Moss")
        << ai->enemyName;
    EXPECT_EQ(ai->displayName(), ai->enemyName);
}

TEST_F(Names, WithoutAListTheNameStaysEmptyAndTheLogSaysWhy) {
    engine::Log::clear();
    addPlayer();
    EnemyAI* ai = addEnemy({20, 0, 0});
    ai->enemyNamesList = "NoSuchNames.txt";
    ai->pickARandomName = true;
    frames(1);
    EXPECT_EQ(ai->enemyName, "");
    EXPECT_TRUE(engine::Log::contains(
        "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy "
        "names and put it in the 'Resources' folder."));
}

}  // namespace
}  // namespace enemytest
