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
struct TypeAdministre;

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

    // The copy owns at least one article (subjects, resources, students, courses, calendars,
    // cursus, families, course templates, modules: the first that answers ends the test).
    bool CopieUtilisateurEstProprietaire(uint32_t ANumeroCopieUtilisateur);
    // The copy modified a course last or created one, treated, asked or transferred a booking
    // request.
    bool CopieUtilisateurEstModifiant(uint32_t ANumeroCopieUtilisateur);
    bool CopieUtilisateurEstReference(uint32_t ANumeroCopieUtilisateur);
    bool CopieUtilisateurEstSupprimable(uint32_t ANumeroCopieUtilisateur);
    // No user copy names the group copy as its group.
    bool CopieGroupeUtilisateurEstSupprimable(uint32_t ANumeroCopieGroupe);
    bool AdministreEstSupprimable(const TypeAdministre& AAdministre);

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
