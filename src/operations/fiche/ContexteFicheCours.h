#pragma once
// IContexteFicheCours: what the course sheet asks outside the base it reads: the connected
// user's rights and protections, his display weeks, the processing weeks whose selection the
// sheet widens and narrows, and the captions and sort keys of a new rubric. The sheet takes it
// as an argument, so a test hands in its own answers.
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TParametresTraitement;
class TRubrique;

struct IContexteFicheCours
{
    virtual ~IContexteFicheCours() = default;

    // Without the right to consult teachers the sheet has no teacher rubric, not even the heading.
    virtual bool PeutConsulterEnseignants() const = 0;
    virtual bool CoursProtege(uint32_t ANumeroCours) const = 0;
    virtual bool RessourceProtegee(uint32_t ANumeroRessource) const = 0;
    virtual TypeDomaine DomaineAffichage() const = 0;
    // Null when no base is open: the selection is then not kept.
    virtual TParametresTraitement* Traitement() const = 0;
    // Fills the caption and the sort keys of a rubric about to be inserted.
    virtual void RenseignerLibelles(TRubrique& ARubrique) const = 0;
    // Whether the user sees the resource under data filtering.
    virtual bool RessourceVisible(uint32_t /*ANumeroRessource*/) const { return true; }
    // The weeks in which the course's head-count exceeds the capacity of its rooms; none when a
    // room has no capacity.
    virtual TypeDomaine SemainesCapaciteInsuffisante(uint32_t /*ANumeroCours*/) const { return {}; }
    // The connected user's copy, on whose behalf a created course is protected.
    virtual uint32_t NumeroCopieUtilisateurConnecte() const { return 0; }
};

} // namespace orv
