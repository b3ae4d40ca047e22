import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Bringing outside material into the library and the rundown. The dialog imports nothing itself:
// each route hands its files to the core, and the report of the last import stays at the bottom
// until the next opening.
Sheet {
    id: dialog

    property string report: ""
    // The ProPresenter libraries found at the last opening, each with its "scelta" tick.
    property var libs: []

    function show() {
        const found = typeof Show.proPresenterLibraries === "function" ? Show.proPresenterLibraries() : []
        libs = found.map(lib => Object.assign({}, lib, { "scelta": false }))
        report = ""
        open()
    }

    width: 640
    title: qsTr("Importa")

    Text {
        objectName: "importReport"
        Layout.fillWidth: true
        visible: dialog.report !== ""
        text: dialog.report
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    buttons: [
        Btn {
            text: qsTr("Chiudi")
            onClicked: dialog.close()
        }
    ]
}
