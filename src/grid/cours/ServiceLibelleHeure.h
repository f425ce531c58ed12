#pragma once
// The routines through which grids ask the hour-label service of the open base
// (IServiceLibelleHeure, data/acces) for a change: each answers false when the service is
// missing or refuses (raises).

#include "data/acces/ServicesOV.h"
#include "domain/temps/SemaineEtPlace.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {


bool ModifierHoraire(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, const QString& ATexte);
bool ModifierVisibleEcran(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, bool AVisible);
bool ModifierVisibleImpression(IServiceLibelleHeure* AService, TypePositionPlage APosition, uint32_t APlace, bool AVisible);
bool ModifierTableauHoraire(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces, const QStringList& ADebuts,
                            const QStringList& AFins);
bool ModifierTableauVisibleEcran(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces,
                                 const std::vector<bool>& AVisibles);
bool ModifierTableauVisibleImpression(IServiceLibelleHeure* AService, const std::vector<uint32_t>& APlaces,
                                      const std::vector<bool>& AVisibles);

} // namespace orv
