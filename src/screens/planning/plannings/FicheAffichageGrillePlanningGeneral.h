#pragma once
// TFicheAffichageGrillePlanningGeneral: the display form of the general planning of the courses'
// tab ("PLANNINGGENERALNG"): a panel filling the display with one general planning frame. The
// collection of resources and the per-day or per-week view are read from the user's settings
// when the form is made and written back when it goes; each refresh shows the collection again
// over the user's display weeks with the course sheet's own courses selected.
//
//   TFicheAffichageGrillePlanningGeneral::Enregistrer(registre, [] { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"

#include "values/conteneurs/Ensemble.h"

namespace orv {

class TFrameGrillePlanningGeneral;

class TFicheAffichageGrillePlanningGeneral : public TFicheAffichageEnsembleGrille,
                                             public TEcranSurMonde<TFicheAffichageGrillePlanningGeneral, IMondePlannings>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrillePlanningGeneral";

    // AMonde outlives the form.
    TFicheAffichageGrillePlanningGeneral(QWidget* AProprietaire, IMondePlannings& AMonde);
    ~TFicheAffichageGrillePlanningGeneral() override;

    TFrameGrillePlanningGeneral* Frame() const { return FFrameGrille; }
    TypeFrameRadioBouton GetBoutonCheck() const;
    int32_t GetTagGrille() const;
    TEMPLATE_ENSEMBLE<uint32_t> GetTableauRelation() const;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    IMondePlannings& FMonde;
    TFrameGrillePlanningGeneral* FFrameGrille = nullptr;
};

} // namespace orv
