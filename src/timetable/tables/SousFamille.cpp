/*
 * Implements the sub-families table: its required link to a family, its lookups on one index
 * ordered by family then name, and the protection of apprenticeship sub-families. That protection
 * combines the configuration, the family table's current apprenticeship family and a set of
 * registered numbers held in memory.
 */
#include "timetable/tables/SousFamille.h"

#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeSousFamille::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeSousFamille, 12, ORV_CHAMP(TypeSousFamille, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeSousFamille, NumeroFamille, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeSousFamille, Nom, TypeInfoString()));
    return &ti;
}

void TXiSousFamille_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeSousFamille>::InitialiserReferencement();
    // The last argument refuses 0, so a sub-family cannot be created without a family.
    DeclarerReference(QStringLiteral("NumeroFamille"), FTableFamille, false);
}

uint32_t TXiSousFamille_Base::NumeroArticleDeFamilleEtNom(uint32_t ANumeroFamille, const QString& ANom)
{
    TypeSousFamille masque;
    masque.NumeroFamille = ANumeroFamille;
    masque.Nom = ANom;
    return FIndexParFamilleEtNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiSousFamille_Base::NumerosArticlesDeFamilleNumero(uint32_t ANumero)
{
    TypeSousFamille masque;
    masque.NumeroFamille = ANumero;
    // Only the first field of the key, the family, is compared; the name left empty in the mask
    // plays no part. The index's second field gives the name order.
    return FIndexParFamilleEtNom->TrouverNumeros(masque, 1);
}

bool TXiSousFamille::EstModifiable(uint32_t ANumero)
{
    return EstSupprimable(ANumero);
}

bool TXiSousFamille::EstSupprimable(uint32_t ANumero)
{
    // Returns before the article is read, so with the mode off even an unknown number gives true.
    if (!FParametresConfiguration || !FParametresConfiguration->FActivationCFA)
        return true;
    const TypeSousFamille sousFamille = Get(ANumero);
    // Read again at each call, so changing the apprenticeship family moves the protection at once.
    // Registration alone is not enough: both conditions below must hold.
    const uint32_t familleCFA = FTableFamille ? FTableFamille->FNumeroFamilleCFA : 0;
    return !(sousFamille.NumeroFamille == familleCFA && FArticlesCFA.Contient(ANumero));
}

void TXiSousFamille::Vider()
{
    TXiSousFamille_Base::Vider();
    // Numbers are given afresh after emptying, so a number kept here would protect an unrelated
    // new sub-family.
    FArticlesCFA.Vider();
}

void TXiSousFamille::AjouterSousFamilleCFA(uint32_t ANumero)
{
    // Registering a number twice has no further effect, and the number is not checked against the
    // table here.
    FArticlesCFA.Ajouter(ANumero);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeSousFamille, TXiClientServeur_>;
template class TXiClientServeur<TypeSousFamille>;
ORV_TABLE_XI_DEFINIE(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>)
ORV_TABLE_XI_DEFINIE(TXiSousFamille, TXiSousFamille_Base)

} // namespace orv
