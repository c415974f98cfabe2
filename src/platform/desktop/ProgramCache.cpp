/*
 * Turns linked GL programs into checked records on disk and back. Load and Store derive the same
 * key and file name from the program's name, the driver string and both shader sources, so a
 * record is found again only while these stay the same. Load goes from file to bytes to Decode to
 * the driver, and gives 0 at the first step that fails; the caller then builds from source and
 * passes the result to Store. Store goes the other way through Encode and a temporary file, then
 * clears out the name's other records. Both do nothing unless the constructor found binary
 * support.
 */
#include "platform/desktop/ProgramCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Log.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'D', 'R', 'P', 'C'};
// Raise this whenever Encode's layout changes, so that Decode turns older files away instead of
// misreading their fields.
constexpr std::uint32_t kLayoutVersion = 1;
constexpr std::size_t kMaxFileBytes = 16u << 20;  // far above any program; a bigger file is not ours

// 64-bit FNV-1a, used for file names, for the sources inside keys and for the record's checksum. A
// change to it orphans every file already stored. Empty input gives the starting value.
std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t Fnv1a(std::string_view s) { return Fnv1a(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); }

// Padded to 16 digits whatever the value: 255 gives 00000000000000ff. Store relies on this width
// to recognise the cache's files. The 17th character is the terminator.
std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Low byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads little-endian fields, never past the end.
struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    // `at` moves only after a successful check and so stays within the size; the subtraction
    // cannot wrap, whereas at + n could for a huge length read from a damaged file.
    bool Has(std::size_t n) const { return n <= bytes.size() - at; }
    bool U32(std::uint32_t& v) {
        if (!Has(4)) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[at++]) << (8 * i);
        return true;
    }
    bool U64(std::uint64_t& v) {
        if (!Has(8)) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes[at++]) << (8 * i);
        return true;
    }
};

// No record, and why not.
std::nullopt_t Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return std::nullopt;
}

// File names carry the program's name; keep them to plain characters whatever it is.
std::string SafeName(std::string_view name) {
    // "ui shape" becomes "ui_shape"; a character outside ASCII becomes one underscore per byte.
    std::string out;
    for (const char c : name)
        out.push_back((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ? c : '_');
    return out.empty() ? std::string("program") : out;
}

}  // namespace

// The fixed fields take 28 bytes: magic, layout version, key size, format and binary size at 4
// each, and the checksum at 8. A key of 100 bytes and a binary of 1000 make a file of 1128. Decode
// reads in this same order, so the two must change together.
std::vector<std::uint8_t> ProgramRecord::Encode(std::string_view key, const ProgramRecord& record) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    PutU32(out, kLayoutVersion);
    PutU32(out, static_cast<std::uint32_t>(key.size()));
    out.insert(out.end(), key.begin(), key.end());
    PutU32(out, record.format);
    PutU32(out, static_cast<std::uint32_t>(record.binary.size()));
    PutU64(out, Fnv1a(record.binary.data(), record.binary.size()));
    out.insert(out.end(), record.binary.begin(), record.binary.end());
    return out;
}

std::optional<ProgramRecord> ProgramRecord::Decode(const std::vector<std::uint8_t>& bytes, std::string_view key,
                                                   std::string* why) {
    Reader r{bytes};
    if (!r.Has(kMagic.size()) || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return Fail(why, "not a program record");
    r.at = kMagic.size();
    std::uint32_t version = 0, keySize = 0, format = 0, size = 0;
    std::uint64_t checksum = 0;
    if (!r.U32(version) || version != kLayoutVersion) return Fail(why, "another record layout");
    if (!r.U32(keySize) || !r.Has(keySize)) return Fail(why, "cut short in its key");
    const std::string_view stored(reinterpret_cast<const char*>(bytes.data() + r.at), keySize);
    // The file name holds only a hash of the key, so the full key is compared here; two keys with
    // one hash cannot be mixed up.
    if (stored != key) return Fail(why, "made from other sources or by another driver");
    r.at += keySize;
    if (!r.U32(format) || !r.U32(size) || !r.U64(checksum)) return Fail(why, "cut short in its header");
    // What is left must be exactly the stated size, so a file cut short and one with extra bytes
    // at its end are both refused, as is an empty binary.
    if (size == 0 || bytes.size() - r.at != size) return Fail(why, "its binary is not the length it says");
    if (Fnv1a(bytes.data() + r.at, size) != checksum) return Fail(why, "its binary does not match its checksum");
    ProgramRecord record;
    record.format = format;
    record.binary.assign(bytes.begin() + static_cast<std::ptrdiff_t>(r.at), bytes.end());
    return record;
}

// Needs the GL functions loaded and a context current, since it asks the driver how many binary
// formats it has. The entry points are tested first because a context may lack them; with none, or
// with no formats, the cache stays off.
ProgramCache::ProgramCache(std::filesystem::path dir, std::string driver)
    : dir_(std::move(dir)), driver_(std::move(driver)) {
    GLint formats = 0;
    if (!dir_.empty() && gl::ProgramBinary && gl::GetProgramBinary) gl::GetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    enabled_ = formats > 0;
}

// Each source goes in as hash and length, such as 16 hex digits, then ":300" for 300 bytes, which
// keeps the key short. The newlines part the fields.
std::string ProgramCache::Key(std::string_view name, std::string_view vertex, std::string_view fragment) const {
    return std::string(name) + "\n" + driver_ + "\n" + Hex(Fnv1a(vertex)) + ":" + std::to_string(vertex.size()) + "\n" +
           Hex(Fnv1a(fragment)) + ":" + std::to_string(fragment.size());
}

std::filesystem::path ProgramCache::FileFor(std::string_view name, std::string_view key) const {
    return dir_ / (SafeName(name) + "-" + Hex(Fnv1a(key)) + ".bin");
}

GLuint ProgramCache::Load(std::string_view name, std::string_view vertex, std::string_view fragment) {
    if (!enabled_) return 0;
    const std::string key = Key(name, vertex, fragment);
    const std::filesystem::path file = FileFor(name, key);
    std::error_code ec;
    // Asked before reading: a missing file ends here quietly, and an oversized one is never pulled
    // into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return 0;  // not stored yet: the usual first start
    if (size > kMaxFileBytes) {
        Log::Warning("program cache: " + file.string() + " is too big to be a program; building \"" + std::string(name) +
                     "\" from source");
        return 0;
    }
    // A file that cannot be opened or read to its end just gives fewer bytes, which Decode then
    // refuses.
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    const std::optional<ProgramRecord> record = ProgramRecord::Decode(bytes, key, &why);
    if (!record) {
        Log::Warning("program cache: " + file.string() + " is unusable (" + why + "); building \"" + std::string(name) +
                     "\" from source");
        return 0;
    }
    const GLuint program = gl::CreateProgram();
    gl::ProgramBinary(program, static_cast<GLenum>(record->format), record->binary.data(),
                      static_cast<GLsizei>(record->binary.size()));
    GLint linked = 0;
    // A binary the driver does not accept shows up as a failed link, so this check is needed even
    // after the checksum matched. The program then belongs to no one and is deleted; on success it
    // passes to the caller.
    gl::GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // A driver update that kept its version string, say: built from source and stored again.
        Log::Info("program cache: the driver refused the stored \"" + std::string(name) + "\"; building it from source");
        gl::DeleteProgram(program);
        return 0;
    }
    ++loads_;
    return program;
}

void ProgramCache::Store(std::string_view name, std::string_view vertex, std::string_view fragment, GLuint program) {
    if (!enabled_) return;
    GLint length = 0;
    gl::GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // No length means there is no binary to fetch, for instance when the program is not linked.
    if (length <= 0) return;
    ProgramRecord record;
    record.binary.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    gl::GetProgramBinary(program, length, &written, &format, record.binary.data());
    if (written <= 0) return;
    // The driver may write less than it announced. Trimmed, so that the stored size and checksum
    // cover only real bytes.
    record.binary.resize(static_cast<std::size_t>(written));
    record.format = format;

    const std::string key = Key(name, vertex, fragment);
    const std::filesystem::path file = FileFor(name, key);
    const std::vector<std::uint8_t> bytes = ProgramRecord::Encode(key, record);
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(dir_, ec);
    // Written beside and renamed over: a start that stops half-way leaves no half file.
    const std::filesystem::path temp = file.string() + ".tmp" + std::to_string(::getpid());
    bool ok = !ec;
    if (ok) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the result is read, so that a full disk is noticed now; the stream then
        // closes at the end of the block, ahead of the rename.
        ok = static_cast<bool>(out.flush());
    }
    // On POSIX this replaces an older file of that name in one step. The process id in the
    // temporary name keeps two running games from writing into the same one.
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        // One warning per run, though every program stored may fail the same way.
        if (!warnedWrite_)
            Log::Warning("program cache: cannot write in " + dir_.string() +
                         "; programs are built from source at every start");
        warnedWrite_ = true;
        return;
    }
    ++stores_;
    // This name's binaries of earlier sources are of no more use.
    const std::string prefix = SafeName(name) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string other = entry.path().filename().string();
        // For "quad" the prefix is "quad-", so a match has 5 + 16 + 4 = 25 characters. The last
        // test finds the first character that is no hex digit, which must be the dot right after
        // the 16 digits.
        const bool sameName = other.size() == prefix.size() + 16 + 4 && other.rfind(prefix, 0) == 0 &&
                              other.ends_with(".bin") &&
                              other.find_first_not_of("0123456789abcdef", prefix.size()) == prefix.size() + 16;
        // The file just written is spared. A record of this name for another driver goes as well,
        // since the driver is part of the hashed key. A failed removal only leaves a spare file
        // behind.
        if (sameName && entry.path() != file)
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace engine
