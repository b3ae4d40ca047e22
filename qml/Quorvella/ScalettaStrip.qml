import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The current rundown as a row of block chips: a press makes a block current, a right click
// opens its menu, a sideways drag reorders the rundown. The whole strip takes drops of chips,
// songs, media and files at the insertion line.
Rectangle {
    id: stripRoot

    // The insertion index under an accepted drag over the strip; -1 while there is none.
    property int dropIndex: -1
    // The widest any chip but the current one may be. The chips share the list's width before
    // any is cut: the current chip stays whole (up to 320 px), and only when the others' natural
    // widths do not fit in what is left are the widest of them cut to an equal width, never
    // below 64 px.
    readonly property real tabWidth: {
        Show.items.revision
        const n = Show.items.count
        const naturals = []
        let room = strip.width - strip.spacing * n
        for (let i = 0; i < n; ++i) {
            const row = Show.items.get(i)
            const width = naturalWidth(row)
            if (row.key === Show.currentUid)
                room -= Math.min(320, width)
            else
                naturals.push(width)
        }
        naturals.sort((a, b) => a - b)
        for (let i = 0; i < naturals.length; ++i) {
            const share = room / (naturals.length - i)
            if (naturals[i] > share)
                return Math.max(64, share)
            room -= naturals[i]
        }
        return 320
    }

    readonly property string keyElemento: "application/x-quorvella-elemento"
    readonly property string keyCanzone: "application/x-quorvella-canzone"
    readonly property string keyMedia: "application/x-quorvella-media"

    // The insertion index for an x of the strip: the slot under it, plus one past its middle.
    // The gaps between chips belong to no slot: there, and right of the last chip, the end.
    function indexAtX(x) {
        const p = stripRoot.mapToItem(strip.contentItem, x, strip.height / 2)
        const i = strip.indexAt(p.x, p.y)
        const slot = i >= 0 ? strip.itemAtIndex(i) : null
        // The content starts at originX: the list moves its origin when chips before the view
        // change width.
        if (!slot)
            return p.x < strip.originX ? 0 : Show.items.count
        return p.x > slot.x + slot.width / 2 ? i + 1 : i
    }

    // The insertion line for an index: in the gap in front of that chip, or past the last one.
    function xOfIndex(i) {
        const n = Show.items.count
        const left = strip.mapToItem(stripRoot, 0, 0).x
        if (n === 0)
            return left
        const slot = strip.itemAtIndex(Math.min(i, n - 1))
        if (!slot)
            return left
        return i >= n ? slot.mapToItem(stripRoot, slot.width + 3, 0).x
                      : slot.mapToItem(stripRoot, -3, 0).x
    }

    // A chip's width with its whole title: its content row (the badge, the title, the live dot
    // and the warning mark with the row's spacing) + 20, as the chip sizes itself.
    function naturalWidth(row) {
        const live = Live.textOn && Live.elementUid === row.key
        const warned = (row.avvisi || []).length > 0
        return 20 + 7 + Math.ceil(titleMetrics.advanceWidth(row.titolo || "")) + 1
                + (live ? 7 + 8 : 0) + (warned ? 7 + Math.ceil(warningMetrics.advanceWidth("⚠")) : 0)
                + 20
    }

    function dropAt(drag) {
        const at = indexAtX(drag.x)
        const keys = drag.keys
        let payload = null
        if (keys.indexOf(keyElemento) >= 0) {
            payload = UiState.ownPayload(drag, "elemento")
            if (payload) {
                const from = Show.items.indexOfKey(payload.id)
                Show.moveItemTo(payload.id, at > from ? at - 1 : at)
            }
        } else if (keys.indexOf(keyCanzone) >= 0) {
            payload = UiState.ownPayload(drag, "canzone")
            if (payload)
                Show.addSongAt(payload.id, at)
        } else if (keys.indexOf(keyMedia) >= 0) {
            payload = UiState.ownPayload(drag, "media")
            if (payload)
                Show.addMediaTo(payload.id, "", -1, at)
        } else if (drag.hasUrls) {
            Show.dropFiles(drag.urls, at)
        }
    }

    color: Tema.bg
    implicitHeight: 48

    FontMetrics {
        id: titleMetrics
        font.family: Tema.font
        font.pixelSize: 12
        font.weight: 600
    }

    FontMetrics {
        id: warningMetrics
        font.family: Tema.font
        font.pixelSize: 12
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8

        Rectangle {
            id: scBtn
            objectName: "scalettaButton"

            Layout.preferredHeight: 34
            Layout.preferredWidth: scContent.implicitWidth + 26
            radius: height / 2
            border.width: 1
            border.color: Tema.line
            color: scMouse.containsMouse || UiState.panel === "scaletta" ? Tema.hi : "transparent"

            ToolTip.visible: scMouse.containsMouse
            ToolTip.delay: 500
            ToolTip.text: qsTr("Scalette dell'evento: scegli, aggiungi, rinomina")

            RowLayout {
                id: scContent
                anchors.centerIn: parent
                spacing: 7

                Icon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "scaletta"
                    color: Tema.mut
                }

                LayoutRepeater {
                    model: Show.scalette

                    RowLayout {
                        required property var item
                        required property int index

                        visible: index === Show.currentScaletta
                        spacing: 7

                        Text {
                            visible: text !== ""
                            text: (parent.item.giorno || "").toUpperCase()
                            color: Tema.mut
                            font.family: Tema.font
                            font.pixelSize: Tema.fsLabel
                            font.weight: 700
                            font.letterSpacing: 1
                        }
                        Text {
                            objectName: "scalettaName"
                            text: parent.item.nome || ""
                            color: Tema.ink
                            font.family: Tema.font
                            font.pixelSize: Tema.fsBody
                            font.weight: 700
                        }
                    }
                }

                Text {
                    objectName: "scalettaArrow"
                    text: "▼"
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 7
                }
            }

            MouseArea {
                id: scMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: UiState.togglePanel("scaletta")
            }
        }

        ListView {
            id: strip
            objectName: "blockChips"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 5
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: Show.items
            currentIndex: Show.currentIndex
            highlightFollowsCurrentItem: false

            onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    positionViewAtIndex(currentIndex, ListView.Contain)
            }

            highlight: Rectangle {
                objectName: "pill"
                x: strip.currentItem ? strip.currentItem.x : 0
                width: strip.currentItem ? strip.currentItem.width : 0
                height: 34
                radius: 17
                color: Tema.panel
                border.width: 1.5
                border.color: Tema.acc

                Behavior on x {
                    NumberAnimation { duration: 420; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                }
                Behavior on width {
                    NumberAnimation { duration: 420; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                }
            }

            delegate: Item {
                id: wrap

                required property var item
                required property string key
                required property int index

                width: chip.width
                height: 34

                Rectangle {
                    id: chip
                    objectName: "chip"

                    readonly property bool current: wrap.key === Show.currentUid
                    readonly property bool live: Live.textOn && Live.elementUid === wrap.key
                    readonly property bool dragged: cma.drag.active
                    readonly property var avvisi: wrap.item.avvisi || []
                    // A press ends the tip until the pointer leaves; a dialog or menu hides it.
                    readonly property bool tipWanted: cma.containsMouse && !cma.drag.active
                                                      && !cma.pressedOnce && UiState.dialogs === 0
                                                      && !(menuMaker.item && menuMaker.item.visible)

                    width: Math.min(current ? 320 : stripRoot.tabWidth, content.implicitWidth + 20)
                    height: 34
                    radius: 17
                    color: dragged ? Tema.panel
                         : current ? "transparent"
                         : cma.containsMouse ? Tema.hi
                         : "transparent"
                    border.width: dragged ? 1 : current ? 0 : 1
                    border.color: dragged ? Tema.acc : Tema.line
                    opacity: dragged ? 0.85 : 1

                    Drag.active: cma.drag.active
                    Drag.source: wrap
                    Drag.keys: [stripRoot.keyElemento]
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2
                    Drag.onActiveChanged: {
                        if (Drag.active)
                            UiState.dragPayload = { "tipo": "elemento", "id": wrap.key }
                    }

                    ToolTip.visible: tipWanted
                    ToolTip.delay: 350
                    ToolTip.text: {
                        let text = wrap.item.titolo || ""
                        for (const warning of chip.avvisi)
                            text += "\n⚠ " + warning
                        return text + "\n" + qsTr("Trascina per spostare · tasto destro per le opzioni")
                    }

                    Behavior on width {
                        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                    }
                    // The current chip grows after the list has scrolled to it: keep it whole.
                    onWidthChanged: {
                        if (current && strip.currentIndex === wrap.index)
                            strip.positionViewAtIndex(wrap.index, ListView.Contain)
                    }

                    RowLayout {
                        id: content
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 10
                        spacing: 7

                        Rectangle {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            radius: 5
                            color: Tema.tipoColore[wrap.item.tipo] || Tema.hi

                            Icon {
                                anchors.centerIn: parent
                                width: 13
                                height: 13
                                name: Tema.tipoIcona[wrap.item.tipo] || ""
                                color: Tema.onColor
                            }
                        }
                        Text {
                            objectName: "title"
                            Layout.fillWidth: true
                            text: wrap.item.titolo || ""
                            color: Tema.ink
                            font.family: Tema.font
                            font.pixelSize: 12
                            font.weight: 600
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            objectName: "liveDot"
                            Layout.preferredWidth: 8
                            Layout.preferredHeight: 8
                            radius: 4
                            color: Tema.live
                            visible: chip.live
                        }
                        Text {
                            objectName: "warning"
                            text: "⚠"
                            color: Tema.acc
                            font.family: Tema.font
                            font.pixelSize: 12
                            visible: chip.avvisi.length > 0
                        }
                    }

                    MouseArea {
                        id: cma

                        property bool pressedOnce: false

                        anchors.fill: parent
                        hoverEnabled: true
                        onContainsMouseChanged: {
                            if (!containsMouse)
                                pressedOnce = false
                        }
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        drag.target: chip
                        drag.axis: Drag.XAxis
                        drag.threshold: 8

                        onPressed: (mouse) => {
                            pressedOnce = true
                            if (mouse.button === Qt.RightButton)
                                menuMaker.active = true
                            Show.selectItem(wrap.key)
                        }
                        onReleased: (mouse) => {
                            const dragging = drag.active
                            if (dragging)
                                chip.Drag.drop()
                            chip.x = 0
                            chip.y = 0
                            if (!dragging && mouse.button === Qt.RightButton && containsMouse)
                                menuMaker.item.popup()
                        }
                    }

                    states: State {
                        name: "dragged"
                        when: chip.dragged
                        ParentChange { target: chip; parent: stripRoot }
                        PropertyChanges { target: chip; z: 100 }
                    }
                }

                // Made on the block's first right press: a menu on every block would build all its
                // entries for each block the strip shows.
                Loader {
                    id: menuMaker
                    objectName: "blockMenuMaker"
                    active: false
                    sourceComponent: Component {
                        BlockMenu {
                            parent: wrap
                            key: wrap.key
                            index: wrap.index
                            item: wrap.item
                        }
                    }
                }
            }
        }

        Btn {
            id: addBtn
            objectName: "addBtn"

            Layout.preferredWidth: 34
            text: "+"
            tint: Tema.hi
            textColor: Tema.acc
            font.family: Tema.font
            font.pixelSize: 20

            ToolTip.visible: hovered && !addMenu.visible
            ToolTip.text: qsTr("Aggiungi alla scaletta")

            onClicked: addMenu.popup()

            Menu {
                id: addMenu
                objectName: "addMenu"

                MenuItem {
                    text: qsTr("Dalla libreria…")
                    onTriggered: UiState.panel = "libreria"
                }
                MenuItem {
                    text: qsTr("Nuovo testo da scrivere")
                    onTriggered: {
                        const before = Show.currentUid
                        Show.addNewText()
                        // A song that could not be made leaves another block current: no dialog.
                        if (Show.currentUid !== "" && Show.currentUid !== before)
                            UiState.openSongDialog(Show.currentInfo.songId)
                    }
                }
                MenuItem {
                    text: qsTr("Blocco vuoto (immagini, video, presentazioni)")
                    onTriggered: Show.addEmptyBlock()
                }
                MenuSeparator {}
                MenuItem {
                    text: qsTr("Importa…")
                    onTriggered: UiState.openImport()
                }
            }
        }
    }

    Rectangle {
        id: insertLine
        objectName: "insertLine"

        visible: drop.containsDrag && stripRoot.dropIndex >= 0
        x: stripRoot.xOfIndex(stripRoot.dropIndex)
        y: 6
        width: 3
        height: stripRoot.height - 12
        radius: 1.5
        color: Tema.sel
    }

    DropArea {
        id: drop
        objectName: "drop"

        anchors.fill: parent
        keys: [stripRoot.keyElemento, stripRoot.keyCanzone, stripRoot.keyMedia, "text/uri-list"]

        onPositionChanged: (drag) => stripRoot.dropIndex = stripRoot.indexAtX(drag.x)
        onExited: stripRoot.dropIndex = -1
        onDropped: (drag) => {
            stripRoot.dropAt(drag)
            stripRoot.dropIndex = -1
            drag.accept(drag.proposedAction)
        }
    }
}
