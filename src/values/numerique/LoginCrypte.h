#pragma once
// Logins of the users base, held enciphered: 68 bytes, at most 32 characters. A login is stored
// trimmed and in upper case, so "abc", " ABC " and "Abc" are the same login.

#include "values/numerique/ValeurCryptee.h"

#include <QByteArrayView>
#include <QString>

namespace orv {

class TypeLoginCrypte : public TValeurCryptee<68>
{
public:
    // An empty login.
    TypeLoginCrypte() { Affecter(QString()); }

    // Stores the text trimmed and upper-cased (program locale), cut to 32 characters.
    void Affecter(const QString& ATexte);

    // -1, 0 or 1 on the deciphered texts, case ignored.
    static int Comparer(const TypeLoginCrypte& A, const TypeLoginCrypte& B) { return TValeurCryptee::Comparer(A, B); }
    static bool Egal(const TypeLoginCrypte& A, const TypeLoginCrypte& B) { return Comparer(A, B) == 0; }

    // A login of the older files: a single-byte block of the same cipher, Windows-1252 text.
    void DepuisAncienneForme(QByteArrayView AAncienBloc);
};
static_assert(sizeof(TypeLoginCrypte) == 68, "an enciphered login is a flat 68-byte record");

class TComparerLoginCrypte
{
public:
    TComparerLoginCrypte() = delete;
    static int ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B)
    {
        return TypeLoginCrypte::Comparer(A, B);
    }
};

} // namespace orv
