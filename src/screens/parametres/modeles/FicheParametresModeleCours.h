#pragma once
// TFicheParametresModeleCours: the settings page on which the planner keeps the course
// templates new courses start from. On the left the template list (name, the user's eye, owner,
// owner's profile) with its creation row; on the right the detail of the one selected template
// (type, weighting and site with their "..." buttons, entered head-count, memo, access
// limitation, placement), or a message when none or several are selected. Every control writes
// its change through the course-template service at once; a refused change is told with the
// service's reason and the detail shows the stored template again.
//
//   TFicheParametresModeleCours::Enregistrer(registre, [&]() -> IMondeModelesCours* { return monde; });
//
// In consultation the list keeps one fixed row, has no creation row, only the eye can be
// changed, and the detail is disabled. Each "..." button opens another settings window on its
// page and fills its combo again when that window is closed.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/listesproprietaire/PageListeProprietaire.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace orv {

class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinMemo;
class TSXSkinPanel;
class TSXSkinPanelTitre;
class TSXSkinRadioButton;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
struct IMondeModelesCours;
struct IServiceModeleCours;
enum class TypeGenreFractionnement : uint8_t;

class TFicheParametresModeleCours : public TPageListeProprietaire<TAffichageListeModeleCours, IMondeModelesCours>,
                                    public TEcranSurMonde<TFicheParametresModeleCours, IMondeModelesCours>
{
public:
    static constexpr const char* NomClasse = "TFicheParametresModeleCours";

    TFicheParametresModeleCours(QWidget* AProprietaire, IMondeModelesCours& AMonde);
    ~TFicheParametresModeleCours() override;

    // The rows filled again, the selected templates kept.
    void Actualiser() override;
    void ActualiserListeModelesCours() { ActualiserListeArticles(); }
    // The combos filled again from the base (after another settings window changed them).
    void RemplirListesDeroulantes();

    // ---- what the list, the detail, the buttons and the menu run (public so that tests reach them)
    void ListeModelesCoursSurSelection();
    void ListeModelesCoursSurSuppression();
    bool ListeModelesCoursSurTerminerCreation();
    void ListeModelesCoursSurTerminerEdition();
    void BtnModifTypeClick();
    void BtnModifPonderationClick();
    void BtnModifSiteClick();
    void BtnModifPersonnaliseClick();
    // Enables the menu's commands as they stand (run before the menu pops up).
    void PreparerMenuModelesCours();

    std::vector<uint32_t> ModelesCoursSelectionnes() const { return ArticlesSelectionnes(); }
    TSXSkinListe* ListeModelesCours() const { return FListe; }
    QWidget* PanelSansSelection() const { return FPanelSansSelection; }
    QLabel* LabelSansSelection() const { return FLabelSansSelection; }
    QWidget* PanelDetailParams() const { return FPanelDetailParams; }
    TSXbsSkinComboBox* CBTypologie() const { return FCBTypologie; }
    TSXbsSkinComboBox* CBPonderation() const { return FCBPonderation; }
    TSXbsSkinComboBox* CBSite() const { return FCBSite; }
    QLabel* LblSite() const { return FLblSite; }
    TSXbsSkinButton* BtnModifType() const { return FBtnModifType; }
    TSXbsSkinButton* BtnModifPonderation() const { return FBtnModifPonderation; }
    TSXbsSkinButton* BtnModifSite() const { return FBtnModifSite; }
    QLineEdit* EditEffectif() const { return FEditEffectif; }
    TSXSkinMemo* EditMemo() const { return FEditMemo; }
    QWidget* PanelDroitsAcces() const { return FPanelDroitsAcces; }
    TSXSkinCheckBox* CBAccesLimite() const { return FCBAccesLimite; }
    TSXSkinRadioButton* RbUtilisateursProfil() const { return FRbUtilisateursProfil; }
    TSXSkinRadioButton* RbPersonnalise() const { return FRbPersonnalise; }
    TSXbsSkinButton* BtnModifPersonnalise() const { return FBtnModifPersonnalise; }
    QWidget* PanelPlacement() const { return FPanelPlacement; }
    TSXSkinRadioButton* BtnPlaceFixe() const { return FBtnPlaceFixe; }
    TSXSkinRadioButton* BtnPlaceVariable() const { return FBtnPlaceVariable; }
    TSXSkinCheckBox* CheckBoxMobilesFixe() const { return FCheckBoxMobilesFixe; }
    TSXSkinCheckBox* CheckBoxMobilesVariable() const { return FCheckBoxMobilesVariable; }
    TSXSkinCheckBox* CheckBoxCumulables() const { return FCheckBoxCumulables; }
    TSXbsSkinButton* BtnAideProprietesPlacement() const { return FBtnAideProprietesPlacement; }
    TSXSkinPanel* PanelSeparateur1() const { return FPanelSeparateur1; }
    TSXSkinPanel* PanelSeparateur2() const { return FPanelSeparateur2; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void SurSelectionListe() override { ListeModelesCoursSurSelection(); }
    // The detail follows the selection.
    void SelectionChangee() override { GererSelection(); }
    void ModifierVisibiliteArticle(uint32_t AModele, bool AVisible) override;
    void RendreTousArticlesVisibles() override;

private:
    void CreerListe();
    void CreerColonnes();
    void CreerDetail();
    void Disposer();
    void GererSelection();
    void AfficherDetailModeleCours();
    void ActualiserDisponibiliteSite();
    // The template the detail shows: the one selected, 0 otherwise.
    uint32_t ModeleDetail() const;
    // Runs a call of the template service on the detail's template. A refusal is told with the
    // service's reason and the detail shows the stored template again; whether it went through.
    bool Appeler(const std::function<void(IServiceModeleCours&, uint32_t)>& AAppel);
    // While a list cell or a field is being edited, clicks on the detail are undone.
    bool EnSaisie() const;
    void OuvrirAutrePage(const char* ABranche, const char* APage);

    // ---- the detail's handlers
    void CBTypologieChange();
    void CBPonderationChange();
    void CBSiteChange();
    void EditEffectifExit();
    void EditMemoExit();
    void CBAccesLimiteClick();
    void RbUtilisateursProfilClick();
    void RbPersonnaliseClick();
    void RadioFixeOuVariableClick(bool AFixe);
    void CheckBoxMobilesFixeClick();
    void CheckBoxMobilesVariableClick();
    void CheckBoxCumulablesClick();
    void ModifierPlacementModele(bool AMobile, TypeGenreFractionnement AFractionnement);

    Possede<TContexteListeModeleCours> FContexteTable;
    // The items of the combos: the course types in name order, the weightings in value order,
    // the sites in choice order (after "none").
    std::vector<uint32_t> FTypologies;
    std::vector<uint32_t> FPonderations;
    std::vector<uint32_t> FSites;

    TSXSkinPanelTitre* FPanelTitre = nullptr;
    QWidget* FPanelListe = nullptr;
    QWidget* FPanelParams = nullptr;
    QWidget* FPanelSansSelection = nullptr;
    QLabel* FLabelSansSelection = nullptr;
    QWidget* FPanelDetailParams = nullptr;
    QLabel* FLblType = nullptr;
    TSXbsSkinComboBox* FCBTypologie = nullptr;
    TSXbsSkinButton* FBtnModifType = nullptr;
    QLabel* FLblPonderation = nullptr;
    TSXbsSkinComboBox* FCBPonderation = nullptr;
    TSXbsSkinButton* FBtnModifPonderation = nullptr;
    QLabel* FLblSite = nullptr;
    TSXbsSkinComboBox* FCBSite = nullptr;
    TSXbsSkinButton* FBtnModifSite = nullptr;
    QLabel* FLblEffectif = nullptr;
    QLineEdit* FEditEffectif = nullptr;
    QLabel* FLblMemo = nullptr;
    TSXSkinMemo* FEditMemo = nullptr;
    QWidget* FPanelDroitsAcces = nullptr;
    TSXSkinCheckBox* FCBAccesLimite = nullptr;
    TSXSkinRadioButton* FRbUtilisateursProfil = nullptr;
    TSXSkinRadioButton* FRbPersonnalise = nullptr;
    TSXbsSkinButton* FBtnModifPersonnalise = nullptr;
    QWidget* FPanelPlacement = nullptr;
    TSXSkinRadioButton* FBtnPlaceFixe = nullptr;
    TSXSkinCheckBox* FCheckBoxMobilesFixe = nullptr;
    TSXSkinRadioButton* FBtnPlaceVariable = nullptr;
    TSXSkinCheckBox* FCheckBoxMobilesVariable = nullptr;
    TSXSkinCheckBox* FCheckBoxCumulables = nullptr;
    TSXbsSkinButton* FBtnAideProprietesPlacement = nullptr;
    // Between the memo and the access, and between the access and the placement.
    TSXSkinPanel* FPanelSeparateur1 = nullptr;
    TSXSkinPanel* FPanelSeparateur2 = nullptr;

    // Remembered when the placement switches between fixed and variable place.
    bool FAncienneMobiliteCours = false;
    bool FAncienneSuperpositionCours = false;
    // The head-count or the memo has the focus.
    bool FEnSaisie = false;
    // A cell of the list is being edited.
    bool FEnEdition = false;
};

} // namespace orv
