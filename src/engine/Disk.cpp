/*
 * Makes, writes, syncs and renames files with POSIX calls, throwing a std::system_error that
 * carries errno when one fails. Each step is first announced to one watcher shared by the whole
 * process, whose exception stops that step before its call. WriteFile syncs the file but not its
 * folder, so a caller that needs the new name to last must also call Sync on the folder;
 * MakeFolder and Rename do that themselves.
 */
#include "engine/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace Disk {
namespace {

namespace fs = std::filesystem;

Watcher& TheWatcher() {
    static Watcher watcher;
    return watcher;
}

void Step(std::string_view step, const fs::path& path) {
    if (TheWatcher()) TheWatcher()(step, path);
}

[[noreturn]] void Fail(std::string_view step, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), std::string(step) + " " + path.string());
}

// The folder that holds the path; "." for a bare name.
fs::path FolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Skips a descriptor that failed to open or that Close has already replaced with -1, so no
    // number is closed twice.
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Get() const { return descriptor_; }

    // Closing can be the first to report a failed write.
    bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

void WriteWhole(const Descriptor& file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for Fail to report.
            if (written == 0) errno = EIO;
            Fail("write", path);
        }
        // A write may take only a part: after 4 of 10 bytes the loop goes on with the last 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

fs::path UnreadableName(const fs::path& stem, const std::function<bool(const fs::path&)>& taken) {
    for (int number = 1;; ++number) {
        fs::path name = stem;
        name += ".unreadable-" + std::to_string(number);
        std::error_code unknown;  // a name that cannot even be looked at is as good as free: making it will say why
        // symlink_status looks at the link itself, so a broken link counts as taken.
        if (!fs::exists(fs::symlink_status(name, unknown)) && !(taken && taken(name))) return name;
    }
}

void MakeFolder(const fs::path& folder) {
    Step("mkdir", folder);
    if (mkdir(folder.c_str(), 0700) != 0) Fail("mkdir", folder);
    Sync(FolderOf(folder));
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    Step("write", file);
    // O_EXCL refuses a path that exists. That failure is thrown before the try, so the unlink
    // below does not remove the file that was already there.
    Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (descriptor.Get() < 0) Fail("write", file);
    try {
        WriteWhole(descriptor, bytes, file);
        Step("fsync", file);
        if (fsync(descriptor.Get()) != 0) Fail("fsync", file);
        if (!descriptor.Close()) Fail("close", file);
    } catch (...) {
        unlink(file.c_str());
        throw;
    }
}

void Sync(const fs::path& path) {
    Step("fsync", path);
    const Descriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.Get() < 0 || fsync(descriptor.Get()) != 0) Fail("fsync", path);
}

void Rename(const fs::path& from, const fs::path& to) {
    Step("rename", from);
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    Sync(FolderOf(to));
    if (FolderOf(from) != FolderOf(to)) Sync(FolderOf(from));
}

void Watch(Watcher watcher) {
    TheWatcher() = std::move(watcher);
}

}  // namespace Disk
