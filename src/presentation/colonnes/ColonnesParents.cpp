/*
 * Describes the columns of the parents list and gives their table entries their defaults. Names,
 * sizes and titles are parallel arrays indexed by the ordinal of TypeColonneParents. The entries
 * are created first, then made visible and partly locked against removal by looking them up by
 * name. The titles come last, and that step also strips the dummy column of the visibility it
 * received with the others.
 */
#include "presentation/colonnes/ColonnesParents.h"

namespace orv {

namespace {

using CP = TypeColonneParents;
using A = TypeAttributColonne;

// Sets of eight sizes shared by columns of like content; a change to one of them alters every
// column that uses it in Tailles.
constexpr TypeTableauTaille TailleNom = TaillesColonne(150, 170, 205, 250, 250, 250, 250, 250);
constexpr TypeTableauTaille TailleTexte = TaillesColonne(120, 130, 150, 170, 170, 170, 170, 750);
constexpr TypeTableauTaille TailleTelephone = TaillesColonne(75, 82, 82, 90, 90, 90, 90, 100);

} // namespace

// Enum order, as for Tailles and the titles: "ColParentsVille" at index 8 goes with TailleTexte
// and the title "Ville". Index 0 holds a name that does not follow its enumerator, so the dummy
// must be looked up by this string.
const std::array<const char*, TColonnesParents::Nombre> TColonnesParents::Noms{
    "ColCoursBidon",        "ColParentsCivilite",  "ColParentsNom",        "ColParentsPrenom",
    "ColParentsProfession", "ColParentsSituation", "ColParentsAdresse",    "ColParentsCodePostal",
    "ColParentsVille",      "ColParentsPays",      "ColParentsTelFixe",    "ColParentsTelPortIndicatif",
    "ColParentsTelPort",    "ColParentsTelBureau", "ColParentsEmail",
};

const std::array<TypeTableauTaille, TColonnesParents::Nombre> TColonnesParents::Tailles{
    TaillesEcranColonne(40, 100),                     // dummy
    TaillesColonne(27, 35, 35, 38, 38, 38, 38, 100),  // Civilite
    TailleNom,                                 // Nom
    TailleNom,                                 // Prenom
    TailleTexte,                               // Profession
    TailleTexte,                               // Situation
    TailleNom,                                 // Adresse
    TaillesEcranColonne(40, 100),                     // CodePostal
    TailleTexte,                               // Ville
    TailleTexte,                               // Pays
    TailleTelephone,                           // TelFixe
    TaillesEcranColonne(30, 100),                     // TelPortIndicatif
    TailleTelephone,                           // TelPort
    TailleTelephone,                           // TelBureau
    TaillesColonne(150, 170, 205, 250, 250, 250, 250, 220), // Email
};

bool TColonneParentsHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfos)
{
    static const std::array<TypeTitresColonne, TColonnesParents::Nombre> titres{{
        {},
        {"SupConstCivilité2"},
        {"SupConstNom"},
        {"SupConstPrénom2"},
        {"Prof.", "Profession", false},
        {"S.Prof.", "Situation Professionnelle", false},
        {"Adr.", "Adresse", false},
        {"CP", "Code postal", false},
        {"Ville", nullptr, false},
        {"Pays", nullptr, false},
        {"T. Fixe", "Tél. Fixe", false},
        {"Ind.", "Indicatif", false},
        {"T. Port.", "Tél. Portable", false},
        {"T. Bur.", "Tél. de Bureau", false},
        {"SupConstAdresse_mail2"},
    }};
    CP colonne = CP::ColParentsBidon;
    // The test is on the name alone, not on the list. An entry named "ColCoursBidon" from a course
    // list is therefore accepted here too when this helper is asked before one that also knows the
    // name.
    if (!TrouverColonne(AInfos.NomColonne, colonne))
        return false;
    // The whole attribute set is replaced by an empty one, which removes the ColVisible added
    // earlier. The answer is still true, so that the caller writes the change back.
    if (colonne == CP::ColParentsBidon)
        AInfos.Attributs = TypeAttributsColonne();
    else
        AppliquerTitres(titres[size_t(colonne)], AInfos);
    return true;
}

void TColonneParentsHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable)
{
    for (CP c : {CP::ColParentsNom, CP::ColParentsPrenom})
        ATable.ModifierAttributsColonne(Liste, NomColonne(c), {A::ColSupprimable}, false);
}

// The loop covers the dummy as well; it stays visible only until InitialiserLibellesColonnes
// empties its attributes.
void TColonneParentsHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable)
{
    for (int32_t i = 0; i < NombreColonnes; ++i)
        ATable.ModifierAttributsColonne(Liste, NomColonne(CP(i)), {A::ColVisible}, true);
}

void TColonneParentsHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable,
                                                                bool ARangAZero)
{
    for (int32_t i = 0; i < NombreColonnes; ++i)
        ATable.CreerArticle(EntreeParDefaut(Liste, TypeGenreInfosColonne::Affichage, i, AAcces, ARangAZero));
}

} // namespace orv
