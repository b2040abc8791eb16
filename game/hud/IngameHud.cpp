/*
 * Builds the display shown during the fight, wires it to a new IngameGui on the given canvas and
 * returns that controller. buildIngameHud puts the canvas to sleep, adds the controller, links the
 * touch controls, and then lets the helpers build bars, counters and buttons below one full-screen
 * panel. The helpers either return the label or image that changes later or store it in the gui
 * themselves. buildHudPanels adds the larger screens last, and only then does the canvas get its
 * former state back. Items, store, boss bar and ammunition belong to levels alone.
 */
#include "game/hud/IngameHud.h"

#include "combat/Joy_Stick_Handler.h"
#include "combat/UIButton.h"
#include "combat/UIHUDHealthBar.h"
#include "engine/core/World.h"
#include "engine/ui/BoundOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "game/fighters/FighterData.h"
#include "game/hud/FighterPortraits.h"
#include "game/hud/HudKit.h"
#include "game/hud/HudPanels.h"
#include "level/CountUpText.h"
#include "level/HitComboCounter.h"
#include "level/IngameGui.h"
#include "level/Ingame_Player_Image_Name.h"
#include "level/store_item_controller.h"
#include "localization/TextBinding.h"
#include "menus/WidgetKit.h"

namespace {

using hud::label;
using hud::panelBox;
using WidgetKit::anchored;

// Anchors are fractions of the parent, with y counted from the bottom. An offset from a top anchor
// therefore needs a negative y to move into the screen, and one from the right edge a negative x.
const glm::vec2 kTopLeft{0.0f, 1.0f};
const glm::vec2 kTopRight{1.0f, 1.0f};
const glm::vec2 kBottomRight{1.0f, 0.0f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.5f};

constexpr float kBarWidth = 240.0f;
// The frame is 250 wide, so it spans 133 to 383 from the edge. On the player's side the portrait
// ring ends at 126, which leaves 7 between them.
constexpr float kBarX = 258.0f;  // centre of a bar from its screen edge

// A health bar: a dark frame, the fill as a slider nobody can drag.
engine::Slider* healthBar(engine::World& world, engine::SceneObject* parent, glm::vec2 anchor,
                          glm::vec2 offset, bool rightToLeft, bool tagAsPlayers) {
    // The frame is 250 by 32, and the fill's inset of 10 below gives 240 by 22, the size of the
    // back. Changing one of these sizes means changing the others.
    engine::SceneObject* frame =
        panelBox(world, "Frame", parent, anchor, offset, {kBarWidth + 10.0f, 32.0f},
                 {0.0f, 0.0f, 0.0f, 0.7f}, hud::kRound);
    // Added before the fill, so it lies beneath it and shows where health is gone.
    engine::SceneObject* back = panelBox(world, "Back", frame, {0.5f, 0.5f}, {0.0f, 0.0f},
                                         {kBarWidth, 22.0f}, {0.32f, 0.06f, 0.05f, 1.0f});
    engine::SceneObject* fill = panelBox(world, "Fill", frame, {0.5f, 0.5f}, {0.0f, 0.0f},
                                         {kBarWidth, 22.0f}, hud::kWhite, hud::kHealthFill);
    // The slider stretches its fill over the frame: the size is the inset from its edges.
    engine::layOut(*fill, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-10.0f, -10.0f});
    auto* fillImage = fill->getComponent<engine::Image>();
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    // Origin 0 holds the left end of the fill and 1 the right end. The player's bar uses 0 and the
    // enemy's 1, so each empties towards its own side of the screen.
    fillImage->fillOrigin = rightToLeft ? 1 : 0;
    // The fighter's own bar turns red when low: the health system colours the tagged image.
    if (tagAsPlayers) fill->setTag("health_bar");
    (void)back;
    // The slider sits on the frame, not on the fill, so the returned slider's object is the whole
    // bar; namePlate relies on this to attach its plate.
    auto* slider = frame->addComponent<engine::Slider>();
    slider->fillRect.reset(fill->getComponent<engine::RectTransform>());
    slider->interactable = false;
    // Starts full without telling listeners, since nothing has happened to the fighter yet.
    slider->setValueWithoutNotify(1.0f);
    // Lets touches pass through the frame and everything below it to whatever lies behind.
    auto* group = frame->addComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    return slider;
}

// A dark plate under a fighter's name, over the bar and shown with it: the name stays readable
// over a bright sky or billboard.
void namePlate(engine::World& world, engine::SceneObject& bar) {
    // At 38 above the bar's centre the plate spans 20 to 56, clear of the bar's upper edge at 16.
    // The name itself is a child of the root, at y = -32, which matches -70 + 38: moving the bar
    // means moving the name too.
    panelBox(world, "NamePlate", &bar, {0.5f, 0.5f}, {0.0f, 38.0f}, {kBarWidth + 10.0f, 36.0f},
             {0.0f, 0.0f, 0.0f, 0.42f}, hud::kRound);
}

void buildPlayerBar(engine::World& world, engine::SceneObject* canvas, const IngameHudParts& p) {
    // A root without size in the screen's corner: children anchored to its middle have offsets
    // that count from that corner.
    engine::SceneObject* root =
        anchored(world, kPlayerBarName, canvas, kTopLeft, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Added before the portrait so that it lies behind it. The disc is 112 wide and the portrait
    // 102, which leaves a gold rim of 5 at the sides.
    panelBox(world, "Ring", root, {0.5f, 0.5f}, {70.0f, -66.0f}, {112.0f, 112.0f}, hud::kGold,
             hud::kDisc);
    engine::SceneObject* portrait = panelBox(world, "Portrait", root, {0.5f, 0.5f}, {70.0f, -66.0f},
                                             {102.0f, 102.0f}, hud::kWhite);
    engine::Slider* slider = healthBar(world, root, {0.5f, 0.5f}, {kBarX, -70.0f}, false, true);
    namePlate(world, slider->object());
    engine::Label& name = label(world, "Name", root, {kBarX + 4.0f, -32.0f}, {kBarWidth, 36.0f}, "",
                                28, hud::kWhite, false);
    name.alignment = engine::TextAlignment::MiddleLeft;

    auto* shown = portrait->addComponent<Ingame_Player_Image_Name>();
    // Both lists begin with one filler entry, so the roster's first fighter stands at index 1.
    // Without a roster they hold nothing else.
    shown->Players_Images.assign(1, std::string());
    shown->Players_Names.assign(1, std::string());
    if (p.roster) {
        registerFighterPortraits(world, *p.roster);
        // Picture and name are added in the same pass, so one index fits both lists. The index
        // follows the roster's order, while the picture's name comes from the fighter's number.
        for (const FighterData& f : p.roster->fighters) {
            shown->Players_Images.push_back(fighterPortraitName(f.number));
            shown->Players_Names.push_back(f.name);
        }
    }
    shown->Player_Name_Text.reset(&name);
    // Unlike the enemy's bar, this one gets no nameField: the player's name label belongs to the
    // component on the portrait.
    auto* bar = root->addComponent<UIHUDHealthBar>();
    bar->isPlayer = true;
    bar->HpSlider.reset(slider);
}

void buildEnemyBar(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* root =
        anchored(world, kEnemyBarName, canvas, kTopRight, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Mirrors the player's bar with a negative x from the right corner. The fill is not tagged, so
    // the colouring meant for the player's bar does not reach it.
    engine::Slider* slider = healthBar(world, root, {0.5f, 0.5f}, {-kBarX, -70.0f}, true, false);
    namePlate(world, slider->object());
    engine::Label& name = label(world, "Name", root, {-kBarX + 4.0f, -32.0f}, {kBarWidth, 36.0f},
                                "", 26, {1.0f, 0.86f, 0.8f, 1.0f}, false);
    name.alignment = engine::TextAlignment::MiddleRight;
    auto* bar = root->addComponent<UIHUDHealthBar>();
    bar->isPlayer = false;
    bar->HpSlider.reset(slider);
    bar->nameField.reset(&name);
}

// A round item button with its count in a badge at its corner.
engine::Label* itemButton(engine::World& world, engine::SceneObject* canvas, const char* name,
                          glm::vec2 at, const char* icon, const char* caption,
                          engine::SceneObject* target, engine::Name operation) {
    // Returns the count label for the gui to keep. A null target makes a plain display with the
    // same look, which cannot be pressed.
    engine::SceneObject* b =
        panelBox(world, name, canvas, kTopLeft, at, {92.0f, 92.0f}, hud::kWhite, icon);
    // panelBox makes boxes that let touches through, so a box that is to be pressed must take them
    // again. Without a target it stays open to touches.
    b->getComponent<engine::Image>()->raycastTarget = target != nullptr;
    if (target) b->addComponent<engine::Button>()->onClick.bind(target, operation);
    // Anchored to the button's lower right corner, then moved 6 in and 10 up.
    engine::SceneObject* badge =
        panelBox(world, "Badge", b, {1.0f, 0.0f}, {-6.0f, 10.0f}, {46.0f, 34.0f},
                 {0.05f, 0.05f, 0.08f, 0.92f}, hud::kRound);
    engine::Label& count =
        label(world, "Count", badge, {0.0f, 0.0f}, {46.0f, 34.0f}, "0", 24, hud::kGold, false);
    // Narrower than the 110 between two items, so neighbouring captions never run together.
    hud::shrinkToBox(
        label(world, "Caption", b, {0.0f, -62.0f}, {104.0f, 26.0f}, caption, 20, hud::kSoftWhite));
    return &count;
}

// The way to the store beside the items: a coin with a plus, opening the level's store.
void storeButton(engine::World& world, engine::SceneObject* canvas, glm::vec2 at,
                 engine::SceneObject* store) {
    // The store must exist, since the click is bound to it directly; the caller checks that first.
    engine::SceneObject* b = panelBox(world, kStoreButtonName, canvas, kTopLeft, at, {92.0f, 92.0f},
                                      hud::kWhite, hud::kCoin);
    b->getComponent<engine::Image>()->raycastTarget = true;
    // Bound straight to the store object's SetActive with true, so opening it needs no operation
    // in the IngameGui. A second press leaves it open.
    b->addComponent<engine::Button>()->onClick.bind(store, engine::ObjectOperations::SetActive,
                                                    true);
    engine::SceneObject* badge = panelBox(world, "Badge", b, {1.0f, 0.0f}, {-6.0f, 10.0f},
                                          {40.0f, 40.0f}, hud::kGreen, hud::kDisc);
    label(world, "Plus", badge, {0.0f, 2.0f}, {40.0f, 40.0f}, "+", 34, hud::kWhite, false);
    // Made with `key` false because bindWord ties the caption to its word; the text "STORE" is not
    // used as a key here.
    bindWord(hud::shrinkToBox(label(world, "Caption", b, {0.0f, -62.0f}, {104.0f, 26.0f}, "STORE",
                                    20, hud::kSoftWhite, false)),
             Word_is::Store);
}

void buildCombo(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* holder =
        anchored(world, "ComboCounter", canvas, kTopLeft, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The counter sits on the holder, which stays on, and not on the part it shows and hides. On
    // that part it would stop running as soon as it was switched off.
    auto* counter = holder->addComponent<HitComboCounter>();
    // Spans y from -280 to -400, just below the item captions, which end at -271.
    engine::SceneObject* shown =
        anchored(world, "Combo", holder, {0.5f, 0.5f}, {190.0f, -340.0f}, {280.0f, 120.0f});
    shown->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Label& hits =
        label(world, "Hits", shown, {-50.0f, 8.0f}, {160.0f, 80.0f}, "0", 76, hud::kGold, false);
    // The number ends at x = 30 and the word starts at 40. Right alignment makes more digits grow
    // away from the word instead of into it.
    hits.alignment = engine::TextAlignment::MiddleRight;
    engine::Label& word =
        label(world, "HitsWord", shown, {100.0f, 0.0f}, {120.0f, 40.0f}, "HITS", 34, hud::kWhite);
    word.alignment = engine::TextAlignment::MiddleLeft;
    engine::Label& praise = label(world, "Praise", shown, {0.0f, -46.0f}, {280.0f, 40.0f}, "", 32,
                                  {1.0f, 0.5f, 0.2f, 1.0f}, false);
    shown->setActive(false);
    counter->counter = shown;
    counter->hits_text.reset(&hits);
    counter->praise_text.reset(&praise);
}

// Makes a round overlay that fills like a clock face and returns its image. It starts hidden in
// two ways, with no opacity and no fill, so both must be raised before anything shows.
engine::Image* coolDownOverlay(engine::World& world, engine::SceneObject* canvas, const char* name,
                               glm::vec2 at) {
    engine::SceneObject* o = panelBox(world, name, canvas, kBottomRight, at, {104.0f, 104.0f},
                                      {0.0f, 0.0f, 0.0f, 0.0f}, hud::kDisc);
    auto* image = o->getComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillAmount = 0.0f;
    // The overlay must not take touches, or it would block what lies beneath it.
    image->raycastTarget = false;
    return image;
}

void buildBossBar(engine::World& world, engine::SceneObject* canvas, IngameGui& gui) {
    engine::SceneObject* bar =
        anchored(world, "BossHealthBar", canvas, kTop, {0.0f, -132.0f}, {600.0f, 60.0f});
    label(world, "Title", bar, {0.0f, 16.0f}, {600.0f, 30.0f}, "BOSS", 26, hud::kRed);
    panelBox(world, "Frame", bar, {0.5f, 0.5f}, {0.0f, -12.0f}, {560.0f, 24.0f},
             {0.0f, 0.0f, 0.0f, 0.75f}, hud::kRound);
    // Smaller than its frame, 548 by 14 in 560 by 24, so a dark rim of 6 at the sides and 5 above
    // and below stays visible.
    engine::SceneObject* fill =
        panelBox(world, "Fill", bar, {0.5f, 0.5f}, {0.0f, -12.0f}, {548.0f, 14.0f}, hud::kRed);
    auto* image = fill->getComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    // Built switched off; the gui gets the whole bar to show it and the image to set its fill.
    bar->setActive(false);
    gui.BossHealthBar = bar;
    gui.boss_image_bar_to_fill.reset(image);
}

void buildAmmo(engine::World& world, engine::SceneObject* canvas, IngameGui& gui) {
    engine::SceneObject* ammo =
        anchored(world, "Ammunition", canvas, {0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 80.0f});
    panelBox(world, "Back", ammo, {0.5f, 0.5f}, {-70.0f, 0.0f}, {150.0f, 60.0f},
             {0.0f, 0.0f, 0.0f, 0.6f}, hud::kRound);
    engine::Label& count =
        label(world, "Bullets", ammo, {-70.0f, 0.0f}, {150.0f, 60.0f}, "0", 36, hud::kWhite, false);
    // A child of the ammunition panel, so it hides with it, while the gui also keeps it apart to
    // switch it alone. It starts at x = 15, 10 beyond the count's plate.
    engine::SceneObject* reload =
        hud::button(world, "ReloadButton", ammo, {0.5f, 0.5f}, {90.0f, 0.0f}, {150.0f, 60.0f},
                    "RELOAD", hud::kGold, &gui.object(), IngameGui::Op::reload_btn_pressed);
    ammo->setActive(false);  // shooting levels switch it on
    gui.bullets.reset(&count);
    gui.reload_btn = reload;
}

void wireControls(IngameGui& gui, const IngameHudParts& p) {
    // Without touch controls the gui's control fields stay unset, so code that uses them has to
    // allow for that.
    if (!p.fightControls) return;
    gui.controls = p.fightControls;
    // A grab hides the fight buttons, all but its own: the grab goes on with its presses.
    for (UIButton* b : p.fightControls->getComponentsInChildren<UIButton>(true))
        if (b->actionDown != kSingleGrabAction) gui.UI_Buttons_Game.emplace_back(&b->object());
    // The argument true includes children that are switched off, so the stick is found even when
    // the controls start hidden. Without a handler the stick fields stay unset.
    if (auto* handler = p.fightControls->getComponentInChildren<Joy_Stick_Handler>(true)) {
        gui.Joy_Stick = &handler->object();
        gui.Joy_stick = handler->Joy_Stick_Outer;
        gui.Joy_stick_handle = handler->Joy_Stick_Inner;
        // The same outer object as Joy_stick above: two fields of the gui refer to it, so a change
        // here must be made to both.
        gui.JoyStick_Obj_Outer = handler->Joy_Stick_Outer;
    }
}

}  // namespace

// p.canvas must be set and carry an engine::Canvas, as both are used without a test. The returned
// controller is a component of that canvas and lives with it.
IngameGui* buildIngameHud(engine::World& world, const IngameHudParts& p) {
    // Comes first, because the boxes built below refer to these pictures by name.
    hud::registerHudPictures(world);
    engine::SceneObject* canvas = p.canvas;
    // All of the 1280x720 layout stays in view: a 4:3 tablet gets it whole, a little smaller,
    // instead of a narrower canvas whose item row and buttons would reach the fight.
    canvas->getComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::Expand;
    // Remembered so that a canvas handed over switched off is still off at the end.
    const bool awake = canvas->activeSelf();
    canvas->setActive(false);  // asleep until wired, so the controller starts complete
    auto* gui = canvas->addComponent<IngameGui>();
    gui->vocals_sound = p.vocals;
    wireControls(*gui, p);

    // The parts of the fight display go under this one panel, so the gui can hide them together.
    // The pause, help and result screens go on the canvas instead and stay visible without it.
    engine::SceneObject* ingame = WidgetKit::fill(world, "IngamePanel", canvas);
    gui->ingame_panel = ingame;
    buildPlayerBar(world, ingame, p);
    buildEnemyBar(world, ingame);
    buildCombo(world, ingame);
    // Centred 58 from both edges and 88 wide, it keeps 14 from the screen's edge and ends at 102,
    // clear of the enemy's bar, which begins at 133.
    engine::SceneObject* pause =
        hud::panelBox(world, kPauseButtonName, ingame, kTopRight, {-58.0f, -58.0f}, {88.0f, 88.0f},
                      {0.05f, 0.05f, 0.08f, 0.78f}, hud::kRound);
    pause->getComponent<engine::Image>()->raycastTarget = true;
    // Bound to the canvas object because the IngameGui that runs the operation is a component of
    // it.
    pause->addComponent<engine::Button>()->onClick.bind(canvas, IngameGui::Op::game_pause);
    hud::panelBox(world, "Icon", pause, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}, hud::kWhite,
                  hud::kPauseIcon);
    gui->pause_button = pause;

    if (p.isLevel) {
        // Created in the world and not under the canvas, so the sleeping canvas does not hold it
        // back. The item buttons run their operations on this object, and its tag lets other code
        // find it.
        engine::SceneObject* stock = world.createObject("StoreItemController");
        stock->setTag(store_item_controller::kTag);
        auto* items = stock->addComponent<store_item_controller>();
        // The row steps by 110: 62, 172, 282 and, for the store, 392. Buttons of 92 leave 18
        // between them.
        gui->medi_kit_count.reset(itemButton(world, ingame, "MedicButton", {62.0f, -196.0f},
                                             hud::kMedicIcon, "MEDIC", stock,
                                             store_item_controller::Op::use_medic_kit));
        gui->Butt_Kick_Text.reset(itemButton(world, ingame, "ButtKickButton", {172.0f, -196.0f},
                                             hud::kBootIcon, "BUTT KICK", stock,
                                             store_item_controller::Op::use_Butt_Kick));
        // No target, so this one only shows its count and ignores presses.
        gui->power_count.reset(itemButton(world, ingame, "PowerKills", {282.0f, -196.0f},
                                          hud::kPowerIcon, "POWER", nullptr, {}));
        (void)items;
        if (p.store) storeButton(world, ingame, {392.0f, -196.0f}, p.store);
        buildBossBar(world, ingame, *gui);
        buildAmmo(world, ingame, *gui);
    }
    // Both overlays are built outside the level branch, so the gui has them in every scene that
    // uses this display.
    gui->Hurricane_Refresh_Content.reset(
        coolDownOverlay(world, ingame, kHurricaneSlotName, kHurricaneSlotPosition));
    gui->Sword_Refresh_Content.reset(
        coolDownOverlay(world, ingame, kSwordSlotName, kSwordSlotPosition));

    // Runs after the fight display, so its screens are later children of the canvas and are drawn
    // over it.
    buildHudPanels(world, *gui, p);
    // Last of all, since waking the canvas starts the controller, which must find its references
    // in place.
    canvas->setActive(awake);
    return gui;
}
