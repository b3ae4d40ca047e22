#pragma once

// ProPresenter 7 documents for tests, written field by field with the protocol-buffer writer: the
// top-level fields, cues with text elements and media URLs, cue groups and arrangements.

#include "common/protowriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProDocument {

// A nested identifier: a message whose field 1 holds the text.
inline QByteArray uuid(quint32 number, const QString &id)
{
    return Proto::message(number, {Proto::text(1, id)});
}

// An RTF document as ProPresenter writes one: tables first, then the body.
inline QByteArray rtf(const QByteArray &body)
{
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n"
                             "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}\n"
                             "{\\colortbl;\\red255\\green255\\blue255;}\n"
                             "{\\*\\expandedcolortbl;;}\n"
                             "\\pard\\qc\\f0\\fs120 \\cf1 ")
        + body + QByteArrayLiteral("}");
}

// Plain text as an RTF body: line breaks as paragraph marks, other characters than ASCII as
// Unicode control words.
inline QByteArray rtfBody(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            out += "\\par\n";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u < 0x80)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

// One text element of a slide; the position key is left out when not given.
inline QByteArray element(const QByteArray &rtfBytes, std::optional<double> position = {})
{
    QList<QByteArray> graphic;
    if (position)
        graphic << Proto::message(3, {Proto::message(1, {Proto::fixed64(2, *position)})});
    graphic << Proto::message(13, {Proto::bytes(5, rtfBytes)});
    return Proto::message(1, {Proto::message(1, graphic)});
}

// An action showing a slide made of the given elements, with an optional label.
inline QByteArray slideAction(const QList<QByteArray> &elements, const QString &label = QString())
{
    QList<QByteArray> fields;
    if (!label.isEmpty())
        fields << Proto::message(3, {Proto::text(2, label)});
    fields << Proto::message(23, {Proto::message(2, {Proto::message(1, elements)})});
    return Proto::message(10, fields);
}

// An action that shows a media file, its URL deep inside and followed by a field whose key is a
// control byte, so a raw scan ends the URL there.
inline QByteArray mediaAction(const QByteArray &url)
{
    return Proto::message(
        10, {Proto::message(20, {Proto::message(1, {Proto::bytes(1, url), Proto::integer(2, 1)})})});
}

// A cue (field 13) with its identifier, name and actions.
inline QByteArray cue(const QString &id, const QString &name, const QList<QByteArray> &actions)
{
    QList<QByteArray> fields{uuid(1, id)};
    if (!name.isEmpty())
        fields << Proto::text(2, name);
    fields << actions;
    return Proto::message(13, fields);
}

// A cue whose one slide holds one text element with the given text.
inline QByteArray textCue(const QString &id, const QString &name, const QString &text)
{
    return cue(id, name, {slideAction({element(rtf(rtfBody(text)))})});
}

// A cue group (field 12) naming cues by identifier.
inline QByteArray cueGroup(const QString &id, const QString &name, const QStringList &cueIds)
{
    QList<QByteArray> fields{Proto::message(1, {uuid(1, id), Proto::text(2, name)})};
    for (const QString &cueId : cueIds)
        fields << uuid(2, cueId);
    return Proto::message(12, fields);
}

// An arrangement (field 11) naming cue groups by identifier.
inline QByteArray arrangement(const QString &id, const QStringList &groupIds)
{
    QList<QByteArray> fields{uuid(1, id)};
    for (const QString &groupId : groupIds)
        fields << uuid(3, groupId);
    return Proto::message(11, fields);
}

inline QByteArray selectedArrangement(const QString &id)
{
    return uuid(10, id);
}

inline QByteArray title(const QString &text)
{
    return Proto::text(3, text);
}

// The CCLI block (field 14): authors, copyright and any number of song numbers.
inline QByteArray ccli(const QString &authors, const QString &copyright,
                       const QList<quint64> &numbers = {})
{
    QList<QByteArray> fields{Proto::text(1, authors), Proto::text(4, copyright)};
    for (const quint64 n : numbers)
        fields << Proto::integer(6, n);
    return Proto::message(14, fields);
}

inline QByteArray join(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (const QByteArray &field : fields)
        out += field;
    return out;
}

} // namespace ProDocument
