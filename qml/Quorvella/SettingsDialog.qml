import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The settings of this computer: a modal popup with its sections listed at the left. Every choice
// goes to the settings store (or the update service) at once; the dialog keeps no copy, and its
// controls follow the store's change signals, so a change made elsewhere shows here too.
Popup {
    id: dialog

    // The section on view; kept from one opening to the next.
    property string section: "uscite"
    readonly property var sections: [
        { id: "uscite", t: qsTr("Uscite e schermi"), icon: "uscita" },
        { id: "sorgenti", t: qsTr("Sorgenti video"), icon: "sorgente" },
        { id: "diretta", t: qsTr("Diretta"), icon: "logo" },
        { id: "libreria", t: qsTr("Libreria"), icon: "libreria" },
        { id: "interfaccia", t: qsTr("Interfaccia"), icon: "colore" },
        { id: "info", t: qsTr("Informazioni"), icon: "evento" }
    ]
    readonly property string windowText: qsTr("Finestra (per provare)")
    readonly property var screenValues: Settings.screens.map(s => s.id)
    readonly property var screenTexts: Settings.screens.map(s => screenLabel(s))
    // The stage display's templates, plus the one chosen now even when it is of another use.
    readonly property var stageTemplates: Show.templates.filter(
        t => t.uso === "palco" || t.id === Settings.stageTemplate)

    // "Monitor (2560,0) · 1920×1080 · 60 Hz · 16:9 · principale": the position only where the
    // name alone is ambiguous.
    function screenLabel(s) {
        let label = s.nome
        if (s.doppio)
            label += " (" + s.posizione + ")"
        label += " · " + s.larghezza + "×" + s.altezza
        label += " · " + s.hz + " Hz"
        label += " · " + s.proporzioni
        if (s.principale)
            label += " · " + qsTr("principale")
        return label
    }

    // The position of a stored value among a choice's values; the first entry for any other.
    function shownEntry(values, stored) {
        return Math.max(0, values.indexOf(stored))
    }

    // The chosen cameras after ticking (on) or unticking one: only the first four count, a new
    // one goes at the end and a removed one closes the gap.
    function chosenAfter(id, on) {
        const chosen = Settings.activeInputs.slice(0, Inputs.maxInputs)
        const at = chosen.indexOf(id)
        if (on && at < 0)
            chosen.push(id)
        else if (!on && at >= 0)
            chosen.splice(at, 1)
        return chosen
    }

    // Opened and closed counts change at the first moment, so a dialog that hands over to another
    // has already left the count when the next one enters it.
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(900, (parent ? parent.width : 1000) - 80)
    height: Math.min(640, (parent ? parent.height : 700) - 80)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    // The screens may have changed since the last look.
    onAboutToShow: {
        UiState.dialogs = UiState.dialogs + 1
        Settings.refreshScreens()
    }
    onAboutToHide: UiState.dialogs = Math.max(0, UiState.dialogs - 1)

    Overlay.modal: Rectangle {
        color: Tema.dark ? "#8C000000" : "#59302A20"
    }

    background: Card {
        radius: 22
        elevation: 3
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation {
                property: "scale"
                from: 0.92
                to: 1
                duration: 420
                easing.type: Easing.OutBack
                easing.overshoot: 1.1
            }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: 150; easing.type: Easing.InCubic }
            NumberAnimation { property: "scale"; to: 0.96; duration: 150; easing.type: Easing.InCubic }
        }
    }

    component Title: Text {
        color: Tema.ink
        font.family: Tema.font
        font.pixelSize: 16
        font.weight: Font.Bold
    }

    component Note: Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 12
    }

    // A longer translation wraps rather than run under the control beside it.
    component Label2: Text {
        Layout.preferredWidth: 150
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 12
    }

    // An output's combo box: two fixed entries, then every connected screen.
    component OutputChoice: RowLayout {
        id: outputRow

        property alias label: outputLabel.text
        property string setting
        property var values: []
        property var texts: []

        Layout.fillWidth: true
        spacing: 12

        Label2 { id: outputLabel }

        ComboBox {
            objectName: "output-" + outputRow.setting
            Layout.fillWidth: true
            model: outputRow.texts
            // A stored screen is looked up again: the same monitor may have moved since.
            shownIndex: Math.max(0, outputRow.values.indexOf(
                                     Settings.screenChoice(Settings[outputRow.setting])))
            onActivated: index => Settings[outputRow.setting] = outputRow.values[index]
        }
    }

    component FadeRow: RowLayout {
        id: fadeRow

        property alias label: fadeLabel.text
        property string setting
        property int to
        property int step

        Layout.fillWidth: true
        spacing: 12

        Label2 { id: fadeLabel }

        // Follows the store; only the operator's own moves write.
        Slider {
            id: fadeSlider
            objectName: "slider-" + fadeRow.setting
            Layout.fillWidth: true
            from: 0
            to: fadeRow.to
            stepSize: fadeRow.step
            value: Settings[fadeRow.setting]
            onMoved: Settings[fadeRow.setting] = Math.round(value)
        }

        Text {
            objectName: "value-" + fadeRow.setting
            Layout.preferredWidth: 60
            text: qsTr("%1 ms").arg(Math.round(fadeSlider.value))
            color: Tema.ink
            font.family: Tema.font
            font.pixelSize: 12
        }
    }

    component ThemeCard: Rectangle {
        id: card

        property string value
        property string title
        property color ground
        property color panelColor
        property color bar
        readonly property bool on: Settings.uiTheme === value

        objectName: "theme-" + value
        width: 150
        height: 112
        radius: 10
        color: Tema.bg
        border.width: on ? 2 : 1
        border.color: on ? Tema.sel : cardHover.containsMouse ? Tema.fieldLine : Tema.line

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            RoundClip {
                id: preview
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 6
                color: card.ground

                // "Come il sistema": half of each look.
                Rectangle {
                    visible: card.value === "sistema"
                    x: parent.width / 2
                    width: parent.width / 2
                    height: parent.height
                    color: "#E6E7EA"
                }

                Rectangle {
                    x: 8
                    y: 8
                    width: preview.width * 0.55
                    height: 8
                    radius: 3
                    color: card.bar
                    opacity: 0.8
                }

                Rectangle {
                    x: 8
                    y: 22
                    width: preview.width - 16
                    height: preview.height - 30
                    radius: 4
                    color: card.panelColor
                    border.color: "#3A3D47"
                    opacity: 0.9

                    Rectangle {
                        x: 6
                        y: 6
                        width: 18
                        height: 8
                        radius: 3
                        color: Tema.acc
                    }
                }
            }

            RowLayout {
                spacing: 6

                Rectangle {
                    objectName: "mark"
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    radius: 7
                    color: card.on ? Tema.sel : "transparent"
                    border.width: 1.5
                    border.color: card.on ? Tema.sel : Tema.fieldLine

                    Rectangle {
                        anchors.centerIn: parent
                        visible: card.on
                        width: 6
                        height: 6
                        radius: 3
                        color: Tema.onColor
                    }
                }

                Text {
                    text: card.title
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: Tema.fsBody
                    font.weight: Font.DemiBold
                }
            }
        }

        MouseArea {
            id: cardHover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: Settings.uiTheme = card.value
        }
    }

    contentItem: RowLayout {
        spacing: 0

        Rectangle {
            objectName: "sectionList"
            Layout.preferredWidth: 210
            Layout.fillHeight: true
            color: Tema.bg
            radius: 14

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 4

                RowLayout {
                    Layout.bottomMargin: 10
                    spacing: 8

                    Icon {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        name: "impostazioni"
                    }

                    Text {
                        text: qsTr("Impostazioni")
                        color: Tema.ink
                        font.family: Tema.font
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                }

                LayoutRepeater {
                    model: dialog.sections

                    Rectangle {
                        id: entry

                        required property var modelData
                        readonly property bool current: dialog.section === modelData.id
                        readonly property alias title: entryTitle.text

                        objectName: "section-" + modelData.id
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                        radius: 8
                        color: current ? Tema.hi
                             : hover.containsMouse ? Qt.darker(Tema.hi, 1.2) : "transparent"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            spacing: 10

                            Icon {
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                name: entry.modelData.icon
                                color: entry.current ? Tema.ink : Tema.mut
                            }

                            Text {
                                id: entryTitle
                                Layout.fillWidth: true
                                text: entry.modelData.t
                                color: entry.current ? Tema.ink : Tema.mut
                                font.family: Tema.font
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                        }

                        MouseArea {
                            id: hover
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: dialog.section = entry.modelData.id
                        }
                    }
                }

                Item { Layout.fillHeight: true }

                Btn {
                    objectName: "closeButton"
                    Layout.fillWidth: true
                    text: qsTr("Chiudi")
                    onClicked: dialog.close()
                }
            }
        }

        ScrollView {
            id: scroll
            objectName: "sectionScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            contentHeight: content.implicitHeight
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            clip: true

            ColumnLayout {
                id: content
                x: 24
                width: scroll.availableWidth - 48
                spacing: 12

                Item { Layout.preferredHeight: 10 }

                // ---- Outputs and screens
                ColumnLayout {
                    objectName: "page-uscite"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "uscite"

                    Title { text: qsTr("Uscite e schermi") }
                    Note {
                        text: qsTr("Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.")
                    }

                    Text {
                        text: qsTr("SCHERMI COLLEGATI")
                        color: Tema.mut
                        font.family: Tema.font
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        font.letterSpacing: 1
                    }

                    LayoutRepeater {
                        objectName: "screenRows"
                        model: Settings.screens

                        Rectangle {
                            id: screenRow

                            required property var modelData
                            readonly property alias label: screenText.text
                            readonly property alias noteShown: ratioNote.visible

                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            radius: 8
                            color: Tema.bg
                            border.color: Tema.line

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 12
                                spacing: 12

                                Icon {
                                    Layout.preferredWidth: 18
                                    Layout.preferredHeight: 18
                                    name: "uscita"
                                }

                                Text {
                                    id: screenText
                                    Layout.fillWidth: true
                                    text: dialog.screenLabel(screenRow.modelData)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Tema.ink
                                    font.family: Tema.font
                                    font.pixelSize: 13
                                }

                                Text {
                                    id: ratioNote
                                    visible: !screenRow.modelData.sedicinoni
                                    text: qsTr("non 16:9: i template avranno bande ai lati o sopra")
                                    color: Tema.acc
                                    font.family: Tema.font
                                    font.pixelSize: 11
                                }
                            }
                        }
                    }

                    OutputChoice {
                        label: qsTr("Pubblico")
                        setting: "outputPublic"
                        values: ["auto", "finestra"].concat(dialog.screenValues)
                        texts: [qsTr("Automatico: secondo schermo se c'è, altrimenti finestra"), dialog.windowText].concat(dialog.screenTexts)
                    }
                    OutputChoice {
                        label: qsTr("Palco")
                        setting: "outputStage"
                        values: ["spenta", "finestra"].concat(dialog.screenValues)
                        texts: [qsTr("Spenta"), dialog.windowText].concat(dialog.screenTexts)
                    }
                    OutputChoice {
                        label: qsTr("Regia")
                        setting: "outputRegia"
                        values: ["spenta", "finestra"].concat(dialog.screenValues)
                        texts: [qsTr("Spenta"), dialog.windowText].concat(dialog.screenTexts)
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Label2 { text: qsTr("Template del Palco") }

                        ComboBox {
                            id: stageBox
                            objectName: "stageTemplate"
                            Layout.fillWidth: true
                            model: dialog.stageTemplates.map(t => t.nome)
                            shownIndex: dialog.shownEntry(dialog.stageTemplates.map(t => t.id),
                                                          Settings.stageTemplate)
                            onActivated: index => Settings.stageTemplate = dialog.stageTemplates[index].id
                        }

                        // Opens the template on view, which is the stored one unless that one
                        // no longer exists.
                        Btn {
                            objectName: "editStageTemplate"
                            text: qsTr("Modifica…")
                            enabled: stageBox.currentIndex >= 0
                                     && stageBox.currentIndex < dialog.stageTemplates.length
                            onClicked: {
                                const id = dialog.stageTemplates[stageBox.currentIndex].id
                                dialog.close()
                                UiState.openTemplateEditor(id)
                            }
                        }
                    }

                    Note {
                        text: qsTr("Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.")
                    }
                }

                // ---- Video sources
                ColumnLayout {
                    objectName: "page-sorgenti"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "sorgenti"

                    Title { text: qsTr("Sorgenti video") }
                    Note {
                        text: qsTr("Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.")
                    }
                    Note {
                        // The advice about Mac models only where it applies.
                        objectName: "inputsAdvice"
                        text: UiPlatform.mac
                              ? qsTr("Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.")
                              : qsTr("Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.")
                    }

                    Text {
                        objectName: "permissionRow"
                        Layout.fillWidth: true
                        visible: Inputs.permission === "negato"
                        text: qsTr("Il sistema non permette a Brevano di usare le telecamere.")
                        wrapMode: Text.WordWrap
                        color: Tema.warn
                        font.family: Tema.font
                        font.pixelSize: 13
                    }

                    Text {
                        objectName: "noSources"
                        visible: Settings.videoInputs.length === 0
                        text: qsTr("Nessuna sorgente video trovata.")
                        color: Tema.mut
                        font.family: Tema.font
                        font.pixelSize: 13
                    }

                    LayoutRepeater {
                        objectName: "cameraRows"
                        model: Settings.videoInputs

                        RowLayout {
                            id: srcRow

                            required property var modelData
                            readonly property int slot: {
                                const at = Settings.activeInputs.indexOf(modelData.id)
                                return at >= 0 && at < Inputs.maxInputs ? at + 1 : 0
                            }
                            readonly property var info: slot > 0 ? (Inputs.inputs[slot - 1] || null) : null
                            readonly property alias box: cameraBox
                            readonly property alias badge: inputBadge
                            readonly property alias stateText: stateLine

                            objectName: "camera-" + modelData.id
                            Layout.fillWidth: true
                            spacing: 8

                            CheckBox {
                                id: cameraBox
                                text: srcRow.modelData.nome
                                      + (srcRow.modelData.predefinita ? " · " + qsTr("predefinita") : "")
                                checked: srcRow.slot > 0
                                enabled: checked || Settings.activeInputs.length < Inputs.maxInputs
                                // A camera's name is shown as written, never as markup.
                                contentItem: Text {
                                    leftPadding: cameraBox.indicator.width + cameraBox.spacing
                                    text: cameraBox.text
                                    textFormat: Text.PlainText
                                    font: cameraBox.font
                                    color: cameraBox.palette.text
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                    opacity: cameraBox.enabled ? 1 : 0.5
                                }
                                onToggled: {
                                    Settings.activeInputs = dialog.chosenAfter(srcRow.modelData.id, checked)
                                    checked = Qt.binding(() => srcRow.slot > 0)
                                }
                            }

                            Rectangle {
                                id: inputBadge
                                visible: srcRow.slot > 0
                                Layout.preferredWidth: badgeText.implicitWidth + 14
                                Layout.preferredHeight: 20
                                radius: 6
                                color: Tema.hi

                                Text {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: qsTr("Ingresso %1").arg(srcRow.slot)
                                    color: Tema.ink
                                    font.family: Tema.font
                                    font.pixelSize: 11
                                    font.weight: Font.Bold
                                }
                            }

                            Text {
                                id: stateLine
                                Layout.fillWidth: true
                                visible: srcRow.info !== null
                                readonly property string stato: srcRow.info ? srcRow.info.stato : ""
                                text: stato === "ok" ? srcRow.info.formato
                                    : stato === "avvio" ? qsTr("si accende…")
                                    : stato === "permesso" ? qsTr("manca il permesso")
                                    : stato === "errore" ? qsTr("errore: %1").arg(srcRow.info.errore)
                                    : ""
                                textFormat: Text.PlainText
                                color: stato === "permesso" || stato === "errore" ? Tema.warn : Tema.mut
                                elide: Text.ElideRight
                                font.family: Tema.font
                                font.pixelSize: 12
                            }
                        }
                    }

                    LayoutRepeater {
                        objectName: "goneRows"
                        model: Inputs.inputs.filter(i => i.stato === "assente")

                        RowLayout {
                            id: goneRow

                            required property var modelData
                            readonly property alias text: goneText.text

                            objectName: "gone-" + modelData.numero
                            Layout.fillWidth: true
                            spacing: 8

                            Text {
                                id: goneText
                                Layout.fillWidth: true
                                text: qsTr("Ingresso %1: telecamera non collegata").arg(goneRow.modelData.numero)
                                color: Tema.warn
                                font.family: Tema.font
                                font.pixelSize: 13
                            }

                            // Drops every mention of the camera, beyond the first four too.
                            Btn {
                                objectName: "dropInput"
                                text: qsTr("Togli")
                                onClicked: Settings.activeInputs = Settings.activeInputs.filter(
                                               id => id !== goneRow.modelData.id)
                            }
                        }
                    }
                }

                // ---- Live
                ColumnLayout {
                    objectName: "page-diretta"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "diretta"

                    Title { text: qsTr("Diretta") }

                    FadeRow {
                        label: qsTr("Dissolvenza del testo")
                        setting: "textFadeMs"
                        to: 1500
                        step: 50
                    }
                    FadeRow {
                        label: qsTr("Dissolvenza dello sfondo")
                        setting: "backgroundFadeMs"
                        to: 3000
                        step: 100
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Label2 { text: qsTr("Tasto Logo (F12)") }

                        ComboBox {
                            readonly property var values: ["logo", "nero"]
                            objectName: "logoMode"
                            Layout.fillWidth: true
                            model: [qsTr("Mostra il logo dell'evento"), qsTr("Solo nero")]
                            shownIndex: dialog.shownEntry(values, Settings.logoMode)
                            onActivated: index => Settings.logoMode = values[index]
                        }
                    }

                    Note { text: qsTr("Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.") }
                }

                // ---- Library
                ColumnLayout {
                    objectName: "page-libreria"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "libreria"

                    Title { text: qsTr("Libreria") }
                    Note {
                        objectName: "libraryFilesNote"
                        text: UiPlatform.mac
                              ? qsTr("Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.")
                              : qsTr("Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.")
                    }

                    Text {
                        objectName: "libraryPath"
                        Layout.fillWidth: true
                        text: Settings.libraryDir
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        color: Tema.ink
                        font.family: Tema.mono
                        font.pixelSize: 12
                    }

                    Note {
                        objectName: "syncWarning"
                        visible: Settings.librarySync !== ""
                        text: visible ? UiState.librarySyncText() : ""
                        color: Tema.warn
                    }

                    RowLayout {
                        spacing: 8

                        Btn {
                            objectName: "revealLibrary"
                            text: qsTr("Mostra %1").arg(UiState.inFiles)
                            onClicked: Settings.revealLibrary()
                        }

                        Btn {
                            objectName: "addBackgrounds"
                            text: qsTr("Aggiungi sfondi…")
                            onClicked: {
                                dialog.close()
                                UiState.openImport()
                            }
                        }
                    }

                    Note { text: Show.backgroundInfo }
                }

                // ---- Interface
                ColumnLayout {
                    objectName: "page-interfaccia"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "interfaccia"

                    Title { text: qsTr("Tema") }

                    Row {
                        spacing: 12

                        ThemeCard {
                            value: "scuro"
                            title: qsTr("Scuro")
                            ground: "#101114"
                            panelColor: "#191A1F"
                            bar: "#ECECEF"
                        }
                        ThemeCard {
                            value: "chiaro"
                            title: qsTr("Chiaro")
                            ground: "#E6E7EA"
                            panelColor: "#FFFFFF"
                            bar: "#1B1C20"
                        }
                        ThemeCard {
                            value: "sistema"
                            title: qsTr("Come il sistema")
                            ground: "#101114"
                            panelColor: "transparent"
                            bar: "#9093A0"
                        }
                    }

                    Note { text: qsTr("Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.") }

                    Item { Layout.preferredHeight: 8 }

                    Title { text: qsTr("Lingua dell'interfaccia") }

                    // Each language by its own name, never translated.
                    ComboBox {
                        readonly property var values: ["it", "en", "es", "pt", "de", "fr"]
                        objectName: "language"
                        Layout.fillWidth: true
                        model: ["Italiano", "English", "Español", "Português", "Deutsch", "Français"]
                        shownIndex: dialog.shownEntry(values, Settings.language)
                        onActivated: index => Settings.language = values[index]
                    }

                    Note { text: qsTr("La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.") }
                }

                // ---- Information
                ColumnLayout {
                    objectName: "page-info"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: dialog.section === "info"

                    Title { text: "Brevano" }
                    Note { text: qsTr("Versione %1").arg(Settings.version) }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        visible: !Settings.appStore

                        Note {
                            objectName: "updateText"
                            text: Aggiornamenti.occupato ? qsTr("Controllo…")
                                : Aggiornamenti.disponibile ? qsTr("È disponibile Brevano %1.").arg(Aggiornamenti.versione)
                                : Aggiornamenti.esito === "aggiornata" ? qsTr("È l'ultima versione.")
                                : Aggiornamenti.esito === "nessuna_rete" ? qsTr("Nessuna risposta dal sito.")
                                : ""
                        }

                        Btn {
                            objectName: "downloadUpdate"
                            visible: Aggiornamenti.disponibile
                            text: qsTr("Scarica")
                            onClicked: Aggiornamenti.download()
                        }

                        Btn {
                            objectName: "checkUpdates"
                            visible: !Aggiornamenti.disponibile
                            enabled: !Aggiornamenti.occupato
                            text: qsTr("Controlla aggiornamenti")
                            onClicked: Aggiornamenti.checkNow()
                        }
                    }

                    CheckBox {
                        objectName: "autoCheck"
                        Layout.fillWidth: true
                        visible: !Settings.appStore
                        text: qsTr("Controlla gli aggiornamenti da solo (al massimo una volta al giorno)")
                        checked: Aggiornamenti.controlla
                        onToggled: {
                            Aggiornamenti.controlla = checked
                            checked = Qt.binding(() => Aggiornamenti.controlla)
                        }
                    }

                    Note { text: Show.backgroundInfo }
                    Note { text: qsTr("Bibbia inclusa: %1 (pubblico dominio)").arg(Show.bibleName) }
                }

                Item { Layout.preferredHeight: 10 }
            }
        }
    }
}
