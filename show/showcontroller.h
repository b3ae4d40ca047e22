#pragma once

#include "content/biblecache.h"
#include "content/slidebuilder.h"
#include "model/keyedlistmodel.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <type_traits>

class BackgroundService;
class BibleAccess;
class BibleLibrary;
class BlockEditing;
class EventsAndRundowns;
class LinkedFiles;
class LiveState;
class MediaImport;
class MediaLinks;
class PresentationJobs;
class MediaJobs;
class MediaLibrary;
class OnAirControl;
class ShowContext;
class SlideEditing;
class SongListsAndExport;
class SongsAndBackgrounds;
class Templates;
class VideoPosters;
class QJSEngine;
class QQmlEngine;

// The one object through which the user interface reaches the show: the library, the open
// event, the lists of rundowns, blocks, slides and songs, and the selection. It is the face
// `Show`: construction, wiring, the lists and the selection live here, and each later area
// (on-air control, editing, search, events and templates, export, media) is a class of its own
// that gets a ShowContext and that the invokables forward to.
class ShowController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Show)
    QML_SINGLETON
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString eventName READ eventName NOTIFY eventChanged)
    Q_PROPERTY(QString eventId READ eventId NOTIFY eventChanged)
    Q_PROPERTY(QVariantList events READ events NOTIFY eventsChanged)
    Q_PROPERTY(KeyedListModel *scalette READ scalette CONSTANT)
    Q_PROPERTY(int currentScaletta READ currentScaletta NOTIFY currentScalettaChanged)
    Q_PROPERTY(KeyedListModel *items READ items CONSTANT)
    Q_PROPERTY(QString currentUid READ currentUid NOTIFY currentShownChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentShownChanged)
    Q_PROPERTY(QVariantMap currentInfo READ currentInfo NOTIFY currentShownChanged)
    Q_PROPERTY(QVariantMap currentTemplate READ currentTemplate NOTIFY currentShownChanged)
    Q_PROPERTY(KeyedListModel *slides READ slides CONSTANT)
    Q_PROPERTY(KeyedListModel *songs READ songs CONSTANT)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(KeyedListModel *backgrounds READ backgrounds CONSTANT)
    Q_PROPERTY(QStringList categories READ categories NOTIFY backgroundsChanged)
    Q_PROPERTY(QString backgroundInfo READ backgroundInfo NOTIFY backgroundsChanged)
    Q_PROPERTY(QString bibleName READ bibleName NOTIFY bibleChanged)
    Q_PROPERTY(QString bibleId READ bibleId WRITE setBibleId NOTIFY bibleChanged)
    Q_PROPERTY(QVariantList bibles READ bibles CONSTANT)
    Q_PROPERTY(QString libraryDir READ libraryDir CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)
    Q_PROPERTY(QString redoText READ redoText NOTIFY undoChanged)
    Q_PROPERTY(QVariantMap nextSlide READ nextSlide NOTIFY nextSlideChanged)
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY clipboardChanged)
    // Counts the changes of the slide clipboard: who copied last can tell whether it still holds
    // their copy.
    Q_PROPERTY(int clipboardSerial READ clipboardSerial NOTIFY clipboardChanged)
    // The message being delivered tells of a failure; read it while handling that message.
    Q_PROPERTY(bool messageFailed READ messageFailed NOTIFY message)
    Q_PROPERTY(int pendingImports READ pendingImports NOTIFY pendingImportsChanged)
    Q_PROPERTY(bool copyingBackgrounds READ copyingBackgrounds NOTIFY backgroundCopiesChanged)
    Q_PROPERTY(double backgroundCopyProgress READ backgroundCopyProgress
                   NOTIFY backgroundCopiesChanged)
    Q_PROPERTY(bool collecting READ collecting NOTIFY collectingChanged)
    Q_PROPERTY(bool relinking READ relinking NOTIFY relinkingChanged)
    Q_PROPERTY(bool importingMedia READ importingMedia NOTIFY importingMediaChanged)

public:
    // No default arguments: a default-constructible singleton makes the UI engine build a
    // second, empty instance instead of calling create().
    ShowController(const QString &libraryRoot, const QString &backgroundsFolder,
                   const QString &demoBackgroundsFolder, bool noHevc, LiveState *live,
                   QObject *parent);
    ~ShowController() override;

    static ShowController *s_instance;
    static ShowController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The Bible id chosen at start from the setting, the interface language and whether the
    // system territory is the United Kingdom.
    static QString chooseBible(const QString &setting, const QString &language, bool unitedKingdom);
    // The interface language of this run, which a command-line option may set apart from the
    // stored one; a null text (the default) reads the stored setting. The shell sets it before the
    // controller exists.
    static void setInterfaceLanguage(const QString &language);
    // The local paths of whatever the user interface passed for a set of files: URLs, texts,
    // lists and script arrays, flattened in order; a URL that is no local file stays as text.
    static QStringList localPaths(const QVariant &files);
    // A picture or video file, by its suffix in any case.
    static bool isMediaFile(const QString &path);

    // Properties.
    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    QString eventName() const { return m_document.event().nome; }
    QString eventId() const { return m_document.event().id; }
    QVariantList events() const;
    KeyedListModel *scalette() { return &m_scaletteModel; }
    int currentScaletta() const { return m_currentScaletta; }
    KeyedListModel *items() { return &m_itemsModel; }
    QString currentUid() const { return m_currentUid; }
    int currentIndex() const { return m_itemsModel.indexOfKey(m_currentUid); }
    QVariantMap currentInfo() const;
    QVariantMap currentTemplate() const;
    KeyedListModel *slides() { return &m_slidesModel; }
    KeyedListModel *songs() { return &m_songsModel; }
    QVariantList templates() const;
    KeyedListModel *backgrounds();
    QStringList categories() const;
    QString backgroundInfo() const;
    QString bibleName() const;
    QString bibleId() const { return m_bibleId; }
    void setBibleId(const QString &id) { selectBible(id, true); }
    QVariantList bibles() const;
    QString libraryDir() const { return m_library.root(); }
    bool canUndo() const { return m_document.undoStack().canUndo(); }
    bool canRedo() const { return m_document.undoStack().canRedo(); }
    QString undoText() const { return m_document.undoStack().undoText(); }
    QString redoText() const { return m_document.undoStack().redoText(); }
    QVariantMap nextSlide() const;
    bool canPaste() const;
    int clipboardSerial() const;
    bool messageFailed() const { return m_messageFailed; }
    // Emits message with the text; failure marks it as a failure notice.
    void tell(const QString &text, bool failure);
    int pendingImports() const;
    // Pictures and videos being copied into the backgrounds, and how far (0 to 1).
    bool copyingBackgrounds() const;
    double backgroundCopyProgress() const;
    bool collecting() const;
    bool relinking() const;
    bool importingMedia() const;

    // The cached translation of a Bible id; an empty or unknown id gives the first one.
    const BibleLibrary &bibleById(const QString &id) const;
    // The built block of a uid of the selected rundown; null when it is not built.
    const BuiltItem *builtItem(const QString &uid) const;
    // The open event's logo as a file URL; empty when it has none.
    QString logoUrl() const;
    // The on-air text map of a slide of a built block; changes nothing.
    QVariantMap snapshot(const BuiltItem &item, const BuiltSlide &slide) const;
    // Makes a translation the current one (and the setting's, with persist); an id not offered
    // or already current changes nothing.
    void selectBible(const QString &id, bool persist);

    // Lists.
    void rebuildScalette();
    void rebuildItems();
    void rebuildSlides();
    void announceCurrent();
    void rebuildSongs();
    void ensureCurrent(int old);
    // Rundowns, blocks and songs, in that order: what every change of the event needs.
    void rebuildLists();

    // Selection.
    Q_INVOKABLE void selectScaletta(int i);
    Q_INVOKABLE void selectItem(const QString &uid);
    Q_INVOKABLE void selectRelative(int delta);

    // On air, messages and backgrounds.
    Q_INVOKABLE void take(const QString &slideKey);
    Q_INVOKABLE void next();
    Q_INVOKABLE void prev();
    Q_INVOKABLE void clearText();
    Q_INVOKABLE void refreshLive();
    Q_INVOKABLE void toggleLogo();
    Q_INVOKABLE void toggleOutput();
    Q_INVOKABLE void showMessage(const QString &text, bool stage, bool audience);
    Q_INVOKABLE void clearMessages();
    Q_INVOKABLE void setBackground(const QString &key);
    Q_INVOKABLE void clearBackground();
    Q_INVOKABLE void prepareBackground(const QString &key);
    Q_INVOKABLE void setBackgroundCategories(const QString &key, const QStringList &cats);
    Q_INVOKABLE void addCategory(const QString &name);
    Q_INVOKABLE void setBackgroundTone(const QString &key, const QString &tone);

    // Search.
    Q_INVOKABLE QVariantList search(const QString &query) const;

    // Bible.
    Q_INVOKABLE QVariantList bibleBooks() const;
    Q_INVOKABLE QVariantList bibleChapter(const QString &osis, int chapter) const;
    Q_INVOKABLE QString bibleRights() const;
    // Blocks of the rundown.
    Q_INVOKABLE bool addSong(const QString &songId);
    Q_INVOKABLE bool addPassage(const QString &query);
    Q_INVOKABLE bool pastePassage(const QString &text);
    Q_INVOKABLE bool addSongAt(const QString &songId, int index);
    Q_INVOKABLE void addEmptyBlock();
    Q_INVOKABLE void addNewText();
    Q_INVOKABLE QString addFreeBlock(const QString &title);
    Q_INVOKABLE void addFreeTextSlide(const QString &uid);
    Q_INVOKABLE QString addComposition(const QString &uid, const QString &fromTemplate);
    Q_INVOKABLE QString addInputComposition(const QString &uid, const QString &layout);
    Q_INVOKABLE void renameItem(const QString &uid, const QString &title);
    Q_INVOKABLE void removeItem(const QString &uid);
    Q_INVOKABLE void moveItem(const QString &uid, int delta);
    Q_INVOKABLE void moveItemTo(const QString &uid, int index);
    Q_INVOKABLE void setItemTemplate(const QString &uid, const QString &templateId);
    Q_INVOKABLE bool setItemOrder(const QString &uid, const QString &orderText);
    Q_INVOKABLE bool transferItem(const QString &uid, int toScaletta, bool move);
    // Files and library media brought into the rundown and the backgrounds; each reports.
    Q_INVOKABLE QString addMedia(const QString &mediaPath);
    Q_INVOKABLE QString addMediaTo(const QString &mediaPath, const QString &uid, int slideIndex,
                                   int blockIndex);
    Q_INVOKABLE QString dropFiles(const QVariant &urls, int index);
    Q_INVOKABLE QString dropOnBlock(const QString &uid, const QVariant &urls);
    Q_INVOKABLE QString importBackgrounds(const QVariant &urls, const QString &category = QString());
    // Stops the background copies under way; each reports what it did not bring in.
    Q_INVOKABLE void cancelBackgroundCopies();
    // Presentations as blocks of their page pictures, drawn by jobs; see PresentationJobs.
    Q_INVOKABLE QString importPresentations(const QVariant &urls, const QString &intoUid);
    Q_INVOKABLE QString presentationConverter() const;
    // Pictures and videos linked where they lie, presentations imported; see MediaLinks.
    Q_INVOKABLE void importMediaFiles(const QVariant &urls);
    // Song files into the library; with importFilesAt also as song blocks of the current rundown
    // at index (negative: after the current block).
    Q_INVOKABLE QString importFiles(const QVariant &urls);
    Q_INVOKABLE QString importFilesAt(const QVariant &urls, int index);
    // A folder's song files and ProPresenter documents; see MediaImport.
    Q_INVOKABLE QString importFolder(const QString &path);
    // The number of the last song import whose call answered "Canzoni in lettura" instead of its
    // report; songFilesReported brings that report with it when it comes. 0 before the first.
    Q_INVOKABLE int lastSongReading() const;
    // The ProPresenter libraries of this computer, for the import dialog.
    Q_INVOKABLE QVariantList proPresenterLibraries() const;
    // A ProPresenter document without lyrics as a free block; see MediaImport.
    EventElement proPresentationBlock(const QString &path, QString *warning);
    // For the media drop: the block after the current one, and linked slides of files.
    void insertAfterCurrent(const EventElement &element);
    QList<FreeSlide> mediaSlides(const QStringList &paths);

    // Slides.
    Q_INVOKABLE void moveSlide(const QString &uid, const QString &slideKey, int newIndex);
    Q_INVOKABLE void removeSlides(const QString &uid, const QStringList &keys);
    Q_INVOKABLE void copySlides(const QString &uid, const QStringList &keys);
    Q_INVOKABLE bool pasteSlides(const QString &uid, const QString &afterKey);
    Q_INVOKABLE void editSlide(const QString &itemUid, const QString &slideKey, const QString &text,
                               const QVariantMap &style, const QString &mergeKey = QString());
    Q_INVOKABLE void applyStyle(const QString &itemUid, const QString &slideKey,
                                const QVariantMap &style, const QString &scope);

    // Background files and categories.
    Q_INVOKABLE bool deleteBackground(const QString &key);
    Q_INVOKABLE QString renameBackground(const QString &key, const QString &name);
    Q_INVOKABLE void renameCategory(const QString &oldName, const QString &newName);
    Q_INVOKABLE void deleteCategory(const QString &name);
    Q_INVOKABLE void moveBackground(const QString &key, int index);

    // Rundowns, events, songs and undo.
    Q_INVOKABLE void addScaletta(const QString &day, const QString &name);
    Q_INVOKABLE void renameScaletta(int i, const QString &day, const QString &name);
    Q_INVOKABLE void removeScaletta(int i);
    Q_INVOKABLE void duplicateScaletta(int i);
    Q_INVOKABLE void newEvent(const QString &name);
    Q_INVOKABLE void openEvent(const QString &id);
    Q_INVOKABLE void renameEvent(const QString &name);
    Q_INVOKABLE void setEventLogo(const QString &fileUrl);
    Q_INVOKABLE QString createSong(const QString &title, const QString &text);
    Q_INVOKABLE QString songText(const QString &songId) const;
    Q_INVOKABLE bool updateSongText(const QString &songId, const QString &text);
    Q_INVOKABLE int songUses(const QString &songId) const;
    Q_INVOKABLE void deleteSong(const QString &songId);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // Song export.
    Q_INVOKABLE QString exportSongs(const QStringList &songIds, const QString &format,
                                    const QString &targetUrl, const QString &header = QString());
    Q_INVOKABLE QStringList scalettaSongIds() const;
    Q_INVOKABLE QStringList allSongIds() const;
    Q_INVOKABLE QString scalettaLabel() const;

    // Saving.
    Q_INVOKABLE void flushSaves();

    // Templates.
    Q_INVOKABLE QVariantMap templateData(const QString &id) const;

    // The media the library holds or links: the media panel's rows, their uses, their deletion,
    // and the unused files and the trash of the settings panel.
    Q_INVOKABLE QVariantList mediaFiles();
    Q_INVOKABLE int mediaUses(const QString &mediaPath) const;
    Q_INVOKABLE bool deleteMedia(const QString &mediaPath);
    Q_INVOKABLE bool deleteEvent(const QString &id);
    Q_INVOKABLE int missingMedia();
    Q_INVOKABLE int linkedInEvent();
    Q_INVOKABLE void revealMedia(const QString &mediaPath) const;
    Q_INVOKABLE QVariantList unusedMedia() const;
    Q_INVOKABLE QString removeUnusedMedia();
    Q_INVOKABLE qlonglong trashBytes() const;
    Q_INVOKABLE void emptyTrash();
    // Missing files searched for under a folder, linked files copied into the library, and the
    // linked files asked for again; the searches and copies run in the background.
    Q_INVOKABLE QString relinkMissing(const QString &folderUrl);
    Q_INVOKABLE QString collectEventMedia();
    Q_INVOKABLE void refreshMediaState();

    // Media of the slide views. A linked file (a local file outside the library) is a picture
    // URL of the image provider "collegati", which decodes it on a worker thread.
    Q_INVOKABLE QString imageSource(const QString &url) const;
    // Gives a media player its source: a linked file through a reader whose file calls run on a
    // worker thread, so a stalled volume never hangs the player. Anything but a QMediaPlayer is
    // left alone.
    Q_INVOKABLE void setVideoSource(QObject *player, const QString &url);
    // Abandons the player's linked readers (a waiting read returns at once) before it is destroyed.
    Q_INVOKABLE void releaseVideo(QObject *player);
    // A local file outside the library; its path goes to `path`.
    bool isLinkedUrl(const QString &url, QString *path) const;
    Q_INVOKABLE QString saveTemplate(const QString &id, const QVariantMap &data);
    Q_INVOKABLE QString duplicateTemplate(const QString &id, const QString &name);
    Q_INVOKABLE QString importAsset(const QString &fileUrl);
    Q_INVOKABLE QStringList fontFamilies() const;
    Q_INVOKABLE QString newTemplate(const QString &name);
    Q_INVOKABLE bool deleteTemplate(const QString &id);

    // What the shell reaches: the library to flush at shutdown, the deferred-save timer to stop
    // before that, the background service for the live inputs, the linked-file prober.
    Library &library() { return m_library; }
    QTimer &saveTimer() { return m_saveTimer; }
    BackgroundService *backgroundService() const { return m_backgroundService; }
    LinkedFiles *linkedFiles() const { return m_linkedFiles; }

Q_SIGNALS:
    void modeChanged();
    void eventChanged();
    void eventsChanged();
    void currentScalettaChanged();
    // After every rebuild of the current block, also when nothing in it changed.
    void currentChanged();
    // Only when the current block's uid, position, description or template changed: each key
    // typed into a slide rebuilds the lists, and the views bound to these need not follow.
    void currentShownChanged();
    void templatesChanged();
    void backgroundsChanged();
    void bibleChanged();
    void undoChanged();
    void message(const QString &text);
    // The report of a song import that came after its call (see lastSongReading), also told by
    // message.
    void songFilesReported(int reading, const QString &report, bool failed);
    void nextSlideChanged();
    void clipboardChanged();
    void pendingImportsChanged();
    void backgroundCopiesChanged();
    void converterMissing(const QString &file);
    void mediaChanged();
    void collectingChanged();
    void collectFinished(const QString &text);
    void relinkingChanged();
    void relinkFinished(const QString &text);
    void importingMediaChanged();
    void mediaImported(const QString &text);

private:
    // The ShowContext the areas get.
    class Context;
    // Tests reach the owned parts through their rig.
    friend struct ShowRig;

    // Members in the order they are built; they go in the reverse order.
    Library m_library;
    BibleCache m_bibles;
    // While the constructor opens the first event: a translation it needs is read on a worker
    // thread, so the windows do not wait for the parse.
    bool m_opening = false;
    QString m_bibleId;
    ShowDocument m_document;
    LiveState *m_live;
    BackgroundService *m_backgroundService = nullptr;
    KeyedListModel m_scaletteModel;
    KeyedListModel m_itemsModel;
    KeyedListModel m_slidesModel;
    KeyedListModel m_songsModel;
    // The library's song list the songs model was last filled from; only rebuildSongs fills it.
    quint64 m_songRowsSerial = 0;
    QHash<QString, BuiltItem> m_built;
    QString m_mode = QStringLiteral("prepara");
    bool m_messageFailed = false;
    int m_currentScaletta = 0;
    QString m_currentUid;
    // uid, index, info and template as last announced.
    QVariantList m_currentShown;
    VideoPosters *m_posters = nullptr;
    LinkedFiles *m_linkedFiles = nullptr;
    QTimer m_saveTimer;
    std::unique_ptr<ShowContext> m_context;
    // The areas the invokables forward to.
    std::unique_ptr<OnAirControl> m_onAir;
    std::unique_ptr<BibleAccess> m_bibleAccess;
    std::unique_ptr<BlockEditing> m_blockEditing;
    std::unique_ptr<SlideEditing> m_slideEditing;
    std::unique_ptr<EventsAndRundowns> m_events;
    std::unique_ptr<SongsAndBackgrounds> m_songsAndBackgrounds;
    std::unique_ptr<Templates> m_templates;
    std::unique_ptr<SongListsAndExport> m_songExport;
    std::unique_ptr<PresentationJobs> m_presentations;
    std::unique_ptr<MediaImport> m_mediaImport;
    std::unique_ptr<MediaLinks> m_mediaLinks;
    std::unique_ptr<MediaLibrary> m_mediaLibrary;
    std::unique_ptr<MediaJobs> m_mediaJobs;
};

static_assert(!std::is_default_constructible_v<ShowController>);
