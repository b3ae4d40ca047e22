import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The song library: a filter that ignores case and accents, the cards, adding, dragging into the
// rundown, choosing several songs and exporting them. Its only state is the filter and the choice.
ColumnLayout {
    id: panel
    spacing: 8

    property string filter: ""
    property var picked: []

    // The folded "titolo autori" of every row, made again only when the library changes, so a
    // key of the filter costs one pass of substring tests.
    readonly property var haystack: {
        Show.songs.revision
        const out = []
        for (let i = 0; i < Show.songs.count; ++i) {
            const m = Show.songs.get(i)
            out.push(UiState.fold((m.titolo || "") + " " + (m.autori || "")))
        }
        return out
    }
    // Row numbers of Show.songs that the filter lets through; the list makes delegates for
    // these alone.
    readonly property var shownRows: {
        const f = filter
        const h = haystack
        const out = []
        for (let i = 0; i < h.length; ++i) {
            if (f === "" || h[i].indexOf(f) >= 0)
                out.push(i)
        }
        return out
    }

    // What the list shows: shownRows kept in step run by run, so a key of the filter removes and
    // inserts only the rows that leave and enter. Rows that stay keep their delegates, and the
    // delegates of rows that leave are reused for the rows that enter.
    ListModel {
        id: listed
    }
    property var listedRows: []
    onShownRowsChanged: syncListed()
    Component.onCompleted: syncListed()

    function syncListed() {
        const a = listedRows
        const b = shownRows
        let i = 0
        let j = 0
        let at = 0
        while (i < a.length || j < b.length) {
            if (j >= b.length || (i < a.length && a[i] < b[j])) {
                const from = i
                while (i < a.length && (j >= b.length || a[i] < b[j]))
                    ++i
                listed.remove(at, i - from)
            } else if (i >= a.length || b[j] < a[i]) {
                const run = []
                while (j < b.length && (i >= a.length || b[j] < a[i]))
                    run.push({ "row": b[j++] })
                listed.insert(at, run)
                at += run.length
            } else {
                ++i
                ++j
                ++at
            }
        }
        listedRows = b
    }

    // Always a new list, so bindings on it follow.
    function togglePick(id) {
        const at = picked.indexOf(id)
        picked = at >= 0 ? picked.filter(x => x !== id) : picked.concat([id])
    }

    function addSong(id, title) {
        if (Show.addSong(id))
            UiState.toast(qsTr("Aggiunta: %1").arg(title))
    }

    TextField {
        id: filterField
        objectName: "filterField"
        Layout.fillWidth: true
        Layout.preferredHeight: 38
        font.family: Tema.font
        font.pixelSize: 14
        placeholderText: qsTr("Filtra le %n canzoni…", "", Show.songs.count)
        onTextChanged: panel.filter = UiState.fold(text.trim())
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
        objectName: "addButton"
        Layout.fillWidth: true
        iconName: "piu"
        text: qsTr("Aggiungi")
        onClicked: addMenu.popup()
    }

    Menu {
        id: addMenu
        objectName: "addMenu"

        MenuItem {
            objectName: "newSong"
            text: qsTr("Nuova canzone (incolla o scrivi il testo)…")
            onTriggered: UiState.openSongDialog("")
        }
        MenuItem {
            objectName: "importSongs"
            text: qsTr("Importa (ProPresenter, OpenLyrics, testo)…")
            onTriggered: UiState.openImport()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "exportSongs"
            text: panel.picked.length > 0
                  ? qsTr("Esporta le %n canzoni scelte…", "", panel.picked.length)
                  : qsTr("Esporta tutte le canzoni…")
            enabled: Show.songs.count > 0
            onTriggered: {
                if (panel.picked.length > 0)
                    UiState.openExport(panel.picked, qsTr("Canzoni scelte"), "")
                else
                    UiState.openExport(Show.allSongIds(), qsTr("Tutta la libreria"), "")
            }
        }
    }

    // One menu for every card: it remembers the song it was opened on.
    Menu {
        id: songMenu
        objectName: "songMenu"

        property string songKey: ""
        property string songTitle: ""
        readonly property bool many: panel.picked.length > 1 && panel.picked.indexOf(songKey) >= 0
        property int uses: 0

        function openFor(key, title) {
            songKey = key
            songTitle = title
            popup()
        }

        MenuItem {
            objectName: "addToScaletta"
            text: qsTr("Aggiungi alla scaletta")
            onTriggered: Show.addSong(songMenu.songKey)
        }
        MenuItem {
            objectName: "editSong"
            text: qsTr("Modifica testo…")
            onTriggered: UiState.openSongDialog(songMenu.songKey)
        }
        MenuItem {
            objectName: "exportSong"
            text: songMenu.many ? qsTr("Esporta le %n scelte…", "", panel.picked.length)
                                : qsTr("Esporta…")
            onTriggered: {
                if (songMenu.many)
                    UiState.openExport(panel.picked, qsTr("Canzoni scelte"), "")
                else
                    UiState.openExport([songMenu.songKey], songMenu.songTitle, "")
            }
        }
        MenuSeparator {}
        Menu {
            id: deleteMenu
            objectName: "deleteMenu"
            title: qsTr("Elimina dalla libreria")
            onAboutToShow: songMenu.uses = Show.songUses(songMenu.songKey)

            MenuItem {
                objectName: "confirmDelete"
                text: songMenu.uses > 0
                      ? qsTr("Sì, elimina (toglie anche %1 blocchi dalle scalette)").arg(songMenu.uses)
                      : qsTr("Sì, elimina «%1»").arg(songMenu.songTitle)
                onTriggered: Show.deleteSong(songMenu.songKey)
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 4

        Text {
            objectName: "emptyLibrary"
            anchors.centerIn: parent
            visible: Show.songs.count === 0
            text: qsTr("Nessuna canzone: usa «Aggiungi»")
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 13
        }

        ListView {
            id: list
            objectName: "songList"
            anchors.fill: parent
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            model: listed
            reuseItems: true
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: songRow
                required property int row
                // A row number names another song once the library changes.
                readonly property var song: {
                    Show.songs.revision
                    return Show.songs.get(row)
                }
                readonly property string key: song.key || ""
                readonly property string titolo: song.titolo || ""
                readonly property bool chosen: panel.picked.indexOf(key) >= 0
                // A delegate waiting in the view's pool for reuse answers to no song.
                property bool pooled: false

                ListView.onPooled: pooled = true
                ListView.onReused: pooled = false
                objectName: pooled ? "" : "song_" + key
                width: ListView.view.width
                height: 52

                Rectangle {
                    id: card
                    objectName: "card"
                    readonly property bool dragging: area.drag.active

                    width: songRow.width
                    height: 50
                    radius: 9
                    color: dragging ? Tema.gRaised
                         : songRow.chosen ? Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, 0.14)
                         : area.containsMouse ? Tema.gHover
                         : "transparent"
                    border.width: dragging || songRow.chosen ? 1 : 0
                    border.color: Tema.gInk

                    Drag.keys: ["application/x-quorvella-canzone"]
                    Drag.source: songRow
                    Drag.hotSpot.x: 20
                    Drag.hotSpot.y: 20

                    ToolTip.visible: area.containsMouse && !area.pressed && !dragging
                    ToolTip.delay: 900
                    ToolTip.text: UiState.keys(qsTr("Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro"))
                                  + (songRow.song.fonte ? " · " + songRow.song.fonte : "")

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 6
                        spacing: 10

                        Icon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: "musica"
                            color: area.containsMouse ? Tema.gInk : Tema.gMut
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1

                            Text {
                                objectName: "songTitle"
                                Layout.fillWidth: true
                                text: songRow.titolo
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Tema.gInk
                                font.family: Tema.font
                                font.pixelSize: 14
                                font.weight: 600
                            }
                            // Long authors are cut, the slide count never.
                            RowLayout {
                                objectName: "songSubtitle"
                                Layout.fillWidth: true
                                spacing: 0

                                Text {
                                    objectName: "songAuthors"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: implicitWidth
                                    visible: text !== ""
                                    text: songRow.song.autori ? songRow.song.autori + " · " : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Tema.gMut
                                    font.family: Tema.font
                                    font.pixelSize: 12
                                }
                                Text {
                                    objectName: "songSlides"
                                    text: qsTr("%n slide", "", songRow.song.slide || 0)
                                    textFormat: Text.PlainText
                                    color: Tema.gMut
                                    font.family: Tema.font
                                    font.pixelSize: 12
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                        }

                        GBtn {
                            objectName: "addSong"
                            Layout.preferredWidth: 34
                            Layout.preferredHeight: 32
                            iconName: "piu"
                            flat: true
                            onClicked: panel.addSong(songRow.key, songRow.titolo)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Aggiungi alla scaletta, dopo il blocco attivo")
                        }
                    }

                    MouseArea {
                        id: area
                        objectName: "cardArea"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: parent.width - 44
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        drag.target: pressedButtons & Qt.LeftButton ? card : null
                        drag.threshold: 6

                        // Keeps its place on screen while it moves into the overlay.
                        function lift() {
                            const layer = card.Overlay.overlay
                            const at = card.mapToItem(layer, 0, 0)
                            card.parent = layer
                            card.x = at.x
                            card.y = at.y
                            card.Drag.active = true
                        }

                        // Every release: the drop while the payload is set, then back home.
                        function land() {
                            if (card.Drag.active)
                                card.Drag.drop()
                            card.Drag.active = false
                            card.parent = songRow
                            card.x = 0
                            card.y = 0
                            UiState.dragPayload = null
                        }

                        drag.onActiveChanged: {
                            if (!drag.active)
                                return
                            UiState.dragPayload = { "tipo": "canzone", "id": songRow.key }
                            lift()
                        }
                        onReleased: land()
                        onCanceled: land()
                        onClicked: mouse => {
                            if (mouse.button === Qt.RightButton)
                                songMenu.openFor(songRow.key, songRow.titolo)
                            else if (mouse.modifiers & (Qt.ControlModifier | Qt.MetaModifier))
                                panel.togglePick(songRow.key)
                            else
                                panel.picked = []
                        }
                        onDoubleClicked: mouse => {
                            if (mouse.button === Qt.LeftButton)
                                UiState.openSongDialog(songRow.key)
                        }
                    }
                }
            }
        }
    }
}
