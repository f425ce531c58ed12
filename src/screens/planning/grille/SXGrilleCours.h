#pragma once
// TSXGrilleCours: the course grid view, the standard grid view made for courses: the block
// made for each stretch of a course (a course block, or a booking-request block in the slices where
// a room's request shows it), the tab groups coloured and hinted after their courses, the move
// template's hint, and the diagnostic margin of each cell while a course is moved: two half-fills
// saying whether the cell meets the moved course's need of weeks, and the counts of its good and
// other weeks. The margin reads the diagnosis the grid keeps for the drag (one evaluation of the
// course per duration); nothing is evaluated while painting.
//
//   auto* g = new TSXGrilleCours(parent, true, FairePossede<TRangeurBlocsParCliques>(),
//                                FairePossede<TOptionsGrilleCours>(jeu), nullptr, std::move(modeleJour));
//   g->SetSourceBlocs(source);
//
// Threads: the user-interface thread only.

#include "grid/vuestd/SXGrilleStd.h"

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QRegion>

#include <cstdint>
#include <memory>

namespace orv {

struct IContexteGrilleCours;
class ISourceBlocsCours;
class TBaseXiOV;

// What the margin of a cell shows: the best weeks written on the left, the fill kinds of the two
// halves (0 none, 1 possible, 2 pedagogical, 3 excluded), the other weeks written on the right.
struct TypeEvaluationCelluleDiagnostic
{
    int32_t MeilleuresSemaines = 0;
    int32_t RemplissageGauche = 0;
    int32_t RemplissageDroite = 0;
    int32_t AutresSemaines = 0;
    bool operator==(const TypeEvaluationCelluleDiagnostic&) const = default;
};

// The week's place and the weeks of one cell of a course grid: a position one hour long on the
// cell's slice, read by the grid's context.
void PlaceEtSemainesDeCellule(const IContexteGrilleCours& AContexte, const TypeCelluleMaster& ACellule, uint32_t& APlace,
                              TypeDomaine& ASemaines);

// The last answer of NombreSemainesATraiter, for its course and weeks: a pass of the margin asks
// the same course and weeks for every cell.
struct TypeCacheSemainesATraiter
{
    bool Valide = false;
    uint32_t Cours = 0;
    TypeDomaine Domaine;
    int32_t Valeur = 0;
};

class TSXGrilleCours : public TSXGrilleStd
{
public:
    // The grid font is Arial 9.
    TSXGrilleCours(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                   Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                   Possede<TInfoGrille> AInfoGrille);

    TSXGrille* CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                    Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                    Possede<TInfoGrille> AInfoGrille) const override;
    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;
    Possede<TSXGroupeOnglets> CreerGroupeOnglets(int32_t ANumeroGroupe) override;
    Possede<TSXGabaritDeplacement> CreerGabaritDeplacement(int32_t ATranche, TypeCouleurGrille ACouleurActif,
                                                                 TypeCouleurGrille ACouleurPassif) override;

    // The model's course context, none.
    IContexteGrilleCours* ContexteCours() const;
    // Shared with the other grids of the screen; none paints bare blocks.
    void SetSourceBlocs(std::shared_ptr<ISourceBlocsCours> ASource);
    ISourceBlocsCours* SourceBlocs() const { return FSource.get(); }

    // What the diagnostic margin of a master cell shows for the course being moved.
    virtual TypeEvaluationCelluleDiagnostic EvaluerCelluleDiagnostic(const TypeCelluleMaster& ACellule) const;
    // Paints the margin of one cell; an empty rectangle ends a pass.
    void PeindreMargeDiagnostic(QPainter& APainter, const TypeRectPixels& AoRect, const TypeCelluleMaster& ACellule);

protected:
    // Notes the region to paint: the margin of a cell outside it is not evaluated.
    void paintEvent(QPaintEvent* AEvenement) override;
    void PeindreDiagnosticCellule(QPainter& APainter, const TypeRectPixels& AoRect, QPoint AMarges,
                                  const TypeCelluleMaster& ACellule) override;

private:
    std::shared_ptr<ISourceBlocsCours> FSource;
    // The region of the paint in progress; empty outside a paint (everything is painted).
    QRegion FRegionPeinte;
    // Emptied at the end of each pass of the margin.
    mutable TypeCacheSemainesATraiter FCacheSemaines;
};

// The weeks of S the moved course still needs: for the course, or each child of a parent
// course, the weeks of S in its own weeks when placed, else those in its potential weeks capped
// by its number of weeks; summed. Answered from ACache while its course and weeks are the same.
int32_t NombreSemainesATraiter(const TBaseXiOV& AXiB, uint32_t ANumeroCours, const TypeDomaine& AS,
                               TypeCacheSemainesATraiter& ACache);

} // namespace orv
