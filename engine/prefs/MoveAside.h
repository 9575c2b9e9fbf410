#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Renames a damaged store and its SQLite companions (-wal, -shm, -journal) to
// "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC), adding "-1", "-2", ... when that name is taken.
// Nothing is ever deleted or overwritten. Companions move even when the main file is missing. Returns the new name of the main file, or nullopt
// with the reason in `error`; a companion left behind also counts as failure, because SQLite
// would replay it into a fresh store of the same name.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

} // namespace eng
