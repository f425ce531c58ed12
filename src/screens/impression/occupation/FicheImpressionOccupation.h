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

#include "screens/impression/emplois/FicheImpressionGrille.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <functional>
#include <memory>

class QComboBox;
class QImage;

namespace orv {

class TImprimableOccupation;
class TOptionsImprimableEmploi;
class TParametresUtilisateur;
class TRessourcesGrillesDisponibilites;

class TFicheImpressionOccupation : public TFicheImpressionGrille
{
public:
    // The world, the base and the user's settings outlive the dialog; without settings (null)
    // the grid mode is used and components are left out.
    TFicheImpressionOccupation(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                               QWidget* AProprietaire = nullptr);
    ~TFicheImpressionOccupation() override;

    void Preparer() override;
    void ApercuOuImprimer(bool AApercu) override;
    void RechargerReglages(TProprietes& AReglages) override;

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    // One line a week: the user enters unavailabilities in the per-week planning.
    bool SurPlanningParSemaine() const { return FSurPlanningParSemaine; }
    TImprimableOccupation* ImprimableOccupation() const { return FImprimable; }
    TOptionsImprimableEmploi& OptionsEmploi() const;

    TSXSkinCheckBox* CBOccupation = nullptr;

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
    // The mark "CURSEURVERTICAL" beside the layout chosen.
    QLabel* ImageCurseurVertical = nullptr;

private:
    static QImage ImageCurseurVerticalSkinnee();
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
    void ActualiserVisualisation() override;

    const TParametresUtilisateur* FParametres;
    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    TImprimableOccupation* FImprimable = nullptr;
    TRessourcesGrillesDisponibilites* FSources = nullptr;
    bool FSurPlanningParSemaine = false;
    bool FAvecComposantes = false;
};

} // namespace orv
