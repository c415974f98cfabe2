#pragma once
// Every sound of the game goes through here: the scene's list of named sounds, each with its
// own source, started or paused by name with a small random spread of volume and pitch.
// Two switches gate it, read at every call: "Music" is the sound-effects switch (`Play`),
// "Sound" the music switch (`PlayMusic`).
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "persistence/Singleton.h"

class AudioManager : public Fernquill::Utils::SingletonMono<AudioManager> {
public:
    engine::Ref<engine::AudioMixerGroup> mixerGroup;
    std::vector<Sound> sounds;

    void Start() override;

    // Sound effects: starts the sound unless it is already playing.
    void Play(const std::string& sound);
    // Music: the same, under the music switch.
    void PlayMusic(const std::string& sound);
    // Pauses the sound, whatever the switches.
    void Pause(const std::string& sound);

    // The first sound of that name, or null (no warning); for tests and the driver.
    const Sound* FindSound(const std::string& sound) const;

private:
    Sound* Find(const std::string& sound);  // warns when absent
    void MakeSource(Sound& s);
    static void Spread(Sound& s);
    void StartWithSpread(const std::string& sound);
};
