#pragma once
// The result a booking request carries for a step it went on without (a recipient that could
// not be added, a protection, the placement of a teacher's course, the deletion of a cancelled
// request's course): an information, neither an error nor a cancellation, joined to the result
// an operation answers so that the caller learns what was left undone.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"

namespace orv {

class TResultatEtapeAbandonnee : public TErreur
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatEtapeAbandonnee, TErreur)
    using TErreur::TErreur;
    bool GetEstUneErreur() override { return false; }
};

// Registers the class by name (the module initialiser calls it).
void InitialiserUnite_ResultatsReservations();

} // namespace orv
