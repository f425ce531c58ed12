#pragma once
// Logins of the users base, held enciphered: 68 bytes, at most 32 characters. A login is stored
// trimmed and in upper case, so "abc", " ABC " and "Abc" are the same login.

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/TypeInfo.h"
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

// The comparer named by the type's descriptor: the deciphered texts, case ignored.
class TComparerLoginCrypte : public TComparerDecl
{
public:
    static int ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B)
    {
        return TypeLoginCrypte::Comparer(A, B);
    }
    static int32_t ComparerLoginsCryptes(const void* a, const void* b)
    {
        return ComparerLoginsCryptes(*static_cast<const TypeLoginCrypte*>(a), *static_cast<const TypeLoginCrypte*>(b));
    }
    static TComparateur_ GetComparateur()
    {
        return static_cast<TComparateur_>(&TComparerLoginCrypte::ComparerLoginsCryptes);
    }
};

// The descriptor of "TypeLoginCrypte" (68 bytes), naming its comparer.
const TTypeInfo* TypeInfoLoginCrypte();

} // namespace orv
