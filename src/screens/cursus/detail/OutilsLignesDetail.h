#pragma once
// What the cursus and module details share to build their lines: the credits written as the
// user reads numbers, the user's main sort field of a category in lists, and small sorted sets
// of numbers.
//
//   TexteECTS(2.5);                                              // "2,5" with a French format
//   ChampTriPrincipal(parametres, TypeCategorieRessource::CR_Matieres);
//
// Threads: the user-interface thread only.

#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IParametresUtilisateurClient;
enum class TypeCategorieRessource : uint8_t;

QString TexteECTS(double AECTS);
// The highest sort field the user set for that category in lists; by name when none.
TypeParamChampTri ChampTriPrincipal(const IParametresUtilisateurClient& AParametres, TypeCategorieRessource ACategorie);

// AEnsemble stays sorted, each value once.
void AjouterDansEnsemble(std::vector<uint32_t>& AEnsemble, uint32_t AValeur);
bool EnsembleContient(const std::vector<uint32_t>& AEnsemble, uint32_t AValeur);

} // namespace orv
