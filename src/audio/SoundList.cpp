/*
 * Turns a scene's JSON sound list into Sound records and sees that their clips are in the engine's
 * clip library. LoadSceneSounds reads the file and passes its text to ReadSoundList, which checks
 * the entries in order and stops at the first fault. The outcome is all or nothing: one bad entry
 * leaves the scene without sounds, though clips loaded before it are not taken out of the library
 * again.
 */
#include "audio/SoundList.h"

#include <fstream>
#include <sstream>

#include "persistence/content/ContentLoader.h"
#include "persistence/content/JsonCheck.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipLibrary.h"

SoundListResult ReadSoundList(engine::Engine& engine, std::string_view text, std::string_view file,
                              const std::filesystem::path& soundsDir) {
    SoundListResult result;
    // Only content faults become an error text; any other exception goes on to the caller.
    try {
        const content::Json json = content::ParseJsonText(text, file);
        const content::Node root = content::RootNode(json, file);
        const std::size_t count = root.ExpectArray();
        // Filled apart from the result and moved there after the last entry, so a fault in the
        // third of five entries returns an error and no sounds.
        std::vector<Sound> sounds;
        for (std::size_t i = 0; i < count; ++i) {
            const content::Node entry = root.At(i);
            // The second list is optional: a field left out keeps the default of Sound, for
            // example 0.75 for the volume.
            entry.ExpectObject({"name", "clip", "length"},
                               {"volume", "volumeVariance", "pitch", "pitchVariance", "loop"});
            Sound s;
            s.name = entry.Field("name").String(1, 64);
            const content::Node clip = entry.Field("clip");
            const std::string clipName = clip.String(1, 128);
            // The name is joined to the sounds folder: it must not lead out of it.
            if (clipName.find_first_of("/\\") != std::string::npos || clipName == "." || clipName == "..")
                clip.Fail("must be a file name in the sounds folder, without a folder part");
            const float length = entry.Field("length").Float(0.0f, 3600.0f);
            if (auto v = entry.OptionalField("volume")) s.volume = v->Float(0.0f, 1.0f);
            if (auto v = entry.OptionalField("volumeVariance")) s.volumeVariance = v->Float(0.0f, 1.0f);
            // The range starts at 0.1, unlike the others, so a pitch of zero is refused.
            if (auto v = entry.OptionalField("pitch")) s.pitch = v->Float(0.1f, 3.0f);
            if (auto v = entry.OptionalField("pitchVariance")) s.pitchVariance = v->Float(0.0f, 1.0f);
            if (auto v = entry.OptionalField("loop")) s.loop = v->Bool();
            auto& library = engine.system<engine::AudioClipLibrary>();
            // A clip name already in the library is reused with the length of its first load:
            // listed with 1.5 and later with 2.0, it keeps 1.5.
            s.clip = library.Find(clipName);
            if (!s.clip) s.clip = library.Load(clipName, (soundsDir / clipName).string(), length);
            sounds.push_back(std::move(s));
        }
        result.sounds = std::move(sounds);
    } catch (const content::ContentFault& fault) {
        result.error = fault.what();
    }
    return result;
}

std::vector<Sound> LoadSceneSounds(engine::Engine& engine, std::string_view sceneKey) {
    const std::filesystem::path dataDir = content::FindContentDir();
    const std::string fileName = "sounds_" + std::string(sceneKey) + ".json";
    const std::filesystem::path path = dataDir / fileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error(path.string() + ": cannot be read: the scene plays no sound");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // The sounds folder lies beside the data folder, hence the step up to the parent. Messages get
    // the bare file name, not the full path.
    SoundListResult result = ReadSoundList(engine, text.str(), fileName, dataDir.parent_path() / "sounds");
    if (!result.ok()) {
        engine::Log::Error(result.error + " (the scene plays no sound)");
        return {};
    }
    // A member of a local is not moved implicitly on return; without std::move the whole list
    // would be copied.
    return std::move(result.sounds);
}
