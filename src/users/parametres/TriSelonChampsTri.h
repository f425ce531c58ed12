#pragma once
// Resources sorted and written out as the user's sort fields ask: the order of a list of
// numbers of one category, the two column texts of a resource list sorted by a field, and the
// rank of a subject, module or cursus in the order of a field. Each reads the base it is given.
//
//   TrierNumerosSelonChampsTri(base, CR_Salles, GA_Liste, salles, {CT_Code});   // by code, then name
//
// Threads: the user-interface thread only.

#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

// The numbers in the order of the sort fields; unchanged on the grid or for one number.
//   subjects: Code: code, label; else LibelleLong: full name; else Couleur: colour, label;
//             else label, code
//   classes: the class display queries' order; students: name, first name, birth date
//   rooms: Code: code, name; else LibelleLong: long label; else Site: site; else name, code
//   cursus, modules: Code: code, label; else label, code
//   teachers, groupings: Code: code, name; else name, code
std::vector<uint32_t> TrierNumerosSelonChampsTri(const TBaseXiOV& ABase, TypeCategorieRessource ACategorie,
                                                 TypeGenreAffichage AGenre, const std::vector<uint32_t>& ANumeros,
                                                 const TypeParamsChampTri& AChampsTri);

// The two column texts of a resource sorted by the field (the separator is two spaces):
//   Code, CodeTDOpt: code | name  first name;  LibelleLong, LibelleLongTDOpt: long label | name  code
//   Nom, NomTDOpt: name  first name | code;      Site: site | name  code
// Both empty for a number the resource table lacks and for Couleur.
std::pair<QString, QString> TextesRessourceSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero,
                                                         TypeParamChampTri AChamp);

// Ranks from 1 in the whole table's order of the field (Couleur: colour, label; Code: code,
// label; LibelleLong: full name; Nom: label, code); 0 for a field without an order or a number
// not in the table. MatiereDeRang answers 0 outside the ranks.
uint32_t RangMatiereSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp);
uint32_t MatiereDeRangSelonChampTri(const TBaseXiOV& ABase, uint32_t ARang, TypeParamChampTri AChamp);
// Code: code, label; Nom: label, code; 0 for another field.
uint32_t RangModuleSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp);
uint32_t RangCursusSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp);

} // namespace orv
