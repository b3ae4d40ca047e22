import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The events of the library: switching between them, creating, renaming and deleting them, and
// the picture the Logo key puts on air for the open one. Every list is Show's or Live's; every
// change is a call on Show or a request through UiState.
ColumnLayout {
    id: panel

    // Read when the panel is made and again only when the core says the list changed: opening
    // another event leaves it as it is.
    property var events: Show.events

    function askNewEvent() {
        UiState.askText(qsTr("Nuovo evento"), qsTr("Nome"), "", name => Show.newEvent(name))
    }

    function askRename(name) {
        UiState.askText(qsTr("Rinomina evento"), qsTr("Nome"), name, t => Show.renameEvent(t))
    }

    spacing: 6

    GLabel {
        objectName: "eventsHeading"
        Layout.topMargin: 0
        text: qsTr("Eventi")
    }

    ListView {
        id: eventList
        objectName: "eventList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 220)
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: panel.events
        ScrollBar.vertical: ScrollBar {}

        delegate: GRow {
            id: eventRow
            required property var modelData
            required property int index
            readonly property string eventId: modelData && modelData.id ? modelData.id : ""
            readonly property string eventName: modelData && modelData.nome ? modelData.nome : eventId

            objectName: "event_" + index
            width: ListView.view.width
            radio: true
            title: eventName
            on: eventId === Show.eventId
            onClicked: Show.openEvent(eventId)
            onRightClicked: eventMenu.openFor(eventId, eventName)

            GBtn {
                objectName: "altro"
                width: 30
                height: 30
                flat: true
                iconName: "altro"
                onClicked: eventMenu.openFor(eventRow.eventId, eventRow.eventName)
            }
        }
    }

    // One menu for every row: it remembers the event it was opened on.
    Menu {
        id: eventMenu
        objectName: "eventMenu"

        property string eventId: ""
        property string eventName: ""

        function openFor(id, name) {
            eventId = id
            eventName = name
            popup()
        }

        MenuItem {
            objectName: "openEvent"
            text: qsTr("Apri")
            enabled: eventMenu.eventId !== Show.eventId
            onTriggered: Show.openEvent(eventMenu.eventId)
        }
        MenuItem {
            objectName: "renameEvent"
            text: qsTr("Rinomina…")
            onTriggered: {
                const id = eventMenu.eventId
                const name = eventMenu.eventName
                Show.openEvent(id)
                // An event that cannot be read stays closed: the rename must not fall on the
                // event that is open instead.
                if (Show.eventId === id)
                    panel.askRename(name)
            }
        }
        MenuSeparator {}
        Menu {
            id: deleteMenu
            objectName: "deleteMenu"
            title: qsTr("Elimina")
            enabled: panel.events.length > 1

            MenuItem {
                objectName: "deleteEvent"
                text: qsTr("Sì, elimina «%1» (va nel cestino)").arg(eventMenu.eventName)
                onTriggered: Show.deleteEvent(eventMenu.eventId)
            }
        }
    }

    GLabel {
        divider: true
        text: qsTr("Azioni")
    }

    GBtn {
        objectName: "newEvent"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "piu"
        text: qsTr("Nuovo evento")
        onClicked: panel.askNewEvent()
    }

    GBtn {
        objectName: "renameOpenEvent"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "prepara"
        text: qsTr("Rinomina")
        onClicked: panel.askRename(Show.eventName)
    }

    GBtn {
        objectName: "chooseLogo"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "immagine"
        text: qsTr("Logo dell'evento…")
        onClicked: logoDialog.open()
    }

    GBtn {
        objectName: "builtInLogo"
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
        iconName: "logo"
        text: qsTr("Usa il logo di Brevano")
        onClicked: Show.setEventLogo("")
    }

    GLabel {
        divider: true
        text: qsTr("Logo in uscita")
    }

    Rectangle {
        id: preview
        objectName: "logoPreview"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        radius: 10
        color: "#0B0C0E"
        border.width: 1
        border.color: Tema.gLine

        Image {
            objectName: "logoImage"
            anchors.fill: parent
            anchors.margins: preview.height * 0.18
            source: Live.logoUrl
            sourceSize.width: 640
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            smooth: true
            // A file that is no picture leaves the preview empty, not showing the logo before.
            visible: status !== Image.Error
        }

        MouseArea {
            objectName: "logoArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: logoDialog.open()
        }
    }

    Text {
        objectName: "logoNote"
        Layout.fillWidth: true
        text: qsTr("Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.")
        wrapMode: Text.WordWrap
        color: Tema.gMut
        font.family: Tema.font
        font.pixelSize: 12
    }

    Item {
        Layout.fillHeight: true
    }

    FileChooser {
        id: logoDialog
        objectName: "logoDialog"
        title: qsTr("Logo dell'evento (tasto Logo)")
        fileMode: FileChooser.OpenFile
        // A picture: not where the last video of the media panel came from.
        kind: "immagini"
        nameFilters: [qsTr("Immagini (*.svg *.png *.jpg *.jpeg)")]
        onAccepted: Show.setEventLogo(String(selectedFile))
    }
}
