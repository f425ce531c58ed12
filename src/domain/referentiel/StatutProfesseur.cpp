/*
 * Holds the arithmetic and the protection rules of the teacher statuses. T2 is not stored:
 * ValeurT2 and ValeurCoefficient derive it from the four stored amounts, and ValeurT2Theorique and
 * NumeroPourLeCoefficient build on the coefficient. Built-in statuses are known by a set of
 * numbers kept beside the articles, which AjouterPreExistants fills, the two permission checks
 * read and Vider empties.
 */
#include "domain/referentiel/StatutProfesseur.h"

#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <cmath>

namespace orv {

const TTypeInfo* TypeStatutProfesseur::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeStatutProfesseur, 107,
                                           ORV_CHAMP(TypeStatutProfesseur, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeStatutProfesseur, Nom, TypeInfoChaineCourte<30>()),
                                           ORV_CHAMP(TypeStatutProfesseur, Quotite, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, T1, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, T2Forfait, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, T3, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, Defaut, TypeInfoBoolean()),
                                           ORV_CHAMP(TypeStatutProfesseur, QuotiteHebdomadaire, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, MaxT1ParSemaine, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, MaxT1ParCycle, TypeInfoInteger()),
                                           ORV_CHAMP(TypeStatutProfesseur, DomaineApplication, TypeInfoDomaine()));
    return &ti;
}

uint32_t TXiStatutProfesseur_Base::NumeroArticleDeNom(const TypeChaineCourte<30>& ANom)
{
    TypeStatutProfesseur masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

bool TXiStatutProfesseur::EstModifiable(uint32_t ANumero)
{
    return !FArticlesPreExistants.Contient(ANumero);
}

bool TXiStatutProfesseur::EstSupprimable(uint32_t ANumero)
{
    return !FArticlesPreExistants.Contient(ANumero);
}

void TXiStatutProfesseur::Vider()
{
    TXiStatutProfesseur_Base::Vider();
    // Without this, a status created later under a number once registered as built-in would be
    // locked.
    FArticlesPreExistants.Vider();
}

void TXiStatutProfesseur::InitialiserArticle(TypeStatutProfesseur& AArticle)
{
    TXiStatutProfesseur_Base::InitialiserArticle(AArticle);
    AArticle.QuotiteHebdomadaire = 3500;
    AArticle.MaxT1ParSemaine = 0;
    AArticle.MaxT1ParCycle = 0;
    TypeDomaine d;
    d.AjouterIntervalle(1, 41);
    AArticle.DomaineApplication = d;
}

void TXiStatutProfesseur::AjouterPreExistants(uint32_t ANumero)
{
    FArticlesPreExistants.Ajouter(ANumero);
}

uint32_t TXiStatutProfesseur::NumeroDefaut()
{
    TypeStatutProfesseur masque;
    masque.Defaut = true;
    return FIndexParDefaut->TrouverNumero(masque);
}

// Reads through TryGet, so an unknown number gives 0 where ValeurCoefficient raises. A Quotite of
// 143500 with a T1 of 84000, a T3 of 18450 and no fixed part gives 41050.
int32_t TXiStatutProfesseur::ValeurT2(uint32_t ANumeroStatut) const
{
    TypeStatutProfesseur s;
    if (!TryGet(ANumeroStatut, s))
        return 0;
    // Wider than the stored amounts: four 32-bit amounts cannot overflow the difference.
    return int32_t(int64_t(s.Quotite) - s.T1 - s.T3 - s.T2Forfait);
}

double TXiStatutProfesseur::ValeurCoefficient(uint32_t ANumero) const
{
    if (ANumero == 0)
        return 0;
    const TypeStatutProfesseur s = Get(ANumero);
    // Keeps a zero or negative T1 out of the division below.
    if (s.T1 <= 0)
        return 0;
    return double(int64_t(s.Quotite) - s.T1 - s.T3 - s.T2Forfait) / double(s.T1);
}

int32_t TXiStatutProfesseur::ValeurT2Theorique(uint32_t ANumero, int32_t AT1) const
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return int32_t(std::nearbyint(ValeurCoefficient(ANumero) * double(AT1)));
}

uint32_t TXiStatutProfesseur::NumeroPourLeCoefficient(double ACoefficient) const
{
    // The bar to beat is the target's own distance from 0. For a target of 1000, a status at about
    // 3533 is 2533 away and is rejected. No distance is below a negative target, so the result
    // then stays 0.
    double meilleure = ACoefficient;
    uint32_t resultat = 0;
    for (auto it = Numeros(); it.Suivant();) {
        // The target is on a scale of 10000: a coefficient of 0.48869 becomes 4886.9, about 0.1
        // from a target of 4887.
        const double distance = std::fabs(ValeurCoefficient(it.Courant()) * 10000 - ACoefficient);
        // The strict comparison keeps the earlier status when two are equally near.
        if (distance < meilleure) {
            meilleure = distance;
            resultat = it.Courant();
            // No later status can be nearer than an exact match.
            if (distance == 0)
                break;
        }
    }
    return resultat;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeStatutProfesseur, TXiClientServeur_>;
template class TXiClientServeur<TypeStatutProfesseur>;
ORV_TABLE_XI_DEFINIE(TXiStatutProfesseur_Base, TXiClientServeur<TypeStatutProfesseur>)
ORV_TABLE_XI_DEFINIE(TXiStatutProfesseur, TXiStatutProfesseur_Base)

} // namespace orv
