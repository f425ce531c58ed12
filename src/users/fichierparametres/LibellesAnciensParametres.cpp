/*
 * Turns the five flags of old settings files into edits of a label set the caller has already
 * filled. Subjects, cursus and modules have their fields replaced, while diplomas and partitions
 * are added to the class labels, so what was there stays. A flag that is off changes nothing.
 */
#include "users/fichierparametres/LibellesAnciensParametres.h"

#include "timetable/visu/LibellesAffichage.h"

namespace orv {

namespace {

constexpr TypeGenreAffichage Genres[] = {TypeGenreAffichage::GA_Liste, TypeGenreAffichage::GA_FicheCours,
                                         TypeGenreAffichage::GA_Grille};

} // namespace

void AjusterLibellesAnciens(TypeLibellesAffichage& ALibelles, const TypeDrapeauxLibellesAnciens& ADrapeaux)
{
    const TypeParametresAffichage codeEtNom{TypeParametreAffichage::PAI_Code, TypeParametreAffichage::PAI_Nom};
    const struct { bool Actif; TypeCategorieRessource Categorie; } codesEtNoms[] = {
        {ADrapeaux.Matieres, TypeCategorieRessource::CR_Matieres},
        {ADrapeaux.Cursus, TypeCategorieRessource::CR_Cursus},
        {ADrapeaux.Modules, TypeCategorieRessource::CR_Modules},
    };
    // The write replaces the whole set: a genre that showed other fields ends with code and name
    // alone.
    for (const auto& c : codesEtNoms)
        if (c.Actif)
            for (TypeGenreAffichage g : Genres)
                // Checked: a genre the category does not show keeps its set.
                (void)EcrireChampsLibelleAffichage(ALibelles, c.Categorie, g, codeEtNom);
    // Both rows target CR_Diplomes, so adding rather than writing lets the two flags combine: with
    // both on, each genre is asked to take PAI_Diplome, then PAI_Partition.
    const struct { bool Actif; TypeParametreAffichage Champ; } ajouts[] = {
        {ADrapeaux.Diplomes, TypeParametreAffichage::PAI_Diplome},
        {ADrapeaux.Partitions, TypeParametreAffichage::PAI_Partition},
    };
    for (const auto& a : ajouts)
        if (a.Actif)
            for (TypeGenreAffichage g : Genres)
                (void)AjouterChampsLibelleAffichage(ALibelles, TypeCategorieRessource::CR_Diplomes, g,
                                                    TypeParametresAffichage{a.Champ});
}

} // namespace orv
