#pragma once
// IMondeModelesCours: what the course templates page asks outside itself, handed to its
// constructor: the connected user's access to a template, whether course sites are managed, his
// visibility of templates, the owner and access-rights dialogs and the other settings pages the
// "..." buttons open; the open base (whose course-template service the page calls), the access
// mode, the boxes and the in-place input are the host's (IHoteEcran). The program answers it
// over the open base (app/mondes/modelescours); tests over a small base with a recording world.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The access is read when the page is made and at each action; in consultation the user's own
// visibility of templates stays his to change.
struct IMondeModelesCours : IHoteEcran
{
    // ---- access
    // The connected user may apply the template (a protected one names him or his group).
    virtual bool ModeleAccessible(uint32_t AModele) = 0;
    // The base manages the sites of courses: the site row of the detail is offered.
    virtual bool SitesDeCoursActives() = 0;
    // The sites in the order the choice lists show them.
    virtual std::vector<uint32_t> SitesPourChoix() = 0;
    // The user copy is the supervisor's (whose group is never added to a template's list).
    virtual bool EstSuperviseur(uint32_t ACopieUtilisateur) = 0;

    // ---- the user's visibility of templates
    virtual bool ModeleVisible(uint32_t AModele) = 0;
    // Data filtering off, or the template visible for the user.
    virtual bool ModeleVisibleSelonFiltrage(uint32_t AModele) = 0;
    virtual bool ModifierVisibiliteModele(uint32_t AModele, bool AVisible) = 0;
    virtual bool ExisteModeleMasque() = 0;
    virtual void RendreTousModelesVisibles() = 0;

    // ---- dialogs
    // The owner dialog for these templates; whether it was validated.
    virtual bool ModifierProprietaires(const std::vector<uint32_t>& AModeles) = 0;
    // The access-rights dialog over the users and groups of the template's personalised list;
    // whether it was validated (the dialog writes through the template service).
    virtual bool ModifierAccesPersonnalise(uint32_t AModele) = 0;
    // Another settings window on that page ("AUT"/"TYPE", "AUT"/"POND", "GEN"/"SITE"); returns
    // once it is closed.
    virtual void OuvrirParametres(const QString& ABranche, const QString& APage) = 0;
    // The help sheet of that identifier.
    virtual void AfficherAide(const QString& AIdentifiant) = 0;
    // The help sheet's text for a hint, empty when it has none.
    virtual QString TitreAide(const QString& AIdentifiant) = 0;
};

} // namespace orv
