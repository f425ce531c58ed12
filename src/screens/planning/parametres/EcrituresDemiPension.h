#pragma once
// One writer per parameter of the lunch break: each calls one operation of the lunch-break
// service and answers true, or false when the service is missing or raised (its reason, when
// asked for, in ARaison). Used by the half-days page, the interval settings and the built-in
// tests.
//
//   QString raison;
//   if (!ModifierDemiPensionDebut(service, 9, &raison)) Alerter(raison);
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IServiceDemiPension;

bool ModifierDemiPensionDebut(IServiceDemiPension* AService, uint32_t APlace, QString* ARaison = nullptr);
bool ModifierDemiPensionFin(IServiceDemiPension* AService, uint32_t APlace, QString* ARaison = nullptr);
bool ModifierDemiPensionDureeService(IServiceDemiPension* AService, uint32_t ADuree, QString* ARaison = nullptr);
bool ModifierDemiPensionGenresRessources(IServiceDemiPension* AService, const TypeGenresRessourceEx& AGenres,
                                         QString* ARaison = nullptr);
bool ModifierDemiPensionRegroupementAutourDP(IServiceDemiPension* AService, bool ARegroupement,
                                             QString* ARaison = nullptr);
bool ModifierDemiPensionEspacementMinimumClasse(IServiceDemiPension* AService, uint32_t AEspacement,
                                                QString* ARaison = nullptr);
bool ModifierDemiPensionEspacementMinimumProfesseur(IServiceDemiPension* AService, uint32_t AEspacement,
                                                    QString* ARaison = nullptr);
bool ModifierDemiPensionPlaceDemiJournee(IServiceDemiPension* AService, uint32_t APlace, QString* ARaison = nullptr);
bool ModifierDemiPensionPauseActive(IServiceDemiPension* AService, int32_t APause, bool AActive,
                                    QString* ARaison = nullptr);
bool ModifierDemiPensionPausePlace(IServiceDemiPension* AService, int32_t APause, uint32_t APlace,
                                   QString* ARaison = nullptr);

} // namespace orv
