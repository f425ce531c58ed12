#pragma once
// TSXGabarit: a frame on the grid showing a marker of the model's common part in one slice: the
// place a moved course is tried at, or the best place the diagnosis proposes.

#include "controls/grillevue/ControleGrille.h"

namespace orv {

class TMarqueur;

class TSXGabarit : public TSXControleGrille
{
public:
    using TSXControleGrille::TSXControleGrille;

    // The marker the template shows, none.
    virtual TMarqueur* GetMarqueur() const = 0;
    // The marker's selected slices hold the template's slice.
    bool EstSelectionne() const;
    // The marker asks for one slice, and that slice alone, the template's, is selected.
    bool EstSelectionMonotranche() const;
    void ActualiserSiPartage(const TSXControleGrille*) override { Invalidate(); }
};

} // namespace orv
