#pragma once
// One administrator of a protected object, or one recipient of a booking request: a user or a
// group of users, through their copies in the base. Groups sort before users, then by number;
// that order is the record's declared comparer, so a field of this type can be an index key.

#include "core/serialisation/BaseComparer.h"
#include "runtime/traduction/ResourceString.h"
#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TTypeInfo;

enum class TypeGenreAdministre : uint8_t { Grp, User };
using TypeEnsembleGenreAdministre = TEnsembleEnum<TypeGenreAdministre, 1>;

ORV_RESOURCESTRING(Administre_RS_GroupeUtilisateur, 62300, "Groupe utilisateur")
ORV_RESOURCESTRING(Administre_RS_Utilisateur, 62301, "Utilisateur")

// The display text of the kind, in the current language; empty for a value outside the
// enumeration.
QString EnTexte(TypeGenreAdministre AValeur);

struct TypeAdministre
{
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t NumeroAdministre = 0;

    static const TTypeInfo* TypeInfo();
};

using TypeTableauAdministre = std::vector<TypeAdministre>;

// 0 when kind and number are equal; otherwise by kind (groups first), then by number (unsigned).
int32_t ComparerAdministre(const TypeAdministre& A, const TypeAdministre& B);
// AResultat receives ComparerAdministre(A, B); true when it is not 0.
bool AdministresDifferents(const TypeAdministre& A, const TypeAdministre& B, int32_t& AResultat);

class TComparerAdministre : public TComparerDecl
{
public:
    static int32_t ComparerAdministres(const void* a, const void* b);
    static TComparateur_ GetComparateur() { return &ComparerAdministres; }
};

const TTypeInfo* TypeInfoGenreAdministre();

// Declares the resource strings of the unit.
void DeclarerResourceStringsAdministre();

} // namespace orv
