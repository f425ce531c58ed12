#pragma once
// The common part of enciphered logins and passwords: a flat block of L bytes made by the buffer
// cipher (4 random leading bytes, then the text's UTF-16 code units combined with the key stream).
// The text is never held in the record. Two blocks of the same text differ byte for byte, so
// equality always goes through the deciphered texts, compared ignoring case.

#include "core/outils/CryptageBuffer.h"
#include "core/outils/Hexa.h"
#include "platform/rtl/Exception.h"
#include "values/numerique/ChaineCourte.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orv {

template <uint32_t L>
class TValeurCryptee
{
    static_assert(L > 4 && (L - 4) % 2 == 0, "the enciphered text is a whole number of UTF-16 units");

public:
    static constexpr uint32_t Taille = L;
    // Characters a block carries.
    static constexpr qsizetype NombreCaracteres = (L - 4) / 2;

    // The deciphered text.
    QString EnChaine() const
    {
        QString texte;
        DecrypterChaine(FValeurCryptee.data(), L, texte);
        return texte;
    }

    // The block as 2L upper-case hexadecimal digits.
    QString EnHexa() const { return BufferEnHexa(FValeurCryptee.data(), L); }

    // The block from 2L hexadecimal digits; EConvertError on a bad text, which leaves the value
    // as it was.
    void DepuisHexa(const QString& ATexte)
    {
        std::array<uint8_t, L> bloc{};
        HexaEnBuffer(ATexte, bloc.data(), L);
        FValeurCryptee = bloc;
    }

    // The stored record: the L bytes as they are.
    QByteArray Image() const { return QByteArray(reinterpret_cast<const char*>(FValeurCryptee.data()), L); }
    // EReadError when the size is not L bytes.
    void DepuisImage(QByteArrayView AImage)
    {
        if (AImage.size() != qsizetype(L))
            chaine_courte::LeverImageIncorrecte(AImage.size(), L);
        std::copy_n(reinterpret_cast<const uint8_t*>(AImage.data()), L, FValeurCryptee.begin());
    }

    std::array<uint8_t, L> FValeurCryptee{};

protected:
    // Enciphers the text cut to what the block carries, never in the middle of a character.
    void Stocker(const QString& ATexte)
    {
        const qsizetype l = chaine_courte::LongueurCoupee(ATexte, NombreCaracteres);
        CrypterChaine(l == ATexte.size() ? ATexte : ATexte.left(l), FValeurCryptee.data(), L);
    }

    static int Comparer(const TValeurCryptee& A, const TValeurCryptee& B)
    {
        const int c = ComparerChainesCryptees(A.FValeurCryptee.data(), B.FValeurCryptee.data(), L);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }

    // The text of a block in the older single-byte form, converted from Windows-1252; the
    // deciphered bytes are wiped once converted.
    static QString TexteAncienneForme(QByteArrayView AAncienBloc)
    {
        QByteArray octets;
        DecrypterChaineAnsi(AAncienBloc.data(), uint32_t(AAncienBloc.size()), octets);
        QString texte = chaine_courte::DepuisAnsi(reinterpret_cast<const uint8_t*>(octets.constData()), octets.size());
        octets.fill('\0');
        return texte;
    }
};

} // namespace orv
