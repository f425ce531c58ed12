#pragma once
// Digests of buffers and streams (MD5 in practice): to tell whether a language module must be
// fetched again, to describe external files, to compare streams. The platform's cryptographic
// provider is replaced by QCryptographicHash; the provider singleton keeps its operations so that
// start-up still acquires "the context" once and reports its failure the same way.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <array>
#include <cstdint>

namespace orv {

// Algorithm identifiers, as the rest of the program names them.
inline constexpr uint32_t CALG_MD5 = 0x8003;
inline constexpr uint32_t CALG_SHA1 = 0x8004;
inline constexpr uint32_t CALG_SHA_256 = 0x800C;
inline constexpr uint32_t CALG_SHA_512 = 0x800E;

using TypeMD5 = std::array<uint8_t, 16>;

class TSingletonCryptographieMS
{
public:
    static void Initialiser();
    static bool EstInitialise();
    static void FinaliserClasse();
};

// Digest of ALongueur bytes; raises when the digest does not have ATailleAttendue bytes.
QByteArray HacherBuffer(uint32_t AAlgorithme, const void* ADonnees, qint64 ALongueur, int ATailleAttendue);
// Digest of the whole content of a stream, read from its start in blocks of 16,384 bytes; its
// position is restored. A memory stream (QBuffer) is hashed in place.
QByteArray HacherFlux(uint32_t AAlgorithme, QIODevice& AFlux, int ATailleAttendue);
TypeMD5 HacherFluxMD5(QIODevice& AFlux);
// 32 upper-case hexadecimal characters.
QString OctetsEnHexa(const TypeMD5& ADigest);
bool MD5Egaux(const TypeMD5& A, const TypeMD5& B);

} // namespace orv
