/*
 * Adds contributions to weekly rows, one row per kind, and carries their weighted part into the
 * estimate row at once, so that comparing two places only reads finished sums. The factors are
 * reached through a pointer to a table, and changing one later does not rework what was added
 * before. The table is therefore set up first, then values are added, then places are compared.
 */
#include "solver/valeurs/ValeurPlace.h"

#include "core/outils/MethodesMathematique.h"

#include <bit>

namespace orv {

namespace {

TypeCoefsValeurPlace CoefsDeDepart()
{
    TypeCoefsValeurPlace c{};
    DeclarerCoefs(c, 50, 15, 500, -10);
    return c;
}

} // namespace

void DeclarerCoefs(TypeCoefsValeurPlace& ACoefs, int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource,
                   int32_t ACoefTD, int32_t ACoefRepulsionMatiere)
{
    // GVP_IndisposDuresRessource and GVP_IndisposDuresCours stay at 0, so they fill their rows
    // without weighing on the estimate. The estimate row's own coefficient stays at 0 too, so a
    // value added straight to it is not counted twice.
    ACoefs.fill(0);
    ACoefs[size_t(TypeGenreValPlace::GVP_AncienneValeurEvalRess)] = 1;
    ACoefs[size_t(TypeGenreValPlace::GVP_VoeuxCours)] = ACoefVoeuCours;
    ACoefs[size_t(TypeGenreValPlace::GVP_VoeuxRessource)] = ACoefVoeuRessource;
    ACoefs[size_t(TypeGenreValPlace::GVP_NbTDMemeDuree)] = ACoefTD;
    ACoefs[size_t(TypeGenreValPlace::GVP_RepulsionMatiere)] = ACoefRepulsionMatiere;
}

TypeCoefsValeurPlace CoefsDePonderations(const TypePonderationsCalculateur& APonderations)
{
    using G = TypeGenrePonderationCalculateur;
    TypeCoefsValeurPlace c{};
    DeclarerCoefs(c, APonderations[G::VoeuCours], APonderations[G::VoeuRessource], 500,
                  APonderations[G::RegroupementMatiere]);
    return c;
}

TypeCoefsValeurPlace& CoefsValeurPlace()
{
    // Built at the first call and kept at one address, which values may hold; a change through the
    // reference reaches those already made over it.
    static TypeCoefsValeurPlace coefs = CoefsDeDepart();
    return coefs;
}

void ReinitialiserCoefsValeurPlace()
{
    CoefsValeurPlace() = CoefsDeDepart();
}

TValeurPlaceCours::TValeurPlaceCours(const TypeCoefsValeurPlace* ACoefs) : FCoefs(ACoefs)
{
}

void TValeurPlaceCours::DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                                      int32_t ACoefRepulsionMatiere)
{
    // The orv:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function.
    orv::DeclarerCoefs(CoefsValeurPlace(), ACoefVoeuCours, ACoefVoeuRessource, ACoefTD, ACoefRepulsionMatiere);
}

void TValeurPlaceCours::Clear()
{
    for (TypeIntegerParSemaine& ligne : FValeurs)
        ligne.fill(0);
}

QString TValeurPlaceCours::Dump(const TypeDomaine&) const
{
    return QStringLiteral("todo");
}

void TValeurPlaceCours::AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine)
{
    TypeIntegerParSemaine& ligne = FValeurs[size_t(AGenre)];
    TypeIntegerParSemaine& estimation = FValeurs[size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur)];
    const int32_t coef = (*FCoefs)[size_t(AGenre)];
    // With a coefficient of 50, a value of 5 adds 250 to the estimate while -5 changes the row
    // alone; with -10, a value of -3 adds 30.
    const bool estime = (AValeur > 0 && coef > 0) || (AValeur < 0 && coef < 0);
    const int32_t pondere = estime ? TMethodesMathematique::ProduitSansDebordement(AValeur, coef) : 0;
    for (uint64_t m = ADomaine.Masquee(); m != 0; m &= m - 1) {
        // Bit n stands for week n and index n - 1, so week 3 goes to index 2. Bit 0 must be clear,
        // or the index would wrap round.
        const size_t s = size_t(std::countr_zero(m)) - 1;
        (void)TMethodesMathematique::IncrementerSansDebordement(ligne[s], AValeur);
        if (estime)
            (void)TMethodesMathematique::IncrementerSansDebordement(estimation[s], pondere);
    }
}

void TValeurPlaceCours::AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre,
                                       const TypeDomaine& ADomaine)
{
    TypeIntegerParSemaine& ligne = FValeurs[size_t(AGenre)];
    TypeIntegerParSemaine& estimation = FValeurs[size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur)];
    const int32_t coef = (*FCoefs)[size_t(AGenre)];
    for (uint64_t m = ADomaine.Masquee(); m != 0; m &= m - 1) {
        const size_t s = size_t(std::countr_zero(m)) - 1;
        (void)TMethodesMathematique::IncrementerSansDebordement(ligne[s], AValeurs[s]);
        if (coef != 0)
            (void)TMethodesMathematique::IncrementerSansDebordement(
                estimation[s], TMethodesMathematique::ProduitSansDebordement(coef, AValeurs[s]));
    }
}

int32_t TValeurPlaceCours::Comparer(const TValeurPlaceCours& AVal1, const TValeurPlaceCours& AVal2,
                                    const TypeDomaine& ADomaine)
{
    const TypeIntegerParSemaine& e1 = AVal1.EstimerAncienneValeur();
    const TypeIntegerParSemaine& e2 = AVal2.EstimerAncienneValeur();
    int64_t somme = 0;
    for (uint64_t m = ADomaine.Masquee(); m != 0; m &= m - 1) {
        const size_t s = size_t(std::countr_zero(m)) - 1;
        // Widened before subtracting, since the difference of two int32_t can leave their range.
        // The sum over 52 weeks fits in int64_t, so it is clamped once, at the end, after weeks of
        // opposite sign have cancelled out.
        somme += int64_t(e2[s]) - int64_t(e1[s]);
    }
    if (somme > TMethodesMathematique::PlusInfini)
        return TMethodesMathematique::PlusInfini;
    if (somme < TMethodesMathematique::MoinsInfini)
        return TMethodesMathematique::MoinsInfini;
    return int32_t(somme);
}

} // namespace orv
