import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// One template of the library over the whole window, edited as a copy that "Salva" hands back to
// the library whole. Only its close button closes it: an editor holding unsaved changes must not
// vanish on a stray key or click.
Popup {
    id: editor

    property string tplId: ""
    // The working copy. Every change assigns a new map, so what is bound to it follows.
    property var data: ({ "nome": "", "canvas": [1920, 1080], "elementi": [] })
    property bool dirty: false
    property bool longSample: false

    readonly property string uso: data && data.uso ? String(data.uso) : "slide"
    readonly property var sameUse: Show.templates.filter(t => (t.uso || "slide") === editor.uso)
    readonly property int pickedIndex: sameUse.findIndex(t => t.id === editor.tplId)
    readonly property string nome: data && data.nome !== undefined && data.nome !== null
                                   ? String(data.nome) : ""
    readonly property bool deletable: sameUse.length > 1
                                      && !(uso === "palco" && tplId === Settings.stageTemplate)
    // Made again only for the long text or a new language: the clock shows the time of the
    // last build and stands still.
    readonly property var sample: makeSample(longSample, languageTurn)
    // Raised once a new interface language is installed.
    property int languageTurn: 0

    // No "stile" (the template's own style shows) and no "scaduto" (the timer keeps its colour).
    function makeSample(longText, turn) {
        return {
            "testo": longText ? qsTr("Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.")
                              : qsTr("Sei qui con noi,\npresenza che non passa"),
            "riferimento": qsTr("Giovanni 3:16 · Riveduta"),
            "titolo": qsTr("Titolo"),
            "successivo": qsTr("Luce che sorge,\nsei tu la mia canzone"),
            "blocco": qsTr("Sei qui con noi"),
            "ora": Qt.formatTime(new Date(), "HH:mm"),
            "timer": "4:59",
            "titoloTimer": qsTr("Predicazione"),
            "messaggio": qsTr("Auto AB 123 CD: luci accese nel parcheggio"),
            "stato": qsTr("IN ONDA")
        }
    }

    function show(id) {
        const list = Show.templates
        load(id !== "" ? id : (list.length > 0 ? list[0].id : ""))
        open()
        UiState.editorUp(editor)
        canvas.forceActiveFocus()
    }

    // Drops unsaved edits without a question.
    function load(id) {
        // Writing under way on the canvas belongs to the template being left.
        canvas.resetHistory()
        canvas.sel = []
        tplId = id
        data = JSON.parse(JSON.stringify(Show.templateData(id)))
        dirty = false
    }

    function withKey(key, value) {
        const copy = Object.assign({}, data)
        copy[key] = value
        return copy
    }

    // The stored version gets the new name at once; the other edits stay unsaved.
    function rename(name) {
        const stored = Object.assign({}, Show.templateData(tplId))
        stored.nome = name
        const id = Show.saveTemplate(tplId, stored)
        if (id === "")
            return
        // Only a template the library did not hold yet gets its id here; a later save must not
        // store it a second time under another one.
        if (tplId === "")
            tplId = id
        data = withKey("nome", name)
    }

    function remove() {
        const name = nome
        const use = uso
        if (!Show.deleteTemplate(tplId))
            return
        const left = Show.templates.filter(t => (t.uso || "slide") === use)
        if (left.length > 0)
            load(left[0].id)
        else
            close()
        // In place of the core's own notice, which reaches the toast first.
        UiState.toast(qsTr("«%1» spostato nel cestino della libreria").arg(name))
    }

    function save() {
        const id = Show.saveTemplate(tplId, data)
        if (id === "")
            return
        tplId = id
        dirty = false
        UiState.toast(qsTr("Template salvato"))
    }

    function askNew() {
        UiState.askText(qsTr("Nuovo template"), qsTr("Nome del nuovo template"),
                        qsTr("Nuovo template"), name => {
                            const id = Show.newTemplate(name)
                            if (id !== "")
                                editor.load(id)
                        })
    }

    function askDuplicate() {
        UiState.askText(qsTr("Duplica template"), qsTr("Nome del nuovo template"),
                        qsTr("%1 (copia)").arg(nome), name => {
                            const id = Show.duplicateTemplate(editor.tplId, name)
                            if (id !== "")
                                editor.load(id)
                        })
    }

    function askRename() {
        UiState.askText(qsTr("Rinomina template"), qsTr("Nome"), nome, name => editor.rename(name))
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 1200
    height: parent ? parent.height : 800
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    onOpened: UiState.dialogs = UiState.dialogs + 1
    onClosed: {
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        UiState.editorDown(editor)
    }

    background: Rectangle { color: Tema.bg }

    // The setting changes before its translations are installed: the map is made after.
    Connections {
        target: Settings
        function onLanguageChanged() {
            Qt.callLater(() => editor.languageTurn++)
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "templateBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            color: Tema.panel

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                Icon {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "template"
                    color: Tema.mut
                }

                Text {
                    objectName: "templateTitle"
                    text: editor.uso === "palco" ? qsTr("TEMPLATE DEL PALCO")
                        : editor.uso === "messaggio" ? qsTr("MESSAGGIO AL PUBBLICO")
                        : editor.uso === "timer" ? qsTr("TIMER SUL PUBBLICO")
                        : qsTr("TEMPLATE")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: Tema.fsLabel
                    font.weight: 700
                    font.letterSpacing: 1
                }

                ComboBox {
                    id: picker
                    objectName: "templatePicker"
                    Layout.preferredWidth: 280
                    // A template without a name is an empty entry, not the row's text.
                    model: editor.sameUse.map(t => ({ "id": t.id, "nome": t.nome ? String(t.nome) : "" }))
                    textRole: "nome"
                    shownIndex: editor.pickedIndex
                    enabled: !editor.dirty
                    onActivated: index => editor.load(editor.sameUse[index].id)

                    // A name of any length stays on its line.
                    contentItem: Text {
                        text: picker.displayText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        font: picker.font
                        color: picker.palette.text
                    }

                    // A disabled box hears no pointer: this area tells why it is off.
                    MouseArea {
                        id: pickerHover
                        objectName: "pickerHover"
                        anchors.fill: parent
                        enabled: editor.dirty
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        ToolTip.visible: containsMouse
                        ToolTip.delay: 400
                        ToolTip.text: qsTr("Salva o chiudi prima di cambiare template")
                    }
                }

                Btn {
                    id: menuButton
                    objectName: "templateMenuButton"
                    Layout.preferredWidth: 34
                    iconName: "altro"
                    onClicked: templateMenu.popup()
                    ToolTip.visible: hovered
                    ToolTip.delay: 400
                    ToolTip.text: qsTr("Nuovo, duplica, rinomina, elimina")
                }

                Text {
                    objectName: "unsavedNotice"
                    visible: editor.dirty
                    text: qsTr("modifiche da salvare")
                    color: Tema.warn
                    font.family: Tema.font
                    font.pixelSize: Tema.fsSmall
                }

                Item { Layout.fillWidth: true }

                CheckBox {
                    objectName: "longSample"
                    text: qsTr("Testo lungo di prova")
                    checked: editor.longSample
                    onToggled: editor.longSample = checked
                }

                Btn {
                    objectName: "templateClose"
                    text: editor.dirty ? qsTr("Chiudi senza salvare") : qsTr("Chiudi")
                    onClicked: editor.close()
                }

                Btn {
                    objectName: "templateSave"
                    text: qsTr("Salva")
                    tint: Tema.acc
                    textColor: Tema.onAcc
                    enabled: editor.dirty
                    onClicked: editor.save()
                }
            }
        }

        CanvasEditor {
            id: canvas
            objectName: "canvasTemplate"
            Layout.fillWidth: true
            Layout.fillHeight: true
            elements: Array.isArray(editor.data.elementi) ? editor.data.elementi : []
            content: editor.sample
            allowInputs: editor.uso === "slide"
            onLight: Live.backgroundLight
            background: Live.backgroundThumb
            keysActive: editor.visible && UiState.topDialog === editor
            onEdited: list => {
                editor.data = editor.withKey("elementi", list)
                editor.dirty = true
            }
        }

        Menu {
            id: templateMenu
            objectName: "templateMenu"

            MenuItem {
                objectName: "menuNewTemplate"
                text: qsTr("Nuovo template…")
                // Only audience-slide templates are made here: the row takes no room for other uses.
                visible: editor.uso === "slide"
                height: visible ? implicitHeight : 0
                enabled: editor.uso === "slide" && !editor.dirty
                onTriggered: editor.askNew()
            }
            MenuItem {
                objectName: "menuDuplicateTemplate"
                text: qsTr("Duplica…")
                enabled: !editor.dirty
                onTriggered: editor.askDuplicate()
            }
            MenuItem {
                objectName: "menuRenameTemplate"
                text: qsTr("Rinomina…")
                onTriggered: editor.askRename()
            }
            MenuSeparator {}
            Menu {
                objectName: "menuDeleteTemplate"
                title: qsTr("Elimina")
                enabled: editor.deletable

                MenuItem {
                    objectName: "confirmDeleteTemplate"
                    text: qsTr("Sì, elimina «%1»").arg(editor.nome)
                    onTriggered: editor.remove()
                }
            }
        }
    }
}
