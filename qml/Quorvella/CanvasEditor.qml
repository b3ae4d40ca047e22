import QtQuick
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
    // Screen pixels per canvas unit; the canvas surface sets it. Snapping tolerances are given
    // in screen pixels.
    property real canvasScale: 1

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

    // The first row of the key table that matches acts; a failed condition lets the key go on
    // down the table, and a key no row takes travels on to the owner.
    function keyPressed(k) {
        k.accepted = false
        if (!keysActive || editing >= 0)
            return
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
            if (row[0]) {
                k.accepted = true
                row[1]()
                return
            }
        }
    }

    function focusInside() {
        let item = root.Window.window ? root.Window.window.activeFocusItem : null
        for (; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }

    onElementsChanged: trimSel(list().length)
    onKeysActiveChanged: {
        if (!keysActive)
            return
        root.forceActiveFocus()
        refocus.restart()
    }

    Keys.onPressed: event => keyPressed(event)

    QtObject {
        id: own
        property real lastGroupTime: 0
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

    // The canvas in canvas units, whose surface frames and scales it.
    Item {
        id: cv
        width: Geo.canvasWidth
        height: Geo.canvasHeight

        TextEdit {
            id: inlineEdit
            objectName: "inlineEdit"
            visible: root.editing >= 0
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            persistentSelection: true
            onSelectionEndChanged: {
                root.inlineFmt = selectionStart < selectionEnd
                        ? RichText.formatAt(textDocument, selectionStart, selectionEnd) : ({})
            }
        }
    }
}
