import QtQuick
import QtQuick.Layouts
import Quorvella

// The side panel's content for its id: a column that scrolls inside the panel's body; created when
// the panel shows it, destroyed once the panel has faded out.
Flickable {
    id: flick

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        width: flick.width
        spacing: 8
    }
}
