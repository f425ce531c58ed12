#pragma once
// The dialog "Extraire les ressources": the user describes the resources of the current list by
// their occupation (marks dragged over a day-by-time grid with two brushes: occupied by at least
// one course, entirely free) over chosen weeks, their rubrics, their owner and, for rooms, the
// user they are accessible to and their site; "Extraire" replaces the extraction by the matching
// resources, "Ajouter" adds them, "Enlever" removes them. The dialog then closes and the current
// display is refreshed.
//
//   TContexteFicheExtractionRessource c{temps, semainesAffichees, &monde, patience, actualiser, lier, editer};
//   OuvrirExtractionRessource(c, fenetre);

#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "values/temps/Domaine.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace orv {

class TSXCustomGrille;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinObjetDomaine;
class TSXbsSkinButton;
struct IMondeExtractionRessource;
struct TCriteresExtractionRessource;

struct TContexteFicheExtractionRessource
{
    TTempsJoursHoraires Temps;
    // The user's display weeks: the weeks offered at each showing.
    TypeDomaine DomaineAffichage;
    IMondeExtractionRessource* Monde = nullptr;
    // Runs the extraction behind a waiting box with that text; empty: runs it directly.
    std::function<void(const QString&, const std::function<void()>&)> ExecuterAvecPatience;
    // After the extraction and after the dialog is hidden: the current display refreshed.
    std::function<void()> ActualiserAffichage;
    // Binds (ALier) the week editor to the user's calendars while the dialog shows, unbinds it
    // when hidden; empty: the editor has no calendars.
    std::function<void(TSXSkinObjetDomaine& AEditeur, bool ALier)> LierCalendriers;
    // Opens the calendar editor; empty: the editor's calendar button stays disabled.
    std::function<void()> EditerCalendriers;
};

class TFicheExtractionRessource : public QDialog
{
public:
    // AContexte must outlive the dialog.
    TFicheExtractionRessource(TContexteFicheExtractionRessource& AContexte, QWidget* AParent = nullptr);
    ~TFicheExtractionRessource() override;

    // The criteria as the dialog holds them now (marks, weeks, rubrics…).
    const TCriteresExtractionRessource& Criteres() const;
    // The weeks the marks and the extraction cover.
    void SetDomaineExtraction(const TypeDomaine& ADomaine);

    // The controls, for the tests that drive them.
    TSXCustomGrille& GrilleExtraction() const;
    TSXSkinObjetDomaine& DomaineExtraction() const;
    TSXSkinCheckBox& CheckBox(const char* ANom) const;
    TSXbsSkinButton& Bouton(const char* ANom) const;
    TSXFlatBoutonImage& Pinceau(bool AOccupe) const;
    QWidget& Controle(const char* ANom) const;
    // Whether the occupied brush is the one drawing.
    bool PinceauOccupe() const;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    struct TImpl;
    Possede<TImpl> F;
};

// Opens the dialog modally and frees it afterwards.
void OuvrirExtractionRessource(TContexteFicheExtractionRessource& AContexte, QWidget* AParent);

} // namespace orv
