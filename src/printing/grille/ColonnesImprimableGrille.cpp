/*
 * Computes the positions and widths of a grid's columns from the block's width, less the two label
 * columns. The division is whole, so leftover pixels are not given to any column.
 */
#include "printing/grille/ColonnesImprimableGrille.h"

namespace orv {

void TColonnesImprimableGrille::SetLargeurVisible(int32_t AValeur)
{
    TColonnesImprimable::SetLargeurVisible(AValeur);
    FLargeurTotale = AValeur;
    if (FNbColonnesGrille <= 0)
        FNbColonnesGrille = 1;
    // This cuts for the columns shown; a cut for more columns needs SetNbColonnesGrille called
    // after the width is set.
    FLargeurColonneGrille = (AValeur - LargeurColonneGauche - LargeurColonneDroite) / FNbColonnesGrille;
}

void TColonnesImprimableGrille::SetNbColonnesGrille(int32_t ANbColTotal, int32_t ANbColVisible)
{
    FNbColonnesGrille = ANbColVisible != 0 ? ANbColVisible : ANbColTotal;
    if (ANbColTotal > 0)
        FLargeurColonneGrille = (FLargeurTotale - LargeurColonneGauche - LargeurColonneDroite) / ANbColTotal;
}

// With a left column of 200, 5 grid columns of 100 and a right one of 150, columns 1, 6 and 7
// start at 200, 700 and 700, and any later number gives the right edge, 850.
int32_t TColonnesImprimableGrille::GetPositionColonne(int32_t ANumero) const
{
    const int32_t n = FNbColonnesGrille;
    if (ANumero <= 0)
        return 0;
    if (ANumero <= n + 1)
        return LargeurColonneGauche + (ANumero - 1) * FLargeurColonneGrille;
    if (ANumero == n + 2)
        return LargeurColonneGauche + n * FLargeurColonneGrille;
    return LargeurColonneGauche + LargeurColonneDroite + n * FLargeurColonneGrille;
}

int32_t TColonnesImprimableGrille::GetLargeurColonne(int32_t ANumero) const
{
    if (ANumero <= 0)
        return LargeurColonneGauche;
    if (ANumero <= FNbColonnesGrille)
        return FLargeurColonneGrille;
    return LargeurColonneDroite;
}

} // namespace orv
