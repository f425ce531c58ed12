#pragma once
// The horizontal cut of a grid block: a left label column (0), the grid columns (1 to N, all of
// one width), an empty column of no width (N+1) and a right label column (N+2). A grid may be
// cut for more columns than it shows, so that a grid of few slots keeps the width of a full one.
//
//   colonnes.LargeurColonneGauche = 236;            // 1 cm at 600 pixels per inch
//   bloc.SetColonnes(&colonnes);                    // the block gives its width
//   colonnes.SetNbColonnesGrille(7, 5);             // cut for 7, 5 shown

#include "printing/blocs/BlocImpression.h"

#include <cstdint>

namespace orv {

class TColonnesImprimableGrille : public TColonnesImprimable
{
public:
    int32_t LargeurColonneGauche = 0;
    int32_t LargeurColonneDroite = 0;

    int32_t LargeurColonneGrille() const { return FLargeurColonneGrille; }
    int32_t NbColonnesGrille() const { return FNbColonnesGrille; }
    int32_t LargeurTotale() const { return FLargeurTotale; }

    // ANbColTotal columns share the width; ANbColVisible of them (all when 0) are counted.
    void SetNbColonnesGrille(int32_t ANbColTotal, int32_t ANbColVisible);

    int32_t GetNbColonnes() const override { return FNbColonnesGrille; }
    int32_t GetPositionColonne(int32_t ANumero) const override;
    int32_t GetLargeurColonne(int32_t ANumero) const override;
    void SetLargeurVisible(int32_t AValeur) override;

private:
    int32_t FLargeurColonneGrille = 0;
    int32_t FNbColonnesGrille = 1;
    int32_t FLargeurTotale = 0;
};

} // namespace orv
