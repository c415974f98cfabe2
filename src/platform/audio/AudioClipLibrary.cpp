/*
 * Keeps audio clips by name, works out the length of WAV and Ogg Vorbis files from their bytes,
 * and passes clips to the audio backend for decoding. Load registers the clip first, reads the
 * file's header only when the caller gave no length, then calls LoadData, which does nothing while
 * there is no backend. LoadAllData makes up for that once a backend exists. The map owns the clips
 * and callers hold Refs, so a clip lives until Destroy or the end of the library.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

namespace {

// Assembles little-endian bytes whatever the byte order of the host: 0x44 0xAC 0x00 0x00 gives
// 44100. The top byte is widened to unsigned before the shift, because as a plain int a value of
// 0x80 or more would move into the sign bit.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint64_t U64(const unsigned char* p) { return U32(p) | (std::uint64_t(U32(p + 4)) << 32); }

using Bytes = std::vector<unsigned char>;

std::optional<AudioClipLibrary::FileInfo> WavInfo(const Bytes& b, std::string& error) {
    // RIFF chunks after the 12-byte header: "fmt " gives the byte rate, "data" the size.
    std::uint32_t byteRate = 0, dataSize = 0;
    int channels = 0, frequency = 0;
    // Kept apart from `dataSize` so that an empty "data" chunk counts as a valid file of length 0.
    bool haveData = false;
    // Each chunk has an 8-byte head, a 4-byte id and a 4-byte size, and the condition makes sure
    // both can be read. It also keeps the subtraction in the clamp below from wrapping.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = U32(&b[at + 4]);
        const char* id = reinterpret_cast<const char*>(&b[at]);
        // The fields used end 24 bytes after the chunk's start, so both the claimed size and the
        // bytes really present are checked before reading.
        if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            channels = U16(&b[at + 10]);
            frequency = static_cast<int>(U32(&b[at + 12]));
            byteRate = U32(&b[at + 16]);
        } else if (std::memcmp(id, "data", 4) == 0) {
            dataSize = size;
            haveData = true;
            // A streamed file may claim more than it holds: trust what is there.
            if (at + 8 + static_cast<std::size_t>(dataSize) > b.size()) dataSize = static_cast<std::uint32_t>(b.size() - at - 8);
        }
        // A chunk of size 5 advances by 8 + 5 + 1 = 14. A size beyond the end of the file simply
        // ends the loop.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    // Also guards the division below.
    if (byteRate == 0) {
        error = "WAV file without a valid \"fmt \" chunk (byte rate 0)";
        return std::nullopt;
    }
    if (!haveData) {
        error = "WAV file without a \"data\" chunk";
        return std::nullopt;
    }
    // 352800 data bytes at 176400 bytes per second give 2.0 seconds.
    return AudioClipLibrary::FileInfo{static_cast<float>(dataSize) / static_cast<float>(byteRate), channels, frequency};
}

std::optional<AudioClipLibrary::FileInfo> OggInfo(const Bytes& b, std::string& error) {
    // The first page carries the Vorbis identification header (channels, rate); the last
    // page's granule position is the total number of samples per channel.
    static const unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    std::size_t id = std::string::npos;
    // The 7 signature bytes are followed by 9 more that are read below: 4 skipped, 1 for channels
    // and 4 for the rate. The bound keeps all 16 inside the buffer, and the search gives up after
    // the first 4096 positions.
    for (std::size_t i = 0; i + sizeof kVorbis + 9 <= b.size() && i < 4096; ++i)
        if (std::memcmp(&b[i], kVorbis, sizeof kVorbis) == 0) {
            id = i;
            break;
        }
    if (id == std::string::npos) {
        error = "Ogg file without a Vorbis identification header";
        return std::nullopt;
    }
    const int channels = b[id + 11];
    const std::uint32_t rate = U32(&b[id + 12]);
    if (rate == 0) {
        error = "Ogg Vorbis header with a sample rate of 0";
        return std::nullopt;
    }
    // Scans backwards so the last page is met first. Starting 27 bytes before the end, the size of
    // the smallest page header, leaves room for the granule read at offset 6.
    for (std::size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            const std::uint64_t granule = U64(&b[i + 6]);
            // All ones means that no packet ends on this page, so it has no position and the scan
            // moves on to an earlier one. Otherwise 441000 samples at a rate of 44100 give 10
            // seconds; dividing as double keeps precision for large counts.
            if (granule != ~0ull)
                return AudioClipLibrary::FileInfo{static_cast<float>(static_cast<double>(granule) / rate), channels,
                                                  static_cast<int>(rate)};
        }
        // Must leave before `--i`, since the unsigned index would wrap around below 0.
        if (i == 0) break;
    }
    error = "Ogg file without a page that gives its length";
    return std::nullopt;
}

}  // namespace

// Picks the parser by the leading bytes, not by the file extension. The size tests guard the
// comparisons and give each parser the minimum it relies on. `error` is written only on failure.
std::optional<AudioClipLibrary::FileInfo> AudioClipLibrary::ReadFileInfo(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return WavInfo(b, error);
    if (b.size() >= 27 && std::memcmp(b.data(), "OggS", 4) == 0) return OggInfo(b, error);
    error = "not a WAV (RIFF/WAVE) or Ogg file";
    return std::nullopt;
}

// A known name keeps its existing object, so references and Refs handed out earlier stay valid and
// see the new length.
AudioClip& AudioClipLibrary::Register(const std::string& name, float lengthSeconds) {
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        it->second->length = lengthSeconds;
        return *it->second;
    }
    auto owned = std::make_unique<AudioClip>(name, lengthSeconds);
    AudioClip& ref = *owned;
    clips_.emplace(name, std::move(owned));
    return ref;
}

Ref<AudioClip> AudioClipLibrary::Load(const std::string& name, const std::string& path, float lengthSeconds) {
    AudioClip& clip = Register(name, lengthSeconds >= 0.0f ? lengthSeconds : 0.0f);
    clip.path = path;
    // Negated so that NaN, like a negative number, means the length is unknown. An explicit 0 is
    // taken as given and the file's header is not read.
    if (!(lengthSeconds >= 0.0f)) {
        std::string error;
        if (auto info = ReadFileInfo(path, error)) {
            clip.length = info->length;
            clip.channels = info->channels;
            clip.frequency = info->frequency;
        } else {
            Log::Error("audio clip \"" + name + "\" from \"" + path + "\": " + error + "; it plays as a silent clip of length 0");
        }
    }
    // Runs even when the header could not be read, so the backend still gets its own try at the
    // file.
    LoadData(clip);
    return Ref<AudioClip>(clip);
}

void AudioClipLibrary::LoadData(AudioClip& clip) {
    AudioBackend* backend = engine_.system<AudioSystem>().backend();
    if (!backend || clip.path.empty()) return;
    if (!backend->loadClipData(clip, clip.path))
        Log::Error("audio clip \"" + clip.name + "\" from \"" + clip.path + "\": the sound output could not decode it");
}

// Clips that already have sample data are skipped.
void AudioClipLibrary::LoadAllData() {
    for (auto& [n, clip] : clips_)
        if (!clip->sampleData) LoadData(*clip);
}

Ref<AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? Ref<AudioClip>() : Ref<AudioClip>(*it->second);
}

void AudioClipLibrary::Destroy(AudioClip& clip) {
    auto it = clips_.find(clip.name);
    // The name alone is not enough: a different clip object could carry the same name, and erasing
    // by name would then remove the library's own.
    if (it == clips_.end() || it->second.get() != &clip) return;
    // The release must precede the erase, which destroys the clip and leaves the `clip` reference
    // dangling.
    if (AudioBackend* b = engine_.system<AudioSystem>().backend(); b && clip.sampleData) b->releaseClipData(clip);
    clips_.erase(it);
}

}  // namespace engine
