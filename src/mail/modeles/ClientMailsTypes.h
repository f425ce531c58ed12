#pragma once
// The client routines of the e-mail template service (see ClientLettresTypes.h): a TStatut
// carrying the service's reason; a creation (the user's template, with an empty subject and text
// and no visibility option) answers the new template's number and moves no table cursor.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The new template's number, or the service's reason (a service giving no number is a failure).
TStatutOu<uint32_t> CreerMailType(TBaseXiOV& ABase, TypeCategorieModeleMail ACategorie, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType);
[[nodiscard]] TStatut ModifierLibelleMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ALibelle);
[[nodiscard]] TStatut ModifierObjetMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& AObjet);
[[nodiscard]] TStatut ModifierTexteMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ATexte);

// "Utilisateur"; empty outside the enumeration.
QString LibelleOrigineCreationMailType(TypeOrigineCreationMailType AOrigine);

} // namespace orv
