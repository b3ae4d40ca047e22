#include "filechooser.h"

#include "content/songexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>

namespace {

// Room for the list of files with its four columns and the places beside it.
constexpr QSize kDialogSize(980, 580);

// The type column in the interface language: the toolkit's catalogues lack its words for
// folders, and a file's type (its MIME comment) already follows the default locale.
class TypeNames : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return FileChooser::tr("Unità");
        if (info.isDir())
            return FileChooser::tr("Cartella");
        return QFileIconProvider::type(info);
    }
};

// The columns of the detail view fit what they hold, the name takes the rest: the toolkit
// sizes them for short English words and cut "Dimensione", sizes and types.
void fitColumns(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

void FileChooser::setNameFilters(const QStringList &filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    Q_EMIT settingsChanged();
}

void FileChooser::setFileMode(FileMode mode)
{
    if (mode == m_fileMode)
        return;
    m_fileMode = mode;
    Q_EMIT settingsChanged();
}

void FileChooser::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT settingsChanged();
}

void FileChooser::setDefaultSuffix(const QString &suffix)
{
    if (suffix == m_defaultSuffix)
        return;
    m_defaultSuffix = suffix;
    Q_EMIT settingsChanged();
}

void FileChooser::setProposedName(const QString &name)
{
    if (name == m_proposedName)
        return;
    m_proposedName = name;
    Q_EMIT settingsChanged();
}

void FileChooser::setSelectedFile(const QUrl &url)
{
    setSelectedFiles(url.isEmpty() ? QList<QUrl>() : QList<QUrl>{url});
}

void FileChooser::setSelectedFiles(const QList<QUrl> &urls)
{
    if (urls == m_selected)
        return;
    m_selected = urls;
    Q_EMIT selectionChanged();
}

QString FileChooser::firstFolder(const QString &kind)
{
    QStandardPaths::StandardLocation location = QStandardPaths::DocumentsLocation;
    if (kind == QLatin1String("audio"))
        location = QStandardPaths::MusicLocation;
    else if (kind == QLatin1String("media") || kind == QLatin1String("immagini"))
        location = QStandardPaths::PicturesLocation;
    else if (kind == QLatin1String("sfondi"))
        // Loops are mostly videos.
        location = QStandardPaths::MoviesLocation;
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString FileChooser::folderKey(const QString &kind)
{
    return QStringLiteral("interfaccia/cartelle/") + kind;
}

QList<QUrl> FileChooser::inPickOrder(const QList<QUrl> &chosen, const QStringList &picked)
{
    QList<QUrl> ordered = chosen;
    const auto place = [&picked](const QUrl &url) {
        const qsizetype at = picked.lastIndexOf(QFileInfo(url.toLocalFile()).absoluteFilePath());
        return at < 0 ? picked.size() : at;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&place](const QUrl &a, const QUrl &b) { return place(a) < place(b); });
    return ordered;
}

QUrl FileChooser::startFolder(const QString &kind)
{
    const QString last = QSettings().value(folderKey(kind)).toString();
    return QUrl::fromLocalFile(!last.isEmpty() && QFileInfo(last).isDir() ? last
                                                                            : firstFolder(kind));
}

QDialog *FileChooser::makeDialog()
{
    auto *dialog = new QFileDialog;
    // Asked from the thread that reads the files' details, for as long as a dialog lives: one
    // for all, never freed.
    static auto *const typeNames = new TypeNames;
    dialog->setIconProvider(typeNames);
    fitColumns(dialog);
    switch (m_fileMode) {
    case OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case SaveFile:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        break;
    case Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (m_fileMode != Folder && !m_nameFilters.isEmpty())
        dialog->setNameFilters(m_nameFilters);
    dialog->setDefaultSuffix(m_defaultSuffix);
    const QString folder = startFolder(m_kind).toLocalFile();
    dialog->setDirectory(folder);
    if (m_fileMode == SaveFile) {
        const QString base = SongExport::fileBase(m_proposedName);
        if (!base.isEmpty()) {
            const bool suffixed = m_defaultSuffix.isEmpty()
                || base.endsWith(QLatin1Char('.') + m_defaultSuffix, Qt::CaseInsensitive);
            dialog->selectFile(suffixed ? base : base + QLatin1Char('.') + m_defaultSuffix);
        }
    }
    dialog->resize(kDialogSize);
    m_picked.clear();
    connect(dialog, &QFileDialog::currentChanged, this, [this](const QString &path) {
        m_picked.removeAll(path);
        m_picked.append(path);
    });
    return dialog;
}

bool FileChooser::take(QDialog *dialog)
{
    const QList<QUrl> chosen
        = inPickOrder(static_cast<QFileDialog *>(dialog)->selectedUrls(), m_picked);
    if (chosen.isEmpty())
        return false;
    const QUrl first = chosen.first();
    if (first.isLocalFile()) {
        const QFileInfo info(first.toLocalFile());
        QSettings().setValue(folderKey(m_kind), m_fileMode == Folder ? info.absoluteFilePath()
                                                                      : info.absolutePath());
    }
    setSelectedFiles(chosen);
    return true;
}
