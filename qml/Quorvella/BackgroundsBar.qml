import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Quorvella

// The library's backgrounds along the bottom of the work area: the categories row, the tiles in a
// grid that fills from the right, and the add tile. Hovering a tile prepares its background, a
// click takes it on air, dragging it changes the library's order. The height is the operator's
// choice, kept within what the column can spare; the chosen category also receives new files.
Card {
    id: bar

    readonly property real cellW: 124
    readonly property real cellH: 74
    // One row of cells: top margin 12, a cell, bottom margin 6.
    readonly property real minH: 92
    readonly property real maxH: Math.max(minH, 0.55 * (parent ? parent.height : 900))
    // The reorder line's centre and top in bar coordinates; -1 while there is none.
    // While the window draws its content for the first time: 0 makes no tile yet, 1 the visible
    // ones, 2 and 3 also the rows the list keeps ready beyond its edges, half and then all of
    // them; -1 as always.
    property int drawLevel: -1
    property real dropX: -1
    property real dropY: -1

    readonly property string keySfondo: "application/x-quorvella-sfondo"

    // Files dropped on the bar or chosen in the dialog join the chosen category.
    function importFiles(urls) {
        Show.importBackgrounds(urls, UiState.category)
    }

    // One row when taller than one row, else every row the shown tiles need.
    function toggleRows() {
        const columns = Math.max(1, Math.floor(bgList.width / cellW))
        const rows = Math.ceil(visual.count / columns)
        const full = rows * cellH + 26
        Settings.backgroundsBarHeight = Math.round(height > minH + 4 ? minH
                                                                     : Math.min(maxH, full))
    }

    function askNewCategory() {
        UiState.askText(qsTr("Nuova categoria di sfondi"), qsTr("Nome"), "", text => {
            const name = String(text).trim()
            if (name === "")
                return
            Show.addCategory(name)
            UiState.category = name
        })
    }

    function askRenameCategory(old) {
        UiState.askText(qsTr("Rinomina categoria"), qsTr("Nome"), old, text => {
            const name = String(text).trim()
            if (name === "" || name === old)
                return
            // The filter follows the category to its new name.
            if (UiState.category === old)
                UiState.category = name
            Show.renameCategory(old, name)
        })
    }

    function deleteCategory(name) {
        if (UiState.category === name)
            UiState.category = ""
        Show.deleteCategory(name)
    }

    // The stored categories of a background, read when needed: a prompt's answer may come after
    // its tile has gone. Null once the background itself has gone.
    function categoriesOf(key) {
        const at = Show.backgrounds.indexOfKey(key)
        return at < 0 ? null : Array.from(Show.backgrounds.get(at).categorie || [])
    }

    function toggleCategory(key, name) {
        const list = categoriesOf(key)
        if (!list)
            return
        const at = list.indexOf(name)
        if (at >= 0)
            list.splice(at, 1)
        else
            list.push(name)
        Show.setBackgroundCategories(key, list)
    }

    function askNewCategoryFor(key) {
        UiState.askText(qsTr("Nuova categoria"), qsTr("Nome"), "", text => {
            const name = String(text).trim()
            if (name === "")
                return
            Show.addCategory(name)
            const list = categoriesOf(key)
            // A name carried twice could never be unticked again.
            if (list && list.indexOf(name) < 0)
                Show.setBackgroundCategories(key, list.concat([name]))
        })
    }

    function askRenameBackground(key, name) {
        UiState.askText(qsTr("Rinomina sfondo"), qsTr("Nome"), name,
                        text => Show.renameBackground(key, text))
    }

    // A point of the bar as a place in the whole list: the shown cell under it, after it when
    // the point lies in its left half (the grid runs right to left), and where the line stands.
    function dropTarget(x, y) {
        const inGrid = bar.mapToItem(bgList, x, y)
        if (inGrid.x < 0 || inGrid.y < 0 || inGrid.x >= bgList.width || inGrid.y >= bgList.height)
            return null
        const p = bar.mapToItem(bgList.contentItem, x, y)
        const i = bgList.indexAt(p.x, p.y)
        const it = i >= 0 ? bgList.itemAtIndex(i) : null
        if (!it)
            return null
        const after = p.x < it.x + it.width / 2
        const full = shownGroup.get(i).itemsIndex
        const line = bgList.contentItem.mapToItem(bar, after ? it.x - 4 : it.x + it.width + 4,
                                                  it.y)
        return { "index": after ? full + 1 : full, "x": line.x, "y": line.y }
    }

    function showLineAt(drag) {
        const t = dropTarget(drag.x, drag.y)
        dropX = t ? t.x : -1
        dropY = t ? t.y + 4 : -1
    }

    function reorderDrop(drag) {
        const t = dropTarget(drag.x, drag.y)
        const payload = UiState.ownPayload(drag, "sfondo")
        if (t && payload) {
            const from = Show.backgrounds.indexOfKey(payload.id)
            if (from >= 0 && t.index !== from && t.index !== from + 1)
                Show.moveBackground(payload.id, t.index > from ? t.index - 1 : t.index)
        }
        dropX = -1
        drag.accept(drag.proposedAction)
    }

    elevation: 1
    color: drop.containsDrag ? Qt.lighter(Tema.panel, 1.3) : Tema.panel
    implicitHeight: Math.max(minH, Math.min(maxH, Settings.backgroundsBarHeight))

    MouseArea {
        id: grip
        objectName: "grip"

        property real startY: 0
        property real startH: 0

        z: 60
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -3
        height: 9
        hoverEnabled: true
        cursorShape: Qt.SizeVerCursor

        ToolTip.visible: containsMouse && !pressed
        ToolTip.delay: 800
        ToolTip.text: qsTr("Trascina per mostrare più righe di sfondi · doppio clic: tutti")

        // In window coordinates: the band moves with the bar's top edge.
        onPressed: mouse => {
            startY = mapToItem(null, mouse.x, mouse.y).y
            startH = bar.height
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const y = mapToItem(null, mouse.x, mouse.y).y
            const h = Math.max(bar.minH, Math.min(bar.maxH, startH + startY - y))
            Settings.backgroundsBarHeight = Math.round(h)
        }
        onDoubleClicked: bar.toggleRows()

        Rectangle {
            objectName: "gripHandle"
            anchors.centerIn: parent
            width: 44
            height: 4
            radius: 2
            color: grip.containsMouse || grip.pressed ? Tema.ink : Tema.line
        }
    }

    DelegateModel {
        id: visual
        objectName: "visual"

        function refilter() {
            const category = UiState.category
            for (let i = 0; i < items.count; ++i) {
                const entry = items.get(i)
                const categories = entry.model.item.categorie || []
                const shown = category === "" || Array.from(categories).indexOf(category) >= 0
                if (entry.inShown !== shown)
                    entry.inShown = shown
            }
        }

        model: Show.backgrounds
        groups: DelegateModelGroup {
            id: shownGroup
            name: "shown"
            includeByDefault: false
        }
        filterOnGroup: "shown"
        delegate: tileComponent

        items.onChanged: refilter()
        Component.onCompleted: refilter()
    }

    Connections {
        target: UiState
        function onCategoryChanged() { visual.refilter() }
    }

    // A row changed in place (a renamed or deleted category, a tile's category entries) may
    // enter or leave the chosen category.
    Connections {
        target: Show.backgrounds
        function onRevisionChanged() { visual.refilter() }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8

        RowLayout {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 29
            spacing: 8

            Icon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "sfondo"
                color: Tema.mut
            }
            Text {
                text: qsTr("SFONDI")
                color: Tema.mut
                font.pixelSize: Tema.fsLabel
                font.weight: 700
                font.letterSpacing: 1
                font.family: Tema.font
            }
            Btn {
                objectName: "allButton"
                text: qsTr("Tutti")
                on: UiState.category === ""
                onClicked: UiState.category = ""
            }
            LayoutRepeater {
                model: Show.categories

                Btn {
                    id: catBtn

                    required property string modelData

                    objectName: "cat-" + modelData
                    text: modelData
                    on: UiState.category === modelData

                    ToolTip.visible: hovered && !catMenu.visible
                    ToolTip.delay: 700
                    ToolTip.text: qsTr("Tasto destro: rinomina o elimina")

                    onClicked: UiState.category = modelData

                    // Right clicks only: left clicks still reach the button.
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: catMenu.popup()
                    }

                    Menu {
                        id: catMenu
                        objectName: "catMenu"

                        MenuItem {
                            objectName: "renameCategory"
                            text: qsTr("Rinomina…")
                            onTriggered: bar.askRenameCategory(catBtn.modelData)
                        }
                        Menu {
                            objectName: "deleteCategoryMenu"
                            title: qsTr("Elimina")

                            MenuItem {
                                objectName: "deleteCategory"
                                text: qsTr("Sì, elimina «%1» (gli sfondi restano)").arg(catBtn.modelData)
                                onTriggered: bar.deleteCategory(catBtn.modelData)
                            }
                        }
                    }
                }
            }
            Btn {
                objectName: "newCategoryButton"
                Layout.preferredWidth: 32
                iconName: "piu"
                textColor: Tema.acc

                ToolTip.visible: hovered
                ToolTip.text: qsTr("Nuova categoria")

                onClicked: bar.askNewCategory()
            }
            Item {
                Layout.preferredWidth: 6
            }
        }

        GridView {
            id: bgList
            objectName: "bgList"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 12
            Layout.bottomMargin: 6
            cellWidth: bar.cellW
            cellHeight: bar.cellH
            layoutDirection: Qt.RightToLeft
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The views' own default is 320 pixels beyond the edges.
            cacheBuffer: bar.drawLevel < 0 ? 320 : Math.max(0, (bar.drawLevel - 1) * 160)
            model: bar.drawLevel === 0 ? null : visual

            ScrollBar.vertical: ScrollBar {}
        }

        // Pictures and videos still being copied into the backgrounds: how far, and a way out.
        Rectangle {
            id: copyTile
            objectName: "copyTile"

            readonly property real done: Math.min(1, Math.max(0, Show.backgroundCopyProgress))

            visible: Show.copyingBackgrounds
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 12
            Layout.preferredWidth: 96
            Layout.preferredHeight: 66
            radius: 8
            color: "transparent"
            border.color: Tema.line

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 16
                spacing: 4

                Text {
                    objectName: "copyProgress"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Copia %1%").arg(Math.floor(copyTile.done * 100))
                    color: Tema.ink
                    font.pixelSize: 11
                    font.weight: 600
                    font.family: Tema.font
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4
                    radius: 2
                    color: Tema.line

                    Rectangle {
                        objectName: "copyBar"
                        width: parent.width * copyTile.done
                        height: parent.height
                        radius: 2
                        color: Tema.acc
                    }
                }
                Btn {
                    objectName: "cancelCopies"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 24
                    text: qsTr("Annulla")
                    onClicked: Show.cancelBackgroundCopies()
                }
            }
        }

        Rectangle {
            objectName: "addTile"

            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 12
            Layout.preferredWidth: 96
            Layout.preferredHeight: 66
            radius: 8
            color: ama.containsMouse ? Tema.hi : "transparent"
            border.color: Tema.line

            ToolTip.visible: ama.containsMouse
            ToolTip.text: qsTr("Video e immagini (o trascinali qui %1)").arg(UiState.fromFiles)

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 4

                Icon {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignHCenter
                    name: "piu"
                    color: Tema.acc
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Aggiungi")
                    color: Tema.ink
                    font.pixelSize: 11
                    font.weight: 600
                    font.family: Tema.font
                }
            }

            MouseArea {
                id: ama
                anchors.fill: parent
                hoverEnabled: true
                onClicked: addDialog.open()
            }
        }
    }

    Component {
        id: tileComponent

        Item {
            id: cell

            required property var item
            required property string key

            objectName: "tile-" + key
            width: bar.cellW
            height: bar.cellH

            RoundClip {
                id: tile
                objectName: "tile"

                readonly property var item: cell.item
                readonly property string key: cell.key
                readonly property bool live: Live.backgroundKey === key
                readonly property bool fixed: item.tipo === "logo" || item.tipo === "ingresso"
                // The thumbnail once it exists; until then a still picture shows itself.
                readonly property string picture: item.miniatura ? item.miniatura
                                                : item.tipo === "immagine" ? (item.url || "")
                                                : ""

                anchors.centerIn: parent
                width: 116
                height: 66
                radius: 8
                color: Tema.hi

                ToolTip.visible: bma.containsMouse && !bma.drag.active && !bgMenu.visible
                ToolTip.delay: 900
                ToolTip.text: fixed
                              ? qsTr("Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono")
                              : qsTr("Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina")

                Image {
                    objectName: "picture"
                    anchors.fill: parent
                    source: tile.picture
                    sourceSize.width: 232
                    sourceSize.height: 132
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }

                Rectangle {
                    objectName: "logoPreview"
                    anchors.fill: parent
                    visible: tile.item.tipo === "logo"
                    color: "#0B0C0E"

                    Image {
                        x: (parent.width - width) / 2
                        y: parent.height / 2 - 6 - height / 2
                        width: 30
                        height: 30
                        source: parent.visible ? Live.logoUrl : ""
                        sourceSize.width: 60
                        sourceSize.height: 60
                        fillMode: Image.PreserveAspectFit
                    }
                }

                Loader {
                    objectName: "livePreview"
                    anchors.fill: parent
                    active: tile.item.tipo === "ingresso"
                    sourceComponent: InputView {
                        input: tile.item.numero || 0
                        preview: true
                        maxFps: 10
                    }
                }

                Icon {
                    objectName: "cornerIcon"
                    x: 4
                    y: 4
                    width: 12
                    height: 12
                    visible: tile.item.tipo === "immagine" || tile.item.tipo === "ingresso"
                    name: tile.item.tipo === "ingresso" ? "sorgente" : "immagine"
                    color: "white"
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 20
                    color: "#99000000"

                    Text {
                        objectName: "name"
                        anchors.centerIn: parent
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.item.nome || ""
                        color: "white"
                        font.pixelSize: 10
                        font.weight: 700
                        font.family: Tema.font
                        elide: Text.ElideRight
                    }
                }

                Text {
                    objectName: "tone"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: 4
                    anchors.topMargin: 4
                    text: tile.item.tono === "chiaro" ? "☀" : ""
                    color: "white"
                    font.pixelSize: 11
                }

                Rectangle {
                    objectName: "outline"
                    anchors.fill: parent
                    radius: 8
                    color: "transparent"
                    border.width: tile.live ? 3 : bma.containsMouse ? 1 : 0
                    border.color: tile.live ? Tema.live : Tema.ink
                }

                RoundClip {
                    id: ghost
                    objectName: "ghost"

                    width: tile.width
                    height: tile.height
                    radius: 8
                    opacity: 0.85
                    color: Tema.hi
                    border.width: 2
                    border.color: Tema.sel
                    visible: bma.drag.active

                    Drag.active: bma.drag.active
                    Drag.source: cell
                    Drag.keys: [bar.keySfondo]
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2
                    Drag.onActiveChanged: {
                        if (Drag.active)
                            UiState.dragPayload = { "tipo": "sfondo", "id": tile.key }
                    }

                    Image {
                        anchors.fill: parent
                        anchors.margins: 2
                        source: ghost.visible ? tile.picture : ""
                        sourceSize.width: 232
                        sourceSize.height: 132
                        fillMode: Image.PreserveAspectCrop
                    }

                    // Above the whole bar, cut neither by the grid nor by the tile's mask.
                    states: State {
                        name: "dragged"
                        when: bma.drag.active
                        ParentChange { target: ghost; parent: bar }
                        PropertyChanges { target: ghost; z: 100 }
                    }
                }

                MouseArea {
                    id: bma
                    objectName: "pointer"

                    // Where the press was, and whether the pointer has left its 8 px since: the
                    // drag itself only starts with the move after that.
                    property point pressAt
                    property bool moved: false

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: ghost
                    drag.threshold: 8
                    // The ghost keeps its offset from the pointer: its centre is the drop point.
                    drag.smoothed: false

                    onEntered: Show.prepareBackground(tile.key)
                    onPressed: mouse => {
                        pressAt = Qt.point(mouse.x, mouse.y)
                        moved = false
                    }
                    onPositionChanged: mouse => {
                        if (pressed && (Math.abs(mouse.x - pressAt.x) > 8
                                        || Math.abs(mouse.y - pressAt.y) > 8))
                            moved = true
                    }
                    onClicked: mouse => {
                        if (moved)
                            return
                        if (mouse.button === Qt.RightButton)
                            bgMenu.popup()
                        else
                            Show.setBackground(tile.key)
                    }
                    onReleased: {
                        if (drag.active)
                            ghost.Drag.drop()
                        ghost.x = 0
                        ghost.y = 0
                    }
                }

                Menu {
                    id: bgMenu
                    objectName: "bgMenu"

                    title: tile.item.nome || ""

                    Instantiator {
                        model: Show.categories
                        delegate: MenuItem {
                            required property string modelData

                            function carried() {
                                return Array.from(tile.item.categorie || []).indexOf(modelData) >= 0
                            }

                            objectName: "category-" + modelData
                            text: modelData
                            checkable: true
                            checked: carried()
                            onTriggered: {
                                bar.toggleCategory(tile.key, modelData)
                                // The click flipped the mark; the stored list decides it again.
                                checked = Qt.binding(carried)
                            }
                        }
                        onObjectAdded: (i, entry) => bgMenu.insertItem(i, entry)
                        onObjectRemoved: (i, entry) => bgMenu.removeItem(entry)
                    }
                    MenuItem {
                        objectName: "newCategory"
                        text: qsTr("Nuova categoria…")
                        onTriggered: bar.askNewCategoryFor(tile.key)
                    }
                    MenuSeparator {}
                    MenuItem {
                        objectName: "toneLight"
                        text: qsTr("Sfondo chiaro (testo scuro)")
                        checkable: true
                        checked: tile.item.tono === "chiaro"
                        onTriggered: {
                            Show.setBackgroundTone(tile.key, "chiaro")
                            checked = Qt.binding(() => tile.item.tono === "chiaro")
                        }
                    }
                    MenuItem {
                        objectName: "toneDark"
                        text: qsTr("Sfondo scuro (testo chiaro)")
                        checkable: true
                        checked: tile.item.tono === "scuro"
                        onTriggered: {
                            Show.setBackgroundTone(tile.key, "scuro")
                            checked = Qt.binding(() => tile.item.tono === "scuro")
                        }
                    }
                    MenuSeparator {
                        objectName: "fileSeparator"
                        visible: !tile.fixed
                        height: visible ? implicitHeight : 0
                    }
                    MenuItem {
                        objectName: "renameBackground"
                        text: qsTr("Rinomina…")
                        visible: !tile.fixed
                        height: visible ? implicitHeight : 0
                        onTriggered: bar.askRenameBackground(tile.key, tile.item.nome || "")
                    }
                    Menu {
                        objectName: "deleteMenu"
                        title: qsTr("Elimina")
                        enabled: !tile.fixed

                        MenuItem {
                            objectName: "deleteBackground"
                            text: qsTr("Sì, togli «%1» (va nel cestino della libreria)").arg(tile.item.nome || "")
                            onTriggered: Show.deleteBackground(tile.key)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "reorderLine"
        z: 50
        visible: reorder.containsDrag && bar.dropX >= 0
        x: bar.dropX - 1.5
        y: bar.dropY
        width: 3
        height: 66
        radius: 1.5
        color: Tema.sel
    }

    DropArea {
        id: reorder
        objectName: "reorder"

        anchors.fill: parent
        keys: [bar.keySfondo]

        onEntered: drag => bar.showLineAt(drag)
        onPositionChanged: drag => bar.showLineAt(drag)
        onExited: bar.dropX = -1
        onDropped: drag => bar.reorderDrop(drag)
    }

    DropArea {
        id: drop
        objectName: "fileDrop"

        anchors.fill: parent
        keys: ["text/uri-list"]

        onDropped: drag => {
            bar.importFiles(drag.urls)
            drag.accept(drag.proposedAction)
        }
    }

    FileChooser {
        id: addDialog
        objectName: "addDialog"

        title: qsTr("Sfondi da aggiungere")
        kind: "sfondi"
        nameFilters: [qsTr("Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)")]
        onAccepted: bar.importFiles(selectedFiles)
    }
}
