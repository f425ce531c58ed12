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
class TSXGroupeOnglets;

class TSXBloc : public TSXControleGrille
{
public:
    // AGroupe: the tab group that shows the block, none for a block alone.
    TSXBloc(TSXGrille* AGrille, TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe = nullptr);

    TInfoBloc* InfoBloc() const { return FInfo; }
    TSXGroupeOnglets* Onglets() const { return FOnglets; }
    TypePresenceBlocGrille PresenceBloc() const { return FPresenceBloc; }

    // In a tab group the block leaves the group's strip of buttons free, taken from the lanes
    // in proportion.
    void Retailler() override;
    // A selected block asks the grid's popup supplier for the menu of the whole selection.
    TSXPopupMenu* GetPopupMenu() override;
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
    TSXGroupeOnglets* FOnglets;
    TypePresenceBlocGrille FPresenceBloc;
};

} // namespace orv
