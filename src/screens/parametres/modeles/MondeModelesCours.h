#pragma once
// IMondeModelesCours: what the course templates page asks outside itself, handed to its
// constructor: the open base (whose course-template service the page calls), the connected
// user's access mode and his access to a template, whether course sites are managed, his
// visibility of templates, the owner and access-rights dialogs, the other settings pages the
// "..." buttons open, the boxes and the in-place input. The program answers it over the open
// base (app/mondes/modelescours); tests over a small base with a recording world.
//
// Threads: the user-interface thread only.

#include "controls/listes/TypesListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TOzMCustomAbstractList;

struct IMondeModelesCours
{
    virtual ~IMondeModelesCours() = default;

    virtual TBaseXiOV& Base() = 0;

    // ---- access, read when the page is made and at each action
    // The user only consults the base (his own visibility of templates stays his to change).
    virtual bool Consultation() = 0;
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

    // ---- boxes and input
    // A yes/no question; true for yes.
    virtual bool Confirmer(const QString& AQuestion) = 0;
    virtual void Bip() = 0;
    virtual void Message(const QString& AMessage) = 0;
    virtual void RafraichirAffichageCourant() = 0;
    // The in-place text input over a cell (scripted by tests); true when validated.
    virtual bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                             TypeToucheDeValidation& AToucheFinale, QString& ATexte) = 0;
};

} // namespace orv
