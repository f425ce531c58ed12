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

#include "screens/impression/emplois/FicheImpressionGrille.h"
#include "screens/impression/emplois/InstantaneOptionsEmploi.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <functional>
#include <memory>

class QComboBox;

namespace orv {

class TImpChoixRenduClient;
class TImprimableEmploi;
class TOptionsImprimableEmploi;
class TParametresUtilisateur;
class TRessourcesGrilles;
class TSXSkinTreeControl;

class TFicheImpressionPlanningSemaine : public TFicheImpressionGrille
{
public:
    // The world, the base and the user's settings outlive the dialog; without settings (null)
    // components, session numbers and calendar weeks keep their defaults.
    TFicheImpressionPlanningSemaine(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                    const TParametresUtilisateur* AParametres, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionPlanningSemaine() override;

    void Preparer() override;
    void ApercuOuImprimer(bool AApercu) override;
    void RechargerReglages(TProprietes& AReglages) override;

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    // E-mail is offered: the user may send mails and the genre is teachers, promotions or rooms.
    bool AvecEmail() const { return FAvecEmail; }
    TImprimableEmploi* ImprimableEmploi() const { return FImprimableEmploi; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    TCibleMailImprimanteOVEmploi* CibleMail() const { return FCibleMail; }

    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }

    TSXSkinTreeControl* VCLTreeControl1 = nullptr;
    TSXSkinPanel* PanelOptions = nullptr;
    TSXSkinGroupBox* GroupBoxCoursAImprimer = nullptr;

    QLabel* LabelNombreParPage = nullptr;
    QComboBox* ComboBoxNombreGrilleParPage = nullptr;
    TSXSkinCheckBox* CheckBoxSemaineSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserLigne = nullptr;
    TSXSkinCheckBox* CheckBoxLibSemaineEnNumero = nullptr;
    TSXSkinCheckBox* CheckBoxDureeCoursPlaces = nullptr;
    TSXSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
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
    void ConstruireArbre();
    void CocherDepuisOptions();
    void RemplirSemainesParGrille();
    void ChangerSemainesParGrille();
    void ActualiserRenvois();
    void CibleChangee();
    void DispositionChangee();
    void FiltreDepuisCases();
    void Visibilites();
    void ActualiserVisualisation() override;

    const TParametresUtilisateur* FParametres;
    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    std::unique_ptr<TImpChoixRenduClient> FChoixRendu;
    TImprimableEmploi* FImprimableEmploi = nullptr;
    TRessourcesGrilles* FSources = nullptr;
    TEtatLancementEmploi FEtat;
    bool FAvecEmail = false;
    bool FAvecComposantes = false;
    bool FAvecNoSemainesCalendaires = false;
    // The course-selection boxes show the options: only then does the filter follow them.
    bool FCasesChargees = false;
};

} // namespace orv
