import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Exports a list of library songs; the core writes the files and reports through its message.
Sheet {
    id: dialog

    property var ids: []
    property string what: ""
    property string header: ""

    function show(list, label, head) {
        ids = list || []
        what = label || ""
        header = head || ""
        open()
    }

    width: 560
    title: qsTr("Esporta canzoni")

    Text {
        objectName: "exportSummary"
        Layout.fillWidth: true
        text: qsTr("%1 · %n canzoni", "", dialog.ids.length).arg(dialog.what)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: Tema.fsBody
    }

    buttons: [
        Btn {
            text: qsTr("Annulla")
            onClicked: dialog.close()
        }
    ]
}
