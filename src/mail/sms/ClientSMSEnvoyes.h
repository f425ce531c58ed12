#pragma once
// The routines of the SMS jobs over the sent-SMS service of the base handed in: each takes the
// service from the base's service list, makes its one call and answers success, or the failure
// with the service's reason (the message of what the call raised, else of its error result);
// nothing is raised to the caller. A record created becomes the current article of the sent-SMS
// table (a record that cannot become current is a failure: "L'article créé est introuvable.").
//
//   const TStatutOu<uint32_t> n = CreerSMSEnvoye(base, sms);
//   if (n) (void)ModifierEtatSMSEnvoye(base, n.Valeur(), -1, {}, 0.0);
//
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IServiceSMSEnvoyeOV;
struct TypeSMSEnvoye;

// Raises when the base has no service list or no such service.
IPtr<IServiceSMSEnvoyeOV> DonnerServiceSMSEnvoye(const TBaseXiOV& ABase);
// Records the SMS: its identifier, date, target (kind, name, class, number), recipient (kind,
// name, telephone, number), template (label, number) and text; answers the new record's number.
TStatutOu<uint32_t> CreerSMSEnvoye(TBaseXiOV& ABase, const TypeSMSEnvoye& ASMS);
TStatut ModifierEtatSMSEnvoye(TBaseXiOV& ABase, uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                              double ACout);
// Deletes them together, going on past a refusal (the refusals are the failure's reason); an
// empty array calls nothing and succeeds.
TStatut SupprimerSMSEnvoyes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros);

} // namespace orv
