/*
 * Reads a sound file into memory, picks a decoder by its first four bytes and produces 16-bit mono
 * or stereo samples. Both decoders go through interleaved floats and end in Store, which converts
 * and down-mixes. They write to the output only once decoding has succeeded; on failure they
 * return false with a message that starts with the path.
 */
#include "platform/desktop/AudioDecode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>  // the implementation comes from Debian's libstb

namespace engine {

namespace {

// Little-endian, as WAV stores its numbers, whatever the host's byte order. The casts come before
// the shifts because a top byte of 128 or more would not fit a signed int shifted by 24.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Interleaved samples of `channels` channels in -1..1 to 16-bit mono or stereo.
void Store(const std::vector<float>& in, int channels, PcmSound& out) {
    const int outCh = channels == 1 ? 1 : 2;
    // Callers must pass at least one channel, as this divides by it. An incomplete last frame is
    // dropped.
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    out.channels = outCh;
    out.samples.resize(frames * static_cast<std::size_t>(outCh));
    auto to16 = [](float v) {
        // Clamping first keeps the result in 16-bit range; full scale maps to 32767 and -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    for (std::size_t f = 0; f < frames; ++f) {
        const float* s = &in[f * static_cast<std::size_t>(channels)];
        if (outCh == 1) {
            out.samples[f] = to16(s[0]);
        } else if (channels == 2) {
            out.samples[f * 2] = to16(s[0]);
            out.samples[f * 2 + 1] = to16(s[1]);
        } else {
            // Down-mix: even channels left, odd right (front pair first in every layout).
            float l = 0.0f, r = 0.0f;
            for (int c = 0; c < channels; ++c) (c % 2 == 0 ? l : r) += s[c];
            // The number of even channels, 3 for both 5 and 6 channels. Dividing each side's sum
            // by it keeps the mix within -1..1 when the inputs are.
            const float n = static_cast<float>((channels + 1) / 2);
            out.samples[f * 2] = to16(l / n);
            out.samples[f * 2 + 1] = to16(r / n);
        }
    }
}

}  // namespace

// Walks the chunks to find the format and the sample data, and checks them only after the walk, so
// the two may come in either order. Unknown chunks are skipped, and a repeated chunk replaces the
// earlier one.
bool DecodeWav(const std::vector<std::uint8_t>& b, const std::string& path, PcmSound& out, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        return false;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file (no RIFF/WAVE header)");
    std::size_t pos = 12;
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // A chunk starts with a four-byte id and a four-byte size, so fewer than 8 remaining bytes end
    // the walk.
    while (pos + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + pos;
        const std::uint32_t size = U32(chunk + 4);
        const std::size_t body = pos + 8;
        // A chunk may claim more than the file holds (a truncated download): take what is there.
        const std::size_t avail = std::min<std::size_t>(size, b.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (avail < 16) return fail("its fmt chunk is shorter than 16 bytes");
            format = U16(b.data() + body);
            channels = U16(b.data() + body + 2);
            rate = U32(b.data() + body + 4);
            bits = U16(b.data() + body + 14);
            // The sub-format begins 24 bytes into the chunk body and its first two bytes hold the
            // actual format code, hence the need for 26 bytes.
            if (format == 0xFFFE && avail >= 26) format = U16(b.data() + body + 24);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b.data() + body;
            dataSize = avail;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6. The claimed size is
        // used, so a truncated chunk puts pos past the end and stops the loop.
        pos = body + size + (size & 1u);
        if (pos < body) break;  // overflow of a hostile size
    }
    // Format still 0 means that no fmt chunk was read, or that it named format 0.
    if (!format) return fail("it has no fmt chunk");
    if (!data) return fail("it has no data chunk");
    if (channels < 1 || channels > 8) return fail("it has " + std::to_string(channels) + " channels (1 to 8 supported)");
    if (rate < 1000 || rate > 384000) return fail("its sample rate " + std::to_string(rate) + " is outside 1000..384000");
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == 3 && bits == 32;
    if (!pcm && !flt)
        return fail("its encoding (format " + std::to_string(format) + ", " + std::to_string(bits) +
                    " bits) is not PCM 8/16/24/32-bit or 32-bit float");
    const std::size_t bytesPer = static_cast<std::size_t>(bits / 8);
    // Rounds down to whole frames: 10 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    const std::size_t count = dataSize / bytesPer / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
    std::vector<float> f(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * bytesPer;
        float v = 0.0f;
        if (flt) {
            std::uint32_t u = U32(p);
            // Copies the bits unchanged into the float; a cast would convert the integer's value
            // instead.
            std::memcpy(&v, &u, 4);
            if (!std::isfinite(v)) v = 0.0f;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and
            // 255 about 0.992.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        } else if (bits == 24) {
            // Puts the 24 bits at the top of the word so that the shift back down carries the
            // sign: FF FF FF becomes -256, then -1.
            std::int32_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24) >> 8;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
        }
        f[i] = v;
    }
    out.frequency = static_cast<int>(rate);
    Store(f, channels, out);
    return true;
}

bool DecodeOggVorbis(const std::vector<std::uint8_t>& b, const std::string& path, PcmSound& out, std::string& error) {
    // The decoder takes the length as an int, and this limit keeps the cast below in range.
    if (b.size() > static_cast<std::size_t>(1) << 30) {
        error = path + ": larger than 1 GiB";
        return false;
    }
    int err = 0;
    // The decoder reads from this buffer in place, so b must stay unchanged until the close.
    stb_vorbis* v = stb_vorbis_open_memory(b.data(), static_cast<int>(b.size()), &err, nullptr);
    if (!v) {
        error = path + ": not a readable Ogg Vorbis stream (decoder error " + std::to_string(err) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    if (info.channels < 1 || info.channels > 8 || info.sample_rate < 1000) {
        stb_vorbis_close(v);
        error = path + ": unsupported stream (" + std::to_string(info.channels) + " channels, " +
                std::to_string(info.sample_rate) + " Hz)";
        return false;
    }
    std::vector<float> all;
    // Room for 4096 frames per pass, whatever the channel count.
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        // Takes the buffer size in floats but returns frames per channel, hence the multiplication
        // when appending. Zero means the end of the stream.
        const int frames = stb_vorbis_get_samples_float_interleaved(v, info.channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        all.insert(all.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    stb_vorbis_close(v);
    out.frequency = static_cast<int>(info.sample_rate);
    Store(all, info.channels, out);
    return true;
}

bool DecodeSoundFile(const std::string& path, PcmSound& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The content decides, not the file extension. The size checks keep memcmp inside the buffer,
    // so an empty or tiny file falls through to the error below.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOggVorbis(bytes, path, out, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return DecodeWav(bytes, path, out, error);
    error = path + ": neither a WAV (RIFF) nor an Ogg Vorbis (OggS) file";
    return false;
}

}  // namespace engine
