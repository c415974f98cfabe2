#pragma once
// Loading the content folder: five JSON files, each checked against its rules. The first
// fault stops the load with one message "<file>: <json pointer>: <rule>" (or "<file>:
// offset N: not JSON (<reason>)"); the game refuses to start on it and `dressup
// check-content` prints it. assets/data/README.md describes the formats.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/content/GameContent.h"

namespace content {

enum class ContentFile { Levels, Catalogue, Map, Environments, RemoteDefaults };
inline constexpr ContentFile kContentFiles[] = {ContentFile::Levels, ContentFile::Catalogue, ContentFile::Map,
                                                ContentFile::Environments, ContentFile::RemoteDefaults};

// "levels.json", "catalogue.json", "map.json", "environments.json", "remote_defaults.json".
std::string_view FileName(ContentFile file);

// The content, or the message of its first fault.
struct LoadResult {
    std::unique_ptr<GameContent> content;
    std::string error;

    bool ok() const { return content != nullptr; }
};

// Loads and checks every file of `dir`.
LoadResult LoadContent(const std::filesystem::path& dir);

// Checks one file's text and fills its part of `into`; returns the fault's message, or an
// empty string. Any text at all is handled (tests feed it hostile files).
std::string LoadContentFile(ContentFile file, std::string_view text, GameContent& into);

// The shipped content folder: $DRESSUP_ASSETS (its data/ folder, or itself), else
// assets/data next to or above the executable, else the source tree's assets/data.
std::filesystem::path FindContentDir();

}  // namespace content
