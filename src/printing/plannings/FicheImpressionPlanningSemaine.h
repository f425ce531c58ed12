#pragma once
// TFicheImpressionPlanningSemaine: the dialog that prints the planning by week of teachers,
// promotions or rooms from their weekly planning displays: for each printed resource a timetable
// grid whose lines are the weeks of the chosen period and whose columns are the days and hours of
// the week, in grids of 1 to 49 weeks. It chooses the resources, the weeks, the page, the layout,
// the presentation, the course contents and the target (printer, PDF file, e-mail, iCalendar
// file; e-mail and iCalendar by the user's rights). It opens on the settings saved under its
// property key and writes them back when it closes. A run adapts some options to itself (a room's
// diplomas in italics, footnotes after each page for one PDF a resource): they are put back after
// it whatever happened. The dialog closes only when an output went through.
//
//   TFicheImpressionPlanningSemaine fiche(monde, base, &parametres, proprietaire);
//   fiche.Init({"PROFESSEURS", "PLANNINGHEBDONG"}, reglages, nullptr,
//              QStringLiteral("ImpEnseignantPlanningParSemaine"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/emplois/InstantaneOptionsEmploi.h"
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
class TCibleMailImprimanteOVEmploi;
class TContexteGrillesImp;
class TDecompteImp;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TImpChoixRenduClient;
class TImprimableEmploi;
class TListeCibleRapport;
class TOptionsImprimableEmploi;
class TParametresUtilisateur;
class TProprietes;
class TRapportOV;
class TRessourcesGrilles;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinRadioButton;
class TSXSkinTreeControl;
enum class TypeCibleRapport : uint8_t;
enum class TypeGenreListe : uint8_t;

class TFicheImpressionPlanningSemaine : public TSXSkinFormImpression
{
public:
    // The world, the base and the user's settings outlive the dialog; without settings (null)
    // components, session numbers and calendar weeks keep their defaults.
    TFicheImpressionPlanningSemaine(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                    const TParametresUtilisateur* AParametres, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionPlanningSemaine() override;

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
    // E-mail is offered: the user may send mails and the genre is teachers, promotions or rooms.
    bool AvecEmail() const { return FAvecEmail; }
    TRapportOV* Rapport() const { return FRapport.get(); }
    TImprimableEmploi* ImprimableEmploi() const { return FImprimableEmploi; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    TListeCibleRapport* Cibles() const { return FCibles.get(); }
    TCibleMailImprimanteOVEmploi* CibleMail() const { return FCibleMail; }
    // Runs between the adaptation of the options and their restoring (tests watch the run's
    // options there, or raise to interrupt it).
    std::function<void()> PendantLancement;

    TFrameImpGrilleCible* FrameCible() const { return FFrameCible; }
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }
    TFrameImpGrillePage* FramePage() const { return FFramePage; }
    TFrameImpGrilleDisposition* FrameDisposition() const { return FFrameDisposition; }
    TFrameImpGrillePresentation* FramePresentation() const { return FFramePresentation; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    TFrameImpGrilleChoixDonnees* FrameChoixDonnees() const { return FFrameChoixDonnees; }
    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }

    TSXbsSkinPageControl* PageControl1 = nullptr;
    QWidget* Page = nullptr;
    QWidget* Contenu = nullptr;
    QWidget* Disposition = nullptr;
    QWidget* Presentation = nullptr;
    QWidget* ParametresEmail = nullptr;
    TSXSkinGroupBox* GroupBoxCible = nullptr;
    TSXSkinGroupBox* GroupBoxParSemaine = nullptr;
    TSXSkinGroupBox* GroupBoxChoixDonnees = nullptr;
    TSXSkinPanel* PanelApercuDispo = nullptr;
    TSXSkinImpressionPrevi* Visualisation1 = nullptr;

    TSXSkinGroupBox* GroupBoxInformationsCours = nullptr;
    TSXSkinTreeControl* VCLTreeControl1 = nullptr;
    TSXSkinPanel* PanelOptions = nullptr;
    TSXSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
    TSXSkinGroupBox* GroupBoxIndisponibilites = nullptr;
    TSXSkinCheckBox* CheckBoxIndispo = nullptr;
    TSXSkinCheckBox* CheckBoxVoeux = nullptr;

    TSXSkinGroupBox* GroupBoxDispoBlocs = nullptr;
    QLabel* LabelNombreParPage = nullptr;
    QComboBox* ComboBoxNombreGrilleParPage = nullptr;
    TSXSkinCheckBox* CheckBoxSemaineSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserLigne = nullptr;
    TSXSkinCheckBox* CheckBoxLibSemaineEnNumero = nullptr;
    TSXSkinCheckBox* CheckBoxDureeCoursPlaces = nullptr;
    TSXSkinGroupBox* GroupBoxAxes = nullptr;
    TSXSkinGroupBox* GroupBoxOrientation = nullptr;
    TSXSkinGroupBox* GroupBoxPlageAImprimer = nullptr;
    TSXSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
    TSXSkinPanel* PanelOptionDisposition = nullptr;
    TSXSkinCheckBox* CheckBoxRegrouperRessourcesMemeDiplome = nullptr;

    TSXSkinGroupBox* GroupBoxPolice = nullptr;
    TSXSkinGroupBox* GroupBoxHoraires = nullptr;
    TSXSkinGroupBox* GroupBoxCouleurs = nullptr;
    TSXSkinGroupBox* GroupBoxLignesGrille = nullptr;
    TSXSkinGroupBox* GroupBoxRenvois = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisAucun = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisPage = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisCumules = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisGrille = nullptr;
    QLabel* LabelInfoNbLignesSousGrille = nullptr;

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
    void ConstruirePagePresentation();
    void AjouterCibles();
    void TextesEmail();
    void Defauts();
    void LireReglages();
    void InitialiserCadres();
    void ConstruireArbre();
    void CocherDepuisOptions();
    void RemplirSemainesParGrille();
    void ChangerSemainesParGrille();
    void ActualiserRenvois();
    void CibleChangee();
    void DispositionChangee();
    void FiltreDepuisCases();
    void Visibilites();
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
    std::unique_ptr<TImpChoixRenduClient> FChoixRendu;
    TCibleMailImprimanteOVEmploi* FCibleMail = nullptr;
    TFrameImpGrilleCible* FFrameCible = nullptr;
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
    TFrameImpGrillePage* FFramePage = nullptr;
    TFrameImpGrilleDisposition* FFrameDisposition = nullptr;
    TFrameImpGrillePresentation* FFramePresentation = nullptr;
    TFrameImpDomaine* FFrameDomaine = nullptr;
    TFrameImpGrilleChoixDonnees* FFrameChoixDonnees = nullptr;
    TImprimableEmploi* FImprimableEmploi = nullptr;
    TRessourcesGrilles* FSources = nullptr;
    TEtatLancementEmploi FEtat;
    // The user's rights when the dialog was prepared (the target frame keeps a reference).
    TypeDroitsFonctionnels FDroits;
    int32_t FSheetActive = 0;
    bool FAvecEmail = false;
    bool FAvecComposantes = false;
    bool FAvecNoSemainesCalendaires = false;
    bool FPrepare = false;
    bool FEnLancement = false;
    // The course-selection boxes show the options: only then does the filter follow them.
    bool FCasesChargees = false;
};

} // namespace orv
