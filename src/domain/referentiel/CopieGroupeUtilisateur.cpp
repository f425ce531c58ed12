/*
 * Describes the record of a group copy and finds copies by original number or by name. Both
 * searches put the value in a blank mask and ask an index that accepts duplicates, so homonyms may
 * coexist. They differ on blank input: an empty name is turned away, whereas number 0 is searched.
 */
#include "domain/referentiel/CopieGroupeUtilisateur.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeCopieGroupeUtilisateur::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeCopieGroupeUtilisateur, 12,
                                           ORV_CHAMP(TypeCopieGroupeUtilisateur, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCopieGroupeUtilisateur, NoOriginal, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCopieGroupeUtilisateur, Nom, TypeInfoString()));
    return &ti;
}

uint32_t TXiCopieGroupeUtilisateur::GetCopieGroupeUtilisateurDeNoOriginal(uint32_t ANoOriginal)
{
    TypeCopieGroupeUtilisateur masque;
    masque.NoOriginal = ANoOriginal;
    return FIndexParOriginal->TrouverNumero(masque);
}

uint32_t TXiCopieGroupeUtilisateur::GetCopieGroupeUtilisateurDeNom(const QString& ANom)
{
    // An empty name means no group; searched as it is, it could match a copy whose name is empty.
    if (ANom.isEmpty())
        return 0;
    TypeCopieGroupeUtilisateur masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeCopieGroupeUtilisateur, TXiClientServeur_>;
template class TXiClientServeur<TypeCopieGroupeUtilisateur>;
ORV_TABLE_XI_DEFINIE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>)
ORV_TABLE_XI_DEFINIE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

} // namespace orv
