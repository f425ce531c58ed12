#pragma once
// The dialog "Extraire les cours": the user describes courses by their state, splitting and
// placement properties, the number of teachers and classes they have, and the places of the week
// they lie on (dragged over a day-by-time grid: a drag that starts on a chosen place removes the
// rectangle, one that starts on a free place adds it); the dialog fills the criteria and asks the
// extraction to replace, add to or remove from the extracted courses. Its world lists what the
// other criteria name: resources of each rubric kind (all or at least one of them), typologies,
// groupings, duration, weighting, owner and access, sites and course families.
//
//   TContexteFicheExtractionCours c{temps, criteres, etat, &extraction, affichage, verrouillees, {}, {}, &monde};
//   OuvrirExtractionCours(c, fenetre);

#include "domain/temps/JourOV.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "values/temps/Domaine.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace orv {

class TSXCustomGrille;
class TSXSkinCheckBox;
class TSXSkinObjetDomaine;
class TSXSkinRadioButton;
class TSXbsSkinButton;
struct IExtractionCoursSelonCriteres;
struct IMondeExtractionCours;
struct TCriteresExtractionCours;
struct TEtatExtraction;

struct TContexteFicheExtractionCours
{
    TTempsJoursHoraires Temps;
    // Kept between two openings; the dialog fills them.
    TCriteresExtractionCours& Criteres;
    TEtatExtraction& Etat;
    IExtractionCoursSelonCriteres* Extraction = nullptr;
    // The user's display weeks; the weeks offered for the extraction at each showing.
    TypeDomaine DomaineAffichage;
    // The base's locked weeks, greyed in the week editor.
    TypeDomaine SemainesVerrouillees;
    // The display weeks become these (the user accepted to widen them).
    std::function<void(const TypeDomaine&)> ChangerDomaineAffichage;
    // After the extraction: the course sheet reloaded, the current display refreshed.
    std::function<void()> ApresExtraction;
    // What the lists offer; without it they stay empty (the states, ranges and weeks still work).
    const IMondeExtractionCours* Monde = nullptr;
    // Binds (ALier) the week editor to the user's calendars while the dialog shows, unbinds it
    // when hidden; empty: the editor has no calendars.
    std::function<void(TSXSkinObjetDomaine& AEditeur, bool ALier)> LierCalendriers = {};
    // Opens the calendar editor; empty: the editor's calendar button stays disabled.
    std::function<void()> EditerCalendriers = {};
};

class TFicheExtractionCours : public QDialog
{
public:
    // AContexte must outlive the dialog.
    TFicheExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent = nullptr);
    ~TFicheExtractionCours() override;

    // The weeks the extraction covers (the display weeks at each showing).
    TypeDomaine DomaineExtraction() const;
    void SetDomaineExtraction(const TypeDomaine& ADomaine);

    // The controls, for the tests that drive them.
    TSXCustomGrille& GrilleExtraction() const;
    TSXSkinCheckBox& CheckBox(const char* ANom) const;
    TSXSkinRadioButton& RBDansPlage() const;
    TSXSkinRadioButton& RBChevauchantPlage() const;
    TSXbsSkinButton& Bouton(const char* ANom) const;
    QWidget& Controle(const char* ANom) const;
    // The text the week editor shows for a week hovered (1 to 52).
    QString InfoSemaine(int32_t ASemaine) const;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    struct TImpl;
    Possede<TImpl> F;
};

// Opens the dialog modally for an extraction and frees it afterwards.
void OuvrirExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent);

} // namespace orv
