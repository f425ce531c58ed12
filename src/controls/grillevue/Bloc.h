#pragma once
// TSXBloc: a course block on a grid, one TInfoBloc of the model (a course in one slice). It paints
// its frame, background and mark, dotted marks where the grid's rows cut it, and turns clicks
// into requests to the controller: a plain click selects, Ctrl toggles, a click on the one marked
// course starts its move, Alt on a selected block shows the courses it could swap with. Derived
// blocks write the course texts in PeindreContenu.

#include "controls/grillevue/ControleGrille.h"
#include "controls/grillevue/RectPixels.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"

namespace orv {

class TInfoBloc;

class TSXBloc : public TSXControleGrille
{
public:
    TSXBloc(TSXGrille* AGrille, TInfoBloc* AInfoBloc);

    TInfoBloc* InfoBloc() const { return FInfo; }
    TypePresenceBlocGrille PresenceBloc() const { return FPresenceBloc; }

    void Retailler() override;
    bool SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint) override;
    // Repaints when the sender is a block of the same course.
    void ActualiserSiPartage(const TSXControleGrille* ASender) override;

    virtual TypeCouleurGrille GetCouleurFond() const;
    virtual TypeCouleurGrille GetCouleurMarque() const;

protected:
    void PeindreControle(QPainter& APainter) override;
    // Each shrinks the oriented rectangle by what it painted.
    virtual void PeindreCadre(QPainter& APainter, TypeRectPixels& AoRect);
    virtual void PeindreFond(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur);
    virtual void PeindreContenu(QPainter&, const TypeRectPixels&, TypeCouleurGrille) {}
    virtual void PeindreMarque(QPainter& APainter, TypeRectPixels& AoRect);

private:
    TInfoBloc* FInfo;
    TypePresenceBlocGrille FPresenceBloc;
};

} // namespace orv
