/*
 * Keeps the list of backgrounds (logo, inputs and a folder's files) and works out a thumbnail and
 * a light or dark tone for the files. scan collects the files and queues those lacking either;
 * rebuild joins them with the library's stored entries into rows for the model. analyzeNext takes
 * one key at a time: a picture is decoded on a pool thread, a video goes through a grabber, and
 * both end in processFrame, then applyAnalysis, which stores the result and calls analyzeNext
 * again. Pool threads work on copies and return through a queued call, so members are touched on
 * the application's thread.
 */
#include "media/backgroundservice.h"

#include "media/mediafiles.h"
#include "model/datakeys.h"
#include "model/imagefiles.h"
#include "model/library.h"
#include "model/shutdown.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>

#include <algorithm>
#include <cmath>

namespace {

// These keys share one metadata map with the files' entries, which are stored under their base
// names.
const QString logoKey = QStringLiteral("__logo__");
const QString orderKey = QStringLiteral("__ordine__");
const QString keptCategoriesKey = QStringLiteral("__categorie__");
const QString listKey = QStringLiteral("lista");
const QString categoriesKey = QStringLiteral("categorie");
// Marks a tone the user chose, which applyAnalysis must not replace.
const QString toneByHandKey = QStringLiteral("tonoAMano");
const QString luminanceKey = QStringLiteral("luminanza");
// Counts the thumbnails written for a file; rebuild puts it into the thumbnail's URL.
const QString versionKey = QStringLiteral("v");

constexpr int kGiveUpMs = 20000;
// A video whose grab gave no frame is tried again after a pause that doubles each time, up to
// about two minutes; its give-up doubles once, for a machine too busy to start the player in time.
constexpr int kFirstPauseMs = 2000;
constexpr int kPauseDoublings = 6;
constexpr int kGiveUpDoublings = 1;
constexpr int kSkippedFrames = 9;
constexpr int kThumbWidth = 384;
constexpr int kThumbHeight = 216;
constexpr int kJpegQuality = 85;
// A mean luminance of exactly this value still counts as dark.
constexpr double kLightAbove = 0.55;

QString inputKey(int number)
{
    return QStringLiteral("__ingresso%1__").arg(number);
}

// Mean BT.709 luminance from 0 to 1, measured on a 32×18 copy.
double meanLuminance(const QImage &image)
{
    // Scaling down averages the picture, so 576 pixels stand for all of it. RGB32 is what allows a
    // scan line to be read as QRgb.
    const QImage small = image.scaled(32, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    // A null image ends here and counts as black.
    if (small.isNull())
        return 0.0;
    double sum = 0.0;
    for (int y = 0; y < small.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        for (int x = 0; x < small.width(); ++x)
            sum += 0.2126 * qRed(line[x]) + 0.7152 * qGreen(line[x]) + 0.0722 * qBlue(line[x]);
    }
    // The three weights add up to 1, so a pixel gives at most 255 and a white image gives 1.0.
    return sum / (double(small.width()) * small.height() * 255.0);
}

} // namespace

BackgroundService::BackgroundService(Library *library, QObject *parent)
    : QObject(parent), m_library(library)
{ }

BackgroundService::~BackgroundService()
{
    // Let go of a video still being decoded before the members its signals would reach.
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        // Deleted at once, not through deleteLater, so the grabber is gone before the members are.
        delete m_player.data();
    }
}

// Takes effect with the next video; a grabber already running is left alone.
void BackgroundService::setGrabberFactory(VideoFrameGrabber::Factory factory)
{
    m_grabberFactory = std::move(factory);
}

QVariantMap BackgroundService::meta() const
{
    return m_library ? m_library->backgroundMeta() : QVariantMap();
}

// An unknown key, or no library, gives an empty map, so the values read from it fall back to their
// defaults.
QVariantMap BackgroundService::entry(const QString &key) const
{
    return m_library ? m_library->backgroundMeta().value(key).toMap() : QVariantMap();
}

void BackgroundService::storeEntry(const QString &key, const QVariantMap &entry)
{
    if (m_library)
        m_library->setBackgroundMeta(key, entry);
}

// Empty without a thumbnail folder; an existence test on it then fails, and the row gets no
// thumbnail.
QString BackgroundService::thumbnailFile(const QString &key) const
{
    return m_thumbDir.isEmpty() ? QString()
                                : m_thumbDir + QLatin1Char('/') + key + QStringLiteral(".jpg");
}

// --- The list ------------------------------------------------------------------------------

void BackgroundService::scan(const QString &folder, bool preferH264)
{
    m_folder = folder;
    m_preferH264 = preferH264;

    // Without a library root there is nowhere to keep thumbnails.
    const QString root = m_library ? m_library->root() : QString();
    m_thumbDir = root.isEmpty() ? QString() : root + QStringLiteral("/sfondi-miniature");
    if (!m_thumbDir.isEmpty())
        QDir().mkpath(m_thumbDir);

    m_files.clear();
    int copies = 0;
    // Sorted by name, which is the order the files keep until the user moves a row.
    const QFileInfoList entries
        = folder.isEmpty() ? QFileInfoList()
                           : QDir(folder).entryInfoList(MediaFiles::nameFilters(), QDir::Files, QDir::Name);
    for (const QFileInfo &info : entries) {
        QString path = info.absoluteFilePath();
        if (preferH264 && !MediaFiles::isPicture(path)) {
            // For clip.mov this looks for H.264/clip.mov in the same folder, with the same file
            // name and extension.
            const QFileInfo copy(info.absolutePath() + QStringLiteral("/H.264/") + info.fileName());
            if (copy.isFile()) {
                path = copy.absoluteFilePath();
                ++copies;
            }
        }
        // The key comes from the original file even when the path is the copy's, so stored entries
        // hold whichever version plays. "mare.notte.mp4" has the key "mare.notte".
        m_files.append({info.completeBaseName(), path});
    }

    // Must come before rebuild, which merges these names into the category list.
    m_extraCategories = entry(keptCategoriesKey).value(listKey).toStringList();

    m_info
        = preferH264
              ? tr("HEVC senza hardware: %1 sfondi su %2 in H.264").arg(copies).arg(m_files.size())
              : tr("HEVC con hardware: sfondi originali");

    // Keys still waiting from an earlier scan are dropped; an analysis already under way is not
    // interrupted.
    m_queue.clear();
    for (const auto &file : std::as_const(m_files)) {
        // A missing tone or a missing thumbnail is enough, since one analysis produces both.
        if (entry(file.first).value(Keys::tone).toString().isEmpty()
            || !QFileInfo::exists(thumbnailFile(file.first)))
            m_queue.append(file.first);
    }

    rebuild();
    // Started from the event loop, so scan returns with the list filled before any analysis
    // begins. If a grabber is still busy the call does nothing, and that grabber's end continues
    // the queue.
    QTimer::singleShot(0, this, &BackgroundService::analyzeNext);
}

// Makes every row anew from the stored metadata, so a method that changes an entry stores it first
// and then calls this. Categories are gathered on the way.
void BackgroundService::rebuild()
{
    const QVariantMap all = meta();
    QStringList collected;
    auto collect = [&collected](const QStringList &names) {
        for (const QString &name : names) {
            if (!collected.contains(name))
                collected.append(name);
        }
    };
    auto entryOf = [&all](const QString &key) { return all.value(key).toMap(); };

    QVariantList rows;
    rows.reserve(1 + m_inputs.size() + m_files.size());

    const QVariantMap logo = entryOf(logoKey);
    const QStringList logoCategories = logo.value(categoriesKey).toStringList();
    collect(logoCategories);
    // The logo is never analysed, and its row is dark whatever its entry says.
    rows.append(QVariantMap{{Keys::key, logoKey},
                            {QStringLiteral("nome"), tr("Logo")},
                            {Keys::url, QStringLiteral("quorvella:logo")},
                            {QStringLiteral("tipo"), QStringLiteral("logo")},
                            {categoriesKey, logoCategories},
                            {Keys::tone, Tones::dark},
                            {Keys::thumbnail, QString()}});

    for (const auto &input : std::as_const(m_inputs)) {
        const QVariantMap stored = entryOf(inputKey(input.first));
        const QStringList inputCategories = stored.value(categoriesKey).toStringList();
        collect(inputCategories);
        // An input is not analysed either: its tone is the one stored for it, or dark.
        const QString tone = stored.value(Keys::tone).toString();
        rows.append(QVariantMap{
            {Keys::key, inputKey(input.first)},
            {QStringLiteral("nome"),
             input.second.isEmpty() ? tr("Ingresso %1").arg(input.first) : input.second},
            {Keys::url, QStringLiteral("quorvella:ingresso:%1").arg(input.first)},
            {QStringLiteral("tipo"), QStringLiteral("ingresso")},
            {QStringLiteral("numero"), input.first},
            {categoriesKey, inputCategories},
            {Keys::tone, tone.isEmpty() ? Tones::dark : tone},
            {Keys::thumbnail, QString()}});
    }

    for (const auto &file : std::as_const(m_files)) {
        const QVariantMap stored = entryOf(file.first);
        const QStringList fileCategories = stored.value(categoriesKey).toStringList();
        collect(fileCategories);
        const QString thumb = thumbnailFile(file.first);
        // The version changes the URL whenever a new thumbnail is written to the same path; with
        // an unchanged URL a cached older image could stay on screen.
        const QString thumbUrl = QFileInfo::exists(thumb)
                                     ? QUrl::fromLocalFile(thumb).toString() + QStringLiteral("?v=")
                                           + stored.value(versionKey).toString()
                                     : QString();
        // The tone is empty until the file has been analysed or given one by hand.
        rows.append(
            QVariantMap{{Keys::key, file.first},
                        {QStringLiteral("nome"), file.first},
                        {Keys::url, QUrl::fromLocalFile(file.second).toString()},
                        {QStringLiteral("tipo"), MediaFiles::isPicture(file.second) ? QStringLiteral("immagine")
                                                                      : QStringLiteral("video")},
                        {categoriesKey, fileCategories},
                        {Keys::tone, stored.value(Keys::tone).toString()},
                        {Keys::thumbnail, thumbUrl}});
    }

    const QStringList order = entryOf(orderKey).value(listKey).toStringList();
    // A key missing from the saved order ranks behind all saved ones. With the order b, a and the
    // rows logo, a, b, c the ranks are 2, 1, 0, 2, and the result is b, a, logo, c.
    auto rank = [&order](const QVariant &row) {
        const qsizetype at = order.indexOf(row.toMap().value(Keys::key).toString());
        return at < 0 ? order.size() : at;
    };
    // Stability matters for rows of equal rank: they stay as built, with the logo first, then
    // inputs, then files.
    std::stable_sort(rows.begin(), rows.end(),
                     [&rank](const QVariant &a, const QVariant &b) { return rank(a) < rank(b); });

    // Adds the categories that no entry uses, which would otherwise vanish from the list.
    collect(m_extraCategories);
    std::sort(collected.begin(), collected.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    m_categories = collected;

    // The model is filled before the signal, so whoever reacts to changed reads the new rows.
    m_model.setItems(rows);
    Q_EMIT changed();
}

// Looks among the rows of the last rebuild; an unknown key gives an empty map.
QVariantMap BackgroundService::byKey(const QString &key) const
{
    const int at = m_model.indexOfKey(key);
    return at < 0 ? QVariantMap() : m_model.get(at);
}

void BackgroundService::setInputs(const QVariantList &inputs)
{
    QList<QPair<int, QString>> next;
    next.reserve(inputs.size());
    for (const QVariant &input : inputs) {
        const QVariantMap map = input.toMap();
        next.append({map.value(QStringLiteral("numero")).toInt(),
                     map.value(QStringLiteral("nome")).toString()});
    }
    // Equal numbers and names in equal order need no rebuild, so repeating the same list costs
    // little and emits nothing.
    if (next == m_inputs)
        return;
    m_inputs = next;
    rebuild();
}

void BackgroundService::moveTo(const QString &key, int index)
{
    QStringList keys;
    keys.reserve(m_model.count());
    for (int i = 0; i < m_model.count(); ++i)
        keys.append(m_model.get(i).value(Keys::key).toString());
    const qsizetype from = keys.indexOf(key);
    if (from < 0)
        return;
    // An index past the end means the last row, and one below 1 the first.
    qsizetype target = std::min<qsizetype>(index, keys.size() - 1);
    if (target < 1)
        target = 0;
    // The target is the row's final position: moving a to 2 in a, b, c, d gives b, c, a, d.
    keys.move(from, target);
    // The whole visible order is saved, logo and inputs included, not just the moved key. A key
    // without a row at this moment loses its saved place.
    storeEntry(orderKey, QVariantMap{{listKey, keys}});
    rebuild();
}

// Changes the saved order alone and does not rebuild; the rows follow at the next rebuild. A key
// that was never ordered needs no change.
void BackgroundService::renameInOrder(const QString &oldKey, const QString &newKey)
{
    QStringList order = entry(orderKey).value(listKey).toStringList();
    const qsizetype at = order.indexOf(oldKey);
    if (at < 0)
        return;
    order[at] = newKey;
    storeEntry(orderKey, QVariantMap{{listKey, order}});
}

// --- Categories and the tone set by hand ----------------------------------------------------

void BackgroundService::setCategories(const QString &key, const QStringList &categories)
{
    // The entry is read, changed and written back whole, so its tone, luminance and version are
    // kept.
    QVariantMap map = entry(key);
    map.insert(categoriesKey, categories);
    storeEntry(key, map);
    rebuild();
}

void BackgroundService::addCategory(const QString &name)
{
    const QString trimmed = name.trimmed();
    // m_categories covers both used and kept names, so neither kind can be added twice. The
    // comparison is case-sensitive.
    if (trimmed.isEmpty() || m_categories.contains(trimmed))
        return;
    m_extraCategories.append(trimmed);
    saveExtraCategories();
    rebuild();
}

void BackgroundService::renameCategory(const QString &oldName, const QString &newName)
{
    const QString renamed = newName.trimmed();
    if (renamed.isEmpty() || renamed == oldName)
        return;
    // A copy of the metadata, so storing entries inside the loop does not disturb the iteration.
    const QVariantMap all = meta();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        QVariantMap map = it.value().toMap();
        QStringList names = map.value(categoriesKey).toStringList();
        const qsizetype at = names.indexOf(oldName);
        if (at < 0)
            continue;
        names[at] = renamed;
        // Renaming to a category the entry already has merges the two: Natale, Feste with Natale
        // renamed to Feste becomes just Feste.
        names.removeDuplicates();
        map.insert(categoriesKey, names);
        storeEntry(it.key(), map);
    }
    m_extraCategories.removeAll(oldName);
    // The new name is kept on its own as well, so it remains when no background uses it any more.
    if (!m_extraCategories.contains(renamed))
        m_extraCategories.append(renamed);
    saveExtraCategories();
    rebuild();
}

void BackgroundService::deleteCategory(const QString &name)
{
    const QVariantMap all = meta();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        QVariantMap map = it.value().toMap();
        QStringList names = map.value(categoriesKey).toStringList();
        // Entries without the category are not written again.
        if (names.removeAll(name) == 0)
            continue;
        map.insert(categoriesKey, names);
        storeEntry(it.key(), map);
    }
    // Removed from the kept names too, or the rebuild below would bring the category back.
    m_extraCategories.removeAll(name);
    saveExtraCategories();
    rebuild();
}

// The mark stored with the tone makes the choice outlast later analyses of the same file.
void BackgroundService::setTone(const QString &key, const QString &tone)
{
    QVariantMap map = entry(key);
    map.insert(Keys::tone, tone);
    map.insert(toneByHandKey, true);
    storeEntry(key, map);
    rebuild();
}

void BackgroundService::saveExtraCategories()
{
    storeEntry(keptCategoriesKey, QVariantMap{{listKey, m_extraCategories}});
}

// --- Thumbnails and tone --------------------------------------------------------------------

void BackgroundService::analyzeNext()
{
    // One video at a time: while a grabber is running this returns, and finishAnalysis leads back
    // here.
    if (m_player)
        return;
    if (m_queue.isEmpty()) {
        // Cleared before the signal, so that a retry timer firing later knows it has to start the
        // chain itself.
        m_analysing = false;
        Q_EMIT analysisFinished();
        return;
    }
    m_analysing = true;
    // Out of the queue from here on; m_current and m_analysing are what show that this key is
    // being worked on.
    m_current = m_queue.takeFirst();
    QString path;
    for (const auto &file : std::as_const(m_files)) {
        if (file.first == m_current)
            path = file.second;
    }
    // The key has no file in the current list. A null image moves on to the next key without
    // planning a retry.
    if (path.isEmpty()) {
        processFrame(m_current, QImage());
        return;
    }

    // The service may be destroyed while the pool thread decodes. The pointer is tested back on
    // the application's thread, and the call is posted to the application object because this
    // might no longer exist.
    const QPointer<BackgroundService> self(this);
    const QString key = m_current;
    if (MediaFiles::isPicture(path)) {
        QThreadPool::globalInstance()->start([self, path, key] {
            const QImage image(path);
            if (Shutdown::closing.load())
                return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, key, image] {
                    if (self && !Shutdown::closing.load())
                        self->processFrame(key, image);
                },
                Qt::QueuedConnection);
        });
        return;
    }

    VideoFrameGrabber *grabber = VideoFrameGrabber::create(m_grabberFactory, this);
    if (!grabber) {
        processFrame(m_current, QImage());
        return;
    }
    // Set before the signals are connected: the handlers compare it with their own grabber and
    // ignore a grabber that has been let go.
    m_player = grabber;
    m_frameCount = 0;
    connect(grabber, &VideoFrameGrabber::frame, this,
            [this, grabber](const QVideoFrame &frame) { frameArrived(grabber, frame); });
    connect(grabber, &VideoFrameGrabber::failed, this, [this, grabber] {
        if (m_player == grabber)
            finishAnalysis(QImage());
    });
    // Bound to the grabber: once it is let go, its time-out goes with it.
    const int giveUpMs = kGiveUpMs << qMin(m_failedGrabs.value(m_current), kGiveUpDoublings);
    QTimer::singleShot(giveUpMs, Qt::CoarseTimer, grabber, [this, grabber] {
        if (m_player == grabber)
            finishAnalysis(QImage());
    });
    // Started last, when signals and time-out are in place, so that a failure reported at once is
    // not missed.
    grabber->start(path);
}

void BackgroundService::frameArrived(VideoFrameGrabber *grabber, const QVideoFrame &frame)
{
    if (!m_player || m_player != grabber)
        return;
    // Counts invalid frames too. Frames 0 to 8 are passed over and the tenth is the first that can
    // be used; if it is invalid or cannot be converted, the next one is awaited until the
    // time-out.
    const int seen = m_frameCount++;
    if (seen < kSkippedFrames || !frame.isValid())
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    finishAnalysis(image);
}

void BackgroundService::finishAnalysis(const QImage &image)
{
    if (!m_player)
        return;
    VideoFrameGrabber *grabber = m_player.data();
    // Cleared before stop, so anything the grabber still reports finds no player, and a second
    // call returns at the top.
    m_player = nullptr;
    grabber->disconnect(this);
    grabber->stop();
    // This can run inside one of the grabber's own signals, where deleting it directly would
    // destroy the sender in mid-call.
    grabber->deleteLater();
    // The retry has its own timer, and processFrame goes on with the queue meanwhile, so one
    // stubborn video does not hold up the others.
    if (image.isNull())
        tryAgainLater(m_current);
    processFrame(m_current, image);
}

void BackgroundService::tryAgainLater(const QString &key)
{
    const int failed = ++m_failedGrabs[key];
    // The first failure waits 2000 ms, the second 4000, and from the seventh on 2000 << 6 =
    // 128000.
    const int pauseMs = kFirstPauseMs << qMin(failed - 1, kPauseDoublings);
    QTimer::singleShot(pauseMs, Qt::CoarseTimer, this, [this, key] {
        // Not when a scan since has queued it again, dropped it, or found its thumbnail made.
        const bool listed = std::any_of(m_files.cbegin(), m_files.cend(),
                                        [&key](const auto &file) { return file.first == key; });
        if (Shutdown::closing.load() || !listed || m_queue.contains(key)
            || (m_analysing && m_current == key) || QFileInfo::exists(thumbnailFile(key)))
            return;
        // Goes to the end of the queue, behind files that have not had their turn.
        m_queue.append(key);
        // A chain of analyses under way takes it in its turn.
        if (!m_analysing)
            analyzeNext();
    });
}

void BackgroundService::processFrame(const QString &key, const QImage &image)
{
    if (image.isNull()) {
        // Through the event loop instead of a direct call, so a run of unreadable files does not
        // nest one call inside another.
        QTimer::singleShot(0, this, &BackgroundService::analyzeNext);
        return;
    }
    // Worked out here and not in the pool thread, because a scan meanwhile may change the
    // thumbnail folder.
    const QString target = thumbnailFile(key);
    const QPointer<BackgroundService> self(this);
    QThreadPool::globalInstance()->start([self, image, key, target] {
        if (Shutdown::closing.load())
            return;
        // The thumbnail covers the whole tile, so a frame of another shape overflows it.
        const QImage thumbnail = image.scaled(
            kThumbWidth, kThumbHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const bool saved = saveImageAtomically(thumbnail, target, "JPG", kJpegQuality);
        // Measured on the whole image, not on the scaled thumbnail.
        const double luminance = meanLuminance(image);
        if (Shutdown::closing.load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, saved, luminance] {
                if (self && !Shutdown::closing.load())
                    self->applyAnalysis(key, saved, luminance);
            },
            Qt::QueuedConnection);
    });
}

void BackgroundService::applyAnalysis(const QString &key, bool saved, double luminance)
{
    // If the thumbnail could not be written the entry stays as it was, tone included, and the
    // queue still goes on.
    if (saved) {
        QVariantMap map = entry(key);
        // A tone set by hand stays; the luminance and version below are updated all the same.
        if (!map.value(toneByHandKey).toBool())
            map.insert(Keys::tone, luminance > kLightAbove ? Tones::light : Tones::dark);
        // Rounded for storage only, after the tone was decided: 0.5549 is stored as 0.55 but has
        // already counted as light.
        map.insert(luminanceKey, std::round(luminance * 100.0) / 100.0);
        // A missing version reads as 0, so the first thumbnail gets 1.
        map.insert(versionKey, map.value(versionKey).toInt() + 1);
        storeEntry(key, map);
        rebuild();
    }
    analyzeNext();
}
