import QtQuick

// The harbour's level and what it brings.
GameDialog {
    id: view

    titleKey: "tx_port_harbourTitle"

    Thumbnail { key: "port_town_3"; size: 150; round: true; color: Theme.water }
    Paragraph { key: "tx_port_harbourAbout" }
    Divider {}
    Fact { labelKey: "tx_port_harbourLevel"; part: view.panel.portLv_text }
    Fact { labelKey: "tx_port_extraPorts"; part: view.panel.extraCount_text }
    Fact { labelKey: "tx_port_extraIncome"; part: view.panel.extraAdd_text; ink: Theme.jade }
    Fact { labelKey: "tx_port_points"; part: view.panel.txTalentPoint }
    actions: ActionButton { part: view.panel.up_btn; labelKey: "tx_port_expand"; note: view.panel.upCost_text.text; iconKey: "icon_talent" }
}
