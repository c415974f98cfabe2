// Sound files decode to the samples they hold (or fail with the file and the rule named),
// and the OpenAL output either opens a device or falls back to silence with one warning,
// while the audio core keeps the play state either way.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/desktop/AudioDecode.h"
#include "platform/desktop/OpenAlAudio.h"

namespace {

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
void Tag(std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A RIFF/WAVE file with one fmt chunk and one data chunk holding `data`.
std::vector<std::uint8_t> Wav(int format, int channels, int bits, const std::vector<std::uint8_t>& data,
                              std::uint32_t claimedDataSize = 0) {
    std::vector<std::uint8_t> b;
    Tag(b, "RIFF");
    Put32(b, 0);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<std::uint16_t>(format));
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, 22050);
    Put32(b, static_cast<std::uint32_t>(22050 * channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(bits));
    Tag(b, "data");
    Put32(b, claimedDataSize ? claimedDataSize : static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(DesktopAudioDecode, WavEncodingsBecomeSixteenBitSamples) {
    const float half = 0.5f;
    std::uint32_t halfBits = 0;
    std::memcpy(&halfBits, &half, 4);
    struct Case {
        const char* name;
        int format, channels, bits;
        std::vector<std::uint8_t> data;
        int outChannels;
        std::vector<std::int16_t> expect;
    };
    const std::vector<Case> cases = {
        {"8-bit unsigned", 1, 1, 8, {0x80, 0xff, 0x00}, 1, {0, 32512, -32767}},
        {"16-bit", 1, 1, 16, {0x00, 0x40, 0x00, 0xc0}, 1, {16384, -16384}},
        {"24-bit", 1, 1, 24, {0x00, 0x00, 0x40}, 1, {16384}},
        {"32-bit float", 3, 1, 32, {static_cast<std::uint8_t>(halfBits), static_cast<std::uint8_t>(halfBits >> 8),
                                    static_cast<std::uint8_t>(halfBits >> 16), static_cast<std::uint8_t>(halfBits >> 24)},
         1, {16384}},
        {"stereo 16-bit", 1, 2, 16, {0x00, 0x40, 0x00, 0xc0}, 2, {16384, -16384}},
        // Four channels mix down to stereo: left = mean of channels 0 and 2, right of 1 and 3.
        {"quad to stereo", 1, 4, 16, {0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x20}, 2, {16384, 4096}},
        // An odd trailing byte (a half sample) is dropped, not read past.
        {"trailing byte", 1, 1, 16, {0x00, 0x40, 0x7f}, 1, {16384}},
    };
    for (const Case& c : cases) {
        engine::PcmSound pcm;
        std::string error;
        ASSERT_TRUE(engine::DecodeWav(Wav(c.format, c.channels, c.bits, c.data), "t.wav", pcm, error)) << c.name << ": " << error;
        EXPECT_EQ(pcm.channels, c.outChannels) << c.name;
        EXPECT_EQ(pcm.frequency, 22050) << c.name;
        ASSERT_EQ(pcm.samples.size(), c.expect.size()) << c.name;
        for (std::size_t i = 0; i < c.expect.size(); ++i) EXPECT_NEAR(pcm.samples[i], c.expect[i], 2) << c.name << " sample " << i;
    }
}

TEST(DesktopAudioDecode, BadFilesNameTheFileAndTheRule) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* fragment;
    };
    std::vector<std::uint8_t> noData = Wav(1, 1, 16, {});
    noData.resize(noData.size() - 8);  // cut the data chunk's header
    std::vector<std::uint8_t> adpcm = Wav(2, 1, 4, {0, 0});
    std::vector<std::uint8_t> zeroChannels = Wav(1, 0, 16, {0, 0});
    const std::vector<Case> cases = {
        {"not RIFF", {'O', 'g', 'g', 'x'}, "not a WAV file"},
        {"no data chunk", noData, "no data chunk"},
        {"compressed", adpcm, "not PCM"},
        {"no channels", zeroChannels, "0 channels"},
    };
    for (const Case& c : cases) {
        engine::PcmSound pcm;
        std::string error;
        EXPECT_FALSE(engine::DecodeWav(c.bytes, "sounds/bad.wav", pcm, error)) << c.name;
        EXPECT_NE(error.find("sounds/bad.wav"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.name << ": " << error;
    }
    // A data chunk that claims more than the file holds reads what is there.
    engine::PcmSound pcm;
    std::string error;
    ASSERT_TRUE(engine::DecodeWav(Wav(1, 1, 16, {0x00, 0x40}, 1000000), "t.wav", pcm, error)) << error;
    EXPECT_EQ(pcm.samples.size(), 1u);

    EXPECT_FALSE(engine::DecodeOggVorbis({'O', 'g', 'g', 'S', 0, 1, 2}, "broken.ogg", pcm, error));
    EXPECT_NE(error.find("broken.ogg"), std::string::npos);
    EXPECT_FALSE(engine::DecodeSoundFile("/nonexistent/x.wav", pcm, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

TEST(DesktopAudioDecode, TheGamesOwnClipsDecode) {
    const std::string dir = std::string(DRESSUP_SOURCE_DIR) + "/assets/sounds/";
    for (const char* file : {"click.wav", "greet.ogg", "gameplay_music.ogg"}) {
        engine::PcmSound pcm;
        std::string error;
        ASSERT_TRUE(engine::DecodeSoundFile(dir + file, pcm, error)) << error;
        EXPECT_GT(pcm.seconds(), 0.02f) << file;
        EXPECT_TRUE(pcm.channels == 1 || pcm.channels == 2) << file;
        // The header's length (what headless runs go by) agrees with the decoded samples.
        std::string why;
        const auto info = engine::AudioClipLibrary::ReadFileInfo(dir + file, why);
        ASSERT_TRUE(info.has_value()) << why;
        EXPECT_NEAR(info->length, pcm.seconds(), 0.05f) << file;
    }
}

// With a device that cannot open, the output warns once and the game goes on: sources keep
// their play state in the core, and every call on the output is harmless.
TEST(DesktopAudioOutput, WithoutADeviceItWarnsOnceAndPlaysSilently) {
    engine::Engine e;
    engine::LogCapture log;
    auto backend = std::make_unique<engine::OpenAlAudio>("no such sound device");
    engine::OpenAlAudio* out = backend.get();
    EXPECT_FALSE(out->available());
    e.system<engine::AudioSystem>().setBackend(std::move(backend));
    auto clip = e.system<engine::AudioClipLibrary>().Load("Click", std::string(DRESSUP_SOURCE_DIR) + "/assets/sounds/click.wav");
    ASSERT_TRUE(clip);
    auto& src = e.CreateGameObject("speaker").AddComponent<engine::AudioSource>(clip);
    src.playOnAwake = false;
    src.Play();
    src.PlayOneShot(*clip, 0.5f);
    e.StepFixed();
    EXPECT_TRUE(src.isPlaying());
    src.Pause();
    src.UnPause();
    e.RunSeconds(clip->length + 0.2f);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no audio device"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The machine's default device, if it has one, plays the game's clips; if not, the same
// silent fallback as above. Either way no error.
TEST(DesktopAudioOutput, TheDefaultDeviceOpensOrFallsBackWithoutError) {
    engine::Engine e;
    engine::LogCapture log;
    auto backend = std::make_unique<engine::OpenAlAudio>();
    engine::OpenAlAudio* out = backend.get();
    e.system<engine::AudioSystem>().setBackend(std::move(backend));
    auto clip = e.system<engine::AudioClipLibrary>().Load("Greet", std::string(DRESSUP_SOURCE_DIR) + "/assets/sounds/greet.ogg");
    auto& src = e.CreateGameObject("speaker").AddComponent<engine::AudioSource>(clip);
    src.playOnAwake = false;
    src.setLoop(true);
    src.Play();
    e.StepFixed();
    EXPECT_TRUE(src.isPlaying());
    if (out->available()) {
        EXPECT_GE(out->bufferCount(), 1u);
        EXPECT_GE(out->voicesPlaying(), 1);
    } else {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no audio device"), 1);
    }
    src.Stop();
    e.StepFixed();
    if (out->available()) {
        EXPECT_EQ(out->voicesPlaying(), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
