#pragma once
// One text renderer for a suite's tests, opened once; a test skips where no font is installed.
#include <gtest/gtest.h>

#include "platform/window/TextRenderer.h"

namespace platform {

class TextRendererSuite : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        text = new TextRenderer();
        ready = text->initialise();
    }
    static void TearDownTestSuite() {
        delete text;
        text = nullptr;
    }
    void SetUp() override {
        if (!ready) GTEST_SKIP() << "no fonts installed (DejaVu Sans / Noto Sans CJK)";
    }

    static inline TextRenderer* text = nullptr;
    static inline bool ready = false;
};

}  // namespace platform
