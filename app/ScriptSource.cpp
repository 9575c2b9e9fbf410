/*
 * Loads the text of a script, from standard input for "-" and otherwise from a file, or says why
 * it can't. readScript looks at what kind of file the name stands for before opening it; both
 * sources then go through readBounded, which caps how much is read.
 */
#include "app/ScriptSource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace app {
namespace {

std::optional<std::string> readBounded(std::istream& in, std::string& text) {
    // One byte more than allowed tells a script at the limit from one beyond it (or /dev/zero).
    text.assign(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return std::string("it cannot be read");
    // Reaching the end early sets the fail bit but not bad, so gcount tells how much arrived and
    // the resize drops the zero padding.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return std::string("it is over 1 MiB, too large for a script");
    return std::nullopt;
}

} // namespace

std::optional<std::string> readScript(const std::string& name, std::istream& standardInput, std::string& text) {
    auto refuse = [&](const std::string& why) { return "cannot read the script '" + name + "': " + why; };
    std::optional<std::string> err;
    if (name == "-") {
        err = readBounded(standardInput, text);
    } else {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::file_status st = fs::status(name, ec);
        // A missing file may set ec too, so this test comes first to give the plainer message.
        if (st.type() == fs::file_type::not_found) return refuse("there is no such file");
        if (ec) return refuse(ec.message());
        if (fs::is_directory(st)) return refuse("it is a folder");
        if (fs::is_character_file(st) || fs::is_block_file(st) || fs::is_socket(st))
            return refuse("it is a device, not a file");
        std::ifstream file(name, std::ios::binary);
        if (!file) return refuse("it cannot be opened");
        err = readBounded(file, text);
    }
    if (err) return refuse(*err);
    return std::nullopt;
}

} // namespace app
