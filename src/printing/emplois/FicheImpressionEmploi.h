#pragma once
// TFicheImpressionEmploi: the dialog that prints the timetables of resources (teachers, classes,
// students, groupings, rooms) from their displays: which resources and weeks, one of the five
// layouts, the page, the presentation, the course contents and the target (printer, PDF file,
// e-mail, iCalendar file). Mailing asks first whom to mail (TFicheEmailEmploi). It opens on the settings saved under its property key, writes them
// back when it closes, and builds and launches the report (TRapportOV over a TImprimableEmploi)
// from its print and preview buttons. A run adapts some options to its layout and target for
// itself only: they are put back after it whatever happened (TInstantaneOptionsEmploi). The
// dialog closes only when an output went through; a print error is told and keeps it open.
// Opened from a web publication entry ("PUBLIHTML"), it offers the publication target alone.
//
//   TFicheImpressionEmploi fiche(monde, base, proprietaire);
//   fiche.Init({"PROFESSEURS", "GRILLEOZMNG"}, reglages, nullptr, QStringLiteral("ImpEnseignantOZM"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/emplois/InstantaneOptionsEmploi.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "users/base/DroitsFonctionnels.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class IMondeImpressionEmploi;
class TBaseXiOV;
class TContexteGrillesImp;
class TCibleMailImprimanteOVEmploi;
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
class TRapportOV;
class TRessourcesGrilles;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinCustomDomaine;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinRadioButton;
class TSXSkinTreeControl;
enum class TypeCibleRapport : uint8_t;
enum class TypeGenreListe : uint8_t;

class TFicheImpressionEmploi : public TSXSkinFormImpression
{
public:
    // The world and the open base outlive the dialog.
    TFicheImpressionEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionEmploi() override;

    // The report, the targets, the settings and the frames, from what Init handed; done once, at
    // the first showing.
    void Preparer();
    // The print button (preview with AApercu): the output of the current target.
    void ApercuOuImprimer(bool AApercu);
    // Writes the settings into the dialog's tree (emptied first).
    void EcrireReglages();
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key; reloaded settings are read again and shown.
    void ButtonFormatImpClick();

    TypeGenreListe GenreListe() const { return FGenreListe; }
    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    bool EstPublicationHTML() const { return FEstPublicationHTML; }
    TRapportOV* Rapport() const { return FRapport.get(); }
    TImprimableEmploi* ImprimableEmploi() const { return FImprimableEmploi; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    TListeCibleRapport* Cibles() const { return FCibles.get(); }
    // What the dialog hands a run beside the options.
    const TEtatLancementEmploi& Etat() const { return FEtat; }
    // Runs between the adaptation of the options and their restoring (tests watch the run's
    // options there, or raise to interrupt it).
    std::function<void()> PendantLancement;

    TFrameImpGrilleCible* FrameCible() const { return FFrameCible; }
    TFrameImpGrillePage* FramePage() const { return FFramePage; }
    TFrameImpGrilleDisposition* FrameDisposition() const { return FFrameDisposition; }
    TFrameImpGrillePresentation* FramePresentation() const { return FFramePresentation; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    TFrameImpGrilleChoixDonnees* FrameChoixDonnees() const { return FFrameChoixDonnees; }
    // Null unless the e-mail target is offered.
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }
    // The course contents' tree, made again at each layout (null before the first showing).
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
    TSXSkinImpressionPrevi* Visualisation1 = nullptr;
    // The months of the month layout, in place of the weeks, with their count.
    TSXSkinCustomDomaine* DomaineMoisImp = nullptr;
    QLabel* PanelCompteurMois = nullptr;

    TSXSkinCheckBox* CheckBoxIndispo = nullptr;
    TSXSkinCheckBox* CheckBoxVoeux = nullptr;
    TSXSkinCheckBox* CheckBoxRegrouperRessourcesMemeDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
    TSXSkinCheckBox* CheckBoxPourRegroupementCoursComposantes = nullptr;
    QWidget* PanelOptionsDiplome = nullptr;
    TSXSkinGroupBox* OptionsCCCA = nullptr;
    TSXSkinCheckBox* CheckBoxImprimerRecapitulatifCCCA = nullptr;
    TSXSkinCheckBox* CheckBoxAvecCumulDebutAnnee = nullptr;
    TSXSkinGroupBox* OptionsRegroupement = nullptr;
    TSXSkinCheckBox* CheckBoxListeComposant = nullptr;
    TSXSkinCheckBox* CBIgnorerCalendrierVide = nullptr;
    TSXSkinGroupBox* GroupBoxInformationsCours = nullptr;
    TSXSkinTreeControl* VCLTreeControl1 = nullptr;

    TSXSkinGroupBox* GroupBoxAxes = nullptr;
    TSXSkinGroupBox* GroupBoxOrientation = nullptr;
    TSXSkinGroupBox* GroupBoxPlageAImprimer = nullptr;
    TSXSkinGroupBox* GroupBoxDispoBlocs = nullptr;
    TSXSkinRadioButton* RadioButton1GrilleParPeriode = nullptr;
    TSXSkinRadioButton* RadioButton1GrilleOzmDifferent = nullptr;
    TSXSkinRadioButton* RadioButton1GrilleParSemaine = nullptr;
    TSXSkinRadioButton* RadioButton1LigneParSemaine = nullptr;
    TSXSkinRadioButton* RadioButton1TableauParMois = nullptr;
    QLabel* LabelNombreParPage = nullptr;
    QComboBox* ComboBoxNombreGrilleParPage = nullptr;
    TSXSkinCheckBox* CheckBoxSautPageChaqueRessource = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserGrille = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserLigne = nullptr;
    TSXSkinCheckBox* CheckBoxRepeterMemeGrille = nullptr;
    TSXSkinCheckBox* CheckBoxSemaineSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxJoursSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxDomainesSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
    TSXSkinCheckBox* CheckBoxLibSemaineEnNumero = nullptr;
    TSXSkinCheckBox* CheckBoxCalendrierBasPage = nullptr;
    QLabel* LabelOrdonner = nullptr;
    TSXSkinRadioButton* RBOrdGrilleSemaineParRessource = nullptr;
    TSXSkinRadioButton* RBOrdGrilleSemaineParSemaine = nullptr;
    TSXSkinRadioButton* RBOrdGrilleMoisParRessource = nullptr;
    TSXSkinRadioButton* RBOrdGrilleMoisParMois = nullptr;

    TSXSkinGroupBox* GroupBoxCouleurs = nullptr;
    TSXSkinGroupBox* GroupBoxHoraires = nullptr;
    TSXSkinGroupBox* GroupBoxPolice = nullptr;
    TSXSkinGroupBox* GroupBoxLignesGrille = nullptr;
    TSXSkinGroupBox* GroupBoxRenvois = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisAucun = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisGrille = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisPage = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisCumules = nullptr;
    QLabel* LabelInfoNbLignesSousGrille = nullptr;
    TSXSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;

    TSXbsSkinButton* ButtonImprimer = nullptr;
    TSXbsSkinButton* ButtonApercu = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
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
    // The mail dialog confirmed (always for a preview, which mails nothing).
    bool ConfirmerEmail(bool AApercu);
    void Defauts();
    void LireReglages();
    void InitialiserCadres();
    void CocherDepuisOptions();
    void ChoisirDisposition(TOptionsImprimableEmploi::TypeGrilleImprimer AGrille);
    void AppliquerDisposition();
    void ActualiserRenvois();
    void ChangerNombreParPage();
    void CibleChangee();
    void FiltreDepuisCases();
    // The groups of options the printed kind, the layout and the target leave.
    void ActualiserGroupesOptions();
    // "Regrouper par diplôme" is offered: promotions chosen by a selection reaching beyond
    // diplomas, printed or written to PDF.
    bool RegroupementParDiplomeOffert() const;
    // The CCCA recap, the groupings' reminder: shown and ticked.
    bool RecapitulatifCCCAMontre() const;
    bool RappelComposantesMontre() const;
    void RemplirArbreContenu();
    void PreparerEditeurMois();
    void MoisModifies();
    void ActualiserVisualisation();
    TypeCibleRapport CibleCourante() const;

    IMondeImpressionEmploi& FMonde;
    TBaseXiOV& FBase;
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
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
    TCibleMailImprimanteOVEmploi* FCibleMail = nullptr;
    std::unique_ptr<TImpChoixRenduClient> FChoixRendu;
    // The course filter's boxes with their option, and their rows (the grouping's first).
    struct TCaseFiltre
    {
        TSXSkinCheckBox* Case;
        TypeOptionFiltreCours Option;
    };
    std::vector<TCaseFiltre> FCasesFiltre;
    std::vector<QWidget*> FRangeesFiltre;
    bool FCasesFiltreCochees = false;
    TImprimableEmploi* FImprimableEmploi = nullptr;
    TRessourcesGrilles* FSources = nullptr;
    TEtatLancementEmploi FEtat;
    // The user's rights when the dialog was prepared (the target frame keeps a reference).
    TypeDroitsFonctionnels FDroits;
    int32_t FSheetActive = 0;
    bool FEstPublicationHTML = false;
    bool FPrepare = false;
    bool FEnLancement = false;
};

} // namespace orv
