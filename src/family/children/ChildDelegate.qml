import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_childDelegateTitle"

    Divider { visible: view.panel.industries.count > 0; key: "tx_ui_Industry_NameT" }
    Rows { visible: view.panel.industries.count > 0; part: view.panel.industries }
    Divider { visible: view.panel.banks.count > 0; key: "tx_ui_bankTitle" }
    Rows { visible: view.panel.banks.count > 0; part: view.panel.banks }
    Paragraph { visible: view.panel.industries.count + view.panel.banks.count === 0; key: "tx_ui_childNoDelegate" }
}
