#pragma once
// Look-ups in the cursus-module relations and in the modules, and the display names of modules
// by the user's labels, for the cursus and module screens and their printouts.
//
//   uint32_t relation = 0;
//   if (TrouverRelationCursusModule(base, licence, module, relation)) ...
//   NomModuleSelonParametres(c, module, TypeGenreAffichage::GA_Liste);   // "M1 - Algèbre"
//
// Threads: the user-interface thread only.
//
// The cursus list:
// - **Cursus texts and shortcuts** (`screens/cursus/textes`): `TStrMatiereCursus`,
//   `TStrRessourceCursus` (one text per period, the whole year first, whatever the order of the
//   links; a second cursus of one period replaces the first), the look-ups in the cursus-module
//   relations and the modules, the modules' names by the user's labels, and the four service
//   shortcuts over `data/acces/Enveloppes.h` (an empty owner array calls nothing).

#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteCursus;

// The relation of exactly that cursus and that module; false (ARelation 0) when none.
bool TrouverRelationCursusModule(TBaseXiOV& ABase, uint32_t ANumeroCursus, uint32_t ANumeroModule,
                                 uint32_t& ARelation);
// The cursus's relations to modules.
uint32_t NombreModulesDuCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus);
// Some cursus holds the module.
bool ModuleEstDansUnCursus(TBaseXiOV& ABase, uint32_t ANumeroModule);
// The module of exactly that name and code; 0 when none.
uint32_t TrouverModuleParLibelleEtCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode);
// The module's name by the user's labels of modules in that form, parts joined by " - ".
QString NomModuleSelonParametres(const TContexteCursus& AContexte, uint32_t ANumeroModule,
                                 TypeGenreAffichage AGenreAffichage);
// The names of the modules by the same labels, in the user's sort of modules for that form.
QString NomsModulesSelonParametres(const TContexteCursus& AContexte, const std::vector<uint32_t>& AModules,
                                   TypeGenreAffichage AGenreAffichage);

} // namespace orv
