import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The operator's window: the rail, the work area with its notices, the rundown strip, the slide
// board and the backgrounds bar, the one side panel, and one instance of every dialog and editor,
// opened when a document asks through UiState. It also carries the live keys, the slide
// clipboard, the toast and the quit confirmation: closing it ends the whole program with every
// output, so closing asks first (the shell's quit guard reads quitConfirmed and calls askQuit).
ApplicationWindow {
    id: root

    // The operator is writing: single keys then belong to the text, not to the show.
    readonly property bool typing: UiState.dialogOpen || hasCursor(activeFocusItem)
    // A pinned open panel stands beside the work area instead of over it.
    readonly property bool docked: Settings.panelPinned && UiState.panel !== ""
    property bool confirmQuit: true
    property bool quitConfirmed: false
    // The content's first drawing comes in steps, one a frame, once the window's first frame is
    // on screen (the shell starts at 0 and moves the steps on): the GUI thread waits for a
    // window's first frame, and a first drawing of everything (layers, pictures, shaders) is slow
    // on a software renderer. Step 0 shows the window's ground only, then come the rail, the top
    // bar and the rundown strip, the board's card, the backgrounds bar, the board's rows (the
    // texts' shadows from the second row on), and last the rows the views keep ready beyond their
    // edges.
    readonly property int drawSteps: 11
    property int drawStep: drawSteps
    // The exact text the last copy of slides put on the system clipboard.
    property string copiedText: ""
    // The core's clipboard change that copy made; any later change is not this window's copy.
    property int copiedSerial: -1

    // The Italian words of a failure. The core and the audio player also mark their failures, so
    // those show as warnings in every language.
    function looksLikeWarning(text) {
        return /^(non |nessun|negli appunti non)|non (trovat|leggibil|riuscit)|errore|manca/i.test(text)
    }

    // Text fields, text areas, editable spin and combo boxes: what has a text cursor.
    function hasCursor(item) {
        return item !== null && item !== undefined && item.cursorPosition !== undefined
    }

    function askQuit() {
        if (!quitDialog.visible)
            quitDialog.open()
    }

    function quitNow() {
        quitConfirmed = true
        Qt.quit()
    }

    function copySlides() {
        const keys = UiState.selectedSlides
        const uid = Show.currentUid
        if (uid === "" || !keys || keys.length === 0)
            return
        Show.copySlides(uid, keys)
        copiedSerial = Show.clipboardSerial
        const parts = []
        const rows = Show.slides
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i)
            if (keys.indexOf(row.key) < 0)
                continue
            if (row.testo)
                parts.push(row.testo)
            else if (row.tipoMedia)
                parts.push("[" + row.tipoMedia + "]")
            else
                parts.push("")
        }
        const text = "Brevano · " + keys.length + "\n" + parts.join("\n\n")
        clip.text = text
        clip.selectAll()
        clip.copy()
        clip.text = ""
        copiedText = text
    }

    function pasteFromClipboard() {
        clip.text = ""
        clip.paste()
        const text = clip.text
        clip.text = ""
        const keys = UiState.selectedSlides
        const ours = copiedText !== "" && text === copiedText && copiedSerial === Show.clipboardSerial
        if (Show.canPaste && Show.currentUid !== "" && ours)
            Show.pasteSlides(Show.currentUid, keys && keys.length > 0 ? keys[keys.length - 1] : "")
        else
            Show.pastePassage(text)
    }

    onTypingChanged: UiState.typing = typing
    Component.onCompleted: UiState.typing = typing

    onClosing: function (close) {
        if (quitConfirmed)
            return
        close.accepted = false
        if (confirmQuit)
            askQuit()
        else
            quitNow()
    }

    width: 1440
    height: 900
    visible: true
    title: "Brevano"
    color: Tema.bg
    font.family: Tema.font

    // The controls take every colour from these roles, so a theme switch recolours them at once.
    palette {
        window: Tema.panel
        base: Tema.field
        text: Tema.ink
        button: Tema.hi
        highlight: Tema.sel
        highlightedText: Tema.onColor
        mid: Tema.fieldLine
        placeholderText: Tema.mut
        toolTipBase: Tema.tip
        toolTipText: Tema.tipInk
        windowText: Tema.ink
        buttonText: Tema.ink
        alternateBase: Tema.panel
        dark: Tema.line
        light: Tema.hi
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        // Out of the scene until the window stands at its size: the frames before are waited for.
        visible: root.drawStep >= 1

        Rail {
            id: rail
            objectName: "rail"
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
            topHeight: topBar.height
        }

        Rectangle {
            id: mainArea

            property real shift: root.docked ? sidePanel.width + 16 : 0

            objectName: "mainArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: shift
            color: Tema.bg

            Behavior on shift {
                NumberAnimation { duration: 320; easing.type: Easing.OutQuint }
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                TopBar {
                    id: topBar
                    objectName: "topBar"
                    opacity: root.drawStep >= 2 ? 1 : 0
                    Layout.fillWidth: true
                }

                Banner {
                    objectName: "saveBanner"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 6
                    visible: Salvataggi.failing
                    text: Salvataggi.count > 1
                          ? qsTr("Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.")
                                .arg(Salvataggi.count).arg(Salvataggi.file).arg(Salvataggi.error)
                          : qsTr("Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.")
                                .arg(Salvataggi.file).arg(Salvataggi.error)
                    actionText: qsTr("Riprova")
                    onAction: Salvataggi.retry()
                }

                Banner {
                    objectName: "syncBanner"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 6
                    visible: Settings.librarySync !== "" && !Settings.librarySyncNoticed
                    tint: Tema.brand
                    text: UiState.librarySyncText()
                    actionText: qsTr("Mostra la cartella")
                    closable: true
                    onAction: Settings.revealLibrary()
                    onClosed: Settings.librarySyncNoticed = true
                }

                Banner {
                    objectName: "remoteBanner"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 6
                    visible: Telecomando.bloccato
                    tint: Tema.brand
                    text: qsTr("Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).")
                    actionText: qsTr("Riattiva")
                    onAction: Telecomando.unlock()
                }

                Banner {
                    id: mediaBanner
                    objectName: "mediaBanner"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 6
                    visible: text !== ""
                    tint: Tema.brand
                    closable: true
                    onClosed: text = ""

                    Connections {
                        target: Live
                        function onMediaFailed(name, error, background) {
                            mediaBanner.text = background
                                    ? qsTr("Sfondo «%1» non riprodotto (%2): resta quello di prima.").arg(name).arg(error)
                                    : qsTr("Video «%1» non riprodotto (%2): in sala restano sfondo e testo.").arg(name).arg(error)
                        }
                    }
                }

                ScalettaStrip {
                    objectName: "scalettaStrip"
                    opacity: root.drawStep >= 2 ? 1 : 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                }

                // All the height the others leave.
                Board {
                    id: board
                    objectName: "board"
                    opacity: root.drawStep >= 3 ? 1 : 0
                    shownRows: root.drawStep >= 8 ? -1
                             : root.drawStep === 7 ? 1000
                             : Math.max(0, root.drawStep - 4)
                    shadowsShown: root.drawStep >= 6
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                BackgroundsBar {
                    id: backgroundsBar
                    objectName: "backgroundsBar"
                    opacity: root.drawStep >= 4 ? 1 : 0
                    drawLevel: root.drawStep >= root.drawSteps ? -1
                             : root.drawStep < 4 ? 0
                             : root.drawStep < 9 ? 1
                             : root.drawStep - 7
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 14
                }
            }
        }
    }

    // A press beside an unpinned panel only closes it: it must not take a slide on air as well.
    MouseArea {
        objectName: "outsideCatcher"
        x: rail.width
        width: parent.width - rail.width
        height: parent.height
        z: 50
        enabled: UiState.panel !== "" && !Settings.panelPinned
        visible: enabled
        acceptedButtons: Qt.AllButtons
        onPressed: UiState.panel = ""
    }

    SidePanel {
        id: sidePanel
        objectName: "sidePanel"
        x: rail.width + 8
        y: root.docked ? 8 : topBar.height + 4
        z: 60
        height: root.contentItem.height - y - 10
        blurSource: mainArea

        Behavior on y {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }

    // Takes the cursor out of a text field on a press anywhere else, then lets the press go on:
    // the field's own focus scope would hand the focus straight back, hence the separate sink.
    MouseArea {
        objectName: "focusRelease"
        anchors.fill: parent
        z: 10000
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => {
            if (root.hasCursor(root.activeFocusItem))
                focusSink.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Item {
        id: focusSink
        objectName: "focusSink"
    }

    // The window's only road to the system clipboard, in plain text.
    TextEdit {
        id: clip
        objectName: "clip"
        visible: false
        textFormat: TextEdit.PlainText
        activeFocusOnPress: false
    }

    // Live keys: the core call first, then the hint for the shortcuts panel.
    Shortcut {
        sequences: ["Right", "Space"]
        enabled: !root.typing
        onActivated: { Show.next(); UiState.keyHit("→") }
    }
    Shortcut {
        sequence: "Left"
        enabled: !root.typing
        onActivated: { Show.prev(); UiState.keyHit("←") }
    }
    Shortcut {
        sequence: "PgUp"
        enabled: !root.typing
        onActivated: { Show.selectRelative(-1); UiState.keyHit("PgUp") }
    }
    Shortcut {
        sequence: "PgDown"
        enabled: !root.typing
        onActivated: { Show.selectRelative(1); UiState.keyHit("PgDn") }
    }
    Shortcut {
        sequence: "B"
        enabled: !root.typing
        onActivated: { Show.clearBackground(); UiState.keyHit("B") }
    }
    // With a panel open Escape closes it, also from a field inside it; otherwise it blanks the text.
    Shortcut {
        sequence: "Esc"
        enabled: !UiState.dialogOpen && (UiState.panel !== "" || !root.typing)
        onActivated: {
            if (UiState.panel !== "") {
                UiState.panel = ""
                return
            }
            Show.clearText()
            UiState.keyHit("Esc")
        }
    }
    Shortcut {
        sequence: "F12"
        onActivated: { Show.toggleLogo(); UiState.keyHit("F12") }
    }
    Shortcut {
        sequence: "L"
        enabled: !root.typing
        onActivated: { Show.toggleLogo(); UiState.keyHit("F12") }
    }
    Shortcut {
        sequence: "Ctrl+D"
        enabled: !UiState.dialogOpen
        onActivated: { Show.toggleOutput(); UiState.keyHit("⌘D") }
    }
    Shortcut {
        sequences: [StandardKey.Copy]
        enabled: !root.typing
        onActivated: root.copySlides()
    }
    Shortcut {
        sequences: [StandardKey.Paste]
        enabled: !root.typing
        onActivated: root.pasteFromClipboard()
    }
    Shortcut {
        sequences: ["Ctrl+K", StandardKey.Find]
        onActivated: UiState.focusSearch()
    }
    Shortcut {
        sequences: [StandardKey.Undo, "Meta+Z"]
        enabled: !root.typing
        onActivated: Show.undo()
    }
    Shortcut {
        // Ctrl+Y as on Windows, whatever this system's own redo key is. Where that already is
        // Ctrl+Y, the key is here twice and arrives as ambiguous: it still means redo.
        sequences: [StandardKey.Redo, "Ctrl+Y", "Meta+Shift+Z"]
        enabled: !root.typing
        onActivated: Show.redo()
        onActivatedAmbiguously: Show.redo()
    }
    Shortcut {
        sequences: [StandardKey.ZoomIn]
        onActivated: UiState.perRow = Math.max(2, UiState.perRow - 1)
    }
    Shortcut {
        sequences: [StandardKey.ZoomOut]
        onActivated: UiState.perRow = Math.min(8, UiState.perRow + 1)
    }

    // Requests of the other documents, each to its one instance.
    Connections {
        target: UiState
        function onOpenSlideEditor(itemUid, slideKey) { slideEditor.show(itemUid, slideKey) }
        function onOpenVideoEditor(itemUid, slideKey) { videoEditor.show(itemUid, slideKey) }
        function onOpenTemplateEditor(templateId) { templateEditor.show(templateId) }
        function onOpenSongDialog(songId) { songDialog.show(songId) }
        function onOpenScalettaDialog(index) { scalettaDialog.show(index) }
        function onAskText(title, label, text, onAccepted) {
            inputDialog.ask(title, label, text, onAccepted)
        }
        function onOpenImport() { importDialog.show() }
        function onOpenSettings() { settingsDialog.open() }
        function onOpenTimers() { timerDialog.show() }
        function onOpenMessage() { messageDialog.show() }
        function onOpenExport(songIds, label, header) { exportDialog.show(songIds, label, header) }
        function onCopySelection() { root.copySlides() }
        function onToast(text) { toast.show(text) }
    }

    Connections {
        target: Show
        function onConverterMissing(file) { converterDialog.show(file) }
        function onMessage(text) { toast.show(text, Show.messageFailed) }
        // A copy by anyone else (the board's duplicate) makes the kept text point at other slides.
        function onClipboardChanged() {
            if (Show.clipboardSerial !== root.copiedSerial)
                root.copiedText = ""
        }
    }

    Connections {
        target: Audio
        function onMessage(text) { toast.show(text, Audio.messageFailed) }
    }

    Connections {
        target: UsciteAudio
        function onNotice(text) { toast.show(text, true) }
    }

    Connections {
        target: Aggiornamenti
        // Never in front of the audience; not kept for later either.
        function onFound(version) {
            if (!Live.outputOn)
                toast.show(qsTr("È disponibile Brevano %1 (Impostazioni)").arg(version))
        }
    }

    SlideEditor { id: slideEditor; objectName: "slideEditor" }
    VideoEditor { id: videoEditor; objectName: "videoEditor" }
    TemplateEditor { id: templateEditor; objectName: "templateEditor" }
    SongDialog { id: songDialog; objectName: "songDialog" }
    ScalettaDialog { id: scalettaDialog; objectName: "scalettaDialog" }
    InputDialog { id: inputDialog; objectName: "inputDialog" }
    ImportDialog { id: importDialog; objectName: "importDialog" }
    SettingsDialog { id: settingsDialog; objectName: "settingsDialog" }
    TimerDialog { id: timerDialog; objectName: "timerDialog" }
    MessageDialog { id: messageDialog; objectName: "messageDialog" }
    ExportDialog { id: exportDialog; objectName: "exportDialog" }
    ConverterDialog { id: converterDialog; objectName: "converterDialog" }

    Sheet {
        id: quitDialog
        objectName: "quitDialog"
        // Wide enough for its sentence on one line, up to 640 px; beyond that it wraps.
        width: Math.min(640, Math.max(480, Math.ceil(quitText.implicitWidth) + 36 + 2))
        title: qsTr("Chiudere Brevano?")

        onOpened: cancelQuit.forceActiveFocus()

        Text {
            id: quitText
            objectName: "quitText"
            Layout.fillWidth: true
            text: qsTr("Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.")
            wrapMode: Text.WordWrap
            color: Tema.ink
            font.family: Tema.font
            font.pixelSize: Tema.fsBody
        }

        Text {
            objectName: "quitWarning"
            Layout.fillWidth: true
            visible: Live.outputOn && (Live.textOn || Live.backgroundUrl !== "" || Live.logoOn)
            text: qsTr("In questo momento il pubblico vede la proiezione.")
            wrapMode: Text.WordWrap
            color: Tema.warn
            font.family: Tema.font
            font.pixelSize: Tema.fsSmall
            font.weight: Font.DemiBold
        }

        buttons: [
            Btn {
                objectName: "confirmQuit"
                text: qsTr("Chiudi Brevano")
                tint: Tema.live
                textColor: Tema.onColor
                onClicked: root.quitNow()
            },
            Btn {
                id: cancelQuit
                objectName: "cancelQuit"
                text: qsTr("Annulla")
                onClicked: quitDialog.close()
            }
        ]
    }

    // The one place of short notices: above every dialog, centred, never in the way of a click.
    Rectangle {
        id: toast

        property bool warn: false

        // failure: the sender marked the text as a failure, whatever its language.
        function show(msg, failure) {
            const text = msg === undefined || msg === null ? "" : String(msg)
            warn = failure === true || root.looksLikeWarning(text)
            tt.text = text
            opacity = 1
            scale = 1
            hide.restart()
        }

        objectName: "toast"
        parent: Overlay.overlay
        z: 1000
        anchors.centerIn: parent
        width: Math.min(toastRow.implicitWidth + 56, 620, root.width - 80)
        height: toastRow.implicitHeight + 40
        radius: 18
        color: Qt.rgba(0.04, 0.04, 0.05, 0.94)
        border.width: warn ? 1.5 : 1
        border.color: warn ? Tema.warn : Qt.rgba(1, 1, 1, 0.16)
        opacity: 0
        scale: 0.94
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            NumberAnimation { duration: 220; easing.type: Easing.OutBack }
        }

        Timer {
            id: hide
            interval: 2800
            onTriggered: {
                toast.opacity = 0
                toast.scale = 0.94
            }
        }

        Row {
            id: toastRow
            anchors.centerIn: parent
            spacing: 16

            Rectangle {
                objectName: "toastDisc"
                anchors.verticalCenter: parent.verticalCenter
                width: 38
                height: 38
                radius: 19
                color: toast.warn ? Tema.warn : "#FFFFFF"

                Icon {
                    objectName: "toastIcon"
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    stroke: 2.4
                    color: "#0B0B0D"
                    name: toast.warn ? "avviso" : "spunta"
                }
            }

            Text {
                id: tt
                objectName: "toastText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 520, root.width - 80 - 56 - 54)
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.family: Tema.font
                font.pixelSize: 18
                font.weight: Font.DemiBold
                lineHeight: 1.1
            }
        }
    }
}
