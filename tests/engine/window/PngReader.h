/*
 * Unpacks a PNG in three passes: the chunk walk collects the size and the joined IDAT data, the
 * deflate walk strips the block headers, and the last pass drops each row's filter byte. Any
 * mismatch ends the read with false and the reason in why.
 */
#pragma once
// Reads back the PNG files our writer makes (stored deflate blocks, no row filters), checking
// every chunk's CRC and the zlib checksum, so tests can compare files with the frame.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/gl/PngWriter.h"

namespace testsupport {

struct PngImage {
    // channels is 3 for RGB and 4 for RGBA; 0 means the colour type is not supported.
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> pixels;  // top row first
};

// Rows are appended to img.pixels, so img should come in empty; after a failure it may be partly
// filled.
inline bool readStoredPng(const std::string& file, PngImage& img, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || !std::equal(sig, sig + 8, b.begin())) return why = "no PNG signature", false;
    auto be32 = [&](std::size_t p) {
        return (std::uint32_t(b[p]) << 24) | (std::uint32_t(b[p + 1]) << 16) | (std::uint32_t(b[p + 2]) << 8) | b[p + 3];
    };
    std::vector<std::uint8_t> z;
    std::size_t p = 8;
    bool ended = false;
    // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
    while (p + 12 <= b.size()) {
        std::uint32_t len = be32(p);
        if (p + 12 + len > b.size()) return why = "chunk runs past the end", false;
        std::string type(b.begin() + static_cast<long>(p + 4), b.begin() + static_cast<long>(p + 8));
        // The CRC covers the type and the data but not the length field, hence len + 4.
        if (eng::PngWriter::crc32(b.data() + p + 4, len + 4) != be32(p + 8 + len)) return why = "bad CRC in " + type, false;
        const std::uint8_t* d = b.data() + p + 8;
        if (type == "IHDR") {
            img.width = static_cast<int>(be32(p + 8));
            img.height = static_cast<int>(be32(p + 12));
            if (d[8] != 8) return why = "not 8-bit", false;
            img.channels = d[9] == 6 ? 4 : d[9] == 2 ? 3 : 0;
        } else if (type == "IDAT") {
            // The zlib stream may be split over several IDAT chunks, so it is joined before
            // decoding.
            z.insert(z.end(), d, d + len);
        } else if (type == "IEND") {
            ended = true;
        }
        p += 12 + len;
    }
    if (!ended || img.channels == 0) return why = "missing IEND or unsupported colour type", false;
    std::vector<std::uint8_t> raw;
    // Skips the two-byte zlib header.
    std::size_t q = 2;
    for (bool last = false; !last;) {
        if (q + 5 > z.size()) return why = "truncated deflate data", false;
        // Bit 0 marks the last block; the two bits above it are the block type, 0 for stored.
        last = z[q] & 1;
        if ((z[q] >> 1) != 0) return why = "not a stored block", false;
        std::size_t n = z[q + 1] | (z[q + 2] << 8);
        // The length is followed by its complement: 5 is stored as 0x0005, then 0xfffa.
        if (static_cast<std::size_t>((z[q + 3] | (z[q + 4] << 8)) ^ 0xffff) != n) return why = "bad stored block length", false;
        raw.insert(raw.end(), z.begin() + static_cast<long>(q + 5), z.begin() + static_cast<long>(q + 5 + n));
        q += 5 + n;
    }
    // Adler-32 over the unpacked bytes. For the single byte 1 both sums become 2, giving
    // 0x00020002.
    std::uint32_t a = 1, s = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521u;
        s = (s + a) % 65521u;
    }
    if (q + 4 > z.size() || ((std::uint32_t(z[q]) << 24) | (std::uint32_t(z[q + 1]) << 16) | (std::uint32_t(z[q + 2]) << 8) | z[q + 3]) != ((s << 16) | a))
        return why = "bad zlib checksum", false;
    // One filter byte leads each row, so 640 RGB pixels take 1921 bytes.
    std::size_t row = 1 + static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
    if (raw.size() != row * static_cast<std::size_t>(img.height)) return why = "wrong amount of image data", false;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* r = raw.data() + static_cast<std::size_t>(y) * row;
        if (r[0] != 0) return why = "row filter other than none", false;
        img.pixels.insert(img.pixels.end(), r + 1, r + row);
    }
    return true;
}

} // namespace testsupport
