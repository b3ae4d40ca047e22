import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The one modal frame of the director window's dialogs: a title, the dialog's own column and a
// row of buttons. It keeps the window-wide count of open dialogs, which mutes the live keys.
Popup {
    id: sheet

    property string title: ""
    default property alias content: body.data
    property alias buttons: buttonRow.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    // From the end of the entrance to the end of the exit.
    onOpened: UiState.dialogs = UiState.dialogs + 1
    onClosed: UiState.dialogs = Math.max(0, UiState.dialogs - 1)

    Overlay.modal: Rectangle {
        color: Tema.dark ? "#8C000000" : "#59302A20"
    }

    background: Card {
        radius: 22
        elevation: 3
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 200
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                property: "scale"
                from: 0.92
                to: 1
                duration: 420
                easing.type: Easing.OutBack
                easing.overshoot: 1.1
            }
        }
    }

    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                to: 0
                duration: 150
                easing.type: Easing.InCubic
            }
            NumberAnimation {
                property: "scale"
                to: 0.96
                duration: 150
                easing.type: Easing.InCubic
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            objectName: "sheetTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.topMargin: 18
            Layout.rightMargin: 18
            Layout.bottomMargin: 6
            text: sheet.title
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            color: Tema.ink
            font.family: Tema.font
            font.pixelSize: 17
            font.weight: Font.Bold
        }

        ColumnLayout {
            id: body
            objectName: "sheetBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            spacing: 10
        }

        Item {
            Layout.fillWidth: true
            Layout.margins: 18
            implicitHeight: buttonRow.implicitHeight

            Row {
                id: buttonRow
                objectName: "sheetButtons"
                anchors.right: parent.right
                spacing: 8
                // The first button listed is the rightmost: each dialog lists its main action first.
                layoutDirection: Qt.RightToLeft
            }
        }
    }
}
