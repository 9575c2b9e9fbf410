/*
 * Keeps linked GL programs as files, one per key, in a folder shared through a function-local
 * static. A caller derives the key from the driver's strings and both shader sources, tries to
 * load with it, and after a failed load compiles and saves under the same key. Each file is a
 * fixed header followed by the driver's binary, and loading checks the header, length and checksum
 * before the driver sees any of it. With no folder set, load and save do nothing.
 */
#include "engine/render/gl/ProgramBinaries.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::filesystem::path& folderSetting() {
    static std::filesystem::path f;
    return f;
}

constexpr char kMagic[4] = {'N', 'O', 'P', 'B'};
// A file with any other number is refused and removed by load, so raise this when the header
// layout or the checksum changes.
constexpr std::uint32_t kVersion = 1;

// Written and read as raw bytes, so field order and sizes are the file format: 4 + 4 + 8 + 4 + 4 +
// 8 = 32 bytes.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::uint64_t key;
    std::uint32_t format;
    std::uint32_t length;
    std::uint64_t check;  // of the payload, so a cut or damaged file is never handed to the driver
};

// FNV-1a; the running hash comes in as h, so calls can be chained over several pieces.
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The closing zero is hashed too, so "ab" then "c" differs from "a" then "bc". Null hashes like an
// empty string.
std::uint64_t fnv(std::uint64_t h, const char* text) { return fnv(h, text ? text : "", text ? std::strlen(text) + 1 : 1); }

std::filesystem::path fileOf(std::uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
    return folderSetting() / name;
}

} // namespace

void ProgramBinaries::setFolder(std::filesystem::path folder) { folderSetting() = std::move(folder); }

const std::filesystem::path& ProgramBinaries::folder() { return folderSetting(); }

std::uint64_t ProgramBinaries::key(const char* vertex, const char* fragment) {
    std::uint64_t h = 14695981039346656037ull;
    for (GLenum what : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION})
        h = fnv(h, reinterpret_cast<const char*>(glGetString(what)));
    return fnv(fnv(h, vertex), fragment);
}

bool ProgramBinaries::load(std::uint64_t key, unsigned program) {
    if (folderSetting().empty()) return false;
    const std::filesystem::path file = fileOf(key);
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    Header h{};
    std::vector<char> payload;
    // The length is bounded below 64 MB (64 << 20) before the payload is sized by it, so a damaged
    // header cannot demand a huge allocation.
    bool ok = static_cast<bool>(in.read(reinterpret_cast<char*>(&h), sizeof h)) &&
              std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.version == kVersion && h.key == key &&
              h.length > 0 && h.length < (64u << 20);
    if (ok) {
        payload.resize(h.length);
        // The peek refuses a file with bytes left over after the payload.
        ok = in.read(payload.data(), static_cast<std::streamsize>(h.length)) && in.peek() == EOF &&
             fnv(14695981039346656037ull, payload.data(), payload.size()) == h.check;
    }
    in.close();
    GLint linked = 0;
    if (ok) {
        glProgramBinary(program, h.format, payload.data(), static_cast<GLsizei>(payload.size()));
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        // A refused binary can raise GL errors; they are drained here so that a later glGetError
        // does not report them.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    if (linked) return true;
    // A driver update, or a damaged file: compiled afresh and written again.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
}

void ProgramBinaries::save(std::uint64_t key, unsigned program) {
    if (folderSetting().empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;  // the driver keeps none
    std::vector<char> payload(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, payload.data());
    if (written <= 0) return;
    // The driver may write less than it announced; length and checksum must cover only the bytes
    // really written.
    payload.resize(static_cast<std::size_t>(written));
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.key = key;
    h.format = format;
    h.length = static_cast<std::uint32_t>(payload.size());
    h.check = fnv(14695981039346656037ull, payload.data(), payload.size());
    std::error_code ec;
    std::filesystem::create_directories(folderSetting(), ec);
    // Each process its own part, so two games starting at once never write into one file.
    const std::filesystem::path file = fileOf(key), part = file.string() + "." + std::to_string(getpid()) + ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        ec = out ? std::error_code{} : std::make_error_code(std::errc::io_error);
    }
    // Renamed whole, so a run that stops mid-write never leaves half a file to load.
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        static bool told = false;
        if (!told) {
            told = true;
            Log::line("Cannot keep compiled shaders in " + folderSetting().string() + "; each start compiles them");
        }
    }
}

} // namespace eng
