/*
 * Computes SHA-1 along one of two paths, chosen once in the constructor: the processor's
 * instructions, or Qt's hash for the whole life of the object. On the fast path addData()
 * compresses full 64-byte blocks straight from the input and keeps the remainder, at most 63
 * bytes, for the next call. result() then adds the padding and the length to that remainder and
 * compresses it into the final state.
 */
#include "sha1.h"

#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define BREVANO_SHA_INSTRUCTIONS 1
#include <immintrin.h>
#endif

namespace {

#if defined(BREVANO_SHA_INSTRUCTIONS)

// compressWithSha() is built for all three instruction sets, so one missing set rules out the fast
// path. The static keeps the answer after the first call.
bool processorHasSha()
{
    static const bool has = __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1")
                            && __builtin_cpu_supports("ssse3");
    return has;
}

// Four rounds with the round function of group `Function` (0–3); the instruction takes it as an
// immediate.
template<int Function>
__attribute__((target("sha,sse4.1,ssse3"))) inline __m128i rounds(__m128i abcd, __m128i e)
{
    return _mm_sha1rnds4_epu32(abcd, e, Function);
}

__attribute__((target("sha,sse4.1,ssse3"))) void compressWithSha(std::uint32_t state[5],
                                                                 const unsigned char *data,
                                                                 qsizetype count)
{
    // Words are big-endian in the message and held highest lane first in the registers.
    const __m128i order = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    // 0x1B reverses the four words, so state[0] sits in the highest lane, where the SHA
    // instructions expect A. The same shuffle undoes it at the end.
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state)),
                                     0x1B);
    __m128i e0 = _mm_set_epi32(int(state[4]), 0, 0, 0);

    for (qsizetype block = 0; block < count; ++block, data += 64) {
        const __m128i abcdBefore = abcd;
        const __m128i eBefore = e0;
        // The message schedule, four words to a register, in a ring of the last four.
        __m128i w[4];
        for (int i = 0; i < 4; ++i) {
            w[i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * i)), order);
        }
        // Only the first group adds E to the words directly; later groups derive it from the
        // earlier ABCD through sha1nexte.
        __m128i e = _mm_add_epi32(e0, w[0]);
        __m128i previous = abcd;
        for (int group = 0; group < 20; ++group) {
            previous = abcd;
            // Twenty groups of four rounds make 80, and the function changes every 20 rounds:
            // group 7, rounds 28 to 31, gives 7 / 5 = 1.
            switch (group / 5) {
            case 0:
                abcd = rounds<0>(abcd, e);
                break;
            case 1:
                abcd = rounds<1>(abcd, e);
                break;
            case 2:
                abcd = rounds<2>(abcd, e);
                break;
            default:
                abcd = rounds<3>(abcd, e);
                break;
            }
            if (group == 19)
                break;
            const int next = group + 1;
            if (next >= 4) {
                // The slot to overwrite holds the oldest four words. For next = 5 it is w[1] with
                // words 4 to 7, followed by w[2], w[3] and w[0], and it becomes words 20 to 23.
                __m128i &slot = w[next % 4];
                slot = _mm_sha1msg2_epu32(
                    _mm_xor_si128(_mm_sha1msg1_epu32(slot, w[(next + 1) % 4]), w[(next + 2) % 4]),
                    w[(next + 3) % 4]);
            }
            e = _mm_sha1nexte_epu32(previous, w[next % 4]);
        }
        // The A from before the last four rounds, rotated, is the new E; sha1nexte adds the
        // block's starting E in the same step.
        e0 = _mm_sha1nexte_epu32(previous, eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }

    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = std::uint32_t(_mm_extract_epi32(e0, 3));
}

#endif

} // namespace

Sha1::Sha1()
    : m_state{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}
{
#if defined(BREVANO_SHA_INSTRUCTIONS)
    m_fast = processorHasSha();
#endif
}

void Sha1::addData(QByteArrayView data)
{
    if (!m_fast) {
        m_slow.addData(data);
        return;
    }
    if (data.isEmpty())
        return;
    m_length += quint64(data.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    qsizetype left = data.size();
    // A started block must be completed first, since its bytes come before the new ones.
    if (m_pendingSize > 0) {
        const qsizetype taken = qMin(left, qsizetype(64) - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, bytes, size_t(taken));
        m_pendingSize += taken;
        bytes += taken;
        left -= taken;
        if (m_pendingSize < 64)
            return;
        compress(m_pending, 1);
        m_pendingSize = 0;
    }
    const qsizetype whole = left / 64;
    if (whole > 0)
        compress(bytes, whole);
    bytes += whole * 64;
    left -= whole * 64;
    std::memcpy(m_pending, bytes, size_t(left));
    m_pendingSize = left;
}

QByteArray Sha1::result()
{
    if (!m_fast)
        return m_slow.result();
    const quint64 bits = m_length * 8;
    unsigned char tail[128] = {};
    std::memcpy(tail, m_pending, size_t(m_pendingSize));
    tail[m_pendingSize] = 0x80;
    // The padding needs one byte for 0x80 and eight for the length. With 55 bytes pending that
    // makes 64 and fits one block; with 56 it makes 65 and takes two.
    const qsizetype tailSize = m_pendingSize + 1 + 8 <= 64 ? 64 : 128;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress(tail, tailSize / 64);
    QByteArray digest(20, Qt::Uninitialized);
    // Each state word is written highest byte first, so digest[4] is the top byte of m_state[1].
    for (int i = 0; i < 5; ++i) {
        for (int b = 0; b < 4; ++b)
            digest[4 * i + b] = char(m_state[i] >> (24 - 8 * b));
    }
    return digest;
}

QByteArray Sha1::hash(QByteArrayView data)
{
    Sha1 sha;
    sha.addData(data);
    return sha.result();
}

// Called only when m_fast is set, which cannot happen in a build without the instructions.
void Sha1::compress(const unsigned char *blocks, qsizetype count)
{
#if defined(BREVANO_SHA_INSTRUCTIONS)
    compressWithSha(m_state, blocks, count);
#else
    Q_UNUSED(blocks);
    Q_UNUSED(count);
#endif
}
