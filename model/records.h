#pragma once

#include "model/song.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A fresh short id (10 lowercase hex digits) for rundowns, blocks and slides.
QString newId();

struct SongSlide
{
    QString id;
    QString testo;
    QVariantMap stile;

    bool operator==(const SongSlide &) const = default;
};

struct SongGroupData
{
    QString nome;
    QString sigla;
    QList<SongSlide> slide;

    bool operator==(const SongGroupData &) const = default;
};

struct SongData
{
    QString id;
    QString titolo;
    QString autori;
    QString copyright;
    QString ccli;
    QString templ; // stored as "template", a C++ keyword
    QString fonte;
    QList<SongGroupData> gruppi;
    // Named arrangements: name and the order of group abbreviations (repeats allowed).
    QList<QPair<QString, QStringList>> arrangiamenti;

    int groupIndex(const QString &abbreviation) const;
    QStringList arrangement(const QString &name) const;
    QString asText() const;
    static SongData fromImport(const Song &song, const QString &source);
    void replaceText(const Song &song);

    bool operator==(const SongData &) const = default;
};

struct Verse
{
    int n = 0;
    QString t;

    bool operator==(const Verse &) const = default;
};

struct FreeSlide
{
    QString id;
    QString tipo; // "testo", "immagine", "video" or "composizione"
    QString testo;
    QString media; // relative to the library root below "media/", or absolute when linked
    QVariantMap stile;

    bool operator==(const FreeSlide &) const = default;
};

struct EventElement
{
    QString uid;
    QString tipo; // "canzone", "bibbia", "passo" or "libero"
    QString canzone;
    QString arrangiamento;
    QStringList ordine;
    QString templ; // stored as "template", a C++ keyword
    QString riferimento;
    QString titolo;
    QString versione;
    QList<Verse> versetti;
    // Style overrides of built Bible slides, by position in the block's slide list.
    QHash<int, QVariantMap> stili;
    QList<FreeSlide> slide;

    bool operator==(const EventElement &) const = default;
};

struct Scaletta
{
    QString id;
    QString nome;
    QList<EventElement> elementi;

    int indexOf(const QString &uid) const;

    bool operator==(const Scaletta &) const = default;
};

struct EventDay
{
    QString nome;
    QList<Scaletta> scalette;

    bool operator==(const EventDay &) const = default;
};

struct EventData
{
    QString id;
    QString nome;
    QString logo;
    QString versioneBibbia;
    QList<EventDay> giorni;

    bool operator==(const EventData &) const = default;
};
