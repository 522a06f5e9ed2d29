import QtQuick
import QtQuick.Layouts

DramaPanel {
    id: view

    Picture { Layout.fillWidth: true; implicitHeight: 170; key: "drama_s2_scene"; cover: true; opacity: 0.35 + 0.65 * view.panel.sdCent.value }
    Section {
        Fact { labelKey: "tx_ui_dramaLuckAll"; part: view.panel.txSumLuckAll }
        Fact { labelKey: "tx_ui_dramaLuckBonus"; part: view.panel.txLastYearMul; ink: Theme.jade }
        Fact { labelKey: "tx_ui_dramaLuckYear"; part: view.panel.txCeng }
        Bar { part: view.panel.sdCent; colour: Theme.gold }
    }
    Paragraph { part: view.panel.txNextMul }

    actions: ActionButton { part: view.panel.btnBuy; labelKey: "tx_ui_dramaSeek"; note: view.panel.txCost.text }
}
