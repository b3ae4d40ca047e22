// Makes the demo folder that a new library is seeded from: background pictures, one looping
// background video, the notice pictures of every language and a countdown video. Everything is
// drawn here, so the repository holds no media.
//
// Usage: brevano_demomaker TARGET_FOLDER NAMES_JSON

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QSize kPicture(1920, 1080);

// Numbers in a QuickTime file are big-endian whatever the machine, so each one goes through this
// function or its 16-bit twin.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The building block of the file: a size, a four-character type and the body. The size counts its
// own eight header bytes, so a body of 12 bytes gives an atom of 20. The type must have four
// characters, because exactly four are read, and the size field holds 32 bits.
QByteArray atom(const char *type, const QByteArray &body)
{
    return be32(quint32(body.size() + 8)) + QByteArray(type, 4) + body;
}

// An atom whose body begins with a version byte and 24 bits of flags, written here as one word.
// Flags must stay below 2^24 to leave the version at 0.
QByteArray fullAtom(const char *type, quint32 flags, const QByteArray &body)
{
    return atom(type, be32(flags) + body);
}

// The identity transform, row by row. The ones on the diagonal look different because the last
// column is 2.30 fixed point and the others are 16.16.
QByteArray matrix()
{
    return be32(0x00010000) + be32(0) + be32(0) + be32(0) + be32(0x00010000) + be32(0) + be32(0)
           + be32(0) + be32(0x40000000);
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// A QuickTime movie of Motion-JPEG frames, one chunk, every frame shown for 1/fps second: what
// both media back ends of the program read without any codec beyond JPEG.
QByteArray motionJpegMovie(const QList<QByteArray> &frames, QSize size, int fps)
{
    // A hundred time units to a frame: at 25 frames a second the scale is 2500, and 75 frames last
    // 7500 units, which is three seconds.
    const quint32 timescale = quint32(fps) * 100;
    const quint32 frameTime = 100;
    const quint32 duration = quint32(frames.size()) * frameTime;

    const QByteArray ftyp = atom("ftyp", QByteArray("qt  ") + be32(0x200) + QByteArray("qt  "));
    QByteArray data;
    for (const QByteArray &frame : frames)
        data += frame;
    const QByteArray mdat = atom("mdat", data);
    // Where the first frame starts, counted from the beginning of the file: the whole ftyp atom,
    // 20 bytes, and the 8-byte header of mdat give 28. This holds only while mdat directly follows
    // ftyp in the returned bytes.
    const quint32 dataOffset = quint32(ftyp.size() + 8);

    // The movie header. Its last field is the next free track number, 2, since the only track
    // below is number 1.
    const QByteArray mvhd = fullAtom(
        "mvhd", 0,
        be32(0) + be32(0) + be32(timescale) + be32(duration) + be32(0x00010000) + be16(0x0100)
            + QByteArray(10, '\0') + matrix() + QByteArray(24, '\0') + be32(2));
    // The track header: flags 3 mark the track as enabled and used in the movie. Its duration is
    // in movie time units, and width and height are 16.16 fixed point, hence the shifts.
    const QByteArray tkhd = fullAtom(
        "tkhd", 0x3,
        be32(0) + be32(0) + be32(1) + be32(0) + be32(duration) + QByteArray(8, '\0') + be16(0)
            + be16(0) + be16(0) + be16(0) + matrix() + be32(quint32(size.width()) << 16)
            + be32(quint32(size.height()) << 16));
    // The media has a time scale of its own in this format. It is given the movie's, so one
    // duration serves all three headers; if they ever differ, each duration needs converting.
    const QByteArray mdhd = fullAtom("mdhd", 0,
                                     be32(0) + be32(0) + be32(timescale) + be32(duration)
                                         + be16(0x55C4) + be16(0));
    const QByteArray hdlr = fullAtom("hdlr", 0,
                                     QByteArray("mhlr") + QByteArray("vide") + be32(0) + be32(0)
                                         + be32(0) + QByteArray(1, '\0'));
    const QByteArray vmhd = fullAtom("vmhd", 1, be16(0) + be16(0) + be16(0) + be16(0));
    // The single data reference has flag 1, meaning that the frames are in this same file, so it
    // carries no path.
    const QByteArray dinf =
        atom("dinf", fullAtom("dref", 0, be32(1) + fullAtom("alis", 1, QByteArray())));

    // A fixed field of 32 bytes holding a counted string: the length 12 first, then the 12
    // characters, then zeros. The replacement swaps as many bytes as it puts in, which keeps the
    // field at 32; another length would shift the fields after it.
    QByteArray compressor(32, '\0');
    const QByteArray name("Photo - JPEG");
    compressor[0] = char(name.size());
    compressor.replace(1, name.size(), name);
    // Describes the frames as JPEG pictures. The 1 after the six reserved bytes points to the
    // single data reference above, and the size must fit in 16 bits each way. Fields are found by
    // position alone, so none may be dropped or reordered.
    const QByteArray sampleEntry =
        atom("jpeg", QByteArray(6, '\0') + be16(1) + be16(0) + be16(0) + be32(0) + be32(0)
                         + be32(512) + be16(quint16(size.width())) + be16(quint16(size.height()))
                         + be32(72 << 16) + be32(72 << 16) + be32(0) + be16(1) + compressor
                         + be16(24) + be16(0xFFFF));
    const QByteArray stsd = fullAtom("stsd", 0, be32(1) + sampleEntry);
    // One run covers the film: all frames last the same time.
    const QByteArray stts = fullAtom("stts", 0, be32(1) + be32(quint32(frames.size())) + be32(frameTime));
    // From chunk 1 on, each chunk holds all the frames, described by sample description 1. This
    // goes with the single offset in stco.
    const QByteArray stsc =
        fullAtom("stsc", 0, be32(1) + be32(1) + be32(quint32(frames.size())) + be32(1));
    // JPEG frames differ in size, so the common size in stsz is 0 and one entry per frame follows.
    // A player adds them up to find a frame: after frames of 1000 and 1200 bytes, the third starts
    // at 28 + 2200 = 2228. The entries must be in the order in which the frames were joined.
    QByteArray sizes;
    for (const QByteArray &frame : frames)
        sizes += be32(quint32(frame.size()));
    const QByteArray stsz = fullAtom("stsz", 0, be32(0) + be32(quint32(frames.size())) + sizes);
    const QByteArray stco = fullAtom("stco", 0, be32(1) + be32(dataOffset));
    const QByteArray stbl = atom("stbl", stsd + stts + stsc + stsz + stco);
    const QByteArray minf = atom("minf", vmhd + dinf + stbl);
    const QByteArray mdia = atom("mdia", mdhd + hdlr + minf);
    const QByteArray trak = atom("trak", tkhd + mdia);
    const QByteArray moov = atom("moov", mvhd + trak);
    return ftyp + mdat + moov;
}

// A short write returns before the commit, so an older file at the path stays as it was.
bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool save(const QString &path, const QImage &image)
{
    return write(path, jpeg(image));
}

QImage canvas(QSize size, const QColor &top, const QColor &bottom)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    painter.fillRect(image.rect(), ground);
    return image;
}

// Fades from the colour to the same colour fully transparent at the rim, so the disc shows no
// edge. It leaves the painter without a pen and with the gradient as its brush; a caller that
// draws something else afterwards must set its own.
void glow(QPainter &painter, QPointF centre, double radius, QColor colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    colour.setAlpha(0);
    gradient.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

QImage aurora()
{
    QImage image = canvas(kPicture, QColor(8, 16, 40), QColor(4, 30, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor bands[] = {QColor(60, 220, 160, 90), QColor(90, 140, 255, 70),
                            QColor(180, 90, 230, 60)};
    // Each band is a sine line sampled every 40 pixels, 90 pixels up and down around the heights
    // 300, 420 and 540. The path runs on along the right and top edges and is stroked, not filled.
    for (int band = 0; band < 3; ++band) {
        QPainterPath path;
        path.moveTo(0, 300 + band * 120);
        for (int x = 0; x <= kPicture.width(); x += 40)
            path.lineTo(x, 300 + band * 120 + 90 * std::sin(x / 260.0 + band * 1.7));
        path.lineTo(kPicture.width(), 0);
        path.lineTo(0, 0);
        painter.setPen(QPen(bands[band], 70, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return image;
}

QImage bokeh()
{
    QImage image = canvas(kPicture, QColor(30, 14, 40), QColor(12, 10, 24));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fixed seed gives the same sequence of numbers at every run. One more draw inside the loop
    // would change all the lights after it.
    QRandomGenerator random(7);
    for (int i = 0; i < 60; ++i) {
        const QPointF centre(random.bounded(kPicture.width()), random.bounded(kPicture.height()));
        const QColor colour = QColor::fromHsv(20 + random.bounded(40), 160, 255, 70);
        glow(painter, centre, 40 + random.bounded(120), colour);
    }
    return image;
}

QImage nuvole()
{
    QImage image = canvas(kPicture, QColor(110, 160, 215), QColor(205, 225, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(11);
    for (int i = 0; i < 40; ++i) {
        // Centres keep to heights 150 to 849 and the radii run from 120 to 279, so the faint discs
        // overlap into clouds.
        const QPointF centre(random.bounded(kPicture.width()), 150 + random.bounded(700));
        glow(painter, centre, 120 + random.bounded(160), QColor(255, 255, 255, 110));
    }
    return image;
}

QImage particelle()
{
    QImage image = canvas(kPicture, QColor(6, 10, 22), QColor(14, 22, 44));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(13);
    for (int i = 0; i < 400; ++i) {
        const QPointF centre(random.bounded(kPicture.width()), random.bounded(kPicture.height()));
        // Radii of 3 to 12 pixels make dots where the same function makes clouds with large ones.
        glow(painter, centre, 3 + random.bounded(10), QColor(140, 200, 255, 200));
    }
    return image;
}

QImage plexus()
{
    QImage image = canvas(kPicture, QColor(10, 12, 30), QColor(20, 8, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(17);
    QList<QPointF> points;
    for (int i = 0; i < 90; ++i)
        points << QPointF(random.bounded(kPicture.width()), random.bounded(kPicture.height()));
    for (const QPointF &a : points) {
        for (const QPointF &b : points) {
            const double distance = std::hypot(a.x() - b.x(), a.y() - b.y());
            // The lower bound skips a point paired with itself. Nearer points get a stronger line:
            // at distance 130 the alpha is 120 * (1 - 0.5) = 60. Each pair comes up in both
            // directions, so its line is painted twice and looks denser than that.
            if (distance > 0 && distance < 260) {
                painter.setPen(QPen(QColor(120, 150, 255, int(120 * (1 - distance / 260))), 2));
                painter.drawLine(a, b);
            }
        }
    }
    // The points come after all the lines, so that they lie on top of them.
    for (const QPointF &point : points)
        glow(painter, point, 9, QColor(200, 220, 255, 230));
    return image;
}

// One frame of the looping waves: the phase runs once round the circle over the loop, so the
// last frame leads into the first.
QImage waves(QSize size, double phase)
{
    QImage image = canvas(size, QColor(4, 28, 60), QColor(2, 60, 90));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int layer = 0; layer < 5; ++layer) {
        QPainterPath path;
        const double base = size.height() * (0.35 + layer * 0.13);
        path.moveTo(0, size.height());
        for (int x = 0; x <= size.width(); x += 8) {
            // The phase is multiplied only by 1, -1 or 2, so each sine is back at its start after
            // a full turn. A fraction there would make the loop jump. Odd and even layers move in
            // opposite directions.
            const double y = base
                + 22 * std::sin(x / (90.0 + layer * 25) + phase * (layer % 2 ? 1 : -1) + layer)
                + 10 * std::sin(x / 41.0 + 2 * phase);
            path.lineTo(x, y);
        }
        // Closing along the bottom edge fills everything below the wave; the layers are
        // translucent and build up towards the bottom.
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40 + layer * 25, 120 + layer * 20, 190 + layer * 10, 70));
        painter.drawPath(path);
    }
    return image;
}

QImage notice(const QString &title, int index)
{
    static const QColor grounds[] = {QColor(196, 98, 45), QColor(47, 143, 131),
                                     QColor(84, 92, 190)};
    QImage image = canvas(kPicture, grounds[index % 3], grounds[index % 3].darker(180));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text box leaves 120 pixels free on each side, and a long title wraps inside it.
    painter.drawText(image.rect().adjusted(120, 0, -120, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     title);
    return image;
}

QImage countdownFrame(QSize size, int secondsLeft)
{
    QImage image = canvas(size, QColor(20, 20, 26), QColor(8, 8, 10));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(242, 160, 74));
    // The seconds are padded to two digits: 10 shows as 0:10 and 9 as 0:09.
    painter.drawText(image.rect(), Qt::AlignCenter,
                     QStringLiteral("%1:%2").arg(secondsLeft / 60).arg(secondsLeft % 60, 2, 10,
                                                                         QLatin1Char('0')));
    return image;
}

} // namespace

// Exits with 2 for wrong arguments and with 1 when the names file cannot be opened or something
// could not be written. A failed write does not stop the run: the remaining files are still tried.
int main(int argc, char **argv)
{
    // Drawing needs no screen; the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform setting when it is made, so the variable has to be set before. It must
    // exist before the notices and the countdown, because drawing text needs the application's
    // fonts.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "uso: brevano_demomaker CARTELLA nomi.json\n";
        return 2;
    }
    const QDir target(arguments.at(1));
    QFile namesFile(arguments.at(2));
    if (!namesFile.open(QIODevice::ReadOnly)) {
        err << "nomi non leggibili: " << arguments.at(2) << '\n';
        return 1;
    }
    // Content that is not a JSON object gives an empty object here, which leaves only the Italian
    // notices.
    const QJsonObject names = QJsonDocument::fromJson(namesFile.readAll()).object();

    bool ok = QDir().mkpath(target.filePath(QStringLiteral("sfondi")));
    const QList<std::pair<QString, std::function<QImage()>>> pictures{
        {QStringLiteral("Aurora"), aurora},   {QStringLiteral("Bokeh"), bokeh},
        {QStringLiteral("Nuvole"), nuvole},   {QStringLiteral("Particelle"), particelle},
        {QStringLiteral("Plexus"), plexus}};
    // The save stands to the left of the old result; the other way round, one failure would skip
    // all later pictures.
    for (const auto &[name, draw] : pictures)
        ok = save(target.filePath(QStringLiteral("sfondi/%1.jpg").arg(name)), draw()) && ok;

    // Three seconds of waves at 25 frames a second, small enough to stay light.
    const QSize videoSize(960, 540);
    const int fps = 25;
    const int frameCount = 3 * fps;
    QList<QByteArray> frames;
    // Frame i stands at i/75 of the circle. The last one is at 74/75, a step short of the full
    // turn, so the first frame is not shown twice when the video loops.
    for (int i = 0; i < frameCount; ++i)
        frames << jpeg(waves(videoSize, 2 * kPi * i / frameCount));
    ok = write(target.filePath(QStringLiteral("sfondi/Onde.mov")),
               motionJpegMovie(frames, videoSize, fps))
         && ok;

    // The notices: Italian, and every language the names file knows.
    QMap<QString, QStringList> titles{
        {QStringLiteral("it"),
         {QStringLiteral("Benvenuti"), QStringLiteral("Cena comunitaria"),
          QStringLiteral("Battesimi")}}};
    for (auto it = names.begin(); it != names.end(); ++it) {
        const QJsonArray list =
            it.value().toObject().value(QStringLiteral("avvisi")).toObject().value(
                QStringLiteral("immagini")).toArray();
        // Only a list of exactly three titles counts, because the loop below reads three. A
        // language without one gets no folder, and an "it" entry in the file replaces the built-in
        // titles.
        if (list.size() == 3)
            titles.insert(it.key(), {list.at(0).toString(), list.at(1).toString(),
                                     list.at(2).toString()});
    }
    for (auto it = titles.begin(); it != titles.end(); ++it) {
        ok = QDir().mkpath(target.filePath(it.key())) && ok;
        // Files are numbered from 1 and the index from 0: the first Italian notice is
        // it/avviso-1.jpg on the first ground colour.
        for (int n = 0; n < 3; ++n) {
            ok = save(target.filePath(QStringLiteral("%1/avviso-%2.jpg").arg(it.key()).arg(n + 1)),
                      notice(it.value().at(n), n))
                 && ok;
        }
    }

    // Ten seconds counted down, two frames a second.
    const QSize countdownSize(640, 360);
    QList<QByteArray> countdown;
    // The whole-number division shows each second for two frames: frames 0 and 1 show 10, frames
    // 18 and 19 show 1. The film ends there, without a zero.
    for (int i = 0; i < 20; ++i)
        countdown << jpeg(countdownFrame(countdownSize, 10 - i / 2));
    ok = write(target.filePath(QStringLiteral("countdown.mp4")),
               motionJpegMovie(countdown, countdownSize, 2))
         && ok;

    // What was written stays in the folder; only the exit code and the message tell that it is
    // incomplete.
    if (!ok) {
        err << "cartella demo incompleta: " << target.path() << '\n';
        return 1;
    }
    return 0;
}
