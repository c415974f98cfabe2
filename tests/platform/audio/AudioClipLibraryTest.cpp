/*
 * Checks that clip lengths come out of WAV and Ogg headers, and that files which cannot be read
 * still give a clip plus a logged error. The helpers build small sound files byte by byte, Write
 * puts them in the temp directory, and the tests load them by path through the engine's library.
 * The sample data is all zero, since the tests look at header values and log lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipLibrary.h"

using namespace engine;

namespace {

// Low byte first, as WAV and Ogg store numbers: 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void PutText(std::vector<unsigned char>& b, const char* s) {
    while (*s) b.push_back(static_cast<unsigned char>(*s++));
}

// Mono 16-bit PCM at 8000 Hz with `samples` samples, with an extra chunk before the data.
std::vector<unsigned char> Wav(std::uint32_t samples) {
    std::vector<unsigned char> b;
    PutText(b, "RIFF");
    // The RIFF size stays 0, so a correct length cannot have come from this field.
    Put32(b, 0);
    PutText(b, "WAVE");
    PutText(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 8000);
    Put32(b, 16000);
    Put16(b, 2);
    Put16(b, 16);
    PutText(b, "LIST");
    Put32(b, 3);  // odd size: padded to 4
    PutText(b, "abc");
    b.push_back(0);
    PutText(b, "data");
    // Two bytes per sample: 4000 samples make 8000 bytes, which at 16000 bytes per second last 0.5
    // s.
    Put32(b, samples * 2);
    b.resize(b.size() + samples * 2, 0);
    return b;
}

// Only what the header reader looks at: an identification page and a last page with the
// granule position.
std::vector<unsigned char> Ogg(std::uint32_t rate, std::uint64_t granule) {
    std::vector<unsigned char> b;
    PutText(b, "OggS");
    // With the four letters before it this fills 28 bytes, an Ogg page header with one segment
    // entry, so the packet starts right after.
    b.resize(b.size() + 24, 0);
    b.push_back(0x01);
    PutText(b, "vorbis");
    Put32(b, 0);
    b.push_back(2);
    Put32(b, rate);
    b.resize(b.size() + 40, 0);
    PutText(b, "OggS");
    b.push_back(0);
    // Flag 4 marks the last page of the stream; its granule position is the total sample count.
    b.push_back(4);
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    b.resize(b.size() + 40, 0);
    return b;
}

std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("dressup_audio_" + name);
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

}  // namespace

TEST(AudioClipLibrary, ReadsTheLengthFromWavAndOggHeaders) {
    Engine engine;
    auto& lib = engine.system<AudioClipLibrary>();
    Ref<AudioClip> wav = lib.Load("tick", Write("tick.wav", Wav(4000)));
    ASSERT_TRUE(wav);
    EXPECT_FLOAT_EQ(wav->length, 0.5f);
    EXPECT_EQ(wav->frequency, 8000);
    // 132300 samples at 44100 Hz make 3 s.
    Ref<AudioClip> ogg = lib.Load("song", Write("song.ogg", Ogg(44100, 44100ull * 3)));
    EXPECT_FLOAT_EQ(ogg->length, 3.0f);
    EXPECT_EQ(ogg->channels, 2);
    EXPECT_EQ(lib.Find("song").get(), ogg.get());
    // A length given by the sound list wins over the header.
    EXPECT_FLOAT_EQ(lib.Load("given", Write("tick.wav", Wav(4000)), 0.75f)->length, 0.75f);
}

TEST(AudioClipLibrary, UnreadableFileIsAnErrorAndASilentClip) {
    Engine engine;
    LogCapture log;
    auto& lib = engine.system<AudioClipLibrary>();
    Ref<AudioClip> missing = lib.Load("gone", "/nonexistent/gone.wav");
    ASSERT_TRUE(missing);
    EXPECT_FLOAT_EQ(missing->length, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "audio clip \"gone\" from \"/nonexistent/gone.wav\": cannot open the file"), 1);
    std::vector<unsigned char> truncated = Wav(10);
    // 12 bytes of RIFF header and 8 of chunk header leave 10 of the 16 fmt bytes.
    truncated.resize(30);  // cut inside the fmt chunk
    lib.Load("cut", Write("cut.wav", truncated));
    EXPECT_EQ(log.Count(LogLevel::Error, "audio clip \"cut\""), 1);
    lib.Load("text", Write("text.wav", {'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(log.Count(LogLevel::Error, "not a WAV (RIFF/WAVE) or Ogg file"), 1);
}
