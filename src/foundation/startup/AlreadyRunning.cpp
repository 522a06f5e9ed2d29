/*
 * Fills the hint box with a text naming the folder and shows it at once.
 */
#include "foundation/startup/AlreadyRunning.h"

#include "foundation/util/Util.h"

AlreadyRunning::AlreadyRunning(ui::Node* parent, std::string name, const std::string& folder)
    : Dialog(parent, std::move(name), ui::View{"MainHintBox"}) {
    txHint.SetText(Util::ToLanguageText("tx_code_alreadyRunning", folder));
    SetActive(true);
}
