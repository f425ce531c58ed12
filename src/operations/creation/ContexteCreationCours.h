#pragma once
// What the course creation form reads and changes beyond its sheets: the processing and locked
// weeks, the time grid, the lists of its characteristics (typologies, weightings, sites, the
// course templates the connected user may apply), the user's remembered choices, the captions
// of resources and rubrics, and the collaborators of the creation. The program answers it over
// the open base and the user's settings; the tests hand in a fake.
// Threads: the user-interface thread only.

#include "domain/ressources/GenreDisponibilite.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

class IEntreeFicheSelection;

class IMondeCreationCours;
class IModificationsProtection;
class IRessourcesCreation;
class ISourceProtection;
class TRubrique;
class TypeFicheCours;
struct TypeModeleCours;

// One item of a characteristics list: its number in its table and its text.
struct TypeElementCreation
{
    TypeElementCreation(uint32_t ANumero = 0, QString ATexte = {}) : Numero(ANumero), Texte(std::move(ATexte)) {}

    uint32_t Numero = 0;
    QString Texte;
    // What the form's owner-drawn lists show beside the text: a weighting's reduced fraction and
    // decimal value; a site's colour (0x00BBGGRR).
    QString Fraction;
    QString Decimale;
    uint32_t Couleur = 0;
};

class IParametresCreationCours
{
public:
    virtual ~IParametresCreationCours() = default;

    virtual TypeDomaine DomaineTraitement() = 0;
    virtual TypeDomaine DomaineVerrouillage() = 0;
    virtual uint32_t PlacesParJour() = 0;
    virtual uint32_t NombreJours() = 0;
    virtual QString PremierJourTexte() = 0;
    // The lunch break is active on the first day.
    virtual bool PauseActive() = 0;
    // Durations of 1 to PlacesParJour places, as texts.
    virtual QString TexteDuree(uint32_t APlaces) = 0;

    // In their display order; sites empty when they are not shown for courses.
    virtual std::vector<TypeElementCreation> Typologies() = 0;
    virtual std::vector<TypeElementCreation> Ponderations() = 0;
    virtual std::vector<TypeElementCreation> Sites() = 0;
    virtual std::vector<TypeElementCreation> ModelesApplicables() = 0;
    virtual bool LireModele(uint32_t ANumero, TypeModeleCours& AModele) = 0;
    virtual uint32_t DureeTypologie(uint32_t ATypologie) = 0; // places; the "none" typology's when unknown
    virtual uint32_t TypologieAucun() = 0;
    virtual uint32_t PonderationDefaut() = 0;

    // The user's remembered choices.
    virtual uint32_t NumeroTypologie() = 0;
    virtual uint32_t NumeroPonderation() = 0;
    virtual uint32_t ModeleCourant() = 0; // a template number, 0 none
    virtual TypeGenreDisponibilite GenreAffectationDispo() = 0;
    // Also makes the typology and the weighting the base's current ones, which the creation gives
    // the new courses.
    virtual void RetenirChoix(uint32_t ATypologie, uint32_t APonderation, uint32_t AModele) = 0;
    virtual void RetenirGenreAffectationDispo(TypeGenreDisponibilite AGenre) = 0;
    // The settings window on that page ("AUT"/"TYPE", "AUT"/"POND", "GEN"/"SITE",
    // "AUT"/"MODELECOURS"), returning once it is closed; nothing where no window is known.
    virtual void OuvrirParametres(const QString& AGroupe, const QString& AOnglet) { (void)AGroupe, (void)AOnglet; }

    virtual uint32_t UtilisateurConnecte() = 0;
    virtual QString LibelleRubrique(const TRubrique* ARubrique) = 0;
    virtual QString NomRessource(uint32_t ARessource) = 0;
    // The calendar of a class, TD or option (0 for any other resource); the site of a room (0:
    // none, or not a room).
    virtual uint32_t CalendrierRessource(uint32_t ARessource) { (void)ARessource; return 0; }
    virtual uint32_t SiteSalle(uint32_t ARessource) { (void)ARessource; return 0; }
};

// The collaborators of one opening of the form (none owned).
struct TContexteCreationCours
{
    TypeFicheCours* FicheCreation = nullptr;
    TypeFicheCours* FichePrincipale = nullptr; // may be null
    IParametresCreationCours* Parametres = nullptr;
    IRessourcesCreation* Ressources = nullptr;
    IMondeCreationCours* Environnement = nullptr;
    ISourceProtection* SourceProtection = nullptr;
    IModificationsProtection* ModificationsProtection = nullptr;
    // Edits a line of the form's resource list AListe (from 1, list k showing rubric genre k - 1)
    // at ALigne (from 1, the genre's heading first): the heading adds resources, a rubric line
    // replaces its resource. The program hands in the sheet's edit command; none: the lists only
    // select.
    std::function<void(uint32_t AListe, uint32_t ALigne)> EditerRubrique;
    // Binds the form's week editor to the user's calendars and the week hints (ALier), or unbinds
    // it before the form goes. None: the editor offers no calendar.
    std::function<void(QWidget& AEditeurSemaines, bool ALier)> LierCalendriers;
    // The bound week editor shows that calendar when the user sees it (the calendar of the class,
    // TD or option rubric selected). None: the editor keeps its calendar.
    std::function<void(QWidget& AEditeurSemaines, uint32_t ACalendrier)> SuivreCalendrier;
    // The calendar settings, returning once they are closed (the week editor's calendar button,
    // after which the editor is bound again). None: the button is off.
    std::function<void()> EditerCalendriers;
    // Sets the sheet the selection dialog's rows read (its entry, not owned) and answers the one it
    // replaces: the form lends its own while it shows and puts the other back at its close. None:
    // the dialog is not told.
    std::function<IEntreeFicheSelection*(IEntreeFicheSelection* AEntree)> EchangerEntreeSelection;
};

} // namespace orv
