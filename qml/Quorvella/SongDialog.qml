import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// A library song made from pasted or typed lyrics, or the whole text of a song rewritten at once.
// The text is always plain: a song's look comes from its template.
Sheet {
    id: dialog

    property string songId: ""
    property alias titleField: titleField
    property alias text: text
    property alias addToo: addToo

    function show(id) {
        songId = id
        if (id === "") {
            title = qsTr("Nuova canzone")
            titleField.text = ""
            text.text = ""
        } else {
            title = qsTr("Modifica canzone")
            text.text = Show.songText(id)
        }
        addToo.checked = id === ""
        open()
        if (id === "")
            titleField.forceActiveFocus()
        else
            text.forceActiveFocus()
    }

    // A refusal keeps everything typed: the core has already said why.
    function accept() {
        if (songId === "") {
            const id = Show.createSong(titleField.text, text.text)
            if (id === "")
                return
            if (addToo.checked)
                Show.addSong(id)
            UiState.toast(qsTr("Canzone creata"))
        } else if (!Show.updateSongText(songId, text.text)) {
            return
        }
        close()
    }

    width: parent ? Math.min(760, parent.width - 80) : 760
    height: parent ? Math.min(720, parent.height - 80) : 720

    TextField {
        id: titleField
        objectName: "songTitle"
        Layout.fillWidth: true
        visible: dialog.songId === ""
        placeholderText: qsTr("Titolo")
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: 15
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.")
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 11
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        TextArea {
            id: text
            objectName: "songText"
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Tema.ink
            font.family: Tema.mono
            font.pixelSize: 13
            placeholderText: "[Strofa 1]\n" + qsTr("Prima riga") + "\n" + qsTr("seconda riga") + "\n\n[" + qsTr("Ritornello") + "]\n…"
            background: Rectangle {
                radius: 8
                color: Tema.field
                border.color: Tema.fieldLine
            }
        }
    }

    CheckBox {
        id: addToo
        objectName: "songAddToo"
        visible: dialog.songId === ""
        text: qsTr("Aggiungi anche alla scaletta, dopo il blocco attivo")
    }

    buttons: [
        Btn {
            objectName: "songOk"
            text: dialog.songId === "" ? qsTr("Crea canzone") : qsTr("Salva")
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
