#pragma once
#include <filesystem>
#include <string>

namespace eng {

// A shared advisory lock on "<store>.lock", held while the store is open, so that a copy of
// the game can tell that another copy (another process) has the same store open. Locks of
// one process never count against it. Where the lock file cannot be made, nothing is known.
class CopyLock {
public:
    explicit CopyLock(const std::filesystem::path& store);
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;
    ~CopyLock();

    // Whether another process held the lock when this one was taken.
    bool othersHeldIt() const { return others_; }

private:
    std::string path_;
    bool held_ = false;
    bool others_ = false;
};

} // namespace eng
