import QtQuick
import QtQuick.Layouts
import Quorvella

// A presentation was skipped because no office converter is installed: what to do instead.
Sheet {
    id: dialog

    property string file: ""

    function show(f) {
        file = f
        open()
    }

    width: 560
    // Above any dialog open when the import skipped the file, the import dialog included.
    z: 1
    title: qsTr("Questa presentazione va salvata in un altro formato")

    Text {
        objectName: "converterText"
        Layout.fillWidth: true
        text: qsTr("«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.").arg(dialog.file)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: Tema.fsBody
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.")
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    buttons: [
        Btn {
            text: qsTr("Ho capito")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.close()
        }
    ]
}
