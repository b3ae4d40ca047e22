import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Creates a rundown in a day of the open event, or renames one and moves it to another day. The
// texts go to the core as typed: it trims them and decides.
Sheet {
    id: dialog

    property int index: -1
    property alias day: day
    property alias name: name

    function show(i) {
        index = i < 0 ? -1 : i
        const days = []
        const rows = Show.scalette
        for (let r = 0; r < rows.count; ++r) {
            const giorno = rows.get(r).giorno || ""
            if (days.indexOf(giorno) < 0)
                days.push(giorno)
        }
        day.model = days
        if (index >= 0) {
            title = qsTr("Scaletta")
            const row = index < rows.count ? rows.get(index) : null
            day.editText = row ? row.giorno || "" : ""
            name.text = row ? row.nome || "" : ""
        } else {
            title = qsTr("Nuova scaletta")
            const current = Show.currentScaletta >= 0 && Show.currentScaletta < rows.count
                    ? rows.get(Show.currentScaletta) : null
            day.editText = current ? current.giorno || "" : ""
            name.text = ""
        }
        open()
        name.forceActiveFocus()
    }

    function accept() {
        if (index >= 0)
            Show.renameScaletta(index, day.editText, name.text)
        else
            Show.addScaletta(day.editText, name.text)
        close()
    }

    width: 460

    Text {
        Layout.fillWidth: true
        text: qsTr("Giorno (es. Sab 23 ottobre); se non c'è viene creato")
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 12
    }

    ComboBox {
        id: day
        objectName: "scalettaDay"
        Layout.fillWidth: true
        editable: true
        font.family: Tema.font
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("Nome della scaletta (es. Mattina, Serata, Culto)")
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 12
    }

    TextField {
        id: name
        objectName: "scalettaName"
        Layout.fillWidth: true
        color: Tema.ink
        font.family: Tema.font
        onAccepted: dialog.accept()
    }

    buttons: [
        Btn {
            objectName: "scalettaOk"
            text: dialog.index >= 0 ? qsTr("Salva") : qsTr("Crea")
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
