#pragma once
// The client routines of the e-mail template service (see ClientLettresTypes.h): a TStatut
// carrying the service's reason; a created template (the user's, with an empty subject and text
// and no visibility option) becomes the current article of TXiMailType.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// ANumeroCree is 0 on failure.
[[nodiscard]] TStatut CreerMailType(TBaseXiOV& ABase, TypeCategorieModeleMail ACategorie, const QString& ALibelle, uint32_t& ANumeroCree);
[[nodiscard]] TStatut SupprimerMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType);
[[nodiscard]] TStatut ModifierLibelleMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ALibelle);
[[nodiscard]] TStatut ModifierObjetMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& AObjet);
[[nodiscard]] TStatut ModifierTexteMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ATexte);

// "Utilisateur"; empty outside the enumeration.
QString LibelleOrigineCreationMailType(TypeOrigineCreationMailType AOrigine);

} // namespace orv
