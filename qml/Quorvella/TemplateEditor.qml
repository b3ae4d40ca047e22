import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// A template over the whole window, drawn at full size. Only its close button closes it: an
// editor holding unsaved changes must not vanish on a stray key.
Popup {
    id: editor

    property string templateId: ""
    property var working: ({})

    function show(id) {
        const list = Show.templates
        templateId = id !== "" ? id : (list.length > 0 ? list[0].id : "")
        working = Show.templateData(templateId)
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
    closePolicy: Popup.NoAutoClose
    padding: 0

    onOpened: UiState.dialogs = UiState.dialogs + 1
    onClosed: {
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        UiState.editorDown(editor)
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
                    objectName: "templateName"
                    Layout.fillWidth: true
                    text: editor.working.nome || ""
                    textFormat: Text.PlainText
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }

                Btn {
                    objectName: "templateClose"
                    text: qsTr("Chiudi")
                    onClicked: editor.close()
                }
            }
        }

        Item {
            id: canvas
            objectName: "templateCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            SlideView {
                anchors.fill: parent
                anchors.margins: 24
                template: editor.working
            }
        }
    }
}
