/*
 * Builds the parts a menu scene stands on: the camera with its sounds, the music, the canvas with
 * its backdrop, and the title. The camera and the music find their sounds through the
 * SoundCatalogue service and are still built when the world has none. The title needs the menu
 * pictures registered, which buildMenuCanvas does, so make the canvas first.
 */
#include "game/menus/MenuStage.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "game/menus/MenuPictures.h"
#include "game/sounds/SoundCatalogue.h"
#include "game/sounds/SoundWiring.h"
#include "menus/WidgetKit.h"
#include "sound/AudioGroups.h"
#include "sound/GameManager1.h"
#include "sound/music_sound_on_off.h"
#include "sound/playFX.h"

using namespace WidgetKit;

engine::SceneObject* buildMenuCamera(engine::World& world) {
    engine::SceneObject* o = world.createObject("Main Camera");
    o->setTag(engine::Camera::kMainCameraTag);
    auto* camera = o->addComponent<engine::Camera>();
    camera->clearColour = {0.05f, 0.03f, 0.12f, 1.0f};
    o->addComponent<engine::AudioListener>();
    auto* source = o->addComponent<engine::AudioSource>();
    // This source has nothing to play by itself at the start; it is there for the effects.
    source->playOnAwake = false;
    source->outputGroup = AudioGroups::kEffects;
    auto* fx = o->addComponent<playFX>();
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>()) wireMenuSounds(*fx, *sounds);
    return o;
}

engine::SceneObject* buildMenuMusic(engine::World& world) {
    engine::SceneObject* o = world.createObject("MenuMusic");
    // The object is off while it is put together, so the source, which plays on awake, cannot
    // start before its clip, volume, group and music switch are set. Switching it on comes last
    // for the same reason.
    o->setActive(false);
    auto* source = o->addComponent<engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = true;
    // Starts at the volume held by GameManager1 instead of a fixed one.
    source->volume = GameManager1::music_volume;
    source->outputGroup = AudioGroups::kMusic;
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>())
        source->clip = sounds->clip("MenuMusic");
    o->addComponent<music_sound_on_off>()->isMusic = true;
    o->setActive(true);
    return o;
}

engine::SceneObject* buildMenuCanvas(engine::World& world, const char* name) {
    // Must come before the backdrop is named below. It may run for each canvas, as a repeat in the
    // same world returns early.
    MenuPictures::registerAll(world);
    engine::SceneObject* canvas = engine::createCanvas(world, name);
    engine::SceneObject* backdrop = fill(world, "Backdrop", canvas);
    picture(*backdrop, MenuPictures::kBackdrop);
    return canvas;
}

engine::SceneObject* buildTitle(engine::World& world, engine::SceneObject* parent, float y,
                                float scale) {
    engine::SceneObject* title = widget(world, "Title", parent, {0.0f, y}, {1000.0f, 200.0f});
    // The scale applies to the whole title, band included, so the sizes below are given at scale
    // 1; at 0.5 the 1000 wide box covers 500.
    title->transform().setLocalScale(glm::vec3(scale, scale, 1.0f));
    const int size = 132;
    // The shadow is the same text made first, 5 to the right of the gold name and 6 below it.
    text(world, title, "Shadow", {5.0f, 12.0f}, {1000.0f, 150.0f}, "KESTRAVA", size,
         {0.25f, 0.02f, 0.05f, 0.9f});
    text(world, title, "Name", {0.0f, 18.0f}, {1000.0f, 150.0f}, "KESTRAVA", size, kGoldText);
    engine::SceneObject* band = widget(world, "Band", title, {0.0f, -66.0f}, {520.0f, 50.0f});
    picture(*band, MenuPictures::kRed, MenuPictures::kPlateBorder);
    // The line is bound by its English text as the key, not by a Word_is value.
    key(text(world, band, "Text", {0.0f, 1.0f}, {500.0f, 40.0f}, "", 30, kWhite), "STREET BOXING");
    return title;
}
