#pragma once

#include "content/biblebook.h"
#include "model/records.h"

#include <QHash>
#include <QList>
#include <QString>

// A resolved Bible reference: the book, chapter, verse range and verse texts, or an error text.
struct Passage
{
    bool ok = false;
    QString error;
    const BibleBook *book = nullptr; // entry of the shared table, valid for the whole run
    qint32 chapter = 0;
    qint32 from = 0; // 0 for a whole chapter
    qint32 to = 0; // 0 for a whole chapter
    QList<Verse> verses;

    // "Giovanni 3,16-18", "John 3:16", "Giovanni 3"; empty without a book.
    QString title() const;
};

// One Bible translation held in memory, filled once from an OSIS file.
class BibleLibrary
{
public:
    QHash<QString, QString> verses; // verse text by OSIS verse id ("John.3.16")
    QHash<QString, int> counts; // highest verse number by chapter key ("John.3")
    QString name;
    QString rights;
    QString language; // at most two lower-case characters, or empty

    bool loadOsis(const QString &path, const QString &displayName);
    Passage lookup(const QString &query) const;
    // Highest chapter number of an OSIS book id present in this translation, 0 when none.
    int chapters(const QString &osisBook) const;

    // The 66 books of a language, in canonical order.
    static const QList<BibleBook> &books(const QString &lang);
    // A typed book name of any of the six languages, answered with the entry of lang (or of the
    // language that matched when lang is empty); null when nothing matches.
    static const BibleBook *findBook(const QString &name, const QString &lang);
};
