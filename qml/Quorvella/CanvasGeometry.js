.pragma library

// The arithmetic of the canvas editor on element maps: boxes, hits, snapping, moving and
// scaling, rotation. Pure functions over values; the editor's operations call them. Element maps
// come from stored files, so every value is read defensively: a missing or unreadable number
// counts 0.

var canvasWidth = 1920
var canvasHeight = 1080

// What the renderer draws for a missing size; a move writes it, so the element keeps its size.
var drawnWidth = 1920
var drawnHeight = 1080

function has(map, key) {
    return map !== null && typeof map === "object" && Object.prototype.hasOwnProperty.call(map, key)
}

function num(value) {
    var n = Number(value)
    return isFinite(n) ? n : 0
}

function asText(value) {
    return value === undefined || value === null ? "" : String(value)
}

function clone(x) {
    return x === undefined ? undefined : JSON.parse(JSON.stringify(x))
}

// A number above 0 within the limit, else the fallback: a stored text or 0 never reaches a
// font size or weight.
function positive(value, fallback, limit) {
    var n = Number(value)
    return isFinite(n) && n > 0 ? Math.min(n, limit || 1000) : fallback
}

function trueLike(value) {
    return value === true || value === 1 || value === "true"
}

// The canvas editor an item sits in: the nearest ancestor that says it is one.
function editorOf(item) {
    for (var p = item; p; p = p.parent) {
        if (p.isCanvasEditor === true)
            return p
    }
    return null
}

function isPolygon(e) {
    return has(e, "tipo") && e.tipo === "poligono"
}

function isLocked(e) {
    return has(e, "bloccato") && !!e.bloccato
}

function isHidden(e) {
    return has(e, "nascosto") && !!e.nascosto
}

// The group id, or "" for a loose element.
function groupOf(e) {
    return has(e, "gruppo") ? asText(e.gruppo) : ""
}

function pointsOf(e) {
    return has(e, "punti") && Array.isArray(e.punti) ? e.punti : []
}

function pointX(p) {
    return Array.isArray(p) ? num(p[0]) : 0
}

function pointY(p) {
    return Array.isArray(p) ? num(p[1]) : 0
}

// The unrotated box; a polygon's is its points' bounds, (0, 0) without points.
function bbox(e) {
    if (isPolygon(e)) {
        var pts = pointsOf(e)
        if (pts.length === 0)
            return { x: 0, y: 0, w: 0, h: 0 }
        var x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity
        for (var i = 0; i < pts.length; ++i) {
            var px = pointX(pts[i]), py = pointY(pts[i])
            x0 = Math.min(x0, px)
            y0 = Math.min(y0, py)
            x1 = Math.max(x1, px)
            y1 = Math.max(y1, py)
        }
        return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 }
    }
    e = e || {}
    return { x: num(e.x), y: num(e.y), w: num(e.w), h: num(e.h) }
}

// The union of the boxes; all zeros for none.
function union(boxes) {
    if (boxes.length === 0)
        return { x: 0, y: 0, w: 0, h: 0 }
    var x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity
    for (var i = 0; i < boxes.length; ++i) {
        var b = boxes[i]
        x0 = Math.min(x0, b.x)
        y0 = Math.min(y0, b.y)
        x1 = Math.max(x1, b.x + b.w)
        y1 = Math.max(y1, b.y + b.h)
    }
    return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 }
}

// Edges included.
function contains(b, px, py) {
    return px >= b.x && px <= b.x + b.w && py >= b.y && py <= b.y + b.h
}

// A box touches the rectangle unless it lies wholly on one side of it; a shared edge touches.
function touches(b, x1, y1, x2, y2) {
    return !(b.x > x2 || b.x + b.w < x1 || b.y > y2 || b.y + b.h < y1)
}

function columns(b) {
    return [b.x, b.x + b.w / 2, b.x + b.w]
}

function rows(b) {
    return [b.y, b.y + b.h / 2, b.y + b.h]
}

// The smallest shift within tol that lays one of the values on a target, or null; the first
// found wins a tie.
function nearest(values, targets, tol) {
    var best = null
    for (var i = 0; i < values.length; ++i) {
        for (var j = 0; j < targets.length; ++j) {
            var d = targets[j] - values[i]
            if (Math.abs(d) <= tol && (best === null || Math.abs(d) < Math.abs(best)))
                best = d
        }
    }
    return best
}

// The targets lying on one of the values, in target order, each once.
function touching(values, targets) {
    var found = []
    for (var j = 0; j < targets.length; ++j) {
        if (found.indexOf(targets[j]) >= 0)
            continue
        for (var i = 0; i < values.length; ++i) {
            if (Math.abs(targets[j] - values[i]) < 0.5) {
                found.push(targets[j])
                break
            }
        }
    }
    return found
}

// The box snapped to the targets {xs, ys} within tol, and the guides it lies on.
function snapBox(box, targets, tol) {
    var dx = nearest(columns(box), targets.xs, tol)
    var dy = nearest(rows(box), targets.ys, tol)
    var moved = { x: box.x + (dx === null ? 0 : dx), y: box.y + (dy === null ? 0 : dy),
                  w: box.w, h: box.h }
    return {
        box: moved,
        guides: { x: dx === null ? [] : touching(columns(moved), targets.xs),
                  y: dy === null ? [] : touching(rows(moved), targets.ys) }
    }
}

// The keys each element of orig (index → copy at the gesture's start) gets when its selection
// box goes from box0 to box1. JavaScript's rounding takes halves upward, as wanted.
function transformChanges(orig, box0, box1) {
    var sx = box0.w > 0 ? box1.w / box0.w : 1
    var sy = box0.h > 0 ? box1.h / box0.h : 1
    var changes = {}
    for (var key in orig) {
        var e = orig[key] || {}
        if (isPolygon(e)) {
            if (!has(e, "punti"))
                continue
            changes[key] = { punti: pointsOf(e).map(function (p) {
                return [Math.round(box1.x + (pointX(p) - box0.x) * sx),
                        Math.round(box1.y + (pointY(p) - box0.y) * sy)]
            }) }
        } else {
            var w = has(e, "w") && e.w !== null ? num(e.w) : drawnWidth
            var h = has(e, "h") && e.h !== null ? num(e.h) : drawnHeight
            changes[key] = {
                x: Math.round(box1.x + (num(e.x) - box0.x) * sx),
                y: Math.round(box1.y + (num(e.y) - box0.y) * sy),
                w: Math.max(4, Math.round(w * sx)),
                h: Math.max(4, Math.round(h * sy))
            }
        }
    }
    return changes
}

// Whole degrees in (−180, 180]: in steps of 15 when fine, else caught by the nearest quarter
// turn within 3°.
function rotation(deg, fine) {
    var d = Math.round(deg)
    d -= 360 * Math.ceil((d - 180) / 360)
    if (fine) {
        d = Math.round(d / 15) * 15
    } else {
        var stops = [-180, -90, 0, 90, 180]
        for (var i = 0; i < stops.length; ++i) {
            if (Math.abs(d - stops[i]) <= 3) {
                d = stops[i]
                break
            }
        }
    }
    return d === -180 ? 180 : d
}
