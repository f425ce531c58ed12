#pragma once
// The client routines of the sent-letter service (see ClientLettresTypes.h): a TStatut carrying
// the service's reason; recording a letter answers its number and moves no table cursor; an
// empty array calls nothing and succeeds.
//
//   if (const TStatut s = SupprimerLettresEnvoyees(selection); !s) monde.Alerter(s.Message(), titre);

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TFluxSerialisable;

// The recorded letter's number, or the service's reason (a service giving no number is a failure).
TStatutOu<uint32_t> CreerLettreEnvoyee(TBaseXiOV& ABase, const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                       TypeGenreIndividuMessage AGenreDestinataire, const QString& ANomDestinataire,
                                       uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                                       const QString& ANomCible, const QString& ANomClasseCible,
                                       uint32_t ANumeroCible, TypeCategorieMessage ACategorie, double ADateEnvoi,
                                       const QString& ALibelleLettreType, uint32_t ANumeroLettreType);
[[nodiscard]] TStatut SupprimerLettreEnvoyee(TBaseXiOV& ABase, uint32_t ANumeroLettreEnvoyee);
[[nodiscard]] TStatut SupprimerLettresEnvoyees(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosLettresEnvoyees);
// The caller owns the stream fetched.
[[nodiscard]] TStatut RecupererStreamLettreEnvoyee(TBaseXiOV& ABase, uint32_t ANumeroLettreEnvoyee,
                                                   Possede<TFluxSerialisable>& AStreamFichier);

} // namespace orv
