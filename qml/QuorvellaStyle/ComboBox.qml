import QtQuick
import QtQuick.Templates as T

// Always a bordered box with an arrow, so that it is never taken for a heading.
T.ComboBox {
    id: control

    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 32

    leftPadding: 10
    rightPadding: 30
    font.pixelSize: 13

    // The entry to show when it comes from outside (a setting), else undefined. Choosing an entry
    // or a new list leaves the box at an index of its own, so it binds itself to this one again.
    property var shownIndex
    function followShown() {
        if (shownIndex !== undefined)
            currentIndex = Qt.binding(() => control.shownIndex)
    }
    onActivated: followShown()
    onModelChanged: followShown()
    Component.onCompleted: followShown()

    delegate: T.ItemDelegate {
        id: row

        width: ListView.view.width
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 32
        padding: 8
        leftPadding: 12
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled

        // The field that the text role names, else the array's element, else the row's value:
        // strings show as they are, records by the named field.
        text: {
            const role = control.textRole
            if (role) {
                const own = model[role]
                if (own !== undefined)
                    return own
                if (modelData !== null && typeof modelData === "object" && modelData[role] !== undefined)
                    return modelData[role]
            }
            if (Array.isArray(control.model))
                return control.model[index]
            return modelData
        }

        contentItem: Text {
            text: row.text
            textFormat: Text.PlainText
            font: control.font
            color: control.palette.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        // The highlight wins over the current row's mark.
        background: Rectangle {
            radius: 8
            color: row.highlighted ? control.palette.highlight
                                   : control.currentIndex === index ? control.palette.button
                                                                          : "transparent"
            opacity: row.highlighted ? 0.35 : 1
        }
    }

    indicator: Text {
        x: control.width - width - 10
        y: (control.height - height) / 2
        // A triangle the program's own fonts have.
        text: "▼"
        color: control.palette.placeholderText
        font.family: control.font.family
        font.pixelSize: 8
    }

    // A chosen entry wider than the box ends in "…" instead of being cut off; the box still asks
    // for the width of the whole entry.
    TextMetrics {
        id: shown
        font: control.font
        text: control.displayText
        elide: Text.ElideRight
        elideWidth: Math.max(0, control.availableWidth)
    }

    Text {
        id: whole
        visible: false
        text: control.displayText
        font: control.font
    }

    // A non-editable box takes every click itself.
    contentItem: T.TextField {
        // The template's field reports no size of its own.
        implicitWidth: control.editable ? contentWidth : whole.implicitWidth
        implicitHeight: contentHeight
        leftPadding: 0
        rightPadding: 0
        text: control.editable ? control.editText : shown.elidedText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: control.palette.text
        selectionColor: control.palette.highlight
        selectedTextColor: control.palette.highlightedText
        verticalAlignment: TextInput.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 32
        radius: 10
        color: control.down ? control.palette.button : control.palette.base
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
        opacity: control.enabled ? 1 : 0.5
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding, 360)
        padding: 4

        contentItem: ListView {
            implicitHeight: contentHeight
            model: control.delegateModel
            clip: true
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
        }

        background: Rectangle {
            radius: 14
            color: control.palette.window
            border.width: 1
            border.color: control.palette.mid
        }
    }
}
