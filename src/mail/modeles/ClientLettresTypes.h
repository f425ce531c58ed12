#pragma once
// The client routines of the letter-template service: each takes the service from the open
// base's service list, makes its one call and answers a TStatut, success or failure with the
// service's reason, which the screen that asked tells once. A created template becomes the
// current article of TXiLettreType; an empty array calls nothing and succeeds.
//
//   uint32_t n = 0;
//   if (const TStatut s = CreerLettreType(nom, &flux, OCLT_Utilisateur, libelle, CM_Divers, date,
//                                         GIM_Parent, GIM_Etudiant, {}, n); !s)
//       monde.Alerter(s.Message(), titre);
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TFluxSerialisable;

// ANumeroCree is 0 on failure.
[[nodiscard]] TStatut CreerLettreType(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                      TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle,
                                      TypeCategorieMessage ACategorie, double ADateCreation,
                                      TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                      const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree);
[[nodiscard]] TStatut SupprimerLettreType(uint32_t ANumeroLettreType);
[[nodiscard]] TStatut ModifierNomFichierLettreType(uint32_t ANumeroLettreType, const QString& ANomFichier);
[[nodiscard]] TStatut ModifierLettreTypeProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut);
[[nodiscard]] TStatut ModifierLettresTypesProposeesParDefaut(const std::vector<uint32_t>& ANumerosLettresTypes,
                                                             bool AProposeeParDefaut);
[[nodiscard]] TStatut ModifierStreamFichierLettreType(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                                      bool AFichierPhysiqueSeulement);
[[nodiscard]] TStatut ModifierEnregistrementStreamFichierLettreType(uint32_t ANumeroLettreType,
                                                                    TFluxSerialisable* AStreamFichier);
// The caller owns the stream fetched.
[[nodiscard]] TStatut RecupererStreamLettreType(uint32_t ANumeroLettreType, Possede<TFluxSerialisable>& AStreamFichier);

// "Utilisateur", "Mot de passe" or "Relevé d'absences"; empty outside the enumeration.
QString LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine);

} // namespace orv
