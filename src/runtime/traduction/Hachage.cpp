/*
 * Computes digests of memory and streams with QCryptographicHash and checks their length against
 * what the caller expects. HacherFlux passes a QBuffer to HacherBuffer and reads other devices in
 * blocks; both paths end in Resultat. The shared context is just an atomic flag, which each
 * hashing call sets again.
 */
#include "runtime/traduction/Hachage.h"

#include "runtime/traduction/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <atomic>
#include <cstring>
#include <optional>

namespace orv {

namespace {

std::atomic<bool> GContexte{false};

// Error code the platform gives for an unknown algorithm.
constexpr uint32_t NTE_BAD_ALGID = 0x80090008u;

// An unknown identifier raises before any data is read.
QCryptographicHash::Algorithm Algorithme(uint32_t AAlgorithme)
{
    switch (AAlgorithme) {
    case CALG_MD5: return QCryptographicHash::Md5;
    case CALG_SHA1: return QCryptographicHash::Sha1;
    case CALG_SHA_256: return QCryptographicHash::Sha256;
    case CALG_SHA_512: return QCryptographicHash::Sha512;
    default:
        throw Exception(Format(QString::fromUtf8(KMsgEchecHachage),
                               {TVarRec(static_cast<uint64_t>(NTE_BAD_ALGID)),
                                TVarRec(QStringLiteral("Algorithme spécifié non valide."))}));
    }
}

QByteArray Resultat(QCryptographicHash& h, int ATailleAttendue)
{
    QByteArray r = h.result();
    // Catches a mismatch between algorithm and expected size: CALG_SHA1 yields 20 bytes, so asking
    // for 16 raises.
    if (r.size() != ATailleAttendue)
        throw Exception(QString::fromUtf8(KMsgTailleHachage));
    return r;
}

} // namespace

void TSingletonCryptographieMS::Initialiser()
{
    // Qt's hashing needs no provider context: acquiring it always succeeds.
    GContexte = true;
}

bool TSingletonCryptographieMS::EstInitialise()
{
    return GContexte;
}

void TSingletonCryptographieMS::FinaliserClasse()
{
    GContexte = false;
}

QByteArray HacherBuffer(uint32_t AAlgorithme, const void* ADonnees, qint64 ALongueur, int ATailleAttendue)
{
    TSingletonCryptographieMS::Initialiser();
    QCryptographicHash h(Algorithme(AAlgorithme));
    // With a zero or negative length the pointer is not read, and the result is the digest of
    // empty input.
    if (ALongueur > 0)
        h.addData(QByteArrayView(static_cast<const char*>(ADonnees), ALongueur));
    return Resultat(h, ATailleAttendue);
}

QByteArray HacherFlux(uint32_t AAlgorithme, QIODevice& AFlux, int ATailleAttendue)
{
    // Takes the buffer's whole content whatever its position, which is never moved.
    if (auto* memoire = qobject_cast<QBuffer*>(&AFlux)) {
        const QByteArray& d = memoire->data();
        return HacherBuffer(AAlgorithme, d.constData(), d.size(), ATailleAttendue);
    }
    TSingletonCryptographieMS::Initialiser();
    QCryptographicHash h(Algorithme(AAlgorithme));
    const qint64 position = AFlux.pos();
    // Puts the position back on every exit, including the exceptions below, so it must be set up
    // before seek(0).
    struct Restaurer
    {
        QIODevice& f;
        qint64 p;
        ~Restaurer() { f.seek(p); }
    } restaurer{AFlux, position};
    // A sequential device cannot be rewound, so it is refused rather than hashed from the middle.
    if (AFlux.isSequential() || !AFlux.seek(0))
        throw Exception(Format(QString::fromUtf8(KMsgEchecHachage),
                               {TVarRec(static_cast<uint64_t>(0x80070019u)), TVarRec(AFlux.errorString())}));
    constexpr qint64 KBloc = 16384;
    QByteArray bloc(KBloc, Qt::Uninitialized);
    for (;;) {
        const qint64 lu = AFlux.read(bloc.data(), KBloc);
        if (lu < 0)
            throw Exception(Format(QString::fromUtf8(KMsgEchecHachage),
                                   {TVarRec(static_cast<uint64_t>(0x8007001Eu)), TVarRec(AFlux.errorString())}));
        if (lu == 0)
            break;
        // Only the lu bytes just read count, as the rest of the block is uninitialised or left
        // from the previous turn. A stream of 16,385 bytes gives reads of 16,384, 1 and 0.
        h.addData(QByteArrayView(bloc.constData(), lu));
    }
    return Resultat(h, ATailleAttendue);
}

TypeMD5 HacherFluxMD5(QIODevice& AFlux)
{
    const QByteArray d = HacherFlux(CALG_MD5, AFlux, 16);
    TypeMD5 r{};
    // The copy cannot run past the digest: HacherFlux has already raised unless it holds exactly
    // 16 bytes.
    std::memcpy(r.data(), d.constData(), r.size());
    return r;
}

QString OctetsEnHexa(const TypeMD5& ADigest)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(ADigest.data()), static_cast<qsizetype>(ADigest.size()))
            .toHex()
            .toUpper());
}

bool MD5Egaux(const TypeMD5& A, const TypeMD5& B)
{
    return A == B;
}

} // namespace orv
