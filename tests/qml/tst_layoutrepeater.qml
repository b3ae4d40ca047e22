import QtQuick
import QtQuick.Layouts
import QtTest
import Quorvella

// Delegates that go between two frames while their layout changes size: the phones of the
// settings panel signing in or out while the panel widens. Qt 6.4's layouts read the deleted
// delegates then, unless the repeater lets the layout know at once.
PatientTestCase {
    id: testCase
    name: "LayoutRepeater"

    ListModel { id: listModel }

    Component {
        id: columnHost
        ColumnLayout {
            property alias repeater: repeater
            width: 100
            LayoutRepeater {
                id: repeater
                Rectangle { implicitHeight: 10; Layout.fillWidth: true }
            }
        }
    }

    Component {
        id: gridHost
        GridLayout {
            property alias repeater: repeater
            width: 100
            columns: 2
            LayoutRepeater {
                id: repeater
                Rectangle { implicitHeight: 10; Layout.fillWidth: true }
            }
        }
    }

    function fillList(n) {
        listModel.clear()
        for (let i = 0; i < n; ++i)
            listModel.append({ "n": i })
    }

    function test_resizeRightAfterTheDelegatesChange_data() {
        return [
            { tag: "a shorter list", host: columnHost, first: ["a", "b", "c"], change: () => ["a"] },
            // A list read again: as many delegates, all of them new.
            { tag: "the same count, new delegates", host: columnHost, first: ["a", "b"],
              change: () => ["c", "d"] },
            { tag: "emptied", host: gridHost, first: [1, 2, 3, 4], change: () => [] },
            { tag: "rows removed from a model", host: columnHost, first: "list",
              change: () => { listModel.remove(1, 2); return listModel } },
        ]
    }

    function test_resizeRightAfterTheDelegatesChange(data) {
        if (data.first === "list")
            fillList(4)
        const layout = createTemporaryObject(data.host, testCase)
        layout.repeater.model = data.first === "list" ? listModel : data.first
        // A frame arranged the first delegates.
        layout.ensurePolished()
        layout.width = 120

        const model = data.change()
        if (model !== listModel)
            layout.repeater.model = model
        // Deleted here, before any frame polishes the layout.
        wait(0)
        layout.width = 150
        layout.width = 160

        // The layout settled as at its first frame.
        layout.ensurePolished()
        const count = layout.repeater.count
        for (let i = 0; i < count; ++i)
            compare(layout.repeater.itemAt(i).width, layout instanceof GridLayout ? 80 : 160)
    }
}
