import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The one-line text prompt: it shows a request and hands the trimmed text back to the requester.
// What the text is for is the requester's business.
Sheet {
    id: dialog

    property string label: ""
    property var callback: null
    property alias field: field

    function ask(title, label, text, cb) {
        dialog.title = title
        dialog.label = label
        field.text = text
        callback = cb
        open()
        field.forceActiveFocus()
        field.selectAll()
    }

    function accept() {
        const text = field.text.trim()
        if (text !== "" && typeof callback === "function")
            callback(text)
        close()
    }

    width: 460

    Text {
        Layout.fillWidth: true
        text: dialog.label
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 12
    }

    TextField {
        id: field
        objectName: "inputField"
        Layout.fillWidth: true
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: 14
        onAccepted: dialog.accept()
    }

    buttons: [
        Btn {
            objectName: "inputOk"
            text: qsTr("OK")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.accept()
        },
        Btn {
            text: qsTr("Annulla")
            onClicked: dialog.close()
        }
    ]
}
