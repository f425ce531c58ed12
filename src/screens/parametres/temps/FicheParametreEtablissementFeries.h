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
};

} // namespace orv
