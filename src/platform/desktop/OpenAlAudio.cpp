/*
 * Plays decoded clips through OpenAL and ties the engine's clips and sources to OpenAL names
 * through two maps, whose handles come from one counter that starts at 1, so a handle of 0 means
 * nothing is attached. The constructor either ends with a current context and a pool of voices or
 * leaves context_ null; then no buffer, source or voice is made, the lookups find nothing and the
 * calls fall through. A clip has to be loaded and a source created before play or playOneShot
 * gives a sound. Volume and pitch are remembered per source because one-shots take theirs from it
 * too.
 */
#include "platform/desktop/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/desktop/AudioDecode.h"

namespace engine {

namespace {

constexpr int kVoicePool = 24;  // one-shots sounding at once (clicks, praise words, hits)

void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries print their own complaints when there is no device; the game says it
// once in its log instead. OpenAL Soft reads ALSOFT_LOGLEVEL, and the ALSA library it loads
// takes an error handler, set here on the same library instance before OpenAL opens it.
void QuietSoundLibraries() {
    // Once per process, however many outputs are constructed.
    static bool done = false;
    if (done) return;
    done = true;
    // The last argument 0 keeps a value that is already in the environment, so a developer can
    // still turn the library's log on.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SilentAlsaError);
        // Kept loaded on purpose: OpenAL uses the same instance.
    }
}

}  // namespace

// The members are filled in only after the context is current: a return before that leaves
// context_ null, which is what available(), the destructor and the loading calls test.
OpenAlAudio::OpenAlAudio(const char* deviceName) {
    QuietSoundLibraries();
    ALCdevice* dev = alcOpenDevice(deviceName);
    if (!dev) {
        Log::Warning(std::string("no audio device") + (deviceName ? std::string(" \"") + deviceName + "\"" : std::string()) +
                     ": the game plays silently");
        return;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    // Either step can fail; what was made is undone in reverse, the context before its device.
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        Log::Warning("the audio device opened but gave no context: the game plays silently");
        return;
    }
    device_ = dev;
    context_ = ctx;
    const ALCchar* name = alcGetString(dev, ALC_DEVICE_SPECIFIER);
    deviceName_ = name ? name : "default";
    alDistanceModel(AL_NONE);  // the game's sounds are not positional
    for (int i = 0; i < kVoicePool; ++i) {
        ALuint id = 0;
        alGenSources(1, &id);
        // A device may give fewer sources than asked for. The pool keeps those it got and may even
        // be empty, which playOneShot checks.
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        voices_.push_back({id, 0, 1.0f});
    }
}

// OpenAL calls act on the current context, so it is made current first. Sources go before buffers,
// since a buffer still attached to a source cannot be deleted, and the context is let go before it
// is destroyed.
OpenAlAudio::~OpenAlAudio() {
    if (!context_) return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    for (Voice& v : voices_) {
        alSourceStop(v.id);
        alDeleteSources(1, &v.id);
    }
    for (auto& [h, s] : sources_) {
        alSourceStop(s.id);
        alDeleteSources(1, &s.id);
    }
    for (auto& [h, b] : buffers_) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// OpenAL takes only a pitch above zero: -1.5 becomes 1.5 and plays forwards, and 0 becomes 0.01, a
// crawl instead of an error.
float OpenAlAudio::AlPitch(float pitch) { return std::max(0.01f, std::fabs(pitch)); }

// False means only that decoding or uploading failed. With no device, or with a file of no
// samples, it returns true and leaves the clip's fields as they were.
bool OpenAlAudio::loadClipData(AudioClip& clip, const std::string& path) {
    if (!context_) return true;  // silent: nothing to decode into
    PcmSound pcm;
    std::string error;
    if (!DecodeSoundFile(path, pcm, error)) {
        Log::Error("audio clip \"" + clip.name + "\": " + error);
        return false;
    }
    if (pcm.samples.empty()) {
        Log::Warning("audio clip \"" + clip.name + "\": " + path + " holds no samples");
        return true;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes over all channels: one stereo second at 44100 Hz is 88200 samples, so
    // 176400 bytes. OpenAL copies them, so pcm may go at the end of the call.
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("audio clip \"" + clip.name + "\": the sound output refused the samples of " + path);
        return false;
    }
    // The old buffer goes only once the new one is filled, so a failed reload keeps the previous
    // sound. It must also come before the new handle is stored, because the release looks up and
    // then zeroes clip.sampleData.
    if (clip.sampleData) releaseClipData(clip);
    const std::uint64_t handle = nextHandle_++;
    buffers_[handle] = buffer;
    clip.sampleData = handle;
    clip.channels = pcm.channels;
    clip.frequency = pcm.frequency;
    clip.length = pcm.seconds();
    return true;
}

// A handle that is not in the map, 0 included, makes this a no-op, so releasing twice does no
// harm.
void OpenAlAudio::releaseClipData(AudioClip& clip) {
    auto it = buffers_.find(clip.sampleData);
    if (it == buffers_.end()) return;
    // A buffer still queued on a source cannot be deleted: detach it everywhere first.
    const auto detach = [&](ALuint id) {
        ALint b = 0;
        alGetSourcei(id, AL_BUFFER, &b);
        if (static_cast<ALuint>(b) == it->second) {
            alSourceStop(id);
            alSourcei(id, AL_BUFFER, 0);
        }
    };
    for (Voice& v : voices_) detach(v.id);
    for (auto& [h, s] : sources_) detach(s.id);
    alDeleteBuffers(1, &it->second);
    // Erased last: detach and the delete above both read the buffer's name through this iterator.
    buffers_.erase(it);
    clip.sampleData = 0;
}

// 0 is OpenAL's "no buffer", and callers take it to mean that the clip has no sound loaded.
unsigned OpenAlAudio::BufferOf(const AudioClip& clip) const {
    auto it = buffers_.find(clip.sampleData);
    return it == buffers_.end() ? 0u : it->second;
}

// The pointer stays good while other sources are added, as the map does not move its elements, but
// not past the erase in sourceDestroyed.
OpenAlAudio::SourceState* OpenAlAudio::StateOf(const AudioSource& source) {
    auto it = sources_.find(source.backendHandle);
    return it == sources_.end() ? nullptr : &it->second;
}

void OpenAlAudio::sourceCreated(AudioSource& source) {
    if (!context_ || StateOf(source)) return;
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return;  // out of sources: this one stays silent
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    source.backendHandle = nextHandle_++;
    sources_[source.backendHandle] = SourceState{id, 1.0f, 1.0f, false};
}

void OpenAlAudio::sourceDestroyed(AudioSource& source) {
    // Must run while the handle is still set: it also silences and disowns the one-shots started
    // by this source.
    stop(source);
    auto it = sources_.find(source.backendHandle);
    if (it == sources_.end()) return;
    alDeleteSources(1, &it->second.id);
    sources_.erase(it);
    source.backendHandle = 0;
}

void OpenAlAudio::play(AudioSource& source, float fromSeconds) {
    SourceState* s = StateOf(source);
    if (!s) return;
    const AudioClip* clip = source.clip().get();
    // OpenAL refuses to change the buffer of a source that is playing or paused, so it is stopped
    // first. With no loaded clip the buffer becomes 0 and the source stays silent.
    alSourceStop(s->id);
    const ALuint buffer = clip ? BufferOf(*clip) : 0u;
    alSourcei(s->id, AL_BUFFER, static_cast<ALint>(buffer));
    if (!buffer) return;
    alSourcef(s->id, AL_GAIN, s->volume);
    alSourcef(s->id, AL_PITCH, AlPitch(s->pitch));
    alSourcei(s->id, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
    // Set before the start, so playback begins there; a negative time counts as 0.
    alSourcef(s->id, AL_SEC_OFFSET, std::max(0.0f, fromSeconds));
    alSourcePlay(s->id);
}

// The second test on the owner matters: a source that got no handle has 0, as do unowned voices,
// and would otherwise match them.
void OpenAlAudio::pause(AudioSource& source) {
    if (SourceState* s = StateOf(source)) alSourcePause(s->id);
    for (Voice& v : voices_)
        if (v.owner == source.backendHandle && v.owner) alSourcePause(v.id);
}

void OpenAlAudio::unpause(AudioSource& source) {
    if (SourceState* s = StateOf(source)) {
        ALint state = 0;
        alGetSourcei(s->id, AL_SOURCE_STATE, &state);
        // Only a paused source is resumed: alSourcePlay would restart a playing one from the
        // beginning and revive a finished one.
        if (state == AL_PAUSED) alSourcePlay(s->id);
    }
    for (Voice& v : voices_) {
        if (v.owner != source.backendHandle || !v.owner) continue;
        ALint state = 0;
        alGetSourcei(v.id, AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(v.id);
    }
}

void OpenAlAudio::stop(AudioSource& source) {
    if (SourceState* s = StateOf(source)) alSourceStop(s->id);
    for (Voice& v : voices_)
        if (v.owner == source.backendHandle && v.owner) {
            alSourceStop(v.id);
            // Disowned, so later calls for this source leave the voice alone. A one-shot that ends
            // by itself keeps its owner until the voice is reused.
            v.owner = 0;
        }
}

void OpenAlAudio::setVolume(AudioSource& source, float volume) {
    SourceState* s = StateOf(source);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    alSourcef(s->id, AL_GAIN, s->volume);
    // One-shots already sounding follow the source, each by its own scale: volume 0.5 with scale
    // 0.5 gives a gain of 0.25.
    for (Voice& v : voices_)
        if (v.owner == source.backendHandle && v.owner) alSourcef(v.id, AL_GAIN, s->volume * v.volumeScale);
}

void OpenAlAudio::setPitch(AudioSource& source, float pitch) {
    SourceState* s = StateOf(source);
    if (!s) return;
    // Kept as given and converted only when handed to OpenAL. One-shots already sounding keep the
    // pitch they started with.
    s->pitch = pitch;
    alSourcef(s->id, AL_PITCH, AlPitch(pitch));
}

void OpenAlAudio::setLoop(AudioSource& source, bool loop) {
    SourceState* s = StateOf(source);
    if (!s) return;
    s->loop = loop;
    alSourcei(s->id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudio::setTime(AudioSource& source, float seconds) {
    if (SourceState* s = StateOf(source)) alSourcef(s->id, AL_SEC_OFFSET, std::max(0.0f, seconds));
}

void OpenAlAudio::playOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    SourceState* s = StateOf(source);
    const ALuint buffer = BufferOf(clip);
    if (!s || !buffer || voices_.empty()) return;
    // A free voice, else the one that started first (the oldest sound gives way).
    Voice* pick = nullptr;
    for (Voice& v : voices_) {
        ALint state = 0;
        alGetSourcei(v.id, AL_SOURCE_STATE, &state);
        // A paused voice counts as taken, so that unpause can still resume it.
        if (state != AL_PLAYING && state != AL_PAUSED) {
            pick = &v;
            break;
        }
    }
    if (!pick) {
        pick = &voices_.front();
        // With voices 1, 2, 3 all busy, 1 is taken and the order becomes 2, 3, 1, so the next
        // theft takes 2. The rotation moves the elements, hence pick is set again, to the back.
        std::rotate(voices_.begin(), voices_.begin() + 1, voices_.end());
        pick = &voices_.back();
    }
    alSourceStop(pick->id);
    alSourcei(pick->id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(pick->id, AL_GAIN, std::clamp(s->volume * volumeScale, 0.0f, 1.0f));
    alSourcef(pick->id, AL_PITCH, AlPitch(s->pitch));
    alSourcei(pick->id, AL_LOOPING, AL_FALSE);
    alSourcePlay(pick->id);
    // Lets pause, stop and setVolume of this source reach the voice, and ends the hold of
    // whichever source had it before.
    pick->owner = source.backendHandle;
    pick->volumeScale = volumeScale;
}

// No work per frame: OpenAL mixes by itself, and finished voices are noticed when playOneShot
// looks for a free one.
void OpenAlAudio::update() {}

// Counts pool voices and the sources' own clips alike; paused ones are left out.
int OpenAlAudio::voicesPlaying() const {
    int n = 0;
    const auto count = [&](ALuint id) {
        ALint state = 0;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++n;
    };
    for (const Voice& v : voices_) count(v.id);
    for (const auto& [h, s] : sources_) count(s.id);
    return n;
}

}  // namespace engine
