/*
 * Runs each script with one common album and then reports on every panel of the catalogue. The
 * album's entries are matched to the catalogue by index, so both must keep the same order. Scripts
 * only add to the album, so a panel needs to be pictured in just one of them.
 */
#include "Gallery.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "Catalogue.h"
#include "Photographer.h"
#include "Script.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace {

std::vector<std::string> AllScripts() {
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(LEDGER_SOURCE_FOLDER "/tests/playtest")) {
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

}  // namespace

bool MakeGallery(Options options, const std::string& folder, std::vector<std::string> scripts,
                 const ScriptRunner& run) {
    if (!options.window) throw std::invalid_argument("a gallery needs --window");
    if (scripts.empty()) scripts = AllScripts();
    const std::vector<std::string>& catalogue = PanelCatalogue();
    options.galleryFolder = folder;
    options.album = &MakeShared<Album>();

    long errors = 0;
    for (const std::string& script : scripts) {
        // Made anew in each round, so that no script starts from what an earlier one saved.
        const TemporaryFolder freshProfile;
        options.dataFolder = freshProfile.Path();
        Progress& progress = MakeShared<Progress>();
        run(options, progress, Script(script));
        errors += progress.errors;
    }

    int missing = 0;
    int unsettled = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // A note is a fixed array of characters, and a zero in the first place means that nothing
        // was noted.
        if (const char* why = options.album->unsettled.at(i).data(); why[0] != 0) {
            ++unsettled;
            std::cout << "unsettled: " << catalogue[i] << ": " << why << '\n';
        }
        // A merit above zero is set only when a picture is chosen to be taken. A panel can have
        // one and still be listed as unsettled, if it once took too long.
        if (options.album->merits.at(i) > 0) continue;
        ++missing;
        // The last reason why it could not be taken, if it was in view at all.
        const char* why = options.album->lastUnsettled.at(i).data();
        std::cout << "missing: " << catalogue[i] << (why[0] != 0 ? std::string(" (") + why + ")" : "") << '\n';
    }
    if (errors > 0) std::cout << "errors=" << errors << ' ';
    if (unsettled > 0) std::cout << "unsettled=" << unsettled << ' ';
    std::cout << "panels=" << catalogue.size() << " missing=" << missing << std::endl;
    return errors == 0 && unsettled == 0 && missing == 0;
}
