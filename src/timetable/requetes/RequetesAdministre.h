#pragma once
// TRequetesAdministre: whether a user or user-group copy is still referenced by the base.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiCalendrier;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCursus;
class TXiDemandeReservation;
class TXiEleve;
class TXiFamille;
class TXiMatiere;
class TXiModeleCours;
class TXiModule;
class TXiRessource;

class TRequetesAdministre : public TRequetesXi
{
public:
    TRequetesAdministre(TXiMatiere* AXiMatiere,
        TXiRessource* AXiRessource,
        TXiEleve* AXiEleve,
        TXiCours* AXiCours,
        TXiDemandeReservation* AXiDemandeReservation,
        TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiCalendrier* AXiCalendrier,
        TXiCursus* AXiCursus,
        TXiFamille* AXiFamille,
        TXiModeleCours* AXiModeleCours,
        TXiModule* AXiModule);

protected:
    TXiMatiere* FXiMatiere;
    TXiRessource* FXiRessource;
    TXiEleve* FXiEleve;
    TXiCours* FXiCours;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCalendrier* FXiCalendrier;
    TXiCursus* FXiCursus;
    TXiFamille* FXiFamille;
    TXiModeleCours* FXiModeleCours;
    TXiModule* FXiModule;
};

} // namespace orv
