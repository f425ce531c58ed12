#pragma once
// TRequetesAdministreUtilisateur: administered parties (user and user-group copies) and their stored form.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

class TRequetesAdministreUtilisateur : public TRequetesXi
{
public:
    TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur);

protected:
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

} // namespace orv
