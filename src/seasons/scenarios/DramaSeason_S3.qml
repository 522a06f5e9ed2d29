import QtQuick
import QtQuick.Layouts

DramaPanel {
    Picture { Layout.fillWidth: true; implicitHeight: 200; key: "drama_s3_scene"; cover: true }
    Divider { key: "tx_ui_dramaWill" }
    Paragraph { key: "tx_drama_s3_story" }
}
