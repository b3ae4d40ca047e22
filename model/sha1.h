#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <cstdint>

// SHA-1 with the processor's own SHA instructions where it has them, Qt's hash elsewhere: the
// fingerprints of a collect are read beside the copy and must not be slower than it.
class Sha1
{
public:
    Sha1();

    void addData(QByteArrayView data);
    // The 20-byte digest; the object is spent afterwards.
    QByteArray result();

    static QByteArray hash(QByteArrayView data);

private:
    void compress(const unsigned char *blocks, qsizetype count);

    bool m_fast = false;
    std::uint32_t m_state[5];
    unsigned char m_pending[64];
    qsizetype m_pendingSize = 0;
    quint64 m_length = 0;
    QCryptographicHash m_slow{QCryptographicHash::Sha1};
};
