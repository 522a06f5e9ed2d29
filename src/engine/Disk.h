#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Files that outlast a power cut: each call returns once what it did is on the disk itself, not only in the machine's
// memory, or throws. A file's name lasts only once its folder has been synced as well.
namespace Disk {

// `<stem>.unreadable-1`, or -2…: the first that names nothing, be it a file, a folder or a broken link, and that
// `taken` does not claim for something else.
std::filesystem::path UnreadableName(const std::filesystem::path& stem,
                                     const std::function<bool(const std::filesystem::path&)>& taken = {});

// Makes a new folder, and syncs the folder that holds it.
void MakeFolder(const std::filesystem::path& folder);
// Writes a new file whole, and syncs it. A file that cannot be written whole is removed.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Syncs a file or a folder.
void Sync(const std::filesystem::path& path);
// Renames, and syncs the folder that holds both names.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

// Hears of every step before it is taken: "mkdir", "write", "fsync" or "rename", and its path. An exception from the
// watcher fails that step. An empty watcher ends the watching.
using Watcher = std::function<void(std::string_view step, const std::filesystem::path& path)>;
void Watch(Watcher watcher);

}  // namespace Disk
