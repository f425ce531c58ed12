#pragma once
// The course grids by day: the timetable of one or several resources with one slice per day of
// the week (the slice number is the week-day, 1 for Monday) and the hours of the day along the
// other axis. The shared object writes the day legends (the date with one week, else the day's
// name); the model colours the unavailable and wished hours of its resources (not a student's)
// and lets a course move from one day to another. The booking-request variant also shows, in a
// room's grid, the courses tied to the room's booking requests; the one-day variant of the call
// sheet shows the calls made.
//
//   TInfoCommuneGrilleCoursEmploiJour commune(base, abonnes, preferences);
//   auto g = FairePossede<TInfoGrilleCoursEmploiJourNormal>(&commune);
//   g->Dimensionner({0}, {0}, {1, 2, 3, 4, 5}, commune.FNbHorairesMaster, 0);
//   g->SetRessourceGrille({prof}, semaines);
//
// Threads: the user-interface thread only.

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/InfoGrilleCoursEmploi.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TVoeuxEtIndispoCouleur;

class TInfoCommuneGrilleCoursEmploiJour : public TInfoCommuneGrilleCours
{
public:
    using TInfoCommuneGrilleCours::TInfoCommuneGrilleCours;

    // The base information, then the day's texts over the whole year.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override;
    // Range 0, the place's hour, the one slice of its week-day; the weeks are not used.
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // The slice is the week-day.
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;
};

class TInfoGrilleCoursEmploiJour : public TInfoGrilleCoursEmploi
{
public:
    // Dimensioned once over one slice and the master's hours; the frames dimension it again.
    explicit TInfoGrilleCoursEmploiJour(TInfoCommuneGrilleCours* AInfoCommune);
    ~TInfoGrilleCoursEmploiJour() override;

    // The day's texts over the grid's own weeks.
    TypeInfoTranche GetInfoTrancheGrille(int32_t AIndice) const override;
    // The colouring is made again when the resources, weeks or dimensions change or the caches
    // are released (not when only the blocks were recomputed).
    void RecalculerCaches(int32_t ARaison) override;
    // The colour kind of the cell (TVoeuxEtIndispoCouleur), -1 without colouring.
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    // A course may always go from one day to another.
    TypeChangementTranche ValiderChangementTranche(const TypePosition& APosition, int32_t ATrancheAvant,
                                                  const TMarqueur* AMarqueur, int32_t ATrancheApres) const override;
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;

    const TVoeuxEtIndispoCouleur* Indispos() const { return FIndispos.get(); }

protected: // the unavailability grids paint on a working copy
    Possede<TVoeuxEtIndispoCouleur> FIndispos;
};

class TInfoGrilleCoursEmploiJourNormal : public TInfoGrilleCoursEmploiJour
{
public:
    using TInfoGrilleCoursEmploiJour::TInfoGrilleCoursEmploiJour;
};

// The call sheet's grid of one day: the day's column has no title (the screen writes the day
// beside the grid's title) and the blocks show the calls made.
class TInfoGrilleCoursEmploiJourUnique : public TInfoGrilleCoursEmploiJourNormal
{
public:
    using TInfoGrilleCoursEmploiJourNormal::TInfoGrilleCoursEmploiJourNormal;

    // Empty long and short texts.
    TypeInfoTranche GetInfoTrancheGrille(int32_t AIndice) const override;
    bool EstAffichageAppels() const override { return true; }
};

class TInfoGrilleCoursEmploiJourReservation : public TInfoGrilleCoursEmploiJour
{
public:
    using TInfoGrilleCoursEmploiJour::TInfoGrilleCoursEmploiJour;

    // Also a course whose booking requests ask for one of the grid's rooms over its weeks.
    bool ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const override;
    // The user's choice with the courses tied to the booking requests of the rooms.
    TypeEnsembleCoursAAfficherRessourceLiee GetCoursAAfficherRessourceLiee() const override;
};

} // namespace orv
