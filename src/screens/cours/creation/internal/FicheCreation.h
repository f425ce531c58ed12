#pragma once
// TFicheCreation, the course creation form (805 × 675): the characteristics of the course, its
// placement and protection, its subject and resources, its weeks in a two- or three-line week
// editor, and its unavailabilities and wishes painted on a day-by-time grid. The rules are
// those of operations/creation; the form lays them out and runs its handlers in the order the
// planner's actions call for. Setting a skinned check box or radio button from code runs its
// click handler, as a click does.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "operations/creation/ContexteCreationCours.h"
#include "operations/creation/EffectifsCreation.h"
#include "operations/creation/GlisserGrilleCreation.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace orv {

class TEntreeFicheCreation;
class TListeRubriquesCreation;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXCustomGrille;
class TSXSkinCheckBox;
class TSXSkinMemo;
class TSXSkinObjetDomaine;
class TSXSkinRadioButton;
class TXiPointeurAffichageUtilisateurOuGroupe;

struct TEtatCreationCours;

class TFicheCreation : public TFicheValidee
{
public:
    static constexpr int Largeur = 805;
    static constexpr int Hauteur = 675;

    // AEtat (the site remembered) outlives the form.
    TFicheCreation(TContexteCreationCours& AContexte, TEtatCreationCours& AEtat, QWidget* AParent = nullptr);
    ~TFicheCreation() override;

    // ---- lifecycle
    void FormShow();
    void FormHide();
    void InitialiserCaracteristiques();

    // ---- sheet and lists
    void ActualiserFicheCoursPourCreation();
    TRubrique* RubriqueSelection() const;
    void SetRubriqueSelection(TRubrique* ARubrique);
    void SelectionnerRubriqueCourante();
    uint32_t GetNumeroSiteCoursEnCreation() const;
    void VerifierValidationPossible();
    void ActualiserEffectifCalcule();
    void MultiListesCreationSurSelection(int ANoListe, int ALigne);
    void MultiListesCreationSurSuppression();
    // A line of list ANoListe edited (ALigne from 0, the heading first): the heading adds
    // resources, a rubric line replaces its resource; the form then shows the sheet again.
    void MultiListesCreationEdition(int ANoListe, int ALigne);

    // ---- characteristics
    // The template combo filled with that template chosen, then applied.
    void RemplirModelesCours(uint32_t ANumeroModele);
    void RemplirComboModeles(uint32_t ANumeroModele);
    // The "..." buttons: the settings window on their page, then the lists filled again, their
    // choices kept where they still exist (the type, weighting or site the window deleted gives
    // way to the "none" type, the default weighting or no site).
    void OuvrirParametresCaracteristique(const QString& AGroupe, const QString& AOnglet);
    void RemplirListesCaracteristiques(uint32_t ATypologie, uint32_t APonderation, uint32_t ASite, uint32_t AModele);
    void CBModelesCoursChange();
    void DefinirEffectifSaisi(uint32_t AValeur);
    void PanelEffectifClick();

    // ---- placement and protection
    void RadioFixeOuVariableClick(TSXSkinRadioButton* ASender);
    void CheckBoxMobilesFixeClick();
    void CheckBoxMobilesVariableClick();
    void CheckBoxCumulablesClick();
    void CheckBoxNonPlacableClick();
    void CheckBoxProtectionClick();
    void RBUtilisateurGroupeClick();
    void RBPersonnaliseClick();
    void BtnAccesLimiteClick();

    // ---- weeks
    void MettreAJourDomaineCreation(bool ACoursMobile);
    void MettreAJourSelonLeContexte();
    void DomaineCreationSurPreModificationDomaine(int32_t ALigne);
    void DomaineCreationSurModificationDomaine(int32_t ALigne);
    // The calendar button: the calendar settings, then the editor bound again.
    void DomaineCreationSurClickBoutonCalendrier2();
    void ReinitialiserEtatSemaines();

    // ---- grid
    void GrilleCreationCoursMouseDown(int AColonne, int ALigne);
    void GrilleCreationSurGrilleMouseMove(int AColonne, int ALigne);
    void GrilleCreationSurGrilleMouseUp();
    void BtnIndispClick(TypeGenreDisponibilite AGenre);
    bool PeintureGrillePossible() const { return FPeintureGrille; }
    TypeOccupation& EnsemblePeint();

    // ---- creation
    void BtnCreerClick();
    TEntreeFicheCreation* Entree() const { return FEntree.get(); }

    // ---- what the resource lists read
    TypeFicheCours& FicheCreation() const;
    QString LibelleRubrique(const TRubrique* ARubrique) const;
    TypeExcedentsHebdomadaires Excedents() const;
    TypeDomaine SemainesLigne1() const;
    // The colour of the site of the room, when its line shows it (see CouleursSites).
    std::optional<uint32_t> CouleurSiteSalle(uint32_t ASalle) const;

    // ---- state
    uint32_t FNoProprietaire = 0;
    bool AncienneMobiliteCours = false;
    bool AncienneSuperpositionCours = false;
    uint32_t AncienNombreDeSessions = 0;
    TypeGenreDisponibilite FGenreAffectationDispo = TypeGenreDisponibilite::GRDisponibilite;
    std::vector<uint32_t> FListeModeles;
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> FTableAcces;
    bool CoursCrees = false;

    // ---- controls
    TSXbsSkinComboBox* ComboBoxExemplaire = nullptr;
    TSXbsSkinComboBox* ComboBoxDuree = nullptr;
    TSXbsSkinComboBox* ComboBoxType = nullptr;
    TSXbsSkinComboBox* ComboBoxPonderation = nullptr;
    TSXbsSkinComboBox* ComboBoxSite = nullptr;
    TSXbsSkinComboBox* CBModelesCours = nullptr;
    TSXbsSkinButton* BtnAccesType = nullptr;
    TSXbsSkinButton* BtnAccesPonderation = nullptr;
    TSXbsSkinButton* BtnAccesSite = nullptr;
    TSXbsSkinButton* BtnParamModeles = nullptr;
    QLabel* PanelEffectif = nullptr;
    QLineEdit* PanelEffectifCalcule = nullptr;
    QWidget* PanelPlacement = nullptr;
    TSXSkinRadioButton* BtnPlaceFixe = nullptr;
    TSXSkinRadioButton* BtnPlaceVariable = nullptr;
    TSXSkinCheckBox* CheckBoxMobilesFixe = nullptr;
    TSXSkinCheckBox* CheckBoxMobilesVariable = nullptr;
    TSXSkinCheckBox* CheckBoxCumulables = nullptr;
    TSXSkinCheckBox* CheckBoxNonPlacable = nullptr;
    TSXSkinCheckBox* CbRespecterPauses = nullptr;
    QWidget* PanelAccesLimite = nullptr;
    TSXSkinCheckBox* CheckBoxProtection = nullptr;
    TSXSkinRadioButton* RBUtilisateurGroupe = nullptr;
    TSXSkinRadioButton* RBPersonnalise = nullptr;
    TSXbsSkinButton* BtnAccesLimite = nullptr;
    std::array<TListeRubriquesCreation*, 7> ListesCreation{};
    TSXCustomGrille* GrilleCreation = nullptr;
    QWidget* PanelDisponibilites = nullptr;
    TSXbsSkinButton* BtnIndisponibilites = nullptr;
    TSXbsSkinButton* BtnVoeux = nullptr;
    TSXSkinObjetDomaine* DomaineCreation = nullptr;
    TSXSkinMemo* MemoTexte = nullptr;
    TSXbsSkinButton* BtnCreer = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

protected:
    void AvantAffichage() override;
    void ApresAffichage() override;

private:
    void ConstruireCaracteristiques(QWidget* AParent);
    void ConstruirePlacement(QWidget* AParent);
    void ConstruireProtection(QWidget* AParent);
    void ConstruireSemainesEtGrille(QWidget* AParent);
    void RelierHandlers();
    void FinMobilite();
    void PreparerGrille();
    void RedessinerListes();
    // The number of lessons of the week editor's course line in red while it exceeds the weeks.
    void MettreAJourCouleurNombre(bool AAlerte);
    TypeFicheCours& Fiche() const;
    int NombreLignesDomaine() const;

    TContexteCreationCours& FContexte;
    TEtatCreationCours& FEtat;
    Possede<TEntreeFicheCreation> FEntree;
    TRubrique* FRubriqueSelection = nullptr;
    Possede<TGlisserGrilleCreation> FGlisser;
    bool FPeintureGrille = true;
    // The line being edited (0 none, 2 potential, 3 course, 4 rubric) and what the week editor
    // last showed.
    int FLigneEdition = 0;
    TypeDomaine FPotentielAffiche, FCoursAffiche;
    int32_t FNombreAffiche = 0;
};

// One of the form's seven resource lists: its heading, then the creation sheet's rubrics of one
// genre with their captions; a room the rooms cannot seat the head count in ends with a red "<".
class TListeRubriquesCreation : public QWidget
{
public:
    TListeRubriquesCreation(TFicheCreation& AFiche, int ANoListe, QWidget* AParent);

    static constexpr int HauteurLigne = 16;
    int NoListe() const { return FNoListe; }
    int LigneSelectionnee = -1; // from 0 below the heading, -1 none
    // The texts shown (the heading first) and whether each line has the room mark.
    QStringList Textes() const;
    std::vector<bool> Marques() const;
    // The colour (0x00BBGGRR) of the site triangle drawn before each line's caption, none where
    // there is none: the rooms of their sites, while sites are shown for courses and the course
    // has none chosen.
    std::vector<std::optional<uint32_t>> CouleursSites() const;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;

private:
    TFicheCreation& FFiche;
    int FNoListe;
};

} // namespace orv
