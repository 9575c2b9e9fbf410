/*
 * Encodes pixels as a PNG in memory, then puts the file in place in one step. The encoder lays out
 * the rows, wraps them in a zlib stream of stored blocks and frames that with the signature and
 * checksummed chunks. An empty result is its sign of failure, which write turns into an error
 * text. Writing goes through a temporary file that takes the target's name after its data, mode
 * and close have all succeeded.
 */
#include "engine/render/gl/PngWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

const std::array<std::uint32_t, 256>& crcTable() {
    // Filled on the first call; C++ makes the initialisation of a local static happen once even
    // when threads race for it.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// start taken after the length. The type must have at least four characters.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    be32(out, PngWriter::crc32(out.data() + start, out.size() - start));
}

} // namespace

// Inverting on the way in and out lets a run be continued: passing the result for one piece as crc
// for the next gives the checksum of both joined. No bytes return crc unchanged.
std::uint32_t PngWriter::crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& t = crcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = t[(crc ^ data[i]) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> PngWriter::encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool bottomUp, bool keepAlpha) {
    // A buffer longer than needed is accepted and its tail ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return {};
    const std::size_t channels = keepAlpha ? 4 : 3;
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);

    // Filter byte 0 then the row, top row first.
    std::vector<std::uint8_t> raw;
    raw.reserve(h * (1 + w * channels));
    for (std::size_t row = 0; row < h; ++row) {
        // With three rows from the bottom up, output row 0 reads source row 2.
        std::size_t src = bottomUp ? h - 1 - row : row;
        raw.push_back(0);
        const std::uint8_t* p = rgba.data() + src * w * 4;
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t c = 0; c < channels; ++c) raw.push_back(p[x * 4 + c]);
    }

    std::vector<std::uint8_t> z;
    // The zlib header: deflate with a 32 KB window. The two bytes read as one number must divide
    // by 31, and 0x7801 is 31 * 991.
    z.push_back(0x78);
    z.push_back(0x01);
    std::size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465,
    // and the second is marked last. The length and its complement go low byte first, unlike the
    // PNG's own numbers.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xff));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xff));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the rows before they were cut into blocks, so the block headers don't count. The
    // stream ends with it, high byte first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    be32(z, (b << 16) | a);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, static_cast<std::uint32_t>(width));
    be32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.push_back(8);                       // bit depth
    ihdr.push_back(keepAlpha ? 6 : 2);       // RGBA or RGB
    // Compression method, filter method and no interlacing.
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                      bool bottomUp, std::string& error) {
    auto bytes = encode(width, height, rgba, bottomUp);
    if (bytes.empty()) {
        error = "no image to write (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    // A fresh file beside the target, renamed over it once whole: a reader never sees half an
    // image, and a symlink at the target is replaced rather than followed onto another file.
    std::filesystem::path dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    // mkstemp replaces the six X's in this string with the name it chose, so the later rename and
    // unlink find the right file. Sharing the target's directory matters because rename can't
    // cross file systems.
    std::string temp = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write in '" + dir.string() + "': " + std::strerror(errno);
        return false;
    }
    // The message is put together first, since close and unlink may change errno.
    auto fail = [&](const std::string& what) {
        error = what + " '" + file.string() + "': " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is tried again.
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("writing");
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; a screenshot is as readable as any file the user saves.
    if (::fchmod(fd, 0644) != 0) return fail("setting the mode of");
    // Some file systems report a failed write as late as close, so its result counts. The
    // descriptor is marked as gone first, so that fail doesn't close it twice.
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("writing");
    // If this fails, the file already at the target stays as it was and the temporary one is
    // removed.
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot write '" + file.string() + "': " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace eng
