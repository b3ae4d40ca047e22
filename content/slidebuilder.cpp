/*
 * Turns one rundown block into a BuiltItem: a heading, a subtitle, warnings and slides, each with
 * its key, text, reference and style. The template is picked first, because Bible and pasted
 * blocks split their verses to the size of its text box; then the block's kind chooses one builder
 * to fill the item. Both verse kinds end in the same splitting step and differ in where book,
 * chapter and verses come from. Library and translation are only read, and a missing song or a
 * failed lookup leaves an item without slides.
 */
#include "content/slidebuilder.h"

#include "content/biblelibrary.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/library.h"

#include <QHash>
#include <QMetaType>

namespace {

const QString kSeparator = QStringLiteral(" · ");

// Lays out the song's groups in playing order, repeating a group's slides each time the order
// names it. The block's own order wins over the song's arrangement.
void buildSong(BuiltItem &item, const EventElement &block, const Library &library)
{
    const SongData *song = library.song(block.canzone);
    if (!song) {
        item.titolo = SlideBuilder::tr("Canzone mancante");
        item.avvisi << SlideBuilder::tr("la canzone \"%1\" non è più in libreria").arg(block.canzone);
        return;
    }
    item.songId = song->id;
    item.titolo = song->titolo;
    item.ordine = block.ordine.isEmpty() ? song->arrangement(block.arrangiamento) : block.ordine;
    item.sottotitolo = item.ordine.join(QLatin1Char(' '));

    QHash<QString, int> seen; // occurrences so far, by song slide id
    for (const QString &abbreviation : std::as_const(item.ordine)) {
        const int g = song->groupIndex(abbreviation);
        if (g < 0) {
            // An unknown group still takes an entry, so inizi stays index for index in step with
            // ordine.
            item.inizi << -1;
            item.avvisi
                << SlideBuilder::tr("l'arrangiamento cita %1, che non esiste").arg(abbreviation);
            continue;
        }
        const SongGroupData &group = song->gruppi.at(g);
        // Index of the group's first slide within the item, or -1 for a group without slides.
        // Order V R V, with two slides in V and one in R, gives 0, 2, 3.
        item.inizi << (group.slide.isEmpty() ? -1 : qint32(item.slides.size()));
        for (const SongSlide &s : group.slide) {
            // The occurrence number keeps keys unique when a slide returns: the first showing of
            // s1 ends in "/s1/0", the second in "/s1/1" and is marked as repeated.
            const int n = seen.value(s.id);
            seen.insert(s.id, n + 1);
            BuiltSlide slide;
            slide.key = QStringLiteral("%1/%2/%3").arg(block.uid, s.id, QString::number(n));
            slide.slideId = s.id;
            slide.testo = s.testo;
            slide.riferimento = song->titolo;
            slide.etichetta = group.sigla;
            slide.gruppo = group.nome;
            slide.stile = s.stile;
            slide.ripetuta = n > 0;
            item.slides << slide;
        }
    }
}

// Bible reference and pasted passage blocks: the verses split to fit the template's text box.
void buildPassage(BuiltItem &item, const EventElement &block, const QString &book, int chapter,
                  const QString &label, const QList<Verse> &verses, const Library &library)
{
    // Needs item.templ already set, which build does before it calls any builder.
    const TextBox box = SlideBuilder::textBoxOf(library.storedTemplate(item.templ));
    const QList<BibleSlide> pieces = BibleSplit::split(verses, box, true);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const BibleSlide &piece = pieces.at(i);
        BuiltSlide slide;
        slide.passageText = piece.text;
        // Key, id and saved style all go by the piece's position in the split, so they keep
        // pointing at the same text only while box and verses split the same way.
        slide.key = block.uid + QStringLiteral("/b") + QString::number(i);
        slide.slideId = QString::number(i);
        slide.stile = block.stili.value(int(i));
        const QVariant edited = slide.stile.value(QStringLiteral("testo"));
        // Only a non-empty string replaces the verses; an edit cleared to nothing brings the split
        // text back. passageText holds the split text in either case.
        const bool hasEdit = edited.typeId() == QMetaType::QString && !edited.toString().isEmpty();
        slide.testo = hasEdit ? edited.toString() : piece.text;
        // Without a chapter, book carries the whole title and no verse numbers are added to the
        // reference.
        if (chapter > 0)
            slide.riferimento = BibleSplit::reference(book, chapter, piece, label);
        else
            slide.riferimento = label.isEmpty() ? book : book + kSeparator + label;
        slide.etichetta = piece.first == piece.last
                              ? QString::number(piece.first)
                              : QStringLiteral("%1-%2").arg(piece.first).arg(piece.last);
        slide.gruppo = item.titolo;
        item.slides << slide;
    }
    item.sottotitolo = SlideBuilder::tr("%1 · %n slide", nullptr, int(pieces.size())).arg(label);
}

void buildBible(BuiltItem &item, const EventElement &block, const Library &library,
                const BibleLibrary &bible)
{
    const Passage p = bible.lookup(block.riferimento);
    if (!p.ok || !p.book) {
        item.titolo = block.riferimento;
        // A reference whose verses are all empty fails without a text; no blank warning then.
        if (!p.error.isEmpty())
            item.avvisi << p.error;
        return;
    }
    item.titolo = p.title();
    buildPassage(item, block, p.book->name, p.chapter, bible.name, p.verses, library);
}

// Recovers book and chapter from the block's title: "Giovanni 3,16-18" is cut at its last space,
// and the part of "3,16-18" before the comma gives chapter 3. "Passo incollato" yields no number,
// so chapter is 0 and the whole title serves as the reference.
void buildPasted(BuiltItem &item, const EventElement &block, const Library &library)
{
    item.titolo = block.titolo;
    const qsizetype cut = block.titolo.lastIndexOf(QLatin1Char(' '));
    const QString head = cut < 0 ? QString() : block.titolo.left(cut);
    const QString last = block.titolo.mid(cut + 1);
    bool ok = false;
    int chapter = last.section(QLatin1Char(','), 0, 0).toInt(&ok, 10);
    if (!ok)
        chapter = 0;
    buildPassage(item, block, chapter > 0 ? head : block.titolo, chapter, block.versione,
                 block.versetti, library);
}

// Makes one slide for each entry of the block, labelled from 1, and counts the kinds for the
// subtitle: two images and a video read "2 immagini · 1 video".
void buildFree(BuiltItem &item, const EventElement &block, const Library &library)
{
    item.titolo = block.titolo.isEmpty() ? SlideBuilder::tr("Blocco") : block.titolo;
    int images = 0;
    int videos = 0;
    int texts = 0;
    for (qsizetype i = 0; i < block.slide.size(); ++i) {
        const FreeSlide &f = block.slide.at(i);
        BuiltSlide slide;
        slide.key = block.uid + QLatin1Char('/') + f.id;
        slide.slideId = f.id;
        slide.testo = f.testo;
        slide.riferimento = item.titolo;
        slide.etichetta = QString::number(i + 1);
        slide.gruppo = item.titolo;
        slide.stile = f.stile;
        if (f.tipo == SlideKinds::composition) {
            slide.composizione = true;
            ++texts;
        } else if (f.tipo == SlideKinds::text) {
            ++texts;
        } else {
            // Any kind other than composition and text is treated as media, and any media that is
            // not video counts as an image. The URL is set only when the file exists; otherwise
            // the slide is kept and marked as missing.
            slide.tipoMedia = f.tipo;
            slide.mediaPath = f.media;
            slide.mediaMancante = !library.mediaExists(f.media);
            if (!slide.mediaMancante)
                slide.media = library.mediaUrl(f.media);
            if (f.tipo == SlideKinds::video)
                ++videos;
            else
                ++images;
        }
        item.slides << slide;
    }

    QStringList parts;
    // One has its own wording because the %n source text holds only the plural form.
    if (images == 1)
        parts << SlideBuilder::tr("1 immagine");
    else if (images > 1)
        parts << SlideBuilder::tr("%n immagini", nullptr, images);
    if (videos > 0)
        parts << SlideBuilder::tr("%n video", nullptr, videos);
    if (texts == 1)
        parts << SlideBuilder::tr("1 testo");
    else if (texts > 1)
        parts << SlideBuilder::tr("%n testi", nullptr, texts);
    item.sottotitolo = parts.isEmpty() ? SlideBuilder::tr("vuoto") : parts.join(kSeparator);
}

} // namespace

BuiltItem SlideBuilder::build(const EventElement &block, const Library &library,
                              const BibleLibrary &bible)
{
    BuiltItem item;
    item.key = block.uid;
    item.tipo = block.tipo;
    item.templ = templateFor(block, library);

    if (block.tipo == BlockKinds::song) {
        buildSong(item, block, library);
    } else if (block.tipo == BlockKinds::bible) {
        buildBible(item, block, library, bible);
    } else if (block.tipo == BlockKinds::passage) {
        buildPasted(item, block, library);
    } else if (block.tipo == BlockKinds::free) {
        buildFree(item, block, library);
    } else {
        // An unknown kind still yields an item, headed by the raw kind and carrying a warning, so
        // the block does not vanish from the result.
        item.titolo = block.tipo;
        item.avvisi << tr("tipo di elemento sconosciuto: %1").arg(block.tipo);
    }
    return item;
}

// Tries the block's template, then the song's, then the default for the kind, and takes the first
// id the library has. If the block names a template that is gone, the song's is used. When none is
// present the library's first template serves, and the result is empty only if there are no
// templates. Free blocks share the song default.
QString SlideBuilder::templateFor(const EventElement &block, const Library &library)
{
    QStringList candidates{block.templ};
    if (block.tipo == BlockKinds::song) {
        if (const SongData *song = library.song(block.canzone))
            candidates << song->templ;
    }
    const bool bible = block.tipo == BlockKinds::bible || block.tipo == BlockKinds::passage;
    candidates << (bible ? TemplateIds::bible : TemplateIds::songs);

    const QStringList ids = library.templateIds();
    for (const QString &id : std::as_const(candidates)) {
        if (!id.isEmpty() && ids.contains(id))
            return id;
    }
    return ids.isEmpty() ? QString() : ids.first();
}

// Reads the box from the first text element whose content holds the text placeholder. Keys it
// lacks keep the TextBox defaults: an element giving only w 1200 yields 1200 by 600 with sizes 72
// to 44. A template with no such element gives the defaults throughout.
TextBox SlideBuilder::textBoxOf(const QVariantMap &templ)
{
    TextBox box;
    const QVariantList elements = templ.value(Keys::elements).toList();
    for (const QVariant &value : elements) {
        const QVariantMap e = value.toMap();
        if (e.value(Keys::kind).toString() != TemplateElements::text
            || !e.value(Keys::content).toString().contains(TemplateElements::textPlaceholder))
            continue;
        auto read = [&e](const char *key, double &target) {
            const auto it = e.constFind(QLatin1String(key));
            if (it != e.cend())
                target = it->toDouble();
        };
        read("w", box.w);
        read("h", box.h);
        read("max", box.max);
        read("min", box.min);
        read("interlinea", box.interlinea);
        if (e.contains(QStringLiteral("peso")))
            box.peso = e.value(QStringLiteral("peso")).toInt();
        if (e.contains(QStringLiteral("font")))
            box.font = e.value(QStringLiteral("font")).toString();
        // Later matching elements are ignored, so verses are split for one box only.
        break;
    }
    return box;
}
