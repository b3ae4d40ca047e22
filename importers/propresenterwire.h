#pragma once

// The wire-level pieces of the ProPresenter reader: a schema-less protocol-buffer field reader and
// the reading of one cue. Only the reader's own sources and its tests include this header.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace ProPresenter {

// One decoded field. Every value member is reset before a field is decoded.
struct Field
{
    quint32 number = 0;
    quint32 wireType = 0;
    quint64 varint = 0;     // wire type 0
    QByteArrayView bytes;   // wire type 2: a view into the reader's data
    quint64 fixed64 = 0;    // wire type 1, little-endian
};

// Walks the fields of one message. Stops for good (ok false) on anything it cannot decode.
struct Reader
{
    QByteArrayView data;
    qint64 pos = 0;
    bool ok = true;

    bool varint(quint64 &value);
    bool next(Field &field);
};

// Payloads of every length-delimited field with this number, in order.
QList<QByteArrayView> all(QByteArrayView message, quint32 number);

// Payload of the first length-delimited field with this number; empty when there is none.
QByteArrayView first(QByteArrayView message, quint32 number);

// A field's bytes as text.
inline QString text(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

// One cue of a document.
struct ProSlide
{
    QString uuid;
    QString name;
    QString text;
    QString mediaPath;
};

ProSlide readCue(QByteArrayView cue);

// Local path of the first picture or video "file://" URL in the raw cue bytes; empty when none.
QString firstMediaFile(QByteArrayView cue);

} // namespace ProPresenter
