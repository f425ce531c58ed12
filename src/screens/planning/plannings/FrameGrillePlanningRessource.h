#pragma once
// TFrameGrillePlanningRessource: the frame of the resource planning: every resource shown is one
// row group ("tranche") of one grid, per day (one tab per day shown in plannings, each with all
// the resources) or per week (one tab with every day), as the two radio buttons of the title say.
// Blocks cannot be dragged here. The general planning's frame derives from it.
//
//   auto* ensemble = new TFrameEnsembleGrille(ecran, FairePossede<TInfoCommuneGrilleCoursPlanning>(...), ...);
//   auto* frame = new TFrameGrillePlanningRessource(ensemble, TypeGenreElementGrille::geg_Professeur);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"

namespace orv {

class TParametresUtilisateur;

// What a resource planning fixes of its grids beyond the user's settings.
struct TReglagesPlanningRessource
{
    // The widest legend of a row, in pixels.
    int32_t LargeurMaxLegendeTranche = 90;
};

class TFrameGrillePlanningRessource : public TFrameGrilleAvecOngletEtRadioBouton
{
public:
    TFrameGrillePlanningRessource(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille,
                                  const TReglagesPlanningRessource& AReglages = {});
    ~TFrameGrillePlanningRessource() override;

    // The help of the per-day planning for teachers and rooms only; the configuration button.
    void InitialiserBoutonsTitre() override;
    // The short header of each day shown, over the user's display weeks.
    QStringList GetLibellesOnglets() const override;
    // Day-ranges: every day shown for the week's tab, else the tab's day; rows: a day's places.
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override;
    // A planning on the set's planning information (which must be a TInfoCommuneGrilleCoursPlanning).
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    // The planning sizes, at least the user's number of resources shown at once.
    Possede<TOptionsGrille> CreerOptionsGrille() override;
    bool JoursVerticaux() const override;
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                             bool& AAfficherHint) override;
    TypeParametrageFicheConfigurationGrille GetParametrageConfiguration() const override;
    // Asks for a teacher, a class or a room; a blank for any other kind.
    QString GetMessageAucuneRessource() const override;
    bool DragAndDropAutoriser() const override { return false; }

    TParametresUtilisateur& Parametres() const;

private:
    TReglagesPlanningRessource FReglages;
};

} // namespace orv
