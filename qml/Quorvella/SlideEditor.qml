import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// One slide of the current block, shaped over the whole window: the slide drawn at full size on
// its canvas. It counts as an open dialog, so the live keys stay off while it is up.
Popup {
    id: editor

    property string itemUid: ""
    property string key: ""
    readonly property int idx: Show.slides.revision >= 0 ? Show.slides.indexOfKey(key) : -1
    readonly property var cur: Show.slides.revision >= 0 && idx >= 0 ? Show.slides.get(idx) : ({})

    function show(uid, k) {
        itemUid = uid
        key = k
        open()
        UiState.editorUp(editor)
        canvas.forceActiveFocus()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 1200
    height: parent ? parent.height : 800
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    onOpened: UiState.dialogs = UiState.dialogs + 1
    onClosed: {
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        UiState.editorDown(editor)
        Show.flushSaves()
    }

    background: Rectangle { color: Tema.bg }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            color: Tema.panel

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Modifica slide")
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }

                Btn {
                    text: qsTr("Fatto")
                    tint: Tema.acc
                    textColor: Tema.onAcc
                    onClicked: editor.close()
                }
            }
        }

        Item {
            id: canvas
            objectName: "slideCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            SlideView {
                anchors.fill: parent
                anchors.margins: 24
                content: editor.cur
                template: UiState.templateFor(editor.cur)
            }
        }
    }
}
