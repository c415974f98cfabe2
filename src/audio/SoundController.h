#pragma once
// A second, keyed sound player with a small pool of channels, for scene bindings: a key
// plays its clip once on the first idle channel, under the sound-effects switch.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundKey.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class SoundController : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    static inline engine::Ref<SoundController> instance;  // the last one created
    std::map<SoundKey, std::string> soundDict;
    int numberChannel = 3;

    Clip lose, win, click, exploWall1, exploWall2, exploWall3, exploWall4, buyCharacter, updateCharacter, meleeAtt,
        rangerAtt, catchEndGame, intro, winning, grow, phutphao, cheer, fail, cry, thebai, hammer, whoosh, victory,
        countDown, startGame, opencoin;
    engine::Ref<engine::AudioSource> retromusic;
    engine::Ref<engine::AudioSource> audioPlayMeleeAtt;
    engine::Ref<engine::AudioSource> audioPlayRangerAtt;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    int _count = 0;

    void Awake() override;

    void Play(SoundKey soundKey);
    void PlaySoundExplowallRd();
    void PlayAttMelee();
    void PlayAttRanger();
    void PlayBgBonus();
    void OffBgBonus();
    void OffSound();
    void OnSound();

    // The clip a key plays (absent for keys without a clip).
    Clip ClipFor(SoundKey soundKey) const;
    // The clip field of that name ("lose", "exploWall1", ...), or null; for scene data.
    Clip* ClipField(std::string_view field);

private:
    static void PlayOnIdle(const engine::Ref<engine::AudioSource>& source, const Clip& clip);
};
