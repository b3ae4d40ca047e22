import QtQuick
import QtQuick.Controls
import Quorvella

// The library's backgrounds along the bottom of the work area, one tile per background; a click
// takes it on air. Its height is the operator's choice, kept within what the column can spare.
Card {
    id: bar

    readonly property real cellW: 124
    readonly property real cellH: 74
    // One row of cells: top margin 12, a cell, bottom margin 6.
    readonly property real minH: 92
    readonly property real maxH: Math.max(minH, 0.55 * (parent ? parent.height : 900))

    elevation: 1
    implicitHeight: Math.max(minH, Math.min(maxH, Settings.backgroundsBarHeight))

    GridView {
        objectName: "backgroundTiles"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 12
        anchors.bottomMargin: 6
        cellWidth: bar.cellW
        cellHeight: bar.cellH
        clip: true
        model: Show.backgrounds

        delegate: Item {
            id: tile

            required property var item
            required property string key

            objectName: "tile-" + key
            width: bar.cellW
            height: bar.cellH

            RoundClip {
                anchors.fill: parent
                anchors.margins: 3
                radius: 10
                color: Tema.hi
                border.width: Live.backgroundKey === tile.key ? 2 : 0
                border.color: Tema.live

                Image {
                    anchors.fill: parent
                    source: tile.item.miniatura || ""
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    sourceSize.width: 240
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: Show.setBackground(tile.key)
            }
        }
    }
}
