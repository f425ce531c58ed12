#pragma once
// TFrameGrilleAvecFleche: the grid frame of the call sheet: the timetable of its resource on one
// day of the week (FJour, 1 for Monday), the places of the day running down its one column, the
// hours as tall as the frame allows. A click selects every block of a course (the set's
// subscribers learn which); the blocks show the calls made (TInfoGrilleCoursEmploiJourUnique);
// there is no pop-up menu. Its title stays visible when there is nothing to show, since the
// screen writes the day and its configuration button there. Two arrow buttons sit on the grid,
// hidden: the day is chosen in the display's selector.
//
//   auto* frame = FairePossede<TFrameGrilleAvecFleche>(ensemble, TypeGenreElementGrille::geg_Professeur)
//                     .release(); // owned by the set
//   frame->SetJour(3);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameGrille.h"

#include <cstdint>

namespace orv {

class TSXFlatBoutonImage;

class TFrameGrilleAvecFleche : public TFrameGrille
{
public:
    TFrameGrilleAvecFleche(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleAvecFleche() override;

    int32_t Jour() const { return FJour; }
    // The grid is sized again on that week-day (1 to 7; outside, nothing changes).
    void SetJour(int32_t AJour);
    TSXFlatBoutonImage* FlecheGauche() const { return FFlecheGauche; }
    TSXFlatBoutonImage* FlecheDroite() const { return FFlecheDroite; }

    Possede<TOptionsGrille> CreerOptionsGrille() override;
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                             bool& AAfficherHint) override;
    bool JoursVerticaux() const override { return true; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override;
    // Raises when the set's shared information is not that of grids by day.
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    void CreerActionneur(TInfoGrille& AModele) override;
    void ApresPreparationVue(TSXGrilleCours& AVue) override;
    // The title, grid and message updated with the title kept; the linked-resource buttons are
    // left as they are.
    void ActualiserAffichage() override;
    // The base's title; none while no resource is chosen (the title stays, with the day only).
    QString GetTitre() const override;

private:
    void CreerFleches();

    TSXFlatBoutonImage* FFlecheGauche = nullptr;
    TSXFlatBoutonImage* FFlecheDroite = nullptr;
    int32_t FJour = 1;
};

} // namespace orv
