import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The saved timers: every row shows the timer service's list, the active one marked. Nothing is
// kept here, so opening resets nothing.
Sheet {
    id: dialog

    function show() {
        open()
    }

    width: 680
    title: qsTr("Timer")

    ListView {
        objectName: "timerList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(320, contentHeight)
        spacing: 6
        clip: true
        model: Timers.list

        delegate: RowLayout {
            id: row

            required property var modelData

            width: ListView.view.width
            spacing: 8

            Text {
                Layout.preferredWidth: 16
                text: row.modelData.attivo ? "●" : ""
                color: Tema.live
            }

            Text {
                Layout.fillWidth: true
                text: row.modelData.nome || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Tema.ink
                font.family: Tema.font
                font.pixelSize: Tema.fsBody
            }

            Text {
                text: Timers.displayOf(row.modelData.id)
                color: Tema.mut
                font.family: Tema.mono
                font.pixelSize: Tema.fsBody
            }
        }
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("Il timer scelto (●) compare sul Palco e, col pulsante «Pubblico», anche sullo schermo del pubblico. Il suo aspetto si cambia nei template «Palco» e «Timer sul pubblico».")
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    buttons: [
        Btn {
            text: qsTr("Fatto")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.close()
        }
    ]
}
