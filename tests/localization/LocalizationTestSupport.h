#pragma once
// A world with the game's language files, a label factory and a log kept quiet.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "localization/LanguageNumber.h"

namespace localization_test {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    void TearDown() override { engine::Log::setEcho(true); }

    void choose(int language) { LanguageNumber::store(world, language); }

    // An active label object showing `text`.
    engine::Label& label(const std::string& text, const std::string& name = "Label") {
        auto* l = world.createObject(name)->addComponent<engine::Label>();
        l->text = text;
        return *l;
    }

    // Takes the label's object away and back, as a panel swap does.
    static void reEnable(engine::Label& l) {
        l.object().setActive(false);
        l.object().setActive(true);
    }

    engine::World world;
};

// Code points of a UTF-8 text, for checks on letter forms.
std::u32string codePoints(const std::string& utf8);

}  // namespace localization_test
