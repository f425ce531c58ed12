#pragma once
// Passwords of the users base, held enciphered: 28 bytes, at most 12 characters. Comparisons
// ignore case whether or not the password was stored upper-cased. The clear text only ever
// leaves the record through EnChaine, for the code that checks it.

#include "values/numerique/ValeurCryptee.h"

#include <QByteArrayView>
#include <QString>

namespace orv {

class TypeMotDePasseCrypte : public TValeurCryptee<28>
{
public:
    // An empty password.
    TypeMotDePasseCrypte() { AffecterSansNormaliser(QString()); }

    // Stores the text upper-cased (program locale), not trimmed, cut to 12 characters.
    void Affecter(const QString& ATexte);
    // Stores the text as it is, cut to 12 characters.
    void AffecterSansNormaliser(const QString& ATexte);

    // -1, 0 or 1 on the deciphered texts, case ignored.
    static int Comparer(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B)
    {
        return TValeurCryptee::Comparer(A, B);
    }
    static bool Egal(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) { return Comparer(A, B) == 0; }

    // A password of the older files: a single-byte block of the same cipher, Windows-1252 text.
    // The marker those files wrote for "no password" gives the empty password. AGarderCasse
    // stores the text as it is, otherwise it is upper-cased.
    void DepuisAncienneForme(QByteArrayView AAncienBloc, bool AGarderCasse);

    // What the older files wrote in place of an absent password.
    static const QString& MarqueurSansMotDePasse();
};
static_assert(sizeof(TypeMotDePasseCrypte) == 28, "an enciphered password is a flat 28-byte record");

class TComparerMotDePasseCrypte
{
public:
    TComparerMotDePasseCrypte() = delete;
    static int ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B)
    {
        return TypeMotDePasseCrypte::Comparer(A, B);
    }
};

} // namespace orv
