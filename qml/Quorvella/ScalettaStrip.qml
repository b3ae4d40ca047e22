import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The current rundown as one row: its day and name, which open the rundown panel, and its blocks
// in order; a press on a block makes it the one the slide board shows.
Rectangle {
    id: stripRoot

    readonly property var scaletta: Show.currentScaletta >= 0 && Show.currentScaletta < Show.scalette.count
                                    ? Show.scalette.get(Show.currentScaletta) : ({})

    implicitHeight: 48
    color: Tema.bg

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8

        Btn {
            objectName: "scalettaButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: 220
            iconName: "scaletta"
            text: [stripRoot.scaletta.giorno || "", stripRoot.scaletta.nome || ""]
                  .filter(part => part !== "").join(" · ")
            onClicked: UiState.togglePanel("scaletta")
        }

        ListView {
            objectName: "blockChips"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: Show.items

            delegate: Rectangle {
                id: chip

                required property var item
                required property string key
                readonly property bool current: key === Show.currentUid

                objectName: "chip-" + key
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: Math.min(200, label.implicitWidth + 28)
                height: 32
                radius: 10
                color: current ? Tema.hi : "transparent"
                border.width: 1
                border.color: current ? (Tema.tipoColore[item.tipo] || Tema.line) : Tema.line

                Text {
                    id: label
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    verticalAlignment: Text.AlignVCenter
                    text: chip.item.titolo || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: chip.current ? Tema.ink : Tema.mut
                    font.family: Tema.font
                    font.pixelSize: Tema.fsBody
                    font.weight: Font.DemiBold
                }

                MouseArea {
                    anchors.fill: parent
                    onPressed: Show.selectItem(chip.key)
                }
            }
        }
    }
}
