import QtQuick
import QtQuick.Shapes
import Quorvella

// One element of a template, in canvas units: a text, a rectangle, an ellipse, a polygon, a
// picture or a live input. Everything drawn is a binding on the element map, the slide's content
// and the flags its owner passes, through the template rules of TemplateContent.
Item {
    id: root

    required property var element
    property var content: ({})
    property bool onLight: false
    property bool playMedia: false
    property bool showInputs: true
    // Window pixels per canvas unit: a layer of this element is drawn at the size shown, not
    // at the canvas size.
    property real drawScale: 1
    // False draws a text's shadow as plain text, for a view whose first drawing comes in steps.
    property bool shadows: true

    readonly property bool isMainText: TemplateContent.isMainText(element)
    readonly property var el: TemplateContent.effective(element, content, onLight)
    readonly property bool rich: TemplateContent.rich(element, el, content)
    readonly property bool richLiteral: TemplateContent.richLiteral(element)
    readonly property bool anyRich: rich || richLiteral
    readonly property var known: TemplateContent.known

    function esc(s) {
        return TemplateContent.esc(s)
    }

    function fill(s) {
        return TemplateContent.fill(s, content)
    }

    function fillRich(s) {
        return TemplateContent.fillRich(s, content, el.ricco)
    }

    function drawn(key) {
        return TemplateContent.drawn(el, key)
    }

    function kind(tipo) {
        switch (tipo) {
        case "testo": return textKind
        case "rettangolo": return rectangleKind
        case "ellisse": return ellipseKind
        case "poligono": return polygonKind
        case "immagine": return pictureKind
        case "ingresso": return inputKind
        }
        return null
    }

    x: drawn("x")
    y: drawn("y")
    width: drawn("w")
    height: drawn("h")
    rotation: drawn("rotazione")
    opacity: drawn("opacita")
    visible: TemplateContent.visible(el, content)

    Loader {
        id: body
        objectName: "body"
        anchors.fill: parent
        sourceComponent: root.kind(root.el.tipo)
    }

    Component {
        id: textKind

        Item {
            id: textBox
            objectName: "textBox"

            // The size rich text is drawn at.
            property int fitted: root.drawn("max")
            // Plain text shrunk as the text item's own fitting would, worked out once for every
            // view of the same text; 0 leaves the fitting to the text item.
            readonly property var shared: root.anyRich ? null
                : TextFit.fit(label.text, root.drawn("font"), root.drawn("peso"), textBox.capitals,
                              root.drawn("spaziatura"), root.drawn("max"), root.drawn("min"),
                              textBox.width, textBox.height, label.lineHeight,
                              label.horizontalAlignment, label.verticalAlignment)
            readonly property int sharedSize: shared ? shared.size : 0
            readonly property real sharedShift: sharedSize > 0 ? shared.shift : 0
            // Capitals for display only: the text keeps its case.
            readonly property int capitals: root.el.maiuscolo === true ? Font.AllUppercase
                                                                        : Font.MixedCase

            // Rich text is never shrunk by the text item itself: the largest whole size from the
            // minimum up to "max" at which the measured text fits the box, else the minimum.
            function refit() {
                if (!root || !root.anyRich)
                    return
                let lo = root.drawn("min")
                let hi = root.drawn("max")
                while (lo < hi) {
                    const mid = Math.ceil((lo + hi) / 2)
                    measure.font.pixelSize = mid
                    if (measure.contentHeight <= label.height + 0.5
                            && measure.contentWidth <= label.width + 0.5)
                        lo = mid
                    else
                        hi = mid - 1
                }
                fitted = lo
            }

            // Any number of changes in one pass of the event loop make one refit.
            function refitLater() {
                Qt.callLater(textBox.refit)
            }

            anchors.fill: parent
            Component.onCompleted: refit()

            Text {
                id: label
                objectName: "text"

                readonly property var shown: TemplateContent.shownText(root.element, root.el,
                                                                       root.content)

                // Moved, not padded: a move lays nothing out again.
                anchors.fill: parent
                anchors.topMargin: textBox.sharedShift
                anchors.bottomMargin: -textBox.sharedShift
                text: shown.text
                textFormat: root.anyRich ? Text.RichText : Text.PlainText
                color: root.drawn("colore")
                font.family: root.drawn("font")
                font.weight: root.drawn("peso")
                font.capitalization: textBox.capitals
                font.letterSpacing: root.drawn("spaziatura")
                font.pixelSize: root.anyRich ? textBox.fitted
                              : textBox.sharedSize > 0 ? textBox.sharedSize : root.drawn("max")
                fontSizeMode: root.anyRich || textBox.sharedSize > 0 ? Text.FixedSize : Text.Fit
                minimumPixelSize: root.drawn("min")
                wrapMode: Text.WordWrap
                lineHeightMode: Text.ProportionalHeight
                lineHeight: root.drawn("interlinea")
                horizontalAlignment: {
                    switch (root.el.allinea) {
                    case "sinistra": return Text.AlignLeft
                    case "destra": return Text.AlignRight
                    case "giustificato": return Text.AlignJustify
                    }
                    return Text.AlignHCenter
                }
                verticalAlignment: root.el.verticale === "alto" ? Text.AlignTop
                                 : root.el.verticale === "basso" ? Text.AlignBottom
                                                                 : Text.AlignVCenter

                onTextChanged: textBox.refitLater()
                onWidthChanged: textBox.refitLater()
                onHeightChanged: textBox.refitLater()
            }

            // The shadowed text is drawn at the size shown, not at the canvas size: its picture
            // and the blur are made in window pixels and scaled back into canvas units, so a
            // thumbnail blurs a thumbnail's worth of pixels. The software renderer draws no
            // shadow: there the text stays plain.
            Item {
                id: shadowed
                objectName: "textShadow"

                // Only the boolean true: a stored text "true" makes no shadow.
                readonly property bool wanted: root.drawn("ombra") === true
                readonly property real pixels: Math.max(0.01, root.drawScale)

                visible: wanted && UiPlatform.shaders && root.shadows
                y: label.y
                width: Math.max(1, Math.ceil(label.width * pixels))
                height: Math.max(1, Math.ceil(label.height * pixels))
                transform: Scale {
                    xScale: 1 / shadowed.pixels
                    yScale: 1 / shadowed.pixels
                }

                ShaderEffectSource {
                    id: labelPicture
                    anchors.fill: parent
                    sourceItem: shadowed.visible ? label : null
                    hideSource: shadowed.visible
                    textureSize: Qt.size(shadowed.width, shadowed.height)
                    visible: false
                }

                Loader {
                    anchors.fill: parent
                    active: shadowed.visible
                    sourceComponent: Effect {
                        source: labelPicture
                        shadowEnabled: true
                        shadowColor: "#000000"
                        shadowOpacity: 0.55
                        shadowBlur: 1.0
                        blurMax: Math.max(1, Math.round(48 * shadowed.pixels))
                        shadowHorizontalOffset: 0
                        shadowVerticalOffset: 4 * shadowed.pixels
                    }
                }
            }

            // Never drawn: the rich text at a trial size, as wide as the box and free in height.
            Text {
                id: measure
                visible: false
                width: label.width
                // Plain text is fitted by the label itself: no copy laid out here at each change.
                text: root.anyRich ? label.text : ""
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                lineHeightMode: Text.ProportionalHeight
                lineHeight: label.lineHeight
                font.family: label.font.family
                font.weight: label.font.weight
                font.capitalization: textBox.capitals
                font.letterSpacing: label.font.letterSpacing
            }
        }
    }

    Component {
        id: rectangleKind

        Rectangle {
            objectName: "rectangle"
            color: root.drawn("colore")
            radius: root.drawn("raggio")
            border.width: root.drawn("bordo")
            border.color: root.drawn("coloreBordo")
            gradient: TemplateContent.asText(root.el.colore2) !== "" ? fade : null

            Gradient {
                id: fade
                GradientStop { position: 0; color: root.drawn("colore") }
                GradientStop { position: 1; color: root.el.colore2 || "black" }
            }
        }
    }

    // Qt 6.4 has no curve renderer. The default one antialiases only by multisampling, which a
    // shape gets from a layer of its own, as large as what it draws; the software renderer
    // antialiases by itself. The shape's item covers its drawing: `origin` is where the path's
    // (0, 0) lies in it.
    component SmoothShape: Shape {
        readonly property real border: root.drawn("bordo") || 0
        readonly property bool bordered: border !== 0
        // Room for the half of the stroke outside the path and for its square ends.
        readonly property real margin: Math.ceil(Math.abs(border) * 0.75) + 1
        property point origin

        layer.enabled: GraphicsInfo.shaderType === GraphicsInfo.RhiShader && width > 0
                       && height > 0
        layer.samples: 4
        layer.textureSize: Qt.size(Math.max(1, Math.ceil(width * root.drawScale)),
                                   Math.max(1, Math.ceil(height * root.drawScale)))
    }

    Component {
        id: ellipseKind

        Item {
            objectName: "ellipse"

            SmoothShape {
                id: ellipse
                x: -margin
                y: -margin
                width: root.width + 2 * margin
                height: root.height + 2 * margin

                ShapePath {
                    fillColor: root.drawn("colore")
                    strokeColor: ellipse.bordered ? root.drawn("coloreBordo") : "transparent"
                    strokeWidth: ellipse.bordered ? ellipse.border : 0

                    PathAngleArc {
                        centerX: ellipse.margin + root.width / 2
                        centerY: ellipse.margin + root.height / 2
                        radiusX: root.width / 2
                        radiusY: root.height / 2
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }
        }
    }

    // The points are canvas coordinates, whatever the box says.
    Component {
        id: polygonKind

        Item {
            objectName: "polygon"

            SmoothShape {
                id: polygon
                // Without points a lone origin; an empty list builds no path, and a point that
                // is no pair of numbers is left out.
                readonly property var points: Array.isArray(root.el.punti)
                                              ? root.el.punti.filter(TemplateContent.isPoint)
                                                    .map(p => Qt.point(Number(p[0]), Number(p[1])))
                                              : [Qt.point(0, 0)]
                readonly property var xs: points.map(p => p.x)
                readonly property var ys: points.map(p => p.y)
                readonly property real minX: points.length > 1 ? Math.min(...xs) - margin : 0
                readonly property real minY: points.length > 1 ? Math.min(...ys) - margin : 0
                // In the shape's own coordinates, the outline running back to the first point.
                readonly property var outline: {
                    const path = points.map(p => Qt.point(p.x - minX, p.y - minY))
                    return path.length > 0 ? path.concat([path[0]]) : []
                }
                // Qt 6.4's triangulator drops the odd-even fill of some polygons whose path ends
                // on its first point; a fill closes by itself, so it takes the points without
                // the return.
                readonly property var area: {
                    const area = outline.slice(0, -1)
                    const returns = p => p.x === area[0].x && p.y === area[0].y
                    while (area.length > 1 && returns(area[area.length - 1]))
                        area.pop()
                    return area
                }

                x: minX - root.x
                y: minY - root.y
                width: points.length > 1 ? Math.max(...xs) + margin - minX : 0
                height: points.length > 1 ? Math.max(...ys) + margin - minY : 0

                ShapePath {
                    fillColor: root.drawn("colore")
                    strokeColor: "transparent"
                    strokeWidth: -1

                    PathPolyline { path: polygon.area }
                }

                ShapePath {
                    fillColor: "transparent"
                    strokeColor: polygon.bordered ? root.drawn("coloreBordo") : "transparent"
                    strokeWidth: polygon.bordered ? polygon.border : -1

                    PathPolyline { path: polygon.outline }
                }
            }
        }
    }

    Component {
        id: pictureKind

        Image {
            objectName: "picture"
            source: TemplateContent.asText(root.el.src)
            fillMode: Image.PreserveAspectFit
            // Twice the size shown, never more than twice the canvas size: a thumbnail decodes a
            // thumbnail's worth of the picture.
            sourceSize: Qt.size(Math.max(1, Math.ceil(2 * root.width * Math.min(1, root.drawScale))),
                                Math.max(1, Math.ceil(2 * root.height * Math.min(1, root.drawScale))))
            smooth: true
            asynchronous: true
        }
    }

    Component {
        id: inputKind

        Item {
            objectName: "inputBox"

            // Cut to the rounded corners only when there are any: the mask costs a layer.
            RoundClip {
                anchors.fill: parent
                color: "transparent"
                radius: root.drawn("raggio")
                layer.enabled: radius > 0

                InputView {
                    objectName: "input"
                    anchors.fill: parent
                    input: root.drawn("ingresso")
                    crop: !root.drawn("adatta")
                    running: root.showInputs
                    preview: !root.playMedia
                    maxFps: root.playMedia ? 0 : 10
                }
            }

            Rectangle {
                objectName: "inputBorder"
                anchors.fill: parent
                visible: root.drawn("bordo") > 0
                color: "transparent"
                radius: root.drawn("raggio")
                border.width: root.drawn("bordo")
                border.color: root.drawn("coloreBordo")
            }
        }
    }
}
