/*
 * Describes the columns of the absence grid and gives their table entries their defaults. The
 * name, size and title arrays share one index, the column's ordinal in
 * TypeColonneGrilleAbsenceEleve, while the entries in the table are found again by list and name.
 * The entries must be created first, since ModifierAttributsColonne does nothing for a missing
 * one, and visibility must be set before the authorisations, which hide the dummy column again.
 */
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"

namespace orv {

namespace {

using CG = TypeColonneGrilleAbsenceEleve;
using A = TypeAttributColonne;


} // namespace

// The position is the enum ordinal: index 3 is ColGrilleAbsenceEleveHCours here, takes the sizes
// (52, 52) below and the title "Tous". An insertion in one array alone shifts every later column.
const std::array<const char*, TColonnesGrilleAbsenceEleve::Nombre> TColonnesGrilleAbsenceEleve::Noms{
    "ColGrilleAbsenceEleveBidon",    "ColGrilleAbsenceEleveEtudiant", "ColGrilleAbsenceEleveDateHeur",
    "ColGrilleAbsenceEleveHCours",   "ColGrilleAbsenceEleveHOblig",   "ColGrilleAbsenceEleveCourrier",
    "ColGrilleAbsenceEleveSms",      "ColGrilleAbsenceEleveJustif",
};

const std::array<TypeTableauTaille, TColonnesGrilleAbsenceEleve::Nombre> TColonnesGrilleAbsenceEleve::Tailles{
    TaillesEcranColonne(40, 40),   TaillesEcranColonne(180, 180), TaillesEcranColonne(213, 213), TaillesEcranColonne(52, 52),
    TaillesEcranColonne(52, 52),   TaillesEcranColonne(240, 280), TaillesEcranColonne(240, 280), TaillesEcranColonne(58, 58),
};

bool TColonneGrilleAbsenceEleveHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfos)
{
    static const std::array<TypeTitresColonne, TColonnesGrilleAbsenceEleve::Nombre> titres{{
        {},
        {"Étudiant", nullptr, false},
        {"Date et heure", nullptr, false},
        {"Tous", nullptr, false},
        {"Oblig.", nullptr, false},
        {"Courrier", "Courrier à envoyer", false},
        {"SMS", "SMS à envoyer", false},
        {"Justifiée", nullptr, false},
    }};
    CG colonne = CG::ColGrilleAbsenceEleveBidon;
    // False sends TXiInfosColonne::InitialiserLibelles on to the next helper. When none accepts
    // the name, the entry is not written back and keeps its attributes as they are.
    if (!TrouverColonne(AInfos.NomColonne, colonne) || colonne == CG::ColGrilleAbsenceEleveBidon)
        return false;
    AppliquerTitres(titres[size_t(colonne)], AInfos);
    return true;
}

void TColonneGrilleAbsenceEleveHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable)
{
    ATable.ModifierAttributsColonne(Liste, NomColonne(CG::ColGrilleAbsenceEleveDateHeur), {A::ColSupprimable}, false);
}

// Makes all the columns visible, the dummy included; InitialiserAutorisationsColonnes takes
// ColVisible back from the dummy and so has to run after this.
void TColonneGrilleAbsenceEleveHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable)
{
    for (int32_t i = 0; i < NombreColonnes; ++i)
        ATable.ModifierAttributsColonne(Liste, NomColonne(CG(i)), {A::ColVisible}, true);
}

void TColonneGrilleAbsenceEleveHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable,
                                                                           bool ARangAZero)
{
    for (int32_t i = 0; i < NombreColonnes; ++i)
        ATable.CreerArticle(EntreeParDefaut(Liste, TypeGenreInfosColonne::Affichage, i, AAcces, ARangAZero));
}

void TColonneGrilleAbsenceEleveHelper::InitialiserAutorisationsColonnes(TypeAcces, bool, TXiInfosColonne& ATable)
{
    ATable.ModifierAttributsColonne(Liste, NomColonne(CG::ColGrilleAbsenceEleveBidon), {A::ColAutorise, A::ColVisible},
                                    false);
}

bool TColonneGrilleAbsenceEleveHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos)
{
    return AInfos.NomColonne == NomColonne(CG::ColGrilleAbsenceEleveBidon);
}

} // namespace orv
