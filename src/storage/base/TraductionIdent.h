#pragma once
// Translation of references between stored idents and in-memory article numbers, for the
// readers and writers of every stored timetable table.
//
//   uint32_t m = IdentNetEnNumero(xiMatieres, net.IdentMatiere, false, xiCours, erreur, true, vide);
//   net.IdentMatiere = NumeroEnIdentNet(xiMatieres, cours.NoMatiere, false, xiCours, erreur);
//
// A reference of 0 means "none" unless AZeroARechercher: it then counts as missing. A missing
// reference answers ADefaut when ADefautAutorise, else 0 with a nested error
// "Article inexistant <referenced class> - IDENT = <ident>" under
// "Erreur conversion déserialisation <class read>" ("Numero" and "sérialisation" the other way).
// AXiLue may be null (a table that no longer exists): "Table obsolète et supprimée" names it.

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"

#include <cstdint>

namespace orv {

class TXiClientServeur_;

uint32_t IdentNetEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                          const TXiClientServeur_* AXiLue, IPtr<IErreur>& AErreur, bool ADefautAutorise = false,
                          uint32_t ADefaut = 0);

uint32_t NumeroEnIdentNet(const TXiClientServeur_* AXiReference, uint32_t ANumero, bool AZeroARechercher,
                          const TXiClientServeur_* AXiEcrite, IPtr<IErreur>& AErreur, bool ADefautAutorise = false,
                          uint32_t ADefaut = 0);

} // namespace orv
