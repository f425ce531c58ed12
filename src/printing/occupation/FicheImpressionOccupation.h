#pragma once
// TFicheImpressionOccupation: the dialog that prints the unavailabilities ("--"), the wishes
// ("++") and the occupation of teachers, promotions, groupings or rooms from their unavailability
// grids: one grid a resource over the days and hours of the week, for the whole period or one a
// week, or, for a user who enters unavailabilities in the per-week planning, one line a week of
// the period in grids of 1 to 49 weeks. It chooses the resources, the weeks, the page, the layout
// and the presentation, and prints to the printer, a PDF file or the preview. It opens on the
// settings saved under its property key and writes them back when it closes. A run adapts the
// grids per page, their repetition and the page breaks to itself: they are put back after it
// whatever happened. The dialog closes only when an output went through.
//
//   TFicheImpressionOccupation fiche(monde, base, &parametres, proprietaire);
//   fiche.Init({"SALLES", "GRILLEINDISPONG"}, reglages, nullptr, QStringLiteral("ImpSalleIndisponibilite"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "users/base/DroitsFonctionnels.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class IMondeImpressionEmploi;
class TBaseXiOV;
class TContexteGrillesImp;
class TDecompteImp;
class TFrameImpDomaine;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TImprimableOccupation;
class TListeCibleRapport;
class TOptionsImprimableEmploi;
class TParametresUtilisateur;
class TProprietes;
class TRapportOV;
class TRessourcesGrillesDisponibilites;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinRadioButton;
enum class TypeCibleRapport : uint8_t;
enum class TypeGenreListe : uint8_t;

class TFicheImpressionOccupation : public TSXSkinFormImpression
{
public:
    // The world, the base and the user's settings outlive the dialog; without settings (null)
    // the grid mode is used and components are left out.
    TFicheImpressionOccupation(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                               QWidget* AProprietaire = nullptr);
    ~TFicheImpressionOccupation() override;

    // The report, the targets, the settings and the frames, from what Init handed; done once, at
    // the first showing.
    void Preparer();
    // The print button (preview with AApercu): the output of the current target.
    void ApercuOuImprimer(bool AApercu);
    // Writes the settings into the dialog's tree (emptied first).
    void EcrireReglages();
    // Settings reloaded by the print settings management: the dialog's tree becomes AReglages
    // (not owned), is read, and every frame and control shows it again.
    void RechargerReglages(TProprietes& AReglages);
    // The print settings management: the settings written, then reloaded when it reloaded them.
    void ButtonFormatImpClick();

    TypeGenreListe GenreListe() const { return FGenreListe; }
    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    // One line a week: the user enters unavailabilities in the per-week planning.
    bool SurPlanningParSemaine() const { return FSurPlanningParSemaine; }
    TRapportOV* Rapport() const { return FRapport.get(); }
    TImprimableOccupation* ImprimableOccupation() const { return FImprimable; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    TListeCibleRapport* Cibles() const { return FCibles.get(); }
    // Runs between the adaptation of the options and their restoring (tests watch the run's
    // options there, or raise to interrupt it).
    std::function<void()> PendantLancement;

    TFrameImpGrilleCible* FrameCible() const { return FFrameCible; }
    TFrameImpGrillePage* FramePage() const { return FFramePage; }
    TFrameImpGrilleDisposition* FrameDisposition() const { return FFrameDisposition; }
    TFrameImpGrillePresentation* FramePresentation() const { return FFramePresentation; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    TFrameImpGrilleChoixDonnees* FrameChoixDonnees() const { return FFrameChoixDonnees; }

    TSXbsSkinPageControl* PageControl1 = nullptr;
    QWidget* Page = nullptr;
    QWidget* Contenu = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    TSXSkinGroupBox* GroupBoxCible = nullptr;
    TSXSkinGroupBox* GroupBoxParSemaine = nullptr;
    TSXSkinGroupBox* GroupBoxChoixDonnees = nullptr;
    TSXSkinPanel* PanelApercuDispo = nullptr;
    TSXSkinImpressionPrevi* Visualisation1 = nullptr;

    TSXSkinGroupBox* GroupBoxIndisponibilites = nullptr;
    TSXSkinCheckBox* CheckBoxIndispo = nullptr;
    TSXSkinCheckBox* CheckBoxVoeux = nullptr;
    TSXSkinCheckBox* CBOccupation = nullptr;

    TSXSkinGroupBox* GroupBoxDispoBlocs = nullptr;
    TSXSkinRadioButton* RadioButtonGrilleParPeriode = nullptr;
    TSXSkinRadioButton* RadioButtonGrilleParSemaine = nullptr;
    QLabel* LabelNombreParPage = nullptr;
    QComboBox* ComboBoxNombreGrilleParPage = nullptr;
    TSXSkinCheckBox* CheckBoxSautPageChaqueRessource = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserGrille = nullptr;
    TSXSkinCheckBox* CheckBoxRepeterMemeGrille = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserLigne = nullptr;
    TSXSkinPanel* PanelSeparation = nullptr;
    TSXSkinPanel* PanelImgCurseurVertical = nullptr;
    TSXSkinGroupBox* GroupBoxAxes = nullptr;
    TSXSkinGroupBox* GroupBoxOrientation = nullptr;
    TSXSkinGroupBox* GroupBoxPlageAImprimer = nullptr;

    TSXSkinGroupBox* GroupBoxPolice = nullptr;
    TSXSkinGroupBox* GroupBoxLignesGrille = nullptr;

    TSXbsSkinButton* ButtonImprimer = nullptr;
    TSXbsSkinButton* ButtonApercu = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
    // The print settings management, shown with the right to it.
    TSXbsSkinButton* ButtonFormatImp = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    void Construire();
    void ConstruirePageContenu();
    void ConstruirePageDisposition();
    void Defauts();
    void LireReglages();
    void InitialiserCadres();
    void CocherDepuisOptions();
    void DispositionSelonMode();
    void ChoisirGrille(bool AParSemaine);
    void ChangerNombreParPage();
    void ActiverCasesGrilles();
    void CibleChangee();
    void DispositionChangee();
    void ActualiserPageVisualisation();
    void ActualiserVisualisation();
    TypeCibleRapport CibleCourante() const;

    IMondeImpressionEmploi& FMonde;
    TBaseXiOV& FBase;
    const TParametresUtilisateur* FParametres;
    TypeGenreListe FGenreListe;
    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    std::unique_ptr<TDecompteImp> FDecompte;
    std::unique_ptr<TContexteGrillesImp> FContexte;
    std::unique_ptr<TRapportOV> FRapport;
    std::unique_ptr<TListeCibleRapport> FCibles;
    TFrameImpGrilleCible* FFrameCible = nullptr;
    TFrameImpGrillePage* FFramePage = nullptr;
    TFrameImpGrilleDisposition* FFrameDisposition = nullptr;
    TFrameImpGrillePresentation* FFramePresentation = nullptr;
    TFrameImpDomaine* FFrameDomaine = nullptr;
    TFrameImpGrilleChoixDonnees* FFrameChoixDonnees = nullptr;
    TImprimableOccupation* FImprimable = nullptr;
    TRessourcesGrillesDisponibilites* FSources = nullptr;
    // The user's rights when the dialog was prepared (the target frame keeps a reference).
    TypeDroitsFonctionnels FDroits;
    int32_t FSheetActive = 0;
    bool FSurPlanningParSemaine = false;
    bool FAvecComposantes = false;
    bool FPrepare = false;
    bool FEnLancement = false;
};

} // namespace orv
