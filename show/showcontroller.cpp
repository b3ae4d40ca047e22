/*
 * Joins the library, the open document, the live state and the background services into the one
 * object the user interface talks to. Calls from the interface largely pass on to area objects,
 * each in charge of one subject, which reach the shared state back through Context. When the
 * document reports a change, the rundowns, blocks, slides and songs are built again from the
 * records and handed to the list models. The blocks built for the current rundown are kept in
 * m_built, from which the slide rows and the current block's details are drawn. The constructor's
 * order matters, since later objects take references to earlier ones.
 */
#include "show/showcontroller.h"

#include "content/showcontext.h"
#include "content/songimport.h"
#include "media/backgroundservice.h"
#include "media/linkedfiles.h"
#include "media/linkedreader.h"
#include "media/localpaths.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "media/videoposters.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/savewatch.h"
#include "show/bibleaccess.h"
#include "show/blockediting.h"
#include "show/eventsandrundowns.h"
#include "show/livestate.h"
#include "show/mediaimport.h"
#include "show/medialinks.h"
#include "show/mediajobs.h"
#include "show/medialibrary.h"
#include "show/onaircontrol.h"
#include "show/presentationjobs.h"
#include "show/rows.h"
#include "show/search.h"
#include "show/slideediting.h"
#include "show/songlistsandexport.h"
#include "show/songsandbackgrounds.h"
#include "show/templates.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QLocale>
#include <QMediaPlayer>
#include <QPointer>
#include <QSettings>
#include <QUrl>

// The controller as its areas see it.
class ShowController::Context final : public ShowContext
{
public:
    explicit Context(ShowController &show) : m_show(show) { }

    // These read the controller's members at each call, so an area sees the selection and the mode
    // as they are now, not as they were when the area was made.
    Library &library() override { return m_show.m_library; }
    ShowDocument &document() override { return m_show.m_document; }
    int currentScaletta() const override { return m_show.m_currentScaletta; }
    QString currentUid() const override { return m_show.m_currentUid; }
    const BuiltItem *builtItem(const QString &uid) const override { return m_show.builtItem(uid); }
    void selectScaletta(int index) override { m_show.selectScaletta(index); }
    void selectItem(const QString &uid) override { m_show.selectItem(uid); }
    QString mode() const override { return m_show.m_mode; }
    QString bibleId() const override { return m_show.m_bibleId; }
    const BibleLibrary &bibleById(const QString &id) const override { return m_show.bibleById(id); }
    // Both kinds of text leave through the same message signal; they differ only in the failure
    // mark that tell sets while the signal is out.
    void post(const QString &text) override { m_show.tell(text, false); }
    void postFailure(const QString &text) override { m_show.tell(text, true); }
    void rebuildLists() override { m_show.rebuildLists(); }
    void rebuildSongList() override { m_show.rebuildSongs(); }

private:
    ShowController &m_show;
};

ShowController *ShowController::s_instance = nullptr;

namespace {
// While this is null the constructor takes the language from the settings. Nothing else reads it,
// so setting it has an effect only before the controller is made.
QString s_interfaceLanguage;
} // namespace

// Works in a fixed order: the library gets its callbacks before it is opened, the services come
// before the areas that take them, the document's signals are connected before the first event is
// opened, and that opening comes last because it fills the lists through those connections. The
// live state must not be null and is used, not owned, as a plain pointer throughout.
ShowController::ShowController(const QString &libraryRoot, const QString &backgroundsFolder,
                               const QString &demoBackgroundsFolder, bool noHevc, LiveState *live,
                               QObject *parent)
    : QObject(parent), m_document(&m_library), m_live(live)
{
    Q_ASSERT(live);
    // The context comes before the areas because each of them is given a reference to it. The
    // block editing follows at once, since the presentation jobs, the media import and the media
    // library take it as well.
    m_context = std::make_unique<Context>(*this);
    m_blockEditing = std::make_unique<BlockEditing>(*m_context);
    m_slideEditing
        = std::make_unique<SlideEditing>(*m_context, [this] { Q_EMIT clipboardChanged(); });

    m_linkedFiles = new LinkedFiles(this);
    // The library asks the linked files whether a path outside it exists. The callback holds a
    // plain pointer to them, so the destructor takes it off before they are deleted.
    m_library.setLinkedExists(
        [files = m_linkedFiles](const QString &path) { return files->exists(path); });
    // A built slide records whether its media is missing, so when the linked files change the
    // blocks have to be built again, not merely shown again.
    connect(m_linkedFiles, &LinkedFiles::changed, this, [this] {
        rebuildLists();
        Q_EMIT mediaChanged();
    });

    // The first callback hands a failed write to the save watch together with a way to retry it,
    // the second reports a write that succeeded. Without a save watch both do nothing.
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
    // Typing goes on while the deferred writes reach the disk on the library's worker.
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { m_library.handOffDeferred(); });
    // Each deferred write starts the timer afresh, so the hand-off comes 500 ms after the last of
    // them: writes deferred at 0, 300 and 700 ms go out together at 1200 ms.
    m_library.setOnDeferredWrite([this] { m_saveTimer.start(); });
    m_library.setOnWriteRefused([this](const QString &path) {
        tell(tr("Non salvato: «%1» è stato scritto da una versione più nuova di "
                "Brevano. Aggiorna Brevano per modificarlo.")
                 .arg(QFileInfo(path).fileName()),
             true);
    });
    // The first-run seed turns the sample lyrics into songs with the plain-text parser.
    m_library.setSongParser(&SongImport::parse);

    // Opened only now because opening may already write and seed: the observers, the check for
    // linked files and the song parser have to be in place by then.
    m_library.open(libraryRoot);
    m_library.purgeTrash(30);

    const QString demoKey = QStringLiteral("__demo__");
    // A library without the entry reads as version 0, since the missing value converts to 0.
    // Versions 0 and 1 try the copy, and a copy that succeeds records 2, after which 2 <= 1 fails
    // and the folder is not copied again. The entry lives among the background metadata under a
    // key of its own.
    const int demoVersion
        = m_library.backgroundMeta().value(demoKey).toMap().value(QStringLiteral("versione")).toInt();
    // Recorded only when the copy happened: a start without the demo folder tries again next
    // time instead of claiming loops the library never got.
    if (demoVersion <= 1 && m_library.seedBackgrounds(demoBackgroundsFolder)) {
        m_library.setBackgroundMeta(
            demoKey, {{QStringLiteral("copiati"), true}, {QStringLiteral("versione"), 2}});
    }

    const QString folder
        = backgroundsFolder.isEmpty() ? m_library.backgroundsDir() : backgroundsFolder;

    const bool unitedKingdom = QLocale::system().territory() == QLocale::UnitedKingdom;
    {
        QSettings settings;
        // A language set through setInterfaceLanguage goes before the stored one, and Italian
        // stands in when the settings hold none. It decides the translation only when the stored
        // version cannot be used.
        const QString language = s_interfaceLanguage.isNull()
            ? settings.value(QStringLiteral("interfaccia/lingua"), QStringLiteral("it")).toString()
            : s_interfaceLanguage;
        m_bibleId = chooseBible(settings.value(QStringLiteral("bibbia/versione")).toString(),
                                language, unitedKingdom);
    }

    m_backgroundService = new BackgroundService(&m_library, this);
    connect(m_backgroundService, &BackgroundService::changed, this, [this] {
        // The handler is not told which background changed, so each row is offered to the live
        // state in turn.
        const KeyedListModel *rows = m_backgroundService->model();
        for (int i = 0; i < rows->count(); ++i)
            m_live->refreshBackground(rows->get(i));
        Q_EMIT backgroundsChanged();
    });
    // Started after the handler is connected, so that no change goes unheard. The areas below do
    // not exist yet at this point: the handler may touch only the live state and the service
    // itself.
    m_backgroundService->scan(folder, noHevc);

    m_events = std::make_unique<EventsAndRundowns>(*m_context);
    m_songsAndBackgrounds
        = std::make_unique<SongsAndBackgrounds>(*m_context, *m_live, *m_backgroundService);
    m_templates = std::make_unique<Templates>(*m_context, [this] { Q_EMIT templatesChanged(); });
    m_songExport = std::make_unique<SongListsAndExport>(*m_context, m_scaletteModel, m_songsModel);
    // Made before the media import and the media links, which both take a reference to it.
    m_presentations = std::make_unique<PresentationJobs>(
        this, *m_context, *m_blockEditing,
        PresentationJobs::Hooks{[this] { Q_EMIT pendingImportsChanged(); },
                                [this](const QString &file) { Q_EMIT converterMissing(file); },
                                [this] { Q_EMIT mediaChanged(); }});
    m_mediaImport = std::make_unique<MediaImport>(
        this, *m_context, *m_backgroundService, *m_blockEditing, *m_presentations, *m_linkedFiles,
        MediaImport::Hooks{[this] { Q_EMIT backgroundCopiesChanged(); },
                           [this](int reading, const QString &report, bool failed) {
                               Q_EMIT songFilesReported(reading, report, failed);
                           }});
    m_mediaLinks = std::make_unique<MediaLinks>(
        this, *m_context, *m_presentations,
        MediaLinks::Hooks{[this] { Q_EMIT importingMediaChanged(); },
                          [this] { Q_EMIT mediaChanged(); },
                          [this](const QString &text) { Q_EMIT mediaImported(text); }});

    // The selection is reset before the lists are rebuilt: the old uid belongs to the event that
    // was open before. With index 0 and no uid, rebuildItems builds the first rundown and
    // ensureCurrent settles on its first block. The signals go out last, when the models already
    // hold the new event.
    connect(&m_document, &ShowDocument::eventOpened, this, [this] {
        m_currentScaletta = 0;
        m_currentUid.clear();
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
        Q_EMIT currentScalettaChanged();
    });
    // After the lists are built: an import cut short last time may leave a block to remove.
    connect(&m_document, &ShowDocument::eventOpened, this, [this] { m_presentations->recover(); });
    // Unlike an opening, a change keeps the rundown and the block selected; rebuildLists moves the
    // selection only when what it points to is gone.
    connect(&m_document, &ShowDocument::eventChanged, this, [this] {
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
    });
    connect(&m_document, &ShowDocument::songChanged, this, [this] { rebuildLists(); });
    connect(&m_document, &ShowDocument::songsChanged, this, [this] { rebuildLists(); });

    m_posters = new VideoPosters(m_library.root() + QStringLiteral("/media/.locandine"), this);
    // Linked files are measured through LinkedFiles, the library's own directly on the disk. A
    // library file that is not there gives -1, which cannot be confused with an empty file's 0.
    m_posters->setSizeQuery([this](const QString &path) -> qint64 {
        // The poster maker is given absolute paths: only those outside the library are linked.
        if (!path.startsWith(m_library.root() + QLatin1Char('/')))
            return m_linkedFiles->size(path);
        const QFileInfo info(path);
        return info.exists() ? info.size() : -1;
    });
    // Posters appear only in the slide rows of the current block, so those rows are made again and
    // the blocks stay as they were built.
    connect(m_posters, &VideoPosters::ready, this, [this] {
        rebuildSlides();
        Q_EMIT mediaChanged();
    });
    // The last hook reads m_mediaJobs, which is made just below. The media library must therefore
    // not call it while it is being constructed.
    m_mediaLibrary = std::make_unique<MediaLibrary>(
        *m_context, *m_blockEditing, *m_linkedFiles, *m_posters,
        MediaLibrary::Hooks{[this](const QString &url) { return imageSource(url); },
                            [this] { Q_EMIT mediaChanged(); }, [this] { Q_EMIT eventsChanged(); },
                            [this] {
                                // Page folders of jobs under way are not named by any event yet.
                                return m_mediaJobs->collectedSoFar().unite(
                                    m_presentations->foldersUnderWay());
                            }});
    m_mediaJobs = std::make_unique<MediaJobs>(
        *m_context, *m_linkedFiles,
        MediaJobs::Hooks{[this] { Q_EMIT relinkingChanged(); },
                         [this](const QString &text) { Q_EMIT relinkFinished(text); },
                         [this] { Q_EMIT collectingChanged(); },
                         [this](const QString &text) { Q_EMIT collectFinished(text); },
                         [this] { Q_EMIT mediaChanged(); }, [this] { rebuildSlides(); }});

    m_onAir
        = std::make_unique<OnAirControl>(*m_context, m_itemsModel, *m_live, *m_backgroundService);
    m_bibleAccess = std::make_unique<BibleAccess>(m_bibles, m_bibleId, unitedKingdom);
    // Set once the on-air control exists, because the call goes to it. Areas made earlier reach it
    // through the context they already hold.
    m_context->refreshLive = [this] { m_onAir->refreshLive(); };

    // What comes next depends on the text that is live and on the blocks of the rundown, so a
    // change in either announces the next slide again.
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &ShowController::undoChanged);
    connect(m_live, &LiveState::textChanged, this, &ShowController::nextSlideChanged);
    connect(&m_itemsModel, &KeyedListModel::revisionChanged, this,
            &ShowController::nextSlideChanged);

    // A first event that cannot be read leaves the lists empty; nothing else is tried.
    const QStringList ids = m_library.eventIds();
    // While this is set, rebuildItems does not wait for translations still unread: it asks for
    // them in the background and the lists are rebuilt when one arrives. It is cleared right after
    // the first opening, so later rebuilds read a translation when they need it.
    m_opening = true;
    if (ids.isEmpty())
        m_document.newEvent(tr("Nuovo evento"));
    else
        m_document.openEvent(ids.first());
    m_opening = false;
}

// The three services are children of this object, and QObject deletes its children in its own
// destructor, after the members of this class are gone. Left to that, they would outlive
// m_library, so they are deleted here by hand; a deleted child takes itself off its parent's list.
ShowController::~ShowController()
{
    // The services go before the library they were given; the media jobs before the prober.
    m_mediaJobs.reset();
    // The callback points at m_linkedFiles, deleted a few lines below, and has to go first.
    m_library.setLinkedExists(nullptr);
    delete m_posters;
    delete m_backgroundService;
    delete m_linkedFiles;
}

ShowController *ShowController::create(QQmlEngine *, QJSEngine *)
{
    // The factory makes nothing: it hands out the instance set beforehand, or null when there is
    // none. The engine takes over an object returned by a singleton factory unless it is marked as
    // owned by C++; without the mark it would delete the controller along with itself.
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void ShowController::setInterfaceLanguage(const QString &language)
{
    s_interfaceLanguage = language;
}

// Tries the stored version first, then the first translation listed in the interface language,
// then "riveduta". The King James is passed over in both of the first two steps when the system's
// territory is the United Kingdom. So a stored King James with the language "it" gives the first
// Italian entry there, and stays the King James elsewhere. A stored id that is not in the list is
// treated like no setting.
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

QStringList ShowController::localPaths(const QVariant &files)
{
    return LocalPaths::of(files);
}

void ShowController::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    // Another word is dropped without a signal, so a misspelt mode leaves the current one in
    // force.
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
    // With no block selected the lookup finds nothing and the interface gets an empty map. The
    // song is asked for whatever the kind of the block, and Rows::currentInfo accepts a null one.
    const BuiltItem *item = builtItem(m_currentUid);
    return item ? Rows::currentInfo(*item, m_library.song(item->songId)) : QVariantMap();
}

QVariantMap ShowController::currentTemplate() const
{
    const BuiltItem *item = builtItem(m_currentUid);
    return item ? m_library.templ(item->templ) : QVariantMap();
}

QString ShowController::bibleName() const
{
    return m_bibleAccess->name();
}

QVariantList ShowController::bibles() const
{
    return m_bibleAccess->bibles();
}

QVariantMap ShowController::nextSlide() const
{
    return m_onAir->nextSlide();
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

// Finds blocks of the current rundown only, since m_built holds no others; another uid gives null.
// The pointer leads into m_built, which rebuildItems clears, so it must not be kept across
// anything that can rebuild the lists.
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

QVariantMap ShowController::snapshot(const BuiltItem &item, const BuiltSlide &slide) const
{
    return m_onAir->snapshot(item, slide);
}

// The interface is told only when the selection reports that it took effect; a refused id changes
// nothing it shows.
void ShowController::selectBible(const QString &id, bool persist)
{
    if (m_bibleAccess->select(id, persist))
        Q_EMIT bibleChanged();
}

// The rundowns come first because they may bring the current index back into range, and the blocks
// are then built for that index.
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
    // Reached when rundowns were removed. With index 3 and three rundowns left it becomes 2; with
    // none left it becomes 0 rather than -1, so the next rundown added is the current one.
    if (m_currentScaletta >= count) {
        m_currentScaletta = qMax(count, 1) - 1;
        Q_EMIT currentScalettaChanged();
    }
}

void ShowController::rebuildItems()
{
    // Read before the model gets its new rows: this is the place the current block had until now,
    // from which ensureCurrent picks a neighbour if the block has gone.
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
            // The order of the tests matters: a background load is asked for only for a Bible
            // block met during the first opening. When the translation is not there yet, the
            // callback rebuilds the lists once it has been read, and by then m_opening is normally
            // cleared.
            const bool reference = block.tipo == BlockKinds::bible;
            const bool later = reference && m_opening
                               && !m_bibles.loadInBackground(block.versione, this,
                                                             [this] { rebuildLists(); });
            BuiltItem built = SlideBuilder::build(
                block, m_library, reference && !later ? bibleById(block.versione) : noBible);
            // Until its translation is read the block shows its reference, without slides and
            // without the warning a missing translation would give.
            if (later)
                built.avvisi.clear();
            // The row is made before the block is moved into m_built; after the move its fields
            // could not be read.
            rows.append(Rows::block(built));
            m_built.insert(block.uid, std::move(built));
        }
    }
    // The steps depend on each other: ensureCurrent looks the selection up in the new rows, the
    // slides are those of the block it settles on, and the announcement compares the details of
    // that same block.
    m_itemsModel.setItems(rows);
    ensureCurrent(old);
    rebuildSlides();
    announceCurrent();
}

// Keeps the selection when its block is still there, otherwise takes the block now standing in its
// place. With a, b, c, d and c removed, old is 2 and the choice falls on d; with d removed, old is
// 3 and is held to 2, which is c. An old place of -1, meaning nothing was selected, gives the
// first block.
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

void ShowController::announceCurrent()
{
    // currentChanged goes out at each call, currentShownChanged only when the uid, the place, the
    // details or the template differ from the last ones announced. Listeners to the second are
    // thus spared the rebuilds that leave these as they were. The slides are not part of the
    // comparison.
    QVariantList shown{m_currentUid, currentIndex(), currentInfo(), currentTemplate()};
    if (shown != m_currentShown) {
        m_currentShown = std::move(shown);
        Q_EMIT currentShownChanged();
    }
    Q_EMIT currentChanged();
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
            // A poster is asked for only when the slide is a video whose file is present. It may
            // still be empty here; when the poster maker reports it ready, the handler in the
            // constructor runs this method again.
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
    // Each song's row as the list holds it, wherever it stands now: songs added or taken away
    // move the others, and a row found unchanged is handed back as it is.
    QHash<QString, QVariantMap> held;
    // Indexed by song id because a place in the list says nothing once songs have been added or
    // removed.
    const QVariantList heldRows = m_songsModel.items();
    held.reserve(heldRows.size());
    for (const QVariant &row : heldRows) {
        QVariantMap map = row.toMap();
        const QString key = map.value(Keys::key).toString();
        held.insert(key, std::move(map));
    }
    QVariantList rows;
    rows.reserve(songs.size());
    // A song new to the list finds no row and gets an empty map, whose size differs from a full
    // row's, so Rows::song makes a fresh one.
    for (const SongData *song : songs)
        rows.append(Rows::song(*song, held.value(song->id)));
    m_songsModel.setItems(rows);
}

// Selecting the rundown that is already current does nothing, which keeps its selected block. For
// another one the uid is cleared, so ensureCurrent starts from its first block, and the signal
// goes out when the models already show the new rundown.
void ShowController::selectScaletta(int i)
{
    if (i < 0 || i >= m_document.scalettaCount() || i == m_currentScaletta)
        return;
    m_currentScaletta = i;
    m_currentUid.clear();
    rebuildItems();
    Q_EMIT currentScalettaChanged();
}

// Only a block of the current rundown can be selected, since m_built holds no others. The blocks
// themselves do not change, so the slides alone are made again.
void ShowController::selectItem(const QString &uid)
{
    if (uid == m_currentUid || !m_built.contains(uid))
        return;
    m_currentUid = uid;
    rebuildSlides();
    announceCurrent();
}

// Stops at both ends instead of wrapping: from the last of four blocks, place 3, a delta of 1
// gives 4 and is ignored. With nothing selected the place is -1, so a delta of 1 selects the first
// block.
void ShowController::selectRelative(int delta)
{
    const int j = delta + m_itemsModel.indexOfKey(m_currentUid);
    if (j < 0 || j >= m_itemsModel.count())
        return;
    selectItem(m_itemsModel.get(j).value(Keys::key).toString());
}

void ShowController::take(const QString &slideKey)
{
    m_onAir->take(slideKey);
}

void ShowController::next()
{
    m_onAir->next();
}

void ShowController::prev()
{
    m_onAir->prev();
}

void ShowController::clearText()
{
    m_onAir->clearText();
}

void ShowController::refreshLive()
{
    m_onAir->refreshLive();
}

void ShowController::toggleLogo()
{
    m_onAir->toggleLogo();
}

void ShowController::toggleOutput()
{
    m_onAir->toggleOutput();
}

void ShowController::showMessage(const QString &text, bool stage, bool audience)
{
    m_onAir->showMessage(text, stage, audience);
}

void ShowController::clearMessages()
{
    m_onAir->clearMessages();
}

void ShowController::setBackground(const QString &key)
{
    m_onAir->setBackground(key);
}

void ShowController::clearBackground()
{
    m_onAir->clearBackground();
}

void ShowController::prepareBackground(const QString &key)
{
    m_onAir->prepareBackground(key);
}

void ShowController::setBackgroundCategories(const QString &key, const QStringList &cats)
{
    m_backgroundService->setCategories(key, cats);
}

void ShowController::addCategory(const QString &name)
{
    m_backgroundService->addCategory(name);
}

void ShowController::setBackgroundTone(const QString &key, const QString &tone)
{
    m_backgroundService->setTone(key, tone);
}

QVariantList ShowController::search(const QString &query) const
{
    // References are looked up in the translation chosen for the whole program, not in the one a
    // selected block may carry.
    return Search::find(query, m_library.songs(), bibleById(m_bibleId));
}

QVariantList ShowController::bibleBooks() const
{
    return m_bibleAccess->books();
}

QVariantList ShowController::bibleChapter(const QString &osis, int chapter) const
{
    return m_bibleAccess->chapter(osis, chapter);
}

QString ShowController::bibleRights() const
{
    return m_bibleAccess->rights();
}

bool ShowController::addSong(const QString &songId)
{
    // Nothing is rebuilt in these editing calls: the lists follow the document's signals,
    // connected in the constructor, so an edit shows the same way whichever area made it.
    return m_blockEditing->addSong(songId);
}

bool ShowController::addPassage(const QString &query)
{
    return m_blockEditing->addPassage(query);
}

bool ShowController::pastePassage(const QString &text)
{
    return m_blockEditing->pastePassage(text);
}

bool ShowController::addSongAt(const QString &songId, int index)
{
    return m_blockEditing->addSongAt(songId, index);
}

void ShowController::addEmptyBlock()
{
    m_blockEditing->addEmptyBlock();
}

void ShowController::addNewText()
{
    m_blockEditing->addNewText();
}

QString ShowController::addFreeBlock(const QString &title)
{
    return m_blockEditing->addFreeBlock(title);
}

void ShowController::addFreeTextSlide(const QString &uid)
{
    m_blockEditing->addFreeTextSlide(uid);
}

QString ShowController::addComposition(const QString &uid, const QString &fromTemplate)
{
    return m_blockEditing->addComposition(uid, fromTemplate);
}

QString ShowController::addInputComposition(const QString &uid, const QString &layout)
{
    return m_blockEditing->addInputComposition(uid, layout);
}

void ShowController::renameItem(const QString &uid, const QString &title)
{
    m_blockEditing->renameItem(uid, title);
}

void ShowController::removeItem(const QString &uid)
{
    m_blockEditing->removeItem(uid);
}

void ShowController::moveItem(const QString &uid, int delta)
{
    m_blockEditing->moveItem(uid, delta);
}

void ShowController::moveItemTo(const QString &uid, int index)
{
    m_blockEditing->moveItemTo(uid, index);
}

void ShowController::setItemTemplate(const QString &uid, const QString &templateId)
{
    m_blockEditing->setItemTemplate(uid, templateId);
}

bool ShowController::setItemOrder(const QString &uid, const QString &orderText)
{
    return m_blockEditing->setItemOrder(uid, orderText);
}

bool ShowController::transferItem(const QString &uid, int toScaletta, bool move)
{
    return m_blockEditing->transferItem(uid, toScaletta, move);
}

QString ShowController::addMedia(const QString &mediaPath)
{
    return m_mediaLibrary->addMedia(mediaPath);
}

QString ShowController::addMediaTo(const QString &mediaPath, const QString &uid, int slideIndex,
                                   int blockIndex)
{
    return m_mediaLibrary->addMediaTo(mediaPath, uid, slideIndex, blockIndex);
}

QString ShowController::dropFiles(const QVariant &urls, int index)
{
    return m_mediaImport->dropFiles(localPaths(urls), index);
}

QString ShowController::dropOnBlock(const QString &uid, const QVariant &urls)
{
    // The import only reports whether media was added; the signal is sent here, once for the whole
    // drop however many files it held.
    bool mediaAdded = false;
    const QString report = m_mediaImport->dropOnBlock(uid, localPaths(urls), &mediaAdded);
    if (mediaAdded)
        Q_EMIT mediaChanged();
    return report;
}

QString ShowController::importBackgrounds(const QVariant &urls, const QString &category)
{
    return m_mediaImport->importBackgrounds(localPaths(urls), category);
}

QString ShowController::importPresentations(const QVariant &urls, const QString &intoUid)
{
    return m_presentations->importPresentations(localPaths(urls), intoUid);
}

QString ShowController::presentationConverter() const
{
    return Presentations::converterName();
}

void ShowController::importMediaFiles(const QVariant &urls)
{
    m_mediaLinks->importMediaFiles(localPaths(urls));
}

bool ShowController::importingMedia() const
{
    return m_mediaLinks->importing();
}

bool ShowController::copyingBackgrounds() const
{
    return m_mediaImport->copying();
}

double ShowController::backgroundCopyProgress() const
{
    return m_mediaImport->copyProgress();
}

void ShowController::cancelBackgroundCopies()
{
    m_mediaImport->cancelCopies();
}

int ShowController::pendingImports() const
{
    return m_presentations->pending();
}

QString ShowController::importFiles(const QVariant &urls)
{
    return m_mediaImport->importFiles(localPaths(urls), -1, false);
}

QString ShowController::importFilesAt(const QVariant &urls, int index)
{
    return m_mediaImport->importFiles(localPaths(urls), index, true);
}

QString ShowController::importFolder(const QString &path)
{
    // value(0) gives an empty path when the argument holds no local file, where at(0) would be out
    // of range. exportSongs relies on the same.
    return m_mediaImport->importFolder(localPaths(path).value(0));
}

int ShowController::lastSongReading() const
{
    return m_mediaImport->lastSongReading();
}

QVariantList ShowController::proPresenterLibraries() const
{
    return m_mediaImport->proPresenterLibraries();
}

EventElement ShowController::proPresentationBlock(const QString &path, QString *warning)
{
    return m_mediaImport->proPresentationBlock(path, warning);
}

bool ShowController::isMediaFile(const QString &path)
{
    return MediaFiles::isMedia(path);
}

void ShowController::insertAfterCurrent(const EventElement &element)
{
    m_blockEditing->insertAfterCurrent(element);
}

QList<FreeSlide> ShowController::mediaSlides(const QStringList &paths)
{
    return m_blockEditing->mediaSlides(paths);
}

bool ShowController::canPaste() const
{
    return m_slideEditing->canPaste();
}

int ShowController::clipboardSerial() const
{
    return m_slideEditing->clipboardSerial();
}

void ShowController::tell(const QString &text, bool failure)
{
    // Only the handlers of this message see the mark.
    m_messageFailed = failure;
    // The mark is reset as soon as the signal returns, so a handler that needs it must be
    // connected directly. A queued one would run later and read false, even for a failure.
    Q_EMIT message(text);
    m_messageFailed = false;
}

void ShowController::moveSlide(const QString &uid, const QString &slideKey, int newIndex)
{
    m_slideEditing->moveSlide(uid, slideKey, newIndex);
}

void ShowController::removeSlides(const QString &uid, const QStringList &keys)
{
    m_slideEditing->removeSlides(uid, keys);
}

void ShowController::copySlides(const QString &uid, const QStringList &keys)
{
    m_slideEditing->copySlides(uid, keys);
}

bool ShowController::pasteSlides(const QString &uid, const QString &afterKey)
{
    return m_slideEditing->pasteSlides(uid, afterKey);
}

void ShowController::editSlide(const QString &itemUid, const QString &slideKey, const QString &text,
                               const QVariantMap &style, const QString &mergeKey)
{
    m_slideEditing->editSlide(itemUid, slideKey, text, style, mergeKey);
}

void ShowController::applyStyle(const QString &itemUid, const QString &slideKey,
                                const QVariantMap &style, const QString &scope)
{
    m_slideEditing->applyStyle(itemUid, slideKey, style, scope);
}

bool ShowController::deleteBackground(const QString &key)
{
    return m_songsAndBackgrounds->deleteBackground(key);
}

QString ShowController::renameBackground(const QString &key, const QString &name)
{
    return m_songsAndBackgrounds->renameBackground(key, name);
}

void ShowController::renameCategory(const QString &oldName, const QString &newName)
{
    m_backgroundService->renameCategory(oldName, newName);
}

void ShowController::deleteCategory(const QString &name)
{
    m_backgroundService->deleteCategory(name);
}

void ShowController::moveBackground(const QString &key, int index)
{
    m_backgroundService->moveTo(key, index);
}

void ShowController::addScaletta(const QString &day, const QString &name)
{
    m_events->addScaletta(day, name);
}

void ShowController::renameScaletta(int i, const QString &day, const QString &name)
{
    m_events->renameScaletta(i, day, name);
}

void ShowController::removeScaletta(int i)
{
    m_events->removeScaletta(i);
}

void ShowController::duplicateScaletta(int i)
{
    m_events->duplicateScaletta(i);
}

void ShowController::newEvent(const QString &name)
{
    m_events->newEvent(name);
    // The events area is given no callback for the list of events, so the methods here that may
    // change that list announce it themselves.
    Q_EMIT eventsChanged();
}

void ShowController::openEvent(const QString &id)
{
    // Typing still waiting to be written belongs to what is read now.
    flushSaves();
    m_events->openEvent(id);
}

void ShowController::renameEvent(const QString &name)
{
    // Also when refused: the list shows the name the file holds.
    m_events->renameEvent(name);
    Q_EMIT eventsChanged();
}

void ShowController::setEventLogo(const QString &fileUrl)
{
    m_events->setEventLogo(fileUrl);
}

QString ShowController::createSong(const QString &title, const QString &text)
{
    return m_songsAndBackgrounds->createSong(title, text);
}

QString ShowController::songText(const QString &songId) const
{
    return m_songsAndBackgrounds->songText(songId);
}

bool ShowController::updateSongText(const QString &songId, const QString &text)
{
    return m_songsAndBackgrounds->updateSongText(songId, text);
}

int ShowController::songUses(const QString &songId) const
{
    return m_songsAndBackgrounds->songUses(songId);
}

void ShowController::deleteSong(const QString &songId)
{
    m_songsAndBackgrounds->deleteSong(songId);
}

void ShowController::undo()
{
    const EventData &event = m_document.event();
    // Copied before the step, because undoing may change the open event in place and there would
    // be nothing left to compare with. The id is compared along with the name.
    const QString id = event.id;
    const QString name = event.nome;
    m_events->undo();
    // A step that gives the event back its earlier name changes the event list as the rename did.
    if (m_document.event().id != id || m_document.event().nome != name)
        Q_EMIT eventsChanged();
}

void ShowController::redo()
{
    const EventData &event = m_document.event();
    const QString id = event.id;
    const QString name = event.nome;
    m_events->redo();
    // The same comparison as in undo: redoing a rename puts the later name back into the list of
    // events.
    if (m_document.event().id != id || m_document.event().nome != name)
        Q_EMIT eventsChanged();
}

QString ShowController::exportSongs(const QStringList &songIds, const QString &format,
                                    const QString &targetUrl, const QString &header)
{
    return m_songExport->exportSongs(songIds, format, localPaths(targetUrl).value(0), header);
}

QStringList ShowController::scalettaSongIds() const
{
    return m_songExport->scalettaSongIds();
}

QStringList ShowController::allSongIds() const
{
    return m_songExport->allSongIds();
}

QString ShowController::scalettaLabel() const
{
    return m_songExport->scalettaLabel();
}

void ShowController::flushSaves()
{
    // What the timer would have handed off is flushed right below, so it is stopped first. Unlike
    // the timer's hand-off to the worker, this is for callers such as openEvent that go on to read
    // what was waiting to be written.
    m_saveTimer.stop();
    m_library.flushDeferred();
}

QVariantList ShowController::mediaFiles()
{
    return m_mediaLibrary->mediaFiles();
}

int ShowController::mediaUses(const QString &mediaPath) const
{
    return m_mediaLibrary->mediaUses(mediaPath);
}

bool ShowController::deleteMedia(const QString &mediaPath)
{
    return m_mediaLibrary->deleteMedia(mediaPath);
}

bool ShowController::deleteEvent(const QString &id)
{
    // No signal is sent here: the media library announces changes to the events and the media
    // through the hooks it was given.
    return m_mediaLibrary->deleteEvent(id);
}

int ShowController::missingMedia()
{
    return m_mediaLibrary->missingMedia();
}

int ShowController::linkedInEvent()
{
    return m_mediaLibrary->linkedInEvent();
}

void ShowController::revealMedia(const QString &mediaPath) const
{
    m_mediaLibrary->revealMedia(mediaPath);
}

QVariantList ShowController::unusedMedia() const
{
    return m_mediaLibrary->unusedMedia();
}

QString ShowController::removeUnusedMedia()
{
    return m_mediaLibrary->removeUnusedMedia();
}

qlonglong ShowController::trashBytes() const
{
    return m_mediaLibrary->trashBytes();
}

void ShowController::emptyTrash()
{
    m_mediaLibrary->emptyTrash();
}

bool ShowController::relinking() const
{
    return m_mediaJobs->relinking();
}

bool ShowController::collecting() const
{
    return m_mediaJobs->collecting();
}

QString ShowController::relinkMissing(const QString &folderUrl)
{
    return m_mediaJobs->relinkMissing(folderUrl);
}

QString ShowController::collectEventMedia()
{
    return m_mediaJobs->collectEventMedia();
}

void ShowController::refreshMediaState()
{
    m_mediaJobs->refreshMediaState();
}

// Linked means a local file outside the library's root. A URL of another scheme gives false and
// leaves the path untouched; a file inside the library also gives false but has its path filled
// in. The path pointer must not be null.
bool ShowController::isLinkedUrl(const QString &url, QString *path) const
{
    const QUrl parsed(url);
    if (!parsed.isLocalFile())
        return false;
    *path = parsed.toLocalFile();
    // The slash closes the root's name: with the library at /dati/lib, a file in /dati/lib2 would
    // otherwise pass for one of its own.
    return !path->startsWith(m_library.root() + QLatin1Char('/'));
}

QString ShowController::imageSource(const QString &url) const
{
    QString path;
    if (!isLinkedUrl(url, &path))
        return url;
    // The path travels as URL-safe Base64 of its UTF-8 bytes without padding, so that slashes,
    // spaces and accents in it cannot be read as parts of the URL: "/a" becomes "L2E". The image
    // provider registered as "collegati" has to decode it the same way. Images inside the library
    // keep their own URL.
    return QStringLiteral("image://collegati/")
           + QString::fromLatin1(path.toUtf8().toBase64(QByteArray::Base64UrlEncoding
                                                        | QByteArray::OmitTrailingEquals));
}

void ShowController::setVideoSource(QObject *player, const QString &url)
{
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    // The interface passes a plain object; null or anything that is not a media player is ignored.
    if (!mediaPlayer)
        return;
    QString path;
    if (isLinkedUrl(url, &path)) {
        LinkedMedia::setSource(mediaPlayer, path);
        return;
    }
    // The player may still hold a linked file from an earlier call, so that is let go before the
    // library's file or another URL is set on it.
    LinkedMedia::release(mediaPlayer);
    mediaPlayer->setSource(QUrl(url));
}

void ShowController::releaseVideo(QObject *player)
{
    LinkedMedia::release(qobject_cast<QMediaPlayer *>(player));
}

QVariantMap ShowController::templateData(const QString &id) const
{
    return m_templates->templateData(id);
}

QString ShowController::saveTemplate(const QString &id, const QVariantMap &data)
{
    // Changes to the templates are announced by the callback handed to Templates in the
    // constructor, so these calls send no signal of their own.
    return m_templates->saveTemplate(id, data);
}

QString ShowController::duplicateTemplate(const QString &id, const QString &name)
{
    return m_templates->duplicateTemplate(id, name);
}

QString ShowController::importAsset(const QString &fileUrl)
{
    return m_templates->importAsset(fileUrl);
}

QStringList ShowController::fontFamilies() const
{
    return Templates::fontFamilies();
}

QString ShowController::newTemplate(const QString &name)
{
    return m_templates->newTemplate(name);
}

bool ShowController::deleteTemplate(const QString &id)
{
    return m_templates->deleteTemplate(id);
}
