#include "Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> ReadCatalogue() {
    std::vector<std::string> views;
    std::ostringstream sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LEDGER_SOURCE_FOLDER "/src")) {
        const std::filesystem::path& file = entry.path();
        if (file.parent_path().filename() == "kit") continue;
        if (file.extension() == ".qml") views.push_back(file.stem());
        if (file.extension() == ".h" || file.extension() == ".cpp") sources << std::ifstream(file).rdbuf();
    }

    const std::string code = sources.str();
    std::erase_if(views, [&](const std::string& view) {
        const std::string mentions[] = {"class " + view + " ", "struct " + view + " ", '"' + view + '"'};
        return std::ranges::none_of(mentions, [&](const auto& words) { return code.find(words) != code.npos; });
    });
    std::ranges::sort(views);
    return views;
}

}  // namespace

const std::vector<std::string>& PanelCatalogue() {
    static const std::vector<std::string> views = ReadCatalogue();
    return views;
}
