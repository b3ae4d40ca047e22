import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The library's audience-slide templates, each with its preview; the one the active block is
// drawn with is marked. Templates belong to the library: a change applies wherever they are used.
ColumnLayout {
    id: panel
    spacing: 8

    // Read again whenever the library's templates change. The cards follow through a keyed
    // list: a template that stays keeps its card, and its preview draws again only when its
    // stored map changed.
    readonly property var rows: Show.templates.filter(t => !t.uso || t.uso === "slide")
    readonly property bool blockActive: Show.currentUid !== ""
    readonly property var previewContent: ({ "testo": qsTr("Testo di esempio"),
                                             "riferimento": qsTr("Riferimento") })

    // Only singletons inside the callbacks: the prompt may answer after the panel is gone.
    function askNew() {
        UiState.askText(qsTr("Nuovo template"), qsTr("Nome"), qsTr("Nuovo template"), name => {
            const id = Show.newTemplate(name)
            if (id !== "")
                UiState.openTemplateEditor(id)
        })
    }

    function askDuplicate(id, name) {
        UiState.askText(qsTr("Duplica template"), qsTr("Nome"), qsTr("%1 (copia)").arg(name),
                        copyName => Show.duplicateTemplate(id, copyName))
    }

    GBtn {
        objectName: "newTemplate"
        Layout.fillWidth: true
        iconName: "piu"
        text: qsTr("Nuovo template")
        onClicked: panel.askNew()
    }

    Text {
        objectName: "activeBlock"
        Layout.fillWidth: true
        text: panel.blockActive ? qsTr("Blocco attivo: «%1»").arg(Show.currentInfo.titolo || "")
                                : qsTr("Nessun blocco scelto")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Tema.gMut
        font.family: Tema.font
        font.pixelSize: 12
    }

    // One menu for every card: it remembers the template it was opened on.
    Menu {
        id: cardMenu
        objectName: "cardMenu"

        property string tid: ""
        property string nome: ""

        function openFor(id, name) {
            tid = id
            nome = name
            popup()
        }

        MenuItem {
            objectName: "editTemplate"
            text: qsTr("Modifica…")
            onTriggered: UiState.openTemplateEditor(cardMenu.tid)
        }
        MenuItem {
            objectName: "useForBlock"
            text: qsTr("Usa per il blocco attivo")
            enabled: panel.blockActive
            onTriggered: Show.setItemTemplate(Show.currentUid, cardMenu.tid)
        }
        MenuItem {
            objectName: "duplicateTemplate"
            text: qsTr("Duplica…")
            onTriggered: panel.askDuplicate(cardMenu.tid, cardMenu.nome)
        }
        MenuSeparator {}
        Menu {
            objectName: "deleteTemplate"
            title: qsTr("Elimina")
            enabled: Show.templates.length > 1

            MenuItem {
                objectName: "confirmDelete"
                text: qsTr("Sì, elimina «%1» (va nel cestino)").arg(cardMenu.nome)
                onTriggered: Show.deleteTemplate(cardMenu.tid)
            }
        }
    }

    ListView {
        id: list
        objectName: "templateList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: KeyedRows {
            rows: panel.rows
        }
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: card
            required property var item
            readonly property string tid: item.id
            readonly property string nome: item.nome !== undefined && item.nome !== null
                                           ? String(item.nome) : ""
            readonly property bool inUse: Show.currentInfo.template === tid

            objectName: "template_" + tid
            width: ListView.view.width
            height: 84
            radius: 10
            color: area.containsMouse ? Tema.gHover : "transparent"
            border.width: inUse ? 1.5 : 1
            border.color: inUse ? Tema.gInk : Tema.gLine

            // Under the card's parts: its buttons take the left button only, so a right click
            // anywhere reaches the menu.
            MouseArea {
                id: area
                objectName: "cardArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => {
                    if (mouse.button === Qt.RightButton)
                        cardMenu.openFor(card.tid, card.nome)
                    else
                        UiState.openTemplateEditor(card.tid)
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.margins: 9
                spacing: 12

                RoundClip {
                    objectName: "preview"
                    Layout.preferredWidth: 117
                    Layout.preferredHeight: 66
                    radius: 6
                    color: "black"

                    SlideView {
                        objectName: "previewView"
                        anchors.fill: parent
                        // Read again at every change of the library's templates; the view
                        // rebuilds only when this one really changed.
                        template: panel.rows, Show.templateData(card.tid)
                        content: panel.previewContent
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "templateName"
                        Layout.fillWidth: true
                        text: card.nome
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Tema.gInk
                        font.family: Tema.font
                        font.pixelSize: 14
                        font.weight: 600
                    }
                    Text {
                        objectName: "inUseMark"
                        visible: card.inUse
                        text: qsTr("usato dal blocco attivo")
                        color: Tema.gMut
                        font.family: Tema.font
                        font.pixelSize: 12
                    }
                    GBtn {
                        objectName: "useButton"
                        visible: !card.inUse && panel.blockActive
                        implicitHeight: 28
                        text: qsTr("Usa per il blocco")
                        onClicked: Show.setItemTemplate(Show.currentUid, card.tid)
                    }
                }

                GBtn {
                    objectName: "moreButton"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    iconName: "altro"
                    flat: true
                    onClicked: cardMenu.openFor(card.tid, card.nome)
                }
            }
        }
    }
}
