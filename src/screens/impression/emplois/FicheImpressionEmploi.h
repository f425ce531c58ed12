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

#include "screens/impression/emplois/FicheImpressionGrilleEmploi.h"
#include "printing/communs/OptionsImprimableEmploi.h"

#include <vector>

namespace orv {

class TSXSkinCustomDomaine;

class TFicheImpressionEmploi : public TFicheImpressionGrilleEmploi
{
public:
    // The world and the open base outlive the dialog.
    TFicheImpressionEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, QWidget* AProprietaire = nullptr);

    void Preparer() override;
    void RechargerReglages(TProprietes& AReglages) override;

    bool EstPublicationHTML() const { return FEstPublicationHTML; }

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

    TSXSkinRadioButton* RadioButton1GrilleParPeriode = nullptr;
    TSXSkinRadioButton* RadioButton1GrilleOzmDifferent = nullptr;
    TSXSkinRadioButton* RadioButton1GrilleParSemaine = nullptr;
    TSXSkinRadioButton* RadioButton1LigneParSemaine = nullptr;
    TSXSkinRadioButton* RadioButton1TableauParMois = nullptr;
    TSXSkinCheckBox* CheckBoxSautPageChaqueRessource = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserGrille = nullptr;
    TSXSkinCheckBox* CheckBoxRepeterMemeGrille = nullptr;
    TSXSkinCheckBox* CheckBoxJoursSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxDomainesSansCours = nullptr;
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
    // The mail dialog confirmed, with the teachers chosen per class for promotions.
    bool ConfirmerEmailEmploi(bool AApercu) override;
    // For a mailing of classes: each printed class's teaching team, the teachers it may be
    // mailed to, into the e-mail options.
    void PreparerEmail(const TTableauIndices& ARessources) override;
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

    // The course filter's boxes with their option, and their rows (the grouping's first).
    struct TCaseFiltre
    {
        TSXSkinCheckBox* Case;
        TypeOptionFiltreCours Option;
    };
    std::vector<TCaseFiltre> FCasesFiltre;
    std::vector<QWidget*> FRangeesFiltre;
    bool FCasesFiltreCochees = false;
    bool FEstPublicationHTML = false;
};

} // namespace orv
