pragma Singleton
import QtQuick
import Quorvella

// The director window's interface state, and the request bus: a document asks for a dialog or
// an editor by emitting one of these signals, and Control opens its one instance. Nothing here
// is stored; every start begins from the defaults.
QtObject {
    property int perRow: 3
    property string category: ""
    property bool typing: false
    property int dialogs: 0
    readonly property bool dialogOpen: dialogs > 0
    property var editorStack: []
    readonly property var topDialog: editorStack.length > 0 ? editorStack[editorStack.length - 1]
                                                            : null
    property var dragPayload: null
    property string panel: ""
    property var selectedSlides: []
    property bool searchFocused: false
    readonly property var blankTemplate: ({ "canvas": [1920, 1080], "elementi": [] })
    // Whether Tema is dark, decided here because Tema cannot see the settings. "chiaro" is light;
    // "sistema" is dark unless the system reports a light scheme; any other value, an old or
    // mistyped one included, is dark.
    readonly property bool darkTheme: Settings.uiTheme === "chiaro" ? false
                                    : Settings.uiTheme === "sistema" ? UiPlatform.colorScheme !== "light"
                                    : true

    // Every system but macOS takes the Windows words.
    readonly property string computer: UiPlatform.mac ? "Mac" : "PC"
    // The file browser by the name this system gives it.
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property string fromFiles: UiPlatform.mac ? qsTr("dal Finder")
                                      : windows ? qsTr("da Esplora file") : qsTr("dal gestore dei file")
    readonly property string inFiles: UiPlatform.mac ? qsTr("nel Finder")
                                    : windows ? qsTr("in Esplora file") : qsTr("nel gestore dei file")

    signal toast(string text)
    signal openSlideEditor(string itemUid, string slideKey)
    signal openSongDialog(string songId)
    signal openTemplateEditor(string templateId)
    signal openScalettaDialog(int index)
    signal askText(string title, string label, string text, var onAccepted)
    signal openImport()
    signal openSettings()
    signal keyHit(string cap)
    signal focusSearch()
    signal openTimers()
    signal openExport(var songIds, string label, string header)
    signal openVideoEditor(string itemUid, string slideKey)
    signal copySelection()
    signal openMessage()

    // Hints are written and translated with the Mac symbols and converted only when shown: the
    // one place that names keys for this platform. A run of modifier symbols becomes their names
    // in the PC order ("⇧⌘Z" is "Ctrl+Shift+Z"), joined to the key that follows; a modifier
    // before anything else ("⌘-clic", "⇧ clic", "⌥ = libero") keeps what follows as written.
    function keys(s) {
        const text = s === undefined || s === null ? "" : String(s)
        if (UiPlatform.mac)
            return text
        const names = { "⌘": "Ctrl", "⌃": "Ctrl", "⌥": "Alt", "⇧": "Shift" }
        const order = ["Ctrl", "Alt", "Shift"]
        const keyName = k => k === "+" ? qsTr("Più") : k === "−" ? qsTr("Meno")
                                       : k === "⌫" ? qsTr("Canc") : k
        return text.replace(/([⌘⌃⌥⇧]+)([A-Za-z0-9+−⌫]?)|⌫/g, (whole, mods, key) => {
            if (mods === undefined)
                return keyName(whole)
            const held = []
            for (const name of order) {
                if (Array.from(mods).some(m => names[m] === name))
                    held.push(name)
            }
            return key !== "" ? held.concat([keyName(key)]).join("+") : held.join("+")
        })
    }

    function librarySyncText() {
        const service = Settings.librarySync
        const advice = service === "iCloud Drive" && UiPlatform.mac
                ? qsTr("Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».")
                : windows
                ? qsTr("Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).")
                : qsTr("Imposta la cartella della libreria come sempre disponibile su questo computer.")
        return qsTr("La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.").arg(service)
                + " " + advice
    }

    // A new list every time, so that topDialog follows.
    function editorUp(e) {
        const stack = editorStack.filter(x => x !== e)
        stack.push(e)
        editorStack = stack
    }

    // The payload of a drag of this window (its source is set) when it is of the given kind;
    // a drag from elsewhere carries no payload of ours.
    function ownPayload(drag, kind) {
        const payload = dragPayload
        return drag.source && payload && payload.tipo === kind ? payload : null
    }

    function editorDown(e) {
        editorStack = editorStack.filter(x => x !== e)
    }

    function togglePanel(id) {
        panel = panel === id ? "" : id
    }

    // A composition slide carries its own elements and is drawn over an empty canvas.
    function templateFor(slide) {
        return slide && slide.composizione ? blankTemplate : Show.currentTemplate
    }

    function saveCompositionAsTemplate(name, elements) {
        const id = Show.newTemplate(name)
        if (id === "") {
            toast(qsTr("Non riesco a creare il template «%1»").arg(name))
            return ""
        }
        const data = Show.templateData(id)
        data["elementi"] = elements
        if (Show.saveTemplate(id, data) === "") {
            // The controller has said why; a half-made template must not stay behind.
            Show.deleteTemplate(id)
            toast(qsTr("Non riesco a salvare il template «%1»").arg(name))
            return ""
        }
        toast(qsTr("Template «%1» creato dalla composizione").arg(name))
        return id
    }

    // Lower case without accents, for list filters.
    function fold(s) {
        if (s === undefined || s === null || s === "")
            return ""
        return String(s).normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
    }

    onDialogsChanged: if (dialogs < 0) dialogs = 0
}
