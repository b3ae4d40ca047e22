import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The editors' colour control. It stores nothing: the owner gives the colour in `value` and
// stores what `picked` announces; the empty text means "no colour of its own".
ColumnLayout {
    id: colorField

    property string value: ""
    property bool allowEmpty: false

    signal picked(string color)

    readonly property var swatches: (allowEmpty ? [""] : []).concat(
        ["#FFFFFF", "#F4F3F2", "#F2C14E", "#E79A2D", "#79BBBE", "#0C4A5E", "#000000"])

    // "#RRGGBB" from the rounded channels; the alpha is dropped.
    function codeOf(c) {
        const hex = v => {
            const s = Math.round(v * 255).toString(16).toUpperCase()
            return s.length < 2 ? "0" + s : s
        }
        return "#" + hex(c.r) + hex(c.g) + hex(c.b)
    }

    function takeCode(text) {
        const t = String(text).trim()
        if (t !== value)
            picked(t)
    }

    function openDialog() {
        colorDialog.selectedColor = value !== "" ? value : "#FFFFFF"
        colorDialog.open()
    }

    spacing: 6

    Flow {
        Layout.fillWidth: true
        spacing: 5

        Repeater {
            model: colorField.swatches

            delegate: AbstractButton {
                id: swatch
                required property string modelData
                readonly property bool marked: colorField.value.toUpperCase() === modelData

                objectName: "swatch" + (modelData === "" ? "Empty" : modelData)
                width: 22
                height: 22
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                onClicked: colorField.picked(modelData)

                background: Rectangle {
                    radius: width / 2
                    color: swatch.modelData === "" ? "transparent" : swatch.modelData
                    border.width: swatch.marked ? 2.5 : 1
                    border.color: swatch.marked ? Tema.sel : Tema.fieldLine
                }

                contentItem: Text {
                    visible: swatch.modelData === ""
                    text: "T"
                    color: Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                ToolTip.visible: hovered
                ToolTip.text: modelData === "" ? qsTr("dal template") : modelData
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        Rectangle {
            objectName: "preview"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 8
            color: colorField.value !== "" ? colorField.value : "transparent"
            border.width: 1
            border.color: Tema.fieldLine

            Text {
                anchors.centerIn: parent
                visible: colorField.value === ""
                text: "T"
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 11
            }
        }

        TextField {
            id: code
            objectName: "code"
            Layout.fillWidth: true
            Layout.minimumWidth: 90
            text: colorField.value
            placeholderText: "#RRGGBB"
            font.family: Tema.mono
            // Back to the owner's value, whatever the owner made of the choice.
            onEditingFinished: {
                colorField.takeCode(text)
                text = Qt.binding(() => colorField.value)
            }
        }

        Btn {
            objectName: "more"
            text: qsTr("Altri…")
            onClicked: colorField.openDialog()
            // Not over the dialog it opened.
            ToolTip.visible: hovered && !colorDialog.visible
            ToolTip.text: qsTr("Tutti i colori, anche con il contagocce")
        }
    }

    ColorChooser {
        id: colorDialog
        objectName: "colorDialog"
        title: qsTr("Colore")
        onAccepted: colorField.picked(colorField.codeOf(selectedColor))
    }
}
