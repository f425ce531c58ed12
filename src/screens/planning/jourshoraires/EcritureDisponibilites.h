#pragma once
// What the release of a drag on the availability grid writes: in grid mode one rectangle of
// days and places over the processing weeks; in planning mode one call per day of the dragged
// span over the weeks of its columns (or rows), locked weeks left out; and the report of what
// the services could not do (room and group conflicts, protected resources or courses).

#include "controls/anciens/TypesGrille.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// One write: the weeks, the grid days and the places within the day (both ends included).
struct TEcritureDisponibilite
{
    TypeDomaine Semaines;
    uint32_t PremierJour = 0;
    uint32_t DernierJour = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    friend bool operator==(const TEcritureDisponibilite&, const TEcritureDisponibilite&) = default;
};

// What the services answer: modified, room or group conflicts, protected and not processed.
struct TCompteursDisponibilites
{
    uint32_t Modifies = 0;
    uint32_t Conflits = 0;
    uint32_t Proteges = 0;
};

// Grid mode: columns are days, rows the places of the day.
TEcritureDisponibilite EcritureEnGrille(const TRectangleGrille& ARect, const TypeDomaine& ASemainesTraitement);

// Planning mode. AJoursVerticaux: the rows are the places of consecutive days and the columns
// the weeks; otherwise the transpose. The grid's first day is APremierJourGrille.
std::vector<TEcritureDisponibilite> EcrituresEnPlanning(const TRectangleGrille& ARect, bool AJoursVerticaux,
                                                        uint32_t APlacesParJour, uint32_t APremierJourGrille,
                                                        const TypeDomaine& ASemainesAffichage,
                                                        const TypeDomaine& ASemainesVerrouillees);

// The report after a write on resources; empty when there is nothing to say.
QString MessageEcritureRessources(const TCompteursDisponibilites& ACompteurs, bool AUnSeulElement, bool AAjout);
// The report after a write on courses; empty when no course was protected.
QString MessageEcritureCours(uint32_t AProteges);

} // namespace orv
