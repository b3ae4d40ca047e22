#pragma once

#include "systemdialog.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program's one way to choose files and folders. It opens the platform's own dialog where the
// desktop offers one, else the toolkit's widget dialog, which speaks the interface language
// through the toolkit's catalogues, takes several files and a typed or pasted path. Each kind of
// dialog ("canzoni", "media", "immagini", "presentazioni", "sfondi", "audio", "esportazioni")
// starts in the folder its last choice was made in, kept in the settings store; the first time in
// the user's folder for that kind.
class FileChooser : public SystemDialog
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY settingsChanged)
    Q_PROPERTY(FileMode fileMode READ fileMode WRITE setFileMode NOTIFY settingsChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY settingsChanged)
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix WRITE setDefaultSuffix NOTIFY settingsChanged)
    // Saving: the name the dialog proposes, without its suffix (the default suffix is added).
    Q_PROPERTY(QString proposedName READ proposedName WRITE setProposedName NOTIFY settingsChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile WRITE setSelectedFile NOTIFY selectionChanged)
    Q_PROPERTY(QUrl selectedFolder READ selectedFile WRITE setSelectedFile NOTIFY selectionChanged)
    Q_PROPERTY(QList<QUrl> selectedFiles READ selectedFiles WRITE setSelectedFiles NOTIFY selectionChanged)

public:
    enum FileMode { OpenFile, OpenFiles, SaveFile, Folder };
    Q_ENUM(FileMode)

    using SystemDialog::SystemDialog;

    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    FileMode fileMode() const { return m_fileMode; }
    void setFileMode(FileMode mode);
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QString defaultSuffix() const { return m_defaultSuffix; }
    void setDefaultSuffix(const QString &suffix);
    QString proposedName() const { return m_proposedName; }
    void setProposedName(const QString &name);

    QUrl selectedFile() const { return m_selected.value(0); }
    void setSelectedFile(const QUrl &url);
    QList<QUrl> selectedFiles() const { return m_selected; }
    void setSelectedFiles(const QList<QUrl> &urls);

    // Where the next dialog of the kind opens.
    Q_INVOKABLE static QUrl startFolder(const QString &kind);
    // The user's own folder for the kind (Music, Pictures, Videos or Documents), or the home
    // folder when that one is missing.
    static QString firstFolder(const QString &kind);
    // The settings key that keeps the kind's last folder.
    static QString folderKey(const QString &kind);
    // The chosen files in the order the user picked them: by their last place in `picked`, the
    // files never picked (typed names) after them in the order given.
    static QList<QUrl> inPickOrder(const QList<QUrl> &chosen, const QStringList &picked);
    // The picks after one more: the files taken out of the selection dropped, the files of the
    // pick (one file, or a range as the dialog lists it) moved to the end.
    static QStringList afterPick(const QStringList &picked, const QStringList &dropped,
                                 const QStringList &pick);

Q_SIGNALS:
    void settingsChanged();
    void selectionChanged();

protected:
    QDialog *makeDialog() override;
    bool take(QDialog *dialog) override;

private:
    // Follows the picks in the toolkit's dialog; a desktop's own dialog has no list to follow.
    void followPicks(QDialog *dialog);

    QStringList m_nameFilters;
    FileMode m_fileMode = OpenFiles;
    QString m_kind = QStringLiteral("media");
    QString m_defaultSuffix;
    QString m_proposedName;
    QList<QUrl> m_selected;
    // The files the user picked in the open dialog, each at its last pick, oldest first: the
    // dialog's own list of the selection follows its rows, not the clicks.
    QStringList m_picked;
    // Where the dialog's ranges start: the file last made current without Shift held.
    QPersistentModelIndex m_anchor;
};
