/*
 * Finds the content from the program's own path and makes folders that last as long as their
 * object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

std::string ContentFolder() {
    // A program at /x/bin/tests gives /x/share/ledger-of-years.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/ledger-of-years";
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "ledger-XXXXXX") {
    // Writes the name it made over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
