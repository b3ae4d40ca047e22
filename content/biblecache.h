#pragma once

#include "content/biblelibrary.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QObject;

// One built-in Bible translation.
struct BibleInfo
{
    QStringView id; // what settings and events store
    QStringView file; // under ":/quorvella/bibbie/"
    QStringView shortName; // the loaded library's name
    QStringView fullName; // what the picker lists
    QStringView language;
};

// The built-in translations, in the order of the picker.
inline constexpr std::array<BibleInfo, 9> kBibles{{
    {u"riveduta", u"riveduta-1927.xml", u"Riveduta", u"Riveduta 1927 (Luzzi)", u"it"},
    // The 1885 revision could not be obtained; this row holds Diodati's earlier text.
    {u"diodati", u"diodati-1649.xml", u"Diodati", u"Diodati 1649", u"it"},
    {u"web", u"web.xml", u"WEB", u"World English Bible", u"en"},
    {u"kjv", u"kjv.xml", u"KJV", u"King James Version (1769)", u"en"},
    {u"luther1912", u"luther-1912.xml", u"Luther 1912", u"Lutherbibel 1912", u"de"},
    {u"elberfelder", u"elberfelder-1905.xml", u"Elberfelder", u"Elberfelder 1905", u"de"},
    {u"rv1909", u"reina-valera-1909.xml", u"RV1909", u"Reina-Valera 1909", u"es"},
    {u"segond", u"segond-1910.xml", u"Segond", u"Louis Segond 1910", u"fr"},
    {u"bpm", u"biblia-portuguesa-mundial.xml", u"BPM", u"Bíblia Portuguesa Mundial", u"pt"},
}};

// The English 1769 translation: not offered while the system territory is the United Kingdom.
inline constexpr QStringView kKingJamesId = u"kjv";

// The row with exactly this id, or null.
const BibleInfo *bibleInfo(QStringView id);

// The translations loaded so far, each parsed at most once, on first use.
class BibleCache
{
public:
    explicit BibleCache(const QString &folder = QStringLiteral(":/quorvella/bibbie/"));

    // The translation of that row; an unknown or empty id gives the first row's. A file that
    // fails to load is reported once and answers every lookup with the library's errors.
    const BibleLibrary &bible(const QString &id) const;
    // Whether the translation of that row (the first row's for an unknown id) was read already.
    bool loaded(const QString &id) const;
    // Whether it is being read on a worker thread now.
    bool loading(const QString &id) const;

    // Reads the translation on a worker thread, so a caller that can wait (the first event at
    // start-up) does not hold the window back for the parse. `ready` then runs on the GUI thread,
    // unless `owner` (the object that holds this cache) has gone. A lookup meanwhile waits for
    // the worker instead of reading the file again. Returns whether it is already loaded.
    bool loadInBackground(const QString &id, QObject *owner, std::function<void()> ready);

private:
    struct Reading;
    const BibleLibrary &take(const QString &key) const;

    QString m_folder;
    // std::map: references to entries stay valid while later ones are added.
    mutable std::map<QString, BibleLibrary> m_loaded;
    mutable std::map<QString, std::shared_ptr<Reading>> m_reading;
};
