#pragma once
// TFicheAffichageFeuilleAppel: the "FEUILLEAPPEL" display. For the resource and the date chosen in
// the display's selector it shows the resource's timetable of that day on a one-day course grid
// (TFrameGrilleAvecFleche, the calls made ticked); selecting a course there shows the call panel: the attendance list (a box per student marks him absent for the
// whole course, a drag across the place cells marks exactly those places), the brushes that say
// whether a mark is justified, "Appel terminé" that records the call of the course for the week,
// and the count of absent students. The print of attendance sheets reads the chosen date through
// IFicheAffichageFeuilleAppel.
//
//   TFicheAffichageFeuilleAppel::Enregistrer(registre, [&]() -> TMondeEcranFeuilleAppel* { return monde.get(); });
//
// Threads: the user-interface thread only.
//
// Calls: the call sheet and the calls not made:
// `screens/appels/ecran` holds the two frames, "TFicheAffichageFeuilleAppel" and
// "TFicheAppelsNonFaits", which `CreerEcransAppels` (`app/mondes/appels`, a family on
// `TEcransMonde`) registers over the open base. Decisions:
//
// - **Every change goes through the services** (`IServiceAbsenceEleve`, `IServiceAppel`), and a
//   refusal is told: the list is read again from the base and the service's reason goes to the
//   world's one message box. A locked week refuses silently (the box goes back, the cursor says so);
//   consultation disables the boxes and drags.
//
// - **The call-done box shows the base**: after a change it shows whether the call is recorded, so a
//   refused creation or removal leaves it as the base holds it; never two calls a course and week.
//
// - **The day is a course grid of one column** (`TFrameGrilleAvecFleche` in a grid-frame set, over
//   `TInfoGrilleCoursEmploiJourUnique`): the resource's timetable on the chosen week-day and week,
//   the hours growing with the screen, no pop-up menu, a click selecting every block of a course.
//   The grid model answers that its blocks show the calls
//   (`IContexteGrilleCours::EstAffichageAppels`): a placed course whose call is recorded for the
//   week gets the green tick and the hint "L'appel est terminé", and no lock or protection mark. The
//   screen hears the selection through a small subscriber the grid's shared information keeps
//   (`IAbonneDiagnostic`), which it tells to forget it when it goes, so the grid never holds the
//   screen itself. The world hands the grid frames' answers (`IMondeCadresGrille`: block texts,
//   colours, pictures) and the user's settings; without a selector the program's world answers the
//   teacher (else the class) selected in its list.
//
// - **Texts** come from the strings table with French fall-backs (`TxtOuDefaut`), so the tables and
//   their tests read the same texts without a language module.
//
// - **Tests** run over `screens/appels/testing` (`BaseAppelsEssai.h`): an empty base with the real
//   absence and call services behind a service that can refuse every change.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/ecran/IFicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/InfoColonneOVFeuilleAppel.h"
#include "screens/appels/tables/ModeleFeuilleAppel.h"
#include "screens/cadres/CadreLargeurParClasse.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class IMondeCadresGrille;
class TFicheParamFeuilleAppel;
class TFrameEnsembleGrille;
class TFrameGrilleAvecFleche;
class TInfoCommuneGrilleCoursEmploiJour;
class TParametresUtilisateur;
class TSuiviSelectionFeuilleAppel;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXbsSkinData;
class TProprietes;

// What the call sheet is handed: the marking's world, the selector's choice, and the classes
// option, kept from one use of the display to the next.
struct TMondeEcranFeuilleAppel
{
    TMondeFeuilleAppel Feuille;
    // The resource chosen in the selector (0: none) and the date chosen there.
    std::function<uint32_t()> Ressource;
    std::function<TDateTime()> Date;
    bool AvecNomsDesClasses = false;
    // Shows the settings dialog modally; empty: its own modal loop.
    std::function<void(TFicheParamFeuilleAppel& ADialogue)> MontrerParametres;
    // The user's settings tree of this display, saved with his settings: it keeps the classes
    // option and the selector's position (promotions or teachers) from one run to the next.
    // Null: both last for the session only.
    TProprietes* Reglages = nullptr;
    // The position of the selector's combo box, and setting it (which switches its list).
    std::function<int32_t()> Choix;
    std::function<void(int32_t)> Choisir;
    // The day's grid: the grid frames' world (block texts, colours, pictures) and the user's
    // settings its frame reads (the display weeks). Null: the frames' defaults, and settings of
    // the screen's own with no display week (the grid then shows only its message).
    IMondeCadresGrille* Cadres = nullptr;
    TParametresUtilisateur* ParametresGrille = nullptr;
};

class TFicheAffichageFeuilleAppel : public TCadreLargeurParClasse,
                                    public IFicheAffichageFeuilleAppel,
                                    public IListeFeuilleAppelInfo, public TEcranSurMonde<TFicheAffichageFeuilleAppel, TMondeEcranFeuilleAppel>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageFeuilleAppel";

    TFicheAffichageFeuilleAppel(QWidget* AProprietaire, TMondeEcranFeuilleAppel& AMonde);
    ~TFicheAffichageFeuilleAppel() override;

    // ---- IFicheAffichageFeuilleAppel
    TDateTime GetDateChoisie() override { return FModele.Date(); }

    // ---- IListeFeuilleAppelInfo
    const TModeleFeuilleAppel& ModeleFeuilleAppel() const override { return FModele; }
    bool ConsultationFeuilleAppel() const override { return FModele.Consultation(); }

    // ---- what the controls run (public so that the tests reach them)
    // The course selected on the day's grid (0: none): the call panel shows or hides.
    void SelectionnerCours(uint32_t ACours);
    // Selects the course's blocks on the grid as a click does (0: clears the grid's selection);
    // the grid tells the screen, which shows the call panel. A course the grid does not show
    // clears the selection.
    void SelectionnerSurLaGrille(uint32_t ACours);
    // The courses the day's grid shows, by place.
    std::vector<uint32_t> CoursDuJour() const;
    void CaseSaisieClick(TSXSkinCheckBox& ACase);
    void CocherAppelTermine(bool ACoche);
    void ChoisirPinceau(bool AJustifie);
    void SetAffichageAvecNomsDesClasses(bool AValeur);
    // The configuration button: the settings dialog, then the list again when its option changed.
    void ConfigurationClick();
    // The list's mouse, in the list's viewport coordinates.
    void SourisEnfoncee(int32_t AX, int32_t AY);
    void SourisDeplacee(int32_t AX, int32_t AY);
    void SourisRelachee();
    void SourisSortie();

    TModeleFeuilleAppel& Modele() { return FModele; }
    TSXSkinListe* Liste() const { return FListe; }
    QWidget* PanelAppel() const { return FPanelAppel; }
    QLabel* LabelEtudiantsAbsents() const { return FLabelEtudiantsAbsents; }
    QLabel* LabelNomJour() const { return FLabelNomJour; }
    TSXSkinCheckBox* CaseAppelTermine() const { return FCaseAppelTermine; }
    const std::vector<TSXSkinCheckBox*>& Cases() const { return FCases; }
    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    TFrameGrilleAvecFleche* FrameGrille() const { return FFrameGrille; }
    // The student column's width: that of the width class, 50 more with the classes.
    int32_t LargeurColonneEtudiant() const;

protected:
    ORV_INTERFACES(TImplFrameAffichageClientGraphique, IFicheAffichageFeuilleAppel)
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void Disposer() override;

private:
    void InitialiserColonnes();
    // Rebuilds the list from the base and shows it: rows, boxes, call-done box, count.
    void AfficherFeuilleAppel();
    void MettreAJourCases();
    void LibererCases();
    void PlacerNomJour();

    TMondeEcranFeuilleAppel& FMonde;
    TModeleFeuilleAppel FModele;
    // The defaults when the world gives none.
    Possede<IMondeCadresGrille> FCadresParDefaut;
    Possede<TParametresUtilisateur> FParametresParDefaut;
    // The attendance list's skin data: the colour set of the day's grid, so that the list's
    // non-editable colour is that set's light colour (unskinned, a list paints it mid-grey).
    Possede<TSXbsSkinData> FSkinListe;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
    TInfoCommuneGrilleCoursEmploiJour* FCommune = nullptr;
    TFrameGrilleAvecFleche* FFrameGrille = nullptr;
    // Hears the grid's selection; told to forget the screen when it goes.
    IPtr<TSuiviSelectionFeuilleAppel> FSuiviSelection;
    QLabel* FLabelNomJour = nullptr;
    QWidget* FPanelAppel = nullptr;
    QWidget* FPanelBouton = nullptr;
    TSXFlatBoutonImage* FBtnAbsenceInjust = nullptr;
    TSXFlatBoutonImage* FBtnAbsenceJust = nullptr;
    QLabel* FLabelAbsenceInjust = nullptr;
    QLabel* FLabelAbsenceJust = nullptr;
    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelAppelTermine = nullptr;
    TSXSkinCheckBox* FCaseAppelTermine = nullptr;
    QLabel* FLegendeAppel = nullptr;
    QLabel* FLabelEtudiantsAbsents = nullptr;
    // The row boxes, one per row in rank order, children of the call panel.
    std::vector<TSXSkinCheckBox*> FCases;
    // The boxes are being set from the list: their click events change nothing.
    bool FUpdatingChecked = false;
};

} // namespace orv
