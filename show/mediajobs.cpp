#include "show/mediajobs.h"

#include "content/showcontext.h"
#include "media/linkedfiles.h"
#include "model/filecopy.h"
#include "model/formats.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/medialibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kPollMs = 100;
// While the other events' files are written: their end is seen at once, the poll costs nothing.
constexpr int kSettlePollMs = 5;
constexpr int kMaxNameTries = 999;

// The name of the folder that holds a path, as the path writes it.
QString parentName(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    const qsizetype last = cleaned.lastIndexOf(QLatin1Char('/'));
    if (last <= 0)
        return {};
    const qsizetype before = cleaned.lastIndexOf(QLatin1Char('/'), last - 1);
    return cleaned.mid(before + 1, last - before - 1);
}

// Where the JSON string literal that opens at text[from] ends (its closing quote); -1 when the
// text ends first.
qsizetype literalEnd(const QByteArray &text, qsizetype from)
{
    qsizetype end = from + 1;
    while (end < text.size() && text.at(end) != '"')
        end += text.at(end) == '\\' ? 2 : 1;
    return end < text.size() ? end : -1;
}

// A path as an event file writes it: the quoted, escaped JSON string. Qt's writer escapes only
// the quote, the backslash and control characters and writes the rest as UTF-8; a path with a
// control character or a lone surrogate is left to it.
QByteArray jsonLiteral(const QString &path)
{
    const bool plain = std::none_of(path.cbegin(), path.cend(),
                                    [](QChar c) { return c.unicode() < 0x20 || c.isSurrogate(); });
    if (!plain) {
        const QByteArray array = QJsonDocument(QJsonArray{path}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    }
    const QByteArray utf8 = path.toUtf8();
    QByteArray literal;
    literal.reserve(utf8.size() + 8);
    literal.append('"');
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            literal.append('\\');
        literal.append(c);
    }
    literal.append('"');
    return literal;
}

// A JSON string literal as the program writes it, whatever escapes the file used for it.
QByteArray canonicalLiteral(const QByteArray &raw)
{
    const QJsonArray parsed = QJsonDocument::fromJson("[" + raw + "]").array();
    return parsed.size() == 1 && parsed.first().isString()
               ? jsonLiteral(parsed.first().toString())
               : raw;
}

// The old and new paths of a map as event files write them.
QHash<QByteArray, QByteArray> jsonLiterals(const QHash<QString, QString> &paths)
{
    QHash<QByteArray, QByteArray> literals;
    literals.reserve(paths.size());
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        literals.insert(jsonLiteral(it.key()), jsonLiteral(it.value()));
    return literals;
}

// Every whole JSON string literal of the text that is a key of the map becomes its value; a
// literal that only begins like one stays as it is.
QByteArray replaceLiterals(const QByteArray &text, const QHash<QByteArray, QByteArray> &literals)
{
    // Most literals of a file (its keys, kinds, ids) are shorter than any path: never looked up.
    qsizetype shortest = std::numeric_limits<qsizetype>::max();
    qsizetype longest = 0;
    for (auto it = literals.cbegin(); it != literals.cend(); ++it) {
        shortest = qMin(shortest, it.key().size());
        longest = qMax(longest, it.key().size());
    }
    QByteArray out;
    qsizetype copied = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != '"')
            continue;
        const qsizetype end = literalEnd(text, i);
        if (end < 0)
            break;
        const qsizetype length = end + 1 - i;
        const QByteArray raw = QByteArray::fromRawData(text.constData() + i, length);
        // A string written with escapes of its own ("\u00e8", "\/") is compared as what it
        // says; only such strings pay for the parse.
        const bool escaped = raw.contains('\\');
        if (!escaped && (length < shortest || length > longest)) {
            i = end;
            continue;
        }
        const auto found = literals.constFind(escaped ? canonicalLiteral(raw) : raw);
        if (found != literals.cend()) {
            if (out.isEmpty())
                out.reserve(size + 256);
            out.append(text.constData() + copied, i - copied);
            out.append(found.value());
            copied = end + 1;
        }
        i = end;
    }
    if (copied == 0)
        return text;
    out.append(text.constData() + copied, size - copied);
    return out;
}

// A check of JSON text that builds nothing: the parse of a whole event costs many times more than
// its rewrite. It accepts only the plainest JSON, a subset of what Qt's parser reads (no "\u"
// escapes, exponents, very long numbers, deep nesting or byte order mark; strict UTF-8); anything
// else is left to the full parse.
class PlainJson
{
public:
    explicit PlainJson(const QByteArray &text)
        : m_p(text.constData()), m_end(text.constData() + text.size())
    { }

    // True when the text is plainly one JSON object; its top-level "formato" string (empty when
    // it has none, or one of another type) goes to the tag.
    bool object(QString *tag)
    {
        space();
        if (!at('{') || !members(true))
            return false;
        space();
        if (m_p != m_end || m_tags > 1)
            return false;
        *tag = QString::fromUtf8(m_tag);
        return true;
    }

private:
    static constexpr int kMaxDepth = 256;
    static constexpr qsizetype kMaxNumber = 300;

    bool at(char c) const { return m_p < m_end && *m_p == c; }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // At the opening brace.
    bool members(bool top)
    {
        if (++m_depth > kMaxDepth)
            return false;
        ++m_p;
        space();
        if (at('}')) {
            ++m_p;
            --m_depth;
            return true;
        }
        for (;;) {
            const char *key = m_p + 1;
            if (!at('"') || !string())
                return false;
            const bool tagKey = top && m_p - 1 - key == 7 && std::memcmp(key, "formato", 7) == 0;
            space();
            if (!at(':'))
                return false;
            ++m_p;
            space();
            if (tagKey) {
                ++m_tags;
                m_tag.clear();
                if (at('"')) {
                    const char *from = m_p + 1;
                    if (!string())
                        return false;
                    m_tag = QByteArray(from, m_p - 1 - from);
                    if (m_tag.contains('\\'))
                        return false;
                } else if (!value()) {
                    return false;
                }
            } else if (!value()) {
                return false;
            }
            space();
            if (at(',')) {
                ++m_p;
                space();
                continue;
            }
            if (!at('}'))
                return false;
            ++m_p;
            --m_depth;
            return true;
        }
    }

    // At the opening bracket.
    bool elements()
    {
        if (++m_depth > kMaxDepth)
            return false;
        ++m_p;
        space();
        if (at(']')) {
            ++m_p;
            --m_depth;
            return true;
        }
        for (;;) {
            if (!value())
                return false;
            space();
            if (at(',')) {
                ++m_p;
                space();
                continue;
            }
            if (!at(']'))
                return false;
            ++m_p;
            --m_depth;
            return true;
        }
    }

    bool value()
    {
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '{':
            return members(false);
        case '[':
            return elements();
        case '"':
            return string();
        case 't':
            return word("true", 4);
        case 'f':
            return word("false", 5);
        case 'n':
            return word("null", 4);
        default:
            return number();
        }
    }

    bool word(const char *text, qsizetype size)
    {
        if (m_end - m_p < size || std::memcmp(m_p, text, size_t(size)) != 0)
            return false;
        m_p += size;
        return true;
    }

    // Integers and decimals only; what follows must be there.
    bool number()
    {
        const char *start = m_p;
        if (at('-'))
            ++m_p;
        if (at('0')) {
            ++m_p;
        } else {
            if (m_p >= m_end || *m_p < '1' || *m_p > '9')
                return false;
            while (m_p < m_end && digit(*m_p))
                ++m_p;
        }
        if (at('.')) {
            ++m_p;
            const char *fraction = m_p;
            while (m_p < m_end && digit(*m_p))
                ++m_p;
            if (m_p == fraction)
                return false;
        }
        return m_p < m_end && *m_p != 'e' && *m_p != 'E' && m_p - start <= kMaxNumber;
    }

    // At the opening quote; ends after the closing one.
    bool string()
    {
        ++m_p;
        while (m_p < m_end) {
            const auto c = uchar(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_end - m_p < 2 || m_p[1] == 0 || !std::strchr("\"\\/bfnrt", m_p[1]))
                    return false;
                m_p += 2;
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            if (!utf8())
                return false;
        }
        return false;
    }

    // One multi-byte character, strictly: no overlong forms, surrogates or noncharacters.
    bool utf8()
    {
        const auto lead = uchar(*m_p);
        int size = 0;
        char32_t code = 0;
        if ((lead & 0xe0) == 0xc0) {
            size = 2;
            code = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            size = 3;
            code = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            size = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (m_end - m_p < size)
            return false;
        for (int k = 1; k < size; ++k) {
            const auto next = uchar(m_p[k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[size] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)
            || (code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe)
            return false;
        m_p += size;
        return true;
    }

    const char *m_p;
    const char *m_end;
    int m_depth = 0;
    int m_tags = 0;
    QByteArray m_tag;
};

// One stored event's bytes with the new paths where the old ones are whole string values; false
// when nothing changed, or when the file must stay as it is. The document is parsed only when the
// plain check cannot answer; the object is left empty otherwise.
bool rewrittenEvent(QByteArray *bytes, const QHash<QByteArray, QByteArray> &literals,
                    QJsonObject *object)
{
    const QByteArray changed = replaceLiterals(*bytes, literals);
    if (changed.constData() == bytes->constData() || changed == *bytes)
        return false;

    QString tag;
    if (!PlainJson(changed).object(&tag)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(changed, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return false;
        *object = document.object();
        tag = object->value(Formats::key).toString();
    }
    // A newer version's event is only read, as everywhere in the library.
    if (Formats::kind(tag) == Formats::kind(Formats::event)
        && Formats::version(tag) > Formats::version(Formats::event))
        return false;
    *bytes = changed;
    return true;
}

JsonFiles::Rewrite eventRewrite(const QHash<QByteArray, QByteArray> &literals)
{
    return [literals](QByteArray *bytes, QJsonObject *object) {
        return rewrittenEvent(bytes, literals, object);
    };
}

// Calls work(i) for every i below count on the calling thread and up to seven short-lived threads
// beside it, and returns when all are done: many files read and parsed at once, their waits on
// the disk overlapping. Each call must touch only what is its own.
template<typename Work>
void forEachAtOnce(qsizetype count, const Work &work)
{
    std::atomic<qsizetype> next{0};
    const auto run = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < qMin<qsizetype>(count - 1, 7); ++i) {
        try {
            threads.emplace_back(run);
        } catch (const std::system_error &) {
            // Fewer threads only means less overlap.
            break;
        }
    }
    run();
    for (std::thread &thread : threads)
        thread.join();
}

// Starts a detached thread; false when none could be had.
template<typename Work>
bool detach(Work work)
{
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

// The free names of a collected file in the order they are tried: its own, then "clip 2.mp4"
// up to "clip 999.mp4".
QString numberedName(const QFileInfo &source, int number)
{
    if (number < 2)
        return source.fileName();
    return QStringLiteral("%1 %2.%3").arg(source.completeBaseName()).arg(number).arg(source.suffix());
}

} // namespace

void MediaJobs::RelinkJob::work()
{
    const auto missingName = [this](const QString &path) {
        if (!names.contains(QFileInfo(path).fileName()))
            return false;
        // Read as it is found: after a stall the lists need not ask that disk again.
        beat();
        const qint64 size = QFileInfo(path).size();
        rest();
        QMutexLocker lock(&mutex);
        sizes.insert(path, size);
        return true;
    };
    DiskScan::expand(*this, {folder}, missingName, &found);
}

void MediaJobs::Waker::wake(void (MediaJobs::*poll)())
{
    QMutexLocker lock(&mutex);
    if (!owner)
        return;
    MediaJobs *target = owner;
    QMetaObject::invokeMethod(
        &target->m_relinkPoll, [target, poll] { (target->*poll)(); }, Qt::QueuedConnection);
}

void MediaJobs::CollectJob::work(Volume &volume)
{
    volume.started.store(true);
    const QDir rootDir(root);

    // The library's own files: a source identical to one of them is not copied again. Their
    // fingerprints are read only when a source of the same size comes.
    struct Local
    {
        Known file;
        bool printed = false;
    };
    QList<Local> local;
    QList<QStringList> listed;
    DiskScan::expand(
        volume, {mediaDir},
        [&](const QString &path) {
            volume.beat();
            const qint64 size = QFileInfo(path).size();
            volume.rest();
            local.append({Known{path, size, {}}, false});
            return false;
        },
        &listed);

    // The next file's fingerprint is read on a thread of its own while this one is copied, so
    // hashing and copying take two cores. A source that hangs its thread hangs this worker inside
    // its call on that source, as reading the fingerprint here would, and the watch ends the
    // volume.
    const auto printAhead = [](const QString &path) {
        auto task = std::make_shared<std::packaged_task<QString()>>(
            [path] { return Library::fingerprint(path); });
        std::future<QString> print = task->get_future();
        if (!detach([task] { (*task)(); }))
            (*task)();
        return print;
    };
    std::future<QString> nextPrint;
    for (qsizetype index = 0; index < volume.files.size(); ++index) {
        const QString &source = volume.files.at(index);
        if (pause)
            pause(source);
        if (volume.cancel.load())
            break;
        std::future<QString> ownPrint = std::move(nextPrint);
        if (index + 1 < volume.files.size())
            nextPrint = printAhead(volume.files.at(index + 1));
        // One call on the source's disk, its fingerprint read ahead or here included.
        volume.beat();
        if (volume.hook)
            volume.hook(source);
        const QFileInfo info(source);
        const bool exists = info.exists();
        const qint64 size = exists ? info.size() : 0;
        QString print;
        if (exists)
            print = ownPrint.valid() ? ownPrint.get() : Library::fingerprint(source);
        volume.rest();
        if (!exists) {
            QMutexLocker lock(&mutex);
            ++unreadable;
            continue;
        }
        if (print.isEmpty()) {
            QMutexLocker lock(&mutex);
            if (volume.cancel.load())
                break;
            ++unreadable;
            continue;
        }

        QString same;
        for (Local &entry : local) {
            if (entry.file.size != size)
                continue;
            if (!entry.printed) {
                volume.beat();
                entry.file.fingerprint = Library::fingerprint(entry.file.path);
                volume.rest();
                entry.printed = true;
            }
            if (entry.file.fingerprint == print) {
                same = entry.file.path;
                break;
            }
        }

        QMutexLocker lock(&mutex);
        if (same.isEmpty()) {
            for (const Known &entry : std::as_const(known)) {
                if (entry.size == size && entry.fingerprint == print) {
                    same = entry.path;
                    break;
                }
            }
        }
        if (!same.isEmpty()) {
            // Looked at under the lock: a volume given up gains nothing the summary missed.
            if (volume.cancel.load())
                break;
            results.insert(source, rootDir.relativeFilePath(same));
            ++reused;
            continue;
        }
        lock.unlock();

        const QString temporary
            = mediaDir
              + QStringLiteral("/.raccogli-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
        volume.beat();
        const bool copied = copy(volume, source, temporary);
        if (!copied)
            QFile::remove(temporary);
        volume.rest();
        lock.relock();
        if (!copied) {
            if (volume.cancel.load())
                break;
            ++unreadable;
            continue;
        }
        volume.beat();
        if (volume.cancel.load()) {
            QFile::remove(temporary);
            volume.rest();
            break;
        }
        // Chosen and taken under the lock: two volumes never get the same name.
        QString stored;
        for (int number = 1; number <= kMaxNameTries && stored.isEmpty(); ++number) {
            const QString candidate = mediaDir + QLatin1Char('/') + numberedName(info, number);
            if (!QFileInfo::exists(candidate) && QFile::rename(temporary, candidate))
                stored = candidate;
        }
        if (stored.isEmpty())
            QFile::remove(temporary);
        volume.rest();
        if (stored.isEmpty()) {
            ++unreadable;
            continue;
        }
        results.insert(source, rootDir.relativeFilePath(stored));
        known.append(Known{stored, size, print});
        bytesCopied += size;
    }
}

bool MediaJobs::CollectJob::copy(Volume &volume, const QString &source, const QString &temporary)
{
    // Each piece is a call of its own: a long copy from a disk that answers is never given up.
    return FileCopy::copy(source, temporary, [&volume](qint64) {
        volume.beat();
        return !volume.cancel.load();
    });
}

MediaJobs::MediaJobs(ShowContext &context, LinkedFiles &linkedFiles, Hooks hooks)
    : m_context(context),
      m_linkedFiles(linkedFiles),
      m_hooks(std::move(hooks)),
      m_waker(std::make_shared<Waker>())
{
    m_waker->owner = this;
    m_relinkPoll.setInterval(kPollMs);
    QObject::connect(&m_relinkPoll, &QTimer::timeout, &m_relinkPoll, [this] { pollRelink(); });
}

MediaJobs::~MediaJobs()
{
    {
        QMutexLocker lock(&m_waker->mutex);
        m_waker->owner = nullptr;
    }
    // The detached workers keep their jobs; told to stop, they end at their next check.
    if (m_relinkJob) {
        m_relinkJob->cancel.store(true);
        // Other events' files being rewritten are finished here, not lost with the window.
        if (m_relinkJob->rewrites)
            settle(*m_relinkJob->rewrites);
        if (m_relinkJob->ownWrite)
            m_context.library().settleRewrite(m_relinkJob->ownWrite);
    }
    if (m_collectJob) {
        for (const auto &[key, volume] : m_collectJob->volumes)
            volume->cancel.store(true);
    }
}

void MediaJobs::tell(const QString &text, bool failure)
{
    if (failure)
        m_context.postFailure(text);
    else
        m_context.post(text);
}

void MediaJobs::setVolumeKey(VolumeKey key)
{
    m_volumeKey = std::move(key);
}

void MediaJobs::setCollectPause(DiskScan::PathHook pause)
{
    m_collectPause = std::move(pause);
}

QString MediaJobs::relinkMissing(const QString &folderUrl)
{
    if (m_relinkJob) {
        const QString text = tr("Ricerca dei file mancanti già in corso");
        tell(text, false);
        return text;
    }
    const QUrl url(folderUrl, QUrl::TolerantMode);
    const QString folder = url.isLocalFile() ? url.toLocalFile() : folderUrl;

    // Fresh answers for the linked files, whose volumes may have come back.
    m_linkedFiles.recheck();
    Library &library = m_context.library();
    QStringList missing;
    const QStringList refs = m_context.document().mediaRefs();
    for (const QString &path : refs) {
        if (!library.mediaExists(path))
            missing.append(path);
    }
    for (const QString &path : library.linked()) {
        if (!m_linkedFiles.exists(path) && !missing.contains(path))
            missing.append(path);
    }

    if (missing.isEmpty()) {
        const QString text = tr("Nessun file mancante");
        tell(text, false);
        if (m_hooks.relinkFinished)
            m_hooks.relinkFinished(text);
        return {};
    }

    auto job = std::make_shared<RelinkJob>();
    job->folder = folder;
    job->missing = missing;
    for (const QString &path : std::as_const(missing))
        job->names.insert(QFileInfo(path).fileName());

    m_relinkJob = job;
    // The walk's watch goes with the poll timer, and with this object.
    DiskScan::start(&m_relinkPoll, m_stallLimitMs, job, [job] { job->work(); },
                    [this, job](bool stalled) {
                        if (m_relinkJob == job)
                            finishRelink(stalled);
                    });

    if (m_hooks.relinkingChanged)
        m_hooks.relinkingChanged();
    const QString text = tr("Ricerca di %n file mancanti in corso…", nullptr, int(missing.size()));
    tell(text, false);
    return text;
}

void MediaJobs::pollRelink()
{
    if (!m_relinkJob) {
        m_relinkPoll.stop();
        return;
    }
    if (m_relinkJob->rewrites) {
        if (m_relinkJob->rewrites->done.load()
            && (!m_relinkJob->ownWrite || m_relinkJob->ownWritten.load()))
            endRelink();
    }
    // Until then the walk's own watch ends the search.
}

void MediaJobs::finishRelink(bool timedOut)
{
    m_relinkPoll.stop();
    // Kept until the other events are written: a second search meanwhile is refused.
    const std::shared_ptr<RelinkJob> job = m_relinkJob;
    job->cancel.store(true);
    // File name → paths found with that name, in the order found.
    QHash<QString, QStringList> candidates;
    QHash<QString, qint64> sizes;
    {
        QMutexLocker lock(&job->mutex);
        for (const QString &path : job->found.value(0))
            candidates[QFileInfo(path).fileName()].append(path);
        sizes = job->sizes;
    }

    QHash<QString, QString> found;
    QHash<QString, qint64> seen;
    for (const QString &path : std::as_const(job->missing)) {
        const QStringList paths = candidates.value(QFileInfo(path).fileName());
        if (paths.isEmpty())
            continue;
        // A file moved with its folder is the likelier match than a namesake found first.
        QString choice = paths.first();
        if (paths.size() > 1) {
            const QString folder = parentName(path);
            for (const QString &candidate : paths) {
                if (parentName(candidate) == folder) {
                    choice = candidate;
                    break;
                }
            }
        }
        const QString cleaned = QDir::cleanPath(choice);
        found.insert(path, cleaned);
        seen.insert(cleaned, sizes.value(choice, -1));
    }
    // The walk has just seen the files: the rebuilt lists need not ask for them again.
    m_linkedFiles.remember(seen);

    if (!found.isEmpty()) {
        // The other events' files take longest: their worker starts before anything else.
        job->rewrites = replaceInOtherEvents(found);
        // The open event's write, too, is made away from the GUI thread, which meanwhile
        // rebuilds the lists that show the event.
        const auto handOff = [this, job](const std::shared_ptr<JsonFiles::Handoff> &write) {
            job->ownWrite = write;
            const bool started = detach([write, job, waker = m_waker] {
                JsonFiles::run(*write);
                job->ownWritten.store(true);
                waker->wake(&MediaJobs::pollRelink);
            });
            // Without a thread it is written when settled.
            if (!started)
                job->ownWritten.store(true);
        };
        ShowDocument &document = m_context.document();
        bool changed = false;
        const QMetaObject::Connection watch = QObject::connect(
            &document, &ShowDocument::eventChanged, &document, [&changed] { changed = true; });
        document.replaceMediaRefs(found, tr("Ritrova i file mancanti"), handOff);
        QObject::disconnect(watch);
        Library &library = m_context.library();
        {
            const Library::LinkedBatch batch(library);
            // In the order the paths were missing, so the list comes out the same every time.
            for (const QString &path : std::as_const(job->missing)) {
                const auto it = found.constFind(path);
                if (it == found.cend())
                    continue;
                if (Library::isLinked(path))
                    library.replaceLinked(path, it.value());
                else
                    library.addLinked(it.value());
            }
        }
        // A changed event has rebuilt its lists already.
        if (!changed && m_hooks.rebuildSlides)
            m_hooks.rebuildSlides();
        if (m_hooks.mediaChanged)
            m_hooks.mediaChanged();
    }

    job->foundCount = int(found.size());
    job->timedOut = timedOut;
    if ((job->rewrites && !job->rewrites->done.load())
        || (job->ownWrite && !job->ownWritten.load())) {
        m_relinkPoll.start(kSettlePollMs);
        return;
    }
    endRelink();
}

void MediaJobs::endRelink()
{
    m_relinkPoll.stop();
    const std::shared_ptr<RelinkJob> job = std::move(m_relinkJob);
    m_relinkJob.reset();
    const int unsaved = job->rewrites ? settle(*job->rewrites) : 0;
    // A failed write of the open event is shown and retried like any of its saves.
    if (job->ownWrite)
        m_context.library().settleRewrite(job->ownWrite);

    const int missingCount = int(job->missing.size());
    const int foundCount = job->foundCount;
    QString text = foundCount < missingCount
                       ? tr("Ritrovati %1 file su %2 (%3 ancora mancanti)")
                             .arg(foundCount)
                             .arg(missingCount)
                             .arg(missingCount - foundCount)
                       : tr("Ritrovati tutti i %n file mancanti", nullptr, foundCount);
    if (job->timedOut)
        text += QStringLiteral(" · ") + tr("la cartella non risponde: ricerca interrotta");
    // A file the save watch is still retrying is not reported as done.
    if (unsaved > 0)
        text += QStringLiteral(" · ") + tr("eventi non ancora salvati: %n", nullptr, unsaved);

    if (m_hooks.relinkingChanged)
        m_hooks.relinkingChanged();
    tell(text, foundCount < missingCount || unsaved > 0);
    if (m_hooks.relinkFinished)
        m_hooks.relinkFinished(text);
}

std::shared_ptr<MediaJobs::Rewrites> MediaJobs::replaceInOtherEvents(
    const QHash<QString, QString> &paths)
{
    Library &library = m_context.library();
    const QString open = m_context.document().event().id;
    const JsonFiles::Rewrite rewrite = eventRewrite(jsonLiterals(paths));
    auto rewrites = std::make_shared<Rewrites>();
    const QStringList ids = library.eventIds();
    for (const QString &id : ids) {
        if (id == open)
            continue;
        if (auto handoff = library.handOffRewrite(library.eventFile(id), rewrite))
            rewrites->files.append(std::move(handoff));
    }
    // Read, rewritten, parsed and written side by side, away from the GUI thread; each file
    // is work of its own, and its write is the library's own: atomic and synced.
    const bool started = detach([rewrites, waker = m_waker] {
        forEachAtOnce(rewrites->files.size(),
                      [&](qsizetype i) { JsonFiles::run(*rewrites->files.at(i)); });
        rewrites->done.store(true);
        waker->wake(&MediaJobs::pollRelink);
    });
    // Without a thread they are run when settled.
    if (!started)
        rewrites->done.store(true);
    return rewrites;
}

int MediaJobs::settle(Rewrites &rewrites)
{
    Library &library = m_context.library();
    int failed = 0;
    for (const auto &handoff : std::as_const(rewrites.files)) {
        if (library.settleRewrite(handoff) < 0)
            ++failed;
    }
    return failed;
}

void MediaJobs::replaceInEventFile(const QString &id, const QHash<QString, QString> &paths)
{
    Library &library = m_context.library();
    library.settleRewrite(
        library.handOffRewrite(library.eventFile(id), eventRewrite(jsonLiterals(paths))));
}

QString MediaJobs::collectEventMedia()
{
    if (m_collectJob) {
        const QString text = tr("Raccolta dei file già in corso");
        tell(text, false);
        return text;
    }

    Library &library = m_context.library();
    QStringList linked;
    const QStringList refs = m_context.document().mediaRefs();
    for (const QString &path : refs) {
        if (Library::isLinked(path))
            linked.append(path);
    }
    // One wait for all of them instead of one for each.
    m_linkedFiles.prefetch(linked);
    QStringList files;
    for (const QString &path : std::as_const(linked)) {
        if (m_linkedFiles.exists(path))
            files.append(path);
    }

    if (files.isEmpty()) {
        const QString text = tr("Tutti i file dell'evento sono già nella libreria");
        tell(text, false);
        if (m_hooks.collectFinished)
            m_hooks.collectFinished(text);
        return text;
    }

    auto job = std::make_shared<CollectJob>();
    job->eventId = m_context.document().event().id;
    job->mediaDir = library.mediaDir();
    job->root = library.root();
    QDir().mkpath(job->mediaDir);

    // What an interrupted collect left behind; hidden files are listed too.
    const QStringList leftovers = QDir(job->mediaDir)
                                      .entryList({QStringLiteral(".raccogli-*.part")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers)
        QFile::remove(job->mediaDir + QLatin1Char('/') + name);

    const VolumeKey key = m_volumeKey ? m_volumeKey : VolumeKey(&LinkedFiles::volumeOf);
    for (const QString &path : std::as_const(files)) {
        std::shared_ptr<CollectJob::Volume> &volume = job->volumes[key(path)];
        if (!volume)
            volume = std::make_shared<CollectJob::Volume>();
        volume->files.append(path);
    }
    job->pause = m_collectPause;

    m_collectJob = job;
    for (const auto &[name, volume] : job->volumes) {
        DiskScan::start(
            &m_collectWatch, m_stallLimitMs, volume,
            [job, volume = volume, waker = m_waker] {
                job->work(*volume);
                volume->finished.store(true);
                waker->wake(&MediaJobs::pollCollect);
            },
            [this, job, volume = volume](bool stalled) {
                if (m_collectJob != job)
                    return;
                volume->ended = true;
                if (stalled && !volume->started.load()) {
                    // No worker could be had for the volume: its files stay linked.
                    QMutexLocker lock(&job->mutex);
                    job->unreadable += int(volume->files.size());
                } else {
                    volume->stalled = stalled;
                }
                pollCollect();
            });
    }

    if (m_hooks.collectingChanged)
        m_hooks.collectingChanged();
    const QString text = tr("Raccolta di %n file in corso…", nullptr, int(files.size()));
    tell(text, false);
    return text;
}

void MediaJobs::pollCollect()
{
    if (!m_collectJob)
        return;
    // A worker that returned ends its volume at once, before its watch's next round.
    for (const auto &[key, volume] : m_collectJob->volumes) {
        if (!volume->ended && !volume->finished.load())
            return;
    }
    finishCollect();
}

void MediaJobs::finishCollect()
{
    const std::shared_ptr<CollectJob> job = std::move(m_collectJob);
    m_collectJob.reset();

    QHash<QString, QString> results;
    int reused = 0;
    int unreadable = 0;
    qint64 bytes = 0;
    int notCollected = 0;
    {
        QMutexLocker lock(&job->mutex);
        results = job->results;
        reused = job->reused;
        unreadable = job->unreadable;
        bytes = job->bytesCopied;
        for (const auto &[key, volume] : job->volumes) {
            if (!volume->stalled)
                continue;
            for (const QString &file : std::as_const(volume->files)) {
                if (!results.contains(file))
                    ++notCollected;
            }
        }
    }

    if (!results.isEmpty()) {
        ShowDocument &document = m_context.document();
        if (document.event().id == job->eventId) {
            document.replaceMediaRefs(results, tr("Raccogli i file dell'evento"));
            if (m_hooks.rebuildSlides)
                m_hooks.rebuildSlides();
        } else {
            // Another event was opened meanwhile: the collected one changes on disk alone.
            replaceInEventFile(job->eventId, results);
        }
        Library &library = m_context.library();
        {
            const Library::LinkedBatch batch(library);
            for (auto it = results.cbegin(); it != results.cend(); ++it)
                library.removeLinked(it.key());
        }
        if (m_hooks.mediaChanged)
            m_hooks.mediaChanged();
    }

    QString text = results.isEmpty()
                       ? tr("Nessun file raccolto")
                       : tr("Raccolti %n file nella libreria (%1 MB)", nullptr, int(results.size()))
                             .arg(megabytes(bytes));
    if (reused > 0)
        text += QStringLiteral(" · ") + tr("%n già presenti, riusati", nullptr, reused);
    if (notCollected > 0)
        text += QStringLiteral(" · ")
                + tr("%n non raccolti: il disco non risponde", nullptr, notCollected);
    if (unreadable > 0)
        text += QStringLiteral(" · ") + tr("%n non leggibili", nullptr, unreadable);

    if (m_hooks.collectingChanged)
        m_hooks.collectingChanged();
    tell(text, notCollected > 0 || unreadable > 0);
    if (m_hooks.collectFinished)
        m_hooks.collectFinished(text);
}

QSet<QString> MediaJobs::collectedSoFar() const
{
    QSet<QString> paths;
    if (!m_collectJob)
        return paths;
    QMutexLocker lock(&m_collectJob->mutex);
    for (const QString &path : std::as_const(m_collectJob->results))
        paths.insert(path);
    return paths;
}

void MediaJobs::refreshMediaState()
{
    m_linkedFiles.recheck();
    m_context.rebuildLists();
    if (m_hooks.mediaChanged)
        m_hooks.mediaChanged();
}
