import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The two outputs for video production: the video-mixer window (mode, text template, screen) and
// the network video output (content, source name, switch and state). Everything it changes is a
// setting; the outputs follow the settings by themselves.
Flickable {
    id: flick

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    component Soon: GRow {
        GBtn {
            height: 28
            flat: true
            enabled: false
            text: qsTr("in arrivo")
        }
    }

    ColumnLayout {
        id: column

        readonly property string mode: Settings.regiaMode
        // "Come il Pubblico" first, then the video-mixer templates and the chosen one, whatever
        // its use.
        readonly property var templates: [{ "id": "", "nome": qsTr("Come il Pubblico") }].concat(
                                             Show.templates.filter(
                                                 t => t.uso === "regia" || t.id === Settings.regiaTemplate))
        readonly property int templateIndex: Math.max(
                                                 0, templates.findIndex(t => t.id === Settings.regiaTemplate))
        readonly property string omtState: {
            if (!Rete.omtDisponibile)
                return Rete.errore !== "" ? qsTr("non disponibile: %1").arg(Rete.errore)
                                          : qsTr("non disponibile")
            // A failure the output reports must not pass for "off" or "on".
            if (Rete.errore !== "")
                return qsTr("errore: %1").arg(Rete.errore)
            if (!Rete.attiva)
                return qsTr("spento")
            // The Italian texts have no catalogue to pick the singular from.
            if (Rete.connessioni === 1)
                return qsTr("in onda · 1 ricevitore")
            if (Rete.connessioni > 0)
                return qsTr("in onda · %n ricevitori", "", Rete.connessioni)
            return qsTr("acceso · nessun ricevitore")
        }

        width: flick.width - 10
        spacing: 8

        RoundClip {
            objectName: "preview"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            radius: 10
            color: "black"
            border.width: Settings.outputRegia !== "spenta" ? 1.5 : 1
            border.color: Settings.outputRegia !== "spenta" ? Tema.gInk : Tema.gLine

            RegiaView {
                objectName: "regiaView"
                anchors.fill: parent
                anchors.margins: 1.5
                visible: column.mode !== "programma"
                mode: column.mode
                templateId: Settings.regiaTemplate
                playMedia: false
                running: false
            }

            PublicMonitor {
                objectName: "programMonitor"
                anchors.fill: parent
                anchors.margins: 1.5
                visible: column.mode === "programma"
                showInputs: false
            }
        }

        Text {
            objectName: "modeHelp"
            Layout.fillWidth: true
            text: {
                switch (column.mode) {
                case "nero":
                    return qsTr("Testo su nero: sul mixer usa il luma key (o il modo additivo).")
                case "verde":
                    return qsTr("Testo su verde: sul mixer usa il chroma key.")
                case "maschera":
                    return qsTr("Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».")
                case "programma":
                    return qsTr("Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.")
                }
                return ""
            }
            wrapMode: Text.WordWrap
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 12
        }

        GLabel {
            text: qsTr("Modo")
            divider: true
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 4
            columnSpacing: 4

            LayoutRepeater {
                model: [
                    { "value": "nero", "text": qsTr("Testo su nero") },
                    { "value": "verde", "text": qsTr("Testo su verde") },
                    { "value": "maschera", "text": qsTr("Maschera (key)") },
                    { "value": "programma", "text": qsTr("Programma") }
                ]

                GBtn {
                    objectName: "mode_" + modelData.value
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    flat: true
                    on: column.mode === modelData.value
                    text: modelData.text
                    onClicked: Settings.regiaMode = modelData.value
                }
            }
        }

        GLabel {
            text: qsTr("Template del testo")
            divider: true
            visible: column.mode !== "programma"
        }

        RowLayout {
            objectName: "templateRow"
            Layout.fillWidth: true
            spacing: 6
            visible: column.mode !== "programma"

            ComboBox {
                objectName: "templateBox"
                Layout.fillWidth: true
                font.family: Tema.font
                font.pixelSize: 13
                model: column.templates.map(t => String(t.nome))
                shownIndex: column.templateIndex
                onActivated: index => Settings.regiaTemplate = column.templates[index].id
            }

            GBtn {
                objectName: "editTemplate"
                text: qsTr("Modifica")
                enabled: Settings.regiaTemplate !== ""
                onClicked: UiState.openTemplateEditor(Settings.regiaTemplate)
            }
        }

        GLabel {
            text: qsTr("Schermo")
            divider: true
        }

        OutputBox {
            objectName: "outputBox"
            kind: "regia"
        }

        GLabel {
            text: qsTr("Per OBS, vMix, Varnok")
            divider: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            GBtn {
                objectName: "contentText"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                on: Settings.omtContent !== "programma"
                text: qsTr("Testo con trasparenza")
                onClicked: Settings.omtContent = "testo"
            }

            GBtn {
                objectName: "contentProgram"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                on: Settings.omtContent === "programma"
                text: qsTr("Programma")
                onClicked: Settings.omtContent = "programma"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: qsTr("Nome")
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 13
            }

            TextField {
                objectName: "omtName"
                Layout.fillWidth: true
                font.family: Tema.font
                font.pixelSize: 13
                text: Settings.omtName
                // The store trims the name and keeps the default for a blank one, which may leave
                // the setting as it was: the field shows the stored name again either way.
                onEditingFinished: {
                    Settings.omtName = text
                    text = Qt.binding(() => Settings.omtName)
                }
            }
        }

        GRow {
            objectName: "omtRow"
            iconName: "regia"
            title: qsTr("OMT · in rete")
            subtitle: column.omtState

            GBtn {
                objectName: "omtSwitch"
                height: 30
                enabled: Rete.omtDisponibile
                text: Settings.omtOn ? qsTr("Spegni") : qsTr("Accendi")
                primary: !Settings.omtOn
                onClicked: Settings.omtOn = !Settings.omtOn
            }
        }

        GRow {
            objectName: "syphonRow"
            visible: Rete.syphonDisponibile
            iconName: "sorgente"
            title: qsTr("Syphon · su questo Mac")
            subtitle: Rete.syphonAttivo ? (Rete.syphonClient ? qsTr("in onda · ricevuto")
                                                             : qsTr("acceso · nessuna app collegata"))
                                        : qsTr("spento")

            GBtn {
                height: 30
                text: Settings.syphonOn ? qsTr("Spegni") : qsTr("Accendi")
                primary: !Settings.syphonOn
                onClicked: Settings.syphonOn = !Settings.syphonOn
            }
        }

        Text {
            objectName: "omtAddress"
            Layout.fillWidth: true
            visible: Rete.indirizzo !== "" && Settings.omtOn
            text: qsTr("OMT si vede come: %1").arg(Rete.indirizzo)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 12
        }

        Text {
            objectName: "networkHelp"
            Layout.fillWidth: true
            text: qsTr("OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 12
        }

        GLabel {
            text: qsTr("Altre uscite (in arrivo)")
            divider: true
        }

        Soon {
            iconName: "sorgente"
            title: "Spout"
            subtitle: qsTr("come Syphon, su Windows (con la versione per Windows)")
        }

        Soon {
            iconName: "uscita"
            title: "DeckLink"
            subtitle: qsTr("fill + key su schede Blackmagic (serve il kit)")
        }

        Soon {
            iconName: "regia"
            title: "NDI"
            subtitle: qsTr("serve il kit NDI (licenza propria)")
        }
    }
}
