import QtQuick

GameDialog {
    titleKey: "tx_salt_explainTitle"

    Picture { key: "salt_scene"; size: 170 }
    Paragraph { key: "tx_salt_explain" }
}
