#pragma once
// The digits numbers are shown in follow the chosen language: Arabic writes ٠١٢٣٤٥٦٧٨٩, every
// other language Western digits. Installed once on a world; the stored language is read each
// time a number is written, so a new choice shows in the next number.
namespace engine {
class World;
}

void useLanguageDigits(engine::World& world);
