#pragma once
// IEvaluationPlacement: what the course service asks the solver before it places a course at a
// place the user chose: over some weeks, on which weeks the course cannot go there, and among
// its potential weeks which are blocked (by courses that may not move, unavailabilities) and
// which are public holidays. The service uses the solver's own evaluation unless one is handed
// in (TServiceCours::DefinirEvaluationPlacement); tests hand one that answers as told.
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct TypeSemainesPlace
{
    TypeDomaine Impossibles;
    TypeDomaine Bloquantes;
    TypeDomaine Feriees;
};

struct IEvaluationPlacement : virtual IInterface
{
    ORV_INTERFACE("{5B8E2D47-91C3-4F0A-B6E5-3A7D0C9F1E28}")
    // The course evaluated at every place of the week over ASemaines, the locks of the states of
    // AEtats in force, public holidays allowed or not; the weeks of APlace.
    virtual TypeSemainesPlace EvaluerPlace(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                                           TypeEnsembleEtatCours AEtats, bool APlacementSurJourFerie) = 0;
};

// The solver's evaluation of the courses of ABase (its grid sizes the week).
IPtr<IEvaluationPlacement> DonnerEvaluationPlacementParDefaut(TBaseXiOV& ABase);

} // namespace orv
