// What the renderer is handed: every visible widget, back to front, in screen pixels.
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;
using engine::UiDrawKind;

// On this 2400 by 1080 screen one layout unit is 1.5 pixels, as the pixelScale check below shows.
// Layout values and pixels therefore differ, and a mix-up of the two makes a test fail.
class DrawList : public uitest::UiFixture {
  protected:
    DrawList() : UiFixture({2400, 1080}) {}

    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const engine::UiDrawItem& item : ui.drawList().items)
            out.push_back(item.object->name());
        return out;
    }
    // Null means the object is not drawn. The result points into the draw list's own items, so the
    // tests look an item up again after changing a widget.
    const engine::UiDrawItem* itemOf(const SceneObject* object) {
        for (const engine::UiDrawItem& item : ui.drawList().items) {
            if (item.object == object) return &item;
        }
        return nullptr;
    }
};

// "Hud" is created before the other widgets but has sort order 2, so its "Punch" comes last.
// Within a canvas a child follows its parent and precedes the parent's next sibling: "Title" comes
// before "Back". An inactive object and a disabled Image are both left out.
TEST_F(DrawList, ListsWidgetsBackToFrontLikeTheHitTestSeesThem) {
    SceneObject* hud = engine::createCanvas(world, "Hud", 2);
    SceneObject* punch = box("Punch", {1000, 100}, {100, 100}, hud);
    SceneObject* panel = box("Panel", {640, 360}, {400, 300});
    box("Title", {200, 250}, {300, 40}, panel);
    box("Back", {640, 360}, {100, 100});
    SceneObject* hidden = box("Hidden", {640, 360}, {100, 100});
    hidden->setActive(false);
    SceneObject* off = box("Off", {640, 360}, {100, 100});
    off->getComponent<engine::Image>()->setEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Panel", "Title", "Back", "Punch"}));
    EXPECT_EQ(itemOf(punch)->canvasSortOrder, 2);
    EXPECT_EQ(itemOf(panel)->canvasSortOrder, 0);
}

TEST_F(DrawList, ItemsCarryScreenRectanglesAndTheWidgetsLook) {
    SceneObject* bar = box("HealthBar", {300, 680}, {400, 30});
    auto* image = bar->getComponent<engine::Image>();
    image->sprite = "bar_fill";
    image->color = {1, 0, 0, 1};
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = int(engine::OriginHorizontal::Left);
    image->fillAmount = 0.4f;
    image->sliceBorder = {4, 4, 4, 4};

    SceneObject* name = box("Name", {300, 640}, {400, 40});
    // box() gives the object an Image, which is switched off here so that the label is what gets
    // drawn.
    name->getComponent<engine::Image>()->setEnabled(false);
    auto* label = name->addComponent<engine::Label>();
    label->text = "RAZOR";
    label->fontSize = 24;
    label->alignment = engine::TextAlignment::MiddleLeft;
    label->font = "DejaVu Sans";

    const engine::UiDrawItem* barItem = itemOf(bar);
    ASSERT_NE(barItem, nullptr);
    EXPECT_EQ(barItem->kind, UiDrawKind::Image);
    // The rectangle is a corner and a size in pixels. The centre (300, 680) becomes (450, 1020)
    // and the size 400 by 30 becomes 600 by 45, so the corner is (450 - 300, 1020 - 22.5) = (150,
    // 997.5).
    EXPECT_EQ(barItem->screenRect, (engine::UiRect{150, 997.5f, 600, 45}));
    EXPECT_EQ(barItem->pixelScale, glm::vec2(1.5f));
    EXPECT_EQ(barItem->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(barItem->sprite, "bar_fill");
    EXPECT_EQ(barItem->imageType, engine::ImageType::Filled);
    EXPECT_EQ(barItem->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(barItem->fillAmount, 0.4f);
    // The slice border is already in pixels, 4 * 1.5 = 6. The font size further down is not: it
    // stays 24 and has to be multiplied by pixelScale to give 36.
    EXPECT_EQ(barItem->sliceBorder, glm::vec4(6.0f));

    const engine::UiDrawItem* nameItem = itemOf(name);
    ASSERT_NE(nameItem, nullptr);
    EXPECT_EQ(nameItem->kind, UiDrawKind::Label);
    EXPECT_EQ(nameItem->text, "RAZOR");
    EXPECT_EQ(nameItem->fontSize, 24);
    EXPECT_FLOAT_EQ(nameItem->fontSize * nameItem->pixelScale.y, 36.0f);
    EXPECT_EQ(nameItem->alignment, engine::TextAlignment::MiddleLeft);
    EXPECT_EQ(nameItem->font, "DejaVu Sans");
}

TEST_F(DrawList, GroupAlphasMultiplyAndInvisibleWidgetsAreLeftOutButStillTakeTouches) {
    SceneObject* panel = box("Panel", {640, 360}, {400, 300});
    SceneObject* inner = box("Inner", {200, 150}, {100, 100}, panel);
    inner->getComponent<engine::Image>()->color = {1, 1, 1, 0.8f};
    panel->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    inner->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    EXPECT_FLOAT_EQ(itemOf(panel)->color.a, 0.5f);
    // The widget's own alpha is multiplied by that of each group above it and on it: 0.8 * 0.5 *
    // 0.5 = 0.2.
    EXPECT_FLOAT_EQ(itemOf(inner)->color.a, 0.2f);

    // A cool-down overlay at alpha 0 is not drawn, yet it still blocks the button below
    // until it stops taking touches.
    SceneObject* overlay = box("Overlay", {640, 360}, {100, 100});
    overlay->getComponent<engine::Image>()->color.a = 0.0f;
    EXPECT_EQ(itemOf(overlay), nullptr);
    // The hit test takes screen pixels, so the layout point (640, 360) is asked for as (960, 540).
    EXPECT_EQ(ui.findTopmost({960, 540}), overlay);
    overlay->getComponent<engine::Image>()->raycastTarget = false;
    // "Inner" also lies at that point: its panel's corner is (440, 210), and adding (200, 150)
    // gives (640, 360).
    EXPECT_EQ(ui.findTopmost({960, 540}), inner);

    // An empty fill and an empty label draw nothing.
    auto* image = inner->getComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillAmount = 0.0f;
    EXPECT_EQ(itemOf(inner), nullptr);
    inner->getComponent<engine::Image>()->setEnabled(false);
    inner->addComponent<engine::Label>();
    EXPECT_EQ(itemOf(inner), nullptr);
}

TEST_F(DrawList, RawImagesShowAPictureOnlyWhenItIsWhole) {
    SceneObject* promo = engine::createWidget(world, "Promo", canvasObject);
    auto* raw = promo->addComponent<engine::RawImage>();
    EXPECT_EQ(itemOf(promo), nullptr);  // nothing downloaded yet
    // A picture of 2 by 1 pixels at 4 bytes each needs exactly the 8 bytes given here.
    raw->picture = std::make_shared<engine::RgbaPicture>(2, 1, std::vector<std::uint8_t>(8, 255));
    raw->uvRect = {0, 0, 0.5f, 1};
    const engine::UiDrawItem* item = itemOf(promo);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, UiDrawKind::RawImage);
    EXPECT_EQ(item->picture, raw->picture.get());
    EXPECT_EQ(item->uvRect, (engine::UiRect{0, 0, 0.5f, 1}));

    auto second = std::make_shared<engine::RgbaPicture>(2, 1, std::vector<std::uint8_t>(8, 0));
    // Two pictures of the same size still get different serials, so they can be told apart by that
    // number alone.
    EXPECT_NE(second->serial, raw->picture->serial);
    // Fewer bytes than its size says: never handed to the renderer.
    raw->picture = std::make_shared<engine::RgbaPicture>(4, 4, std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(itemOf(promo), nullptr);
    // The incomplete picture is still set, so the named texture is drawn in its place.
    raw->texture = "promo_fallback";
    ASSERT_NE(itemOf(promo), nullptr);
    EXPECT_EQ(itemOf(promo)->texture, "promo_fallback");
}

}  // namespace
