#pragma once
// The rectangle of cells a rubber-band drag spans: from the cell where it started to the cell
// under the mouse, with the question whether a move reached a new cell.

#include "controls/anciens/TypesGrille.h"

namespace orv {

class TRectangleGlisse
{
public:
    void Commencer(const TCoordonneeGrille& ACellule)
    {
        FDepart = FCourante = ACellule;
        FPremiereFois = true;
    }
    // Moves to ACellule; true when it is another cell or the first move since the start.
    bool Deplacer(const TCoordonneeGrille& ACellule)
    {
        const bool nouvelle = FPremiereFois || !(ACellule == FCourante);
        FPremiereFois = false;
        FCourante = ACellule;
        return nouvelle;
    }
    const TCoordonneeGrille& Depart() const { return FDepart; }
    const TCoordonneeGrille& Courante() const { return FCourante; }
    TRectangleGrille Rectangle() const { return Englobant(FDepart, FCourante); }
    static TRectangleGrille Englobant(const TCoordonneeGrille& A, const TCoordonneeGrille& B)
    {
        return {{A.Colonne < B.Colonne ? A.Colonne : B.Colonne, A.Ligne < B.Ligne ? A.Ligne : B.Ligne},
                {A.Colonne > B.Colonne ? A.Colonne : B.Colonne, A.Ligne > B.Ligne ? A.Ligne : B.Ligne}};
    }
    static TRectangleGrille Union(const TRectangleGrille& A, const TRectangleGrille& B)
    {
        return {Englobant(A.HautGauche, B.HautGauche).HautGauche, Englobant(A.BasDroite, B.BasDroite).BasDroite};
    }

private:
    TCoordonneeGrille FDepart;
    TCoordonneeGrille FCourante;
    bool FPremiereFois = false;
};

} // namespace orv
