#include "foundation/startup/AlreadyRunning.h"

#include "foundation/util/Util.h"

AlreadyRunning::AlreadyRunning(ui::Node* parent, std::string name, const std::string& folder)
    : Panel(parent, std::move(name)) {
    txNotice.SetText(Util::ToLanguageText("tx_code_alreadyRunning", folder));
    objAlreadyRunning.SetActive(true);
}
