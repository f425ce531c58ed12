/*
 * Describes a user or group reference to the record system and gives it one total order. All
 * comparisons end in ComparerAdministre: the typed test calls it directly, and the untyped
 * comparer attached to the record's descriptor casts its pointers and calls it too.
 */
#include "domain/cours/Administre.h"

#include "runtime/traduction/ModulesProcessus.h"
#include "values/types/DescripteurType.h"

namespace orv {

QString EnTexte(TypeGenreAdministre AValeur)
{
    switch (AValeur) {
    case TypeGenreAdministre::Grp:
        return LoadResString(Administre_RS_GroupeUtilisateur);
    case TypeGenreAdministre::User:
        return LoadResString(Administre_RS_Utilisateur);
    }
    return QString();
}

const TTypeInfo* TypeInfoGenreAdministre()
{
    // The names follow the order of the enumerators: Grp is 0 and User is 1.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreAdministre"),
                                                       {QStringLiteral("Grp"), QStringLiteral("User")});
    return &ti;
}

const TTypeInfo* TypeAdministre::TypeInfo()
{
    // The lambda lets the comparer be attached before the descriptor becomes const; it runs once,
    // on the first call.
    static const TTypeInfo ti = [] {
        TTypeInfo t = ORV_RECORD(TypeAdministre, 5, ORV_CHAMP(TypeAdministre, Genre, TypeInfoGenreAdministre()),
                                 ORV_CHAMP(TypeAdministre, NumeroAdministre, TypeInfoCardinal()));
        t.Attributs.push_back(DefaultComparer::De<TComparerAdministre>());
        return t;
    }();
    return &ti;
}

int32_t ComparerAdministre(const TypeAdministre& A, const TypeAdministre& B)
{
    if (A.Genre != B.Genre)
        return A.Genre < B.Genre ? -1 : 1;
    // Comparing rather than subtracting matters with unsigned numbers, where 1 - 2 would wrap to a
    // huge value.
    if (A.NumeroAdministre != B.NumeroAdministre)
        return A.NumeroAdministre < B.NumeroAdministre ? -1 : 1;
    return 0;
}

bool AdministresDifferents(const TypeAdministre& A, const TypeAdministre& B, int32_t& AResultat)
{
    AResultat = ComparerAdministre(A, B);
    return AResultat != 0;
}

// Both pointers must point to a TypeAdministre, since the casts check nothing.
int32_t TComparerAdministre::ComparerAdministres(const void* a, const void* b)
{
    return ComparerAdministre(*static_cast<const TypeAdministre*>(a), *static_cast<const TypeAdministre*>(b));
}

void DeclarerResourceStringsAdministre()
{
    TModulesProcessus::DeclarerResourceStrings({&Administre_RS_GroupeUtilisateur, &Administre_RS_Utilisateur});
}

} // namespace orv
