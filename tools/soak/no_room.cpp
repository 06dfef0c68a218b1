// Loaded into the game by the replacement sweep, for a disk that has room for the store's log but for no whole file:
// while the file that NO_ROOM names exists, every write into a new file of the store, `prefs.db.new`, however it is
// written, fails for lack of room. Nothing else changes.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

int draft = -1;  // the descriptor of the new file, while it is open

bool is_draft(const char* path) {
    constexpr char name[] = "prefs.db.new";
    const std::size_t size = std::strlen(path), name_size = sizeof name - 1;
    return size >= name_size && std::strcmp(path + size - name_size, name) == 0;
}

bool is_full() {
    const char* flag = std::getenv("NO_ROOM");
    return flag && *flag && access(flag, F_OK) == 0;
}

template <class Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

int noted(const char* path, int descriptor) {
    if (descriptor >= 0 && is_draft(path)) draft = descriptor;
    return descriptor;
}

mode_t mode_of(int flags, va_list& rest) { return flags & (O_CREAT | O_TMPFILE) ? va_arg(rest, mode_t) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    return noted(path, next<int (*)(const char*, int, ...)>("open")(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    return noted(path, next<int (*)(const char*, int, ...)>("open64")(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    return noted(path, next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode));
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    return noted(path, next<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode));
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    if (descriptor == draft && is_full()) {
        errno = ENOSPC;
        return -1;
    }
    return next<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, size);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    if (descriptor == draft && is_full()) {
        errno = ENOSPC;
        return -1;
    }
    return next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(descriptor, bytes, size, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    if (descriptor == draft && is_full()) {
        errno = ENOSPC;
        return -1;
    }
    return next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(descriptor, bytes, size, offset);
}

int close(int descriptor) {
    if (descriptor == draft) draft = -1;
    return next<int (*)(int)>("close")(descriptor);
}
}
