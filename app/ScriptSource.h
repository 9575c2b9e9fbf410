#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace app {

// Far beyond any script written by hand or by a tool; a larger "script" is a wrong file.
inline constexpr std::size_t kMaxScriptBytes = 1 << 20;

// The text of the script `name` ("-" reads `standardInput`), or why it cannot be a script:
// a folder, a device, a missing file, one over kMaxScriptBytes.
std::optional<std::string> readScript(const std::string& name, std::istream& standardInput, std::string& text);

} // namespace app
