#pragma once
// One writer per parameter of the lunch break: each calls one operation of the lunch-break
// service and answers success, or the reason when the service is missing or raised. Used by the
// half-days page, the interval settings and the built-in tests.
//
//   if (const TStatut s = ModifierDemiPensionDebut(service, 9); !s) Alerter(s.Message());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "values/conteneurs/RessourceEx.h"

#include <cstdint>

namespace orv {

struct IServiceDemiPension;

TStatut ModifierDemiPensionDebut(IServiceDemiPension* AService, uint32_t APlace);
TStatut ModifierDemiPensionFin(IServiceDemiPension* AService, uint32_t APlace);
TStatut ModifierDemiPensionDureeService(IServiceDemiPension* AService, uint32_t ADuree);
TStatut ModifierDemiPensionGenresRessources(IServiceDemiPension* AService, const TypeGenresRessourceEx& AGenres);
TStatut ModifierDemiPensionRegroupementAutourDP(IServiceDemiPension* AService, bool ARegroupement);
TStatut ModifierDemiPensionEspacementMinimumClasse(IServiceDemiPension* AService, uint32_t AEspacement);
TStatut ModifierDemiPensionEspacementMinimumProfesseur(IServiceDemiPension* AService, uint32_t AEspacement);
TStatut ModifierDemiPensionPlaceDemiJournee(IServiceDemiPension* AService, uint32_t APlace);
TStatut ModifierDemiPensionPauseActive(IServiceDemiPension* AService, int32_t APause, bool AActive);
TStatut ModifierDemiPensionPausePlace(IServiceDemiPension* AService, int32_t APause, uint32_t APlace);

} // namespace orv
