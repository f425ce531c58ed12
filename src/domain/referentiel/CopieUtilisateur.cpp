/*
 * Describes the record of a user copy and finds copies by original number, name or group. The
 * connected user's copy is found in two steps: the number is asked of the object given to the
 * constructor, then searched like any original number. Nothing is remembered between calls, so a
 * change of connected user shows at the next one.
 */
#include "domain/referentiel/CopieUtilisateur.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeCopieUtilisateur::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeCopieUtilisateur, 16,
                                           ORV_CHAMP(TypeCopieUtilisateur, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCopieUtilisateur, NoOriginal, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCopieUtilisateur, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypeCopieUtilisateur, NoCopieGroupe, TypeInfoCardinal()));
    return &ti;
}

// Null is accepted: the table then works without a connected user.
TXiCopieUtilisateur::TXiCopieUtilisateur(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte)
    : FInfosUtilisateurConnecte(AInfosUtilisateurConnecte)
{
}

uint32_t TXiCopieUtilisateur::GetCopieUtilisateurDeNoOriginal(uint32_t ANoOriginal)
{
    // Copies that stand for nobody hold 0, so searching for 0 would return one of them. The
    // connected user's search relies on this: with nobody connected the number is 0, and the
    // result must be no copy rather than an orphan.
    if (ANoOriginal == 0)
        return 0;
    TypeCopieUtilisateur masque;
    masque.NoOriginal = ANoOriginal;
    return FIndexParOriginal->TrouverNumero(masque);
}

uint32_t TXiCopieUtilisateur::GetCopieUtilisateurDeNom(const QString& ANom)
{
    if (ANom.isEmpty())
        return 0;
    TypeCopieUtilisateur masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

uint32_t TXiCopieUtilisateur::GetCopieUtilisateurDUtilisateurConnecte()
{
    return FInfosUtilisateurConnecte ? GetCopieUtilisateurDeNoOriginal(FInfosUtilisateurConnecte->GetNumero()) : 0;
}

std::vector<uint32_t> TXiCopieUtilisateur::NumerosArticlesDeNoCopieGroupe(uint32_t ANoCopieGroupe)
{
    TypeCopieUtilisateur masque;
    // 0 gets no special treatment here, unlike in the searches above: it is the value held by
    // copies without group.
    masque.NoCopieGroupe = ANoCopieGroupe;
    return FIndexParNoCopieGroupe->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeCopieUtilisateur, TXiClientServeur_>;
template class TXiClientServeur<TypeCopieUtilisateur>;
ORV_TABLE_XI_DEFINIE(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)
ORV_TABLE_XI_DEFINIE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

} // namespace orv
