/*
 * Sets up a grid of days by times and draws marker lines on its cells for the half-board limits,
 * the half-day and the breaks. Counts, titles, minimum sizes and lines depend on FTemps, which
 * must be filled before these methods run. Each line method reduces a place of the week to its
 * place in the day, then swaps the painter's pen just for the drawing. The direction decides the
 * edges: top and bottom when vertical, left and right otherwise.
 */
#include "screens/planning/jourshoraires/CustomGrilleZoom.h"

#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include "values/temps/Domaine.h"

#include <QPainter>
#include <QPen>

namespace orv {

namespace {

// The minimum cell sizes by places per hour (1, 2, 4 and 6); -1 leaves the size unchanged.
struct TMinimaCellule
{
    int Largeur[4];
    int Hauteur[4];
};

constexpr TMinimaCellule MinimaDialogueOzm{{-1, -1, -1, -1}, {-1, 15, 8, 7}};
constexpr TMinimaCellule MinimaEcranOzm{{20, 20, 20, 20}, {18, 9, 5, 5}};
constexpr TMinimaCellule MinimaParJourVertical{{5, 5, 5, 5}, {30, 15, 8, 8}};
// Places run across in this direction, so the width shrinks from 30 to 5 as places per hour grow,
// while the height stays at 25.
constexpr TMinimaCellule MinimaPlanningHorizontal{{30, 15, 8, 5}, {25, 25, 25, 25}};
constexpr TMinimaCellule MinimaHebdoVertical{{25, 5, 5, 5}, {30, 15, 8, 5}};

int IndicePlacesParHeure(uint32_t APlacesParHeure)
{
    switch (APlacesParHeure) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 6: return 3;
    // Other densities have no entry in the tables, and InitMinimaCellule then leaves both minimum
    // sizes alone.
    default: return -1;
    }
}

// Saves the painter's pen on entry and gives it back on exit.
class TStylo
{
public:
    // The old pen is copied in the initialiser list, before the body replaces it.
    TStylo(QPainter& APeintre, const QColor& ACouleur, int ALargeur) : FPeintre(APeintre), FAncien(APeintre.pen())
    {
        QPen pen(ACouleur);
        pen.setWidth(ALargeur);
        FPeintre.setPen(pen);
    }
    ~TStylo() { FPeintre.setPen(FAncien); }
    // A copy would put the old pen back a second time, at its own end of life, so copying is ruled
    // out.
    TStylo(const TStylo&) = delete;
    TStylo& operator=(const TStylo&) = delete;

private:
    QPainter& FPeintre;
    QPen FAncien;
};

} // namespace

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* AParent) : TSXCustomGrille(AParent)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    setFont(police);
    SetLinesColor(Qt::black);
    SetLinesColorCadre(Qt::black);
    SetForceLinesColor(true);
    SetCell3D(false);
}

TCustomGrilleZoom::~TCustomGrilleZoom() = default;

void TCustomGrilleZoom::InitMinimaCellule(TypeMinimaGrille AMinima)
{
    const int i = IndicePlacesParHeure(FTemps.PlacesParHeure);
    if (i < 0)
        return;
    const bool vertical = Direction() == TDirectionStyle::dsVertical;
    const TMinimaCellule* minima = nullptr;
    if (AMinima == TypeMinimaGrille::mg_TailleBoiteDeDialogue) {
        // In a dialog the other modes have no table and keep their current minimum sizes.
        if (FFonctionnementGrille == TypeFonctionnementGrille::fg_Ozm)
            minima = &MinimaDialogueOzm;
    } else {
        switch (FFonctionnementGrille) {
        case TypeFonctionnementGrille::fg_Ozm: minima = &MinimaEcranOzm; break;
        case TypeFonctionnementGrille::fg_PlanningParJour:
            minima = vertical ? &MinimaParJourVertical : &MinimaPlanningHorizontal;
            break;
        case TypeFonctionnementGrille::fg_PlanningHebdomadaire:
        case TypeFonctionnementGrille::fg_PlanningGeneral:
            minima = vertical ? &MinimaHebdoVertical : &MinimaPlanningHorizontal;
            break;
        }
    }
    if (!minima)
        return;
    // Width and height are tested apart because a table may set only one: MinimaDialogueOzm at 4
    // places per hour sets a height of 8 and no width.
    if (minima->Largeur[i] >= 0)
        SetMinColWidth(minima->Largeur[i]);
    if (minima->Hauteur[i] >= 0)
        SetMinRowHeight(minima->Hauteur[i]);
}

void TCustomGrilleZoom::InitGrilleOZM(uint32_t APlacesParJour, TypeEnsembleJoursOV AJours)
{
    SetRowCount(int(APlacesParJour));
    SetColCount(int(TJourOV::CompterJours(AJours)));
    // The visible counts are read back from the grid, so the row and column counts must be set
    // first.
    SetVisibleRow(RowCount());
    SetVisibleCol(ColCount());
    SetCellulesParLigne(int(FTemps.PlacesParHeure));
}

void TCustomGrilleZoom::InitialiserLibelle(const TypeDomaine& ASemaines, uint32_t APlacesParJour,
                                           TypeEnsembleJoursOV AJours)
{
    QStringList titres;
    RemplirTitresJours(FTemps, ASemaines, QStringLiteral("ddd dd mmmm"), titres, AJours);
    // The day titles must go to the columns before the same list is passed on to receive the
    // times.
    SetTitreColonnes(titres);
    RemplirTitresHoraires(FTemps, APlacesParJour, titres);
    SetTitreLignes(titres);
}

void TCustomGrilleZoom::TraitDebut(QPainter& APeintre, const QRect& ARect) const
{
    // QRect's right and bottom are one short of the outer edge the drawing rules count from.
    const int droite = ARect.left() + ARect.width();
    // A top of 10 and a height of 20 give 30, where QRect::bottom() gives 29.
    const int bas = ARect.top() + ARect.height();
    if (Direction() == TDirectionStyle::dsVertical)
        APeintre.drawLine(ARect.left() - 1, ARect.top() + 1, droite - 1, ARect.top() + 1);
    else {
        const int c = Cell3D() ? 1 : 0;
        APeintre.drawLine(ARect.left() + c, ARect.top(), ARect.left() + c, bas);
    }
}

void TCustomGrilleZoom::TraitFin(QPainter& APeintre, const QRect& ARect) const
{
    const int droite = ARect.left() + ARect.width();
    const int bas = ARect.top() + ARect.height();
    // With a top of 10 and a height of 20 the line is at y 28, one above the cell's last pixel
    // row.
    if (Direction() == TDirectionStyle::dsVertical)
        APeintre.drawLine(ARect.left() - 1, bas - 2, droite - 1, bas - 2);
    else
        APeintre.drawLine(droite - 2, ARect.top(), droite - 2, bas);
}

void TCustomGrilleZoom::DessinTraitDemiPension(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const
{
    if (FTemps.PlacesParJour == 0)
        return;
    const uint32_t d = APlace % FTemps.PlacesParJour;
    const bool debut = d == FTemps.DebutDemiPension;
    // FinDemiPension is the place after the last half-board one. With 20 places a day, a start of
    // 8 and an end of 12, place 28 is 8 in its day and gets the start line, and place 31 gets the
    // end line.
    const bool fin = d + 1 == FTemps.FinDemiPension;
    if (!debut && !fin)
        return;
    TStylo stylo(APeintre, Qt::green, Direction() == TDirectionStyle::dsVertical ? 2 : 1);
    if (debut)
        TraitDebut(APeintre, ARect);
    // Not an alternative to the start: a half-board one place long gets both lines in the same
    // cell.
    if (fin)
        TraitFin(APeintre, ARect);
}

void TCustomGrilleZoom::DessinTraitDemiJournee(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const
{
    const uint32_t n = FTemps.PlacesParJour;
    const uint32_t h = FTemps.PlaceDemiJournee;
    // A limit at either end of the day leaves one half empty, so there is nothing to separate.
    if (n == 0 || h == 0 || h == n)
        return;
    const uint32_t d = APlace % n;
    // Both cells that touch the limit draw it: with h at 10, place 9 draws its end edge and place
    // 10 its start edge.
    if (h != d && h != d + 1)
        return;
    TStylo stylo(APeintre, Qt::magenta, 1);
    const bool vertical = Direction() == TDirectionStyle::dsVertical;
    const int droite = ARect.left() + ARect.width();
    const int bas = ARect.top() + ARect.height();
    if (h == d + 1) {
        if (vertical)
            APeintre.drawLine(ARect.left(), bas - 2, droite, bas - 2);
        else
            APeintre.drawLine(droite - 2, ARect.top(), droite - 2, bas);
    }
    if (h == d) {
        if (vertical)
            APeintre.drawLine(ARect.left(), ARect.top(), droite, ARect.top());
        else
            APeintre.drawLine(ARect.left(), ARect.top(), ARect.left(), bas);
    }
}

void TCustomGrilleZoom::DessinTraitPauses(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const
{
    const uint32_t n = FTemps.PlacesParJour;
    if (n == 0)
        return;
    const uint32_t d = APlace % n;
    bool surPlace = false;
    bool finDeJour = false;
    // The two flags only accumulate, so several active breaks at one place still give a single
    // line.
    for (const TPauseJoursHoraires& pause : FTemps.Pauses) {
        if (!pause.Active)
            continue;
        surPlace = surPlace || pause.Place == d;
        // A break at n is one past the last place and can equal no d, so it is noted apart for the
        // day's last cell: with 10 places a day, a break at 10 is drawn at the end of place 9.
        finDeJour = finDeJour || pause.Place == n;
    }
    if (!surPlace && !(finDeJour && d == n - 1))
        return;
    TStylo stylo(APeintre, Qt::yellow, Direction() == TDirectionStyle::dsVertical ? 2 : 1);
    if (d == n - 1)
        TraitFin(APeintre, ARect);
    else
        TraitDebut(APeintre, ARect);
}

} // namespace orv
