#pragma once
// TFrameGrilleCustomPlanningHebdomadaire: the base of every weekly grid frame (the weekly planning,
// the weekly unavailability grid): the planning sizes and the number of weeks shown at once from
// the user's settings, the days shown and their orientation, the date hint, the configuration
// button and the configuration dialog's weekly choices. A derived frame says which model and view
// to make.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameGrille.h"

namespace orv {

class TParametresUtilisateur;

class TFrameGrilleCustomPlanningHebdomadaire : public TFrameGrille
{
public:
    TFrameGrilleCustomPlanningHebdomadaire(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleCustomPlanningHebdomadaire() override;

    // The course grid options with the planning sizes; at least the user's number of weeks shown.
    Possede<TOptionsGrille> CreerOptionsGrille() override;
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                             bool& AAfficherHint) override;
    bool JoursVerticaux() const override;
    // Day-ranges: the days the user shows in plannings; rows: the places of a day.
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override;
    void InitialiserBoutonsTitre() override;
    TypeParametrageFicheConfigurationGrille GetParametrageConfiguration() const override;

    TParametresUtilisateur& Parametres() const;
};

} // namespace orv
