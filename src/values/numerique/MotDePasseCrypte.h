#pragma once
// Passwords of the users base, held enciphered: 28 bytes, at most 12 characters. Comparisons
// ignore case whether or not the password was stored upper-cased. The clear text only ever
// leaves the record through EnChaine, for the code that checks it.

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/TypeInfo.h"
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

// The comparer named by the type's descriptor: the deciphered texts, case ignored.
class TComparerMotDePasseCrypte : public TComparerDecl
{
public:
    static int ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B)
    {
        return TypeMotDePasseCrypte::Comparer(A, B);
    }
    static int32_t ComparerMotDePasseCryptes(const void* a, const void* b)
    {
        return ComparerMotDePasseCryptes(*static_cast<const TypeMotDePasseCrypte*>(a), *static_cast<const TypeMotDePasseCrypte*>(b));
    }
    static TComparateur_ GetComparateur()
    {
        return static_cast<TComparateur_>(&TComparerMotDePasseCrypte::ComparerMotDePasseCryptes);
    }
};

// The descriptor of "TypeMotDePasseCrypte" (28 bytes), naming its comparer.
const TTypeInfo* TypeInfoMotDePasseCrypte();

} // namespace orv
