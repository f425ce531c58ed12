#pragma once
// TSXLigneHoraire: a break line the grid draws along the top of a cell (a break, the middle of
// the day, the lunch break), across one slice or, for slice -1, across every slice. Transparent
// lines fill only the outer pixels of their band, so that the grid's line shows between them.

#include "controls/grillevue/ControleGrille.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TSXLigneHoraire : public TSXControleGrille
{
public:
    TSXLigneHoraire(TSXGrille* AGrille, const TypeCelluleGrille& ACellule, int32_t ATranche);

    const TypeCelluleGrille& Cellule() const { return FCellule; }
    void Retailler() override;
    // A press goes on to the grid.
    bool SourisEnfoncee(Qt::MouseButton, TypeEtatShift, QPoint) override { return false; }
    void ActualiserSiPartage(const TSXControleGrille*) override {}
    virtual TypeCouleurGrille GetCouleur() const { return 0; }

    // The line of a model's code.
    static Possede<TSXLigneHoraire> Creer(TypeCodeligneHoraire ACode, TSXGrille* AGrille,
                                          const TypeCelluleGrille& ACellule, int32_t ATranche);

protected:
    void PeindreControle(QPainter& APainter) override;

private:
    TypeCelluleGrille FCellule;
};

class TSXLigneHorairePause : public TSXLigneHoraire
{
public:
    using TSXLigneHoraire::TSXLigneHoraire;
    TypeCouleurGrille GetCouleur() const override;
};

class TSXLigneHoraireMiJournee : public TSXLigneHoraire
{
public:
    using TSXLigneHoraire::TSXLigneHoraire;
    TypeCouleurGrille GetCouleur() const override;
};

class TSXLigneHorairePauseDejeuner : public TSXLigneHoraire
{
public:
    using TSXLigneHoraire::TSXLigneHoraire;
    TypeCouleurGrille GetCouleur() const override;
};

} // namespace orv
