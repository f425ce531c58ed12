#pragma once
// What the menus' request commands may do with the selected requests: process them (the
// connected user is a recipient of a pending one, or administers the profile), give them a
// room, cancel them (he made a pending one), and whether exactly one is selected. Requests gone
// from the base are left out.
//
//   const TEtatMenusDemandes e = EtatMenusDemandes(*base, selection);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TEtatMenusDemandes
{
    bool DemandesModifiables = false;
    bool SalleAffectable = false;
    bool DemandesAnnulables = false;
    bool UneDemandeSelectionnee = false;
};

TEtatMenusDemandes EtatMenusDemandes(const TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection);

} // namespace orv
