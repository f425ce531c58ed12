#pragma once
// TFrameGrilleAbsence: the grid frame of the monthly absence entry: one tab per month of the school
// year (MoisAbsences.h), each showing the working days of its month with the places of a day, the
// absences of the selected students painted in the cells. Two brushes above the tabs choose
// whether a drag paints unjustified or justified absences; a drag over a painted cell with the
// active brush erases. Each release goes to the absence service for every student; a refusal
// reverts the grid and is told (TInfoGrilleCoursEmploiDate). In consultation the brushes are
// inert and the grid has no controller.
//
//   auto* frame = FairePossede<TFrameGrilleAbsence>(ensemble, TypeGenreElementGrille::geg_Eleve, service,
//                                                       consultation).release(); // owned by the set
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/absences/grille/MoisAbsences.h"
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"

#include <functional>
#include <vector>

class QLabel;

namespace orv {

struct IServiceAbsenceEleve;
class TSXFlatBoutonImage;

// The codes and cursors of the two brushes, and the panel's layout.
struct TReglagesPinceauxAbsence
{
    int32_t CodeInjustifie = 0;
    int32_t CodeJustifie = 1;
    int16_t CurseurInjustifie = 22;
    int16_t CurseurJustifie = 23;
    int32_t GaucheBouton = 50;
    int32_t HautBouton = 5;
    int32_t EcartLabel = 2;
    int32_t EcartPinceaux = 30;
    int32_t SupplementHauteur = 5;
};

class TFrameGrilleAbsence : public TFrameGrilleAvecOnglet
{
public:
    TFrameGrilleAbsence(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille,
                        IServiceAbsenceEleve* AService, bool AConsultation, const TReglagesPinceauxAbsence& AReglages = {});
    ~TFrameGrilleAbsence() override;

    int32_t NombreMoisDansLaBase() const;
    const std::vector<TypeMoisOnglet>& MoisOnglets() const { return FMoisOnglets; }
    // A click on a brush button (or its label); nothing in consultation.
    void ChoisirPinceau(bool AJustifie);
    // The code a drag paints; -1 without controller.
    int32_t CodeActif() const;

    TSXFlatBoutonImage* BtnAbsenceInjust() const { return FBtnAbsenceInjust; }
    TSXFlatBoutonImage* BtnAbsenceJust() const { return FBtnAbsenceJust; }
    QLabel* LabelAbsenceInjust() const { return FLabelAbsenceInjust; }
    QLabel* LabelAbsenceJust() const { return FLabelAbsenceJust; }
    QWidget* PanelBouton() const { return FPanelBouton; }
    // Told when the service refused a period (its text).
    std::function<void(const QString&)> SurRefus;

    QStringList GetLibellesOnglets() const override;
    std::vector<int32_t> GetTagsOnglets() const override;
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override;
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    Possede<TOptionsGrille> CreerOptionsGrille() override;
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                             bool& AAfficherHint) override;
    bool JoursVerticaux() const override { return false; }
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    void CreerActionneur(TInfoGrille& AModele) override;
    void ApresPreparationVue(TSXGrilleCours& AVue) override;
    bool AucuneSelection() const override;
    QString GetMessageAucuneRessource() const override;
    QString GetMessageAucuneSemaine() const override { return GetMessageAucuneRessource(); }

protected:
    // The brushes go with the grid: without a student only the message shows.
    void ActualiserVisibilite(bool AAvecTitre) override;
    void Disposer() override;

private:
    void AppliquerPinceau(TSXGrilleCours& AVue) const;

    IServiceAbsenceEleve* FService;
    bool FConsultation;
    TReglagesPinceauxAbsence FReglages;
    std::vector<TypeMoisOnglet> FMoisOnglets;
    bool FJustifie = false;
    QWidget* FPanelBouton = nullptr;
    TSXFlatBoutonImage* FBtnAbsenceInjust = nullptr;
    TSXFlatBoutonImage* FBtnAbsenceJust = nullptr;
    QLabel* FLabelAbsenceInjust = nullptr;
    QLabel* FLabelAbsenceJust = nullptr;
};

} // namespace orv
