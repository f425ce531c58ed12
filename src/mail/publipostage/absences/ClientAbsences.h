#pragma once
// The calls of the absence service that the absence screens and the sending dialogs make: each
// takes the service from the base's service list, passes its arguments on unchanged and answers
// success, or the failure with the service's reason (the message of what it raised, or, for an
// array, the refusals of its account). Nothing is raised to the caller, who goes on with the
// other absences.
//
//   if (const TStatut s = ModifierSMSTypeEleveAbsence(base, absence, modele); !s) ... s.Message() ...
//   (void)ModifierCompteurSMSEnvoyesAbsence(base, absence, compteur + 1);
//
// Threads: the user-interface thread.

#include "platform/rtl/Statut.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

TStatut AjouterPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                              uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee);
TStatut SupprimerPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                uint32_t ASemaineFin, uint32_t APlaceFin);
TStatut ModifierReglementAbsence(TBaseXiOV& ABase, uint32_t AAbsence, bool AReglee);
// An empty array succeeds without a call.
TStatut ModifierReglementAbsences(TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences, bool AReglee);
TStatut ModifierLettreTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType);
TStatut ModifierLettreTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType);
TStatut ModifierSMSTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType);
TStatut ModifierSMSTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType);
TStatut ModifierCompteurLettresEnvoyeesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre);
TStatut ModifierCompteurSMSEnvoyesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre);

} // namespace orv
