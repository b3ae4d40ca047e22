import QtQuick
import QtQuick.Layouts
import Quorvella

// The side panel's content for its id: created when the panel shows it, sized to the panel's
// body, destroyed once the panel has faded out.
ColumnLayout {
    spacing: 8
}
