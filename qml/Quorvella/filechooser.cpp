/*
 * Builds a file dialog from the chooser's settings and returns the chosen files in the order they
 * were picked, not the order in which the dialog lists them. While the dialog is open, handlers on
 * its selection keep the list of picked paths current; when it is accepted, its answer is sorted
 * by that list. The folder of the first file is then stored under the chooser's kind, and the next
 * dialog of that kind starts there. Building a dialog resets the picked list, so an answer must be
 * taken from the dialog built last.
 */
#include "filechooser.h"

#include "content/songexport.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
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
        // Tested before the folder case because a root is a directory too and would be named as
        // one.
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
    // The view belongs to the toolkit and is reached by its object name; where it is missing, the
    // columns keep their own widths.
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView *header = view->header();
    // Otherwise the last column would claim the spare width meant for the name.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Shift held: the change stretches a range from its anchor (Shift+click, Shift with the keys).
bool extending()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

QModelIndexList inListOrder(QModelIndexList rows)
{
    // Row numbers are comparable only among siblings, so the rows must come from a single folder.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return rows;
}

// The rows of a change of the selection, once each, as the dialog lists them.
QModelIndexList rowsOf(const QItemSelection &change)
{
    QModelIndexList rows;
    for (const QModelIndex &index : change.indexes()) {
        // A selection lists cells, so one file can appear once per column; its first cell stands
        // for the row.
        if (index.column() == 0)
            rows.append(index);
    }
    return inListOrder(rows);
}

QString pathOf(const QModelIndex &index)
{
    return index.data(QFileSystemModel::FilePathRole).toString();
}

QStringList pathsOf(const QModelIndexList &rows)
{
    QStringList paths;
    paths.reserve(rows.size());
    for (const QModelIndex &index : rows)
        paths.append(pathOf(index));
    return paths;
}

} // namespace

void FileChooser::setNameFilters(const QStringList &filters)
{
    // An equal value returns early, so the signal means a real change; the other setters keep the
    // same rule.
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
    // An empty URL clears the selection instead of becoming a list with one empty entry.
    setSelectedFiles(url.isEmpty() ? QList<QUrl>() : QList<QUrl>{url});
}

void FileChooser::setSelectedFiles(const QList<QUrl> &urls)
{
    if (urls == m_selected)
        return;
    m_selected = urls;
    Q_EMIT selectionChanged();
}

// Chooses the starting folder for a kind that has no usable stored one; a kind not named here gets
// the documents folder.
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
    // The standard location may be empty or name a folder that does not exist, hence the fall back
    // to the home folder.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Reading and storing the last folder both build their key here, so the two cannot drift apart.
QString FileChooser::folderKey(const QString &kind)
{
    return QStringLiteral("interfaccia/cartelle/") + kind;
}

// Sorts the chosen files by their position in picked. With picked c, a and chosen a, b, c, the
// places are 1, 2 and 0, so the result is c, a, b: a file missing from picked gets the list's size
// as its place and goes last.
QList<QUrl> FileChooser::inPickOrder(const QList<QUrl> &chosen, const QStringList &picked)
{
    // Each file's place looked up once: Ctrl+A in a large folder chooses thousands.
    QHash<QString, qsizetype> places;
    places.reserve(picked.size());
    for (qsizetype at = 0; at < picked.size(); ++at)
        places.insert(picked.at(at), at);
    QList<std::pair<qsizetype, QUrl>> placed;
    placed.reserve(chosen.size());
    for (const QUrl &url : chosen) {
        // Brought to an absolute path to match the keys, which come from the file model's own
        // paths.
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        placed.append({places.value(path, picked.size()), url});
    }
    // Stability matters for files that were never recorded: they share one place and must keep the
    // dialog's order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QUrl> ordered;
    ordered.reserve(placed.size());
    for (const auto &[place, url] : std::as_const(placed))
        ordered.append(url);
    return ordered;
}

// Works out the new pick order after one selection change. Dropped files leave, and those in pick
// move to the end even if already present: from a, b, c, dropping b and picking a, d gives c, a,
// d.
QStringList FileChooser::afterPick(const QStringList &picked, const QStringList &dropped,
                                   const QStringList &pick)
{
    QSet<QString> moved(dropped.cbegin(), dropped.cend());
    moved.unite(QSet<QString>(pick.cbegin(), pick.cend()));
    QStringList after;
    after.reserve(picked.size() + pick.size());
    for (const QString &path : picked) {
        if (!moved.contains(path))
            after.append(path);
    }
    after.append(pick);
    return after;
}

// The stored folder counts only while it still exists, since it may have been deleted or be on a
// disk no longer attached.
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
    // Folder mode lists no files, so filters by file name are left out.
    if (m_fileMode != Folder && !m_nameFilters.isEmpty())
        dialog->setNameFilters(m_nameFilters);
    dialog->setDefaultSuffix(m_defaultSuffix);
    const QString folder = startFolder(m_kind).toLocalFile();
    dialog->setDirectory(folder);
    if (m_fileMode == SaveFile) {
        const QString base = SongExport::fileBase(m_proposedName);
        if (!base.isEmpty()) {
            // With the suffix "pdf", a base "Inno" becomes "Inno.pdf", while "Inno.PDF" stays as
            // it is because case is ignored.
            const bool suffixed = m_defaultSuffix.isEmpty()
                || base.endsWith(QLatin1Char('.') + m_defaultSuffix, Qt::CaseInsensitive);
            dialog->selectFile(suffixed ? base : base + QLatin1Char('.') + m_defaultSuffix);
        }
    }
    dialog->resize(kDialogSize);
    // Comes last so that selection changes made while setting up the dialog are not recorded as
    // picks.
    followPicks(dialog);
    return dialog;
}

// Starts recording picks for a new dialog, forgetting those of the previous one. If the list or
// its selection model is not found, nothing is recorded and the answer keeps the dialog's order.
void FileChooser::followPicks(QDialog *dialog)
{
    m_picked.clear();
    // The anchor is a persistent index: it follows its file when rows shift and turns invalid when
    // the row is removed.
    m_anchor = QPersistentModelIndex();
    // The details view shares the list's selection.
    const auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    QItemSelectionModel *selection = list ? list->selectionModel() : nullptr;
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Each move without Shift sets a new anchor, from which a later Shift range is
                // measured.
                if (!extending())
                    m_anchor = current;
                else if (!m_anchor.isValid())
                    // A range begun before any click starts where the view's cursor stood.
                    m_anchor = previous;
            });
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this, selection](const QItemSelection &selected, const QItemSelection &deselected) {
                const QModelIndexList added = rowsOf(selected);
                const QModelIndex current = selection->currentIndex();
                QStringList pick;
                // Both ends must lie in the same folder, or their row numbers would not describe
                // one range.
                if (extending() && m_anchor.isValid() && current.isValid()
                    && m_anchor.parent() == current.parent()) {
                    // The whole range, its anchor too, whichever end was clicked first.
                    const int from = std::min(m_anchor.row(), current.row());
                    const int to = std::max(m_anchor.row(), current.row());
                    for (int row = from; row <= to; ++row) {
                        // Rows inside the range count only if they are really selected. An anchor
                        // at row 5 and a cursor at row 2 give rows 2 to 5, in that order.
                        if (selection->isRowSelected(row, current.parent()))
                            pick.append(pathOf(current.siblingAtRow(row)));
                    }
                } else if (added.size() > 1) {
                    // Several files at once (Ctrl+A): the whole selection as the dialog lists it.
                    pick = pathsOf(inListOrder(selection->selectedRows()));
                } else {
                    // One file was added, or none: a change that only deselects leaves pick empty
                    // and just removes the dropped files.
                    pick = pathsOf(added);
                }
                m_picked = afterPick(m_picked, pathsOf(rowsOf(deselected)), pick);
            });
}

bool FileChooser::take(QDialog *dialog)
{
    const QList<QUrl> chosen
        = inPickOrder(static_cast<QFileDialog *>(dialog)->selectedUrls(), m_picked);
    // An empty answer changes neither the stored folder nor the current selection.
    if (chosen.isEmpty())
        return false;
    const QUrl first = chosen.first();
    if (first.isLocalFile()) {
        const QFileInfo info(first.toLocalFile());
        // In folder mode the chosen folder itself is remembered, otherwise the one that holds the
        // file: picking /a/b.mp3 stores /a.
        QSettings().setValue(folderKey(m_kind), m_fileMode == Folder ? info.absoluteFilePath()
                                                                      : info.absolutePath());
    }
    setSelectedFiles(chosen);
    return true;
}
