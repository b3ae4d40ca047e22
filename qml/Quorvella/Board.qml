import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The active block of the rundown as a grid of slide thumbnails: a plain click puts a slide on air
// (or blanks it when it is on air already), Ctrl and Shift choose several, Delete removes the
// chosen slides of a free block. The selection lives in UiState, where the window's copy and
// paste keys read it. Above the grid a header names the block and adds slides to free blocks;
// side bars lead to the neighbouring blocks; menus, slide drags and drops complete it.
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
    // The grid's rows made and shown, without the rows a view keeps ready beyond its edges; -1
    // for all of them with those. While the window draws its content for the first time they
    // come a few a frame, so no one frame makes and draws them all.
    property int shownRows: -1
    // False while the first rows come in: the texts' shadows follow a frame later, so the first
    // drawing of the templates' shapes and of the shadows' effect do not fall in one frame.
    property bool shadowsShown: true
    property int dropIndex: -1
    property string selectionUid: ""
    property int anchorIndex: -1
    property int lastIndex: -1

    readonly property string keySlide: "application/x-quorvella-slide"
    readonly property string keyMedia: "application/x-quorvella-media"
    readonly property string keyCanzone: "application/x-quorvella-canzone"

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

    // The core copies in block order, so the copies land together after the slide listed last.
    function duplicate(keys) {
        if (!keys || keys.length === 0)
            return
        Show.copySlides(Show.currentUid, keys)
        Show.pasteSlides(Show.currentUid, keys[keys.length - 1])
    }

    // The insertion index for a point of the grid: the cell under it, plus one past its middle;
    // a point on no cell means the end of the block.
    function indexAt(x, y) {
        const p = grid.mapToItem(grid.contentItem, x, y)
        const i = grid.indexAt(p.x, p.y)
        if (i < 0)
            return Show.slides.count
        const cell = grid.itemAtIndex(i)
        return cell && p.x > cell.x + cell.width / 2 ? i + 1 : i
    }

    // The block's uid at the time of the request: a prompt answered later still names it.
    function askRename() {
        const uid = Show.currentUid
        UiState.askText(qsTr("Rinomina blocco"), qsTr("Nome"), info.titolo || "",
                        name => Show.renameItem(uid, name))
    }

    // The new slide is in the block before its editor opens: a cancelled editor keeps it.
    function editNew(key) {
        UiState.openSlideEditor(Show.currentUid, key)
    }

    function dropOnSlides(drag) {
        const uid = Show.currentUid
        if (drag.keys.indexOf(keyMedia) >= 0) {
            const media = UiState.ownPayload(drag, "media")
            if (media) {
                if (Show.currentInfo.tipo === "libero")
                    Show.addMediaTo(media.id, uid, indexAt(drag.x, drag.y), -1)
                else
                    Show.addMediaTo(media.id, "", -1, -1)
            }
            return
        }
        const payload = UiState.ownPayload(drag, "slide")
        if (drag.keys.indexOf(keySlide) < 0 || !payload)
            return
        const at = indexAt(drag.x, drag.y)
        const from = Show.slides.indexOfKey(payload.id)
        // Its own place and the place right after it leave the order as it is.
        if (from >= 0 && at !== from && at !== from + 1)
            Show.moveSlide(uid, payload.id, at > from ? at - 1 : at)
    }

    function dropOnCard(drag) {
        const keys = drag.keys
        if (keys.indexOf(keyMedia) >= 0) {
            const media = UiState.ownPayload(drag, "media")
            if (media)
                Show.addMediaTo(media.id, Show.currentInfo.tipo === "libero" ? Show.currentUid : "",
                                -1, -1)
        } else if (keys.indexOf(keyCanzone) >= 0) {
            const song = UiState.ownPayload(drag, "canzone")
            if (song)
                Show.addSong(song.id)
        } else if (drag.hasUrls) {
            if (Show.currentUid !== "")
                Show.dropOnBlock(Show.currentUid, drag.urls)
            else
                Show.dropFiles(drag.urls, Show.currentIndex + 1)
        }
    }

    // The slide put on air is brought into view, also by a key or the remote.
    onLiveIndexChanged: if (liveIndex >= 0) grid.positionViewAtIndex(liveIndex, GridView.Contain)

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

    // A narrow bar beside the card that leads to the previous (dir -1) or the next block; without
    // a target it is faded and inert.
    component SideBar: Rectangle {
        id: sb

        property int dir: -1
        property var target: null
        readonly property bool hot: sma.containsMouse && target !== null

        Layout.preferredWidth: 30
        Layout.fillHeight: true
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        radius: 9
        color: hot ? Tema.hi : "transparent"
        border.width: 1
        border.color: hot ? Tema.line : "transparent"
        opacity: target ? 1 : 0.3

        ToolTip.visible: hot
        ToolTip.delay: 400
        ToolTip.text: (dir < 0 ? qsTr("Blocco precedente (PgUp): %1")
                               : qsTr("Blocco successivo (PgDn): %1"))
                      .arg(target ? target.titolo || "" : "")

        Icon {
            objectName: "sideArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 18
            height: 18
            name: sb.dir < 0 ? "sinistra" : "destra"
            color: sma.containsMouse ? Tema.ink : Tema.mut
        }

        Rectangle {
            objectName: "sideDot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            width: 8
            height: 8
            radius: 4
            visible: sb.target !== null
            color: sb.target ? Tema.tipoColore[sb.target.tipo] || Tema.mut : Tema.mut
        }

        Text {
            objectName: "sideTitle"
            anchors.centerIn: parent
            width: Math.max(0, sb.height - 130)
            rotation: sb.dir < 0 ? -90 : 90
            horizontalAlignment: Text.AlignHCenter
            text: sb.target ? sb.target.titolo || "" : ""
            color: sma.containsMouse ? Tema.ink : Tema.mut
            font.family: Tema.font
            font.pixelSize: Tema.fsSmall
            font.weight: 600
            elide: Text.ElideRight
        }

        MouseArea {
            id: sma
            objectName: "sideArea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: sb.target !== null
            cursorShape: Qt.PointingHandCursor
            onClicked: Show.selectRelative(sb.dir)
        }
    }

    FileChooser {
        id: addFiles
        objectName: "addFiles"

        // The chosen files go to the core, which sorts them into slides, presentations and songs.
        function takeFiles(urls) {
            Show.dropOnBlock(Show.currentUid, urls)
        }

        title: qsTr("Aggiungi file al blocco")
        kind: "media"
        nameFilters: [qsTr("Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)"),
                      qsTr("Tutti i file (*)")]
        onAccepted: takeFiles(selectedFiles)
    }

    Menu {
        id: blankMenu
        objectName: "blankMenu"

        MenuItem {
            text: qsTr("Incolla in fondo") + UiState.keys("\t⌘V")
            enabled: Show.canPaste && board.info.tipo !== "bibbia" && board.info.tipo !== "passo"
            onTriggered: {
                const n = Show.slides.count
                Show.pasteSlides(Show.currentUid, n > 0 ? Show.slides.get(n - 1).key : "")
            }
        }
        MenuSeparator { visible: board.free && board.editable }
        MenuItem {
            text: qsTr("Aggiungi una slide di testo")
            visible: board.free && board.editable
            onTriggered: Show.addFreeTextSlide(Show.currentUid)
        }
        MenuItem {
            text: qsTr("Aggiungi una composizione")
            visible: board.free && board.editable
            onTriggered: board.editNew(Show.addComposition(Show.currentUid, ""))
        }
        MenuItem {
            text: qsTr("Aggiungi immagini, video o presentazioni…")
            visible: board.free && board.editable
            onTriggered: addFiles.open()
        }
        MenuItem {
            text: qsTr("Rinomina il blocco…")
            visible: board.free && board.editable
            onTriggered: board.askRename()
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Modifica il template…")
            onTriggered: UiState.openTemplateEditor(board.info.template || "")
        }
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

        SideBar {
            objectName: "prevBar"
            dir: -1
            target: board.prevItem
            visible: Show.items.count > 0
        }

        Card {
            id: blockCard
            objectName: "blockCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 10
            Layout.bottomMargin: 14
            elevation: 2
            border.color: drop.containsDrag ? Tema.sel : Tema.cardLine
            border.width: drop.containsDrag ? 2 : 1

            // Below the body, so a drag over the slides reaches slideDrop first: media dropped
            // there go in at the insertion line, here only around the slides.
            DropArea {
                id: drop
                objectName: "drop"
                anchors.fill: parent
                keys: ["text/uri-list", board.keyCanzone, board.keyMedia]
                onDropped: drag => {
                    board.dropOnCard(drag)
                    drag.accept(drag.proposedAction)
                }
            }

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
                    text: qsTr("Cerca una canzone o un passo in alto, usa + nella scaletta,") + "\n"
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

                RowLayout {
                    id: header
                    objectName: "header"
                    Layout.fillWidth: true
                    spacing: 10

                    Rectangle {
                        objectName: "typeBadge"
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        radius: 7
                        color: Tema.tipoColore[board.info.tipo] || Tema.hi

                        Icon {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            name: Tema.tipoIcona[board.info.tipo] || ""
                            color: Tema.onColor
                        }
                    }

                    Text {
                        objectName: "blockTitle"
                        text: board.info.titolo || ""
                        color: Tema.ink
                        font.family: Tema.font
                        font.pixelSize: Tema.fsTitle
                        font.weight: 700

                        MouseArea {
                            objectName: "titleArea"
                            anchors.fill: parent
                            enabled: board.free && board.editable
                            cursorShape: enabled ? Qt.IBeamCursor : Qt.ArrowCursor
                            onDoubleClicked: board.askRename()
                        }
                    }

                    // A long song's chips scroll within the header instead of widening the
                    // board: the header's minimum width would set the cells' width.
                    Flickable {
                        id: chipStrip
                        objectName: "chipStrip"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: chipRow.implicitWidth
                        Layout.maximumWidth: chipRow.implicitWidth
                        Layout.preferredHeight: 24
                        visible: chipRow.implicitWidth > 0
                        clip: true
                        contentWidth: chipRow.implicitWidth
                        contentHeight: 24
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds

                        // The on-air group's chip is scrolled into view, as the grid does for
                        // its slide.
                        function bringIntoView(item) {
                            if (width <= 0)
                                return
                            if (item.x < contentX)
                                contentX = item.x
                            else if (item.x + item.width > contentX + width)
                                contentX = Math.min(item.x + item.width - width,
                                                    Math.max(0, contentWidth - width))
                        }

                        onWidthChanged: {
                            for (let i = 0; i < chipRow.children.length; ++i) {
                                if (chipRow.children[i].lit)
                                    bringIntoView(chipRow.children[i])
                            }
                        }

                        Row {
                            id: chipRow
                            spacing: 10

                            Repeater {
                                objectName: "chips"
                                model: board.info.tipo === "canzone" ? board.info.ordine || [] : []

                                Rectangle {
                                    id: chip
                                    objectName: "chip"

                                    required property string modelData
                                    required property int index
                                    readonly property var inizi: board.info.inizi || []
                                    readonly property int start: index < inizi.length ? inizi[index] : -1
                                    // The first slide of the next entry that has slides: entries of
                                    // missing or empty groups in between do not end this one.
                                    readonly property int end: {
                                        for (let i = index + 1; i < inizi.length; ++i) {
                                            if (inizi[i] >= 0)
                                                return inizi[i]
                                        }
                                        return -1
                                    }
                                    readonly property color base: modelData.charAt(0) === "R" ? "#33E08A2E"
                                                                : modelData.charAt(0) === "B" ? "#332F8F83"
                                                                : "#337C66DC"
                                    readonly property bool lit: board.liveIndex >= 0 && start >= 0
                                                                && board.liveIndex >= start
                                                                && (end < 0 || board.liveIndex < end)

                                    width: chipText.implicitWidth + 16
                                    height: 24
                                    radius: 6
                                    onLitChanged: if (lit) chipStrip.bringIntoView(chip)
                                    // The row places its chips after they are made.
                                    onXChanged: if (lit) chipStrip.bringIntoView(chip)
                                    color: cma.containsMouse ? Qt.lighter(base, 1.4) : base
                                    border.width: lit ? 1.5 : 0
                                    border.color: Tema.live

                                    ToolTip.visible: cma.containsMouse
                                    ToolTip.text: qsTr("Manda in onda l'inizio di %1").arg(modelData)

                                    Text {
                                        id: chipText
                                        anchors.centerIn: parent
                                        text: chip.modelData
                                        color: Tema.ink
                                        font.family: Tema.font
                                        font.pixelSize: Tema.fsLabel
                                        font.weight: 700
                                    }

                                    MouseArea {
                                        id: cma
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        enabled: chip.start >= 0
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            grid.positionViewAtIndex(chip.start, GridView.Beginning)
                                            Show.take(Show.slides.get(chip.start).key || "")
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "subtitle"
                        visible: board.info.tipo !== "canzone"
                        text: board.info.sottotitolo || ""
                        color: Tema.mut
                        font.family: Tema.font
                        font.pixelSize: Tema.fsSmall
                    }

                    Text {
                        objectName: "warnings"
                        readonly property var avvisi: board.info.avvisi || []
                        visible: avvisi.length > 0
                        text: "⚠ " + avvisi.join(" · ")
                        color: Tema.warn
                        font.family: Tema.font
                        font.pixelSize: Tema.fsLabel
                    }

                    RowLayout {
                        objectName: "pendingImports"
                        visible: Show.pendingImports > 0
                        spacing: 6

                        BusyIndicator {
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                            padding: 0
                            running: parent.visible
                        }
                        Text {
                            text: qsTr("Preparo le slide…")
                            color: Tema.mut
                            font.family: Tema.font
                            font.pixelSize: Tema.fsSmall
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Text {
                        objectName: "selectionCount"
                        readonly property int n: UiState.selectedSlides.length
                        visible: n > 1
                        text: UiState.keys(qsTr("%n scelte · ⌘C copia", "", n)
                                           + (board.free && board.editable ? qsTr(" · ⌫ toglie") : ""))
                        color: Tema.sel
                        font.family: Tema.font
                        font.pixelSize: Tema.fsSmall
                    }

                    Btn {
                        objectName: "addText"
                        visible: board.free && board.editable
                        iconName: "testo"
                        text: qsTr("Testo")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Aggiungi una slide di testo (usa il template del blocco)")
                        onClicked: Show.addFreeTextSlide(Show.currentUid)
                    }

                    Btn {
                        objectName: "addComposition"
                        visible: board.free && board.editable
                        iconName: "template"
                        text: qsTr("Composizione")
                        ToolTip.visible: hovered && !compMenu.visible
                        ToolTip.text: qsTr("Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei")
                        onClicked: compMenu.popup()

                        Menu {
                            id: compMenu
                            objectName: "compMenu"

                            readonly property var slideTemplates:
                                Show.templates.filter(t => !t.uso || t.uso === "slide")

                            MenuItem {
                                text: qsTr("Vuota")
                                onTriggered: board.editNew(Show.addComposition(Show.currentUid, ""))
                            }
                            Menu {
                                id: compInputs
                                objectName: "compInputs"
                                title: qsTr("Con gli ingressi video")

                                function add(layout) {
                                    board.editNew(Show.addInputComposition(Show.currentUid, layout))
                                }

                                MenuItem {
                                    text: qsTr("Un ingresso a tutto schermo")
                                    onTriggered: compInputs.add("uno")
                                }
                                MenuItem {
                                    text: qsTr("Due affiancati")
                                    onTriggered: compInputs.add("due")
                                }
                                MenuItem {
                                    text: qsTr("Riquadro nell'angolo")
                                    onTriggered: compInputs.add("riquadro")
                                }
                                MenuItem {
                                    text: qsTr("Quattro in griglia")
                                    onTriggered: compInputs.add("quattro")
                                }
                            }
                            Menu {
                                id: compFrom
                                objectName: "compFrom"
                                title: qsTr("Da un template")

                                // Keyed: a change of the library's templates makes items
                                // only for the templates that are new.
                                Instantiator {
                                    model: KeyedRows {
                                        rows: compMenu.slideTemplates
                                    }
                                    delegate: MenuItem {
                                        required property var item
                                        text: item.nome
                                        onTriggered: board.editNew(
                                                         Show.addComposition(Show.currentUid,
                                                                             item.id))
                                    }
                                    onObjectAdded: (i, entry) => compFrom.insertItem(i, entry)
                                    onObjectRemoved: (i, entry) => compFrom.removeItem(entry)
                                }
                            }
                        }
                    }

                    Btn {
                        objectName: "addFilesButton"
                        visible: board.free && board.editable
                        iconName: "piu"
                        text: qsTr("File…")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)")
                                          .arg(UiState.fromFiles)
                        onClicked: addFiles.open()
                    }

                    RowLayout {
                        spacing: 4

                        Rectangle {
                            Layout.preferredWidth: 8
                            Layout.preferredHeight: 6
                            radius: 1
                            color: Tema.mut
                        }
                        Slider {
                            objectName: "sizeSlider"
                            Layout.preferredWidth: 110
                            from: 8
                            to: 2
                            stepSize: 1
                            snapMode: Slider.SnapAlways
                            // The binding stays: Ctrl++ and Ctrl+− move the handle too.
                            value: UiState.perRow
                            onMoved: UiState.perRow = Math.round(value)
                            ToolTip.visible: hovered
                            ToolTip.text: UiState.keys(qsTr("Dimensione delle slide (⌘+ / ⌘−)"))
                        }
                        Rectangle {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 11
                            radius: 2
                            color: Tema.mut
                        }
                    }
                }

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
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: board.shownRows < 0 ? parent.height
                                                    : Math.min(parent.height, board.shownRows * cellHeight)
                        // The views' own default beyond the edges.
                        cacheBuffer: board.shownRows < 0 ? 320 : 0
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
                            // Only a change of kind picks the template again: an edit leaves it.
                            readonly property bool composed: !!(item && item.composizione)

                            width: grid.cellWidth
                            height: grid.cellHeight

                            Thumb {
                                id: thumb
                                objectName: "slideThumb"
                                x: 7
                                y: 7
                                width: cell.width - 14
                                height: cell.height - 14
                                template: UiState.templateFor({ composizione: cell.composed })
                                content: cell.item
                                shadows: board.shadowsShown
                                label: cell.item.etichetta ? cell.item.etichetta : ""
                                repeat: cell.item.ripetuta === true
                                modified: cell.item.stile ? Object.keys(cell.item.stile).length > 0
                                                          : false
                                isLive: board.liveIndex === cell.index
                                selected: board.isSelected(cell.key) && !isLive
                                dragTarget: board.free && board.editable ? thumb : null

                                onClicked: modifiers => board.clickSlide(cell.index, cell.key,
                                                                         modifiers)
                                onRightClicked: {
                                    board.menuSelection(cell.key)
                                    slideMenuMaker.active = true
                                    slideMenuMaker.item.popup()
                                }

                                Drag.active: dragging
                                Drag.source: cell
                                Drag.keys: [board.keySlide]
                                Drag.hotSpot.x: width / 2
                                Drag.hotSpot.y: height / 2
                                Drag.onActiveChanged: {
                                    if (Drag.active)
                                        UiState.dragPayload = { "tipo": "slide", "id": cell.key }
                                }
                                // The drop first, while the drag is still on; then back home.
                                onDragFinished: {
                                    Drag.drop()
                                    x = 7
                                    y = 7
                                }
                                // A cancelled drag ends without dragFinished.
                                onDraggingChanged: {
                                    if (dragging)
                                        return
                                    x = 7
                                    y = 7
                                }

                                states: State {
                                    name: "dragged"
                                    when: thumb.dragging
                                    ParentChange { target: thumb; parent: board }
                                    PropertyChanges { target: thumb; z: 100; opacity: 0.85 }
                                }
                            }

                            // Made on the first right click: a menu in every cell would build a dozen
                            // entries per slide each time a block is shown.
                            Loader {
                                id: slideMenuMaker
                                active: false
                                sourceComponent: Component {
                                    Menu {
                                        id: slideMenu
                                        objectName: "slideMenu"
                                        parent: cell

                                        readonly property int chosen: UiState.selectedSlides.length
                                        readonly property bool isMedia: !!cell.item.tipoMedia
                                        readonly property bool video: cell.item.tipoMedia === "video"
                                        readonly property bool composition: cell.item.composizione === true
                                        readonly property bool song: board.info.tipo === "canzone"
                                        readonly property bool inFree: board.free && board.editable
                                        readonly property var style: cell.item.stile || ({})

                                        MenuItem {
                                            text: qsTr("Modifica slide…")
                                            visible: !slideMenu.video
                                            enabled: !slideMenu.isMedia
                                            onTriggered: UiState.openSlideEditor(Show.currentUid, cell.key)
                                        }
                                        MenuItem {
                                            text: qsTr("Taglia il video e ripetizione…")
                                            visible: slideMenu.video
                                            onTriggered: UiState.openVideoEditor(Show.currentUid, cell.key)
                                        }
                                        MenuItem {
                                            text: qsTr("Modifica tutto il blocco…")
                                            visible: slideMenu.song
                                            onTriggered: UiState.openSongDialog(board.info.songId || "")
                                        }
                                        MenuSeparator {}
                                        MenuItem {
                                            text: (slideMenu.chosen > 1 ? qsTr("Copia %n slide", "", slideMenu.chosen)
                                                                        : qsTr("Copia"))
                                                  + UiState.keys("\t⌘C")
                                            onTriggered: UiState.copySelection()
                                        }
                                        MenuItem {
                                            text: qsTr("Incolla dopo questa") + UiState.keys("\t⌘V")
                                            enabled: Show.canPaste && board.info.tipo !== "bibbia"
                                                     && board.info.tipo !== "passo"
                                            onTriggered: Show.pasteSlides(Show.currentUid, cell.key)
                                        }
                                        MenuItem {
                                            text: qsTr("Duplica")
                                            visible: slideMenu.inFree
                                            onTriggered: board.duplicate(UiState.selectedSlides)
                                        }
                                        MenuItem {
                                            text: qsTr("Torna al template")
                                            visible: !slideMenu.composition
                                            enabled: Object.keys(slideMenu.style).length > 0
                                            onTriggered: Show.editSlide(Show.currentUid, cell.key,
                                                                        cell.item.testo || "", {})
                                        }
                                        MenuSeparator {}
                                        MenuItem {
                                            text: qsTr("Modifica il template…")
                                            visible: !slideMenu.composition
                                            enabled: !slideMenu.isMedia
                                            onTriggered: UiState.openTemplateEditor(board.info.template || "")
                                        }
                                        MenuItem {
                                            text: qsTr("Salva come template…")
                                            visible: slideMenu.composition
                                            onTriggered: {
                                                const elements = slideMenu.style.elementi || []
                                                UiState.askText(qsTr("Salva la composizione come template"),
                                                                qsTr("Nome"), qsTr("Composizione"),
                                                                name => UiState.saveCompositionAsTemplate(
                                                                    name, elements))
                                            }
                                        }
                                        MenuSeparator { visible: slideMenu.inFree }
                                        MenuItem {
                                            text: (slideMenu.chosen > 1 ? qsTr("Togli %n slide", "", slideMenu.chosen)
                                                                        : qsTr("Togli dal blocco"))
                                                  + "\t" + UiState.keys("⌫")
                                            visible: slideMenu.inFree
                                            onTriggered: board.removeSelected()
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // Right presses on no cell open the block's menu; on a cell they pass on.
                    MouseArea {
                        objectName: "blankArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onPressed: mouse => {
                            const p = mapToItem(grid.contentItem, mouse.x, mouse.y)
                            if (grid.indexAt(p.x, p.y) >= 0) {
                                mouse.accepted = false
                                return
                            }
                            blankMenu.popup()
                        }
                    }

                    Rectangle {
                        id: insertLine
                        objectName: "insertLine"

                        // The gutter left of the cell at the index, or right of the last cell.
                        readonly property point at: {
                            void grid.contentY
                            void grid.cellWidth
                            void Show.slides.revision
                            const n = Show.slides.count
                            const past = board.dropIndex >= n
                            const ref = grid.itemAtIndex(Math.min(board.dropIndex, n - 1))
                            return ref ? ref.mapToItem(slideArea, past ? ref.width - 2 : 2, 7)
                                       : Qt.point(0, 0)
                        }

                        visible: slideDrop.containsDrag && board.dropIndex >= 0
                        x: at.x - 2
                        y: at.y
                        width: 4
                        height: grid.cellHeight - 14
                        radius: 2
                        color: Tema.sel
                    }

                    DropArea {
                        id: slideDrop
                        objectName: "slideDrop"

                        readonly property bool mediaDrag: !!UiState.dragPayload
                                                          && UiState.dragPayload.tipo === "media"

                        anchors.fill: parent
                        keys: [board.keySlide, board.keyMedia]
                        // No line for media over a block they would not go into.
                        onPositionChanged: drag => {
                            board.dropIndex = !mediaDrag || Show.currentInfo.tipo === "libero"
                                    ? board.indexAt(drag.x, drag.y) : -1
                        }
                        onExited: board.dropIndex = -1
                        onDropped: drag => {
                            board.dropOnSlides(drag)
                            board.dropIndex = -1
                            drag.accept(drag.proposedAction)
                        }
                    }
                }
            }
        }

        SideBar {
            objectName: "nextBar"
            dir: 1
            target: board.nextItem
            visible: Show.items.count > 0
        }
    }
}
