#pragma once
// TFicheParametreEtablissementSites: the settings page "Gestion des sites". It switches site
// management on and off (a single site starts the entry of a second one, management staying off
// when none is made), edits the sites (name, colour, default site), shows the travel delay of
// every pair of sites and opens the delay dialog on one, and sets when site changes are allowed
// (at any time, or at up to three breaks of the day, each pushing the next one later) and the
// maximum number of site changes a day of teachers and of classes. Every change is written at
// once through the sites catalogue of its environment (handed in, not owned).

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace orv {

class IMondeParametresEtablissement;
class TRegistreClassesCadres;

class TFicheParametreEtablissementSites : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementSites";
    // The longest site name.
    static constexpr int TailleMaxNomSite = 30;

    TFicheParametreEtablissementSites(QWidget* AProprietaire, IMondeParametresEtablissement& AEnvironnement);
    ~TFicheParametreEtablissementSites() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresEtablissement& AEnvironnement);

    // ---- sites list: row 0 is the creation row when the list allows creation; columns 0 the
    // colour, 1 the name, 2 the default site
    QTableWidget* ListeSite() const;
    QTableWidget* ListeTrajetSite() const;
    // The row of the creation, -1 without one; the row of a site's rank in name order.
    int LigneCreation() const;
    int LigneDeSite(uint32_t AOrdreTri) const;
    // Edits a cell as a double click does (the creation row's name starts a new site).
    void EditerCelluleSite(int ALigne, int AColonne);
    // Deletes the first selected site (the Delete key).
    void ListeSiteSurSuppression();
    // Opens the delay dialog on a row of the travel list (a double click on its delay).
    void EditerDelaiTrajet(int ALigne);
    // The travels in display order (by the names of site A, then of site B).
    const std::vector<uint32_t>& TrajetsTries() const;

    // ---- the other controls
    QCheckBox* ActiveSite() const;
    QLabel* TitreGestionSite() const;
    QRadioButton* RBToutMoment() const;
    QRadioButton* RBSurPauses() const;
    // Breaks 1 to 3.
    QCheckBox* CasePause(int APause) const;
    QComboBox* ComboPause(int APause) const;
    QComboBox* ComboMaxProfs() const;
    QComboBox* ComboMaxEleves() const;

private:
    struct TPrive;
    Possede<TPrive> F;

    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void ActiveSiteClick();
    void ModeClique();
    void PanelPauseClick(int ATag);
    void ComboBoxPauseChange(int ATag, int AIndex);
    void ComboMaxChange(int ATag, int AIndex);
    void ActualiserEtat();
    void ActualiserPauses();
    void ActualiserComboSites();
    void RafraichirListeSites();
    void ActualiserAffichage();
    void EnabledGbTitreOption(bool AEnabled);
    void SaisirNomSite(int ALigne, uint32_t ANumeroSite);
    // Tells that a change was refused, with ARaison's message (when a failure gives one) on its own line.
    void Refus(const TStatut& ARaison = TStatut::Succes());
};

} // namespace orv
