/*
 * Turns a folder of JSON files into one GameContent, or into the message of the first fault.
 * LoadContent reads the files in the order of kContentFiles and passes each text to
 * LoadContentFile, which parses it and calls the reader for that file. Readers report a broken
 * rule by throwing ContentFault, and LoadContentFile turns that into a string. All of them fill
 * the same object, which is handed out only when every file has passed.
 */
#include "persistence/content/ContentLoader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "persistence/content/ContentReaders.h"
#include "persistence/content/JsonCheck.h"

namespace content {

namespace {

// No content file comes near this; a bigger one is a mistake, not something to parse.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

// Asks for the size first, so an oversized file is refused before its bytes are taken into memory.
// A missing file already fails at that step. The error text leaves out the path, which LoadContent
// puts in front.
bool ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read (" + ec.message() + ")";
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "is larger than 16 MB";
        return false;
    }
    // Binary mode keeps line ends as they are stored, so the offsets in parse messages match the
    // bytes of the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The presence of levels.json stands for the whole folder. The error_code form makes a missing
// folder answer false where the other form could throw.
bool HasContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "levels.json", ec);
}

// The link is a feature of Linux. Where it cannot be read the result is empty, and FindContentDir
// skips the places near the executable.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::string_view FileName(ContentFile file) {
    switch (file) {
        case ContentFile::Levels: return "levels.json";
        case ContentFile::Catalogue: return "catalogue.json";
        case ContentFile::Map: return "map.json";
        case ContentFile::Environments: return "environments.json";
        case ContentFile::RemoteDefaults: return "remote_defaults.json";
    }
    return "unknown.json";
}

// Parsing comes before the reader, so malformed text leaves `into` untouched, while a rule broken
// later can leave it partly filled. Nodes point into root, which therefore has to outlive the
// reader call.
std::string LoadContentFile(ContentFile file, std::string_view text, GameContent& into) {
    const std::string_view name = FileName(file);
    try {
        const Json root = ParseJsonText(text, name);
        const Node node = RootNode(root, name);
        switch (file) {
            case ContentFile::Levels: ReadLevels(node, into); break;
            case ContentFile::Catalogue: ReadCatalogue(node, into); break;
            case ContentFile::Map: ReadMap(node, into); break;
            case ContentFile::Environments: ReadEnvironments(node, into); break;
            case ContentFile::RemoteDefaults: ReadRemoteDefaults(node, into); break;
        }
    } catch (const ContentFault& fault) {
        return fault.what();
    }
    return {};
}

LoadResult LoadContent(const std::filesystem::path& dir) {
    auto content = std::make_unique<GameContent>();
    for (ContentFile file : kContentFiles) {
        const std::string name(FileName(file));
        std::string text, error;
        if (!ReadFile(dir / name, text, error)) return {nullptr, (dir / name).string() + ": " + error};
        error = LoadContentFile(file, text, *content);
        // Returning here destroys the partly filled content, so a caller sees a complete one or
        // none.
        if (!error.empty()) return {nullptr, error};
    }
    return {std::move(content), {}};
}

std::filesystem::path FindContentDir() {
    // A variable that is set but empty counts as unset. Otherwise it wins even when neither folder
    // holds levels.json, and LoadContent then reports the file it could not read.
    if (const char* assets = std::getenv("DRESSUP_ASSETS"); assets && *assets) {
        const std::filesystem::path root(assets);
        return HasContent(root / "data") ? root / "data" : root;
    }
    const auto exeDir = ExecutableDir();
    // For an executable in /opt/game/bin the places tried are /opt/game/bin/assets/data,
    // /opt/game/assets/data and /opt/game/share/dressup/data, in that order.
    if (!exeDir.empty()) {
        for (const auto& candidate : {exeDir / "assets" / "data", exeDir.parent_path() / "assets" / "data",
                                      exeDir.parent_path() / "share" / "dressup" / "data"}) {
            if (HasContent(candidate)) return candidate;
        }
    }
    return std::filesystem::path(DRESSUP_SOURCE_DIR) / "assets" / "data";
}

}  // namespace content
