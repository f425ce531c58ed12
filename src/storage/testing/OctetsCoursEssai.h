#pragma once
// Test helpers: stored bytes written by hand, little-endian.
//
//   QByteArray a = Octets().U32(7).U8(2).Texte("abc").Donnees;

#include "core/outils/CryptageBuffer.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace orv::test {

struct Octets
{
    QByteArray Donnees;

    Octets& U8(uint32_t AValeur)
    {
        Donnees.append(char(AValeur & 0xFF));
        return *this;
    }
    Octets& U16(uint32_t AValeur) { return U8(AValeur).U8(AValeur >> 8); }
    Octets& U32(uint32_t AValeur) { return U16(AValeur & 0xFFFF).U16(AValeur >> 16); }
    Octets& U64(uint64_t AValeur) { return U32(uint32_t(AValeur)).U32(uint32_t(AValeur >> 32)); }
    Octets& F64(double AValeur)
    {
        uint64_t v = 0;
        std::memcpy(&v, &AValeur, 8);
        return U64(v);
    }
    // A string: its UTF-8 byte count, then the bytes.
    Octets& Texte(const QString& ATexte)
    {
        const QByteArray utf8 = ATexte.toUtf8();
        U32(uint32_t(utf8.size()));
        Donnees.append(utf8);
        return *this;
    }
    // An 8-bit short string of capacity N: the length byte, then N bytes.
    Octets& ChaineAnsi(const QByteArray& ATexte, int ACapacite)
    {
        U8(uint32_t(ATexte.size()));
        Donnees.append(ATexte.left(ACapacite));
        Donnees.append(QByteArray(ACapacite - std::min<int>(ACapacite, int(ATexte.size())), '\0'));
        return *this;
    }
    Octets& Brut(const QByteArray& AOctets)
    {
        Donnees.append(AOctets);
        return *this;
    }
    Octets& Zeros(int ANombre) { return Brut(QByteArray(ANombre, '\0')); }
    Octets& Canary() { return Brut(QByteArrayLiteral("ArTi")); }
};

// A login of the older files: ATexte in Windows-1252, scrambled in a block of ATaille bytes.
inline QByteArray LoginAncien(const QString& ATexte, uint32_t ATaille = 36)
{
    const QByteArray octets = VersCp1252(ATexte);
    QByteArray bloc(qsizetype(ATaille), '\0');
    CrypterDonnees(octets.constData(), uint32_t(octets.size()), bloc.data(), true, ATaille);
    return bloc;
}

// The message of an error and of every error under it, one a line; empty for none.
inline QString TexteErreurParLigne(const IPtr<IErreur>& AErreur)
{
    if (!AErreur)
        return QString();
    QString t = AErreur->GetStrMessage();
    for (const IPtr<IResultat>& r : AErreur->Descendants())
        t += QLatin1Char('\n') + r->GetStrMessage();
    return t;
}

} // namespace orv::test
