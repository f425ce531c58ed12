// The labels of a settings file before 6.0.99: the defaults, then each flag's adjustment.

#include "users/fichierparametres/LibellesAnciensParametres.h"

#include "timetable/visu/LibellesAffichage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeCategorieRessource;
using G = TypeGenreAffichage;
using F = TypeParametreAffichage;

// Runs each flag alone on a fresh copy of the default labels and looks at one category and genre
// per row, then checks that no flag at all leaves the defaults untouched.
TEST(LibellesAnciensParametres, ChaqueDrapeauSurLesLibellesParDefaut)
{
    const TypeParametresAffichage codeEtNom{F::PAI_Code, F::PAI_Nom};
    // Builds the expected set from the current defaults plus one field, so these rows keep holding
    // if the defaults change, and they fail if the flag replaces the set instead of adding to it.
    const auto avec = [](C ACategorie, G AGenre, F AChamp) {
        TypeParametresAffichage p = LireChampsLibelleAffichage(LibellesAffichageParDefaut(), ACategorie, AGenre);
        p.Inclure(AChamp);
        return p;
    };
    const struct
    {
        // Printed when the row fails, since the loop's expectation is the same line for all rows.
        const char* Nom;
        TypeDrapeauxLibellesAnciens Drapeaux;
        C Categorie;
        G Genre;
        TypeParametresAffichage Attendu;
    } cas[] = {
        {"matières en liste", {.Matieres = true}, C::CR_Matieres, G::GA_Liste, codeEtNom},
        {"matières sur la grille", {.Matieres = true}, C::CR_Matieres, G::GA_Grille, codeEtNom},
        {"cursus en liste", {.Cursus = true}, C::CR_Cursus, G::GA_Liste, codeEtNom},
        {"modules en liste", {.Modules = true}, C::CR_Modules, G::GA_Liste, codeEtNom},
        {"diplôme ajouté sur la fiche", {.Diplomes = true}, C::CR_Diplomes, G::GA_FicheCours,
         avec(C::CR_Diplomes, G::GA_FicheCours, F::PAI_Diplome)},
        {"partition ajoutée sur la grille", {.Partitions = true}, C::CR_Diplomes, G::GA_Grille,
         avec(C::CR_Diplomes, G::GA_Grille, F::PAI_Partition)},
        // A flag leaves the other categories at their defaults.
        {"matières sans effet sur les salles", {.Matieres = true}, C::CR_Salles, G::GA_Liste,
         LireChampsLibelleAffichage(LibellesAffichageParDefaut(), C::CR_Salles, G::GA_Liste)},
        // Cursus are labelled in lists only: the other genres keep their set.
        {"cursus hors liste", {.Cursus = true}, C::CR_Cursus, G::GA_Grille,
         LireChampsLibelleAffichage(LibellesAffichageParDefaut(), C::CR_Cursus, G::GA_Grille)},
    };
    // The labels are rebuilt for every row, otherwise the flags of earlier rows would pile up: the
    // diploma row would leave its field in the class labels that the partition row reads.
    for (const auto& c : cas) {
        TypeLibellesAffichage l = LibellesAffichageParDefaut();
        AjusterLibellesAnciens(l, c.Drapeaux);
        // Sets are compared through their cardinal form, so a field too many fails as well as a
        // missing one.
        EXPECT_EQ(ParametresAffichageEnCardinal(LireChampsLibelleAffichage(l, c.Categorie, c.Genre)),
                  ParametresAffichageEnCardinal(c.Attendu))
            << c.Nom;
    }

    // No flag: the defaults as they are.
    TypeLibellesAffichage l = LibellesAffichageParDefaut();
    AjusterLibellesAnciens(l, {});
    // Compares the whole preferences rather than one category and genre, so a stray write anywhere
    // in them shows.
    EXPECT_EQ(l.FPreferences, LibellesAffichageParDefaut().FPreferences);
}

} // namespace
} // namespace orv
