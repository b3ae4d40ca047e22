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
        objectName: "recentHeading"
        visible: Settings.recentMessages.length > 0
        text: qsTr("RECENTI")
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsLabel
        font.weight: Font.Bold
        font.letterSpacing: 1
    }

    Flow {
        id: recent
        objectName: "recentMessages"
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: Settings.recentMessages

            // Messages come from phones too: drawn as plain text on one line, cut to the flow's
            // width; the click still takes the whole message.
            Btn {
                id: recentButton

                required property string modelData

                width: Math.min(implicitWidth, recent.width)
                implicitHeight: 26
                leftPadding: 14
                rightPadding: 14
                text: modelData
                onClicked: field.text = modelData

                contentItem: Text {
                    text: recentButton.modelData.replace(/[\r\n]+/g, " ")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: recentButton.labelColor
                    font.family: Tema.font
                    font.pixelSize: recentButton.font.pixelSize
                    font.weight: Font.Bold
                }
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
