#include "common/settingsstore.h"
#include "common/testsupport.h"
#include "qml/Quorvella/filechooser.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtTest>
// The folder's tests are built without the widgets' include path; the chooser's library brings
// the widgets to the link.
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

using namespace TestSupport;

namespace {

QFileDialog *openDialog(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (dialog && dialog->objectName() == name && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The row of a name in the folder the view shows.
QModelIndex rowNamed(const QTreeView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

// Every listed name has its size and type read.
bool detailsRead(const QTreeView *view, const QStringList &names)
{
    for (const QString &name : names) {
        const QModelIndex index = rowNamed(view, name);
        if (!index.isValid() || index.siblingAtColumn(2).data().toString().isEmpty()
            || (name.contains(QLatin1Char('.'))
                && index.siblingAtColumn(1).data().toString().isEmpty()))
            return false;
    }
    return true;
}

// The widest cell of a column, as the view measures it for its own "fit to contents".
struct ColumnHint : QTreeView
{
    using QTreeView::sizeHintForColumn;
};
constexpr int (QTreeView::*kColumnHint)(int) const = &ColumnHint::sizeHintForColumn;

// The columns whose header or cells are wider than the column: what the view cuts with "…".
QStringList cutColumns(const QTreeView *view)
{
    QStringList cut;
    const QHeaderView *header = view->header();
    for (int column = 0; column < header->count(); ++column) {
        const int width = header->sectionSize(column);
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        if (header->sectionSizeHint(column) > width)
            cut << QStringLiteral("header %1: needs %2 px, has %3")
                       .arg(title).arg(header->sectionSizeHint(column)).arg(width);
        const int cells = (view->*kColumnHint)(column);
        if (cells > width)
            cut << QStringLiteral("cells of %1: need %2 px, have %3").arg(title).arg(cells).arg(width);
    }
    return cut;
}

} // namespace

// The toolkit's file dialog as the program opens it: its columns in the interface language and
// wide enough for what they hold.
class TestFileDialogColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void columnsHoldTheirWords_data();
    void columnsHoldTheirWords();

private:
    QList<QTranslator *> m_translators;
};

void TestFileDialogColumns::initTestCase()
{
    QVERIFY(freshSettingsStore());
}

void TestFileDialogColumns::cleanup()
{
    // A failed row leaves its dialog open: the next one must not find it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget))
            dialog->reject();
    }
    QTRY_VERIFY(!openDialog(QStringLiteral("chooser")));
    for (QTranslator *translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestFileDialogColumns::columnsHoldTheirWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folderType");
    QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("Cartella");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Folder");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Ordner");
}

void TestFileDialogColumns::columnsHoldTheirWords()
{
    QFETCH(QString, language);
    QFETCH(QString, folderType);
    // As the program switches its language.
    QLocale::setDefault(QLocale(language));
    if (language != QLatin1String("it")) {
        auto *own = new QTranslator;
        QVERIFY(own->load(QStringLiteral(":/i18n/quorvella_") + language));
        QCoreApplication::installTranslator(own);
        m_translators << own;
    }
    auto *toolkit = new QTranslator;
    if (toolkit->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit);
        m_translators << toolkit;
    } else {
        delete toolkit;
    }

    // A folder and files of some sizes and kinds, with long types in every language.
    ScratchDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Canti della domenica")));
    const QStringList files{QStringLiteral("a.mp3"), QStringLiteral("b.pptx"),
                            QStringLiteral("c.odt"), QStringLiteral("d.pdf")};
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(writeAll(dir.filePath(files[i]), QByteArray(320'913 + i * 1'048'576, 'x')));
    QSettings().setValue(FileChooser::folderKey(QStringLiteral("media")), dir.path());

    FileChooser chooser;
    chooser.setObjectName(QStringLiteral("chooser"));
    chooser.setFileMode(FileChooser::OpenFiles);
    chooser.open();
    QFileDialog *dialog = openDialog(QStringLiteral("chooser"));
    QVERIFY(dialog);
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);
    const QStringList names = QStringList(files) << QStringLiteral("Canti della domenica");
    QTRY_VERIFY2(detailsRead(view, names), "the files' details");

    const QModelIndex folder = rowNamed(view, QStringLiteral("Canti della domenica"));
    QCOMPARE(folder.siblingAtColumn(2).data().toString(), folderType);
    // The view lays its columns out again once it has the details.
    QTRY_VERIFY2(cutColumns(view).isEmpty(), qPrintable(cutColumns(view).join(QLatin1String("; "))));

    chooser.close();
    QTRY_VERIFY(!openDialog(QStringLiteral("chooser")));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFileDialogColumns test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialogcolumns.moc"
