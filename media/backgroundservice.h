#pragma once

#include "media/videoframegrabber.h"
#include "model/keyedlistmodel.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class Library;
class QVideoFrame;

// The backgrounds the operator can put under the slides: the event logo, one tile per live input
// and one per picture or video of the backgrounds folder, with their categories, tone, thumbnails
// and saved order. What it remembers across runs lives in the thumbnails and in the library's
// background meta map ("sfondi.json"); it changes that map only through the library.
class BackgroundService : public QObject
{
    Q_OBJECT

public:
    BackgroundService(Library *library, QObject *parent);
    ~BackgroundService() override;

    // The list.
    void scan(const QString &folder, bool preferH264);
    QVariantMap byKey(const QString &key) const;
    void setInputs(const QVariantList &inputs);
    void moveTo(const QString &key, int index);
    void renameInOrder(const QString &oldKey, const QString &newKey);

    // Categories and the tone set by hand.
    void setCategories(const QString &key, const QStringList &categories);
    void addCategory(const QString &name);
    void renameCategory(const QString &oldName, const QString &newName);
    void deleteCategory(const QString &name);
    void setTone(const QString &key, const QString &tone);

    // Thumbnails and tone, one queued background after another: what the analysis found for a
    // background, stored and shown.
    void applyAnalysis(const QString &key, bool saved, double luminance);
    void setGrabberFactory(VideoFrameGrabber::Factory factory);

    // Read access for the owner.
    KeyedListModel *model() { return &m_model; }
    const KeyedListModel *model() const { return &m_model; }
    QStringList categories() const { return m_categories; }
    QString info() const { return m_info; }
    QString folder() const { return m_folder; }
    bool preferH264() const { return m_preferH264; }

Q_SIGNALS:
    void changed();
    void analysisFinished();

private:
    void rebuild();
    void saveExtraCategories();
    void analyzeNext();
    void processFrame(const QString &key, const QImage &image);
    void finishAnalysis(const QImage &image);
    void tryAgainLater(const QString &key);
    QVariantMap meta() const;
    QVariantMap entry(const QString &key) const;
    void storeEntry(const QString &key, const QVariantMap &entry);
    QString thumbnailFile(const QString &key) const;
    void frameArrived(VideoFrameGrabber *grabber, const QVideoFrame &frame);

    Library *m_library = nullptr;
    QString m_folder;
    QString m_thumbDir;
    // Key (complete base name) and the path actually played, in listing order.
    QList<QPair<QString, QString>> m_files;
    KeyedListModel m_model;
    QStringList m_categories;
    QStringList m_extraCategories;
    QList<QPair<int, QString>> m_inputs;
    QString m_info;
    QStringList m_queue;
    // The video under analysis; its decoder goes with it.
    QPointer<VideoFrameGrabber> m_player;
    int m_frameCount = 0;
    QString m_current;
    // Grabs of each video that gave no frame: each makes the pause before the next one, and its
    // give-up, longer.
    QHash<QString, int> m_failedGrabs;
    // From the first background taken off the queue until it has run empty.
    bool m_analysing = false;
    bool m_preferH264 = false;
    VideoFrameGrabber::Factory m_grabberFactory;
};
