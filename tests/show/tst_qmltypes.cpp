#include "common/uiengine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// The types the UI module gets from the core, as a UI document sees them.
class TestQmlTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cannotBeCreatedFromQml();
};

void TestQmlTypes::cannotBeCreatedFromQml()
{
    UiEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Quorvella\nKeyedListModel {}\n",
                      QUrl(QStringLiteral("file:///t.qml")));
    QScopedPointer<QObject> object(component.create());
    QVERIFY(!object);
    QVERIFY2(component.errorString().contains(QStringLiteral("si ottiene da Show")),
             qPrintable(component.errorString()));
}

QTEST_GUILESS_MAIN(TestQmlTypes)
#include "tst_qmltypes.moc"
