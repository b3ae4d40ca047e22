import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// A short message for the stage and/or the audience. Showing it is the core's work; the ticks
// stay as the operator last left them.
Sheet {
    id: dialog

    property alias field: field
    property alias toStage: toStage
    property alias toAudience: toAudience

    function show() {
        field.text = Live.stageMessage !== "" ? Live.stageMessage : Live.audienceMessage
        open()
        field.forceActiveFocus()
        field.selectAll()
    }

    function send() {
        const text = field.text.trim()
        if (text === "" || (!toStage.checked && !toAudience.checked))
            return
        Show.showMessage(text, toStage.checked, toAudience.checked)
        Settings.rememberMessage(text)
        close()
    }

    width: 560
    title: qsTr("Messaggio")

    TextField {
        id: field
        objectName: "messageField"
        Layout.fillWidth: true
        placeholderText: qsTr("es. 5 minuti · Auto AB 123 CD: luci accese")
        onAccepted: dialog.send()
    }

    RowLayout {
        spacing: 14

        CheckBox {
            id: toStage
            objectName: "toStage"
            text: qsTr("Al palco")
            checked: true
        }

        CheckBox {
            id: toAudience
            objectName: "toAudience"
            text: qsTr("Al pubblico")
        }
    }

    Text {
        visible: Settings.recentMessages.length > 0
        text: qsTr("RECENTI")
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsLabel
        font.weight: Font.Bold
        font.letterSpacing: 1
    }

    Flow {
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: Settings.recentMessages

            Btn {
                required property string modelData
                implicitHeight: 26
                text: modelData
                onClicked: field.text = modelData
            }
        }
    }

    buttons: [
        Btn {
            text: qsTr("Mostra")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.send()
        },
        Btn {
            text: qsTr("Annulla")
            onClicked: dialog.close()
        }
    ]
}
