#pragma once
// TImplFrameAffichageFixe: a display frame of fixed layout (its display gets no separator) that
// takes the room the composition gives it and lays its controls out again (Disposer) whenever its
// size changes, so that each such screen gives only its layout.
//
//   class TMaFiche : public TImplFrameAffichageFixe { void Disposer() override; ... };
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <QResizeEvent>

namespace orv {

class TImplFrameAffichageFixe : public TImplFrameAffichageClientGraphique
{
public:
    using TImplFrameAffichageClientGraphique::TImplFrameAffichageClientGraphique;

protected:
    // The controls placed in the frame's room.
    virtual void Disposer() = 0;

    void GetTailleNecessaire(const TypeInfoRetaillage&, QPoint&, bool& AAffichageFixe) override { AAffichageFixe = true; }
    void RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
        Disposer();
    }
    void resizeEvent(QResizeEvent* AEvent) override
    {
        TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
        Disposer();
    }
};

} // namespace orv
