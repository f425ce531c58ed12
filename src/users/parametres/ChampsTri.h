#pragma once
// The user's sort fields (TypeChampsTri): for each resource category and display genre, the
// field by which resources are sorted. A field is valid only when the labels of the same pair
// show it (TypeLibellesAffichage), so a change of labels is followed by a check of the fields.
//
//   TypeChampsTri tri;
//   InitialiserChampsTri(tri, libelles, sitesActifs);                  // defaults, marked modified
//   EcrireChampsTri(tri, CR_Matieres, GA_Liste, libelles, {CT_Code}, sitesActifs);
//   ChampTriMatiere(tri, GA_Liste);                                     // CT_Code
//
// Rules per category (genres carrying a field; fields allowed; exact count):
//   subjects   list, sheet   Couleur Code LibelleLong Nom                 1
//   teachers   list, sheet   Code Nom                                     1
//   classes    list, sheet   Code … LibelleLongTDOpt                      2
//   students   list          Nom (no label needed)                        1
//   groupings  list, sheet   Code Nom                                     1
//   rooms      list, sheet   Code LibelleLong Nom, Site while sites are on 1
//   cursus, modules  list    Code Nom                                     1
// The grid carries no field: its entries are never checked and keep what they hold.
// ASitesActifs is the open base's site activation, handed in by the caller.
// Threads: the user-interface thread only.

#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"

#include <array>

namespace orv {

struct TypeChampsTri
{
    bool FSontModifies = false;
    std::array<std::array<TypeParamsChampTri, NombreGenresAffichage>, NombreCategoriesRessource> FPreferences{};

    bool operator==(const TypeChampsTri&) const = default;
};

inline constexpr size_t NombreChampsTri = 8;

// Whether the genre carries a sort field for the category.
bool GenreAvecChampTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre);

TypeParamsChampTri DonnerChampsTri(const TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie,
                                   TypeGenreAffichage AGenre);
// The genre carries a field, every field is allowed, their count is exact and the labels of the
// pair show what each field needs.
bool ChampsTriEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                        const TypeLibellesAffichage& ALibelles, const TypeParamsChampTri& AValeur, bool ASitesActifs);
// Marks the record modified when the value differs from the entry (even when refused), then
// stores it only when valid; answers the validity.
bool EcrireChampsTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                     const TypeLibellesAffichage& ALibelles, const TypeParamsChampTri& AValeur, bool ASitesActifs);
// The default of the pair, chosen from the labels shown.
TypeParamsChampTri ChampsTriParDefaut(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                      const TypeLibellesAffichage& ALibelles);
// True without change for a genre that carries no field; otherwise an empty or invalid entry is
// replaced by the default through EcrireChampsTri, whose answer comes back.
bool ValiderChampsTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                      const TypeLibellesAffichage& ALibelles, bool ASitesActifs);
// Every entry emptied and validated: defaults everywhere, the record ends marked modified.
void InitialiserChampsTri(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles, bool ASitesActifs);
// Every entry validated as it stands (files that held no sort fields); the record is marked
// modified only when an entry is replaced.
void AjusterChampsTriSelonLibelles(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles,
                                   bool ASitesActifs);

// The main field of a category: the highest-numbered field of the entry among those the
// category's main field may be, or the default.
TypeParamChampTri ChampTriMatiere(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
TypeParamChampTri ChampTriEnseignant(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
TypeParamChampTri ChampTriRegroupement(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
TypeParamChampTri ChampTriSalle(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
TypeParamChampTri ChampTriCursus(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
TypeParamChampTri ChampTriModule(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
// Code, LibelleLong or Nom of the class (default Nom).
TypeParamChampTri ChampTriDiplome(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);
// CodeTDOpt, NomTDOpt or LibelleLongTDOpt of the part (default NomTDOpt).
TypeParamChampTri ChampTriTDOptionDiplome(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre);

} // namespace orv
