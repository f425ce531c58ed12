#pragma once
// TRequetesModelesCours: which course templates a user may apply: a free template, one open to
// every user of the profile, any template for an administrator of the server profile (asked of
// the users base, DroitsBaseUtilisateurs.h), else a protected template naming the user's copy or
// its group's copy.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiModeleCours;
class TXiProtectionModeleCours;

class TRequetesModelesCours : public TRequetesXi
{
public:
    TRequetesModelesCours(TXiModeleCours* AXiModelesCours,
        TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
        TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiProtectionModeleCours* AXiProtectionModeleCours);

    // False when the template or the user copy does not exist.
    bool LeModeleEstAccessibleA(uint32_t ANumeroModele, uint32_t ANoCUtilisateur) const;
    // The templates the user copy may apply, by name.
    std::vector<uint32_t> ListeModelesApplicablesParLUtilisateur(uint32_t ANoCopieUtilisateur) const;

protected:
    TXiModeleCours* FXiModeleCours;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiProtectionModeleCours* FXiProtectionModeleCours;
};

} // namespace orv
