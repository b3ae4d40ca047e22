import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The active block of the rundown as a grid of slide thumbnails: a plain click puts a slide on air
// (or blanks it when it is on air already), Ctrl and Shift choose several, Delete removes the
// chosen slides of a free block. The selection lives in UiState, where the window's copy and
// paste keys read it.
Item {
    id: board

    // Edits that move the slide on air also move its row: the rows' revision is read for that.
    readonly property int liveIndex: {
        void Show.slides.revision
        return Live.textOn ? Show.slides.indexOfKey(Live.textKey) : -1
    }
    readonly property var info: Show.currentInfo
    readonly property bool free: info.tipo === "libero"
    // Slides can be edited while on air too.
    readonly property bool editable: true
    readonly property var prevItem: {
        void Show.items.revision
        const i = Show.currentIndex
        return i > 0 ? Show.items.get(i - 1) : null
    }
    readonly property var nextItem: {
        void Show.items.revision
        const i = Show.currentIndex
        return i >= 0 && i < Show.items.count - 1 ? Show.items.get(i + 1) : null
    }
    property int dropIndex: -1
    property string selectionUid: ""
    property int anchorIndex: -1
    property int lastIndex: -1

    function isSelected(key) {
        return UiState.selectedSlides.indexOf(key) >= 0
    }

    function clickSlide(index, key, modifiers) {
        const chosen = Array.from(UiState.selectedSlides)
        if (modifiers & (Qt.ControlModifier | Qt.MetaModifier)) {
            const at = chosen.indexOf(key)
            if (at >= 0)
                chosen.splice(at, 1)
            else
                chosen.push(key)
            UiState.selectedSlides = chosen
            anchorIndex = index
            return
        }
        if ((modifiers & Qt.ShiftModifier) && anchorIndex >= 0) {
            const range = []
            for (let row = Math.min(anchorIndex, index); row <= Math.max(anchorIndex, index); ++row) {
                // Rows past the end give no key.
                const slide = Show.slides.get(row)
                if (slide.key !== undefined)
                    range.push(slide.key)
            }
            UiState.selectedSlides = range
            return
        }
        UiState.selectedSlides = [key]
        anchorIndex = index
        Show.take(key)
    }

    function menuSelection(key) {
        if (!isSelected(key))
            UiState.selectedSlides = [key]
        return UiState.selectedSlides
    }

    function removeSelected() {
        if (!free || !editable || UiState.selectedSlides.length === 0)
            return
        Show.removeSlides(Show.currentUid, UiState.selectedSlides)
        UiState.selectedSlides = []
    }

    // The block shown when the board is made counts as announced: otherwise the first edit after
    // the start would look like a change of block and drop the selection.
    Component.onCompleted: {
        selectionUid = Show.currentUid
        lastIndex = Show.currentIndex
    }

    Connections {
        target: Show

        // Also after every edit, with the same block still current: then only lastIndex moves.
        function onCurrentChanged() {
            const otherBlock = Show.currentUid !== board.selectionUid
            if (otherBlock && board.lastIndex >= 0 && Show.currentIndex >= 0) {
                blockIn.dir = Show.currentIndex >= board.lastIndex ? 1 : -1
                blockIn.restart()
            }
            board.lastIndex = Show.currentIndex
            if (otherBlock) {
                board.selectionUid = Show.currentUid
                UiState.selectedSlides = []
                board.anchorIndex = -1
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Delete, "Backspace"]
        enabled: !UiState.typing && board.free && board.editable
        onActivated: board.removeSelected()
    }

    // The new block's body enters from the side of its row and swings slightly past its place.
    ParallelAnimation {
        id: blockIn
        objectName: "blockIn"

        property int dir: 1

        NumberAnimation {
            target: blockBody
            property: "opacity"
            from: 0.25
            to: 1
            duration: 240
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: blockShift
            property: "x"
            from: 36 * blockIn.dir
            to: 0
            duration: 440
            easing.type: Easing.OutBack
            easing.overshoot: 0.9
        }
    }

    // The side bars to the previous and next block stand on either side of the card.
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 4

        Card {
            id: blockCard
            objectName: "blockCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 10
            Layout.bottomMargin: 14
            elevation: 2

            ColumnLayout {
                objectName: "emptyRundown"
                anchors.centerIn: parent
                spacing: 10
                visible: Show.items.count === 0

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    name: "scaletta"
                    color: Tema.mut
                }

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Scaletta vuota")
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: Tema.fsSection
                    font.weight: 700
                }

                Text {
                    objectName: "emptyRundownHint"
                    Layout.alignment: Qt.AlignHCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Cerca una canzone o un passo in alto, usa ＋ nella scaletta,") + "\n"
                          + qsTr("oppure trascina qui canzoni o file %1.").arg(UiState.fromFiles)
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: Tema.fsBody
                }
            }

            ColumnLayout {
                id: blockBody
                objectName: "blockBody"
                anchors.fill: parent
                anchors.margins: 14
                spacing: 10
                visible: Show.currentUid !== ""
                transform: Translate {
                    id: blockShift
                    objectName: "blockShift"
                }

                // The block's header row stands here, above the slides.

                Item {
                    id: slideArea
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        objectName: "emptyBlock"
                        anchors.centerIn: parent
                        spacing: 10
                        visible: board.free && Show.slides.count === 0

                        Icon {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 38
                            Layout.preferredHeight: 38
                            name: "immagine"
                            color: Tema.mut
                        }

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("Blocco vuoto")
                            color: Tema.ink
                            font.family: Tema.font
                            font.pixelSize: Tema.fsSection
                            font.weight: 700
                        }

                        Text {
                            objectName: "emptyBlockHint"
                            Layout.alignment: Qt.AlignHCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("Trascina qui %1 immagini, video, PDF o PowerPoint,")
                                      .arg(UiState.fromFiles) + "\n"
                                  + qsTr("oppure usa «Testo» e «File…» qui sopra.")
                            color: Tema.mut
                            font.family: Tema.font
                            font.pixelSize: Tema.fsBody
                        }
                    }

                    // Whole-pixel cells whose thumbnails, inset by 7, are 16:9 to the pixel.
                    GridView {
                        id: grid
                        objectName: "grid"
                        anchors.fill: parent
                        clip: true
                        model: Show.slides
                        cellWidth: Math.floor(width / UiState.perRow)
                        cellHeight: Math.floor((cellWidth - 14) * 9 / 16) + 14
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}

                        delegate: Item {
                            id: cell

                            required property var item
                            required property string key
                            required property int index

                            width: grid.cellWidth
                            height: grid.cellHeight

                            Thumb {
                                id: thumb
                                objectName: "slideThumb"
                                x: 7
                                y: 7
                                width: cell.width - 14
                                height: cell.height - 14
                                template: UiState.templateFor(cell.item)
                                content: cell.item
                                label: cell.item.etichetta ? cell.item.etichetta : ""
                                repeat: cell.item.ripetuta === true
                                modified: cell.item.stile ? Object.keys(cell.item.stile).length > 0
                                                          : false
                                isLive: board.liveIndex === cell.index
                                selected: board.isSelected(cell.key) && !isLive
                                dragTarget: board.free && board.editable ? thumb : null

                                onClicked: modifiers => board.clickSlide(cell.index, cell.key,
                                                                         modifiers)
                                onRightClicked: board.menuSelection(cell.key)
                                // Wherever a drag ends, the slide goes back to its cell.
                                onDraggingChanged: {
                                    if (dragging)
                                        return
                                    x = 7
                                    y = 7
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
