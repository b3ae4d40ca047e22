import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The library's pictures, videos and presentations as tiles: filtered by kind, added by a click,
// a menu or a drag into the rundown, files linked in place, missing files searched for and the
// event's linked files collected. Everything comes from Show and goes back through it.
ColumnLayout {
    id: panel
    spacing: 8

    property var files: Show.mediaFiles()
    property int missing: Show.missingMedia()
    property int linked: Show.linkedInEvent()
    property string kind: ""
    readonly property var shown: kind === "" ? files : files.filter(row => row.tipo === kind)

    function refresh() {
        files = Show.mediaFiles()
        missing = Show.missingMedia()
        linked = Show.linkedInEvent()
    }

    function kindIcon(tipo) {
        return tipo === "video" ? "video" : tipo === "immagine" ? "immagine" : "presentazione"
    }

    Connections {
        target: Show
        function onMediaChanged() { panel.refresh() }
        function onEventChanged() { panel.refresh() }
        // Another block: the counts may differ, the rows do not.
        function onCurrentChanged() {
            panel.missing = Show.missingMedia()
            panel.linked = Show.linkedInEvent()
        }
    }

    Row {
        objectName: "kindRow"
        Layout.fillWidth: true
        spacing: 4

        Repeater {
            model: [
                { "t": qsTr("Tutti"), "v": "" },
                { "t": qsTr("Immagini"), "v": "immagine" },
                { "t": qsTr("Video"), "v": "video" },
                { "t": qsTr("Presentazioni"), "v": "presentazione" }
            ]

            GBtn {
                required property var modelData
                objectName: "kind_" + (modelData.v || "tutti")
                height: 30
                flat: true
                text: modelData.t
                on: panel.kind === modelData.v
                onClicked: panel.kind = modelData.v
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        GBtn {
            objectName: "addFiles"
            Layout.fillWidth: true
            iconName: "piu"
            text: qsTr("Aggiungi file…")
            onClicked: filesDialog.open()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: UiState.keys(qsTr("Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega"))
        }

        GBtn {
            objectName: "toolsButton"
            Layout.preferredWidth: 40
            iconName: "altro"
            onClicked: toolsMenu.popup()
        }
    }

    Menu {
        id: toolsMenu
        objectName: "toolsMenu"

        MenuItem {
            objectName: "addFolder"
            text: Show.importingMedia ? qsTr("Lettura della cartella in corso…")
                                      : qsTr("Aggiungi una cartella…")
            enabled: !Show.importingMedia
            onTriggered: folderDialog.open()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "findMissing"
            text: Show.relinking ? qsTr("Ricerca dei file mancanti in corso…")
                : panel.missing > 0 ? qsTr("Trova i file mancanti (%1)…").arg(panel.missing)
                : qsTr("Trova i file mancanti…")
            enabled: !Show.relinking
            onTriggered: relinkDialog.open()
        }
        MenuItem {
            objectName: "collect"
            text: Show.collecting ? qsTr("Raccolta dei file in corso…")
                                  : qsTr("Raccogli i file dell'evento (%n collegati)", "", panel.linked)
            enabled: panel.linked > 0 && !Show.collecting
            onTriggered: Show.collectEventMedia()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "unusedFiles"
            text: qsTr("File non usati…")
            onTriggered: UiState.panel = "impostazioni"
        }
    }

    Rectangle {
        objectName: "missingBanner"
        Layout.fillWidth: true
        implicitHeight: bannerRow.implicitHeight + 16
        visible: panel.missing > 0
        radius: 9
        color: Qt.rgba(0.95, 0.76, 0.31, 0.12)
        border.color: Tema.warn

        RowLayout {
            id: bannerRow
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8

            Text {
                text: "⚠"
                color: Tema.warn
                font.family: Tema.font
                font.pixelSize: 16
            }
            Text {
                objectName: "bannerText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("%n file mancanti in questo evento", "", panel.missing)
                color: Tema.gInk
                font.family: Tema.font
                font.pixelSize: 13
            }
            GBtn {
                objectName: "bannerFind"
                implicitHeight: 28
                text: qsTr("Trova…")
                enabled: !Show.relinking
                onClicked: relinkDialog.open()
            }
        }
    }

    Text {
        objectName: "hint"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: Show.currentInfo.tipo === "libero"
              ? qsTr("Clic: aggiungi al blocco «%1»").arg(Show.currentInfo.titolo)
              : qsTr("Clic: aggiungi in un blocco nuovo, dopo quello attivo") + " · "
                + qsTr("oppure trascina nel blocco o nella scaletta")
        textFormat: Text.PlainText
        color: Tema.gMut
        font.family: Tema.font
        font.pixelSize: 12
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridView {
            id: grid
            objectName: "grid"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: panel.shown
            cellWidth: width / 2
            cellHeight: cellWidth * 9 / 16 + 34
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: tile
                required property var modelData
                readonly property var row: modelData
                readonly property bool isLinked: row.collegato === true
                readonly property bool isMissing: row.mancante === true
                readonly property string thumb: row.miniatura || ""
                readonly property bool hovered: area.containsMouse

                objectName: "tile_" + row.percorso
                width: grid.cellWidth
                height: grid.cellHeight

                Rectangle {
                    id: card
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 9
                    color: tile.hovered ? Tema.gHover : "transparent"

                    Column {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 4

                        RoundClip {
                            objectName: "thumbnail"
                            width: parent.width
                            height: width * 9 / 16
                            radius: 6
                            // Without shaders the layer would only cut to the rectangle, at the
                            // price of an offscreen copy of every tile that scrolls in.
                            layer.enabled: UiPlatform.shaders
                            clip: !UiPlatform.shaders
                            color: "#0B0C0E"
                            border.width: 1
                            border.color: tile.hovered ? Tema.gInk : Tema.gLine

                            Image {
                                objectName: "picture"
                                anchors.fill: parent
                                anchors.margins: 1
                                visible: tile.thumb !== ""
                                source: tile.thumb
                                asynchronous: true
                                sourceSize.width: 360
                                fillMode: Image.PreserveAspectCrop
                            }

                            Icon {
                                objectName: "kindIcon"
                                anchors.centerIn: parent
                                width: 26
                                height: 26
                                visible: tile.thumb === ""
                                name: panel.kindIcon(tile.row.tipo)
                                color: Tema.gMut
                            }

                            Rectangle {
                                objectName: "linkBadge"
                                x: 5
                                y: 5
                                width: 22
                                height: 20
                                radius: 5
                                visible: tile.isLinked
                                color: tile.isMissing ? Tema.warn : "#CC000000"

                                Icon {
                                    objectName: "linkIcon"
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    name: tile.isMissing ? "avviso" : "collegato"
                                    color: tile.isMissing ? "#0B0B0D" : "white"
                                }
                            }

                            Rectangle {
                                objectName: "kindBadge"
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: 5
                                height: 20
                                width: badgeRow.implicitWidth + 12
                                radius: 5
                                visible: tile.row.tipo !== "immagine"
                                color: "#CC000000"

                                Row {
                                    id: badgeRow
                                    anchors.centerIn: parent
                                    spacing: 4

                                    Icon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 12
                                        height: 12
                                        name: tile.row.tipo === "video" ? "video" : "presentazione"
                                        color: "white"
                                    }
                                    Text {
                                        objectName: "pages"
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: tile.row.tipo === "presentazione"
                                        text: tile.row.pagine || 0
                                        color: "white"
                                        font.family: Tema.font
                                        font.pixelSize: 11
                                        font.weight: 700
                                    }
                                }
                            }
                        }

                        Text {
                            objectName: "name"
                            width: parent.width
                            text: tile.row.nome || ""
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            color: tile.isMissing ? Tema.warn : Tema.gInk
                            font.family: Tema.font
                            font.pixelSize: 12
                            font.weight: 600
                        }
                    }

                    MouseArea {
                        id: area
                        objectName: "tileArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        drag.target: pressedButtons & Qt.LeftButton ? copy : null
                        drag.threshold: 6
                        // The copy keeps its hot spot under the pointer from the first move on.
                        drag.smoothed: false

                        property bool dragged: false

                        // Floats above the window, its hot spot kept under the pointer.
                        function lift() {
                            const layer = copy.Overlay.overlay
                            const at = copy.mapToItem(layer, 0, 0)
                            copy.parent = layer
                            copy.x = at.x
                            copy.y = at.y
                            copy.visible = true
                            copy.Drag.active = true
                        }

                        // Every release: the drop while the payload is set, then back home.
                        function land() {
                            if (copy.Drag.active)
                                copy.Drag.drop()
                            copy.Drag.active = false
                            copy.visible = false
                            copy.parent = tile
                            copy.x = 0
                            copy.y = 0
                            UiState.dragPayload = null
                        }

                        onPressed: mouse => {
                            dragged = false
                            // The copy's centre under the press, so it follows the pointer so.
                            copy.x = card.x + mouse.x - copy.width / 2
                            copy.y = card.y + mouse.y - copy.height / 2
                        }
                        drag.onActiveChanged: {
                            if (!drag.active)
                                return
                            dragged = true
                            UiState.dragPayload = { "tipo": "media", "id": tile.row.percorso }
                            lift()
                        }
                        onReleased: land()
                        onCanceled: land()
                        onClicked: mouse => {
                            if (dragged)
                                return
                            if (mouse.button === Qt.RightButton)
                                tileMenu.openFor(tile.row)
                            else
                                Show.addMedia(tile.row.percorso)
                        }
                    }
                }

                RoundClip {
                    id: copy
                    objectName: "dragCopy"
                    width: 160
                    height: 90
                    radius: 8
                    visible: false
                    color: "#0B0C0E"
                    border.width: 2
                    border.color: Tema.gInk

                    Drag.keys: ["application/x-quorvella-media"]
                    Drag.source: tile
                    Drag.hotSpot.x: 80
                    Drag.hotSpot.y: 45

                    Image {
                        anchors.fill: parent
                        anchors.margins: 2
                        source: copy.visible ? tile.thumb : ""
                        asynchronous: true
                        sourceSize.width: 320
                        fillMode: Image.PreserveAspectCrop
                    }

                    Icon {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        visible: tile.thumb === ""
                        name: panel.kindIcon(tile.row.tipo)
                        color: Tema.gMut
                    }
                }
            }
        }

        Text {
            objectName: "emptyText"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: panel.shown.length === 0
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.")
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 13
        }
    }

    // One menu for every tile: it remembers the row it was opened on.
    Menu {
        id: tileMenu
        objectName: "tileMenu"

        property var row: ({})
        readonly property bool isLinked: row.collegato === true
        readonly property bool isMissing: row.mancante === true
        property int uses: 0

        function openFor(r) {
            row = r
            popup()
        }

        MenuItem {
            objectName: "addToScaletta"
            text: qsTr("Aggiungi alla scaletta")
            onTriggered: Show.addMedia(tileMenu.row.percorso)
        }
        MenuItem {
            objectName: "reveal"
            text: qsTr("Mostra %1").arg(UiState.inFiles)
            enabled: !tileMenu.isMissing
            onTriggered: Show.revealMedia(tileMenu.row.percorso)
        }
        MenuItem {
            objectName: "findThis"
            text: qsTr("Trova i file mancanti…")
            visible: tileMenu.isMissing
            height: visible ? implicitHeight : 0
            enabled: !Show.relinking
            onTriggered: relinkDialog.open()
        }
        MenuSeparator {}
        Menu {
            id: removeMenu
            objectName: "removeMenu"
            title: tileMenu.isLinked ? qsTr("Togli dalla libreria") : qsTr("Elimina dalla libreria")
            onAboutToShow: tileMenu.uses = Show.mediaUses(tileMenu.row.percorso)

            MenuItem {
                objectName: "confirmRemove"
                text: tileMenu.isLinked
                      ? (tileMenu.uses > 0
                         ? qsTr("Sì, togli (il file resta dov'è; è in %n slide)", "", tileMenu.uses)
                         : qsTr("Sì, togli «%1» (il file resta dov'è)").arg(tileMenu.row.nome))
                      : (tileMenu.uses > 0
                         ? qsTr("Sì, elimina (è in %n slide: resteranno vuote)", "", tileMenu.uses)
                         : qsTr("Sì, elimina «%1» (va nel cestino)").arg(tileMenu.row.nome))
                onTriggered: Show.deleteMedia(tileMenu.row.percorso)
            }
        }
    }

    FileChooser {
        id: folderDialog
        objectName: "folderDialog"
        fileMode: FileChooser.Folder
        kind: "media"
        title: qsTr("Cartella di immagini, video o presentazioni (anche le sottocartelle)")
        onAccepted: Show.importMediaFiles(selectedFolder)
    }

    FileChooser {
        id: relinkDialog
        objectName: "relinkDialog"
        fileMode: FileChooser.Folder
        kind: "media"
        title: qsTr("Dove cercare i file mancanti (anche nelle sottocartelle)")
        onAccepted: Show.relinkMissing(selectedFolder)
    }

    FileChooser {
        id: filesDialog
        objectName: "filesDialog"
        title: qsTr("Aggiungi immagini, video o presentazioni")
        kind: "media"
        nameFilters: [qsTr("Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)")]
        // What the chooser hands over on acceptance; tests hand files here the same way.
        function takeFiles(files) {
            Show.importMediaFiles(files)
        }

        onAccepted: takeFiles(selectedFiles)
    }
}
