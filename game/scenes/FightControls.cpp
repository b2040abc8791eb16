#include "game/scenes/FightControls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Joy_Stick_Handler.h"
#include "combat/UIButton.h"
#include "combat/UIJoystick.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/effects/PowerEffects.h"
#include "game/hud/IngameHud.h"
#include "game/scenes/DesktopControls.h"
#include "level/Allow_Power_Punch.h"
#include "level/ExtraPowerButtonHandler.h"
#include "level/PowerCountdown.h"
#include "level/PowerLauncher.h"
#include "localization/TextBinding.h"

namespace {

constexpr const char* kDisc = "ui-disc";
constexpr const char* kRing = "ui-ring";

// A white round picture, soft at its edge; `hole` > 0 cuts a ring out of the middle.
engine::RgbaPicture roundPicture(int size, float hole) {
    engine::RgbaPicture p(
        size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 255));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;  // 0 centre, 1 rim
            float a = std::clamp((1.0f - d) * r * 0.5f, 0.0f, 1.0f);     // soft outer edge
            if (hole > 0.0f) a *= std::clamp((d - hole) * r * 0.5f, 0.0f, 1.0f);
            p.pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(a * 255.0f);
        }
    }
    return p;
}

struct ButtonLayout {
    const char* name;
    const char* label;
    const char* action;
    bool sendsRelease;
    glm::vec2 position;  // centre, from the lower right corner in reference units
    float size;
    glm::vec4 colour;
};

engine::SceneObject* actionButton(engine::World& world, engine::SceneObject* canvas,
                                  const ButtonLayout& layout) {
    engine::SceneObject* b = engine::createWidget(world, layout.name, canvas);
    engine::layOut(*b, {1, 0}, {1, 0}, {0.5f, 0.5f}, layout.position, {layout.size, layout.size});
    auto* image = b->addComponent<engine::Image>();
    image->sprite = kDisc;
    image->color = layout.colour;
    auto* button = b->addComponent<UIButton>();
    button->actionDown = layout.action;
    if (layout.sendsRelease) button->actionUp = layout.action;

    engine::SceneObject* text = engine::createWidget(world, std::string(layout.name) + "Label", b);
    engine::layOut(*text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = text->addComponent<engine::Label>();
    label->text = layout.label;
    label->fontSize = layout.size > 120.0f ? 26 : 19;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = {1, 1, 1, 0.95f};
    label->raycastTarget = false;  // the touch belongs to the button under it
    bindKeyText(*label);
    return b;
}

// A power button: a press launches its power, which the HUD then cools down; the label
// over it counts the seconds until the power is back.
struct PowerLayout {
    const char* name;
    const char* label;
    std::string_view effect;
    glm::vec2 position;
    glm::vec4 colour;
    bool singleEnemyOnly;
    const char* refreshOnHud;
};

void powerButton(engine::World& world, engine::SceneObject* canvas, const PowerLayout& layout) {
    engine::SceneObject* b = engine::createWidget(world, layout.name, canvas);
    engine::layOut(*b, {1, 0}, {1, 0}, {0.5f, 0.5f}, layout.position, {104, 104});
    auto* image = b->addComponent<engine::Image>();
    image->sprite = kDisc;
    image->color = layout.colour;
    auto* launcher = b->addComponent<PowerLauncher>();
    launcher->effectTemplate = std::string(layout.effect);
    launcher->placement = PowerLauncher::Placement::AheadOfPlayer;
    launcher->refreshOnHud = engine::Name(layout.refreshOnHud);
    b->addComponent<engine::Button>()->onClick.bind(b, PowerLauncher::Op::Launch);

    engine::SceneObject* text = engine::createWidget(world, std::string(layout.name) + "Label", b);
    engine::layOut(*text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = text->addComponent<engine::Label>();
    label->text = layout.label;
    label->fontSize = 19;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = {1, 1, 1, 0.95f};
    label->raycastTarget = false;
    bindKeyText(*label);
    if (layout.singleEnemyOnly) {
        b->addComponent<ExtraPowerButtonHandler>()->Text = text;
    } else {
        b->addComponent<Allow_Power_Punch>()->Text = text;
    }

    // The seconds until the power is back, over the button.
    engine::SceneObject* count =
        engine::createWidget(world, std::string(layout.name) + "Count", canvas);
    engine::layOut(*count, {1, 0}, {1, 0}, {0.5f, 0.5f}, layout.position + glm::vec2(0, 72),
                   {120, 40});
    auto* seconds = count->addComponent<engine::Label>();
    seconds->fontSize = 30;
    seconds->fontStyle = engine::FontStyle::Bold;
    seconds->alignment = engine::TextAlignment::MiddleCenter;
    seconds->color = {1.0f, 0.92f, 0.6f, 1.0f};
    seconds->raycastTarget = false;
    PowerCountdown* countdown = nullptr;
    if (layout.singleEnemyOnly) {
        count->setTag("Time_Controller_sword");
        countdown = count->addComponent<TimeControllerSwordAttack>();
    } else {
        count->setTag("Time_Controller");
        countdown = count->addComponent<time_controller_for_freez>();
    }
    countdown->Hurricane_Time = seconds;
}

// The powers sit high on the right, under the pause button: out of the way of the strikes,
// and a reach a player makes only now and then.
void buildPowerButtons(engine::World& world, engine::SceneObject* canvas) {
    registerPowerEffectTemplates(world);
    const PowerLayout powers[] = {
        // The fire storm needs room only; the meteors are for a last enemy alone on screen.
        {kFirePowerButtonName,
         "FIRE",
         effects::kPowerFire,
         kHurricaneSlotPosition,
         {0.95f, 0.35f, 0.05f, 0.7f},
         false,
         "Refresh_Hurricane"},
        {kMeteorPowerButtonName,
         "METEOR",
         effects::kPowerMeteor,
         kSwordSlotPosition,
         {0.6f, 0.2f, 0.85f, 0.7f},
         true,
         "Refresh_Sword"},
    };
    for (const PowerLayout& layout : powers)
        powerButton(world, canvas, layout);
}

}  // namespace

void registerControlPictures(engine::World& world) {
    auto& resources = world.system<engine::Resources>();
    if (!resources.picture(kDisc)) resources.registerPicture(kDisc, roundPicture(128, 0.0f));
    if (!resources.picture(kRing)) resources.registerPicture(kRing, roundPicture(256, 0.82f));
}

engine::SceneObject* buildFightControls(engine::World& world) {
    registerControlPictures(world);
    engine::SceneObject* canvas = engine::createCanvas(world, "FightControls", 5);
    // Laid out like the HUD: the whole 1280x720 layout in view, so on a 4:3 tablet the
    // buttons keep to the right of the fight as they do on a phone.
    canvas->getComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::Expand;

    // The stick: a ring with its knob, resting low on the left until a thumb calls it.
    engine::SceneObject* ring = engine::createWidget(world, "JoyStick", canvas);
    ring->setTag("JoyStick");
    engine::layOut(*ring, {0, 0}, {0, 0}, {0.5f, 0.5f}, {190, 170}, {230, 230});
    auto* ringImage = ring->addComponent<engine::Image>();
    ringImage->sprite = kRing;
    ringImage->color = {1, 1, 1, 0.55f};
    engine::SceneObject* knob = engine::createWidget(world, "JoyStickKnob", ring);
    engine::layOut(*knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {104, 104});
    auto* knobImage = knob->addComponent<engine::Image>();
    knobImage->sprite = kDisc;
    knobImage->color = {1, 1, 1, 0.8f};
    knobImage->raycastTarget = false;
    auto* stick = ring->addComponent<UIJoystick>();
    stick->handle.reset(knob->getComponent<engine::RectTransform>());
    stick->radius = 70.0f;
    // The floating handler follows the first finger anywhere on the screen, which would pull
    // the stick under the right thumb's buttons too: the stick stays put where players find it.
    auto* handler = world.createObject("Joy_Stick", canvas)->addComponent<Joy_Stick_Handler>();
    handler->Joy_Stick_Outer.reset(ring);
    handler->Joy_Stick_Inner.reset(knob);
    handler->Can_Use_Joystick = false;

    // Buttons under the right thumb: the two big strikes nearest, the rest around them, all
    // kept to the right third so the fight in the middle of the screen stays in view.
    const glm::vec4 red{0.86f, 0.18f, 0.16f, 0.62f};
    const glm::vec4 orange{0.95f, 0.5f, 0.1f, 0.62f};
    const glm::vec4 blue{0.16f, 0.42f, 0.86f, 0.62f};
    const glm::vec4 green{0.2f, 0.66f, 0.3f, 0.62f};
    const glm::vec4 purple{0.56f, 0.28f, 0.82f, 0.62f};
    const glm::vec4 grey{0.3f, 0.32f, 0.36f, 0.62f};
    const ButtonLayout buttons[] = {
        {"PunchButton", "PUNCH", "Punch", false, {-215, 115}, 140, red},
        {"KickButton", "KICK", "Kick", false, {-75, 220}, 130, orange},
        {"DefendButton", "GUARD", "Defend", true, {-70, 70}, 90, blue},
        {"JumpButton", "JUMP", "Jump", false, {-80, 350}, 90, green},
        {"BoxingButton", "BOX", "AllinOne", false, {-350, 75}, 90, red},
        {"GrabButton", "GRAB", kSingleGrabAction, false, {-225, 265}, 90, purple},
        {"MagicKickButton", "MAGIC", "MAGICKICK", false, {-345, 205}, 90, purple},
        {"RunButton", "RUN", "Run", false, {-205, 395}, 85, grey},
        // The power strike: spends a stored power kill on a dash and a flying kick.
        {"PowerKickButton", "POWER KICK", "runkick", false, {-330, 340}, 90, orange},
    };
    for (const ButtonLayout& layout : buttons)
        actionButton(world, canvas, layout);
    buildPowerButtons(world, canvas);
    canvas->addComponent<DesktopControls>();
    return canvas;
}
