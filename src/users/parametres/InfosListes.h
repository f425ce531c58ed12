#pragma once
// One entry per kind of list the main window shows (TypeGenreListe): that list's selection,
// its family filter, its selected element and the list display showing it; and the kind of the
// current list. Commands that act on "the current list" read them without knowing the screen.
// Also the mappings between kinds of list, of resource and of family.
//
//   DefinirAffichageListeDuGenre(InfosListes()[size_t(TypeGenreListe::GL_Salle)], ecranSalles);
//   InfosListes()[size_t(GenreListeCourant())].FInfosListe->GetSelection();
//
// The same state goes by other names in some screens: SelectionsDesListes for InfosListes,
// GenreListeCourante for GenreListeCourant.
// Threads: the user-interface thread only; process-wide, reset with the base's globals (every
// display back to the null one, no family selection, no current list).

#include "business/familles/SelectionFamille.h"
#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"
#include "users/parametres/AffichageListeOV.h"
#include "values/conteneurs/Ensemble.h"

#include <array>
#include <cstdint>

namespace orv {

struct TypeInfosListe
{
    // The numbers of the selected rows (resource relations for the resource lists).
    TEMPLATE_ENSEMBLE<uint32_t> Selection;
    IPtr<ISelectionFamille> SelectionParFamille;
    uint32_t NoElementSelectionne = 0;
    // Never empty: the null display when no screen shows the list.
    IPtr<IAffichageListeOV> FInfosListe;
};

using TTableInfosListes = std::array<TypeInfosListe, NombreGenresListe>;

TTableInfosListes& InfosListes();
inline TTableInfosListes& SelectionsDesListes()
{
    return InfosListes();
}

TypeGenreListe GenreListeCourant();
void DefinirGenreListeCourant(TypeGenreListe AGenre);
inline TypeGenreListe GenreListeCourante()
{
    return GenreListeCourant();
}

// Stores the display in the entry, releasing the one it replaces; nothing puts the null display.
void DefinirAffichageListeDuGenre(TypeInfosListe& AEntree, IPtr<IAffichageListeOV> AAffichage);
// A fresh family selection in every entry (when a base's user information is loaded).
void CreerSelectionsParFamille();
// Every entry's family selection released (when it is unloaded).
void LibererSelectionsParFamille();
// A base was loaded: no current list, every selection empty.
void ViderSelectionsDesListes();
void ReinitialiserInfosListes();

// Teachers, groups and rooms to their lists, classes and their parts to the classes' list;
// GL_Aucune for any other value.
TypeGenreListe GenreListeDuGenreRessource(TypeGenreRessource AGenre);
// Classes, groups and rooms to their kinds; Professeur for any other list.
TypeGenreRessource GenreRessourceDuGenreListe(TypeGenreListe AGenre);
// The family kind of the current list; GF_Professeurs for the lists without their own kind.
TypeGenreFamilles GenreFamillesDeLaListeCourante();
TypeGenreFamilles GenreFamillesDuGenreListe(TypeGenreListe AGenre);

} // namespace orv
