#pragma once
// What the week edits of the course screens ask beyond the course operations' context, handed in
// as one interface so that the edits run in tests over a fake: the rows of the week-set widget,
// the course sheet window's rubric selection, the connected user's room right and display
// weeks, the displays to refresh and the extraction refresh after a change of display weeks.
//
// TLignesObjetDomaine (LignesObjetDomaine.h) answers the widget's part over the
// main window's TSXSkinObjetDomaine; the program's context answers the rest.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The state of one row (a week-set editor) of the widget.
struct TypeEtatLigneDomaine
{
    TypeDomaine DomaineSaisi;  // the weeks entered
    TypeDomaine DomaineGrise;  // weeks in some but not all of the courses
    TypeDomaine MaskDomaine;   // the weeks the user may edit
    int32_t Valeur = 0;        // the number (of lessons)
    int32_t ValeurMinimale = 0;
    int32_t ValeurMaximale = -1; // −1: no bound
    bool EditionDomaine = false; // the weeks are being edited
    bool EditionValeur = false;  // the number is being edited
    bool ParRemplacement = false; // the weeks entered replace the course weeks
};

// Edit kinds, by row.
enum : uint8_t {
    GED_Aucun = 0,
    GED_Affichage = 1,  // the user's display weeks
    GED_Potentiel = 2,  // the potential weeks of the sheet's courses
    GED_Cours = 3,      // the course weeks and the number of lessons
    GED_Ressource = 4,  // the weeks of the selected rubric's resource in the courses
    GED_Inconnu = 255   // the edited row matches no kind
};

struct IMondeSemainesCours
{
    virtual ~IMondeSemainesCours() = default;

    // ---- the widget
    // The row of an edit kind (1 to 4), −1 when the widget has no such row.
    virtual int32_t RangLigne(uint8_t AGenre) const = 0;
    // False when the row does not exist.
    virtual bool LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const = 0;
    virtual void DefinirValeurLigne(int32_t ARang, int32_t AValeur) = 0;
    virtual void DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine) = 0;
    // The place a course was dragged to on the widget; the no-place value when none.
    virtual uint32_t PlaceDrag() const = 0;
    // The week rows are reloaded at their next update.
    virtual void ForcerMiseAJourDomaines() = 0;

    // ---- user and screens
    virtual bool DroitAccesSallesDesCoursProteges() const = 0;
    virtual void DefinirDomaineAffichage(const TypeDomaine& ADomaine) = 0;
    // The rubric numbers selected on the course sheet window.
    virtual std::vector<uint32_t> RubriquesSelectionnees() const = 0;
    virtual bool FenetreFicheCoursVisible() const = 0;
    virtual bool EstAffichagePlanningHebdo() const = 0;
    virtual bool EstAffichageGrilleEmploiDuTemps() const = 0;
    // The resources' occupation figures are to be computed again.
    virtual void MarquerRessourcesAActualiser() = 0;
    // The extraction refresh after a change of display weeks, behind the waiting box of that
    // caption.
    virtual void ActualiserExtractionApresChangementDomaine(const QString& ATitrePatience) = 0;
};

} // namespace orv
