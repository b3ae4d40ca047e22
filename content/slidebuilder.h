#pragma once

#include "content/biblesplit.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class BibleLibrary;
class Library;

// One displayable slide of a built block.
struct BuiltSlide
{
    QString passageText; // Bible slides: the split text before any per-slide edit
    QString key; // "uid/slideId/n" for songs, "uid/bN" for Bible text, "uid/slideId" for free slides
    QString slideId;
    QString testo;
    QString riferimento;
    QString etichetta;
    QString gruppo;
    QVariantMap stile;
    QString media; // URL of the media file; empty when it is missing or there is none
    QString tipoMedia;
    QString mediaPath;
    bool mediaMancante = false;
    bool composizione = false;
    bool ripetuta = false; // a song slide already shown earlier in the same block

    bool operator==(const BuiltSlide &) const = default;
};

// One rundown block built for display.
struct BuiltItem
{
    QString key; // the block's uid
    QString tipo;
    QString titolo;
    QString sottotitolo;
    QString templ; // "template", a C++ keyword: id of the template the slides are drawn with
    QString songId;
    QStringList ordine;
    QList<qint32> inizi; // per ordine entry: index of its first slide, -1 when it has none
    QList<BuiltSlide> slides;
    QStringList avvisi;

    bool operator==(const BuiltItem &) const = default;
};

// Turns a rundown block into its slides. Stateless: a build never changes the library or the
// event.
class SlideBuilder
{
    Q_DECLARE_TR_FUNCTIONS(SlideBuilder)

public:
    SlideBuilder() = delete;

    static BuiltItem build(const EventElement &block, const Library &library,
                           const BibleLibrary &bible);
    // The template the block is drawn with; empty when the library has no templates.
    static QString templateFor(const EventElement &block, const Library &library);
    // The box of the template's main text element, or the defaults.
    static TextBox textBoxOf(const QVariantMap &templ);
};
