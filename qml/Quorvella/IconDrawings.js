.pragma library

// The icon drawings, made once for every Icon: each draws on a 24-unit grid.

// Each drawing; "sorgente" and "ingresso" share the camera.
var drawings = ({
    "testo": function (g) {
        line(g, [[5, 6], [19, 6]])
        line(g, [[12, 6], [12, 19]])
    },
    "rettangolo": function (g) { rect(g, 4, 6, 16, 12, 2) },
    "ellisse": function (g) {
        g.beginPath()
        g.ellipse(4, 6, 16, 12)
        g.stroke()
    },
    "banda": function (g) { line(g, [[3, 16], [21, 11], [21, 20], [3, 20]], true) },
    "triangolo": function (g) { line(g, [[12, 4], [21, 19], [3, 19]], true) },
    "immagine": function (g) {
        rect(g, 3, 5, 18, 14, 2)
        line(g, [[5, 17], [10, 11], [14, 15], [16, 13], [19, 17]])
        circle(g, 16, 9, 1.6, true)
    },
    "libreria": function (g) {
        rect(g, 4, 4, 4, 16, 1)
        rect(g, 10, 4, 4, 16, 1)
        line(g, [[16, 5], [20, 19]])
    },
    "prepara": function (g) {
        line(g, [[4, 20], [8, 19], [19, 8], [16, 5], [5, 16], [4, 20]])
        line(g, [[14, 7], [17, 10]])
    },
    "evento": function (g) {
        rect(g, 3, 5, 18, 15, 2)
        line(g, [[3, 10], [21, 10]])
        line(g, [[8, 3], [8, 7]])
        line(g, [[16, 3], [16, 7]])
    },
    "scaletta": function (g) {
        for (const y of [7, 12, 17]) {
            line(g, [[9, y], [20, y]])
            circle(g, 5, y, 1.3, true)
        }
    },
    "template": function (g) {
        rect(g, 3, 4, 18, 16, 2)
        line(g, [[3, 15], [21, 11]])
        line(g, [[7, 9], [13, 9]])
    },
    "impostazioni": function (g) {
        gear(g)
        circle(g, 12, 12, 3)
    },
    "menu": function (g) {
        for (const y of [7, 12, 17])
            line(g, [[4, y], [20, y]])
    },
    "importa": function (g) {
        line(g, [[12, 3], [12, 15]])
        line(g, [[7, 10], [12, 15], [17, 10]])
        line(g, [[4, 18], [4, 21], [20, 21], [20, 18]])
    },
    "piu": function (g) {
        line(g, [[12, 5], [12, 19]])
        line(g, [[5, 12], [19, 12]])
    },
    "gruppo": function (g) {
        rect(g, 3, 3, 11, 11, 1)
        rect(g, 10, 10, 11, 11, 1)
    },
    "separa": function (g) {
        rect(g, 3, 3, 8, 8, 1)
        rect(g, 13, 13, 8, 8, 1)
    },
    "su": function (g) { line(g, [[6, 14], [12, 8], [18, 14]]) },
    "giu": function (g) { line(g, [[6, 10], [12, 16], [18, 10]]) },
    "occhio": function (g) {
        g.beginPath()
        g.moveTo(2, 12)
        g.quadraticCurveTo(12, 2, 22, 12)
        g.quadraticCurveTo(12, 22, 2, 12)
        g.stroke()
        circle(g, 12, 12, 3)
    },
    "cestino": function (g) {
        line(g, [[4, 7], [20, 7]])
        line(g, [[9, 7], [9, 4], [15, 4], [15, 7]])
        line(g, [[6, 7], [7, 20], [17, 20], [18, 7]])
    },
    "sfondo": function (g) {
        rect(g, 3, 5, 18, 14, 2)
        line(g, [[3, 15], [9, 10], [21, 17]])
    },
    "logo": function (g) {
        circle(g, 12, 12, 8.5)
        circle(g, 12, 12, 4.5)
        circle(g, 12, 12, 1.6, true)
    },
    "palco": function (g) {
        screenOnStand(g)
        line(g, [[7, 9], [13, 9]])
        line(g, [[7, 12], [11, 12]])
    },
    "musica": function (g) {
        line(g, [[9, 17], [9, 5], [19, 3], [19, 15]])
        circle(g, 7, 17, 2.4, true)
        circle(g, 17, 15, 2.4, true)
    },
    "bibbia": function (g) {
        rect(g, 5, 3, 14, 18, 1.5)
        line(g, [[12, 7], [12, 15]])
        line(g, [[9, 10], [15, 10]])
    },
    "trascina": function (g) {
        for (const y of [7, 12, 17]) {
            circle(g, 9, y, 1.3, true)
            circle(g, 15, y, 1.3, true)
        }
    },
    "uscita": function (g) { screenOnStand(g) },
    "sorgente": camera,
    "ingresso": camera,
    "colore": function (g) {
        circle(g, 12, 12, 8.5)
        line(g, [[12, 3.5], [12, 20.5]])
    },
    "cerca": function (g) {
        circle(g, 10.5, 10.5, 6.5)
        line(g, [[15.5, 15.5], [21, 21]])
    },
    "copia": function (g) {
        rect(g, 8, 8, 12, 12, 2)
        line(g, [[4, 15], [4, 5], [6, 4], [15, 4]])
    },
    "incolla": function (g) {
        rect(g, 5, 5, 14, 16, 2)
        rect(g, 9, 3, 6, 4, 1)
    },
    "duplica": function (g) {
        rect(g, 3, 3, 12, 12, 2)
        rect(g, 9, 9, 12, 12, 2)
        line(g, [[15, 12], [15, 18]])
        line(g, [[12, 15], [18, 15]])
    },
    "sinistra": function (g) { line(g, [[15, 5], [8, 12], [15, 19]]) },
    "destra": function (g) { line(g, [[9, 5], [16, 12], [9, 19]]) },
    "video": function (g) {
        rect(g, 3, 6, 18, 12, 2)
        line(g, [[10, 9], [15, 12], [10, 15]], true)
    },
    "annulla": function (g) {
        line(g, [[9, 5], [4, 10], [9, 15]])
        g.beginPath()
        g.moveTo(4, 10)
        g.lineTo(14, 10)
        g.quadraticCurveTo(20, 10, 20, 15)
        g.quadraticCurveTo(20, 20, 14, 20)
        g.lineTo(10, 20)
        g.stroke()
    },
    "ripeti": function (g) {
        line(g, [[15, 5], [20, 10], [15, 15]])
        g.beginPath()
        g.moveTo(20, 10)
        g.lineTo(10, 10)
        g.quadraticCurveTo(4, 10, 4, 15)
        g.quadraticCurveTo(4, 20, 10, 20)
        g.lineTo(14, 20)
        g.stroke()
    },
    "altro": function (g) {
        for (const x of [6, 12, 18])
            circle(g, x, 12, 1.6, true)
    },
    "tastiera": function (g) {
        rect(g, 2.5, 6, 19, 12, 2)
        for (const x of [6, 9, 12, 15, 18])
            circle(g, x, 10, 0.9, true)
        line(g, [[8, 14.5], [16, 14.5]])
    },
    "regia": function (g) {
        rect(g, 3, 6, 13, 12, 2)
        line(g, [[16, 10], [21, 7], [21, 17], [16, 14]])
        circle(g, 7, 10, 1.3, true)
    },
    "pubblico": function (g) {
        rect(g, 2.5, 4, 19, 12, 1.5)
        line(g, [[7, 20], [17, 20]])
        line(g, [[12, 16], [12, 20]])
    },
    "spunta": function (g) { line(g, [[5, 12.5], [10, 17.5], [19, 7]]) },
    "avviso": function (g) {
        line(g, [[12, 6], [12, 13.5]])
        circle(g, 12, 17.8, 1.3, true)
    },
    "collegato": function (g) {
        g.save()
        g.translate(12, 12)
        g.rotate(-Math.PI / 4)
        rect(g, -9, -3.2, 9.5, 6.4, 3.2)
        rect(g, -0.5, -3.2, 9.5, 6.4, 3.2)
        g.restore()
    },
    "audio": function (g) {
        g.beginPath()
        g.arc(12, 13, 8, Math.PI, 2 * Math.PI, false)
        g.stroke()
        rect(g, 3.5, 13, 4, 7, 1.5)
        rect(g, 16.5, 13, 4, 7, 1.5)
    },
    "play": function (g) { line(g, [[8, 5], [19, 12], [8, 19]], true) },
    "pausa": function (g) {
        line(g, [[9, 5], [9, 19]])
        line(g, [[15, 5], [15, 19]])
    },
    "stop": function (g) { rect(g, 6, 6, 12, 12, 1.5) },
    "avanti": function (g) {
        line(g, [[6, 6], [14, 12], [6, 18]], true)
        line(g, [[18, 6], [18, 18]])
    },
    "indietro": function (g) {
        line(g, [[18, 6], [10, 12], [18, 18]], true)
        line(g, [[6, 6], [6, 18]])
    },
    "loop": function (g) {
        g.beginPath()
        g.moveTo(5, 11)
        g.lineTo(5, 9)
        g.quadraticCurveTo(5, 6, 8, 6)
        g.lineTo(19, 6)
        g.stroke()
        line(g, [[16, 3], [19, 6], [16, 9]])
        g.beginPath()
        g.moveTo(19, 13)
        g.lineTo(19, 15)
        g.quadraticCurveTo(19, 18, 16, 18)
        g.lineTo(5, 18)
        g.stroke()
        line(g, [[8, 15], [5, 18], [8, 21]])
    },
    "puntina": function (g) {
        line(g, [[9, 4], [15, 4]])
        line(g, [[10, 4], [10, 10], [7, 14], [17, 14], [14, 10], [14, 4]])
        line(g, [[12, 14], [12, 21]])
    },
    "lucchetto": function (g) {
        rect(g, 5, 11, 14, 10, 2)
        g.beginPath()
        g.moveTo(8, 11)
        g.lineTo(8, 8)
        g.arc(12, 8, 4, Math.PI, 2 * Math.PI, false)
        g.lineTo(16, 11)
        g.stroke()
        circle(g, 12, 16, 1.2, true)
    },
    "chiudi": function (g) {
        line(g, [[6, 6], [18, 18]])
        line(g, [[18, 6], [6, 18]])
    },
    "cartella": function (g) {
        line(g, [[3, 7], [3, 19], [21, 19], [21, 9], [11, 9], [9, 6], [3, 6], [3, 7]])
    },
    "presentazione": function (g) {
        rect(g, 3, 4, 18, 13, 2)
        line(g, [[12, 17], [12, 21]])
        line(g, [[8, 21], [16, 21]])
        line(g, [[7, 13], [10, 10], [13, 12], [17, 8]])
    }
})

// A path through the points, stroked; closed back to the first point when asked.
function line(g, points, closed) {
    g.beginPath()
    g.moveTo(points[0][0], points[0][1])
    for (let i = 1; i < points.length; ++i)
        g.lineTo(points[i][0], points[i][1])
    if (closed)
        g.closePath()
    g.stroke()
}

function rect(g, x, y, w, h, r) {
    g.beginPath()
    g.roundedRect(x, y, w, h, r, r)
    g.stroke()
}

// A dot is filled only, so its visible radius is exactly r.
function circle(g, cx, cy, r, fill) {
    g.beginPath()
    g.arc(cx, cy, r, 0, 2 * Math.PI, false)
    if (fill)
        g.fill()
    else
        g.stroke()
}

function camera(g) {
    rect(g, 3, 7, 13, 10, 2)
    line(g, [[16, 10], [21, 7], [21, 17], [16, 14]])
}

function screenOnStand(g) {
    rect(g, 3, 4, 18, 12, 2)
    line(g, [[8, 20], [16, 20]])
    line(g, [[12, 16], [12, 20]])
}

// Eight teeth: 16 sectors from straight up, clockwise; even ones are tooth tops, odd ones
// the gaps between, each a straight chord joined to the next by the flanks.
function gear(g) {
    const points = []
    for (let i = 0; i < 16; ++i) {
        const a0 = i * Math.PI / 8 - Math.PI / 2
        const a1 = (i + 1) * Math.PI / 8 - Math.PI / 2
        const tooth = i % 2 === 0
        const r = tooth ? 9.6 : 7.4
        const inset = tooth ? 0.10 : 0
        for (const a of [a0 + inset, a1 - inset])
            points.push([12 + r * Math.cos(a), 12 + r * Math.sin(a)])
    }
    line(g, points, true)
}
