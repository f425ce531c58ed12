#pragma once
// The client routines of the SMS-template service: each takes the service from the open base's
// service list, makes its one call and answers a TStatut, success or failure with the service's
// reason, which the screen that asked tells once. A created template becomes the current article
// of TXiSMSType; an empty array calls nothing and succeeds.
//
//   uint32_t n = 0;
//   if (const TStatut s = CreerSMSType(OCSMST_Utilisateur, GIM_Parent, CM_Divers, libelle, {}, {}, n); !s)
//       monde.Message(s.Message(), {});
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// ANumeroCree is 0 on failure.
[[nodiscard]] TStatut CreerSMSType(TBaseXiOV& ABase, TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                                   TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                                   const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree);
[[nodiscard]] TStatut ModifierLibelleSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ALibelle);
[[nodiscard]] TStatut ModifierTexteSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ATexte);
[[nodiscard]] TStatut ModifierProposeParDefautSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, bool AProposeParDefaut);
[[nodiscard]] TStatut ModifierProposeParDefautSMSTypes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosSMSTypes, bool AProposeParDefaut);
[[nodiscard]] TStatut SupprimerSMSTypeService(TBaseXiOV& ABase, uint32_t ANumeroSMSType);

} // namespace orv
