/*
 * Looks through the QML sources, as text, for signal handlers that use a parameter of their signal
 * without naming it. Each document is read with its comments and string contents blanked, then
 * scanned with one regular expression while a stack follows the open braces, so the top entry
 * tells which object a handler belongs to. Signals turns that type and the signal into parameter
 * names, taken from a document's own text or from the meta-object of an object it creates. The
 * names that the handler's body reads are compared with them, and the hits are collected and
 * reported together at the end.
 */
#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QString kSources = QStringLiteral(BREVANO_FIXTURES_DIR "/../../qml");

// The text with its comments and the insides of its strings blanked, lines kept.
QString blanked(const QString &text)
{
    // Characters are overwritten one for one, so an offset in the result is the same offset in the
    // text passed in. Quote marks stay and their contents go: `a: "{" // }` keeps no brace, which
    // matters because the callers count braces.
    QString out = text;
    enum { Code, Line, Block, Quote } state = Code;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/'))
                state = Line;
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                state = Block;
            else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                // The kind of quote is remembered so that another kind inside does not end the
                // string: in "it's" the apostrophe is blanked as content.
                state = Quote;
                quote = c;
                continue;
            } else
                continue;
            // Reached only when a comment starts: this blanks its first slash, and the next turn
            // handles the second mark in the new state.
            out[i] = QLatin1Char(' ');
            break;
        case Line:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                out[i] = QLatin1Char(' ');
            break;
        case Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                out[i] = out[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        case Quote:
            // The escaped character goes together with its backslash, so the quote in `\"` does
            // not end the string.
            if (c == QLatin1Char('\\')) {
                out[i] = QLatin1Char(' ');
                if (i + 1 < out.size())
                    out[++i] = QLatin1Char(' ');
            } else if (c == quote) {
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return out;
}

// The parameter names of the signals of the toolkit's and the module's types, as the engine
// hands them to a handler.
class Signals
{
public:
    explicit Signals(const QHash<QString, QString> &documents)
        : m_documents(documents)
    {
    }

    // Null when the type is unknown.
    std::optional<QStringList> parameters(const QString &type, const QString &signal)
    {
        if (const auto found = m_documents.constFind(type); found != m_documents.cend()) {
            const QRegularExpression declared(QStringLiteral("\\bsignal\\s+%1\\s*\\(([^)]*)\\)")
                                                  .arg(QRegularExpression::escape(signal)));
            const QRegularExpressionMatch match = declared.match(*found);
            if (match.hasMatch()) {
                QStringList names;
                // The last word of each piece is the name: `signal picked(string path, int row)`
                // gives path and row.
                for (const QString &parameter :
                     match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    names << parameter.trimmed().section(QLatin1Char(' '), -1);
                return names;
            }
            // With no parenthesised declaration here, the question passes to the document's root
            // type, taken from the first line that starts with a capitalised name and a brace.
            // This repeats until a document declares the signal or a type outside the documents is
            // reached.
            static const QRegularExpression root(QStringLiteral("^\\s*([A-Z][\\w.]*)\\s*\\{"),
                                                 QRegularExpression::MultilineOption);
            return parameters(root.match(*found).captured(1), signal);
        }
        const QMetaObject *meta = metaObject(type);
        if (!meta)
            return std::nullopt;
        // An empty list means that the type is known but has no such signal, or one without
        // parameters. The method count includes inherited methods, so signals of base classes are
        // found too.
        QStringList names;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == signal.toUtf8()) {
                for (const QByteArray &name : method.parameterNames())
                    names << QString::fromUtf8(name);
            }
        }
        return names;
    }

    QStringList unknown() const { return m_unknown.values(); }

private:
    const QMetaObject *metaObject(const QString &type)
    {
        // A null pointer is a cached answer as well, so contains() has to be asked first; a type
        // that failed once is not tried again.
        if (m_types.contains(type))
            return m_types.value(type);
        const QMetaObject *meta = nullptr;
        // A type is learnt by creating an object of it under each set of imports in turn. The
        // first set that works ends the search, so a toolkit type wins over one of the module with
        // the same name.
        for (const char *imports :
             {"import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
              "import QtMultimedia\n",
              "import QtQuick\nimport Quorvella\n"}) {
            QQmlComponent component(&m_engine);
            component.setData(QByteArray(imports) + type.toUtf8() + " {}\n", QUrl());
            std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
            if (object) {
                meta = object->metaObject();
                break;
            }
        }
        if (!meta)
            m_unknown.insert(type);
        m_types.insert(type, meta);
        return meta;
    }

    QQmlEngine m_engine;
    QHash<QString, QString> m_documents;
    QHash<QString, const QMetaObject *> m_types;
    QSet<QString> m_unknown;
};

// The names a handler's body reads on their own (not as members, not as object keys), less
// those it declares itself.
QSet<QString> namesRead(const QString &body)
{
    // Takes words with no dot before them and no single colon after them: `{ x: mouse.x }` gives
    // only mouse. Keywords get in as well, but the caller only asks the set for parameter names.
    static const QRegularExpression name(QStringLiteral("(?<![.\\w$])([A-Za-z_$][\\w$]*)(?!\\s*:(?!:))"));
    static const QRegularExpression declared(
        QStringLiteral("\\b(?:let|const|var|function)\\s+([A-Za-z_$][\\w$]*)"));
    static const QRegularExpression arrow(QStringLiteral("\\(?([\\w$,\\s]*)\\)?\\s*=>"));
    QSet<QString> read;
    for (auto it = name.globalMatch(body); it.hasNext();)
        read.insert(it.next().captured(1));
    for (auto it = declared.globalMatch(body); it.hasNext();)
        read.remove(it.next().captured(1));
    // Parameters of inner arrow functions are the body's own names too: `list.forEach((a, b) => a
    // + b)` leaves only list.
    for (auto it = arrow.globalMatch(body); it.hasNext();) {
        for (const QString &parameter : it.next().captured(1).split(QLatin1Char(',')))
            read.remove(parameter.trimmed());
    }
    return read;
}

// The body of a handler that begins at `from`: a block, or the rest of its line.
QString bodyAt(const QString &text, qsizetype from)
{
    // The text is already blanked, so braces in strings and comments do not disturb the depth.
    if (from < text.size() && text.at(from) == QLatin1Char('{')) {
        int depth = 0;
        for (qsizetype i = from; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('{'))
                ++depth;
            else if (text.at(i) == QLatin1Char('}') && --depth == 0)
                return text.mid(from, i - from + 1);
        }
    }
    return text.mid(from, text.indexOf(QLatin1Char('\n'), from) - from);
}

} // namespace

// Every signal handler of the module's documents that reads a parameter of its signal declares
// it: the engine warns about each injected one when the handler runs, and stops injecting them
// in a later version.
class TestHandlerParameters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handlersDeclareTheParametersTheyRead();
};

void TestHandlerParameters::handlersDeclareTheParametersTheyRead()
{
    QHash<QString, QString> documents;
    for (QDirIterator it(kSources, {QStringLiteral("*.qml")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file name without its ending is the type name that other documents write, so it
        // serves as the key for Signals.
        documents.insert(QFileInfo(path).completeBaseName(), blanked(QString::fromUtf8(file.readAll())));
    }
    // Without this, a wrong source folder would give no documents and no complaints.
    QVERIFY(documents.contains(QStringLiteral("VideoEditor")));
    Signals known(documents);

    // An object begins with its type and a brace; a handler is "onX:" or "Attached.onX:" at the
    // start of a line, in that object.
    static const QRegularExpression token(QStringLiteral(
        "(?<object>(?<![\\w.])[A-Z][\\w]*(?:\\.[A-Z]\\w*)?\\s*\\{)"
        "|(?<handler>^[ \\t]*(?:(?<prefix>\\w+)\\.)?on(?<signal>[A-Z]\\w*)\\s*:[ \\t]*)"
        "|(?<open>\\{)|(?<close>\\})"),
        QRegularExpression::MultilineOption);
    // Matches a body such as `(mouse) => …` or `function(mouse) …`, which names its parameters
    // itself.
    static const QRegularExpression declaredForm(
        QStringLiteral("^(?:function\\b|\\(?[\\w$,\\s]*\\)?\\s*=>)"));

    QStringList found;
    int handlers = 0;
    for (auto doc = documents.cbegin(); doc != documents.cend(); ++doc) {
        const QString &text = doc.value();
        QStringList stack;
        for (auto it = token.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength(QStringLiteral("object"))) {
                // `MouseArea {` is stored as MouseArea. Its brace is part of this match and any
                // other brace pushes an empty name below, so each closing brace removes one entry
                // and the top is the innermost one open.
                stack << match.captured(QStringLiteral("object")).section(QLatin1Char('{'), 0, 0).trimmed();
            } else if (match.capturedLength(QStringLiteral("open"))) {
                stack << QString();
            } else if (match.capturedLength(QStringLiteral("close"))) {
                if (!stack.isEmpty())
                    stack.removeLast();
            } else if (match.capturedLength(QStringLiteral("handler"))) {
                const QString rest = text.mid(match.capturedEnd());
                // These are passed over before the count: handlers in the declared form, and an
                // `onX:` whose innermost brace is not an object's, such as a key in a script
                // object.
                if (declaredForm.match(rest).hasMatch() || stack.isEmpty() || stack.last().isEmpty())
                    continue;
                QString signal = match.captured(QStringLiteral("signal"));
                signal[0] = signal.at(0).toLower();
                const QString prefix = match.captured(QStringLiteral("prefix"));
                std::optional<QStringList> parameters;
                if (prefix == QLatin1String("Keys"))
                    parameters = QStringList{QStringLiteral("event")};
                else if (prefix.isEmpty())
                    parameters = known.parameters(stack.last(), signal);
                // A handler attached to anything but Keys still has null parameters here: it is
                // counted but not compared.
                ++handlers;
                if (!parameters || parameters->isEmpty())
                    continue;
                const QSet<QString> read = namesRead(bodyAt(text, match.capturedEnd()));
                for (const QString &parameter : std::as_const(*parameters)) {
                    if (read.contains(parameter))
                        found << QStringLiteral("%1.qml:%2 on%3 reads \"%4\"")
                                     .arg(doc.key())
                                     .arg(text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1)
                                     .arg(match.captured(QStringLiteral("signal")), parameter);
                }
            }
        }
    }
    // Types that could not be created are only logged; they do not fail the test.
    if (!known.unknown().isEmpty())
        qInfo() << "types whose signals were not looked at:" << known.unknown();
    // A floor on the handlers seen, so that a pattern that stops matching cannot pass for a good
    // result. Handlers in the declared form are not counted, so converting many of them lowers
    // this number.
    QVERIFY2(handlers > 100, qPrintable(QString::number(handlers)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
}

int main(int argc, char **argv)
{
    // Signals creates Qt Quick objects, which need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    TestHandlerParameters test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handlerparameters.moc"
