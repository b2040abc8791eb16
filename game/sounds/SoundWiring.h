#pragma once
// Gives the menu and arena sound components their clips from the catalogue, as a scene
// builder does when it makes them.
class SoundCatalogue;
class playFX;
class Sounds_Manager_NEW;
class music_sound_on_off;

void wireMenuSounds(playFX& fx, const SoundCatalogue& catalogue);
void wireVoiceOvers(Sounds_Manager_NEW& voiceOvers, const SoundCatalogue& catalogue);
void wireVictoryTune(music_sound_on_off& music, const SoundCatalogue& catalogue);
