#pragma once
// The routines of the SMS jobs over the sent-SMS service of the base handed in: each takes the
// service from the base's service list, makes its one call and answers true unless the call
// raised or answered an error result; nothing is raised to the caller. A record created becomes
// the current article of the sent-SMS table (a record that cannot become current is a failure).
//
//   uint32_t n = 0;
//   if (CreerSMSEnvoye(base, sms, n)) ... ModifierEtatSMSEnvoye(base, n, -1, {}, 0.0);
//
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"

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
// name, telephone, number), template (label, number) and text; ANumeroCree is 0 on failure.
bool CreerSMSEnvoye(TBaseXiOV& ABase, const TypeSMSEnvoye& ASMS, uint32_t& ANumeroCree);
bool ModifierEtatSMSEnvoye(TBaseXiOV& ABase, uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                           double ACout);
// Deletes them together, going on past a refusal; an empty array calls nothing and succeeds.
bool SupprimerSMSEnvoyes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros);

} // namespace orv
