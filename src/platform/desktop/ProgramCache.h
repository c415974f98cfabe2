#pragma once
// Linked GL programs kept on disk between starts (glProgramBinary). A start that finds its
// programs there skips the driver's GLSL compiler altogether: on this game's reference
// software driver that is ~7 ms and ~8 MiB for the compiler's first use in a process, and
// on phones it is the hitch a first draw would otherwise take.
//
// One file per program, named after it and a hash of its sources and the driver: a record
// with a magic, a layout version, the full key, the binary's format and length and a
// checksum of the bytes. A binary is given back only to the driver that made it, for the
// very sources it was made from; a file that is short, damaged or for something else is
// ignored (and replaced once the program is built from source), and one the driver refuses
// is too. Nothing here is required: a cache that cannot be read or written only costs time.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/GlApi.h"

namespace engine {

// The bytes of one stored program, decoded.
struct ProgramRecord {
    std::uint32_t format = 0;  // the driver's binary format (GLenum)
    std::vector<std::uint8_t> binary;

    static std::vector<std::uint8_t> Encode(std::string_view key, const ProgramRecord& record);
    // The record, when `bytes` hold one for exactly this key; otherwise `why` says what is wrong.
    static std::optional<ProgramRecord> Decode(const std::vector<std::uint8_t>& bytes, std::string_view key,
                                               std::string* why = nullptr);
};

class ProgramCache {
public:
    // `dir` empty: nothing is kept. `driver` names the GL implementation (vendor, renderer,
    // version): it is part of every key.
    ProgramCache(std::filesystem::path dir, std::string driver);

    // The key of a program: its name, the driver and the full sources of both stages.
    std::string Key(std::string_view name, std::string_view vertex, std::string_view fragment) const;
    // Where the program of that key is kept.
    std::filesystem::path FileFor(std::string_view name, std::string_view key) const;

    // A program linked from the stored binary, or 0 (none stored, stale, damaged, refused).
    GLuint Load(std::string_view name, std::string_view vertex, std::string_view fragment);
    // Keeps a freshly linked program for the next start (and lets go of that name's older
    // binaries, made from other sources).
    void Store(std::string_view name, std::string_view vertex, std::string_view fragment, GLuint program);

    // False when there is no folder or the context cannot give or take program binaries.
    bool enabled() const { return enabled_; }
    int loads() const { return loads_; }
    int stores() const { return stores_; }

private:
    std::filesystem::path dir_;
    std::string driver_;
    bool enabled_ = false;
    bool warnedWrite_ = false;
    int loads_ = 0, stores_ = 0;
};

}  // namespace engine
