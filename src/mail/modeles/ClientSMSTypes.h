#pragma once
// The client routines of the SMS-template service: each takes the service from the open base's
// service list, makes its one call and answers a TStatut, success or failure with the service's
// reason, which the screen that asked tells once. A creation answers the new template's number
// and leaves every table cursor where it was; an empty array calls nothing and succeeds.
//
//   const TStatutOu<uint32_t> cree = CreerSMSType(base, OCSMST_Utilisateur, GIM_Parent, CM_Divers, libelle, {}, {});
//   if (!cree)
//       monde.Message(cree.Message(), {});
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The new template's number, or the service's reason (a service giving no number is a failure).
TStatutOu<uint32_t> CreerSMSType(TBaseXiOV& ABase, TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                                 TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                                 const TypeOptionsVisibiliteMessage& AOptionsVisibilite);
[[nodiscard]] TStatut ModifierLibelleSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ALibelle);
[[nodiscard]] TStatut ModifierTexteSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ATexte);
[[nodiscard]] TStatut ModifierProposeParDefautSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, bool AProposeParDefaut);
[[nodiscard]] TStatut ModifierProposeParDefautSMSTypes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosSMSTypes, bool AProposeParDefaut);
[[nodiscard]] TStatut SupprimerSMSTypeService(TBaseXiOV& ABase, uint32_t ANumeroSMSType);

} // namespace orv
