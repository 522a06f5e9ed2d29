import QtQuick

GameDialog {
    titleKey: "tx_ui_childDelegateTitle"

    Divider { visible: panel.industries.count > 0; key: "tx_ui_Industry_NameT" }
    Rows { visible: panel.industries.count > 0; part: panel.industries }
    Divider { visible: panel.banks.count > 0; key: "tx_ui_bankTitle" }
    Rows { visible: panel.banks.count > 0; part: panel.banks }
    Paragraph { visible: panel.industries.count + panel.banks.count === 0; key: "tx_ui_childNoDelegate" }
}
