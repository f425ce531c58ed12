#pragma once
// The copies of the user groups of the users file kept in a base: protections, booking
// requests and their recipients name them. A copy remembers the number (NoOriginal; 0 for none)
// and the name of the group it stands for.

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypeCopieGroupeUtilisateur
{
    uint32_t Ident = 0;
    uint32_t NoOriginal = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeCopieGroupeUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCopieGroupeUtilisateur>;
class TXiCopieGroupeUtilisateur_Base : public TXiClientServeur<TypeCopieGroupeUtilisateur>
{
public:
    ORV_TABLE_XI(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>)

    void InitialiserReferencement() override {}

    TIndexComparaison<TypeCopieGroupeUtilisateur>* FIndexParNom = CreerIndex(false, {QStringLiteral("Nom")});
    TIndexComparaison<TypeCopieGroupeUtilisateur>* FIndexParOriginal =
        CreerIndex(false, {QStringLiteral("NoOriginal")});
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base
{
public:
    ORV_TABLE_XI(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

    // The copy of users-file group ANoOriginal (the lowest number when several), 0 when none.
    // 0 is looked up like any number: the first copy that stands for no group.
    uint32_t GetCopieGroupeUtilisateurDeNoOriginal(uint32_t ANoOriginal);
    // The group copy named ANom; 0 for an empty name or none.
    uint32_t GetCopieGroupeUtilisateurDeNom(const QString& ANom);
};

} // namespace orv
