import QtQuick
import QtQuick.Dialogs
import Quorvella

// The dialog that adds files: several at once, opening in the user's Pictures or Videos folder
// (or Documents, where a file is saved). On this system it is the toolkit's own dialog drawn
// inside the window; three things of it are set right once it shows: its path bar, white whatever
// the theme, and its "File name" and "Filter" labels, which no catalogue of the toolkit on this
// system translates.
FileDialog {
    id: chooser

    // "immagini", "video" or "documenti": the folder it opens in.
    property string startIn: "immagini"

    // The parts of the toolkit's dialog found once it showed (tests read them).
    property Item pathBar: null
    property Item filterLabel: null
    property Item fileNameLabel: null

    function fitTheDialog() {
        const window = chooser.parentWindow
        if (!visible || !window || !window.contentItem)
            return
        // The dialog lives in the window's overlay, beside the content: start from the root.
        let root = window.contentItem
        while (root.parent)
            root = root.parent
        const pending = [root]
        while (pending.length > 0) {
            const item = pending.pop()
            if (item.upButton !== undefined && item.textField !== undefined && item.background)
                pathBar = item
            else if (item.text === "Filter" && item.font !== undefined)
                filterLabel = item
            else if (item.text === "File name" && item.font !== undefined)
                fileNameLabel = item
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        if (pathBar) {
            pathBar.background.color = Tema.field
            pathBar.background.border.color = Tema.fieldLine
        }
        if (filterLabel)
            filterLabel.text = qsTr("Filtro")
        if (fileNameLabel)
            fileNameLabel.text = qsTr("Nome del file")
    }

    fileMode: FileDialog.OpenFiles
    currentFolder: UiPlatform.startFolder(startIn)

    onVisibleChanged: if (visible) Qt.callLater(fitTheDialog)
}
