import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: panel.objRewriteNameTip.shown ? "tx_ui_renameTitle" : "tx_ui_nameTitle"

    Thumbnail { key: "mission_scroll"; round: true; size: 120 }
    Paragraph { key: view.panel.objWriteNameTip.shown ? "tx_ui_nameTip" : "tx_ui_renameTip" }
    Fact { labelKey: "tx_ui_formerName"; part: view.panel.txFormerName }
    RowLayout {
        spacing: 14

        GameInput { part: view.panel.inF }
        IconButton { part: view.panel.btnRoll; iconKey: "icon_dice"; size: 58 }
    }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
