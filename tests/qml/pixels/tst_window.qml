import QtQuick
import QtTest
import ".."

// Pixel tests must draw as the program does on a screen: a real window, OpenGL.
Rectangle {
    id: root

    width: 64
    height: 64
    color: "#204060"

    PatientTestCase {
        name: "Window"
        when: windowShown

        function test_realWindowWithOpenGL() {
            compare(Qt.platform.pluginName, "xcb")
            compare(root.GraphicsInfo.api, GraphicsInfo.OpenGL)
            compare(fixture.styleName(), "QuorvellaStyle")
            waitForRendering(root)
            compare(String(grabImage(root).pixel(32, 32)), "#204060")
        }
    }
}
