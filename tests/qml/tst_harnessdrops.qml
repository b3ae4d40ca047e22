import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The fixture's drags and drops reach a drop area as the window's own drags and the system's
// file drags do.
PatientTestCase {
    id: testCase
    name: "HarnessDrops"
    when: windowShown

    Component {
        id: hostComponent
        Window {
            property alias area: area
            property var log: []
            width: 300
            height: 200
            visible: true
            DropArea {
                id: area
                x: 50
                y: 40
                width: 200
                height: 100
                keys: ["application/x-quorvella-canzone", "text/uri-list"]
                onEntered: (drag) => log.push("entered")
                onPositionChanged: (drag) => log.push("moved " + Math.round(drag.x) + "," + Math.round(drag.y))
                onExited: log.push("exited")
                onDropped: (drop) => {
                    log.push("dropped " + (drop.source ? "own" : "foreign") + " "
                             + JSON.stringify(UiState.dragPayload) + " "
                             + (drop.hasUrls ? drop.urls.map(u => String(u).replace(/^.*\//, "")).join("+")
                                             : drop.keys.join("+")))
                    drop.accept(Qt.CopyAction)
                }
            }
        }
    }

    function cleanup() {
        UiState.dragPayload = null
    }

    function test_inWindowDragCarriesKeysSourceAndPayload() {
        const host = createTemporaryObject(hostComponent, testCase)
        const probe = fixture.beginDrag(host.area, 10, 20, ["application/x-quorvella-canzone"],
                                        { "tipo": "canzone", "id": "inno" }, true)
        verify(probe)
        compare(UiState.dragPayload, { "tipo": "canzone", "id": "inno" })
        fixture.moveDrag(probe, host.area, 30, 25)
        compare(fixture.endDrag(probe, true), Qt.CopyAction)
        compare(host.log, ["entered", "moved 30,25",
                           "dropped own {\"tipo\":\"canzone\",\"id\":\"inno\"} application/x-quorvella-canzone"])
        // The panels clear their payload once the drop is delivered.
        compare(UiState.dragPayload, null)
    }

    function test_foreignDragLeavesThePayload() {
        const host = createTemporaryObject(hostComponent, testCase)
        UiState.dragPayload = { "tipo": "elemento", "id": "L1" }
        const probe = fixture.beginDrag(host.area, 10, 20, ["application/x-quorvella-canzone"],
                                        null, false)
        fixture.moveDrag(probe, host.area, 12, 20)
        fixture.endDrag(probe, true)
        compare(host.log[host.log.length - 1],
                "dropped foreign {\"tipo\":\"elemento\",\"id\":\"L1\"} application/x-quorvella-canzone")
        compare(UiState.dragPayload, { "tipo": "elemento", "id": "L1" })
    }

    function test_cancelledAndRefusedDrags() {
        const host = createTemporaryObject(hostComponent, testCase)
        const probe = fixture.beginDrag(host.area, 10, 20, ["application/x-quorvella-canzone"],
                                        { "tipo": "canzone", "id": "inno" }, true)
        fixture.moveDrag(probe, host.area, 250, 20)
        compare(fixture.endDrag(probe, false), Qt.IgnoreAction)
        compare(host.log, ["entered", "exited"])

        const other = fixture.beginDrag(host.area, 10, 20, ["application/x-quorvella-slide"],
                                        null, true)
        fixture.moveDrag(other, host.area, 12, 20)
        compare(fixture.endDrag(other, true), Qt.IgnoreAction)
        compare(host.log, ["entered", "exited"])
    }

    function test_filesFromTheSystem() {
        const host = createTemporaryObject(hostComponent, testCase)
        const song = fixture.writeFile("canto.txt", "Lode")
        const picture = fixture.writePicture("alba.png", 8, 8)
        verify(fixture.fileDrag(host.area, 20, 30, [song, picture]))
        compare(host.log, ["entered", "moved 20,30"])
        verify(fixture.fileDragMove(host.area, 40, 30))
        verify(fixture.fileDrop())
        compare(host.log[host.log.length - 1], "dropped foreign null canto.txt+alba.png")

        // Outside the area nothing takes it; a drag that leaves is told so.
        verify(!fixture.fileDrag(host.area, -30, 30, [song]))
        verify(fixture.fileDragMove(host.area, 20, 30))
        fixture.fileDragLeave()
        compare(host.log[host.log.length - 1], "exited")
    }
}
