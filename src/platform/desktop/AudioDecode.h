#pragma once
// Decoding of the game's sound files into 16-bit PCM for the sound output: WAV (PCM 8, 16,
// 24 or 32 bit, 32-bit float) and Ogg Vorbis. More than two channels are mixed down to
// stereo. Every fault names the file and what is wrong with it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
    int channels = 0;    // 1 or 2
    int frequency = 0;   // samples per second
    std::vector<std::int16_t> samples;  // interleaved
    float seconds() const {
        return channels > 0 && frequency > 0
                   ? static_cast<float>(samples.size() / static_cast<std::size_t>(channels)) / static_cast<float>(frequency)
                   : 0.0f;
    }
};

// By the file's contents ("RIFF....WAVE" or "OggS"), not its name. False with `error` set.
bool DecodeSoundFile(const std::string& path, PcmSound& out, std::string& error);
bool DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& path, PcmSound& out, std::string& error);
bool DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, const std::string& path, PcmSound& out, std::string& error);

}  // namespace engine
