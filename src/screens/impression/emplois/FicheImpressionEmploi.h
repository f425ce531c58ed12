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

#include "screens/impression/emplois/FicheImpressionGrille.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "screens/impression/emplois/InstantaneOptionsEmploi.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;

namespace orv {

class TImpChoixRenduClient;
class TImprimableEmploi;
class TOptionsImprimableEmploi;
class TRessourcesGrilles;
class TSXSkinCustomDomaine;
class TSXSkinTreeControl;
class TTableauIndices;

class TFicheImpressionEmploi : public TFicheImpressionGrille
{
public:
    // The world and the open base outlive the dialog.
    TFicheImpressionEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionEmploi() override;

    void Preparer() override;
    void ApercuOuImprimer(bool AApercu) override;
    void RechargerReglages(TProprietes& AReglages) override;

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    bool EstPublicationHTML() const { return FEstPublicationHTML; }
    TImprimableEmploi* ImprimableEmploi() const { return FImprimableEmploi; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    // What the dialog hands a run beside the options.
    const TEtatLancementEmploi& Etat() const { return FEtat; }

    // The course contents' tree, made again at each layout (null before the first showing).
    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }

    // The months of the month layout, in place of the weeks, with their count.
    TSXSkinCustomDomaine* DomaineMoisImp = nullptr;
    QLabel* PanelCompteurMois = nullptr;
    // From a course grid: the printed resource's name, in place of the choice of resources.
    QLabel* PanelNomRessourceCoursCourant = nullptr;

    TSXSkinCheckBox* CheckBoxPourRegroupementCoursComposantes = nullptr;
    QWidget* PanelOptionsDiplome = nullptr;
    TSXSkinGroupBox* OptionsCCCA = nullptr;
    TSXSkinCheckBox* CheckBoxImprimerRecapitulatifCCCA = nullptr;
    TSXSkinCheckBox* CheckBoxAvecCumulDebutAnnee = nullptr;
    TSXSkinGroupBox* OptionsRegroupement = nullptr;
    TSXSkinCheckBox* CheckBoxListeComposant = nullptr;
    TSXSkinCheckBox* CBIgnorerCalendrierVide = nullptr;
    TSXSkinCheckBox* CheckBoxImpressionOZMModifie = nullptr;
    TSXSkinTreeControl* VCLTreeControl1 = nullptr;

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

    TSXSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;

private:
    void ConstruirePageContenu();
    void ConstruirePageDisposition();
    void ConstruirePagePresentation();
    void AjouterCibles();
    void TextesEmail();
    // The mail dialog confirmed (always for a preview, which mails nothing).
    bool ConfirmerEmailEmploi(bool AApercu);
    // For a mailing of classes: each printed class's teaching team, the teachers it may be
    // mailed to, into the e-mail options.
    void PreparerEquipesClasses(const TTableauIndices& ARessources);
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
    void ActualiserVisualisation() override;
    // The dialog was opened from a course's or a booking request's grid.
    bool EstGrilleCours() const
    {
        return FGenreListe == TypeGenreListe::GL_Cours || FGenreListe == TypeGenreListe::GL_DemandeReservation;
    }

    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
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
    bool FEstPublicationHTML = false;
    // The resource a course grid shows, printed alone (0 outside a course grid).
    uint32_t FNumeroRessourceGrille = 0;
};

} // namespace orv
