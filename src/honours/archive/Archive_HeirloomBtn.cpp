/*
 * Shows one heirloom's picture and name, grey while the player owns none of its kind, and opens
 * its details on a click.
 */
#include "honours/archive/Archive_HeirloomBtn.h"

#include "foundation/sound/SoundCtrl.h"
#include "honours/archive/Archive_HeirloomCtrl.h"

Archive_HeirloomBtn::Archive_HeirloomBtn(ui::Node* parent, std::string name, Archive_HeirloomCtrl& page,
                                         HeirloomFace heirloom)
    : Panel(parent, std::move(name)), archive_HeirloomCtrl(page), m_HeirloomData(std::move(heirloom)) {
    // Reads the member, because the parameter has been moved from.
    Img_Head.SetSprite(m_HeirloomData.picture);
    Text_Msg.SetText(m_HeirloomData.name);
}

void Archive_HeirloomBtn::OnShown() {
    Img_Head.SetGrey(!Archive_HeirloomCtrl::IsUnlockHeirloom(m_HeirloomData.ID));
}

void Archive_HeirloomBtn::OnClick() const {
    SoundCtrl::Play(SoundType::PopTab);
    archive_HeirloomCtrl.ShowDetail(m_HeirloomData);
}
