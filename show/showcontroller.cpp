#include "show/showcontroller.h"

#include "content/showcontext.h"
#include "content/songimport.h"
#include "media/backgroundservice.h"
#include "media/linkedfiles.h"
#include "media/videoposters.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/savewatch.h"
#include "show/livestate.h"
#include "show/rows.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QUrl>

// The controller as its areas see it.
class ShowController::Context final : public ShowContext
{
public:
    explicit Context(ShowController &show) : m_show(show) { }

    Library &library() override { return m_show.m_library; }
    ShowDocument &document() override { return m_show.m_document; }
    int currentScaletta() const override { return m_show.m_currentScaletta; }
    QString currentUid() const override { return m_show.m_currentUid; }
    const BuiltItem *builtItem(const QString &uid) const override { return m_show.builtItem(uid); }
    void selectScaletta(int index) override { m_show.selectScaletta(index); }
    void selectItem(const QString &uid) override { m_show.selectItem(uid); }
    void post(const QString &text) override { Q_EMIT m_show.message(text); }
    void rebuildLists() override { m_show.rebuildLists(); }

private:
    ShowController &m_show;
};

ShowController *ShowController::s_instance = nullptr;

ShowController::ShowController(const QString &libraryRoot, const QString &backgroundsFolder,
                               const QString &demoBackgroundsFolder, bool noHevc, LiveState *live,
                               QObject *parent)
    : QObject(parent), m_document(&m_library), m_live(live)
{
    Q_ASSERT(live);
    m_context = std::make_unique<Context>(*this);

    m_linkedFiles = new LinkedFiles(this);
    m_library.setLinkedExists(
        [files = m_linkedFiles](const QString &path) { return files->exists(path); });
    connect(m_linkedFiles, &LinkedFiles::changed, this, [this] {
        rebuildLists();
        Q_EMIT mediaChanged();
    });

    m_library.setWriteObserver(
        [this](const QString &path, const QString &error) {
            if (!SaveWatch::s_instance)
                return;
            // The save watch may outlive the controller: a retry after that finds nothing to do.
            QPointer<ShowController> self(this);
            SaveWatch::s_instance->failed(path, error, [self, path] {
                return self && self->m_library.retryPendingWrite(path);
            });
        },
        [](const QString &path) {
            if (SaveWatch::s_instance)
                SaveWatch::s_instance->succeeded(path);
        });

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { m_library.flushDeferred(); });
    m_library.setOnDeferredWrite([this] { m_saveTimer.start(); });
    m_library.setOnWriteRefused([this](const QString &path) {
        Q_EMIT message(tr("Non salvato: «%1» è stato scritto da una versione più nuova di "
                          "Brevano. Aggiorna Brevano per modificarlo.")
                           .arg(QFileInfo(path).fileName()));
    });
    // The first-run seed turns the sample lyrics into songs with the plain-text parser.
    m_library.setSongParser(&SongImport::parse);

    m_library.open(libraryRoot);
    m_library.purgeTrash(30);

    const QString demoKey = QStringLiteral("__demo__");
    const int demoVersion
        = m_library.backgroundMeta().value(demoKey).toMap().value(QStringLiteral("versione")).toInt();
    if (demoVersion <= 1) {
        m_library.seedBackgrounds(demoBackgroundsFolder);
        m_library.setBackgroundMeta(
            demoKey, {{QStringLiteral("copiati"), true}, {QStringLiteral("versione"), 2}});
    }

    const QString folder
        = backgroundsFolder.isEmpty() ? m_library.backgroundsDir() : backgroundsFolder;

    {
        QSettings settings;
        m_bibleId = chooseBible(
            settings.value(QStringLiteral("bibbia/versione")).toString(),
            settings.value(QStringLiteral("interfaccia/lingua"), QStringLiteral("it")).toString(),
            QLocale::system().territory() == QLocale::UnitedKingdom);
    }

    m_backgroundService = new BackgroundService(&m_library, this);
    connect(m_backgroundService, &BackgroundService::changed, this, [this] {
        const KeyedListModel *rows = m_backgroundService->model();
        for (int i = 0; i < rows->count(); ++i)
            m_live->refreshBackground(rows->get(i));
        Q_EMIT backgroundsChanged();
    });
    m_backgroundService->scan(folder, noHevc);

    connect(&m_document, &ShowDocument::eventOpened, this, [this] {
        m_currentScaletta = 0;
        m_currentUid.clear();
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
        Q_EMIT currentScalettaChanged();
    });
    connect(&m_document, &ShowDocument::eventChanged, this, [this] {
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
    });
    connect(&m_document, &ShowDocument::songChanged, this, [this] { rebuildLists(); });

    m_posters = new VideoPosters(m_library.root() + QStringLiteral("/media/.locandine"), this);
    m_posters->setSizeQuery([this](const QString &path) -> qint64 {
        if (Library::isLinked(path))
            return m_linkedFiles->size(path);
        const QFileInfo info(path);
        return info.exists() ? info.size() : -1;
    });
    connect(m_posters, &VideoPosters::ready, this, [this] {
        rebuildSlides();
        Q_EMIT mediaChanged();
    });

    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &ShowController::undoChanged);
    connect(m_live, &LiveState::textChanged, this, &ShowController::nextSlideChanged);
    connect(&m_itemsModel, &KeyedListModel::revisionChanged, this,
            &ShowController::nextSlideChanged);

    // A first event that cannot be read leaves the lists empty; nothing else is tried.
    const QStringList ids = m_library.eventIds();
    if (ids.isEmpty())
        m_document.newEvent(tr("Nuovo evento"));
    else
        m_document.openEvent(ids.first());
}

ShowController::~ShowController()
{
    // The services go before the library they were given.
    m_library.setLinkedExists(nullptr);
    delete m_posters;
    delete m_backgroundService;
    delete m_linkedFiles;
}

ShowController *ShowController::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

QString ShowController::chooseBible(const QString &setting, const QString &language,
                                    bool unitedKingdom)
{
    if (bibleInfo(setting) && !(unitedKingdom && setting == kKingJamesId))
        return setting;
    for (const BibleInfo &info : kBibles) {
        if (info.language != language)
            continue;
        if (unitedKingdom && info.id == kKingJamesId)
            continue;
        return info.id.toString();
    }
    return QStringLiteral("riveduta");
}

void ShowController::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    if (mode != QStringLiteral("prepara") && mode != QStringLiteral("diretta"))
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

QVariantList ShowController::events() const
{
    QVariantList list;
    const auto names = m_library.eventNames();
    for (const auto &[id, name] : names)
        list.append(Rows::event(id, name));
    return list;
}

QVariantMap ShowController::currentInfo() const
{
    const BuiltItem *item = builtItem(m_currentUid);
    return item ? Rows::currentInfo(*item, m_library.song(item->songId)) : QVariantMap();
}

QVariantMap ShowController::currentTemplate() const
{
    const BuiltItem *item = builtItem(m_currentUid);
    return item ? m_library.templ(item->templ) : QVariantMap();
}

QVariantList ShowController::templates() const
{
    QVariantList list;
    const QStringList ids = m_library.templateIds();
    for (const QString &id : ids)
        list.append(Rows::templateEntry(id, m_library.storedTemplate(id)));
    return list;
}

KeyedListModel *ShowController::backgrounds()
{
    return m_backgroundService->model();
}

QStringList ShowController::categories() const
{
    return m_backgroundService->categories();
}

QString ShowController::backgroundInfo() const
{
    return m_backgroundService->info();
}

const BibleLibrary &ShowController::bibleById(const QString &id) const
{
    return m_bibles.bible(id);
}

const BuiltItem *ShowController::builtItem(const QString &uid) const
{
    const auto it = m_built.constFind(uid);
    return it == m_built.cend() ? nullptr : &it.value();
}

QString ShowController::logoUrl() const
{
    if (m_document.event().logo.isEmpty())
        return {};
    return QUrl::fromLocalFile(m_library.root() + QStringLiteral("/template/")
                               + m_document.event().logo)
        .toString();
}

void ShowController::rebuildLists()
{
    rebuildScalette();
    rebuildItems();
    rebuildSongs();
}

void ShowController::rebuildScalette()
{
    const int count = m_document.scalettaCount();
    QVariantList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(Rows::rundown(*m_document.scaletta(i), m_document.dayName(i)));
    m_scaletteModel.setItems(rows);
    if (m_currentScaletta >= count) {
        m_currentScaletta = qMax(count, 1) - 1;
        Q_EMIT currentScalettaChanged();
    }
}

void ShowController::rebuildItems()
{
    const int old = m_itemsModel.indexOfKey(m_currentUid);
    m_built.clear();

    QVariantList rows;
    if (const Scaletta *rundown = m_document.scaletta(m_currentScaletta)) {
        // The probes of slow volumes start before the builder asks for them.
        QStringList linked;
        const QStringList refs = m_document.mediaRefs();
        for (const QString &path : refs) {
            if (Library::isLinked(path))
                linked.append(path);
        }
        m_linkedFiles->prefetch(linked);

        // Only a Bible reference reads a translation; the others never cause a parse.
        static const BibleLibrary noBible;
        for (const EventElement &block : rundown->elementi) {
            const bool reference = block.tipo == BlockKinds::bible;
            BuiltItem built = SlideBuilder::build(block, m_library,
                                                  reference ? bibleById(block.versione) : noBible);
            rows.append(Rows::block(built));
            m_built.insert(block.uid, std::move(built));
        }
    }
    m_itemsModel.setItems(rows);
    ensureCurrent(old);
    rebuildSlides();
    Q_EMIT currentChanged();
}

void ShowController::ensureCurrent(int old)
{
    if (m_itemsModel.indexOfKey(m_currentUid) >= 0)
        return;
    const int n = m_itemsModel.count();
    if (n == 0) {
        m_currentUid.clear();
        return;
    }
    m_currentUid = m_itemsModel.get(qMin(qMax(old, 0), n - 1)).value(Keys::key).toString();
}

void ShowController::rebuildSlides()
{
    const BuiltItem *item = builtItem(m_currentUid);
    QVariantList rows;
    if (item) {
        rows.reserve(item->slides.size());
        for (qsizetype i = 0; i < item->slides.size(); ++i) {
            const BuiltSlide &slide = item->slides.at(i);
            QString poster;
            if (slide.tipoMedia == SlideKinds::video && !slide.mediaMancante)
                poster = m_posters->poster(m_library.mediaFile(slide.mediaPath));
            rows.append(Rows::slide(slide, int(i), poster));
        }
    }
    m_slidesModel.setItems(rows);
}

void ShowController::rebuildSongs()
{
    // Every edit rebuilds the lists; the song rows change only with the library's songs.
    const QList<const SongData *> songs = m_library.songs();
    if (m_library.songsSerial() == m_songRowsSerial)
        return;
    m_songRowsSerial = m_library.songsSerial();
    QVariantList rows;
    rows.reserve(songs.size());
    for (qsizetype i = 0; i < songs.size(); ++i)
        rows.append(Rows::song(*songs.at(i), m_songsModel.get(int(i))));
    m_songsModel.setItems(rows);
}

void ShowController::selectScaletta(int i)
{
    if (i < 0 || i >= m_document.scalettaCount() || i == m_currentScaletta)
        return;
    m_currentScaletta = i;
    m_currentUid.clear();
    rebuildItems();
    Q_EMIT currentScalettaChanged();
}

void ShowController::selectItem(const QString &uid)
{
    if (uid == m_currentUid || !m_built.contains(uid))
        return;
    m_currentUid = uid;
    rebuildSlides();
    Q_EMIT currentChanged();
}

void ShowController::selectRelative(int delta)
{
    const int j = delta + m_itemsModel.indexOfKey(m_currentUid);
    if (j < 0 || j >= m_itemsModel.count())
        return;
    selectItem(m_itemsModel.get(j).value(Keys::key).toString());
}

void ShowController::flushSaves()
{
    m_saveTimer.stop();
    m_library.flushDeferred();
}
