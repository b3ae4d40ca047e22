import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// One slide of the current block, shaped over the whole window: its text with formatted parts,
// its own overrides of the template's text style, and what is drawn on it alone. Nothing waits
// here: every change is in the core when its call returns, and the views follow the slides model.
Popup {
    id: editor

    property string itemUid: ""
    property string key: ""
    // Where style changes go: 0 this slide, 1 its group, 2 the whole block. Kept across slides
    // and openings.
    property int scopeIndex: 0
    // Raised to make the text field load the slide again.
    property int textReload: 0

    readonly property int idx: Show.slides.revision >= 0 ? Show.slides.indexOfKey(key) : -1
    readonly property var base: Show.slides.revision >= 0 && idx >= 0 ? Show.slides.get(idx) : ({})
    readonly property var cur: base
    readonly property var st: cur.stile ? cur.stile : ({})
    readonly property bool composition: cur.composizione === true
    readonly property bool textEditable: !cur.tipoMedia && !composition
    readonly property bool isBible: Show.currentInfo.tipo === "bibbia"
                                    || Show.currentInfo.tipo === "passo"
    readonly property bool shown: opened && UiState.topDialog === editor

    // Read once: the installed families do not change while the program runs.
    readonly property var fonts: Show.fontFamilies()
    readonly property var weights: [0, 300, 400, 500, 600, 700, 800, 900]
    readonly property var weightNames: [qsTr("Leggero"), qsTr("Normale"), qsTr("Medio"),
                                        qsTr("Semi grassetto"), qsTr("Grassetto"),
                                        qsTr("Extra grassetto"), qsTr("Nero")]
    readonly property var swatches: ["", "#FFFFFF", "#F4F3F2", "#F2C14E", "#E79A2D", "#E5484D",
                                     "#79BBBE", "#0C4A5E", "#1F1F1F"]

    // The slide's drawn elements, replaced only by a list that differs: each key typed stores
    // the style again, and the canvas need not redraw what did not change.
    property var drawn: []

    // The template's elements beneath the canvas, replaced only by a list that differs: every
    // stored key notifies the current block again.
    property var beneath: []
    readonly property var templateElements: composition
                                            || !Array.isArray(Show.currentTemplate.elementi)
                                            ? [] : Show.currentTemplate.elementi

    property alias canvas: canvas

    function show(uid, k) {
        canvas.resetHistory()
        textReload += 1
        itemUid = uid
        key = k
        open()
        UiState.editorUp(editor)
        canvas.forceActiveFocus()
    }

    function setValue(field, value) {
        const style = Object.assign({}, st)
        if (value === undefined || value === null || value === "")
            delete style[field]
        else
            style[field] = value
        change(cur.testo !== undefined ? String(cur.testo) : "", style)
    }

    function change(testo, stile) {
        commit(key, "modifica:" + key, testo, stile)
    }

    // Equal as stored data: maps compare by their keys whatever their order.
    function same(a, b) {
        if (a === b)
            return true
        if (a === null || b === null || typeof a !== "object" || typeof b !== "object")
            return false
        if (Array.isArray(a) !== Array.isArray(b))
            return false
        const ka = Object.keys(a), kb = Object.keys(b)
        if (ka.length !== kb.length)
            return false
        return ka.every(k => Object.prototype.hasOwnProperty.call(b, k) && same(a[k], b[k]))
    }

    // Typing and part formatting change only the slide's own formatted text.
    function onlyFormattedText(stile, stored) {
        const own = ["ricco", "riccoTesto"]
        const keys = Object.keys(stile).concat(Object.keys(stored))
        return keys.every(k => own.indexOf(k) >= 0 || same(stile[k], stored[k]))
    }

    function commit(k, mergeKey, testo, stile) {
        const i = Show.slides.indexOfKey(k)
        const row = i >= 0 ? Show.slides.get(i) : ({})
        const stored = row.stile ? row.stile : ({})
        // A composition's canvas belongs to that slide alone.
        const scope = row.composizione === true || k === key && composition ? 0 : scopeIndex
        // What is typed or formatted stays on this slide: handing it to the scope would lay this
        // slide's whole style over every other slide at each key.
        if (scope === 0 || onlyFormattedText(stile, stored)) {
            Show.editSlide(itemUid, k, testo, stile, mergeKey)
            return
        }
        if (i >= 0 && row.testo !== testo)
            Show.editSlide(itemUid, k, testo, stored, mergeKey)
        Show.applyStyle(itemUid, k, stile, scope === 1 ? "gruppo" : "blocco")
    }

    function backToTemplate() {
        // A Bible slide's correction goes with its style, and the passage's own text returns.
        change(isBible ? "" : String(cur.testo || ""), {})
        textReload += 1
    }

    function saveAsTemplate() {
        const elements = st.elementi
        UiState.askText(qsTr("Salva la composizione come template"), qsTr("Nome"),
                        qsTr("Composizione"),
                        name => UiState.saveCompositionAsTemplate(name, elements))
    }

    function editTemplate() {
        const id = Show.currentInfo.template ? String(Show.currentInfo.template) : ""
        close()
        UiState.openTemplateEditor(id)
    }

    function pick(k) {
        if (k !== key)
            key = k
        canvas.sel = []
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 1200
    height: parent ? parent.height : 800
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    onStChanged: {
        const stored = Array.isArray(st.elementi) ? st.elementi : []
        if (!same(stored, drawn))
            drawn = stored
    }
    onTemplateElementsChanged: {
        if (!same(templateElements, beneath))
            beneath = templateElements
    }
    Component.onCompleted: beneath = templateElements
    onKeyChanged: {
        canvas.resetHistory()
        textReload += 1
    }
    onOpened: {
        UiState.dialogs = UiState.dialogs + 1
        UiState.editorUp(editor)
    }
    onClosed: {
        Show.flushSaves()
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        UiState.editorDown(editor)
    }

    background: Rectangle { color: Tema.bg }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            color: Tema.panel

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                Icon {
                    objectName: "blockIcon"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: Tema.tipoIcona[Show.currentInfo.tipo] || "musica"
                }

                Text {
                    objectName: "blockTitle"
                    text: Show.currentInfo.titolo ? Show.currentInfo.titolo : ""
                    textFormat: Text.PlainText
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    Layout.maximumWidth: 360
                }

                Rectangle {
                    objectName: "chip"
                    property alias text: chipText.text
                    Layout.preferredHeight: 24
                    Layout.preferredWidth: chipText.implicitWidth + 16
                    radius: 6
                    color: Tema.hi

                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: (editor.cur.etichetta ? editor.cur.etichetta : "") + " · "
                              + qsTr("slide %1 di %2").arg(editor.idx + 1).arg(Show.slides.count)
                        textFormat: Text.PlainText
                        color: Tema.ink
                        font.family: Tema.font
                        font.pixelSize: 12
                        font.weight: 600
                    }
                }

                Item { Layout.fillWidth: true }

                Text {
                    objectName: "compositionNote"
                    visible: editor.composition
                    text: qsTr("COMPOSIZIONE · tela propria, come un template ma solo per questa slide")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 0.5
                }

                Btn {
                    objectName: "editTemplate"
                    visible: !editor.composition
                    text: qsTr("Modifica il template…")
                    onClicked: editor.editTemplate()
                }

                Btn {
                    objectName: "backToTemplate"
                    visible: !editor.composition
                    enabled: Object.keys(editor.st).length > 0
                    text: qsTr("Torna al template")
                    onClicked: editor.backToTemplate()
                }

                Btn {
                    objectName: "saveAsTemplate"
                    visible: editor.composition
                    enabled: Array.isArray(editor.st.elementi) && editor.st.elementi.length > 0
                    text: qsTr("Salva come template…")
                    onClicked: editor.saveAsTemplate()
                }

                Btn {
                    objectName: "done"
                    text: qsTr("Fatto")
                    tint: Tema.acc
                    textColor: Tema.onAcc
                    onClicked: editor.close()
                }
            }
        }

        CanvasEditor {
            id: canvas
            objectName: "slideCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            elements: editor.drawn
            underlay: editor.beneath
            content: editor.cur
            onLight: Live.backgroundLight
            background: Live.backgroundThumb
            previewMode: Live.backgroundThumb !== "" ? "sfondo" : "nessuno"
            layersTitle: editor.composition ? qsTr("COMPOSIZIONE · IN ALTO = DAVANTI")
                                            : qsTr("DISEGNATI SU QUESTA SLIDE")
            allowPlaceholders: false
            keysActive: editor.shown
            emptyInspector: editor.composition ? compositionPanel : textPanel
            onEdited: list => {
                editor.drawn = list
                editor.setValue("elementi", list.length > 0 ? list : "")
            }
        }

        Rectangle {
            objectName: "strip"
            Layout.fillWidth: true
            Layout.preferredHeight: 136
            color: Tema.panel

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                Text {
                    text: qsTr("Tutte le slide del blocco · clic per passare all'altra")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 11
                }

                ListView {
                    id: stripList
                    objectName: "stripList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Each group's label stands in a gutter before its miniature: drawn over
                    // the picture it hid the first letters of the slide's text.
                    readonly property int gutter: 28

                    orientation: ListView.Horizontal
                    spacing: 10 + gutter
                    leftMargin: gutter
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: Show.slides

                    delegate: Thumb {
                        required property string key
                        // The row's own change notice: a key typed redraws this miniature alone.
                        required property var item
                        readonly property var row: item
                        // Only a change of kind picks the template again: a key typed leaves it.
                        readonly property bool composed: !!(row && row.composizione)

                        objectName: "stripThumb"
                        width: 150
                        height: 84
                        template: UiState.templateFor({ composizione: composed })
                        content: row
                        selected: key === editor.key
                        modified: row.stile ? Object.keys(row.stile).length > 0 : false
                        onClicked: editor.pick(key)

                        Text {
                            objectName: "stripLabel"
                            x: -stripList.gutter
                            y: 2
                            width: stripList.gutter - 4
                            horizontalAlignment: Text.AlignRight
                            text: row && row.etichetta ? row.etichetta : ""
                            color: Tema.mut
                            font.family: Tema.font
                            font.pixelSize: 10
                            font.weight: 700
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Component {
        id: compositionPanel

        ColumnLayout {
            objectName: "compositionPanel"
            spacing: 10

            Text {
                Layout.fillWidth: true
                Layout.margins: 14
                Layout.bottomMargin: 0
                text: qsTr("COMPOSIZIONE")
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 10
                font.weight: Font.Bold
                font.letterSpacing: 1
            }

            Text {
                objectName: "compositionGuide"
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                text: qsTr("Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.")
                      + "\n\n" + qsTr("Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.")
                      + "\n\n" + qsTr("Per riusarla in altre slide: «Salva come template…».")
                color: Tema.ink
                font.family: Tema.font
                font.pixelSize: 13
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }

            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: textPanel

        ScrollView {
            id: panel
            objectName: "textPanel"
            contentWidth: availableWidth
            clip: true

            property bool loading: false
            property var selFmt: ({})
            // A word of a thousand characters or more, which the field breaks anywhere anyway.
            readonly property bool hugeWord: /\S{1000}/.test(editor.cur.testo !== undefined
                                                             ? String(editor.cur.testo) : "")
            readonly property bool chosen: textEdit.selectionEnd > textEdit.selectionStart
            property alias textEdit: textEdit

            function load() {
                loading = true
                const row = editor.cur
                const style = editor.st
                const plain = row.testo !== undefined ? String(row.testo) : ""
                const rich = style.ricco ? String(style.ricco) : ""
                textEdit.text = rich !== "" && style.riccoTesto === plain
                        ? rich : RichText.fromPlain(plain)
                RichText.keepShapes(textEdit.textDocument)
                selFmt = ({})
                loading = false
            }

            function save() {
                const doc = textEdit.textDocument
                RichText.keepShapes(doc)
                const plain = RichText.plain(doc)
                const markup = RichText.markup(doc)
                const style = Object.assign({}, editor.st)
                if (markup !== "") {
                    style.ricco = markup
                    style.riccoTesto = plain
                } else {
                    delete style.ricco
                    delete style.riccoTesto
                }
                editor.change(plain, style)
            }

            function readFormat() {
                // Read from the field, not from `chosen`: this runs on the selection's own signal,
                // which can reach it before that binding has caught up.
                selFmt = textEdit.selectionEnd > textEdit.selectionStart
                        ? RichText.formatAt(textEdit.textDocument, textEdit.selectionStart,
                                                    textEdit.selectionEnd)
                                : ({})
            }

            function format(f) {
                if (!chosen)
                    return
                RichText.apply(textEdit.textDocument, textEdit.selectionStart, textEdit.selectionEnd, f)
                save()
                readFormat()
            }

            function clearFormat() {
                if (!chosen)
                    return
                RichText.clear(textEdit.textDocument, textEdit.selectionStart, textEdit.selectionEnd)
                save()
                selFmt = ({})
            }

            function heading() {
                if (!chosen)
                    return qsTr("Seleziona una parte del testo per cambiarne font, peso, corsivo o colore")
                const text = textEdit.selectedText.replace(/[\u2028\u2029]/g, "\n")
                return qsTr("PARTE SCELTA: «%1»").arg(text.length > 28 ? text.slice(0, 28) + "…" : text)
            }

            Component.onCompleted: load()

            Connections {
                target: editor
                // After the event that raised it, so the slide and its style are already stored.
                function onTextReloadChanged() { Qt.callLater(panel.load) }
            }

            ColumnLayout {
                width: panel.availableWidth
                spacing: 8

                Item { Layout.preferredHeight: 4 }

                Caption { text: qsTr("TESTO DELLA SLIDE") }

                TextArea {
                    id: textEdit
                    objectName: "textEdit"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: 120
                    enabled: editor.textEditable
                    textFormat: TextEdit.RichText
                    // Breaking at word ends, the field measures the rest of a word at each line it
                    // breaks, at each key: along a huge word that is the word's length times its
                    // lines. Such a text breaks anywhere instead.
                    wrapMode: panel.hugeWord ? TextEdit.WrapAnywhere : TextEdit.Wrap
                    persistentSelection: true
                    selectByMouse: true
                    font.family: Tema.font
                    font.pixelSize: 15
                    color: Tema.ink
                    selectionColor: Tema.sel
                    background: Rectangle {
                        radius: 8
                        color: Tema.field
                        border.width: textEdit.activeFocus ? 2 : 1
                        border.color: textEdit.activeFocus ? Tema.sel : Tema.fieldLine
                    }
                    onTextChanged: {
                        if (!panel.loading && activeFocus)
                            panel.save()
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            Show.flushSaves()
                    }
                    onSelectionStartChanged: panel.readFormat()
                    onSelectionEndChanged: panel.readFormat()
                }

                Text {
                    objectName: "bibleNote"
                    visible: editor.isBible
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    text: qsTr("Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 11
                    wrapMode: Text.WordWrap
                }

                Rectangle {
                    objectName: "partBox"
                    visible: editor.textEditable
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    implicitHeight: partColumn.implicitHeight + 20
                    radius: 8
                    color: Tema.bg
                    border.width: 1
                    border.color: panel.chosen ? Tema.sel : Tema.line

                    ColumnLayout {
                        id: partColumn
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 8

                        Text {
                            objectName: "partHeading"
                            Layout.fillWidth: true
                            text: panel.heading()
                            textFormat: Text.PlainText
                            color: panel.chosen ? Tema.sel : Tema.mut
                            font.family: Tema.font
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            wrapMode: Text.WordWrap
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            enabled: panel.chosen

                            ComboBox {
                                objectName: "partFont"
                                Layout.fillWidth: true
                                model: [qsTr("font del testo")].concat(editor.fonts)
                                currentIndex: panel.selFmt.font
                                              ? editor.fonts.indexOf(panel.selFmt.font) + 1 : 0
                                onActivated: index => panel.format(
                                                 { font: index === 0 ? "" : editor.fonts[index - 1] })
                            }

                            Btn {
                                objectName: "partItalic"
                                text: qsTr("Corsivo")
                                on: panel.selFmt.corsivo === true
                                onClicked: panel.format({ corsivo: panel.selFmt.corsivo !== true })
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            enabled: panel.chosen

                            ComboBox {
                                objectName: "partWeight"
                                Layout.fillWidth: true
                                model: [qsTr("peso del testo")].concat(editor.weightNames)
                                currentIndex: Math.max(0, editor.weights.indexOf(
                                                           Number(panel.selFmt.peso || 0)))
                                onActivated: index => panel.format({ peso: editor.weights[index] })
                            }

                            Btn {
                                objectName: "partClear"
                                text: qsTr("Togli")
                                ToolTip.visible: hovered
                                ToolTip.delay: 700
                                ToolTip.text: qsTr("Togli la formattazione dalla parte scelta")
                                onClicked: panel.clearFormat()
                            }
                        }

                        Row {
                            objectName: "partSwatches"
                            spacing: 5
                            enabled: panel.chosen
                            opacity: panel.chosen ? 1 : 0.4

                            Repeater {
                                model: editor.swatches

                                delegate: AbstractButton {
                                    required property string modelData
                                    readonly property bool marked: (panel.selFmt.colore
                                                                    ? String(panel.selFmt.colore) : "")
                                                                   === modelData.toLowerCase()
                                    objectName: "partSwatch" + (modelData === "" ? "Empty" : modelData)
                                    width: 22
                                    height: 22
                                    focusPolicy: Qt.NoFocus
                                    onClicked: panel.format({ colore: modelData })

                                    background: Rectangle {
                                        radius: 11
                                        color: modelData === "" ? "transparent" : modelData
                                        border.width: parent.marked ? 2 : 1
                                        border.color: parent.marked ? Tema.sel : Tema.line
                                    }
                                    contentItem: Text {
                                        text: modelData === "" ? "×" : ""
                                        color: Tema.mut
                                        font.pixelSize: 13
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                }
                            }
                        }
                    }
                }

                Caption {
                    visible: editor.textEditable
                    text: qsTr("TUTTO IL TESTO")
                }

                StyleRow {
                    label: qsTr("Font")
                    ComboBox {
                        objectName: "wholeFont"
                        Layout.fillWidth: true
                        model: [qsTr("dal template")].concat(editor.fonts)
                        currentIndex: editor.st.font ? editor.fonts.indexOf(String(editor.st.font)) + 1
                                                     : 0
                        onActivated: index => editor.setValue(
                                         "font", index === 0 ? "" : editor.fonts[index - 1])
                    }
                }

                StyleRow {
                    label: qsTr("Peso")
                    ComboBox {
                        objectName: "wholeWeight"
                        Layout.fillWidth: true
                        model: [qsTr("dal template")].concat(editor.weightNames)
                        currentIndex: Math.max(0, editor.weights.indexOf(Number(editor.st.peso || 0)))
                        onActivated: index => editor.setValue("peso", index === 0 ? "" : editor.weights[index])
                    }
                }

                StyleRow {
                    label: qsTr("Dimensione")
                    SpinBox {
                        objectName: "wholeSize"
                        Layout.fillWidth: true
                        from: 0
                        to: 300
                        stepSize: 4
                        editable: true
                        // "dal template" and "80 px" are shown and may be typed back.
                        validator: RegularExpressionValidator { regularExpression: /.*/ }
                        value: Number(editor.st.max) > 0 ? Number(editor.st.max) : 0
                        textFromValue: (v, locale) => v === 0 ? qsTr("dal template") : v + " px"
                        valueFromText: (t, locale) => {
                            const digits = String(t).match(/\d+/)
                            return digits ? parseInt(digits[0], 10) : 0
                        }
                        onValueModified: editor.setValue("max", value === 0 ? "" : value)
                    }
                }

                StyleRow {
                    label: qsTr("Allineamento")
                    Repeater {
                        model: [["⇤", "sinistra"], ["↔", "centro"], ["⇥", "destra"]]
                        delegate: Btn {
                            required property var modelData
                            objectName: "align_" + modelData[1]
                            text: modelData[0]
                            on: editor.st.allinea === modelData[1]
                            onClicked: editor.setValue("allinea", on ? "" : modelData[1])
                        }
                    }
                }

                StyleRow {
                    label: qsTr("Maiuscolo")
                    Toggle {
                        objectName: "wholeCaps"
                        value: editor.st.maiuscolo
                        onChose: v => editor.setValue("maiuscolo", v)
                    }
                }

                StyleRow {
                    label: qsTr("Ombra")
                    Toggle {
                        objectName: "wholeShadow"
                        value: editor.st.ombra
                        onChose: v => editor.setValue("ombra", v)
                    }
                }

                Text {
                    Layout.leftMargin: 12
                    text: qsTr("Colore del testo")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 12
                }

                ColorField {
                    objectName: "wholeColour"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    allowEmpty: true
                    value: editor.st.colore ? String(editor.st.colore) : ""
                    onPicked: c => editor.setValue("colore", c)
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.preferredHeight: 1
                    color: Tema.line
                }

                StyleRow {
                    label: qsTr("Applica a")
                    ComboBox {
                        objectName: "scope"
                        Layout.fillWidth: true
                        model: [qsTr("Questa slide"), qsTr("Tutto il gruppo"), qsTr("Tutto il blocco")]
                        currentIndex: editor.scopeIndex
                        onActivated: index => { editor.scopeIndex = index }
                    }
                }

                Text {
                    objectName: "repeatNote"
                    visible: editor.cur.ripetuta === true
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    text: qsTr("Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 11
                    wrapMode: Text.WordWrap
                }

                Text {
                    objectName: "drawHint"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.bottomMargin: 12
                    text: qsTr("Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.")
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 11
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    component Caption: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: 10
        font.weight: Font.Bold
        font.letterSpacing: 1
    }

    // A label of 96 px and the row's control.
    component StyleRow: RowLayout {
        property alias label: labelText.text
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 6

        Text {
            id: labelText
            Layout.preferredWidth: 96
            color: Tema.mut
            font.family: Tema.font
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }

    // "dal template", "Sì", "No" for a key stored as true, false or not at all.
    component Toggle: ComboBox {
        property var value
        signal chose(var value)
        Layout.fillWidth: true
        model: [qsTr("dal template"), qsTr("Sì"), qsTr("No")]
        currentIndex: value === true ? 1 : value === false ? 2 : 0
        onActivated: index => chose(index === 0 ? "" : index === 1)
    }
}
