#pragma once
// ILectureTauxOccupation: what the occupancy-rate report reads of the occupancy display it prints:
// the title above its table, each resource's name, its text over the period and its text and
// flag for the k-th week of the period, the weekly totals over a set of resources, and the
// display's settings behind those texts. The program answers it over the occupancy model of the
// open base (app/mondes/occupation); tests hand in a table of texts.
//
// Threads: the user-interface thread only.

#include "printing/plateforme/CouleursImpression.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The display's settings that the weekly totals' texts follow.
struct TReglagesTauxOccupation
{
    bool EnTaux = true;
    bool DureeBrute = false;
    bool FeriesComptes = false;
    int32_t PlacesParHeure = 1;
};

class ILectureTauxOccupation
{
public:
    ILectureTauxOccupation() = default;
    virtual ~ILectureTauxOccupation() = default;
    ILectureTauxOccupation(const ILectureTauxOccupation&) = delete;
    ILectureTauxOccupation& operator=(const ILectureTauxOccupation&) = delete;

    // The display's title panel, written over every block of the report.
    virtual QString TitreGrille() const = 0;
    // The resource's name by the user's display labels.
    virtual QString NomRessource(uint32_t ARessource) const = 0;
    virtual QString TexteTotalDomaine(uint32_t ARessource) const = 0;
    // The AColonne-th week (from 1) of the display period; ACouleur: the display's flag.
    virtual QString TexteSemaine(uint32_t ARessource, int32_t AColonne, bool& ACouleur) const = 0;
    // The week's total (week number) over the resources: its numerator and its availability.
    virtual void TotalHebdomadaire(uint32_t ASemaine, const std::vector<uint32_t>& ARessources, int64_t& ADisponibilite,
                                   int64_t& ADureeCours) const = 0;
    // Every day of the week (week number) is a holiday.
    virtual bool SemaineFeriee(uint32_t ASemaine) const = 0;
    virtual TReglagesTauxOccupation Reglages() const = 0;
    virtual TDateTime PremiereDate() const = 0;
    virtual bool SemainesCalendaires() const = 0;
    // The skin's dark colour, behind the totals.
    virtual TColor CouleurFonce() const = 0;
};

} // namespace orv
