import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The rundowns of the open event and the blocks of the chosen one. Everything shown is a list of
// Show; every change is a call on Show or a request through UiState.
ColumnLayout {
    id: panel
    spacing: 6

    GLabel {
        objectName: "scalettaHeading"
        Layout.topMargin: 0
        text: qsTr("Scalette di «%1»").arg(Show.eventName)
        textFormat: Text.PlainText
    }

    LayoutRepeater {
        objectName: "scaletteRows"
        model: Show.scalette

        GRow {
            id: scalettaRow
            required property var item
            required property int index
            readonly property string nome: item && item.nome ? item.nome : ""

            readonly property Menu menu: scalettaMenu

            objectName: "scaletta_" + index
            radio: true
            on: index === Show.currentScaletta
            title: item && item.giorno ? item.giorno + " · " + nome : nome
            subtitle: qsTr("%n blocchi", "", item && item.elementi ? item.elementi : 0)
            onClicked: Show.selectScaletta(index)
            onDoubleClicked: UiState.openScalettaDialog(index)
            onRightClicked: {
                Show.selectScaletta(index)
                scalettaMenu.popup()
            }

            GBtn {
                objectName: "altro"
                width: 30
                height: 30
                flat: true
                iconName: "altro"
                onClicked: scalettaMenu.popup()
            }

            // Its actions name the row that owns it, not the chosen rundown.
            Menu {
                id: scalettaMenu
                objectName: "scalettaMenu"

                MenuItem {
                    objectName: "renameScaletta"
                    text: qsTr("Rinomina o cambia giorno…")
                    onTriggered: UiState.openScalettaDialog(scalettaRow.index)
                }
                MenuItem {
                    objectName: "duplicateScaletta"
                    text: qsTr("Duplica")
                    onTriggered: Show.duplicateScaletta(scalettaRow.index)
                }
                MenuSeparator {}
                MenuItem {
                    objectName: "removeScaletta"
                    text: qsTr("Elimina scaletta")
                    enabled: Show.scalette.count > 1
                    onTriggered: Show.removeScaletta(scalettaRow.index)
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        Layout.preferredHeight: 1
        color: Tema.gLine
    }

    GBtn {
        objectName: "addScaletta"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "piu"
        text: qsTr("Aggiungi scaletta")
        onClicked: UiState.openScalettaDialog(-1)
    }

    GLabel {
        divider: true
        text: qsTr("Blocchi")
    }

    ListView {
        id: blocks
        objectName: "blocks"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: Show.items
        ScrollBar.vertical: ScrollBar {}

        delegate: GRow {
            id: blockRow
            required property var item
            required property int index
            required property string key

            readonly property BlockMenu menu: blockMenu

            objectName: "block_" + key
            width: ListView.view.width
            title: item && item.titolo ? item.titolo : ""
            iconName: item && item.tipo && Tema.tipoIcona[item.tipo] ? Tema.tipoIcona[item.tipo]
                                                                    : "scaletta"
            on: key === Show.currentUid
            onClicked: Show.selectItem(key)
            onDoubleClicked: {
                if (!item || item.tipo !== "canzone")
                    return
                Show.selectItem(key)
                UiState.openSongDialog(Show.currentInfo.songId || "")
            }
            onRightClicked: blockMenu.popup()

            Rectangle {
                objectName: "onAir"
                width: 8
                height: 8
                radius: 4
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                color: Tema.live
                visible: Live.textOn && Live.elementUid === blockRow.key
            }

            GBtn {
                objectName: "altro"
                width: 30
                height: 30
                flat: true
                iconName: "altro"
                onClicked: blockMenu.popup()
            }

            BlockMenu {
                id: blockMenu
                key: blockRow.key
                index: blockRow.index
                item: blockRow.item
            }
        }
    }

    GBtn {
        objectName: "addEmptyBlock"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "piu"
        text: qsTr("Blocco vuoto (immagini, video, testi)")
        onClicked: Show.addEmptyBlock()
    }

    GBtn {
        objectName: "exportScaletta"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "importa"
        text: qsTr("Esporta le canzoni della scaletta…")
        enabled: Show.items.count > 0
        onClicked: UiState.openExport(Show.scalettaSongIds(),
                                      qsTr("Scaletta %1").arg(Show.scalettaLabel()),
                                      Show.scalettaLabel())
    }
}
