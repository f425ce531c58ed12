#pragma once
// TRequetesModelesCours: which course templates a user may apply.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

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

protected:
    TXiModeleCours* FXiModeleCours;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiProtectionModeleCours* FXiProtectionModeleCours;
};

} // namespace orv
