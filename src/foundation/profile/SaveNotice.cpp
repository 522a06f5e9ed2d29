/*
 * Polls the store's fault on each update and turns a change between working and failing into a
 * message. Messages queue in `waiting` and appear one at a time, the dialog's button calling for
 * the next. `told` is shared by the notices of all scenes, so a new scene does not repeat what was
 * already said.
 */
#include "foundation/profile/SaveNotice.h"

#include "engine/PlayerPrefs.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"

namespace {

std::string Reason(engine::StoreFault fault) {
    using engine::StoreFault;
    switch (fault) {
        case StoreFault::DiskFull:
            return Util::ToLanguageText("tx_code_saveFault_full");
        case StoreFault::ReadOnly:
            return Util::ToLanguageText("tx_code_saveFault_readOnly");
        case StoreFault::DiskError:
            return Util::ToLanguageText("tx_code_saveFault_disk");
        case StoreFault::Damaged:
            return Util::ToLanguageText("tx_code_saveFault_damaged");
        case StoreFault::NotOpen:
            return Util::ToLanguageText("tx_code_saveFault_notOpen");
        default:
            return Util::ToLanguageText("tx_code_saveFault_other");
    }
}

}  // namespace

void SaveNotice::OnUpdate() {
    const engine::StoreFault fault = PlayerPrefs::Fault();
    const bool failing = fault != engine::StoreFault::None;
    // Only the change counts: from DiskFull to ReadOnly both sides are true, so nothing is added
    // and `told` keeps the first fault.
    if (failing == (told != engine::StoreFault::None)) return;
    told = fault;
    waiting.push_back(failing ? Util::ToLanguageText("tx_code_saveFailing", Reason(fault), PlayerPrefs::Path())
                              : Util::ToLanguageText("tx_code_saveWorksAgain"));
    // An open dialog keeps its text; its button will reach the new message.
    if (!objSaveNotice.IsActive()) ShowNext();
}

void SaveNotice::ShowNext() {
    // Reached from the button once the last message has been read.
    if (waiting.empty()) return objSaveNotice.SetActive(false);
    SoundCtrl::Play(SoundType::PopTab);
    txHint.SetText(waiting.front());
    waiting.pop_front();
    objSaveNotice.SetActive(true);
}
