/*
 * Builds the start-up screen in code and wires its parts together. The camera, canvas, emblem and
 * title come first, then a switched-off controller object carrying preloadingscene, then the
 * loading panel and the consent dialog. The dialog's buttons and a tap on the loading panel call
 * back into preloadingscene through its Op values, and preloadingscene in turn holds references to
 * both panels. Both are left inactive, and the controller is switched on last, when all of these
 * references are set.
 */
#include "game/menus/StartupScene.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "game/menus/MenuPictures.h"
#include "game/menus/MenuPieces.h"
#include "game/menus/MenuStage.h"
#include "menus/WidgetKit.h"
#include "menus/fake_loading.h"
#include "menus/popup_scaling.h"
#include "menus/preloadingscene.h"

using namespace WidgetKit;
using namespace MenuPieces;

namespace {

// What the panel builder hands back so that buildStartupScene can attach fake_loading to the panel
// and point it at the bar and the percentage label. These are plain pointers to parts of the
// scene, not owners.
struct LoadingParts {
    engine::SceneObject* panel;
    engine::Image* bar;
    engine::Label* percent;
};

LoadingParts buildLoadingPanel(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* panel = fill(world, kStartupLoadingName, canvas);
    engine::SceneObject* strip = engine::createWidget(world, "Strip", panel);
    engine::layOut(*strip, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                   {760.0f, 120.0f});
    // The label is made with empty text because word() binds it to the translation tables.
    word(text(world, strip, "Loading", {0.0f, 34.0f}, {600.0f, 44.0f}, "", 34, kWhite),
         Word_is::loading);
    engine::Image& bar = loadingBar(world, strip, -14.0f);
    engine::Label& percent =
        text(world, strip, "Percent", {0.0f, -52.0f}, {200.0f, 34.0f}, "0%", 26, kGoldText);
    return {panel, &bar, &percent};
}

engine::SceneObject* buildConsentDialog(engine::World& world, engine::SceneObject* canvas,
                                        engine::SceneObject* controller) {
    // The shade is the dialog's root, so switching that one object shows or hides the card and
    // both buttons with it.
    engine::SceneObject* dialog = shade(world, kConsentDialogName, canvas);
    engine::SceneObject* box = card(world, dialog, "Card", {820.0f, 470.0f}, "");
    // card() gets an empty title since key() supplies it here. The lookup is used without a null
    // check, so the card has to keep a "Ribbon/Title" child with a Label.
    key(*box->findChild("Ribbon/Title")->getComponent<engine::Label>(), "YOUR PRIVACY");
    engine::Label& body =
        text(world, box, "Body", {0.0f, 50.0f}, {700.0f, 200.0f}, "", 30, kSoft, false);
    body.horizontalOverflow = engine::HorizontalOverflow::Wrap;
    key(body,
        "Ads keep this game free. May our ad partners use data from your device to show you ads "
        "that suit you? You can still play either way.");
    engine::Button& yes = button(world, box, kConsentAcceptName, {170.0f, -150.0f}, {300.0f, 96.0f},
                                 MenuPictures::kPlates, MenuPictures::kGold, "", 40);
    word(caption(yes.object()), Word_is::Agree);
    // Both buttons call the same operation and differ only in the argument: true for agreeing,
    // false for declining.
    yes.onClick.bind(controller, preloadingscene::Op::yes_consent, true);
    engine::Button& no =
        button(world, box, kConsentDeclineName, {-170.0f, -150.0f}, {300.0f, 96.0f},
               MenuPictures::kPlates, MenuPictures::kGrey, "", 32);
    key(caption(no.object()), "NO, THANKS");
    no.onClick.bind(controller, preloadingscene::Op::yes_consent, false);
    auto* pop = box->addComponent<popup_scaling>();
    pop->next_obj = {engine::ObjectRef(&yes.object()), engine::ObjectRef(&no.object())};
    pop->speed = 3.0f;
    dialog->setActive(false);
    return dialog;
}

}  // namespace

void buildStartupScene(engine::World& world) {
    buildMenuCamera(world);
    engine::SceneObject* canvas = buildMenuCanvas(world, "StartupCanvas");
    engine::SceneObject* emblem = widget(world, "Emblem", canvas, {0.0f, 210.0f}, {150.0f, 150.0f});
    picture(*emblem, MenuPictures::kShield);
    buildTitle(world, canvas, 40.0f, 1.0f);

    engine::SceneObject* controller = world.createObject("preloadingscene");
    // Switched off before the component is added, so preloadingscene does not start work while its
    // panel and dialog references are still empty.
    controller->setActive(false);
    auto* startup = controller->addComponent<preloadingscene>();

    LoadingParts loading = buildLoadingPanel(world, canvas);
    auto* bar = loading.panel->addComponent<fake_loading>();
    bar->buttonToLoad.reset(loading.bar);
    bar->percentage.reset(loading.percent);
    bar->preloadingscene_script.reset(startup);
    // A tap on the loading screen opens the menu as soon as it has loaded.
    auto* catcher = loading.panel->addComponent<engine::Image>();
    // Alpha zero keeps the image invisible while it gives the button on the same object a
    // panel-sized area to tap.
    catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
    loading.panel->addComponent<engine::Button>()->onClick.bind(controller,
                                                                preloadingscene::Op::now_start);
    loading.panel->setActive(false);

    startup->loading_panel.reset(loading.panel);
    startup->dialog.reset(buildConsentDialog(world, canvas, controller));
    // Has to stay the last step: from here on preloadingscene is live and may use the references
    // set above.
    controller->setActive(true);
}
