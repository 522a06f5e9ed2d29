import QtQuick
import QtQuick.Layouts

DramaPanel {
    Picture { Layout.fillWidth: true; implicitHeight: 170; key: "drama_s2_scene"; cover: true; opacity: 0.35 + 0.65 * panel.sdCent.value }
    Section {
        Fact { labelKey: "tx_ui_dramaLuckAll"; part: panel.txSumLuckAll }
        Fact { labelKey: "tx_ui_dramaLuckBonus"; part: panel.txLastYearMul; ink: Theme.jade }
        Fact { labelKey: "tx_ui_dramaLuckYear"; part: panel.txCeng }
        Bar { part: panel.sdCent; colour: Theme.gold }
    }
    Paragraph { part: panel.txNextMul }

    actions: ActionButton { part: panel.btnBuy; labelKey: "tx_ui_dramaSeek"; note: panel.txCost.text }
}
