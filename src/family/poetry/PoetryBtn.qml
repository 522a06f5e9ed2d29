import QtQuick
import QtQuick.Layouts

RowCard {
    id: grade

    readonly property bool locked: panel.objLocked.shown

    tapPart: panel.btn

    Picture { part: grade.panel.imgShowState; size: 66; opacity: grade.locked ? 0.6 : 1 }
    Label { Layout.fillWidth: true; part: grade.panel.txName; size: Theme.textLarge; ink: grade.locked ? Theme.muted : Theme.ink }
    Label { part: grade.panel.textShowAward; ink: grade.locked ? Theme.muted : Theme.jade }
    Picture { visible: grade.locked; key: "icon_lock"; size: 30 }
    Tag { visible: grade.panel.objWon.shown; key: "tx_poetry_won"; colour: Theme.cinnabar }
}
