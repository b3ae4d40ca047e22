import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Bringing outside material into the library and the rundown. The dialog imports nothing itself:
// each route hands its files to the core, and the report of the last import stays at the bottom
// until the next opening.
Sheet {
    id: dialog

    property string report: ""
    // Whether the core marked the report's notice as a failure: then it is drawn as a warning.
    property bool reportFailed: false
    // The ProPresenter libraries found at the last opening, each with its "scelta" tick.
    property var libs: []
    // The notices of the import under way, with their failure marks; null between imports.
    property var heard: null
    // Song imports whose report comes after their call, by the number the core gave them
    // (Show.lastSongReading): the line of the report their reading line stands in, and its text.
    property var waiting: ({})
    // The core's line about the presentations the last import started: in the report it follows
    // the jobs still running and goes when they end.
    property string jobsLine: ""
    readonly property string shownReport: {
        if (jobsLine === "")
            return report
        const parts = report.split(" · ")
        const at = parts.lastIndexOf(jobsLine)
        if (at < 0)
            return report
        if (Show.pendingImports > 0)
            parts[at] = dialog.preparing(Show.pendingImports)
        else
            parts.splice(at, 1)
        return parts.join(" · ")
    }

    // The same text the core writes when it starts the jobs.
    function preparing(count) {
        return qsTranslate("ShowController", "Presentazioni in preparazione: %1").arg(count)
    }

    function show() {
        libs = Show.proPresenterLibraries().map(lib => Object.assign({}, lib, { "scelta": false }))
        report = ""
        jobsLine = ""
        reportFailed = false
        waiting = {}
        open()
    }

    // One import call: its report, whether its own notice came marked as a failure, and the
    // number of its song import when that one's report is still to come (else 0).
    function deliver(call) {
        heard = []
        const before = Show.lastSongReading()
        const text = call()
        const failed = heard.some(notice => notice.text === text && notice.failed)
        heard = null
        const reading = Show.lastSongReading() !== before ? Show.lastSongReading() : 0
        return { "text": text, "failed": failed, "reading": reading }
    }

    // The reading line of a call's song import stands in that line of the report until its
    // report comes.
    function awaitSongs(result, line) {
        if (result.reading > 0)
            waiting[result.reading] = line
    }

    function songsReported(reading, text, failed) {
        if (!(reading in waiting))
            return
        const line = waiting[reading]
        delete waiting[reading]
        const lines = report.split("\n")
        const parts = lines[line].split(" · ")
        // The core's reading line without its count; a library's line begins with its name.
        const interim = qsTranslate("ShowController", "Canzoni in lettura: %1")
        const prefix = interim.slice(0, interim.indexOf("%1"))
        const at = parts.findIndex(part => part.indexOf(prefix) >= 0)
        if (at < 0)
            return
        parts[at] = parts[at].slice(0, parts[at].indexOf(prefix)) + text
        lines[line] = parts.join(" · ")
        report = lines.join("\n")
        reportFailed = reportFailed || failed
    }

    function showReport(text, failed) {
        jobsLine = ""
        report = text
        reportFailed = failed
        waiting = {}
    }

    function chooseSongs(files) {
        const result = deliver(() => addToo.checked ? Show.importFilesAt(files, -1)
                                                    : Show.importFiles(files))
        showReport(result.text, result.failed)
        awaitSongs(result, 0)
    }

    function chooseSlides(files) {
        const before = Show.pendingImports
        const result = deliver(() => Show.dropOnBlock("", files))
        showReport(result.text, result.failed)
        awaitSongs(result, 0)
        if (Show.pendingImports > before)
            jobsLine = preparing(Show.pendingImports - before)
    }

    function chooseBackgrounds(files) {
        const result = deliver(() => Show.importBackgrounds(files, UiState.category))
        showReport(result.text, result.failed)
    }

    // A copy with that one row copied too, so everything bound to libs is evaluated again.
    function chooseLibrary(index, chosen) {
        const copy = libs.slice()
        copy[index] = Object.assign({}, copy[index], { "scelta": chosen })
        libs = copy
    }

    function importLibraries() {
        const lines = []
        const results = []
        let failed = false
        for (const lib of libs) {
            if (!lib.scelta)
                continue
            const result = deliver(() => Show.importFolder(lib.percorso))
            lines.push(lib.nome + ": " + result.text)
            results.push(result)
            failed = failed || result.failed
        }
        showReport(lines.join("\n"), failed)
        results.forEach((result, line) => awaitSongs(result, line))
    }

    width: 640
    title: qsTr("Importa")

    Connections {
        target: Show
        function onMessage(text) {
            if (dialog.heard)
                dialog.heard.push({ "text": text, "failed": Show.messageFailed })
        }
        function onSongFilesReported(reading, text, failed) {
            dialog.songsReported(reading, text, failed)
        }
    }

    // One route: a framed column under its icon and title.
    component Section: Rectangle {
        id: section

        property string title: ""
        // Not "icon": the toolkit's items already have one, and the picture did not show.
        property string iconName: ""
        default property alias content: column.data

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 24
        radius: 10
        color: Tema.bg
        border.color: Tema.line

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 8

            RowLayout {
                spacing: 8

                Icon {
                    name: section.iconName
                    color: Tema.ink
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                }

                Text {
                    Layout.fillWidth: true
                    text: section.title
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
            }
        }
    }

    component Explanation: Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    component AccentBtn: Btn {
        tint: Tema.acc
        textColor: Tema.onAcc
    }

    Section {
        objectName: "songsSection"
        title: qsTr("Canzoni da file")
        iconName: "musica"

        Explanation {
            text: qsTr("ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            CheckBox {
                id: addToo
                objectName: "addToo"
                Layout.fillWidth: true
                text: qsTr("Aggiungi anche alla scaletta, dopo il blocco attivo")
            }

            AccentBtn {
                objectName: "chooseSongs"
                text: qsTr("Scegli file…")
                onClicked: songFiles.open()
            }
        }
    }

    Section {
        objectName: "librariesSection"
        title: qsTr("Librerie di ProPresenter su questo %1").arg(UiState.computer)
        iconName: "libreria"

        Explanation {
            objectName: "noLibraries"
            visible: dialog.libs.length === 0
            text: qsTr("Nessuna libreria di ProPresenter trovata.")
        }

        Repeater {
            model: dialog.libs

            CheckBox {
                objectName: "library" + index
                required property var modelData
                required property int index
                Layout.fillWidth: true
                text: qsTr("%1 · %n file", "", modelData.file).arg(modelData.nome)
                checked: modelData.scelta
                onToggled: dialog.chooseLibrary(index, checked)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: dialog.libs.length > 0
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTr("Si importano solo le presentazioni con testo; quelle già importate vengono saltate.")
                wrapMode: Text.WordWrap
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: Tema.fsLabel
            }

            Btn {
                objectName: "importLibraries"
                text: qsTr("Importa le librerie scelte")
                enabled: dialog.libs.some(lib => lib.scelta)
                onClicked: dialog.importLibraries()
            }
        }
    }

    Section {
        objectName: "slidesSection"
        title: qsTr("Slide: presentazioni, immagini e video")
        iconName: "presentazione"

        Explanation {
            text: qsTr("PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.")
        }

        RowLayout {
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }

            AccentBtn {
                objectName: "chooseSlides"
                text: qsTr("Scegli presentazioni o media…")
                onClicked: presFiles.open()
            }
        }
    }

    Section {
        objectName: "backgroundsSection"
        title: qsTr("Sfondi: video e immagini")
        iconName: "sfondo"

        Explanation {
            text: qsTr("MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.")
        }

        RowLayout {
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }

            Btn {
                objectName: "chooseBackgrounds"
                text: qsTr("Scegli video o immagini…")
                onClicked: mediaFiles.open()
            }
        }
    }

    Text {
        objectName: "importReport"
        Layout.fillWidth: true
        visible: text !== ""
        text: dialog.shownReport
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: dialog.reportFailed ? Tema.warn : Tema.ok
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    buttons: [
        Btn {
            objectName: "importClose"
            text: qsTr("Chiudi")
            onClicked: dialog.close()
        }
    ]

    // A cancelled picker changes nothing: only an accepted one calls its route.
    FileChooser {
        id: songFiles
        objectName: "songFiles"
        title: qsTr("Canzoni da importare")
        kind: "canzoni"
        nameFilters: [qsTr("Canzoni (*.pro *.xml *.txt)"), qsTr("Tutti i file (*)")]
        onAccepted: dialog.chooseSongs(selectedFiles)
    }

    FileChooser {
        id: presFiles
        objectName: "presFiles"
        title: qsTr("Presentazioni, immagini o video")
        kind: "presentazioni"
        nameFilters: [qsTr("Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)"), qsTr("Tutti i file (*)")]
        onAccepted: dialog.chooseSlides(selectedFiles)
    }

    FileChooser {
        id: mediaFiles
        objectName: "mediaFiles"
        title: qsTr("Sfondi da aggiungere")
        kind: "sfondi"
        nameFilters: [qsTr("Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)")]
        onAccepted: dialog.chooseBackgrounds(selectedFiles)
    }
}
