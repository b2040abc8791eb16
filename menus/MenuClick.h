#pragma once
// The button click of every menu: the named message "Click" to the main camera, whose sound
// player plays it. No camera, no click.
namespace engine {
class World;
}

void playMenuClick(engine::World& world);
