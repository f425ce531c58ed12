#pragma once
// The searches of resources the look-ups of promotions, parts, groups and rooms share, over the
// resources' key (genre, name, code).

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteRechercheImport;

namespace recherche {

// The resources of that genre and name (ANiveau 2), or of that genre, name and code (3).
std::vector<uint32_t> RessourcesDeNom(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                      const QString& ACode, int32_t ANiveau);

// The first resource of that genre, name and code; when none and no code is given, the only
// resource of that genre and name (none when several bear it).
uint32_t ChercherRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom, const QString& ACode);

// Puts a created resource into the user's extracted resources.
void MarquerRessourceCreee(const TContexteRechercheImport& AContexte, uint32_t ANumero);

} // namespace recherche

} // namespace orv
