#pragma once
// What the access-rights dialog's answer changes in a course template's personalised list: the
// lines are walked group by group (the group's line, then its users). A group ticked is added
// and one unticked removed; the owner stays; a user is removed when unticked or when his group was
// ticked (the group covers him), and added when ticked alone. Each change is asked of the base
// as it is at that moment, so that a group added by the service, which drops its users' own
// entries, is not asked to drop them again.
//
//   AppliquerAccesPersonnalise(lignes, proprietaire, estAdministre, [&](bool AAjouter, const TypeAdministre& A) { … });
//
// Threads: any; nothing is kept.

#include "domain/cours/Administre.h"

#include <cstdint>
#include <functional>

namespace orv {

class TXiPointeurAffichageUtilisateurOuGroupe;

void AppliquerAccesPersonnalise(const TXiPointeurAffichageUtilisateurOuGroupe& ALignes, uint32_t ACopieProprietaire,
                                const std::function<bool(const TypeAdministre&)>& AEstAdministre,
                                const std::function<void(bool AAjouter, const TypeAdministre&)>& AModifier);

} // namespace orv
