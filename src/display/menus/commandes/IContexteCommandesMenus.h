#pragma once
// What the menu commands read of the program's current state (displayed screen, list, selection,
// access mode) and the few things they ask of the main window and its lists.

#include "display/menus/commandes/TypesCommandesMenus.h"

#include <QString>

namespace orv {

class IContexteCommandesMenus
{
public:
    virtual ~IContexteCommandesMenus() = default;

    // Ends the in-place input of a list; true when one was open (the click then only ends it).
    virtual bool TerminerSaisieDynamique() = 0;
    // The idle pass of the menus, paused while a modal file dialog is open.
    virtual void SuspendreInactivite() = 0;
    virtual void ReprendreInactivite() = 0;

    // The current display: its identifier at that level of its address ("" when none).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;
    // The identifier of the current tab.
    virtual QString IdentifiantOngletCourant() = 0;
    // A weekly, general or resource planning is shown; the services display; the weekly
    // follow-up of apprenticeship.
    virtual bool AffichagePlanning() = 0;
    virtual bool AffichageServices() = 0;
    virtual bool AffichageSuiviHebdoApprentissage() = 0;
    // The current display has a primary list.
    virtual bool AffichageAvecListe() = 0;

    virtual TypeGenreListe GenreListeCourante() = 0;
    virtual bool ContexteCours() = 0;
    virtual bool ContexteEleve() = 0;
    // The selected numbers of that list genre, in selection order.
    virtual TListeNumeros Selection(TypeGenreListe AGenre) = 0;
    virtual void DefinirSelection(TypeGenreListe AGenre, const TListeNumeros& ANumeros) = 0;
    // The resources the selected relations of that genre designate, in selection order.
    virtual TListeRessourcesMenus RessourcesSelectionnees(TypeGenreListe AGenre) = 0;
    virtual bool RessourceProtegeePourUtilisateur(const TRessourceMenus& ARessource) = 0;

    virtual bool ModeConsultation() = 0;
    virtual bool ModeCentreApprentissage() = 0;
    virtual bool DroitModificationCours() = 0;
    // The first or second key of the user's course-list sort is the subject.
    virtual bool TriCoursParMatiere() = 0;

    // Lists of the current display.
    virtual void MettreAJourLignes(TypeGenreListe AGenre) = 0;
    virtual void ActualiserListe() = 0;
    virtual void FocusSurListeCourante() = 0;
    virtual void ActualiserAffichageCourant() = 0;

    // The main window.
    virtual void MettreAJourObjetDomaine() = 0;
    virtual void FermerFenetrePrincipale() = 0;
    // Disables or enables the print button and the application window around a print.
    virtual void ActiverPourImpression(bool AActif) = 0;
};

} // namespace orv
