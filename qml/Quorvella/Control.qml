import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The operator's window. Closing it ends the whole program with every output, so closing asks
// first; the quit guard of the shell reads quitConfirmed and calls askQuit for quit requests
// that do not come through this window.
ApplicationWindow {
    id: root

    width: 1440
    height: 900
    visible: true
    title: "Brevano"
    color: Tema.bg
    font.family: Tema.font

    // The controls take every colour from these roles, so a theme switch recolours them at once.
    palette {
        window: Tema.panel
        base: Tema.field
        text: Tema.ink
        button: Tema.hi
        highlight: Tema.sel
        highlightedText: Tema.onColor
        mid: Tema.fieldLine
        placeholderText: Tema.mut
        toolTipBase: Tema.tip
        toolTipText: Tema.tipInk
        windowText: Tema.ink
        buttonText: Tema.ink
        alternateBase: Tema.panel
        dark: Tema.line
        light: Tema.hi
    }

    property bool confirmQuit: true
    property bool quitConfirmed: false

    function askQuit() {
        if (!quitDialog.visible)
            quitDialog.open()
    }

    function quitNow() {
        quitConfirmed = true
        Qt.quit()
    }

    onClosing: function (close) {
        if (quitConfirmed)
            return
        close.accepted = false
        if (confirmQuit)
            askQuit()
        else
            quitNow()
    }

    Item {
        id: focusSink
        objectName: "focusSink"
    }

    Dialog {
        id: quitDialog
        objectName: "quitDialog"

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 480
        modal: true
        title: qsTr("Chiudere Brevano?")
        closePolicy: Popup.CloseOnEscape

        onOpened: cancelQuit.forceActiveFocus()

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 13
                text: qsTr("Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.")
            }

            Label {
                objectName: "quitWarning"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: 600
                color: Tema.warn
                visible: Live.outputOn && (Live.textOn || Live.backgroundUrl !== "" || Live.logoOn)
                text: qsTr("In questo momento il pubblico vede la proiezione.")
            }
        }

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            Button {
                objectName: "confirmQuit"
                text: qsTr("Chiudi Brevano")
                onClicked: root.quitNow()
            }

            Button {
                id: cancelQuit
                objectName: "cancelQuit"
                text: qsTr("Annulla")
                onClicked: quitDialog.close()
            }
        }
    }
}
