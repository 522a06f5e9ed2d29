/*
 * Builds the list of panel views by searching the source tree as text, without parsing it. Views
 * are gathered from the .qml files first, then those that the C++ code does not name, or that only
 * serve as a base, are struck out.
 */
#include "Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> ReadCatalogue() {
    std::vector<std::string> views;
    std::ostringstream sources;
    std::ostringstream layouts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LEDGER_SOURCE_FOLDER "/src")) {
        const std::filesystem::path& file = entry.path();
        if (file.parent_path().filename() == "kit") continue;
        if (file.extension() == ".qml") {
            views.push_back(file.stem());
            layouts << std::ifstream(file).rdbuf();
        }
        if (file.extension() == ".h" || file.extension() == ".cpp") sources << std::ifstream(file).rdbuf();
    }

    const std::string code = sources.str();
    const std::string qml = layouts.str();
    std::erase_if(views, [&](const std::string& view) {
        // A base class whose view is the root of its heirs' views is only ever seen as one of those.
        if (code.find(": public " + view + " ") != code.npos && qml.find("\n" + view + " {") != qml.npos) return true;
        // The space after the name keeps "Shop" from matching "class ShopItem", and passes over a
        // bare forward declaration, which ends in a semicolon.
        const std::string mentions[] = {"class " + view + " ", "struct " + view + " ", '"' + view + '"'};
        return std::ranges::none_of(mentions, [&](const auto& words) { return code.find(words) != code.npos; });
    });
    std::ranges::sort(views);
    return views;
}

}  // namespace

const std::vector<std::string>& PanelCatalogue() {
    // Read once, at the first call, so an index into the list stays valid for the whole run.
    static const std::vector<std::string> views = ReadCatalogue();
    return views;
}
