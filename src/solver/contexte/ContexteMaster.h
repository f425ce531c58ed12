#pragma once
// The master context of an evaluation: what the courses evaluated together share — the week
// grid of the base, the start places the user allows, the weeks under evaluation, the weighting
// of place values, and temporary removals of courses from their places that are not written to
// the base (while a copy of a course is evaluated, the course it copies is taken off its place).
//
//   auto m = FairePossede<TContexteMasterOV>(base, 5, 10, DomainePlein);
//   m->Deposer({coursCopie}, DomainePlein);
//   TypeDomaine np;
//   TypeNumerosEtDomaines p = m->GetPlacements(coursCopie, DomainePlein, np);   // none, np full
//
// The application-level master (TContexteMasterOV) holds the base the evaluations read: the
// contexts, families and evaluators built over it ask it, never the process's open base, so an
// evaluation can run over any base the caller holds (that base must outlive the master).
//
// Places of the week are numbered day × places per day + place of the day; the number of places
// of the week marks a course that is not placed.
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "platform/rtl/Possede.h"
#include "solver/grille/Grille.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv {

class TBaseXiOV;

// Per course, the weeks during which it is off its place (place key -1, the only one filled).
class TPlacementsParCours
{
public:
    static constexpr uint32_t CleNonPlace = 0xFFFFFFFFu;

    // The course's association, or none.
    const TAssociationCardinalDomaine* GetPlacementDuCours(uint32_t ACours) const;
    // The course's association, created when absent.
    TAssociationCardinalDomaine& GetReadWritePlacementDuCours(uint32_t ACours);

private:
    std::unordered_map<uint32_t, Possede<TAssociationCardinalDomaine>> FPlacements;
};

class TPlacementsTemporaires
{
public:
    // For each course, the weeks leave every place of its association and go to place -1.
    void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
    // ADomaineTmp: every week recorded for the course; ADomaineNonPlace: the weeks recorded off
    // its place. Both empty for a course without temporary removals.
    void GetPlacementsExplicites(uint32_t ACours, TypeDomaine& ADomaineNonPlace, TypeDomaine& ADomaineTmp) const;

private:
    TPlacementsParCours FPlacementsParCours;
};

class TContexteMaster
{
public:
    TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation);
    virtual ~TContexteMaster();
    TContexteMaster(const TContexteMaster&) = delete;
    TContexteMaster& operator=(const TContexteMaster&) = delete;

    // Where the course stands during ADomaine: at most one (place, weeks) entry, and the weeks in
    // which it is not placed.
    virtual TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeDomaine& ADomaineNonPlace) = 0;

    // The start places of a course of ADuree places: the user grid with its last place of the
    // day lowered so that the course ends within the day.
    TypeGrille GrillePourDuree(int32_t ADuree) const;
    // The null coordinate for a place beyond the week (the not-placed marker among them).
    TypeCoordGrille PlaceEnCoord(uint32_t APlace) const;
    // The not-placed marker for the null coordinate.
    uint32_t CoordEnPlace(const TypeCoordGrille& ACoord) const;
    uint32_t NonPlace() const { return uint32_t(FGrilleMaster.FNbJours) * uint32_t(FGrilleMaster.FNbHoraires); }

    void SetGrilleUser(const TypeGrille& AGrille);
    void SetGrillePlaceUnique(uint32_t APlace);
    // Takes temporary removals the master does not own (nullptr: none); owned ones are freed.
    void SetPlacementsTmp(TPlacementsTemporaires* AVal);
    // These courses are off their place during ADomaine; nothing for no course or no week.
    void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);

    const TPlacementsTemporaires* PlacementsTmp() const { return FPlacementsTmp; }

    TypeGrille FGrilleMaster;
    bool FEvaluerValeursPlaces = false;
    TypeDomaine FDomaineEvaluation;
    TypeGrille FGrilleUser;

private:
    TPlacementsTemporaires* FPlacementsTmp = nullptr;
    Possede<TPlacementsTemporaires> FPlacementsTmpPossedes;
};

class TContexteMasterOV : public TContexteMaster
{
public:
    TContexteMasterOV(TBaseXiOV& ABase, int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaineEvaluation);

    // The base the evaluations over this master read.
    TBaseXiOV& Base() const { return *FBase; }

    // The weighting the user settings offer by default: 10, 30, -10, -10, 50, 0, 15, 50, -10.
    static TypePonderationsCalculateur PonderationsParDefaut();

    // Place values are wanted, with this weighting.
    void ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur);

    // Reads the course in the master's base, temporary removals taken into account.
    TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeDomaine& ADomaineNonPlace) override;

    TypePonderationsCalculateur PonderationsCalculateur;

private:
    TBaseXiOV* FBase;
};

} // namespace orv
