#include "app/quitguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QtTest>

namespace {

// Stands for the director window's root object: the two members the guard uses.
class DirectorWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool quitConfirmed MEMBER quitConfirmed)

public:
    bool quitConfirmed = false;
    int questions = 0;

    Q_INVOKABLE void askQuit() { ++questions; }
};

} // namespace

class TestQuitGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quitIsHeldUntilConfirmed();
    void passesWhatIsNotItsBusiness_data();
    void passesWhatIsNotItsBusiness();
    void realQuitRequestsAreHeld();
};

void TestQuitGuard::quitIsHeldUntilConfirmed()
{
    DirectorWindow window;
    QuitGuard guard;
    guard.setControl(&window);

    QEvent first(QEvent::Quit);
    QEvent second(QEvent::Quit);
    QVERIFY(guard.eventFilter(QCoreApplication::instance(), &first));
    QVERIFY(!first.isAccepted());
    QVERIFY(guard.eventFilter(QCoreApplication::instance(), &second));
    // The question comes from the event loop, after the filter returned: once per request.
    QCOMPARE(window.questions, 0);
    QCoreApplication::processEvents();
    QCOMPARE(window.questions, 2);

    window.quitConfirmed = true;
    QEvent confirmed(QEvent::Quit);
    QVERIFY(!guard.eventFilter(QCoreApplication::instance(), &confirmed));
    QCoreApplication::processEvents();
    QCOMPARE(window.questions, 2);
}

void TestQuitGuard::passesWhatIsNotItsBusiness_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toApplication");
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("another event") << int(QEvent::Timer) << true << true;
    QTest::newRow("quit for another object") << int(QEvent::Quit) << false << true;
    QTest::newRow("no director window") << int(QEvent::Quit) << true << false;
}

void TestQuitGuard::passesWhatIsNotItsBusiness()
{
    QFETCH(int, type);
    QFETCH(bool, toApplication);
    QFETCH(bool, withWindow);
    DirectorWindow window;
    QObject other;
    QuitGuard guard;
    if (withWindow)
        guard.setControl(&window);
    QEvent event(static_cast<QEvent::Type>(type));
    QVERIFY(!guard.eventFilter(toApplication ? QCoreApplication::instance() : &other, &event));
    QVERIFY(event.isAccepted());
    QCoreApplication::processEvents();
    QCOMPARE(window.questions, 0);
}

void TestQuitGuard::realQuitRequestsAreHeld()
{
    QuitGuard guard;
    auto *window = new DirectorWindow;
    guard.setControl(window);
    QCoreApplication::instance()->installEventFilter(&guard);

    // The loop keeps running through a quit request while the window has not confirmed.
    bool quitSeen = false;
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    // Confirmed once the question came, however late the loop got to the request.
    QTimer confirm;
    confirm.setInterval(5);
    QObject::connect(&confirm, &QTimer::timeout, [&confirm, &quitSeen, window] {
        if (window->questions == 0)
            return;
        confirm.stop();
        quitSeen = window->questions == 1;
        window->quitConfirmed = true;
        QCoreApplication::quit();
    });
    confirm.start();
    QTimer::singleShot(60000, [] { QCoreApplication::exit(9); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(quitSeen);

    // Once the window is gone, nothing holds the program back.
    delete window;
    QEvent quit(QEvent::Quit);
    QVERIFY(!guard.eventFilter(QCoreApplication::instance(), &quit));
    QCoreApplication::instance()->removeEventFilter(&guard);
}

QTEST_GUILESS_MAIN(TestQuitGuard)
#include "tst_quitguard.moc"
