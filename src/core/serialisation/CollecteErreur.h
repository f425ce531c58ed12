#pragma once
// Gathers the failures of several steps under one parent: nothing for no error; the first error
// makes the parent (a TErreur with AContexte) and every error becomes its child. Kept out of
// Erreur.h, which nearly every file includes, since only the steps that gather need it.
//
//   IPtr<IErreur> cumul;
//   CollecterErreur(LireEntete(f), cumul, contexte);
//   CollecterErreur(LireContenu(f), cumul, contexte);
//   return cumul;

#include "core/serialisation/Erreur.h"

namespace orv {

void CollecterErreur(const IPtr<IErreur>& AErreur, IPtr<IErreur>& ACumul, const QString& AContexte);

} // namespace orv
