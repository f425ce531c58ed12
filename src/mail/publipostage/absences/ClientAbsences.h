#pragma once
// The calls of the absence service that the absence screens and the sending dialogs make: each
// takes the service from the base's service list, passes its arguments on unchanged and answers
// true unless the service raised (or, for an array, answered an error result). Nothing is raised
// to the caller, who goes on with the other absences.
//
//   if (!ModifierSMSTypeEleveAbsence(base, absence, modele)) ...
//   (void)ModifierCompteurSMSEnvoyesAbsence(base, absence, compteur + 1);
//
// Threads: the user-interface thread.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

bool AjouterPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                           uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee);
bool SupprimerPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin);
bool ModifierReglementAbsence(TBaseXiOV& ABase, uint32_t AAbsence, bool AReglee);
// An empty array answers true without a call.
bool ModifierReglementAbsences(TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences, bool AReglee);
bool ModifierLettreTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType);
bool ModifierLettreTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType);
bool ModifierSMSTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType);
bool ModifierSMSTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType);
bool ModifierCompteurLettresEnvoyeesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre);
bool ModifierCompteurSMSEnvoyesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre);

} // namespace orv
