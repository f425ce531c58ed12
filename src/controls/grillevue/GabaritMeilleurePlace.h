#pragma once
// TSXGabaritMeilleurePlace: the best place the diagnosis proposes for the moved course, in one
// slice: a hatched rounded frame, narrowed along the slice by the ROGNER_MEILLEURE_PLACE
// percentage of the options so that the move template beside it stays visible.

#include "controls/grillevue/Gabarit.h"

#include "controls/grillemodele/OptionsGrille.h"

namespace orv {

class TSXGabaritMeilleurePlace : public TSXGabarit
{
public:
    TSXGabaritMeilleurePlace(TSXGrille* AGrille, TypeCouleurGrille ACouleur, int32_t ATranche);

    TMarqueur* GetMarqueur() const override;
    void Retailler() override;

protected:
    void PeindreControle(QPainter& APainter) override;

private:
    TypeCouleurGrille FCouleur;
};

} // namespace orv
