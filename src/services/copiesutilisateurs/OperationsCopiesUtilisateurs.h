#pragma once
// The client operations on the copies, over the service list of the open timetable base. They
// answer false, without a word, when the service refused.
//
//   if (!SupprimerCopieGroupeUtilisateur(liste, n)) ...   // still has user copies in it

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;

bool SupprimerCopieGroupeUtilisateur(const TListeProxiesServicesInvocables* AListe, uint32_t ANumeroCopieGroupe);
bool SupprimerCopieUtilisateur(const TListeProxiesServicesInvocables* AListe, uint32_t ANumeroCopieUtilisateur);

} // namespace orv
