#pragma once
// TFicheParametreEtablissementFeries: the settings page of the first Monday of the school year
// and of its public holidays. The holidays are painted on a month grid (one tab a month of the
// year) and listed as periods, where one can be deleted; each change is written at once through
// the holiday service. A new first Monday is moved to the nearest Monday and written through the
// time-grid service after a warning naming what it loses (holidays outside the new year, booking
// requests, students' assignments). A refused write is told with the service's reason and the
// page shows the stored state again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.
//
// The pages of the school year, the day and the base's keeping:
// - `screens/parametres/temps` holds the holidays and first-Monday page, the hour labels page and
//   the period lock page over `IMondeParametresTemps`; `screens/parametres/securite` the backup,
//   journal, password-length and teacher-statuses pages over `IMondeParametresSecurite` and
//   `IMondeStatutsEnseignants`. Three families of screens of `app/mondes/temps`
//   (`CreerEcransParametresTemps`, `CreerEcransStatutsEnseignants`, `CreerEcransParametresSecurite`,
//   in the application object's list) make the three program worlds and register the pages under
//   their class names; the main window's week panel is marked for a refresh through the function
//   start-up hands it.
//
// - The holidays page's arithmetic is `TCalendrierFeries`: a year is the first Monday and the 363
//   days after it (the day 364 days later is outside for drawing, painting and clamping alike); a
//   painted rectangle gives one period a week row. The month grid (`TGrilleJoursFeries`) fills the
//   flags of its 42 days once per month shown, so a painting step costs the same whatever the number
//   of holidays.
//
// - Every write goes through `EcrireTemps` / `EcrireSecurite` or a rule answering a `TStatut`: a
//   refusal is told with the service's reason and the page shows the stored state again. The hour
//   labels are still written when the page is left, and a refused write names the labels it did not
//   save. The backup folder coming with a base is created only where the automatic backup may write
//   (`TSauvegardeAutomatique::RepertoireAdmis`).

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "screens/parametres/temps/CalendrierFeries.h"

#include <functional>
#include <vector>

class QLabel;
class QTabBar;
class QTableWidget;

namespace orv {

class IMondeParametresTemps;
class TGrilleJoursFeries;
class TRegistreClassesCadres;
class TSXbsSkinDateEdit;
struct TypeJourFerie;

class TFicheParametreEtablissementFeries : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementFeries";

    TFicheParametreEtablissementFeries(QWidget* AProprietaire, IMondeParametresTemps& AMonde);
    ~TFicheParametreEtablissementFeries() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeParametresTemps*()> AMonde);

    TSXbsSkinDateEdit* Edit1erLundi() const { return FEdit1erLundi; }
    QTabBar* TabSetMois() const { return FTabSetMois; }
    TGrilleJoursFeries* GrilleJoursFeries() const { return FGrille; }
    QTableWidget* ListeJoursFeries() const { return FListe; }
    // The list's delete action: the selected holiday deleted.
    void SupprimerJourFerieSelectionne();

private:
    void ConstruireOnglets(int AOnglet);
    void MontrerOnglet();
    void RemplirListe();
    void RemplirGrille();
    int LigneSelectionnee() const;
    void SelectionListe();
    void PeindreFeries(bool AAjouter, const std::vector<TPeriodeJours>& APeriodes);
    void ChangementPremierLundi();
    QString MessagePertes(int64_t ANouveauLundi) const;
    TCalendrierFeries Calendrier() const;

    IMondeParametresTemps& FMonde;
    std::vector<TypeJourFerie> FFeries;
    TSXbsSkinDateEdit* FEdit1erLundi = nullptr;
    QTabBar* FTabSetMois = nullptr;
    TGrilleJoursFeries* FGrille = nullptr;
    QTableWidget* FListe = nullptr;
    bool FEnConstruction = false;
    // A first Monday typed and not yet taken (the input has not ended).
    bool FLundiTape = false;
};

} // namespace orv
