import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Exports a list of library songs; the core writes the files and reports through its message.
// The chosen format stays for the next export.
Sheet {
    id: dialog

    property var ids: []
    property string what: ""
    property string header: ""
    property string format: "pdf"

    readonly property var formats: [
        { "value": "pdf", "title": qsTr("PDF da stampare"),
          "text": qsTr("Una canzone per pagina, con l'ordine delle strofe. Per musicisti e cantanti.") },
        { "value": "openlyrics", "title": qsTr("OpenLyrics (.xml)"),
          "text": qsTr("Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.") },
        { "value": "txt", "title": qsTr("Testo (.txt)"),
          "text": qsTr("Leggibile ovunque; Brevano lo reimporta senza perdite.") }
    ]

    function show(list, label, head) {
        ids = list || []
        what = label || ""
        header = head || ""
        open()
    }

    function exportTo(url, head) {
        Show.exportSongs(ids, format, url, head)
        close()
    }

    width: 560
    title: qsTr("Esporta canzoni")

    Text {
        objectName: "exportSummary"
        Layout.fillWidth: true
        text: qsTr("%1 · %n canzoni", "", dialog.ids.length).arg(dialog.what)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: 14
        font.weight: 600
    }

    Repeater {
        model: dialog.formats

        Rectangle {
            id: option
            required property var modelData
            readonly property bool chosen: dialog.format === modelData.value

            objectName: "format_" + modelData.value
            Layout.fillWidth: true
            implicitHeight: optionText.implicitHeight + 18
            radius: 9
            color: chosen ? Tema.hi : "transparent"
            border.width: 1
            border.color: chosen ? Tema.acc : Tema.line

            ColumnLayout {
                id: optionText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 9
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: option.modelData.title
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 13
                    font.weight: 700
                }
                Text {
                    Layout.fillWidth: true
                    text: option.modelData.text
                    wrapMode: Text.WordWrap
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 12
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.format = option.modelData.value
            }
        }
    }

    buttons: [
        Btn {
            objectName: "exportMain"
            text: dialog.format === "pdf" ? qsTr("Salva il PDF…") : qsTr("Scegli la cartella…")
            enabled: dialog.ids.length > 0
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.format === "pdf" ? pdfDialog.open() : folderDialog.open()
        },
        Btn {
            objectName: "exportCancel"
            text: qsTr("Annulla")
            onClicked: dialog.close()
        }
    ]

    FileChooser {
        id: pdfDialog
        objectName: "pdfDialog"
        title: qsTr("Salva il PDF")
        kind: "esportazioni"
        fileMode: FileChooser.SaveFile
        defaultSuffix: "pdf"
        // The rundown's label, or the song's title when one song goes.
        proposedName: dialog.header !== "" ? dialog.header : dialog.what
        nameFilters: ["PDF (*.pdf)"]
        onAccepted: dialog.exportTo(selectedFile, dialog.header)
    }

    FileChooser {
        id: folderDialog
        objectName: "folderDialog"
        fileMode: FileChooser.Folder
        kind: "esportazioni"
        title: qsTr("Cartella in cui esportare (un file per canzone)")
        onAccepted: dialog.exportTo(selectedFolder, "")
    }
}
