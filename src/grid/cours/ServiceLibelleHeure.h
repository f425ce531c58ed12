#pragma once
// The hour-label service of the open base, which the base's services register, and the routines
// through which grids ask it for a change: each answers false when the service is missing or
// refuses (raises).

#include "core/objet/Interface.h"
#include "domain/temps/SemaineEtPlace.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct IServiceLibelleHeure : virtual IInterface
{
    ORV_INTERFACE("{8C2F5D16-0B9E-4A73-9E41-6F1D3B7A28C5}")
    virtual void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& ATexte) = 0;
    virtual void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
    virtual void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
    virtual void ModifierTableauHoraire(const std::vector<uint32_t>& APlaces, const QStringList& ADebuts,
                                        const QStringList& AFins) = 0;
    virtual void ModifierTableauVisibleEcran(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) = 0;
    virtual void ModifierTableauVisibleImpression(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) = 0;
};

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
