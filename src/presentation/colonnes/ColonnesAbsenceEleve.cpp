/*
 * Feeds the catalogue with the students' absence columns, each created as a display entry and a
 * printed one. The name, width and title tables are indexed by the column's enumeration value, so
 * a new column needs the same position in all of them. Display entries are created hidden; later
 * operations find them by list and stored name, show them and withdraw the dummy.
 */
#include "presentation/colonnes/ColonnesAbsenceEleve.h"

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using A = TypeAttributColonne;


} // namespace

const std::array<const char*, TColonnesAbsenceEleve::Nombre> TColonnesAbsenceEleve::Noms{
    "ColAbsenceEleveBidon",  "ColAbsenceEleveEtudiant", "ColAbsenceElevePromotion",
    "ColAbsenceEleveDateEtHeure", "ColAbsenceEleveHCours", "ColAbsenceEleveHOblig",
    "ColAbsenceEleveCourrier", "ColAbsenceEleveSms",    "ColAbsenceEleveJustif",
};

// Each row gives one width for the seven screen classes, then the printed one: the student column
// is 180 on screen and 350 in print.
const std::array<TypeTableauTaille, TColonnesAbsenceEleve::Nombre> TColonnesAbsenceEleve::Tailles{
    TaillesEcranColonne(40, 40),   TaillesEcranColonne(180, 350), TaillesEcranColonne(120, 250),
    TaillesEcranColonne(210, 400), TaillesEcranColonne(50, 150),  TaillesEcranColonne(50, 150),
    TaillesEcranColonne(240, 280), TaillesEcranColonne(240, 280), TaillesEcranColonne(58, 100),
};

bool TColonneAbsenceEleveHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfos)
{
    static const std::array<TypeTitresColonne, TColonnesAbsenceEleve::Nombre> titres{{
        {},
        {"Etudiant", nullptr, false},
        {"Promotion", nullptr, false},
        {"Date et heure", nullptr, false},
        {"Tous", nullptr, false},
        {"Oblig.", nullptr, false},
        {"Courrier", "Courrier à envoyer", false},
        {"SMS", "SMS à envoyer", false},
        {"Justifiée", nullptr, false},
    }};
    CA colonne = CA::ColAbsenceEleveBidon;
    // An unknown name leaves the entry untouched and answers false; the dummy answers true, so a
    // caller can tell the two apart.
    if (!TrouverColonne(AInfos.NomColonne, colonne))
        return false;
    if (colonne != CA::ColAbsenceEleveBidon)
        AppliquerTitres(titres[size_t(colonne)], AInfos);
    return true;
}

void TColonneAbsenceEleveHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable)
{
    for (CA c : {CA::ColAbsenceEleveEtudiant, CA::ColAbsenceEleveDateEtHeure})
        ATable.ModifierAttributsColonne(Liste, NomColonne(c), {A::ColSupprimable}, false);
}

void TColonneAbsenceEleveHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable)
{
    for (int32_t i = 0; i < NombreColonnes; ++i)
        ATable.ModifierAttributsColonne(Liste, NomColonne(CA(i)), {A::ColVisible}, true);
}

void TColonneAbsenceEleveHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable,
                                                                     bool ARangAZero)
{
    for (int32_t i = 0; i < NombreColonnes; ++i) {
        TypeInfosColonne e = EntreeParDefaut(Liste, TypeGenreInfosColonne::Affichage, i, AAcces, ARangAZero);
        ATable.CreerArticle(e);
        // The printed twin: shown, no consultation rule.
        e.Genre = TypeGenreInfosColonne::Impression;
        // Name, rank and widths carry over from the display entry; genre, list and attributes are
        // replaced, so the twin is visible from its creation and has no ColEditable.
        e.Liste = ListeImpression;
        e.Attributs = {A::ColAutorise, A::ColVisible, A::ColSupprimable};
        ATable.CreerArticle(e);
    }
}

void TColonneAbsenceEleveHelper::InitialiserAutorisationsColonnes(TypeAcces, bool, TXiInfosColonne& ATable)
{
    // The default visibility loop marks the dummy too, so this must run after it for the dummy to
    // stay hidden.
    ATable.ModifierAttributsColonne(Liste, NomColonne(CA::ColAbsenceEleveBidon), {A::ColAutorise, A::ColVisible}, false);
}

bool TColonneAbsenceEleveHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos)
{
    return AInfos.NomColonne == NomColonne(CA::ColAbsenceEleveBidon);
}

} // namespace orv
