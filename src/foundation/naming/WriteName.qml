import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: panel.objRewriteNameTip.shown ? "tx_ui_renameTitle" : "tx_ui_nameTitle"

    Thumbnail { key: "mission_scroll"; round: true; size: 120 }
    Paragraph { key: panel.objWriteNameTip.shown ? "tx_ui_nameTip" : "tx_ui_renameTip" }
    Fact { labelKey: "tx_ui_formerName"; part: panel.txFormerName }
    RowLayout {
        spacing: 14

        GameInput { part: panel.inF }
        IconButton { part: panel.btnRoll; iconKey: "icon_dice"; size: 58 }
    }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
