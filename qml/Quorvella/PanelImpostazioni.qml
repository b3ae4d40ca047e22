import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quorvella

// The quick settings beside the director window: theme, remote control, language, fades, the
// Logo key, library housekeeping, the update check and the way to the full settings. Every choice
// is written at once through Settings or Aggiornamenti; the panel keeps no setting of its own.
// The unused files and the trash size are read only when the operator acts, never polled.
Flickable {
    id: flick

    // The rows the last click on "File non usati…" found, and the trash in megabytes.
    property var unused: []
    readonly property real unusedMb: {
        let bytes = 0
        for (const row of unused)
            bytes += Number(row.dimensione) || 0
        return bytes / 1000000
    }
    property real trashMb: 0

    readonly property var themes: [
        { "text": qsTr("Scuro"), "value": "scuro" },
        { "text": qsTr("Chiaro"), "value": "chiaro" },
        { "text": qsTr("Sistema"), "value": "sistema" }
    ]
    // Each language under its own name, untranslated.
    readonly property var languages: [
        { "name": "Italiano", "code": "it" },
        { "name": "English", "code": "en" },
        { "name": "Español", "code": "es" },
        { "name": "Português", "code": "pt" },
        { "name": "Deutsch", "code": "de" },
        { "name": "Français", "code": "fr" }
    ]
    readonly property int languageIndex: Math.max(0, languages.findIndex(l => l.code === Settings.language))

    // Megabytes with one decimal and a point, whatever the language.
    function mb(value) {
        return Number(value).toFixed(1)
    }

    // A dragged slider gives any value: whole milliseconds are stored.
    function wholeMs(value) {
        return isNaN(value) ? 0 : Math.trunc(value)
    }

    function readTrash() {
        trashMb = Show.trashBytes() / 1000000
    }

    // Through a plain-text editor, so the clipboard gets the address and nothing else.
    function copyAddress(address) {
        copier.text = address
        copier.selectAll()
        copier.copy()
        copier.text = ""
        UiState.toast(qsTr("Indirizzo copiato"))
    }

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Component.onCompleted: readTrash()

    component FadeRow: RowLayout {
        id: fadeRow

        property string label
        property real max
        property real step
        property real value

        signal moved(real v)

        Layout.fillWidth: true
        spacing: 8

        Text {
            Layout.preferredWidth: 70
            text: fadeRow.label
            color: Tema.gInk
            elide: Text.ElideRight
            font.family: Tema.font
            font.pixelSize: 13
        }

        Slider {
            id: fadeSlider
            objectName: "slider"
            Layout.fillWidth: true
            from: 0
            to: fadeRow.max
            // Qt rounds a dragged value to the step: the step serves the keys only.
            stepSize: pressed ? 0 : fadeRow.step
            value: fadeRow.value
            onMoved: fadeRow.moved(value)
        }

        Text {
            objectName: "valueText"
            Layout.preferredWidth: 58
            horizontalAlignment: Text.AlignRight
            text: qsTr("%1 ms").arg(Math.round(fadeSlider.value))
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 12
        }
    }

    component Note: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Tema.gDim
        font.family: Tema.font
        font.pixelSize: 11
    }

    component LibraryButton: GBtn {
        Layout.fillWidth: true
        flat: true
        align: Qt.AlignLeft
    }

    // Never shown: it only carries an address to the clipboard.
    TextEdit {
        id: copier
        visible: false
        textFormat: TextEdit.PlainText
    }

    ColumnLayout {
        id: column
        objectName: "settingsColumn"
        width: flick.width - 10
        spacing: 8

        // ---- Theme of the director window
        GLabel {
            text: qsTr("Tema della regia")
            Layout.topMargin: 0
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            LayoutRepeater {
                model: flick.themes

                GBtn {
                    required property var modelData
                    objectName: "theme:" + modelData.value
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    flat: true
                    text: modelData.text
                    on: Settings.uiTheme === modelData.value
                    onClicked: Settings.uiTheme = modelData.value
                }
            }
        }

        // ---- Remote control
        GLabel {
            text: qsTr("Telecomando")
            divider: true
        }

        GRow {
            id: remoteRow
            objectName: "remoteRow"
            iconName: "sorgente"
            title: Telecomando.attivo ? qsTr("Acceso") : qsTr("Spento")
            subtitle: Telecomando.attivo
                      ? (Telecomando.connessi > 0 ? qsTr("%n collegati", "", Telecomando.connessi)
                                                  : qsTr("nessun telefono collegato"))
                      : (Telecomando.errore !== "" ? Telecomando.errore
                                                   : qsTr("telefono o tablet nella stessa rete Wi-Fi"))

            GBtn {
                objectName: "remoteSwitch"
                height: 30
                text: Settings.remoteOn ? qsTr("Spegni") : qsTr("Accendi")
                primary: !Settings.remoteOn
                onClicked: Settings.remoteOn = !Settings.remoteOn
            }
        }

        ColumnLayout {
            objectName: "signIn"
            Layout.fillWidth: true
            visible: Telecomando.attivo
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: qsTr("Inquadra con la fotocamera del telefono:")
                wrapMode: Text.Wrap
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }

            // Never cached: a new PIN must never show the picture of the old link.
            Image {
                objectName: "qrCode"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 168
                Layout.preferredHeight: 168
                visible: Telecomando.link !== ""
                source: Telecomando.link !== "" ? "image://qr/" + encodeURIComponent(Telecomando.link) : ""
                sourceSize: Qt.size(168 * Screen.devicePixelRatio, 168 * Screen.devicePixelRatio)
                smooth: false
                mipmap: false
                cache: false
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("Oppure apri nel browser del telefono:")
                wrapMode: Text.Wrap
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }

            LayoutRepeater {
                model: Telecomando.indirizzi.slice(0, 2)

                Text {
                    required property string modelData
                    required property int index
                    objectName: "address:" + index
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Tema.gInk
                    font.family: Tema.font
                    font.pixelSize: 15
                    font.weight: 700

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: flick.copyAddress(parent.modelData)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10

                Text {
                    text: qsTr("PIN")
                    color: Tema.gMut
                    font.family: Tema.font
                    font.pixelSize: 13
                }

                Text {
                    objectName: "pin"
                    text: Telecomando.pin
                    textFormat: Text.PlainText
                    color: Tema.gInk
                    font.family: Tema.font
                    font.pixelSize: 26
                    font.weight: 800
                    font.letterSpacing: 6
                }

                Item { Layout.fillWidth: true }

                GBtn {
                    objectName: "newPin"
                    Layout.preferredHeight: 30
                    flat: true
                    text: qsTr("Nuovo accesso")
                    onClicked: Telecomando.newPin()
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare")
                }
            }

            RowLayout {
                objectName: "lockRow"
                Layout.fillWidth: true
                visible: Telecomando.bloccato
                spacing: 10

                Text {
                    objectName: "lockText"
                    Layout.fillWidth: true
                    text: qsTr("Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.")
                    wrapMode: Text.Wrap
                    color: Tema.warn
                    font.family: Tema.font
                    font.pixelSize: 12
                }

                GBtn {
                    objectName: "unlock"
                    Layout.preferredHeight: 30
                    text: qsTr("Riattiva")
                    onClicked: Telecomando.unlock()
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: Telecomando.telefoni.length > 0
                text: qsTr("Telefoni entrati")
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }

            LayoutRepeater {
                model: Telecomando.telefoni

                RowLayout {
                    id: phone

                    required property var modelData
                    required property int index
                    readonly property var last: modelData.ultimo

                    objectName: "phone:" + index
                    Layout.fillWidth: true
                    spacing: 8

                    Rectangle {
                        objectName: "phoneDot"
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        radius: 4
                        color: phone.modelData.collegato ? Tema.ok : Tema.gDim
                    }

                    Text {
                        objectName: "phoneText"
                        Layout.fillWidth: true
                        text: phone.modelData.nome
                              + (phone.last instanceof Date && !isNaN(phone.last.getTime())
                                 ? " · " + Qt.formatDateTime(phone.last, "d/M hh:mm") : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Tema.gInk
                        font.family: Tema.font
                        font.pixelSize: 13
                    }

                    GBtn {
                        objectName: "disconnect"
                        Layout.preferredHeight: 26
                        flat: true
                        text: qsTr("Scollega")
                        onClicked: Telecomando.disconnectDevice(phone.modelData.id)
                    }
                }
            }

            GBtn {
                objectName: "disconnectAll"
                Layout.preferredHeight: 28
                visible: Telecomando.telefoni.length > 1
                flat: true
                text: qsTr("Scollega tutti")
                onClicked: Telecomando.disconnectAll()
            }
        }

        // ---- Language
        GLabel {
            objectName: "languageHeading"
            text: qsTr("Lingua")
            divider: true
        }

        ComboBox {
            objectName: "language"
            Layout.fillWidth: true
            font.family: Tema.font
            font.pixelSize: 13
            model: flick.languages
            textRole: "name"
            shownIndex: flick.languageIndex
            // Only the operator's choice writes: a stored code the list lacks stays as it is.
            onActivated: index => Settings.language = flick.languages[index].code
        }

        // ---- Cross-fades
        GLabel {
            text: qsTr("Dissolvenze")
            divider: true
        }

        FadeRow {
            objectName: "fadeText"
            label: qsTr("Testo")
            max: 1500
            step: 50
            value: Settings.textFadeMs
            onMoved: v => Settings.textFadeMs = flick.wholeMs(v)
        }

        FadeRow {
            objectName: "fadeBackground"
            label: qsTr("Sfondo")
            max: 3000
            step: 100
            value: Settings.backgroundFadeMs
            onMoved: v => Settings.backgroundFadeMs = flick.wholeMs(v)
        }

        // ---- Logo key
        GLabel {
            text: qsTr("Tasto Logo (F12)")
            divider: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            GBtn {
                objectName: "logo:logo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                text: qsTr("Logo dell'evento")
                on: Settings.logoMode === "logo"
                onClicked: Settings.logoMode = "logo"
            }

            GBtn {
                objectName: "logo:nero"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                text: qsTr("Solo nero")
                on: Settings.logoMode === "nero"
                onClicked: Settings.logoMode = "nero"
            }
        }

        // ---- Library
        GLabel {
            objectName: "libraryHeading"
            text: qsTr("Libreria")
            divider: true
        }

        Text {
            objectName: "syncWarning"
            Layout.fillWidth: true
            visible: Settings.librarySync !== ""
            text: visible ? UiState.librarySyncText() : ""
            wrapMode: Text.Wrap
            color: Tema.warn
            font.family: Tema.font
            font.pixelSize: 11
        }

        LibraryButton {
            objectName: "revealLibrary"
            iconName: "cartella"
            text: qsTr("Mostra la libreria %1").arg(UiState.inFiles)
            onClicked: Settings.revealLibrary()
        }

        LibraryButton {
            objectName: "import"
            iconName: "importa"
            text: qsTr("Importa…")
            onClicked: UiState.openImport()
        }

        LibraryButton {
            objectName: "unusedFiles"
            iconName: "cestino"
            text: qsTr("File non usati…")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("I file collegati non si cancellano mai: si tolgono solo dall'elenco")
            onClicked: {
                flick.unused = Show.unusedMedia()
                unusedMenu.popup()
            }

            Menu {
                id: unusedMenu
                objectName: "unusedMenu"

                MenuItem {
                    objectName: "removeUnused"
                    enabled: flick.unused.length > 0
                    text: flick.unused.length > 0
                          ? qsTr("Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)", "",
                                 flick.unused.length).arg(flick.mb(flick.unusedMb))
                          : qsTr("Nessun file inutilizzato")
                    onTriggered: {
                        // The core looks again, so a file an event took up meanwhile stays.
                        Show.removeUnusedMedia()
                        flick.readTrash()
                    }
                }
            }
        }

        LibraryButton {
            objectName: "emptyTrash"
            iconName: "cestino"
            text: qsTr("Svuota il cestino (%1 MB)…").arg(flick.mb(flick.trashMb))
            enabled: flick.trashMb > 0
            onClicked: {
                flick.readTrash()
                trashMenu.popup()
            }

            Menu {
                id: trashMenu
                objectName: "trashMenu"

                MenuItem {
                    objectName: "confirmEmptyTrash"
                    text: qsTr("Sì, elimina definitivamente %1 MB").arg(flick.mb(flick.trashMb))
                    onTriggered: {
                        Show.emptyTrash()
                        flick.readTrash()
                    }
                }
            }
        }

        Note {
            text: qsTr("Il cestino si svuota da solo dopo 30 giorni.")
        }

        // ---- Updates
        ColumnLayout {
            objectName: "updates"
            Layout.fillWidth: true
            visible: !Settings.appStore
            spacing: 8

            GLabel {
                text: qsTr("Aggiornamenti")
                divider: true
            }

            GRow {
                objectName: "updateRow"
                iconName: Aggiornamenti.disponibile ? "importa" : "spunta"
                title: Aggiornamenti.disponibile
                       ? qsTr("Brevano %1 disponibile").arg(Aggiornamenti.versione)
                       : qsTr("Brevano %1").arg(Settings.version)
                subtitle: Aggiornamenti.occupato ? qsTr("Controllo…")
                        : Aggiornamenti.disponibile ? ""
                        : Aggiornamenti.esito === "aggiornata" ? qsTr("è l'ultima versione")
                        : Aggiornamenti.esito === "nessuna_rete" ? qsTr("nessuna risposta dal sito")
                        : ""

                GBtn {
                    objectName: "download"
                    height: 30
                    visible: Aggiornamenti.disponibile
                    primary: true
                    text: qsTr("Scarica")
                    onClicked: Aggiornamenti.download()
                }

                GBtn {
                    objectName: "checkNow"
                    height: 30
                    visible: !Aggiornamenti.disponibile
                    enabled: !Aggiornamenti.occupato
                    flat: true
                    text: qsTr("Controlla")
                    onClicked: Aggiornamenti.checkNow()
                }
            }

            // The feed's own words: never read as markup.
            Text {
                objectName: "releaseNotes"
                Layout.fillWidth: true
                visible: Aggiornamenti.novita !== ""
                text: Aggiornamenti.novita
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }

            Note {
                objectName: "installHint"
                visible: Aggiornamenti.disponibile
                text: qsTr("Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.")
            }

            LibraryButton {
                objectName: "dismissUpdate"
                visible: Aggiornamenti.segnala
                iconName: "chiudi"
                text: qsTr("Non segnalare più questa versione")
                onClicked: Aggiornamenti.dismiss()
            }

            CheckBox {
                objectName: "autoCheck"
                Layout.fillWidth: true
                text: qsTr("Controlla da solo (al massimo una volta al giorno)")
                checked: Aggiornamenti.controlla
                onToggled: Aggiornamenti.controlla = checked
            }
        }

        // ---- Footer
        Item {
            Layout.preferredHeight: 8
        }

        GBtn {
            objectName: "allSettings"
            Layout.fillWidth: true
            iconName: "impostazioni"
            text: qsTr("Tutte le impostazioni (uscite, sorgenti video…)")
            onClicked: UiState.openSettings()
        }

        // The program's name and version are not translated.
        Text {
            objectName: "versionLine"
            Layout.alignment: Qt.AlignHCenter
            text: "Brevano " + Settings.version
            color: Tema.gDim
            font.family: Tema.font
            font.pixelSize: 11
        }
    }
}
