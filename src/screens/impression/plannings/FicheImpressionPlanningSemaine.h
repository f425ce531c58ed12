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

#include "screens/impression/emplois/FicheImpressionGrilleEmploi.h"

namespace orv {

class TParametresUtilisateur;

class TFicheImpressionPlanningSemaine : public TFicheImpressionGrilleEmploi
{
public:
    // The world, the base and the user's settings outlive the dialog; without settings (null)
    // components, session numbers and calendar weeks keep their defaults.
    TFicheImpressionPlanningSemaine(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                    const TParametresUtilisateur* AParametres, QWidget* AProprietaire = nullptr);

    void Preparer() override;
    void RechargerReglages(TProprietes& AReglages) override;

    // E-mail is offered: the user may send mails and the genre is teachers, promotions or rooms.
    bool AvecEmail() const { return FAvecEmail; }
    TCibleMailImprimanteOVEmploi* CibleMail() const { return FCibleMail; }

    TSXSkinPanel* PanelOptions = nullptr;
    TSXSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
    TSXSkinCheckBox* CheckBoxDureeCoursPlaces = nullptr;
    TSXSkinPanel* PanelOptionDisposition = nullptr;

private:
    void ConstruirePageContenu();
    void ConstruirePageDisposition();
    void ConstruirePagePresentation();
    void AjouterCibles();
    void TextesEmail();
    void Defauts();
    void LireReglages();
    void InitialiserCadres();
    void CocherDepuisOptions();
    void RemplirSemainesParGrille();
    void ChangerSemainesParGrille();
    void ActualiserRenvois();
    void CibleChangee();
    void DispositionChangee();
    void FiltreDepuisCases();
    void Visibilites();
    void ActualiserVisualisation() override;
    // The course filter follows the boxes again.
    void ApresLancement() override;

    const TParametresUtilisateur* FParametres;
    bool FAvecEmail = false;
    bool FAvecComposantes = false;
    bool FAvecNoSemainesCalendaires = false;
    // The course-selection boxes show the options: only then does the filter follow them.
    bool FCasesChargees = false;
};

} // namespace orv
