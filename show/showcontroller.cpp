#include "show/showcontroller.h"

#include "content/songimport.h"
#include "media/backgroundservice.h"
#include "media/linkedfiles.h"
#include "media/videoposters.h"
#include "model/savewatch.h"
#include "show/livestate.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QUrl>

namespace {

const QString keyKey = QStringLiteral("key");

QVariantList intList(const QList<qint32> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const qint32 value : values)
        list.append(int(value));
    return list;
}

QVariantMap slideRow(const BuiltSlide &slide, int index, const QString &poster)
{
    return {{keyKey, slide.key},
            {QStringLiteral("testo"), slide.testo},
            {QStringLiteral("riferimento"), slide.riferimento},
            {QStringLiteral("etichetta"), slide.etichetta},
            {QStringLiteral("gruppo"), slide.gruppo},
            {QStringLiteral("stile"), slide.stile},
            {QStringLiteral("ripetuta"), slide.ripetuta},
            {QStringLiteral("slideId"), slide.slideId},
            {QStringLiteral("indice"), index},
            {QStringLiteral("media"), slide.media},
            {QStringLiteral("tipoMedia"), slide.tipoMedia},
            {QStringLiteral("mediaMancante"), slide.mediaMancante},
            {QStringLiteral("composizione"), slide.composizione},
            {QStringLiteral("locandina"), poster}};
}

} // namespace

ShowController *ShowController::s_instance = nullptr;

ShowController::ShowController(const QString &libraryRoot, const QString &backgroundsFolder,
                               const QString &demoBackgroundsFolder, bool noHevc, LiveState *live,
                               QObject *parent)
    : QObject(parent), document(&library), m_live(live)
{
    Q_ASSERT(live);

    linkedFiles = new LinkedFiles(this);
    library.setLinkedExists(
        [files = linkedFiles](const QString &path) { return files->exists(path); });
    connect(linkedFiles, &LinkedFiles::changed, this, [this] {
        rebuildLists();
        Q_EMIT mediaChanged();
    });

    library.setWriteObserver(
        [this](const QString &path, const QString &error) {
            if (!SaveWatch::s_instance)
                return;
            // The save watch may outlive the controller: a retry after that finds nothing to do.
            QPointer<ShowController> self(this);
            SaveWatch::s_instance->failed(path, error, [self, path] {
                return self && self->library.retryPendingWrite(path);
            });
        },
        [](const QString &path) {
            if (SaveWatch::s_instance)
                SaveWatch::s_instance->succeeded(path);
        });

    saveTimer.setSingleShot(true);
    saveTimer.setInterval(500);
    connect(&saveTimer, &QTimer::timeout, this, [this] { library.flushDeferred(); });
    library.setOnDeferredWrite([this] { saveTimer.start(); });
    library.setOnWriteRefused([this](const QString &path) {
        Q_EMIT message(tr("Non salvato: «%1» è stato scritto da una versione più nuova di "
                          "Brevano. Aggiorna Brevano per modificarlo.")
                           .arg(QFileInfo(path).fileName()));
    });
    // The first-run seed turns the sample lyrics into songs with the plain-text parser.
    library.setSongParser(&SongImport::parse);

    library.open(libraryRoot);
    library.purgeTrash(30);

    const QString demoKey = QStringLiteral("__demo__");
    const int demoVersion
        = library.backgroundMeta().value(demoKey).toMap().value(QStringLiteral("versione")).toInt();
    if (demoVersion <= 1) {
        library.seedBackgrounds(demoBackgroundsFolder);
        library.setBackgroundMeta(
            demoKey, {{QStringLiteral("copiati"), true}, {QStringLiteral("versione"), 2}});
    }

    const QString folder
        = backgroundsFolder.isEmpty() ? library.backgroundsDir() : backgroundsFolder;

    {
        QSettings settings;
        m_bibleId = chooseBible(
            settings.value(QStringLiteral("bibbia/versione")).toString(),
            settings.value(QStringLiteral("interfaccia/lingua"), QStringLiteral("it")).toString(),
            QLocale::system().territory() == QLocale::UnitedKingdom);
    }

    backgroundService = new BackgroundService(&library, this);
    connect(backgroundService, &BackgroundService::changed, this, [this] {
        const KeyedListModel *rows = backgroundService->model();
        for (int i = 0; i < rows->count(); ++i)
            m_live->refreshBackground(rows->get(i));
        Q_EMIT backgroundsChanged();
    });
    backgroundService->scan(folder, noHevc);

    connect(&document, &ShowDocument::eventOpened, this, [this] {
        m_currentScaletta = 0;
        m_currentUid.clear();
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
        Q_EMIT currentScalettaChanged();
    });
    connect(&document, &ShowDocument::eventChanged, this, [this] {
        m_live->setLogoUrl(logoUrl());
        rebuildLists();
        Q_EMIT eventChanged();
    });
    connect(&document, &ShowDocument::songChanged, this, [this] { rebuildLists(); });

    m_posters = new VideoPosters(library.root() + QStringLiteral("/media/.locandine"), this);
    m_posters->setSizeQuery([this](const QString &path) -> qint64 {
        if (Library::isLinked(path))
            return linkedFiles->size(path);
        const QFileInfo info(path);
        return info.exists() ? info.size() : -1;
    });
    connect(m_posters, &VideoPosters::ready, this, [this] {
        rebuildSlides();
        Q_EMIT mediaChanged();
    });

    connect(&document.undoStack, &QUndoStack::indexChanged, this, &ShowController::undoChanged);
    connect(m_live, &LiveState::textChanged, this, &ShowController::nextSlideChanged);
    connect(&m_itemsModel, &KeyedListModel::revisionChanged, this,
            &ShowController::nextSlideChanged);

    // A first event that cannot be read leaves the lists empty; nothing else is tried.
    const QStringList ids = library.eventIds();
    if (ids.isEmpty())
        document.newEvent(tr("Nuovo evento"));
    else
        document.openEvent(ids.first());
}

ShowController::~ShowController()
{
    // The services go before the library they were given.
    library.setLinkedExists(nullptr);
    delete m_posters;
    delete backgroundService;
    delete linkedFiles;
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
    const auto names = library.eventNames();
    for (const auto &[id, name] : names)
        list.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("nome"), name}});
    return list;
}

QVariantMap ShowController::currentInfo() const
{
    const BuiltItem *item = builtItem(m_currentUid);
    if (!item)
        return {};
    QStringList sigle;
    if (item->tipo == QStringLiteral("canzone")) {
        if (const SongData *song = library.song(item->songId)) {
            for (const SongGroupData &group : song->gruppi)
                sigle.append(group.sigla);
        }
    }
    return {{QStringLiteral("uid"), item->key},
            {QStringLiteral("tipo"), item->tipo},
            {QStringLiteral("titolo"), item->titolo},
            {QStringLiteral("sottotitolo"), item->sottotitolo},
            {QStringLiteral("ordine"), item->ordine},
            {QStringLiteral("inizi"), intList(item->inizi)},
            {QStringLiteral("sigle"), sigle},
            {QStringLiteral("template"), item->templ},
            {QStringLiteral("songId"), item->songId},
            {QStringLiteral("avvisi"), item->avvisi}};
}

QVariantMap ShowController::currentTemplate() const
{
    const BuiltItem *item = builtItem(m_currentUid);
    return item ? library.templ(item->templ) : QVariantMap();
}

QVariantList ShowController::templates() const
{
    QVariantList list;
    const QStringList ids = library.templateIds();
    for (const QString &id : ids) {
        const QVariantMap stored = library.storedTemplate(id);
        const QString use = stored.contains(QStringLiteral("uso"))
                                ? stored.value(QStringLiteral("uso")).toString()
                                : QStringLiteral("slide");
        list.append(
            QVariantMap{{QStringLiteral("id"), id},
                        {QStringLiteral("nome"), stored.value(QStringLiteral("nome")).toString()},
                        {QStringLiteral("uso"), use}});
    }
    return list;
}

KeyedListModel *ShowController::backgrounds()
{
    return backgroundService->model();
}

QStringList ShowController::categories() const
{
    return backgroundService->categories();
}

QString ShowController::backgroundInfo() const
{
    return backgroundService->info();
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
    if (document.event.logo.isEmpty())
        return {};
    return QUrl::fromLocalFile(library.root() + QStringLiteral("/template/") + document.event.logo)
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
    const int count = document.scalettaCount();
    QVariantList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Scaletta *rundown = document.scaletta(i);
        rows.append(QVariantMap{{keyKey, rundown->id},
                                {QStringLiteral("nome"), rundown->nome},
                                {QStringLiteral("giorno"), document.dayName(i)},
                                {QStringLiteral("elementi"), int(rundown->elementi.size())}});
    }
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
    if (const Scaletta *rundown = document.scaletta(m_currentScaletta)) {
        // The probes of slow volumes start before the builder asks for them.
        QStringList linked;
        const QStringList refs = document.mediaRefs();
        for (const QString &path : refs) {
            if (Library::isLinked(path))
                linked.append(path);
        }
        linkedFiles->prefetch(linked);

        for (const EventElement &block : rundown->elementi) {
            BuiltItem built = SlideBuilder::build(block, library, bibleById(block.versione));
            rows.append(QVariantMap{{keyKey, block.uid},
                                    {QStringLiteral("tipo"), built.tipo},
                                    {QStringLiteral("titolo"), built.titolo},
                                    {QStringLiteral("sottotitolo"), built.sottotitolo},
                                    {QStringLiteral("slide"), int(built.slides.size())},
                                    {QStringLiteral("template"), built.templ},
                                    {QStringLiteral("avvisi"), built.avvisi}});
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
    m_currentUid = m_itemsModel.get(qMin(qMax(old, 0), n - 1)).value(keyKey).toString();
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
            if (slide.tipoMedia == QStringLiteral("video") && !slide.mediaMancante)
                poster = m_posters->poster(library.mediaFile(slide.mediaPath));
            rows.append(slideRow(slide, int(i), poster));
        }
    }
    m_slidesModel.setItems(rows);
}

void ShowController::rebuildSongs()
{
    QVariantList rows;
    const QList<const SongData *> songs = library.songs();
    rows.reserve(songs.size());
    for (const SongData *song : songs) {
        int slides = 0;
        for (const SongGroupData &group : song->gruppi)
            slides += int(group.slide.size());
        rows.append(QVariantMap{{keyKey, song->id},
                                {QStringLiteral("titolo"), song->titolo},
                                {QStringLiteral("autori"), song->autori},
                                {QStringLiteral("gruppi"), int(song->gruppi.size())},
                                {QStringLiteral("slide"), slides},
                                {QStringLiteral("fonte"), song->fonte}});
    }
    m_songsModel.setItems(rows);
}

void ShowController::selectScaletta(int i)
{
    if (i < 0 || i >= document.scalettaCount() || i == m_currentScaletta)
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
    selectItem(m_itemsModel.get(j).value(keyKey).toString());
}

void ShowController::flushSaves()
{
    saveTimer.stop();
    library.flushDeferred();
}
