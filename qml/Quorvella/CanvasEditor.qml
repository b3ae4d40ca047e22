import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella
import "CanvasGeometry.js" as Geo

// The layered editor of a template element list on the 1920×1080 canvas: selection, history,
// every operation on the list, hit testing, area selection, snapping, moving, scaling, rotation,
// its keys and the writing of a text element on the canvas. It owns no data: every change goes
// out as a whole new list through edited(list), and the owner writes it back into `elements`.
Item {
    id: root

    property var elements: []
    property var underlay: []
    property var content: ({})
    property bool onLight: false
    property string background: ""
    property Component emptyInspector: null
    property string layersTitle: qsTr("LIVELLI · IN ALTO = DAVANTI")
    property bool allowPlaceholders: true
    property bool allowInputs: true
    property string previewMode: "nessuno"
    property bool keysActive: true
    property var sel: []

    // How the components of its columns find the editor they sit in.
    readonly property bool isCanvasEditor: true

    readonly property bool previewLight: previewMode === "chiaro"
                                         || (previewMode === "sfondo" && onLight)

    // Derived from the selection.
    readonly property var first: sel.length === 1 && valid(sel[0]) ? list()[sel[0]] : null
    readonly property bool selLocked: sel.some(i => valid(i) && Geo.isLocked(list()[i]))
    readonly property bool firstLocked: first !== null && Geo.isLocked(first)
    readonly property bool canRotate: first !== null && !Geo.isPolygon(first) && !firstLocked
    readonly property real selRotation: first !== null && !Geo.isPolygon(first)
                                        ? Geo.num(first.rotazione) : 0

    // History: deep copies of whole lists, the oldest first.
    property var undoStack: []
    property var redoStack: []
    property bool gesture: false

    // Snapping.
    property var snapTargets: null
    property var guides: ({ x: [], y: [] })
    // Screen pixels per canvas unit. Snapping tolerances and the handles are given in screen
    // pixels.
    property real canvasScale: frame.width > 0 ? frame.width / Geo.canvasWidth : 1
    // One screen pixel in canvas units.
    readonly property real px: 1 / canvasScale

    // Area selection.
    property var marquee: null
    property var marqueeBase: []

    // Writing on the canvas.
    property int editing: -1
    property var inlineFmt: ({})

    readonly property int historyLimit: 200
    readonly property real snapPixels: 8

    signal edited(var list)

    // ---- reading the list

    function list() {
        return Array.isArray(elements) ? elements : []
    }

    function valid(i) {
        return Number.isInteger(i) && i >= 0 && i < list().length
    }

    function validSel() {
        return sel.filter(i => valid(i))
    }

    function trimSel(length) {
        if (sel.some(i => i >= length))
            sel = sel.filter(i => i < length)
    }

    // ---- history

    function clone(x) {
        return Geo.clone(x)
    }

    function remember() {
        const stack = undoStack.slice()
        stack.push(clone(list()))
        if (stack.length > historyLimit)
            stack.splice(0, stack.length - historyLimit)
        undoStack = stack
        redoStack = []
    }

    function commit(l) {
        if (!gesture)
            remember()
        edited(l)
    }

    function beginGesture() {
        remember()
        gesture = true
    }

    function endGesture() {
        gesture = false
        guides = { x: [], y: [] }
    }

    function undo() {
        if (undoStack.length === 0)
            return
        const redone = redoStack.slice()
        redone.push(clone(list()))
        const stack = undoStack.slice()
        const entry = stack.pop()
        undoStack = stack
        redoStack = redone
        trimSel(entry.length)
        edited(entry)
    }

    function redo() {
        if (redoStack.length === 0)
            return
        const stack = undoStack.slice()
        stack.push(clone(list()))
        const redone = redoStack.slice()
        const entry = redone.pop()
        redoStack = redone
        undoStack = stack
        trimSel(entry.length)
        edited(entry)
    }

    function resetHistory() {
        // Writing under way belongs to what was edited before; it is dropped, never carried over.
        endTextEdit(false)
        undoStack = []
        redoStack = []
        gesture = false
    }

    // ---- editing the list

    // The list with the elements at ids replaced by copies changed by fn; the others stay the
    // same maps.
    function changed(l, ids, fn) {
        const out = l.slice()
        for (const i of [].concat(ids)) {
            const copy = Object.assign({}, l[i])
            fn(copy)
            out[i] = copy
        }
        return out
    }

    function setEl(i, field, value) {
        if (!valid(i))
            return
        commit(changed(list(), i, e => {
            if (value === undefined || value === null || value === "")
                delete e[field]
            else
                e[field] = value
        }))
    }

    function setMany(changes) {
        const l = list()
        const out = l.slice()
        let any = false
        for (const key in changes) {
            const i = Number(key)
            if (!valid(i))
                continue
            out[i] = Object.assign({}, l[i], changes[key])
            any = true
        }
        if (any)
            commit(out)
    }

    function add(e) {
        const out = list().slice()
        out.push(e)
        commit(out)
        sel = [out.length - 1]
    }

    function removeSelected() {
        const chosen = validSel()
        if (chosen.length === 0 || selLocked)
            return
        const out = list().filter((e, i) => chosen.indexOf(i) < 0)
        sel = []
        commit(out)
    }

    // The one selected element that may be moved between layers, or -1.
    function movableLayer() {
        return sel.length === 1 && valid(sel[0]) && !Geo.isLocked(list()[sel[0]]) ? sel[0] : -1
    }

    function moveLayer(delta) {
        const i = movableLayer()
        const j = i + delta
        if (i < 0 || !valid(j))
            return
        const out = list().slice()
        out[i] = out[j]
        out[j] = list()[i]
        commit(out)
        sel = [j]
    }

    function toEdge(front) {
        const i = movableLayer()
        if (i < 0)
            return
        const out = list().slice()
        const e = out.splice(i, 1)[0]
        if (front)
            out.push(e)
        else
            out.unshift(e)
        commit(out)
        sel = [front ? out.length - 1 : 0]
    }

    function duplicateSelected() {
        const l = list()
        const chosen = validSel().sort((a, b) => a - b)
        if (chosen.length === 0)
            return
        // Copied groups become groups of their own: one new id per group met, in order.
        const stamp = newGroupStamp()
        const groups = {}
        let groupCount = 0
        const out = l.slice()
        const copies = []
        for (const i of chosen) {
            const c = clone(l[i]) || {}
            if (Geo.isPolygon(c)) {
                if (Geo.has(c, "punti"))
                    c.punti = Geo.pointsOf(c).map(p => [Geo.pointX(p) + 30, Geo.pointY(p) + 30])
            } else {
                c.x = Geo.num(c.x) + 30
                c.y = Geo.num(c.y) + 30
            }
            const group = Geo.groupOf(c)
            if (group !== "") {
                if (!Geo.has(groups, group))
                    groups[group] = stamp + groupCount++
                c.gruppo = groups[group]
            }
            const name = Geo.asText(c.nome) !== "" ? Geo.asText(c.nome) : Geo.asText(c.tipo)
            c.nome = name + " " + qsTr("copia")
            delete c.bloccato
            copies.push(out.length)
            out.push(c)
        }
        commit(out)
        sel = copies
    }

    function nudge(dx, dy) {
        const chosen = validSel()
        if (chosen.length === 0 || selLocked)
            return
        const copies = {}
        for (const i of chosen)
            copies[i] = clone(list()[i])
        const b = selBox()
        applyTransform(copies, b, { x: b.x + dx, y: b.y + dy, w: b.w, h: b.h })
    }

    function toggleLocked() {
        const chosen = validSel()
        if (chosen.length === 0)
            return
        setLocked(chosen, !Geo.isLocked(list()[chosen[0]]))
    }

    function toggleLockedAt(i) {
        if (valid(i))
            setLocked([i], !Geo.isLocked(list()[i]))
    }

    // Unlocking removes the key.
    function setLocked(ids, lock) {
        commit(changed(list(), ids, e => {
            if (lock)
                e.bloccato = true
            else
                delete e.bloccato
        }))
    }

    function toggleHidden() {
        const chosen = validSel()
        if (chosen.length === 0)
            return
        const hide = !Geo.isHidden(list()[chosen[0]])
        const changes = {}
        for (const i of chosen)
            changes[i] = { nascosto: hide }
        setMany(changes)
    }

    function group() {
        const chosen = validSel()
        if (chosen.length < 2)
            return
        const id = newGroupStamp()
        commit(changed(list(), chosen, e => { e.gruppo = id }))
    }

    function ungroup() {
        const chosen = validSel()
        if (chosen.length === 0)
            return
        commit(changed(list(), chosen, e => { delete e.gruppo }))
    }

    // "g" and the time in base 36; never the same twice within a millisecond, so two groups
    // made in quick succession stay apart.
    function newGroupStamp() {
        own.lastGroupTime = Math.max(Date.now(), own.lastGroupTime + 1)
        return "g" + own.lastGroupTime.toString(36)
    }

    function hasGroup() {
        return validSel().some(i => Geo.groupOf(list()[i]) !== "")
    }

    // ---- boxes and hits

    function bbox(e) {
        return Geo.bbox(e)
    }

    function selBox() {
        return Geo.union(validSel().map(i => Geo.bbox(list()[i])))
    }

    function hitAt(px, py) {
        const l = list()
        for (let i = l.length - 1; i >= 0; --i) {
            const e = l[i]
            if (!Geo.isHidden(e) && !Geo.isLocked(e) && Geo.contains(Geo.bbox(e), px, py))
                return i
        }
        return -1
    }

    // The hit alone, or its group's unlocked members (hidden ones too) in index order.
    function withGroup(i) {
        const l = list()
        const group = Geo.groupOf(l[i])
        if (group === "")
            return [i]
        const ids = []
        for (let j = 0; j < l.length; ++j) {
            if (Geo.groupOf(l[j]) === group && !Geo.isLocked(l[j]))
                ids.push(j)
        }
        return ids
    }

    function selectAt(px, py, additive) {
        const hit = hitAt(px, py)
        if (hit < 0) {
            if (!additive)
                sel = []
            return false
        }
        const ids = withGroup(hit)
        if (additive) {
            if (ids.every(i => sel.indexOf(i) >= 0))
                sel = sel.filter(i => ids.indexOf(i) < 0)
            else
                sel = sel.concat(ids.filter(i => sel.indexOf(i) < 0))
        } else if (sel.indexOf(hit) < 0) {
            sel = ids
        }
        return sel.indexOf(hit) >= 0
    }

    // ---- area selection

    function beginMarquee(p, additive) {
        marqueeBase = additive ? sel.slice() : []
        marquee = { x0: p.x, y0: p.y, x1: p.x, y1: p.y }
        if (!additive)
            sel = []
    }

    function moveMarquee(p) {
        if (!marquee)
            return
        marquee = { x0: marquee.x0, y0: marquee.y0, x1: p.x, y1: p.y }
        const x1 = Math.min(marquee.x0, marquee.x1), x2 = Math.max(marquee.x0, marquee.x1)
        const y1 = Math.min(marquee.y0, marquee.y1), y2 = Math.max(marquee.y0, marquee.y1)
        const l = list()
        const chosen = marqueeBase.slice()
        const groups = []
        for (let i = 0; i < l.length; ++i) {
            const e = l[i]
            if (Geo.isHidden(e) || Geo.isLocked(e) || !Geo.touches(Geo.bbox(e), x1, y1, x2, y2))
                continue
            if (chosen.indexOf(i) < 0)
                chosen.push(i)
            const group = Geo.groupOf(e)
            if (group !== "" && groups.indexOf(group) < 0)
                groups.push(group)
        }
        for (let j = 0; j < l.length; ++j) {
            if (!Geo.isLocked(l[j]) && groups.indexOf(Geo.groupOf(l[j])) >= 0
                    && chosen.indexOf(j) < 0)
                chosen.push(j)
        }
        sel = chosen
    }

    function endMarquee() {
        marquee = null
        marqueeBase = []
    }

    // ---- snapping

    function collectTargets() {
        const xs = [0, Geo.canvasWidth / 2, Geo.canvasWidth]
        const ys = [0, Geo.canvasHeight / 2, Geo.canvasHeight]
        const addBox = e => {
            const b = Geo.bbox(e)
            xs.push(...Geo.columns(b))
            ys.push(...Geo.rows(b))
        }
        const l = list()
        for (let i = 0; i < l.length; ++i) {
            if (sel.indexOf(i) < 0 && !Geo.isHidden(l[i]))
                addBox(l[i])
        }
        const under = Array.isArray(underlay) ? underlay : []
        for (const e of under) {
            if (!Geo.isHidden(e))
                addBox(e)
        }
        snapTargets = { xs: xs, ys: ys }
    }

    function nearest(values, targets, tol) {
        return Geo.nearest(values, targets, tol)
    }

    function touching(values, targets) {
        return Geo.touching(values, targets)
    }

    function snapTolerance() {
        return snapPixels / (canvasScale > 0 ? canvasScale : 1)
    }

    function snapMove(box, free) {
        if (free || !snapTargets) {
            guides = { x: [], y: [] }
            return box
        }
        const snapped = Geo.snapBox(box, snapTargets, snapTolerance())
        guides = snapped.guides
        return snapped.box
    }

    function snapEdge(v, targets, free) {
        if (free || !snapTargets)
            return { v: v, hit: false }
        const d = Geo.nearest([v], targets, snapTolerance())
        return d === null ? { v: v, hit: false } : { v: v + d, hit: true }
    }

    // ---- moving, scaling, rotating

    function applyTransform(orig, box0, box1) {
        setMany(Geo.transformChanges(orig, box0, box1))
    }

    function rotateTo(deg, fine) {
        const chosen = sel.length > 0 ? sel[0] : -1
        if (!valid(chosen) || !isFinite(Number(deg)))
            return
        const d = Geo.rotation(Number(deg), fine)
        setEl(chosen, "rotazione", d === 0 ? undefined : d)
    }

    // ---- writing on the canvas

    function textAt(px, py) {
        const i = hitAt(px, py)
        return i >= 0 && Geo.has(list()[i], "tipo") && list()[i].tipo === "testo" ? i : -1
    }

    function beginTextEdit(i) {
        if (!valid(i))
            return
        const e = list()[i]
        if (!Geo.has(e, "tipo") || e.tipo !== "testo" || Geo.isLocked(e))
            return
        const text = Geo.asText(e.contenuto)
        if (allowPlaceholders && text.indexOf("{") >= 0)
            return
        // Writing on another text first keeps what was written there.
        if (editing >= 0)
            endTextEdit(true)
        sel = [i]
        editing = i
        const rich = Geo.asText(e.ricco)
        inlineEdit.text = rich !== "" && Geo.asText(e.riccoTesto) === text ? rich
                                                                          : RichText.fromPlain(text)
        inlineEdit.forceActiveFocus()
        inlineEdit.selectAll()
    }

    function endTextEdit(keep) {
        if (editing < 0)
            return
        const i = editing
        editing = -1
        const doc = inlineEdit.textDocument
        const plain = RichText.plain(doc)
        const markup = RichText.markup(doc)
        inlineEdit.text = ""
        if (!keep || !valid(i))
            return
        const e = list()[i]
        if (plain === Geo.asText(e.contenuto) && markup === Geo.asText(e.ricco))
            return
        commit(changed(list(), i, c => {
            c.contenuto = plain
            if (markup !== "") {
                c.ricco = markup
                c.riccoTesto = plain
            } else {
                delete c.ricco
                delete c.riccoTesto
            }
        }))
    }

    function formatInline(f) {
        const start = inlineEdit.selectionStart, end = inlineEdit.selectionEnd
        if (editing < 0 || start >= end)
            return
        RichText.apply(inlineEdit.textDocument, start, end, f)
        inlineFmt = RichText.formatAt(inlineEdit.textDocument, start, end)
    }

    // ---- keys and focus

    function commandHeld(k) {
        return (k.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0
    }

    function historyKey(k, fieldPending) {
        if (!commandHeld(k) || fieldPending || (k.key !== Qt.Key_Z && k.key !== Qt.Key_Y))
            return
        if (k.key === Qt.Key_Y || (k.modifiers & Qt.ShiftModifier))
            redo()
        else
            undo()
        k.accepted = true
    }

    // The action of the first row of the key table that matches, or null: a failed condition
    // lets the key go on down the table, and a key no row takes travels on to the owner.
    function keyAction(k) {
        if (!keysActive || editing >= 0)
            return null
        const command = commandHeld(k)
        const shift = (k.modifiers & Qt.ShiftModifier) !== 0
        const movable = validSel().length > 0 && !selLocked
        const step = shift ? 10 : 1
        const arrows = {}
        arrows[Qt.Key_Left] = [-step, 0]
        arrows[Qt.Key_Right] = [step, 0]
        arrows[Qt.Key_Up] = [0, -step]
        arrows[Qt.Key_Down] = [0, step]
        const rows = [
            [command && k.key === Qt.Key_Z, () => shift ? redo() : undo()],
            [command && k.key === Qt.Key_Y, () => redo()],
            [command && k.key === Qt.Key_D && sel.length > 0, () => duplicateSelected()],
            [command && shift && k.key === Qt.Key_G && hasGroup(), () => ungroup()],
            [command && k.key === Qt.Key_G && sel.length >= 2, () => group()],
            [command && k.key === Qt.Key_A, () => { sel = list().map((e, i) => i) }],
            [(k.key === Qt.Key_Delete || k.key === Qt.Key_Backspace) && movable,
             () => removeSelected()],
            [k.key === Qt.Key_Escape && sel.length > 0, () => { sel = [] }],
            [Geo.has(arrows, k.key) && movable,
             () => nudge(arrows[k.key][0], arrows[k.key][1])]
        ]
        for (const row of rows) {
            if (row[0])
                return row[1]
        }
        return null
    }

    // Escape, or Ctrl+Return, ends the writing and keeps the text.
    function endsWriting(k) {
        return editing >= 0 && (k.key === Qt.Key_Escape
                                || (commandHeld(k) && (k.key === Qt.Key_Return
                                                       || k.key === Qt.Key_Enter)))
    }

    function keyPressed(k) {
        const action = keyAction(k)
        k.accepted = action !== null
        if (action)
            action()
    }

    function focusInside() {
        let item = root.Window.window ? root.Window.window.activeFocusItem : null
        for (; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }

    // ---- pointer gestures on the canvas (every point in canvas units)

    // Where a left press on an element or the area round the canvas leads.
    function pressAt(p, modifiers) {
        root.forceActiveFocus()
        const additive = (modifiers & Qt.ShiftModifier) !== 0
        own.pressPoint = p
        own.moved = false
        if (hitAt(p.x, p.y) < 0) {
            own.mode = "marquee"
            beginMarquee(p, additive)
            return
        }
        own.mode = ""
        if (selectAt(p.x, p.y, additive) && !additive && !selLocked) {
            prepareCopies()
            collectTargets()
            own.mode = "move"
        }
    }

    function pressAround(p, modifiers) {
        root.forceActiveFocus()
        own.mode = "marquee"
        beginMarquee(p, (modifiers & Qt.ShiftModifier) !== 0)
    }

    // A right press keeps a selection the point lies in; elsewhere it chooses what is under it.
    function rightPressAt(p) {
        root.forceActiveFocus()
        const inside = validSel().some(i => Geo.contains(Geo.bbox(list()[i]), p.x, p.y))
        if (!inside)
            selectAt(p.x, p.y, false)
        openMenu()
    }

    function openMenu() {
        if (validSel().length > 0)
            elMenu.popup()
    }

    function dragTo(p, modifiers) {
        if (own.mode === "marquee") {
            moveMarquee(p)
        } else if (own.mode === "move") {
            const dx = Math.round(p.x - own.pressPoint.x)
            const dy = Math.round(p.y - own.pressPoint.y)
            // Under 2 units of motion a press is still a click.
            if (!own.moved && Math.abs(dx) < 2 && Math.abs(dy) < 2)
                return
            if (!own.moved) {
                own.moved = true
                beginGesture()
            }
            const b0 = own.box0
            const box = snapMove({ x: b0.x + dx, y: b0.y + dy, w: b0.w, h: b0.h },
                                 (modifiers & Qt.AltModifier) !== 0)
            applyTransform(own.copies, b0, { x: Math.round(box.x), y: Math.round(box.y),
                                             w: b0.w, h: b0.h })
        }
    }

    function release() {
        const mode = own.mode
        own.mode = ""
        own.copies = ({})
        if (mode === "marquee")
            endMarquee()
        if ((mode === "move" && own.moved) || mode === "corner" || mode === "rotate"
                || mode === "vertex")
            endGesture()
        own.moved = false
    }

    function prepareCopies() {
        const copies = {}
        for (const i of validSel())
            copies[i] = clone(list()[i])
        own.copies = copies
        own.box0 = selBox()
    }

    // A corner handle: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    function pressCorner(corner, p) {
        root.forceActiveFocus()
        prepareCopies()
        own.pressPoint = p
        own.corner = corner
        own.rotation = selRotation
        collectTargets()
        beginGesture()
        own.mode = "corner"
    }

    function dragCorner(p, modifiers) {
        if (own.mode !== "corner")
            return
        const b0 = own.box0
        const dx = p.x - own.pressPoint.x, dy = p.y - own.pressPoint.y
        const left = own.corner % 2 === 0, top = Math.floor(own.corner / 2) === 0
        const keep = (modifiers & Qt.ShiftModifier) !== 0
        const proportional = (w, h) => {
            const k = Math.max(w / Math.max(1, b0.w), h / Math.max(1, b0.h))
            return [b0.w * k, b0.h * k]
        }
        if (own.rotation !== 0) {
            // Measured along the element's own axes; the opposite corner stays on the canvas.
            const r = own.rotation * Math.PI / 180
            const cos = Math.cos(r), sin = Math.sin(r)
            const ldx = dx * cos + dy * sin, ldy = -dx * sin + dy * cos
            let rw = Math.max(10, left ? b0.w - ldx : b0.w + ldx)
            let rh = Math.max(10, top ? b0.h - ldy : b0.h + ldy)
            if (keep)
                [rw, rh] = proportional(rw, rh)
            const sx = left ? 0.5 : -0.5, sy = top ? 0.5 : -0.5
            const ax = b0.x + b0.w / 2 + sx * b0.w * cos - sy * b0.h * sin
            const ay = b0.y + b0.h / 2 + sx * b0.w * sin + sy * b0.h * cos
            const cx = ax - (sx * rw * cos - sy * rh * sin)
            const cy = ay - (sx * rw * sin + sy * rh * cos)
            guides = { x: [], y: [] }
            applyTransform(own.copies, b0, { x: cx - rw / 2, y: cy - rh / 2, w: rw, h: rh })
            return
        }
        let w = Math.max(10, left ? b0.w - dx : b0.w + dx)
        let h = Math.max(10, top ? b0.h - dy : b0.h + dy)
        if (keep) {
            [w, h] = proportional(w, h)
            guides = { x: [], y: [] }
        } else {
            const free = (modifiers & Qt.AltModifier) !== 0
            const xs = snapTargets ? snapTargets.xs : []
            const ys = snapTargets ? snapTargets.ys : []
            const ex = snapEdge(left ? b0.x + b0.w - w : b0.x + w, xs, free)
            w = Math.max(10, left ? b0.x + b0.w - ex.v : ex.v - b0.x)
            const ey = snapEdge(top ? b0.y + b0.h - h : b0.y + h, ys, free)
            h = Math.max(10, top ? b0.y + b0.h - ey.v : ey.v - b0.y)
            guides = { x: ex.hit ? [ex.v] : [], y: ey.hit ? [ey.v] : [] }
        }
        applyTransform(own.copies, b0, { x: left ? b0.x + b0.w - w : b0.x,
                                         y: top ? b0.y + b0.h - h : b0.y, w: w, h: h })
    }

    function pressRotation() {
        root.forceActiveFocus()
        const b = selBox()
        own.centre = Qt.point(b.x + b.w / 2, b.y + b.h / 2)
        beginGesture()
        own.mode = "rotate"
    }

    // Straight above the centre is 0°, to the right 90°.
    function dragRotation(p, modifiers) {
        if (own.mode !== "rotate" || !canRotate)
            return
        const deg = Math.atan2(p.y - own.centre.y, p.x - own.centre.x) * 180 / Math.PI + 90
        rotateTo(deg, (modifiers & Qt.ShiftModifier) !== 0)
    }

    function pressVertex() {
        root.forceActiveFocus()
        beginGesture()
        own.mode = "vertex"
    }

    function dragVertex(point, p) {
        if (own.mode !== "vertex" || !first || !Geo.isPolygon(first))
            return
        const points = Geo.pointsOf(first).slice()
        if (point >= points.length)
            return
        points[point] = [Math.round(p.x), Math.round(p.y)]
        setEl(sel[0], "punti", points)
    }

    // The element menu; the hints name the editor's own keys.
    Menu {
        id: elMenu
        objectName: "elMenu"

        readonly property var chosen: root.validSel()
        readonly property int last: root.list().length - 1
        readonly property var firstEl: chosen.length > 0 ? root.list()[chosen[0]] : null
        readonly property bool one: chosen.length === 1

        HintItem {
            objectName: "menuDuplicate"
            text: qsTr("Duplica") + "\t" + UiState.keys("⌘D")
            onTriggered: root.duplicateSelected()
        }
        HintItem {
            objectName: "menuGroup"
            text: qsTr("Raggruppa") + "\t" + UiState.keys("⌘G")
            enabled: elMenu.chosen.length >= 2
            onTriggered: root.group()
        }
        HintItem {
            objectName: "menuUngroup"
            text: qsTr("Separa il gruppo") + "\t" + UiState.keys("⇧⌘G")
            enabled: elMenu.chosen.length > 0 && root.hasGroup()
            onTriggered: root.ungroup()
        }
        MenuSeparator {}
        HintItem {
            objectName: "menuToFront"
            text: qsTr("Porta in primo piano")
            enabled: elMenu.one && elMenu.chosen[0] < elMenu.last
            onTriggered: root.toEdge(true)
        }
        HintItem {
            objectName: "menuForward"
            text: qsTr("Più davanti")
            enabled: elMenu.one && elMenu.chosen[0] < elMenu.last
            onTriggered: root.moveLayer(1)
        }
        HintItem {
            objectName: "menuBackward"
            text: qsTr("Più dietro")
            enabled: elMenu.one && elMenu.chosen[0] > 0
            onTriggered: root.moveLayer(-1)
        }
        HintItem {
            objectName: "menuToBack"
            text: qsTr("Porta in fondo")
            enabled: elMenu.one && elMenu.chosen[0] > 0
            onTriggered: root.toEdge(false)
        }
        MenuSeparator {}
        HintItem {
            objectName: "menuHidden"
            text: elMenu.firstEl !== null && Geo.isHidden(elMenu.firstEl) ? qsTr("Mostra")
                                                                          : qsTr("Nascondi")
            onTriggered: root.toggleHidden()
        }
        HintItem {
            objectName: "menuLocked"
            text: elMenu.firstEl !== null && Geo.isLocked(elMenu.firstEl) ? qsTr("Sblocca")
                                                                          : qsTr("Blocca")
            onTriggered: root.toggleLocked()
        }
        HintItem {
            objectName: "menuDelete"
            text: qsTr("Elimina") + "\t" + UiState.keys("⌫")
            onTriggered: root.removeSelected()
        }
    }

    // ---- the layers column

    function layerClicked(i, button, modifiers) {
        root.forceActiveFocus()
        if (button === Qt.RightButton) {
            if (sel.indexOf(i) < 0)
                sel = [i]
            openMenu()
        } else if (modifiers & Qt.ShiftModifier) {
            sel = sel.indexOf(i) >= 0 ? sel.filter(j => j !== i) : sel.concat([i])
        } else {
            sel = [i]
        }
    }

    // The first input number from 1 up not yet on the canvas, never past the last input.
    function nextInputNumber() {
        let n = 1
        while (n < Inputs.maxInputs
               && list().some(e => Geo.has(e, "tipo") && e.tipo === "ingresso" && e.ingresso === n))
            ++n
        return n
    }

    // What each add button makes, its keys in this order; names in the language of the moment.
    function newElement(kind) {
        switch (kind) {
        case "testo":
            return { tipo: "testo", nome: qsTr("Testo"),
                     contenuto: allowPlaceholders ? "{testo}" : qsTr("Testo"),
                     x: 260, y: 300, w: 1400, h: 300, font: "Montserrat", peso: 700, max: 80,
                     min: 30, interlinea: 1.12, colore: "#FFFFFF", allinea: "centro",
                     verticale: "centro" }
        case "rettangolo":
            return { tipo: "rettangolo", nome: qsTr("Riquadro"), x: 160, y: 760, w: 1600,
                     h: 200, raggio: 24, colore: "#0C4A5E", opacita: 0.7 }
        case "ellisse":
            return { tipo: "ellisse", nome: qsTr("Ellisse"), x: 760, y: 340, w: 400, h: 400,
                     colore: "#F2C14E", opacita: 0.8 }
        case "banda":
            return { tipo: "poligono", nome: qsTr("Banda diagonale"),
                     punti: [[0, 820], [1920, 700], [1920, 1080], [0, 1080]],
                     colore: "#0C4A5E", opacita: 0.6 }
        case "triangolo":
            return { tipo: "poligono", nome: qsTr("Triangolo"),
                     punti: [[960, 200], [1300, 800], [620, 800]], colore: "#79BBBE",
                     opacita: 0.6 }
        case "ingresso": {
            const n = nextInputNumber()
            return { tipo: "ingresso", nome: qsTr("Ingresso %1").arg(n), ingresso: n, x: 480,
                     y: 270, w: 960, h: 540 }
        }
        }
        return null
    }

    function openImageDialog(replace) {
        imageDialog.replace = replace
        imageDialog.open()
    }

    function addKind(kind) {
        if (kind === "immagine") {
            openImageDialog(false)
            return
        }
        const e = newElement(kind)
        if (e)
            add(e)
    }

    // A chosen picture is copied into the library first; the element names the copy.
    function takePicture(url) {
        const copy = Show.importAsset(String(url))
        if (copy === "") {
            UiState.toast(qsTr("Immagine non copiata"))
            return
        }
        if (imageDialog.replace && validSel().length === 1)
            setEl(sel[0], "src", copy)
        else
            add({ tipo: "immagine", nome: qsTr("Immagine"), src: copy, x: 1500, y: 60, w: 360,
                  h: 200 })
    }

    // ---- the inspector

    readonly property var boxKinds: ["testo", "rettangolo", "ellisse", "immagine", "ingresso"]
    readonly property var placeholders: [
        { text: qsTr("Testo della slide {testo}"), value: "{testo}" },
        { text: qsTr("Riferimento / titolo {riferimento}"), value: "{riferimento}" },
        { text: qsTr("Titolo {titolo}"), value: "{titolo}" },
        { text: qsTr("Palco: slide successiva {successivo}"), value: "{successivo}" },
        { text: qsTr("Palco: blocco successivo {blocco}"), value: "{blocco}" },
        { text: qsTr("Ora {ora}"), value: "{ora}" },
        { text: qsTr("Timer {timer}"), value: "{timer}" },
        { text: qsTr("Nome del timer {titoloTimer}"), value: "{titoloTimer}" },
        { text: qsTr("Messaggio {messaggio}"), value: "{messaggio}" },
        { text: qsTr("Palco: stato {stato}"), value: "{stato}" },
        { text: qsTr("Testo fisso…"), value: qsTr("Testo") }
    ]

    // Anything but one placeholder alone counts as fixed text, the last entry.
    function placeholderIndex(content) {
        const i = placeholders.findIndex((p, n) => n < placeholders.length - 1 && p.value === content)
        return i >= 0 ? i : placeholders.length - 1
    }

    function inputEntries(count, inputs) {
        const out = []
        for (let i = 0; i < count; ++i) {
            const input = inputs && inputs[i] ? inputs[i] : null
            const name = input ? Geo.asText(input.nome) : ""
            out.push(qsTr("Ingresso %1").arg(i + 1) + (name !== "" ? " · " + name : ""))
        }
        return out
    }

    onElementsChanged: trimSel(list().length)
    onKeysActiveChanged: {
        if (!keysActive)
            return
        root.forceActiveFocus()
        refocus.restart()
    }

    Keys.onPressed: event => keyPressed(event)
    // Keys the editor uses never become shortcuts of what holds it (the slide editor's popup
    // closes on Escape).
    Keys.onShortcutOverride: event => { event.accepted = keyAction(event) !== null }

    QtObject {
        id: own
        property real lastGroupTime: 0
        // The pointer gesture under way: "", "move", "marquee", "corner", "rotate", "vertex".
        property string mode: ""
        property point pressPoint
        property bool moved: false
        property var copies: ({})
        property var box0: ({ x: 0, y: 0, w: 0, h: 0 })
        property int corner: 0
        property real rotation: 0
        property point centre
    }

    // A menu that closes just after the editor opened takes the focus with it; this brings the
    // keys back.
    Timer {
        id: refocus
        interval: 150
        onTriggered: {
            if (root.keysActive && root.editing < 0 && !root.focusInside())
                root.forceActiveFocus()
        }
    }


    FileChooser {
        id: imageDialog
        objectName: "imageDialog"
        // True while it was opened to replace the chosen picture.
        property bool replace: false

        title: qsTr("Immagine o SVG")
        fileMode: FileChooser.OpenFile
        // A picture, added or replaced: not where the last video of the media panel came from.
        kind: "immagini"
        nameFilters: [qsTr("Immagini (*.svg *.png *.jpg *.jpeg)")]
        onAccepted: root.takePicture(selectedFile)
    }

    // ---- the layers column

    Rectangle {
        id: layersColumn
        objectName: "layersColumn"
        width: 252
        height: parent.height
        color: Tema.panel

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            Text {
                objectName: "layersTitle"
                Layout.fillWidth: true
                text: root.layersTitle
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: Tema.fsLabel
                font.weight: Font.Bold
                font.letterSpacing: 1
                elide: Text.ElideRight
            }

            Flow {
                objectName: "layerCommands"
                Layout.fillWidth: true
                spacing: 2

                ToolButton2 {
                    objectName: "layerUp"
                    iconName: "su"
                    tip: qsTr("Più davanti")
                    enabled: root.sel.length === 1 && root.sel[0] !== root.list().length - 1
                             && !root.firstLocked
                    onClicked: root.moveLayer(1)
                }
                ToolButton2 {
                    objectName: "layerDown"
                    iconName: "giu"
                    tip: qsTr("Più dietro")
                    enabled: root.sel.length === 1 && root.sel[0] !== 0 && !root.firstLocked
                    onClicked: root.moveLayer(-1)
                }
                ToolButton2 {
                    objectName: "layerHide"
                    iconName: "occhio"
                    tip: qsTr("Mostra / nascondi")
                    enabled: root.sel.length > 0
                    onClicked: root.toggleHidden()
                }
                ToolButton2 {
                    objectName: "layerGroup"
                    iconName: "gruppo"
                    tip: qsTr("Raggruppa")
                    enabled: root.sel.length >= 2
                    onClicked: root.group()
                }
                ToolButton2 {
                    objectName: "layerUngroup"
                    iconName: "separa"
                    tip: qsTr("Separa il gruppo")
                    enabled: root.sel.length > 0 && root.hasGroup()
                    onClicked: root.ungroup()
                }
                ToolButton2 {
                    objectName: "layerDuplicate"
                    iconName: "duplica"
                    tip: UiState.keys(qsTr("Duplica (⌘D)"))
                    enabled: root.sel.length > 0
                    onClicked: root.duplicateSelected()
                }
                ToolButton2 {
                    objectName: "layerDelete"
                    iconName: "cestino"
                    tip: UiState.keys(qsTr("Elimina (⌫)"))
                    enabled: root.sel.length > 0 && !root.selLocked
                    onClicked: root.removeSelected()
                }
            }

            ListView {
                id: layerList
                objectName: "layerList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: root.list().length

                // The top row is the element drawn in front, the last of the list.
                delegate: Rectangle {
                    id: row
                    required property int index
                    readonly property int real: root.list().length - 1 - index
                    // As with the drawn elements: the row follows only a map that changed.
                    readonly property var source: root.list()[real] || ({})
                    property var el: source
                    onSourceChanged: if (el !== source) el = source
                    Component.onCompleted: el = source
                    readonly property bool chosen: root.sel.indexOf(real) >= 0
                    readonly property bool locked: Geo.isLocked(el)
                    readonly property string kind: Geo.asText(el.tipo)

                    objectName: "layerRow" + real
                    width: ListView.view.width
                    height: 38
                    radius: 7
                    color: chosen ? Tema.hi : "transparent"
                    border.width: chosen ? 1 : 0
                    border.color: Tema.sel

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: mouse => root.layerClicked(row.real, mouse.button,
                                                              mouse.modifiers)
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8

                        Icon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: row.kind === "poligono" ? "banda" : row.kind
                            color: Tema.mut
                        }

                        Column {
                            Layout.fillWidth: true
                            spacing: 1

                            Text {
                                objectName: "layerName"
                                width: parent.width
                                text: (Geo.isHidden(row.el) ? "○ " : "")
                                      + (Geo.asText(row.el.nome) !== "" ? Geo.asText(row.el.nome)
                                                                         : row.kind)
                                color: Tema.ink
                                font.family: Tema.font
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }

                            Text {
                                objectName: "layerDetail"
                                width: parent.width
                                text: (Geo.groupOf(row.el) !== "" ? qsTr("in gruppo · ") : "")
                                      + (Geo.asText(row.el.contenuto) !== ""
                                         ? Geo.asText(row.el.contenuto) : row.kind)
                                color: Tema.mut
                                font.family: Tema.font
                                font.pixelSize: 10
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }
                        }

                        Rectangle {
                            id: padlock
                            objectName: "padlock"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            radius: 6
                            color: padArea.containsMouse ? Tema.hi : "transparent"

                            Icon {
                                anchors.centerIn: parent
                                width: 15
                                height: 15
                                name: "lucchetto"
                                color: row.locked ? Tema.warn : Tema.mut
                                opacity: row.locked ? 1
                                       : padArea.containsMouse ? 0.9
                                       : rowArea.containsMouse ? 0.55 : 0.3
                            }

                            MouseArea {
                                id: padArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: {
                                    root.forceActiveFocus()
                                    root.toggleLockedAt(row.real)
                                }
                            }

                            ToolTip.visible: padArea.containsMouse
                            ToolTip.text: row.locked ? qsTr("Sblocca") : qsTr("Blocca")
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("AGGIUNGI")
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 10
                font.weight: Font.Bold
                font.letterSpacing: 1
            }

            Grid {
                objectName: "addButtons"
                columns: 3
                spacing: 6

                Repeater {
                    model: [
                        { kind: "testo", icon: "testo", text: qsTr("Testo") },
                        { kind: "rettangolo", icon: "rettangolo", text: qsTr("Riquadro") },
                        { kind: "ellisse", icon: "ellisse", text: qsTr("Ellisse") },
                        { kind: "banda", icon: "banda", text: qsTr("Banda") },
                        { kind: "triangolo", icon: "triangolo", text: qsTr("Triangolo") },
                        { kind: "immagine", icon: "immagine", text: qsTr("Immagine") },
                        { kind: "ingresso", icon: "sorgente", text: qsTr("Ingresso") }
                    ].filter(b => b.kind !== "ingresso" || root.allowInputs)

                    AddButton {
                        required property var modelData
                        objectName: "add_" + modelData.kind
                        iconName: modelData.icon
                        text: modelData.text
                        onClicked: root.addKind(modelData.kind)
                    }
                }
            }

            Text {
                objectName: "layersHint"
                Layout.fillWidth: true
                text: UiState.keys(qsTr("⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare"))
                wrapMode: Text.WordWrap
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 10
            }
        }
    }

    // The inspector's column: the owner's panel, the several-elements column or the rows of the
    // one chosen element.
    Rectangle {
        id: inspectorColumn
        objectName: "inspectorColumn"
        anchors.right: parent.right
        width: 330
        height: parent.height
        color: Tema.panel

        readonly property int count: root.validSel().length

        // Made afresh at each empty choice, so the owner's panel keeps nothing across choices.
        Loader {
            id: emptyLoader
            objectName: "emptyInspector"
            anchors.fill: parent
            active: inspectorColumn.count === 0 && root.emptyInspector !== null
            sourceComponent: root.emptyInspector
        }

        Text {
            objectName: "emptyHint"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: inspectorColumn.count === 0 && root.emptyInspector === null
            text: qsTr("Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno")
            color: Tema.mut
            font.family: Tema.font
            font.pixelSize: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        ColumnLayout {
            id: severalView
            objectName: "severalView"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
            visible: inspectorColumn.count > 1

            Text {
                objectName: "severalCount"
                Layout.fillWidth: true
                text: qsTr("%n elementi scelti", "", inspectorColumn.count)
                color: Tema.ink
                font.family: Tema.font
                font.pixelSize: 14
                font.weight: 700
            }

            Btn {
                objectName: "severalGroup"
                Layout.fillWidth: true
                iconName: "gruppo"
                text: qsTr("Raggruppa")
                onClicked: root.group()
            }

            Btn {
                objectName: "severalUngroup"
                Layout.fillWidth: true
                iconName: "separa"
                text: qsTr("Separa il gruppo")
                enabled: root.hasGroup()
                onClicked: root.ungroup()
            }

            Btn {
                objectName: "severalDuplicate"
                Layout.fillWidth: true
                iconName: "duplica"
                text: qsTr("Duplica")
                onClicked: root.duplicateSelected()
            }

            Btn {
                objectName: "severalDelete"
                Layout.fillWidth: true
                iconName: "cestino"
                text: qsTr("Elimina")
                onClicked: root.removeSelected()
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.")
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 11
                wrapMode: Text.WordWrap
            }

            Item { Layout.fillHeight: true }
        }

        Loader {
            id: oneView
            objectName: "oneView"
            anchors.fill: parent
            active: root.first !== null
            sourceComponent: oneComponent
        }

        Component {
            id: oneComponent

            ScrollView {
                id: oneScroll
                contentWidth: availableWidth
                contentHeight: rows.implicitHeight + 16
                clip: true

                readonly property var el: root.first || ({})
                readonly property string kind: Geo.asText(el.tipo)

                function shows(kinds) {
                    return kinds.indexOf(kind) >= 0
                }

                function text(key) {
                    return Geo.asText(el[key])
                }

                function store(key, value) {
                    root.setEl(root.sel[0], key, value)
                }

                ColumnLayout {
                    id: rows
                    objectName: "inspectorRows"
                    x: 12
                    y: 6
                    width: oneScroll.availableWidth - 24
                    spacing: 7

                    Rectangle {
                        objectName: "lockNotice"
                        Layout.fillWidth: true
                        Layout.preferredHeight: lockRow.implicitHeight + 14
                        visible: root.firstLocked
                        radius: 8
                        color: Qt.rgba(0.95, 0.76, 0.31, 0.12)
                        border.color: Tema.warn

                        RowLayout {
                            id: lockRow
                            anchors.fill: parent
                            anchors.margins: 7
                            spacing: 7

                            Icon {
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                name: "lucchetto"
                                color: Tema.warn
                            }

                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Livello bloccato: non si sposta né si modifica")
                                color: Tema.ink
                                font.family: Tema.font
                                font.pixelSize: 12
                                wrapMode: Text.WordWrap
                            }

                            Btn {
                                objectName: "unlock"
                                text: qsTr("Sblocca")
                                onClicked: root.toggleLocked()
                            }
                        }
                    }

                    Field {
                        objectName: "row_nome"
                        label: qsTr("Nome")

                        TextField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            text: oneScroll.text("nome")
                            // Leaving the field unchanged makes no step of the history.
                            onEditingFinished: {
                                if (text !== oneScroll.text("nome"))
                                    oneScroll.store("nome", text)
                                text = Qt.binding(() => oneScroll.text("nome"))
                            }
                            Keys.onPressed: event => root.historyKey(event,
                                                                     text !== oneScroll.text("nome"))
                        }
                    }

                    Field {
                        objectName: "row_x"
                        label: "X"
                        visible: oneScroll.shows(root.boxKinds)
                        Num { field: "x"; from: -4000; to: 4000 }
                    }

                    Field {
                        objectName: "row_y"
                        label: "Y"
                        visible: oneScroll.shows(root.boxKinds)
                        Num { field: "y"; from: -4000; to: 4000 }
                    }

                    Field {
                        objectName: "row_w"
                        label: qsTr("Larghezza")
                        visible: oneScroll.shows(root.boxKinds)
                        Num { field: "w"; from: 1; to: 4000 }
                    }

                    Field {
                        objectName: "row_h"
                        label: qsTr("Altezza")
                        visible: oneScroll.shows(root.boxKinds)
                        Num { field: "h"; from: 1; to: 4000 }
                    }

                    Field {
                        objectName: "row_rotazione"
                        label: qsTr("Rotazione °")
                        visible: oneScroll.shows(root.boxKinds)
                        Num { field: "rotazione"; from: -180; to: 180 }
                    }

                    Field {
                        objectName: "row_opacita"
                        label: qsTr("Opacità %")
                        Num { field: "opacita"; factor: 100; from: 0; to: 100 }
                    }

                    Field {
                        objectName: "row_colore"
                        label: qsTr("Colore")
                        visible: oneScroll.shows(["testo", "rettangolo", "ellisse", "poligono"])
                        ColorField {
                            Layout.fillWidth: true
                            value: oneScroll.text("colore")
                            onPicked: c => oneScroll.store("colore", c)
                        }
                    }

                    Field {
                        objectName: "row_contenuto"
                        label: qsTr("Contenuto")
                        visible: oneScroll.shows(["testo"])

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 6

                            ComboBox {
                                objectName: "placeholderList"
                                Layout.fillWidth: true
                                visible: root.allowPlaceholders
                                model: root.placeholders.map(p => p.text)
                                currentIndex: root.placeholderIndex(oneScroll.el.contenuto)
                                onActivated: index => oneScroll.store(
                                                 "contenuto", root.placeholders[index].value)
                            }

                            TextArea {
                                id: contentArea
                                objectName: "contentArea"
                                Layout.fillWidth: true
                                visible: !root.allowPlaceholders
                                         || oneScroll.text("contenuto").indexOf("{") < 0
                                text: oneScroll.text("contenuto")
                                textFormat: TextEdit.PlainText
                                wrapMode: TextEdit.Wrap
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        return
                                    if (text !== oneScroll.text("contenuto"))
                                        oneScroll.store("contenuto", text)
                                    text = Qt.binding(() => oneScroll.text("contenuto"))
                                }
                            }
                        }
                    }

                    Field {
                        objectName: "row_font"
                        label: qsTr("Font")
                        visible: oneScroll.shows(["testo"])

                        ComboBox {
                            id: fontList
                            objectName: "fontList"
                            Layout.fillWidth: true
                            // Read once: the installed families do not change while editing.
                            Component.onCompleted: model = Show.fontFamilies()
                            currentIndex: model ? Math.max(0, model.indexOf(
                                              Geo.has(oneScroll.el, "font") ? oneScroll.text("font")
                                                                            : "Montserrat")) : -1
                            onActivated: index => oneScroll.store("font", model[index])
                        }
                    }

                    Field {
                        objectName: "row_peso"
                        label: qsTr("Peso")
                        visible: oneScroll.shows(["testo"])
                        Num { field: "peso"; from: 100; to: 900; stepSize: 100 }
                    }

                    Field {
                        objectName: "row_max"
                        label: qsTr("Dimensione max")
                        visible: oneScroll.shows(["testo"])
                        Num { field: "max"; from: 8; to: 400 }
                    }

                    Field {
                        objectName: "row_min"
                        label: qsTr("Dimensione min")
                        visible: oneScroll.shows(["testo"])
                        Num { field: "min"; from: 8; to: 400 }
                    }

                    Field {
                        objectName: "row_interlinea"
                        label: qsTr("Interlinea %")
                        visible: oneScroll.shows(["testo"])
                        Num { field: "interlinea"; factor: 100; from: 70; to: 250 }
                    }

                    Field {
                        objectName: "row_spaziatura"
                        label: qsTr("Spaziatura")
                        visible: oneScroll.shows(["testo"])
                        Num { field: "spaziatura"; from: -10; to: 40 }
                    }

                    Field {
                        objectName: "row_allinea"
                        label: qsTr("Allinea")
                        visible: oneScroll.shows(["testo"])
                        Choice { field: "allinea"; values: ["sinistra", "centro", "destra"]; signs: ["⇤", "↔", "⇥"] }
                    }

                    Field {
                        objectName: "row_verticale"
                        label: qsTr("Verticale")
                        visible: oneScroll.shows(["testo"])
                        Choice { field: "verticale"; values: ["alto", "centro", "basso"]; signs: ["↑", "↕", "↓"] }
                    }

                    Field {
                        objectName: "row_maiuscolo"
                        label: qsTr("Maiuscolo")
                        visible: oneScroll.shows(["testo"])
                        Toggle { field: "maiuscolo" }
                    }

                    Field {
                        objectName: "row_ombra"
                        label: qsTr("Ombra")
                        visible: oneScroll.shows(["testo"])
                        Toggle { field: "ombra" }
                    }

                    Field {
                        objectName: "row_coloreSuChiaro"
                        label: qsTr("Colore su fondo chiaro")
                        visible: oneScroll.shows(["testo"]) && root.allowPlaceholders
                        ColorField {
                            Layout.fillWidth: true
                            allowEmpty: true
                            value: oneScroll.text("coloreSuChiaro")
                            onPicked: c => oneScroll.store("coloreSuChiaro", c)
                        }
                    }

                    Field {
                        objectName: "row_ingresso"
                        label: qsTr("Ingresso")
                        visible: oneScroll.shows(["ingresso"])

                        ComboBox {
                            objectName: "inputList"
                            Layout.fillWidth: true
                            model: root.inputEntries(Inputs.maxInputs, Inputs.inputs)
                            currentIndex: Math.max(0, (Geo.has(oneScroll.el, "ingresso")
                                                       ? Geo.num(oneScroll.el.ingresso) : 1) - 1)
                            onActivated: index => oneScroll.store("ingresso", index + 1)
                        }
                    }

                    Field {
                        objectName: "row_adatta"
                        label: qsTr("Immagine intera")
                        visible: oneScroll.shows(["ingresso"])
                        Toggle { field: "adatta" }
                    }

                    Field {
                        objectName: "row_raggio"
                        label: qsTr("Raggio angoli")
                        visible: oneScroll.shows(["rettangolo", "ingresso"])
                        Num { field: "raggio"; from: 0; to: 1000 }
                    }

                    Field {
                        objectName: "row_colore2"
                        label: qsTr("Sfumatura verso")
                        visible: oneScroll.shows(["rettangolo"])
                        ColorField {
                            Layout.fillWidth: true
                            allowEmpty: true
                            value: oneScroll.text("colore2")
                            onPicked: c => oneScroll.store("colore2", c)
                        }
                    }

                    Field {
                        objectName: "row_bordo"
                        label: qsTr("Bordo")
                        visible: oneScroll.shows(["rettangolo", "ellisse", "poligono", "ingresso"])
                        Num { field: "bordo"; from: 0; to: 60 }
                    }

                    Field {
                        objectName: "row_coloreBordo"
                        label: qsTr("Colore bordo")
                        visible: Geo.num(oneScroll.el.bordo) > 0
                        ColorField {
                            Layout.fillWidth: true
                            value: oneScroll.text("coloreBordo")
                            onPicked: c => oneScroll.store("coloreBordo", c)
                        }
                    }

                    Btn {
                        objectName: "replacePicture"
                        Layout.fillWidth: true
                        visible: oneScroll.shows(["immagine"])
                        enabled: !root.firstLocked
                        text: qsTr("Sostituisci immagine…")
                        onClicked: root.openImageDialog(true)
                    }
                }
            }
        }
    }

    // ---- the canvas area

    Item {
        id: canvasArea
        objectName: "canvasArea"
        anchors.left: layersColumn.right
        anchors.right: inspectorColumn.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        // Presses round the canvas start an area selection.
        MouseArea {
            id: aroundArea
            objectName: "aroundArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: mouse => root.pressAround(mapToItem(cv, mouse.x, mouse.y), mouse.modifiers)
            onPositionChanged: mouse => root.dragTo(mapToItem(cv, mouse.x, mouse.y),
                                                    mouse.modifiers)
            onReleased: root.release()
            onCanceled: root.release()
        }

        RowLayout {
            id: canvasBar
            objectName: "canvasBar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            visible: root.editing < 0
            spacing: 6

            ToolButton2 {
                objectName: "undoButton"
                iconName: "annulla"
                tip: UiState.keys(qsTr("Annulla (⌘Z)"))
                enabled: root.undoStack.length > 0
                onClicked: root.undo()
            }
            ToolButton2 {
                objectName: "redoButton"
                iconName: "ripeti"
                tip: UiState.keys(qsTr("Ripeti (⇧⌘Z)"))
                enabled: root.redoStack.length > 0
                onClicked: root.redo()
            }
            Item { Layout.fillWidth: true }
            Text {
                text: qsTr("Fondo dell'anteprima")
                color: Tema.mut
                font.family: Tema.font
                font.pixelSize: 12
            }
            LayoutRepeater {
                model: [
                    { mode: "nessuno", text: qsTr("Nessuno") },
                    { mode: "nero", text: qsTr("Nero", "colore di fondo, non il peso del font") },
                    { mode: "chiaro", text: qsTr("Chiaro") },
                    { mode: "sfondo", text: qsTr("Sfondo in onda") }
                ].filter(b => b.mode !== "sfondo" || root.background !== "")

                Btn {
                    required property var modelData
                    objectName: "preview_" + modelData.mode
                    implicitHeight: 28
                    text: modelData.text
                    on: root.previewMode === modelData.mode
                    // The operator's choice stands from now on, whatever the owner gave.
                    onClicked: root.previewMode = modelData.mode
                }
            }
        }

        // The 16:9 frame; it clips drawing and pointer alike.
        Item {
            id: frame
            objectName: "frame"
            width: Math.max(0, Math.min(canvasArea.width - 48, (canvasArea.height - 104) * 16 / 9))
            height: width * 9 / 16
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 14
            clip: true

            // The preview grounds: drawn by the software renderer too, so no shader.
            Canvas {
                id: checker
                objectName: "checker"
                anchors.fill: parent
                visible: ["nero", "chiaro", "sfondo"].indexOf(root.previewMode) < 0
                onPaint: {
                    const ctx = getContext("2d")
                    const side = 14
                    ctx.fillStyle = "#1C1D22"
                    ctx.fillRect(0, 0, width, height)
                    ctx.fillStyle = "#26272E"
                    for (let r = 0; r * side < height; ++r) {
                        for (let c = (r + 1) % 2; c * side < width; c += 2)
                            ctx.fillRect(c * side, r * side, side, side)
                    }
                }
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
            }

            Rectangle {
                objectName: "plainGround"
                anchors.fill: parent
                visible: !checker.visible
                color: root.previewMode === "chiaro" ? "#F4F3F2" : "black"
            }

            Image {
                objectName: "backgroundPicture"
                anchors.fill: parent
                visible: root.previewMode === "sfondo"
                source: root.previewMode === "sfondo" ? root.background : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                smooth: true
            }

            // The canvas in canvas units, scaled about its corner.
            Item {
                id: cv
                objectName: "cv"
                width: Geo.canvasWidth
                height: Geo.canvasHeight
                scale: root.canvasScale
                transformOrigin: Item.TopLeft

                // Repeaters over counts: a new list re-binds the items already made.
                Repeater {
                    model: Array.isArray(root.underlay) ? root.underlay.length : 0
                    TemplateElement {
                        required property int index
                        element: root.underlay[index] || ({})
                        content: root.content
                        onLight: root.previewLight
                    }
                }

                Repeater {
                    id: drawnElements
                    objectName: "drawnElements"
                    model: root.list().length
                    TemplateElement {
                        id: drawnElement
                        required property int index
                        // Each pointer movement brings a new list holding the same maps but the
                        // moved ones: only a map that changed is handed on, since handing on the
                        // same map redraws the element all the same.
                        readonly property var source: root.list()[index] || ({})
                        element: source
                        onSourceChanged: if (element !== source) element = source
                        Component.onCompleted: element = source
                        content: root.content
                        onLight: root.previewLight
                        // Only the field shows while the text is written.
                        opacity: index === root.editing ? 0 : drawnElement.drawn("opacita")
                    }
                }

                MouseArea {
                    id: canvasPointer
                    objectName: "canvasPointer"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: mouse => {
                        if (mouse.button === Qt.RightButton)
                            root.rightPressAt(Qt.point(mouse.x, mouse.y))
                        else
                            root.pressAt(Qt.point(mouse.x, mouse.y), mouse.modifiers)
                    }
                    onPositionChanged: mouse => root.dragTo(Qt.point(mouse.x, mouse.y),
                                                            mouse.modifiers)
                    onReleased: root.release()
                    onCanceled: root.release()
                    onDoubleClicked: mouse => {
                        if (mouse.button === Qt.LeftButton)
                            root.beginTextEdit(root.textAt(mouse.x, mouse.y))
                    }
                }

                // The outline of the selection, turned with a single element.
                Item {
                    id: selRect
                    objectName: "selRect"
                    readonly property var box: root.selBox()
                    visible: root.validSel().length > 0
                    x: box.x
                    y: box.y
                    width: box.w
                    height: box.h
                    rotation: root.selRotation

                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 2 * root.px
                        border.color: root.selLocked ? Tema.warn : Tema.sel
                    }

                    Rectangle {
                        objectName: "rotStem"
                        visible: rotHandle.visible
                        x: selRect.width / 2 - root.px
                        y: -34 * root.px
                        width: 2 * root.px
                        height: 34 * root.px
                        color: Tema.sel
                    }

                    Rectangle {
                        id: rotHandle
                        objectName: "rotHandle"
                        visible: root.canRotate && root.editing < 0
                        width: 16 * root.px
                        height: width
                        radius: width / 2
                        x: selRect.width / 2 - width / 2
                        y: -34 * root.px - height / 2
                        color: Tema.sel
                        border.width: 2 * root.px
                        border.color: "white"

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8 * root.px
                            cursorShape: Qt.CrossCursor
                            preventStealing: true
                            onPressed: root.pressRotation()
                            onPositionChanged: mouse => root.dragRotation(
                                                   mapToItem(cv, mouse.x, mouse.y), mouse.modifiers)
                            onReleased: root.release()
                            onCanceled: root.release()
                        }
                    }

                    Repeater {
                        model: 4
                        Rectangle {
                            id: cornerHandle
                            required property int index
                            objectName: "corner" + index
                            visible: !root.selLocked
                            width: 16 * root.px
                            height: width
                            x: (index % 2) * selRect.width - width / 2
                            y: Math.floor(index / 2) * selRect.height - height / 2
                            color: "white"
                            border.width: 2 * root.px
                            border.color: Tema.sel

                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8 * root.px
                                cursorShape: cornerHandle.index === 0 || cornerHandle.index === 3
                                             ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
                                preventStealing: true
                                onPressed: mouse => root.pressCorner(
                                               cornerHandle.index, mapToItem(cv, mouse.x, mouse.y))
                                onPositionChanged: mouse => root.dragCorner(
                                                       mapToItem(cv, mouse.x, mouse.y),
                                                       mouse.modifiers)
                                onReleased: root.release()
                                onCanceled: root.release()
                            }
                        }
                    }
                }

                // The points of one chosen polygon.
                Repeater {
                    model: root.first !== null && Geo.isPolygon(root.first) && !root.firstLocked
                           ? Geo.pointsOf(root.first).length : 0
                    Rectangle {
                        id: vertex
                        required property int index
                        readonly property var point: root.first ? Geo.pointsOf(root.first)[index]
                                                                : null
                        objectName: "vertex" + index
                        width: 14 * root.px
                        height: width
                        radius: width / 2
                        x: Geo.pointX(point) - width / 2
                        y: Geo.pointY(point) - height / 2
                        color: Tema.acc
                        border.width: 2 * root.px
                        border.color: "white"

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8 * root.px
                            cursorShape: Qt.CrossCursor
                            preventStealing: true
                            onPressed: root.pressVertex()
                            onPositionChanged: mouse => root.dragVertex(
                                                   vertex.index, mapToItem(cv, mouse.x, mouse.y))
                            onReleased: root.release()
                            onCanceled: root.release()
                        }
                    }
                }

                Repeater {
                    model: root.guides.x.length
                    Rectangle {
                        required property int index
                        objectName: "guideX"
                        width: 1.5 * root.px
                        height: Geo.canvasHeight
                        x: root.guides.x[index] - width / 2
                        color: Tema.guide
                    }
                }

                Repeater {
                    model: root.guides.y.length
                    Rectangle {
                        required property int index
                        objectName: "guideY"
                        width: Geo.canvasWidth
                        height: 1.5 * root.px
                        y: root.guides.y[index] - height / 2
                        color: Tema.guide
                    }
                }

                // The field a text is written in, over its element's unrotated box.
                Rectangle {
                    id: inlineBox
                    // Read only while writing, so drags never touch the field.
                    readonly property var el: root.editing >= 0
                                              ? root.list()[root.editing] || ({}) : ({})
                    readonly property var box: Geo.bbox(el)
                    visible: root.editing >= 0
                    x: box.x
                    y: box.y
                    width: inlineEdit.width
                    height: inlineEdit.height
                    color: Qt.rgba(0, 0, 0, 0.35)
                    border.width: 3 * root.px
                    border.color: Tema.sel

                    TextEdit {
                        id: inlineEdit
                        objectName: "inlineEdit"
                        visible: root.editing >= 0
                        width: Math.max(80, inlineBox.box.w)
                        height: Math.max(implicitHeight, inlineBox.box.h)
                        textFormat: TextEdit.RichText
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        persistentSelection: true
                        selectionColor: Tema.sel
                        color: Geo.asText(inlineBox.el.colore) || "white"
                        font.family: Geo.asText(inlineBox.el.font) || "Montserrat"
                        font.weight: Geo.positive(inlineBox.el.peso, 700)
                        font.pixelSize: Geo.positive(inlineBox.el.max, 72)
                        horizontalAlignment: inlineBox.el.allinea === "sinistra" ? TextEdit.AlignLeft
                                           : inlineBox.el.allinea === "destra" ? TextEdit.AlignRight
                                           : inlineBox.el.allinea === "giustificato"
                                             ? TextEdit.AlignJustify : TextEdit.AlignHCenter
                        verticalAlignment: inlineBox.el.verticale === "alto" ? TextEdit.AlignTop
                                         : inlineBox.el.verticale === "basso" ? TextEdit.AlignBottom
                                         : TextEdit.AlignVCenter
                        onSelectionEndChanged: {
                            root.inlineFmt = selectionStart < selectionEnd
                                    ? RichText.formatAt(textDocument, selectionStart, selectionEnd)
                                    : ({})
                        }
                        // A click elsewhere ends the writing and keeps the text.
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                root.endTextEdit(true)
                        }
                        Keys.onShortcutOverride: event => {
                            event.accepted = root.endsWriting(event)
                        }
                        Keys.onPressed: event => {
                            if (!root.endsWriting(event))
                                return
                            event.accepted = true
                            root.endTextEdit(true)
                            root.forceActiveFocus()
                        }
                    }
                }

                // The area selection, above everything on the canvas.
                Rectangle {
                    objectName: "marquee"
                    readonly property var m: root.marquee
                    visible: m !== null
                    x: m ? Math.min(m.x0, m.x1) : 0
                    y: m ? Math.min(m.y0, m.y1) : 0
                    width: m ? Math.abs(m.x1 - m.x0) : 0
                    height: m ? Math.abs(m.y1 - m.y0) : 0
                    color: Qt.rgba(Tema.sel.r, Tema.sel.g, Tema.sel.b, 0.12)
                    border.width: 1.5 * root.px
                    border.color: Tema.sel
                }
            }

            // The frame's line, over what it holds.
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: Tema.line
            }
        }

        Text {
            objectName: "canvasHint"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - 24)
            text: UiState.keys(qsTr("Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu"))
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Tema.mut
            font.family: Tema.font
            font.pixelSize: 11
        }

        // While a text is written: its parts formatted, in place of the preview bar.
        Rectangle {
            id: formatBar
            objectName: "formatBar"
            readonly property bool chosen: inlineEdit.selectionEnd > inlineEdit.selectionStart
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            visible: root.editing >= 0
            height: formatRow.implicitHeight + 12
            radius: 9
            color: Tema.panel
            border.color: Tema.sel
            border.width: 1
            // A narrow window cuts the row off rather than spill it over the inspector.
            clip: true

            RowLayout {
                id: formatRow
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 6
                spacing: 6

                Text {
                    objectName: "formatLabel"
                    text: formatBar.chosen ? qsTr("PARTE SCELTA") : qsTr("SELEZIONA UNA PARTE")
                    color: formatBar.chosen ? Tema.sel : Tema.mut
                    font.family: Tema.font
                    font.pixelSize: 10
                    font.weight: Font.Bold
                    font.letterSpacing: 0.8
                }

                LayoutRepeater {
                    model: [
                        { text: qsTr("Leggero"), peso: 300 },
                        { text: qsTr("Normale"), peso: 400 },
                        { text: qsTr("Grassetto"), peso: 700 },
                        { text: qsTr("Nero"), peso: 900 }
                    ]
                    Btn {
                        required property var modelData
                        objectName: "weight" + modelData.peso
                        implicitHeight: 28
                        text: modelData.text
                        enabled: formatBar.chosen
                        on: root.inlineFmt.peso === modelData.peso
                        onClicked: root.formatInline({ peso: modelData.peso })
                    }
                }

                Btn {
                    objectName: "italic"
                    implicitHeight: 28
                    text: qsTr("Corsivo")
                    enabled: formatBar.chosen
                    on: root.inlineFmt.corsivo === true
                    onClicked: root.formatInline({ corsivo: root.inlineFmt.corsivo !== true })
                }

                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    color: Tema.line
                }

                LayoutRepeater {
                    model: ["", "#FFFFFF", "#F4F3F2", "#F2C14E", "#E79A2D", "#E5484D", "#79BBBE",
                            "#0C4A5E", "#1F1F1F"]
                    Rectangle {
                        id: dot
                        required property string modelData
                        required property int index
                        readonly property bool current: modelData.toLowerCase()
                                                        === Geo.asText(root.inlineFmt.colore)
                        objectName: "colourDot" + index
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        radius: 10
                        color: modelData === "" ? "transparent" : modelData
                        opacity: formatBar.chosen ? 1 : 0.35
                        border.width: current ? 2 : 1
                        border.color: current ? Tema.sel : Tema.fieldLine

                        Text {
                            anchors.centerIn: parent
                            visible: dot.modelData === ""
                            text: "×"
                            color: Tema.mut
                            font.pixelSize: 13
                        }

                        MouseArea {
                            anchors.fill: parent
                            enabled: formatBar.chosen
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.formatInline({ colore: dot.modelData })
                        }
                    }
                }

                Btn {
                    objectName: "clearFormat"
                    implicitHeight: 28
                    text: qsTr("Togli")
                    enabled: formatBar.chosen
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Togli la formattazione dalla parte scelta")
                    onClicked: {
                        RichText.clear(inlineEdit.textDocument, inlineEdit.selectionStart,
                                       inlineEdit.selectionEnd)
                        root.inlineFmt = ({})
                    }
                }

                Item { Layout.fillWidth: true }

                Btn {
                    objectName: "doneWriting"
                    implicitHeight: 28
                    text: qsTr("Fatto")
                    tint: Tema.acc
                    textColor: Tema.onAcc
                    ToolTip.visible: hovered
                    ToolTip.text: UiState.keys(qsTr("Conferma il testo (anche clic fuori, Esc o ⌘Invio)"))
                    onClicked: {
                        root.endTextEdit(true)
                        root.forceActiveFocus()
                    }
                }
            }
        }
    }

    // ---- components of the columns; inline components do not see the document's ids, so each
    // finds the editor it sits in.

    // A labelled row of the inspector; a locked layer's rows are read-only.
    component Field: RowLayout {
        id: fieldRow
        property string label
        property Item editor: Geo.editorOf(parent)

        Layout.fillWidth: true
        spacing: 6
        enabled: !(editor && editor.firstLocked)

        Text {
            Layout.preferredWidth: 92
            text: fieldRow.label
            color: Tema.mut
            font.family: Tema.font
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
    }

    // A number of the chosen element: every change by the user is one step of the history.
    component Num: SpinBox {
        id: num
        property string field
        property real factor: 1
        property real fallback: field === "opacita" ? 1 : 0
        property Item editor: Geo.editorOf(parent)
        readonly property var target: editor ? editor.first : null
        // The field holds an entry not yet taken; asked at each key, since a binding on the
        // shown text loops while a value is held at a bound.
        function pending() {
            return contentItem.text !== textFromValue(value, locale)
        }

        Layout.fillWidth: true
        editable: true
        from: -4000
        to: 4000
        stepSize: 1
        value: Math.round((target !== null && Geo.has(target, field) ? Geo.num(target[field])
                                                                     : fallback) * factor)
        onValueModified: editor.setEl(editor.sel[0], field, value / factor)
        Keys.onPressed: event => editor.historyKey(event, pending())
    }

    // Yes or no of the chosen element; "No" stores false.
    component Toggle: ComboBox {
        id: toggle
        property string field
        property Item editor: Geo.editorOf(parent)
        readonly property var target: editor ? editor.first : null

        Layout.fillWidth: true
        model: [qsTr("No"), qsTr("Sì")]
        currentIndex: target !== null && Geo.trueLike(target[field]) ? 1 : 0
        onActivated: index => editor.setEl(editor.sel[0], field, index === 1)
    }

    // Three buttons for one value of the chosen element; absent counts as the middle one.
    component Choice: RowLayout {
        id: choice
        property string field
        property var values: []
        property var signs: []
        property Item editor: Geo.editorOf(parent)
        readonly property var target: editor ? editor.first : null
        readonly property string current: target !== null && Geo.has(target, field)
                                          ? Geo.asText(target[field]) : "centro"

        Layout.fillWidth: true
        spacing: 4

        LayoutRepeater {
            model: choice.values

            Btn {
                required property string modelData
                required property int index
                objectName: "choice_" + modelData
                Layout.fillWidth: true
                text: choice.signs[index]
                on: choice.current === modelData
                onClicked: choice.editor.setEl(choice.editor.sel[0], choice.field, modelData)
            }
        }
    }

    // An entry of the element menu: the text before the tab on the left, the key hint after it
    // on the right.
    component HintItem: MenuItem {
        id: hintItem
        readonly property var parts: text.split("\t")

        contentItem: Item {
            implicitWidth: label.implicitWidth + (hint.text !== "" ? hint.implicitWidth + 24 : 0)
            implicitHeight: label.implicitHeight

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: hintItem.parts[0]
                font: hintItem.font
                color: hintItem.palette.text
                opacity: hintItem.enabled ? 1 : 0.4
            }

            Text {
                id: hint
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: hintItem.parts.length > 1 ? hintItem.parts[1] : ""
                font: hintItem.font
                color: hintItem.palette.placeholderText
                opacity: hintItem.enabled ? 1 : 0.4
            }
        }
    }

    // A button of the add toolbar; pressing it gives the keys to the editor, so Ctrl+Z right
    // after an addition undoes it.
    component AddButton: AbstractButton {
        id: addButton
        property string iconName
        property Item editor: Geo.editorOf(parent)

        implicitWidth: 64
        implicitHeight: 54
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        onPressed: if (editor) editor.forceActiveFocus()

        background: Rectangle {
            radius: 8
            color: addButton.hovered ? Qt.lighter(Tema.hi, 1.25) : Tema.hi
        }

        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 3

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20
                    height: 20
                    name: addButton.iconName
                    color: Tema.ink
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: addButton.text
                    color: Tema.ink
                    font.family: Tema.font
                    font.pixelSize: 10
                }
            }
        }
    }

    // An icon button of the layer commands and the preview bar.
    component ToolButton2: AbstractButton {
        id: toolButton
        property string iconName
        property string tip
        property Item editor: Geo.editorOf(parent)

        implicitWidth: 30
        implicitHeight: 30
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        opacity: enabled ? 1 : 0.35
        onPressed: if (editor) editor.forceActiveFocus()

        background: Rectangle {
            radius: 7
            color: toolButton.hovered && toolButton.enabled ? Qt.lighter(Tema.hi, 1.25) : Tema.hi
        }

        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: toolButton.iconName
                color: Tema.ink
            }
        }

        ToolTip.visible: hovered && tip !== ""
        ToolTip.text: tip
    }
}
