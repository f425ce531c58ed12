#pragma once
// How each user labels the data of each category in lists, on the course sheet and on the
// grids: one set of label fields (code, name, long label, first name, civility, site…) per
// category and display genre, kept in the user's settings (TypeLibellesAffichage). The
// operations below read and write those sets while keeping them valid; the names and colours
// drawn from them are in presentation/affichage (NomsEtCouleursRessources.h).
//
//   TypeLibellesAffichage l = LibellesAffichageParDefaut();
//   EcrireChampsLibelleAffichage(l, CR_Enseignants, GA_Liste, {PAI_Prenom});   // false: no Code nor Nom
//   NormaliserChampsLibelleAffichage(l, CR_Diplomes, GA_FicheCours);           // repaired, SansChevrons
//
// Rules per category (genres allowed; fields allowed; at least one of the required fields):
//   subjects     all   Couleur Code LibelleLong Nom                     one of the same four
//   teachers     all   Civilite Code Nom Prenom InitialeDuPrenom PrenomComplet EnMajuscule   Code or Nom
//   classes      all   Partition … LibelleLongDiplome, SansChevrons     Partition … LibelleLongDiplome
//   students     list  Civilite Nom Prenom InitialeDuPrenom PrenomComplet EnMajuscule       Nom
//   groupings    all   Code Nom SansChevrons                            Code or Nom
//   rooms        all   Code LibelleLong Nom Site                        one of the same four
//   cursus, modules  list  Code Nom                                     Code or Nom
//
// The functions work on the record they are given.
// Threads: the user-interface thread only.

#include "timetable/visu/ParametresAffichage.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orv {

enum class TypeCategorieRessource : uint8_t {
    CR_Matieres,
    CR_Enseignants,
    CR_Diplomes,
    CR_Etudiants,
    CR_Regroupements,
    CR_Salles,
    CR_Cursus,
    CR_Modules
};
inline constexpr size_t NombreCategoriesRessource = 8;
inline constexpr size_t NombreGenresAffichage = 3;

// The label fields of the user's settings: FPreferences[category][genre] is a set of label
// fields as its stored 32-bit word (bit n for field n).
struct TypeLibellesAffichage
{
    bool FSontModifies = false;
    std::array<std::array<uint32_t, NombreGenresAffichage>, NombreCategoriesRessource> FPreferences{};
};

// The rules of a category as stored words.
struct TypeReglesLibelleAffichage
{
    bool GenresTous = false; // every display genre, else the list only
    uint32_t Autorises = 0;
    uint32_t Requis = 0;
    uint32_t ParDefaut = 0;
};
const TypeReglesLibelleAffichage& ReglesLibelleAffichage(TypeCategorieRessource ACategorie);
bool GenreAffichageAutorise(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre);

// Every set at its category's default (also for the genres a category does not allow).
TypeLibellesAffichage LibellesAffichageParDefaut();

TypeParametresAffichage LireChampsLibelleAffichage(const TypeLibellesAffichage& AParametres,
                                                   TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre);
// The genre is allowed, every field (0 to 19) of the set is allowed and one is required.
bool ChampsLibelleAffichageValides(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                   const TypeParametresAffichage& AChamps);
// Notes a change (FSontModifies) when the set differs from the stored one, even when refused;
// stores it only when valid; answers the validity.
bool EcrireChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                  TypeGenreAffichage AGenre, const TypeParametresAffichage& AChamps);
// Adds the fields without checking; true.
bool AjouterChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                   TypeGenreAffichage AGenre, const TypeParametresAffichage& AChamps);
// Repairs the stored set of an allowed genre (an unusable set becomes the default; classes get
// a part name and a class name when they miss them; on the course sheet classes and groupings
// go without chevrons) and writes it back; true for a genre the category does not allow.
bool NormaliserChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                      TypeGenreAffichage AGenre);

} // namespace orv
