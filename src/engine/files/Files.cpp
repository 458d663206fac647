/*
 * Reads, replaces, deletes and tests files by path. Operations that fail throw filesystem_error,
 * while the two existence checks answer false instead. Writing uses a raw descriptor rather than a
 * stream because the bytes must be synced before the rename that puts them in place.
 */
#include "engine/files/Files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

[[noreturn]] void ThrowSystemError(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor when the write is abandoned.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor; }
    // Gives up ownership: the member becomes -1, so the destructor closes nothing.
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

} // namespace

bool Files::DirectoryExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void Files::CreateDirectory(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

bool Files::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string Files::ReadAllText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        // A stream need not set errno when it fails to open, so EIO stands in for zero.
        ThrowSystemError("cannot open file for reading", path, errno ? errno : EIO);
    }
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        ThrowSystemError("cannot read file", path, EIO);
    }
    return text;
}

void Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".writing";
    // O_TRUNC discards what an interrupted earlier write may have left under this name.
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        ThrowSystemError("cannot create file", temporary, errno);
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(file.Get(), text.data() + written, text.size() - written);
        // A signal came before anything was written, so the same range is tried again.
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            // Kept before the removal, which may overwrite errno.
            const int error = errno;
            std::filesystem::remove(temporary);
            ThrowSystemError("cannot write file", temporary, error);
        }
        // A write may take only part of the text: if 4 of 10 bytes go, the next call starts at
        // offset 4 with 6 left.
        written += static_cast<std::size_t>(result);
    }
    // If the sync fails, close is skipped and the destructor does it. Otherwise Release comes
    // first, so a failed close is not repeated on a descriptor number that may already be reused.
    if (::fsync(file.Get()) != 0 || ::close(file.Release()) != 0) {
        const int error = errno;
        std::filesystem::remove(temporary);
        ThrowSystemError("cannot write file", temporary, error);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary);
        throw std::filesystem::filesystem_error("cannot replace file", temporary, path, error);
    }
}

bool Files::DeleteFile(const std::filesystem::path& path) {
    return std::filesystem::remove(path);
}

} // namespace Engine
