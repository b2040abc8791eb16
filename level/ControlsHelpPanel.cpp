/*
 * Builds a card of key and action rows on its own canvas and switches it on and off. create fills
 * in the rows while the canvas sleeps, so awake lays the card out from them and leaves it hidden.
 * start may then show it once by itself with a timed fade, and update answers the toggle key. The
 * component sits on the canvas and only the card beneath it is hidden, so the key is still heard
 * while nothing shows. Show and Hide both cancel the fade routine, which lets a key press override
 * the timer.
 */
#include "level/ControlsHelpPanel.h"

#include <algorithm>

#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "level/IngameGui.h"
#include "localization/TextBinding.h"

namespace {

constexpr float kCardWidth = 560.0f;
constexpr float kTitleHeight = 64.0f;
constexpr float kRowHeight = 34.0f;
constexpr float kBottomMargin = 20.0f;
constexpr float kKeyColumn = 230.0f;  // width of the key badges' column

const glm::vec4 kCardColour{0.05f, 0.06f, 0.09f, 0.88f};
const glm::vec4 kBadgeColour{0.24f, 0.27f, 0.34f, 1.0f};
const glm::vec4 kKeyTextColour{1.0f, 0.86f, 0.35f, 1.0f};
const glm::vec4 kTextColour{0.94f, 0.95f, 0.97f, 1.0f};

// The text fills its parent, so callers size the parent and not the label. Text too long for it
// runs past the edge instead of wrapping.
engine::Label& addLabel(engine::World& world, engine::SceneObject* parent, std::string name,
                        std::string text, int fontSize, engine::TextAlignment alignment,
                        glm::vec4 colour) {
    engine::SceneObject* widget = engine::createWidget(world, std::move(name), parent);
    widget->getComponent<engine::RectTransform>()->stretchToParent();
    auto* label = widget->addComponent<engine::Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = colour;
    label->raycastTarget = false;
    label->horizontalOverflow = engine::HorizontalOverflow::Overflow;
    bindKeyText(*label);
    return *label;
}

}  // namespace

// Built on the first call and shared afterwards; panels copy it into their own rows, so a changed
// panel does not alter the list for others.
const std::vector<ControlsHelpRow>& ControlsHelpPanel::desktopLayout() {
    static const std::vector<ControlsHelpRow> layout = {
        {"Arrows / WASD", "Move"},
        {"J", "Punch"},
        {"K", "Kick"},
        {"L (hold)", "Defend"},
        {"Space", "Jump"},
        {"Shift", "Run"},
        {"U", "Boxing punch"},
        {"I", "Grab"},
        {"O", "Magic kick"},
        {"P", "Grab combo"},
        {"H", "Running punch"},
        {"N", "Running kick"},
        {"Esc", "Pause"},
        {"F1", "Show or hide this help"},
        {"F11", "Full screen"},
    };
    return layout;
}

ControlsHelpPanel* ControlsHelpPanel::create(engine::World& world,
                                             std::vector<ControlsHelpRow> rows, int sortOrder) {
    engine::SceneObject* canvas = engine::createCanvas(world, "ControlsHelp", sortOrder);
    // Asleep until the rows are in, so the card is built from them.
    canvas->setActive(false);
    auto* panel = canvas->addComponent<ControlsHelpPanel>();
    panel->rows = std::move(rows);
    canvas->setActive(true);
    return panel;
}

void ControlsHelpPanel::awake() {
    buildCard();
}

void ControlsHelpPanel::buildCard() {
    engine::World& w = world();
    // The height follows the row count: the 15 desktop rows give 64 + 34 * 15 + 20 = 594.
    const float height =
        kTitleHeight + kRowHeight * static_cast<float>(rows.size()) + kBottomMargin;

    engine::SceneObject* card = engine::createWidget(w, "Card", &object());
    engine::layOut(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                   {kCardWidth, height});
    auto* background = card->addComponent<engine::Image>();
    background->color = kCardColour;
    background->raycastTarget = false;
    auto* group = card->addComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;

    engine::SceneObject* title = engine::createWidget(w, "Title", card);
    // The title spans the card's width from 10 to 64 units below its top edge, ending where the
    // first row starts.
    engine::layOut(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f},
                   {0.0f, kTitleHeight - 10.0f});
    engine::Label& titleText =
        addLabel(w, title, "Text", kTitle, 30, engine::TextAlignment::MiddleCenter, kTextColour);
    titleText.fontStyle = engine::FontStyle::Bold;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Offsets run down from the card's top: row 0 starts at -64 and row 2 at -132.
        const float top = -kTitleHeight - kRowHeight * static_cast<float>(i);
        engine::SceneObject* row = engine::createWidget(w, "Row " + std::to_string(i + 1), card);
        engine::layOut(*row, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, top},
                       {-40.0f, kRowHeight});

        engine::SceneObject* badge = engine::createWidget(w, "Keys", row);
        engine::layOut(*badge, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                       {kKeyColumn - 16.0f, kRowHeight - 6.0f});
        auto* badgeImage = badge->addComponent<engine::Image>();
        badgeImage->color = kBadgeColour;
        badgeImage->raycastTarget = false;
        addLabel(w, badge, "Text", rows[i].keys, 20, engine::TextAlignment::MiddleCenter,
                 kKeyTextColour);

        engine::SceneObject* action = engine::createWidget(w, "Action", row);
        // The row is 560 - 40 = 520 wide. Taking off the key column leaves 290, and the shift of
        // half that column puts the left edge at 230, just right of the 214 wide badge.
        engine::layOut(*action, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {kKeyColumn / 2.0f, 0.0f},
                       {-kKeyColumn, 0.0f});
        addLabel(w, action, "Text", rows[i].action, 20, engine::TextAlignment::MiddleLeft,
                 kTextColour);
    }
    card->setActive(false);
    card_.reset(card);
}

void ControlsHelpPanel::start() {
    engine::World& w = world();
    if (w.input().touchSupported) return;
    engine::SettingsStore& store = engine::settings(w);
    if (store.getInt(kShownKey, 0) != 0) return;
    // Stored before showing, so leaving the level while the card is up still counts as shown.
    store.setInt(kShownKey, 1);
    // Show comes first because it stops the routine of this name; the other way round it would
    // cancel the timer just started.
    Show();
    startRoutine(kAutoHideRoutine, autoHide());
}

void ControlsHelpPanel::update() {
    if (!world().input().keyDown(toggleKey)) return;
    // With a HUD the key opens its help panel, which pauses; this card only makes way.
    engine::SceneObject* hud = world().findWithTag(IngameGui::kTag);
    const IngameGui* gui = hud ? hud->getComponent<IngameGui>() : nullptr;
    if (gui && gui->help_panel) {
        Hide();
        return;
    }
    Toggle();
}

engine::Routine ControlsHelpPanel::autoHide() {
    co_await engine::waitRealSeconds(firstShowSeconds);
    engine::CanvasGroup* group = card_ ? card_->getComponent<engine::CanvasGroup>() : nullptr;
    // The fade clock starts after the wait. With 0.4 seconds to fade, 0.1 seconds in is a quarter
    // faded and alpha is 0.75; a fadeSeconds of zero skips the loop and its division.
    const double since = world().time().unscaledTime;
    while (group && fadeSeconds > 0.0f) {
        const float faded = static_cast<float>(world().time().unscaledTime - since) / fadeSeconds;
        if (faded >= 1.0f) break;
        group->alpha = 1.0f - faded;
        co_await engine::nextFrame();
    }
    Hide();
}

// A fade may have been cut off half way, so alpha goes back to 1 on each showing. Stopping the
// routine also keeps a card opened by key up until it is closed.
void ControlsHelpPanel::Show() {
    stopRoutine(kAutoHideRoutine);
    if (!card_) return;
    if (auto* group = card_->getComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
    card_->setActive(true);
}

void ControlsHelpPanel::Hide() {
    // Hide runs from the fade's own end too; stopping a routine from inside it is safe.
    stopRoutine(kAutoHideRoutine);
    if (card_) card_->setActive(false);
}

void ControlsHelpPanel::Toggle() {
    if (isShown()) {
        Hide();
    } else {
        Show();
    }
}

// Reads the card's own switch, which Show and Hide set, and gives false before the card is built.
bool ControlsHelpPanel::isShown() const {
    return card_ && card_->activeSelf();
}

void ControlsHelpPanel::bindOperations(engine::Operations<ControlsHelpPanel>& ops) {
    ops.bind<&ControlsHelpPanel::Show>(Op::Show);
    ops.bind<&ControlsHelpPanel::Hide>(Op::Hide);
    ops.bind<&ControlsHelpPanel::Toggle>(Op::Toggle);
}
