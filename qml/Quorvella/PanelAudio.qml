import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The audio panel: a mini player over the audio service, the playlists and the shown playlist's
// tracks. It keeps only which playlist it shows and that playlist's keyed rows; every change
// is a call on Audio, whose messages reach the window's toast.
ColumnLayout {
    id: panel
    spacing: 8

    readonly property string dragKey: "application/x-quorvella-brano"

    // Follows the current playlist, else the first one, until something chooses.
    property string sel: Audio.playlistId !== "" ? Audio.playlistId
                       : Audio.playlists.length > 0 ? Audio.playlists[0].id : ""
    readonly property var selInfo: {
        const all = Audio.playlists
        for (let i = 0; i < all.length; ++i) {
            if (all[i].id === sel)
                return all[i]
        }
        return null
    }
    // The shown playlist's rows as a list, made only when a script reads it.
    readonly property alias list: shown.rows
    property int dropAt: -1

    function time(ms) {
        const s = Math.max(0, Math.floor(ms / 1000))
        const rest = s % 60
        return Math.floor(s / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }

    function selIndex() {
        const all = Audio.playlists
        for (let i = 0; i < all.length; ++i) {
            if (all[i].id === sel)
                return i
        }
        return -1
    }

    // Keyed by the tracks' ids and kept up to date by itself: a change of the playlist reaches
    // only the rows of the tracks that changed.
    AudioTrackRows {
        id: shown
        playlistId: panel.sel
    }

    Connections {
        target: Audio
        function onPlaylistImported(playlistId) {
            panel.sel = playlistId
        }
        function onPlaylistsChanged() {
            if (panel.selIndex() < 0) {
                const all = Audio.playlists
                panel.sel = all.length > 0 ? all[0].id : ""
            }
        }
    }

    // A time whose digits sit in cells as wide as a "0", so the row keeps still while it counts
    // (this toolkit has no tabular-figures font feature).
    component Clock: Row {
        id: clock
        property string text: ""
        objectName: "clock"

        TextMetrics {
            id: zero
            font.family: Tema.font
            font.pixelSize: 11
            text: "0"
        }

        Repeater {
            model: clock.text.split("")
            Text {
                required property string modelData
                width: modelData >= "0" && modelData <= "9" ? Math.ceil(zero.advanceWidth)
                                                           : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 11
            }
        }
    }

    // ---- The mini player
    Rectangle {
        id: card
        objectName: "miniPlayer"
        Layout.fillWidth: true
        Layout.preferredHeight: player.implicitHeight + 24
        radius: 12
        color: Tema.gField
        border.width: 1
        border.color: Audio.playing ? Tema.gInk : Tema.gLine

        ColumnLayout {
            id: player
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6

            Text {
                objectName: "playerTitle"
                Layout.fillWidth: true
                text: Audio.title !== "" ? Audio.title : qsTr("Nessun brano")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Tema.gInk
                font.family: Tema.font
                font.pixelSize: 15
                font.weight: 700
            }

            Text {
                objectName: "playerSubtitle"
                Layout.fillWidth: true
                text: Audio.fading ? qsTr("in dissolvenza…")
                    : Audio.playlistName !== "" ? Audio.playlistName
                    : qsTr("Doppio clic su un brano per suonarlo")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Clock {
                    objectName: "elapsed"
                    text: panel.time(Audio.position)
                }

                Slider {
                    id: seekBar
                    objectName: "seekBar"
                    Layout.fillWidth: true
                    from: 0
                    to: Math.max(1, Audio.duration)
                    enabled: Audio.duration > 0
                    onMoved: Audio.seek(Math.round(value))

                    // Held, it stays where the operator puts it.
                    Binding on value {
                        when: !seekBar.pressed
                        value: Audio.position
                        restoreMode: Binding.RestoreNone
                    }
                }

                Clock {
                    objectName: "total"
                    text: panel.time(Audio.duration)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                GBtn {
                    objectName: "prevButton"
                    Layout.preferredWidth: 38
                    flat: true
                    iconName: "indietro"
                    enabled: Audio.trackId !== ""
                    onClicked: Audio.prev()
                }
                GBtn {
                    objectName: "playButton"
                    Layout.preferredWidth: 46
                    primary: true
                    iconName: Audio.playing ? "pausa" : "play"
                    enabled: Audio.trackId !== "" || shown.count > 0
                    onClicked: {
                        if (Audio.trackId !== "")
                            Audio.toggle()
                        else
                            Audio.play(panel.sel, "")
                    }
                }
                GBtn {
                    objectName: "stopButton"
                    Layout.preferredWidth: 38
                    flat: true
                    iconName: "stop"
                    enabled: Audio.playing || Audio.fading
                    onClicked: Audio.stop()
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito")
                                  .arg(Settings.backgroundFadeMs)
                }
                GBtn {
                    objectName: "nextButton"
                    Layout.preferredWidth: 38
                    flat: true
                    iconName: "avanti"
                    enabled: Audio.trackId !== ""
                    onClicked: Audio.next()
                }

                Item { Layout.fillWidth: true }

                Icon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "audio"
                    color: Tema.gMut
                }
                Slider {
                    objectName: "volume"
                    Layout.preferredWidth: 90
                    from: 0
                    to: 1
                    value: Audio.volume
                    onMoved: Audio.volume = value
                }
            }
        }
    }

    // ---- The playlists
    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        ComboBox {
            id: chooser
            objectName: "playlistChooser"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            font.family: Tema.font
            font.pixelSize: 13
            model: Audio.playlists.map(p => p.nome + "  ·  " + p.brani)
            displayText: panel.selInfo ? panel.selInfo.nome : qsTr("Nessuna playlist")
            shownIndex: Math.max(0, panel.selIndex())
            onActivated: index => panel.sel = Audio.playlists[index].id

            // A name of any length keeps to the box.
            contentItem: Text {
                text: chooser.displayText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font: chooser.font
                color: chooser.palette.text
            }
        }

        GBtn {
            objectName: "newButton"
            Layout.preferredWidth: 38
            iconName: "piu"
            onClicked: addMenu.popup()
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: qsTr("Nuova playlist")
        }

        GBtn {
            objectName: "moreButton"
            Layout.preferredWidth: 38
            iconName: "altro"
            enabled: panel.selInfo !== null
            onClicked: playlistMenu.popup()
        }
    }

    Menu {
        id: addMenu
        objectName: "addMenu"

        MenuItem {
            objectName: "newPlaylist"
            text: qsTr("Nuova playlist…")
            onTriggered: UiState.askText(qsTr("Nuova playlist"), qsTr("Nome"), "", name => {
                panel.sel = Audio.newPlaylist(name)
            })
        }
        MenuItem {
            objectName: "fromFolder"
            text: Audio.importing ? qsTr("Lettura dei brani in corso…")
                                  : qsTr("Da una cartella di brani…")
            enabled: !Audio.importing
            onTriggered: folderDialog.open()
        }
        MenuItem {
            objectName: "importList"
            text: qsTr("Importa M3U o playlist dell'app Musica…")
            enabled: !Audio.importing
            onTriggered: importDialog.open()
        }
    }

    Menu {
        id: playlistMenu
        objectName: "playlistMenu"

        MenuItem {
            objectName: "renamePlaylist"
            text: qsTr("Rinomina…")
            onTriggered: {
                const id = panel.sel
                UiState.askText(qsTr("Rinomina playlist"), qsTr("Nome"),
                                panel.selInfo ? panel.selInfo.nome : "",
                                name => Audio.renamePlaylist(id, name))
            }
        }
        MenuSeparator {}
        Menu {
            objectName: "deleteMenu"
            title: qsTr("Elimina playlist")

            MenuItem {
                objectName: "confirmDelete"
                text: qsTr("Sì, elimina «%1» (i brani restano sul disco)")
                      .arg(panel.selInfo ? panel.selInfo.nome : "")
                onTriggered: Audio.deletePlaylist(panel.sel)
            }
        }
    }

    // ---- Repeat
    RowLayout {
        objectName: "repeatRow"
        Layout.fillWidth: true
        visible: panel.selInfo !== null
        spacing: 4

        LayoutRepeater {
            model: [
                { value: "no", text: qsTr("Una volta"), icon: "" },
                { value: "playlist", text: qsTr("Ripeti playlist"), icon: "loop" },
                { value: "brano", text: qsTr("Ripeti brano"), icon: "loop" }
            ]
            GBtn {
                required property var modelData
                objectName: "repeat_" + modelData.value
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 30
                flat: true
                text: modelData.text
                iconName: modelData.icon
                on: panel.selInfo !== null && panel.selInfo.ripeti === modelData.value
                onClicked: Audio.setRepeat(panel.sel, modelData.value)
            }
        }
    }

    // ---- The tracks
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: tracks
            objectName: "trackList"
            anchors.fill: parent
            clip: true
            spacing: 2
            // Room for the drop bar above the first row.
            topMargin: 2
            boundsBehavior: Flickable.StopAtBounds
            // A playlist read again keeps the rows of the tracks that stay, and only a track that
            // changed draws its row again.
            model: shown
            ScrollBar.vertical: ScrollBar {}

            // The row before which something dropped at y (list coordinates) lands. A point in
            // the gap above a row belongs to that row; only below the last row gives the count.
            function indexAtY(y) {
                const p = y + contentY
                let row = itemAt(10, p)
                if (!row) {
                    row = itemAt(10, p + spacing)
                    return row ? row.index : count
                }
                return p > row.y + row.height / 2 ? row.index + 1 : row.index
            }

            delegate: Item {
                id: row
                required property var item
                required property int index
                readonly property string trackId: item.id
                readonly property bool current: trackId === Audio.trackId
                                                && Audio.playlistId === panel.sel
                readonly property bool missing: item.mancante === true

                objectName: "track_" + index
                width: ListView.view.width
                height: 40
                z: copy.Drag.active ? 10 : 0

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: row.current ? Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, 0.12)
                         : area.containsMouse ? Tema.gHover
                         : "transparent"
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 4
                    spacing: 8

                    Item {
                        Layout.preferredWidth: 22
                        Layout.fillHeight: true

                        Icon {
                            objectName: "handleIcon"
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            name: row.current && Audio.playing ? "play" : "trascina"
                            color: row.current ? Tema.gInk : Tema.gDim
                        }

                        MouseArea {
                            id: handle
                            objectName: "handle"
                            anchors.fill: parent
                            cursorShape: Qt.OpenHandCursor
                            drag.target: copy
                            drag.axis: Drag.YAxis

                            function land() {
                                if (copy.Drag.active)
                                    copy.Drag.drop()
                                copy.Drag.active = false
                                copy.y = 0
                                UiState.dragPayload = null
                            }

                            drag.onActiveChanged: {
                                if (!drag.active)
                                    return
                                UiState.dragPayload = { "tipo": "brano", "id": row.trackId }
                                copy.Drag.active = true
                            }
                            onReleased: land()
                            onCanceled: land()
                        }
                    }

                    Text {
                        objectName: "trackTitle"
                        Layout.fillWidth: true
                        text: row.item.titolo
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: row.missing ? Tema.warn : Tema.gInk
                        font.family: Tema.font
                        font.pixelSize: 13
                        font.weight: row.current ? 700 : 500
                    }

                    Text {
                        objectName: "trackTime"
                        text: row.missing ? qsTr("mancante")
                            : row.item.durata > 0 ? panel.time(row.item.durata) : ""
                        visible: text !== ""
                        color: row.missing ? Tema.warn : Tema.gMut
                        font.family: Tema.font
                        font.pixelSize: 11
                    }

                    // Holds the remove button's place, so hovering it keeps the button shown.
                    Item {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28

                        HoverHandler { id: removeHover }

                        GBtn {
                            objectName: "removeButton"
                            anchors.fill: parent
                            flat: true
                            iconName: "chiudi"
                            visible: area.containsMouse || removeHover.hovered
                            onClicked: Audio.removeTrack(panel.sel, row.trackId)
                            ToolTip.visible: hovered
                            ToolTip.delay: 500
                            ToolTip.text: qsTr("Togli dalla playlist (il file resta)")
                        }
                    }
                }

                MouseArea {
                    id: area
                    objectName: "rowArea"
                    x: 30
                    width: parent.width - 30 - 34
                    height: parent.height
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton)
                            rowMenu.openFor(row.trackId)
                    }
                    onDoubleClicked: mouse => {
                        if (mouse.button === Qt.LeftButton)
                            Audio.play(panel.sel, row.trackId)
                    }
                }

                // What the handle drags: the row's copy, up and down only.
                Rectangle {
                    id: copy
                    objectName: "dragCopy"
                    width: row.width
                    height: row.height
                    radius: 8
                    visible: Drag.active
                    color: Tema.gRaised
                    border.width: 1
                    border.color: Tema.gInk
                    Drag.keys: [panel.dragKey]
                    Drag.source: row
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2

                    Text {
                        x: 36
                        width: parent.width - 44
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.item.titolo
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Tema.gInk
                        font.family: Tema.font
                        font.pixelSize: 13
                    }
                }
            }
        }

        // The drop bar, in the gap above the row at dropAt; over the dragged copy, which would
        // otherwise hide it (the copy's centre is never more than a row's half away).
        Rectangle {
            objectName: "dropBar"
            readonly property real rowTop: panel.dropAt * (40 + tracks.spacing) - tracks.contentY
            x: tracks.x
            y: tracks.y + rowTop - tracks.spacing
            z: 2
            width: tracks.width
            height: 2
            color: Tema.sel
            visible: panel.dropAt >= 0 && panel.dropAt < tracks.count
                     && y >= tracks.y && y < tracks.y + tracks.height
        }

        DropArea {
            objectName: "trackDrop"
            anchors.fill: tracks
            keys: [panel.dragKey, "text/uri-list"]

            onEntered: drag => panel.dropAt = tracks.indexAtY(drag.y)
            onPositionChanged: drag => panel.dropAt = tracks.indexAtY(drag.y)
            onExited: panel.dropAt = -1
            onDropped: drop => {
                const at = tracks.indexAtY(drop.y)
                const payload = UiState.dragPayload
                if (drop.keys.indexOf(panel.dragKey) >= 0 && payload) {
                    const from = shown.indexOfKey(payload.id)
                    // After the release: the new rows replace the row whose handle is still
                    // handling it.
                    const id = payload.id
                    const playlistId = panel.sel
                    if (from >= 0 && at !== from && at !== from + 1)
                        Qt.callLater(() => Audio.moveTrack(playlistId, id, at > from ? at - 1 : at))
                } else if (drop.hasUrls && drop.urls.length > 0) {
                    if (panel.sel === "")
                        panel.sel = Audio.newPlaylist(qsTr("Playlist"))
                    Audio.addFiles(panel.sel, drop.urls, at)
                }
                panel.dropAt = -1
                drop.accept(drop.proposedAction)
            }
        }

        Text {
            objectName: "emptyText"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: shown.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.sel === ""
                  ? qsTr("Crea una playlist con +, oppure trascina qui brani o una cartella %1.").arg(UiState.fromFiles)
                  : qsTr("Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».").arg(UiState.fromFiles)
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 13
        }
    }

    Menu {
        id: rowMenu
        objectName: "rowMenu"

        property string trackId: ""

        function openFor(id) {
            trackId = id
            popup()
        }

        MenuItem {
            objectName: "playTrack"
            text: qsTr("Suona")
            onTriggered: Audio.play(panel.sel, rowMenu.trackId)
        }
        MenuItem {
            objectName: "removeTrack"
            text: qsTr("Togli dalla playlist")
            onTriggered: Audio.removeTrack(panel.sel, rowMenu.trackId)
        }
    }

    GBtn {
        objectName: "addTracks"
        Layout.fillWidth: true
        iconName: "piu"
        text: qsTr("Aggiungi brani…")
        enabled: panel.sel !== ""
        onClicked: tracksDialog.open()
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("I brani restano nelle loro cartelle: la playlist li collega")
    }

    Text {
        objectName: "footer"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.")
        color: Tema.gDim
        font.family: Tema.font
        font.pixelSize: 11
    }

    FileChooser {
        id: folderDialog
        objectName: "folderDialog"
        fileMode: FileChooser.Folder
        kind: "audio"
        title: qsTr("Cartella di brani (anche le sottocartelle)")
        onAccepted: Audio.addFolderAsPlaylist(selectedFolder)
    }

    FileChooser {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Playlist da importare")
        kind: "audio"
        fileMode: FileChooser.OpenFile
        nameFilters: [qsTr("Playlist (*.m3u *.m3u8 *.xml)")]
        onAccepted: Audio.importPlaylistFile(selectedFile)
    }

    FileChooser {
        id: tracksDialog
        objectName: "tracksDialog"
        title: qsTr("Brani da aggiungere")
        kind: "audio"
        fileMode: FileChooser.OpenFiles
        nameFilters: [qsTr("Audio (*.mp3 *.m4a *.aac *.wav *.aif *.aiff *.flac *.ogg *.opus *.caf)")]
        onAccepted: Audio.addFiles(panel.sel, selectedFiles, -1)
    }
}
