import QtQuick
import QtTest
import ".."
import "settle.js" as Settle

// Pixel tests must draw as the program does on a screen: a real window, OpenGL.
Rectangle {
    id: root

    width: 64
    height: 64
    color: "#204060"

    PatientTestCase {
        id: testCase
        name: "Window"
        when: windowShown

        function test_realWindowWithOpenGL() {
            compare(Qt.platform.pluginName, "xcb")
            compare(root.GraphicsInfo.api, GraphicsInfo.OpenGL)
            compare(fixture.styleName(), "QuorvellaStyle")
            compare(String(Settle.rest(testCase, root).pixel(32, 32)), "#204060")
        }
    }
}
