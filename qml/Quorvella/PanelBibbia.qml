import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Bible passages into the current rundown: typed as a reference, pasted from another version, or
// browsed book › chapter › verses in the current built-in Bible, which is chosen here too.
ColumnLayout {
    id: panel
    spacing: 8

    readonly property var books: {
        Show.bibleId
        return Show.bibleBooks()
    }
    property var book: null
    property int chapter: 0
    property var verses: []
    property int from: 0
    property int to: 0
    readonly property string query: {
        if (!book || chapter <= 0)
            return ""
        let q = book.nome + " " + chapter
        if (from > 0) {
            q += "," + from
            if (to > from)
                q += "-" + to
        }
        return q
    }

    function showBooks() {
        book = null
        chapter = 0
    }

    function openBook(row) {
        book = row
        chapter = 0
        if (row.capitoli === 1)
            openChapter(1)
    }

    function openChapter(c) {
        verses = Show.bibleChapter(book.osis, c)
        from = 0
        to = 0
        chapter = c
    }

    function chooseVerse(n, extend) {
        if (extend && from > 0) {
            const a = from
            from = Math.min(a, n)
            to = Math.max(a, n)
        } else {
            from = n
            to = n
        }
    }

    function addTyped() {
        const typed = passage.text
        if (typed.trim() === "")
            return
        if (Show.addPassage(typed)) {
            UiState.toast(qsTr("Aggiunto: %1").arg(typed))
            passage.text = ""
        }
    }

    // Rich text on the clipboard arrives as its plain text through a plain-text edit.
    function pasteFromClipboard() {
        clipboardReader.text = ""
        clipboardReader.paste()
        const text = clipboardReader.text
        clipboardReader.text = ""
        if (text.trim() === "") {
            UiState.toast(qsTr("Negli appunti non c'è testo"))
            return
        }
        Show.pastePassage(text)
    }

    function addQuery() {
        const q = query
        if (Show.addPassage(q))
            UiState.toast(qsTr("Aggiunto: %1").arg(q))
    }

    ComboBox {
        id: version
        objectName: "version"
        Layout.fillWidth: true
        font.family: Tema.font
        font.pixelSize: 13
        model: Show.bibles.map(b => b.nome)
        currentIndex: Math.max(0, Show.bibles.findIndex(b => b.id === Show.bibleId))
        // Every choice, the current one too, goes back to the book list.
        onActivated: index => {
            Show.bibleId = Show.bibles[index].id
            currentIndex = Qt.binding(() => Math.max(0, Show.bibles.findIndex(b => b.id === Show.bibleId)))
            panel.showBooks()
        }
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("pubblico dominio")
        color: Tema.gMut
        font.family: Tema.font
        font.pixelSize: 12
    }

    TextField {
        id: passage
        objectName: "passage"
        Layout.fillWidth: true
        Layout.preferredHeight: 38
        font.family: Tema.font
        font.pixelSize: 14
        placeholderText: qsTr("Scrivi il passo: Gv 3,16-18 · Sal 23")
        onAccepted: panel.addTyped()
        onActiveFocusChanged: UiState.searchFocused = activeFocus
        Component.onDestruction: if (activeFocus) UiState.searchFocused = false
        // Reached only when the window's Esc shortcut does not take the key.
        Keys.onEscapePressed: event => {
            if (text !== "")
                text = ""
            else
                UiState.panel = ""
            event.accepted = true
        }
    }

    GBtn {
        objectName: "pastePassage"
        Layout.fillWidth: true
        iconName: "incolla"
        text: qsTr("Incolla passo da un'altra Bibbia")
        onClicked: panel.pasteFromClipboard()
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: UiState.keys(qsTr("Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)"))
    }

    TextEdit {
        id: clipboardReader
        objectName: "clipboardReader"
        visible: false
        textFormat: TextEdit.PlainText
    }

    RowLayout {
        objectName: "path"
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 2

        GBtn {
            objectName: "crumbBooks"
            Layout.preferredHeight: 28
            flat: true
            text: qsTr("Libri")
            onClicked: panel.showBooks()
        }
        Text {
            visible: panel.book !== null
            text: "›"
            color: Tema.gDim
            font.pixelSize: 14
        }
        GBtn {
            objectName: "crumbBook"
            Layout.preferredHeight: 28
            visible: panel.book !== null
            flat: true
            text: panel.book ? panel.book.nome : ""
            onClicked: panel.chapter = 0
        }
        Text {
            visible: panel.chapter > 0
            text: "›"
            color: Tema.gDim
            font.pixelSize: 14
        }
        Text {
            objectName: "crumbChapter"
            Layout.leftMargin: 6
            visible: panel.chapter > 0
            text: panel.chapter
            color: Tema.gInk
            font.family: Tema.font
            font.pixelSize: 13
            font.weight: 700
        }
        Item { Layout.fillWidth: true }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Flickable {
            id: bookList
            objectName: "bookList"
            anchors.fill: parent
            visible: panel.book === null
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: booksLoader.height
            ScrollBar.vertical: ScrollBar {}

            // Made over the first frames, so that the panel slides in while the 66 books come.
            Loader {
                id: booksLoader
                objectName: "booksLoader"
                width: bookList.width
                height: item ? item.implicitHeight : 0
                asynchronous: true
                sourceComponent: ColumnLayout {
                    spacing: 4

                    LayoutRepeater {
                        model: [
                            { "title": qsTr("Antico Testamento"), "nt": false },
                            { "title": qsTr("Nuovo Testamento"), "nt": true }
                        ]

                        ColumnLayout {
                            id: section
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 4

                            GLabel {
                                text: section.modelData.title
                            }
                            // Cells sized from the loader, never from the grid's own width.
                            Grid {
                                columns: 3
                                spacing: 2

                                Repeater {
                                    model: panel.books.filter(b => !!b.nt === section.modelData.nt)

                                    GBtn {
                                        required property var modelData
                                        objectName: "book_" + modelData.osis
                                        width: Math.floor((booksLoader.width - 4) / 3)
                                        height: 30
                                        flat: true
                                        align: Qt.AlignLeft
                                        text: modelData.nome
                                        onClicked: panel.openBook(modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        GridView {
            id: chapterGrid
            objectName: "chapterGrid"
            anchors.fill: parent
            visible: panel.book !== null && panel.chapter === 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: width / 7
            cellHeight: 40
            // Kept while the verses show, so opening a chapter tears down no cells.
            model: panel.book ? panel.book.capitoli : 0
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                required property int index
                width: chapterGrid.cellWidth
                height: chapterGrid.cellHeight

                GBtn {
                    objectName: "chapter_" + (index + 1)
                    anchors.fill: parent
                    anchors.margins: 2
                    text: index + 1
                    onClicked: panel.openChapter(index + 1)
                }
            }
        }

        ListView {
            id: verseList
            objectName: "verseList"
            anchors.fill: parent
            visible: panel.chapter > 0
            clip: true
            spacing: 1
            boundsBehavior: Flickable.StopAtBounds
            model: visible ? panel.verses : []
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: verseRow
                required property var modelData
                readonly property bool chosen: panel.from > 0 && modelData.n >= panel.from
                                               && modelData.n <= panel.to

                objectName: "verse_" + modelData.n
                width: ListView.view.width
                height: verseText.implicitHeight + 12
                radius: 7
                color: chosen ? Tema.gInk : verseArea.containsMouse ? Tema.gHover : "transparent"

                Text {
                    x: 8
                    y: 6
                    width: 22
                    horizontalAlignment: Text.AlignRight
                    text: verseRow.modelData.n
                    color: verseRow.chosen ? Tema.gOnInk : Tema.gDim
                    font.family: Tema.font
                    font.pixelSize: 11
                    font.weight: 700
                }
                Text {
                    id: verseText
                    x: 38
                    y: 6
                    width: verseRow.width - 46
                    text: verseRow.modelData.testo
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                    color: verseRow.chosen ? Tema.gOnInk : Tema.gInk
                    font.family: Tema.font
                    font.pixelSize: 13
                }
                MouseArea {
                    id: verseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mouse => panel.chooseVerse(verseRow.modelData.n,
                                                          (mouse.modifiers & Qt.ShiftModifier) !== 0)
                }
            }
        }
    }

    Text {
        objectName: "hint"
        Layout.fillWidth: true
        visible: panel.chapter > 0
        text: panel.from > 0 ? UiState.keys(qsTr("⇧-clic su un altro versetto per scegliere fino a lì"))
                             : qsTr("Clic sul primo versetto, oppure aggiungi il capitolo intero")
        wrapMode: Text.WordWrap
        color: Tema.gMut
        font.family: Tema.font
        font.pixelSize: 12
    }

    GBtn {
        objectName: "addQuery"
        Layout.fillWidth: true
        visible: panel.chapter > 0
        primary: true
        iconName: "piu"
        text: qsTr("Aggiungi %1").arg(panel.query)
        onClicked: panel.addQuery()
    }
}
