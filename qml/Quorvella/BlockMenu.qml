import QtQuick
import QtQuick.Controls
import Quorvella

// The context menu of one block of the current rundown. The owner sets the block's row; every
// entry is one call on Show or one request through UiState.
Menu {
    id: blockMenu

    property string key: ""
    property int index: -1
    property var item: ({})

    readonly property string tipo: item && item.tipo ? item.tipo : ""
    readonly property var slideTemplates: Show.templates.filter(t => t.uso === "slide")

    // The block's own uid at the time of the choice: a prompt answered later still names it.
    function askArrangement() {
        const uid = key
        Show.selectItem(uid)
        const order = Show.currentInfo.ordine || []
        UiState.askText(qsTr("Arrangiamento per questa scaletta"),
                        qsTr("Sigle dei gruppi in ordine, es. S1 R S2 R B R"),
                        order.join(" "), t => Show.setItemOrder(uid, t))
    }

    function askRename() {
        const uid = key
        UiState.askText(qsTr("Rinomina blocco"), qsTr("Nome"), item.titolo || "",
                        t => Show.renameItem(uid, t))
    }

    function editSong() {
        Show.selectItem(key)
        UiState.openSongDialog(Show.currentInfo.songId || "")
    }

    // One entry per rundown of the event, the current one disabled: a copy or a move there.
    component ScalettaMenu: Menu {
        id: sub

        property string blockKey: ""
        property bool move: false

        enabled: Show.scalette.count > 1

        Instantiator {
            model: Show.scalette
            delegate: MenuItem {
                required property var item
                required property int index
                readonly property string nome: item && item.nome ? item.nome : ""
                text: item && item.giorno ? item.giorno + " · " + nome : nome
                enabled: index !== Show.currentScaletta
                onTriggered: Show.transferItem(sub.blockKey, index, sub.move)
            }
            onObjectAdded: (i, entry) => sub.insertItem(i, entry)
            onObjectRemoved: (i, entry) => sub.removeItem(entry)
        }
    }

    MenuItem {
        objectName: "moveBefore"
        text: qsTr("◀ Sposta prima")
        enabled: blockMenu.index > 0
        onTriggered: Show.moveItem(blockMenu.key, -1)
    }
    MenuItem {
        objectName: "moveAfter"
        text: qsTr("Sposta dopo ▶")
        enabled: blockMenu.index < Show.items.count - 1
        onTriggered: Show.moveItem(blockMenu.key, 1)
    }
    MenuSeparator {}
    Menu {
        id: templateMenu
        objectName: "templateMenu"
        title: qsTr("Template")

        // Keyed: every block of the strip has this menu, and a change of the library's
        // templates then makes items only for the templates that are new.
        Instantiator {
            model: KeyedRows {
                rows: blockMenu.slideTemplates
            }
            delegate: MenuItem {
                id: templateItem
                required property var item
                text: item.nome
                checkable: true
                checked: item.id === blockMenu.item.template
                onTriggered: {
                    Show.setItemTemplate(blockMenu.key, templateItem.item.id)
                    // The click toggled the mark; the block's template decides it again.
                    checked = Qt.binding(() => templateItem.item.id === blockMenu.item.template)
                }
            }
            onObjectAdded: (i, entry) => templateMenu.insertItem(i, entry)
            onObjectRemoved: (i, entry) => templateMenu.removeItem(entry)
        }
    }
    MenuItem {
        objectName: "rename"
        text: qsTr("Rinomina…")
        visible: blockMenu.tipo === "libero"
        onTriggered: blockMenu.askRename()
    }
    MenuItem {
        objectName: "arrangement"
        text: qsTr("Arrangiamento…")
        visible: blockMenu.tipo === "canzone"
        onTriggered: blockMenu.askArrangement()
    }
    MenuItem {
        objectName: "songText"
        text: qsTr("Modifica testo della canzone…")
        visible: blockMenu.tipo === "canzone"
        onTriggered: blockMenu.editSong()
    }
    MenuSeparator {}
    ScalettaMenu {
        objectName: "copyMenu"
        title: qsTr("Copia in")
        blockKey: blockMenu.key
        move: false
    }
    ScalettaMenu {
        objectName: "moveMenu"
        title: qsTr("Sposta in")
        blockKey: blockMenu.key
        move: true
    }
    MenuSeparator {}
    MenuItem {
        objectName: "remove"
        text: qsTr("Togli dalla scaletta")
        onTriggered: Show.removeItem(blockMenu.key)
    }
}
