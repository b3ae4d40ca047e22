/*
 * Checks the QR image of a link: its size for a requested size, the colour of its modules, the
 * decoding of a percent-encoded id, and the null image for text that cannot be drawn. The expected
 * size and modules come from qrcodegen run on the same text, so no symbol size is fixed here. One
 * test goes the other way and reads the image back with zbarimg; it is skipped where that reader
 * is absent.
 */
#include "remote/qrimageprovider.h"

#include "common/qrreader.h"

#include <QUrl>
#include <QtTest>

#include <qrcodegen/qrcodegen.hpp>

namespace {

// Modules of the symbol for a text, plus the quiet zone on both sides.
int modulesWithQuietZone(const QByteArray &utf8)
{
    // The 4 is two quiet modules on each side. For Link, 36 bytes at level MEDIUM need version 3,
    // 29 modules wide, which gives 33.
    return qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM).getSize()
           + 4;
}

// True when the square of one module at (x, y), in modules of the image, is all one colour.
bool moduleIs(const QImage &image, int module, int x, int y, QRgb colour)
{
    for (int py = y * module; py < (y + 1) * module; ++py) {
        for (int px = x * module; px < (x + 1) * module; ++px) {
            if (image.pixel(px, py) != colour)
                return false;
        }
    }
    return true;
}

const QString Link = QStringLiteral("http://192.168.1.20:8765/#pin=123456");

} // namespace

class TestQrImageProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void providesPlainImages()
    {
        QrImageProvider provider;
        // With type Image the QML engine calls requestImage, the method tested below, and not
        // requestPixmap.
        QCOMPARE(provider.imageType(), QQuickImageProvider::Image);
        QCOMPARE(provider.flags(), QQmlImageProviderBase::Flags());
    }

    void sizesModulesToTheRequest_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("moduleSize");
        const int n = modulesWithQuietZone(Link.toUtf8());
        QTest::newRow("no size") << QSize() << 1;
        QTest::newRow("zero") << QSize(0, 0) << 1;
        QTest::newRow("exactly n") << QSize(n, n) << 1;
        // Module sizes are rounded up: n + 1 pixels over n modules make 2, and the image ends up
        // 2n wide.
        QTest::newRow("one over n stays at least the request") << QSize(n + 1, 0) << 2;
        // With n = 33, (168 + 32) / 33 is 6, so the image is 198 pixels wide for a request of 168.
        QTest::newRow("larger side decides") << QSize(10, 168) << (168 + n - 1) / n;
    }
    void sizesModulesToTheRequest()
    {
        QFETCH(QSize, requested);
        QFETCH(int, moduleSize);
        const int n = modulesWithQuietZone(Link.toUtf8());
        QrImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(Link, &size, requested);
        QCOMPARE(image.size(), QSize(n * moduleSize, n * moduleSize));
        QCOMPARE(size, image.size());
        QCOMPARE(image.format(), QImage::Format_RGB32);
    }

    void drawsTheSymbolWithAQuietZone()
    {
        const QByteArray utf8 = Link.toUtf8();
        const qrcodegen::QrCode symbol
            = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int n = symbol.getSize() + 4;
        const int module = 3;
        const QImage image = QrImageProvider::render(Link, n * module);
        QCOMPARE(image.width(), n * module);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // The quiet test comes first, so getModule is asked only for coordinates inside
                // the symbol; x - 2 and y - 2 shift from image to symbol coordinates.
                const bool quiet = x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
                const bool dark = !quiet && symbol.getModule(x - 2, y - 2);
                QVERIFY2(moduleIs(image, module, x, y, dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255)),
                         qPrintable(QStringLiteral("module %1,%2").arg(x).arg(y)));
            }
        }
    }

    void decodesTheId()
    {
        // The id as the UI's URI-component encoder writes it, with text beyond ASCII.
        const QString text = Link + QStringLiteral("&nome=Caffè");
        const QString id = QString::fromLatin1(QUrl::toPercentEncoding(text));
        QVERIFY(id.contains(QLatin1String("%3A%2F%2F")));
        QrImageProvider provider;
        QCOMPARE(provider.requestImage(id, nullptr, QSize(100, 100)),
                 QrImageProvider::render(text, 100));
        // render draws its text as given, so the encoded id must give another image. The check
        // would also fail if all these images came out null, which the comparison above would let
        // pass.
        QVERIFY(provider.requestImage(id, nullptr, QSize(100, 100))
                != QrImageProvider::render(id, 100));
    }

    void decodesBackToTheLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("numeric address") << Link;
        QTest::newRow("host name beyond ASCII")
            << QStringLiteral("http://sala-caff\u00e8-\u00fcber.local:8765/#pin=654321");
        QTest::newRow("not Latin") << QStringLiteral("http://\u0441\u0446\u0435\u043d\u0430"
                                                     "-\u821e\u53f0.local:8766/#pin=000111");
    }
    void decodesBackToTheLink()
    {
        QFETCH(QString, link);
        if (!TestSupport::hasQrReader())
            QSKIP("zbarimg is not installed (scripts/install-deps.sh installs zbar-tools)");
        // The image the panel asks for: the link percent-encoded as the image id.
        QrImageProvider provider;
        const QString id = QString::fromLatin1(QUrl::toPercentEncoding(link));
        QString error;
        QCOMPARE(TestSupport::readQr(provider.requestImage(id, nullptr, QSize(168, 168)), &error),
                 link);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Level MEDIUM holds at most 2331 bytes in the largest symbol, version 40, so 4000 letters do
    // not fit.
    void nullForNoText()
    {
        QrImageProvider provider;
        // Starts at a size that is not zero, so that the check below sees the provider write to
        // it.
        QSize size(5, 5);
        QVERIFY(provider.requestImage(QString(), &size, QSize(168, 168)).isNull());
        QCOMPARE(size, QSize(0, 0));
        // Too long for the largest symbol.
        QVERIFY(QrImageProvider::render(QString(4000, QLatin1Char('x')), 100).isNull());
    }
};

QTEST_MAIN(TestQrImageProvider)
#include "tst_qrimageprovider.moc"
