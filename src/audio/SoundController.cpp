/*
 * Plays one-shot effects by key on a small pool of audio sources that Awake adds to this object.
 * Play checks the switch, has ClipFor turn the key into a clip and hands that to the first free
 * channel; the two attack sounds and the bonus music use the sources in their own fields instead.
 * Until Awake has run the pool is empty, so Play finds no channel and stays silent. OffSound and
 * OnSound set the volume of the pool alone and leave the other sources as they are.
 */
#include "audio/SoundController.h"

#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/tween/Tween.h"

void SoundController::Awake() {
    instance = this;
    // Play does not consult this table: it goes through ClipFor, so a new key needs a case there
    // to be heard. The strings do not always follow the key: DEFEAT is "lose", VICTORY is "win"
    // and VICTORYNEW is "victory".
    soundDict = {
        {SoundKey::BUY, "buy"},
        {SoundKey::DEFEAT, "lose"},
        {SoundKey::GETCOINS, "getcoins"},
        {SoundKey::STARCOLLECT, "star_collect"},
        {SoundKey::UNLOCKCHARACTER, "unlock_character"},
        {SoundKey::VICTORY, "win"},
        {SoundKey::BTN_CLICK, "click"},
        {SoundKey::EXPLOWALL1, "exploWall1"},
        {SoundKey::EXPLOWALL2, "exploWall2"},
        {SoundKey::EXPLOWALL3, "exploWall3"},
        {SoundKey::EXPLOWALL4, "exploWall4"},
        {SoundKey::BUYCHARACTER, "buyCharacter"},
        {SoundKey::UPDATECHARACTER, "updateCharacter"},
        {SoundKey::MELEATT, "meleeAtt"},
        {SoundKey::RANGERATT, "rangerAtt"},
        {SoundKey::CATCHENDGAME, "catchEndGame"},
        {SoundKey::INTRO, "intro"},
        {SoundKey::WINNING, "winning"},
        {SoundKey::GROW, "grow"},
        {SoundKey::PHUTPHAO, "phutphao"},
        {SoundKey::CHEER, "cheer"},
        {SoundKey::FAIL, "fail"},
        {SoundKey::CRY, "cry"},
        {SoundKey::THEBAI, "thebai"},
        {SoundKey::HAMMER, "hammer"},
        {SoundKey::WHOOSH, "whoosh"},
        {SoundKey::VICTORYNEW, "victory"},
        {SoundKey::TIMECOUNTDOWN, "countDown"},
        {SoundKey::STARTGAME, "startGame"},
        {SoundKey::OPENCOIN, "opencoin"},
    };
    // numberChannel is read only here, so a later change does not resize the pool. With the
    // default of 3, up to three keyed sounds overlap.
    for (int i = 0; i < numberChannel; ++i) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.bypassEffects = true;
        source.setLoop(false);
        _audioSources.push_back(source);
    }
}

// An empty reference means there is nothing to play, either because the key has no case or because
// its field was not filled; Play treats both alike.
SoundController::Clip SoundController::ClipFor(SoundKey soundKey) const {
    switch (soundKey) {
        case SoundKey::DEFEAT:
            return lose;
        case SoundKey::VICTORY:
            return win;
        case SoundKey::BTN_CLICK:
            return click;
        case SoundKey::EXPLOWALL1:
            return exploWall1;
        case SoundKey::EXPLOWALL2:
            return exploWall2;
        case SoundKey::EXPLOWALL3:
            return exploWall3;
        case SoundKey::EXPLOWALL4:
            return exploWall4;
        case SoundKey::BUYCHARACTER:
            return buyCharacter;
        case SoundKey::UPDATECHARACTER:
            return updateCharacter;
        case SoundKey::MELEATT:
            return meleeAtt;
        case SoundKey::RANGERATT:
            return rangerAtt;
        case SoundKey::CATCHENDGAME:
            return catchEndGame;
        case SoundKey::INTRO:
            return intro;
        case SoundKey::WINNING:
            return winning;
        case SoundKey::GROW:
            return grow;
        case SoundKey::PHUTPHAO:
            return phutphao;
        case SoundKey::CHEER:
            return cheer;
        case SoundKey::FAIL:
            return fail;
        case SoundKey::CRY:
            return cry;
        case SoundKey::THEBAI:
            return thebai;
        case SoundKey::HAMMER:
            return hammer;
        case SoundKey::WHOOSH:
            return whoosh;
        case SoundKey::VICTORYNEW:
            return victory;
        case SoundKey::TIMECOUNTDOWN:
            return countDown;
        case SoundKey::STARTGAME:
            return startGame;
        case SoundKey::OPENCOIN:
            return opencoin;
        default:
            return {};  // BUY, GETCOINS, STARCOLLECT, UNLOCKCHARACTER, BTN_CLICK1..3
    }
}

// Gives the address of the member itself, so a caller can fill the field through it; the pointer
// is good only while this controller exists. Names are matched exactly, including case.
SoundController::Clip* SoundController::ClipField(std::string_view field) {
    // The table holds addresses of this instance's members, so it is built per call; a static one
    // would keep pointing at the first controller.
    const std::pair<const char*, Clip*> fields[] = {
        {"lose", &lose},
        {"win", &win},
        {"click", &click},
        {"exploWall1", &exploWall1},
        {"exploWall2", &exploWall2},
        {"exploWall3", &exploWall3},
        {"exploWall4", &exploWall4},
        {"buyCharacter", &buyCharacter},
        {"updateCharacter", &updateCharacter},
        {"meleeAtt", &meleeAtt},
        {"rangerAtt", &rangerAtt},
        {"catchEndGame", &catchEndGame},
        {"intro", &intro},
        {"winning", &winning},
        {"grow", &grow},
        {"phutphao", &phutphao},
        {"cheer", &cheer},
        {"fail", &fail},
        {"cry", &cry},
        {"thebai", &thebai},
        {"hammer", &hammer},
        {"whoosh", &whoosh},
        {"victory", &victory},
        {"countDown", &countDown},
        {"startGame", &startGame},
        {"opencoin", &opencoin},
    };
    for (const auto& [name, clip] : fields)
        if (field == name) return clip;
    return nullptr;
}

void SoundController::Play(SoundKey soundKey) {
    // The switch is read when a sound starts; turning it off later does not cut a sound already
    // running.
    if (!ConstrainsProperty::IsMusicOn()) return;
    const Clip clip = ClipFor(soundKey);
    if (!clip) return;
    // The first idle channel; with every channel busy the sound is dropped, never queued.
    for (_count = 0; _count < static_cast<int>(_audioSources.size()); ++_count) {
        // _count is a member and keeps the result of the search: with channels 0 and 1 busy out of
        // three it stays at 2, the channel used, and with all three busy it ends at 3.
        const auto& channel = _audioSources[static_cast<std::size_t>(_count)];
        if (channel && !channel->isPlaying()) {
            channel->PlayOneShot(*clip);
            return;
        }
    }
}

// The draw relies on EXPLOWALL1 to EXPLOWALL4 having consecutive values; the + 1 lets EXPLOWALL4
// itself be drawn.
void SoundController::PlaySoundExplowallRd() {
    Play(static_cast<SoundKey>(
        engine::Random::Range(static_cast<int>(SoundKey::EXPLOWALL1), static_cast<int>(SoundKey::EXPLOWALL4) + 1)));
}

// Each attack has one source, and a request made while it still sounds is dropped, so quick hits
// do not pile up. The source is tested for null before isPlaying is asked of it.
void SoundController::PlayOnIdle(const engine::Ref<engine::AudioSource>& source, const Clip& clip) {
    if (!ConstrainsProperty::IsMusicOn() || !source || !clip || source->isPlaying()) return;
    source->PlayOneShot(*clip);
}

void SoundController::PlayAttMelee() {
    PlayOnIdle(audioPlayMeleeAtt, meleeAtt);
}

void SoundController::PlayAttRanger() {
    PlayOnIdle(audioPlayRangerAtt, rangerAtt);
}

void SoundController::PlayBgBonus() {
    if (!ConstrainsProperty::IsMusicOn() || !retromusic || retromusic->isPlaying()) return;
    retromusic->Play();
    // The fade starts from whatever volume the source has: after a finished OffBgBonus that is 0,
    // so the music swells from silence to half volume.
    engine::Tween::Volume(*retromusic, 0.5f, 0.2f);
}

void SoundController::OffBgBonus() {
    if (!ConstrainsProperty::IsMusicOn() || !retromusic) return;
    // The callback runs after this method has returned, so it holds its own copy of the reference
    // and does not need the controller or its retromusic field.
    engine::Ref<engine::AudioSource> music = retromusic;
    // Stopping waits for the end of the fade, as an immediate Stop would cut the music off. It is
    // still needed at zero volume, because PlayBgBonus does nothing while the source is playing.
    engine::Tween::Volume(*retromusic, 0.0f, 0.2f).OnComplete([music] {
        if (music) music->Stop();
    });
}

// Muting does not stop the channels: a silent one stays busy until its clip ends, and Play still
// hands out idle ones.
void SoundController::OffSound() {
    StopAllCoroutines();
    for (const auto& channel : _audioSources)
        if (channel) channel->setVolume(0.0f);
}

// Sets full volume, not the level from before OffSound, and does not restart the coroutines
// stopped there.
void SoundController::OnSound() {
    for (const auto& channel : _audioSources)
        if (channel) channel->setVolume(1.0f);
}
