.pragma library

// A slide template that writes the slide's text in white, large and centred: the libraries of
// the tests name templates they do not hold, so their slides would draw nothing.
function textTemplate(name) {
    return { nome: name, canvas: [1920, 1080], elementi: [
        { tipo: "testo", nome: "Testo", x: 160, y: 150, w: 1600, h: 560, contenuto: "{testo}",
          peso: 700, max: 120, min: 52, allinea: "centro", verticale: "centro",
          colore: "#FFFFFF", ombra: false } ] }
}

// How many points sampled every 2 px in the item's box of a window picture are nearly white.
function whitePoints(picture, item) {
    const box = item.mapToItem(null, 0, 0, item.width, item.height)
    let count = 0
    for (let y = Math.ceil(box.y); y < box.y + box.height; y += 2) {
        for (let x = Math.ceil(box.x); x < box.x + box.width; x += 2) {
            const c = picture.pixel(x, y)
            if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9)
                ++count
        }
    }
    return count
}
