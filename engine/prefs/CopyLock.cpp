#include "engine/prefs/CopyLock.h"

#include <map>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

#if defined(__unix__)
// Record locks belong to the process and closing any descriptor of the file drops them all,
// so each lock file is opened once per process and shared by every store on it.
struct Held {
    int fd = -1;
    int users = 0;
};
std::map<std::string, Held>& heldLocks() {
    static std::map<std::string, Held> locks;
    return locks;
}

int openLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}
#endif

} // namespace

CopyLock::CopyLock(const std::filesystem::path& store) : path_(store.string() + ".lock") {
#if defined(__unix__)
    Held& held = heldLocks()[path_];
    if (held.users == 0) {
        held.fd = openLockFile(path_);
        struct flock shared = wholeFile(F_RDLCK);
        if (held.fd < 0 || ::fcntl(held.fd, F_SETLK, &shared) != 0) {
            if (held.fd >= 0) ::close(held.fd);
            heldLocks().erase(path_);
            return;
        }
    }
    ++held.users;
    held_ = true;
    // Asking for an exclusive lock reports any other process's shared one.
    struct flock probe = wholeFile(F_WRLCK);
    others_ = ::fcntl(held.fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
#endif
}

CopyLock::~CopyLock() {
#if defined(__unix__)
    if (!held_) return;
    auto it = heldLocks().find(path_);
    if (it == heldLocks().end() || --it->second.users > 0) return;
    ::close(it->second.fd);
    heldLocks().erase(it);
#endif
}

} // namespace eng
