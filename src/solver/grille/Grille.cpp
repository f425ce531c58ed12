/*
 * Orders coordinates, measures overlaps and walks the places of a grid. Suivant sets the walk
 * order, which is also the order of growing positions, and TypeIterateurGrille builds on it by
 * adding an excluded grid and a state for the start and the end. GrilleChevauchement returns its
 * start places as a grid, so they can be walked or excluded like any other.
 */
#include "solver/grille/Grille.h"

#include <algorithm>

namespace orv {

int32_t TypeCoordGrille::Comparer(const TypeCoordGrille& A, const TypeCoordGrille& B)
{
    if (A.Jour != B.Jour)
        return A.Jour < B.Jour ? -1 : 1;
    if (A.Horaire != B.Horaire)
        return A.Horaire < B.Horaire ? -1 : 1;
    return 0;
}

QString TypeCoordGrille::EnChaine() const
{
    return QStringLiteral("<%1, %2>").arg(Jour).arg(Horaire);
}

int32_t TypeCoordGrille::NbPlacesCommunes(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                                          const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2)
{
    // Each coordinate as one number, days spaced by more than the longest span's end.
    const int64_t l = int64_t(std::max(AFin2.Horaire, AFin1.Horaire)) + 1;
    const auto lin = [l](const TypeCoordGrille& c) { return int64_t(c.Horaire) + l * c.Jour; };
    // Both ends are included, hence the + 1. Spans (1, 3)-(1, 5) and (1, 5)-(1, 6) give l = 7 and
    // the ranges 10..12 and 12..13, so 12 - 12 + 1 = 1 shared place. A gap makes the result
    // negative, which becomes 0.
    const int64_t n = std::min(lin(AFin1), lin(AFin2)) - std::max(lin(ADebut1), lin(ADebut2)) + 1;
    return n < 0 ? 0 : int32_t(n);
}

void TypeGrille::Init(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin)
{
    FCoordDebut = ADebut;
    FCoordFin = AFin;
    FNbJours = AFin.Jour - ADebut.Jour + 1;
    FNbHoraires = AFin.Horaire - ADebut.Horaire + 1;
}

void TypeGrille::InitTaille(int32_t ANbJours, int32_t ANbHoraires)
{
    // A size of 0 puts the last corner at -1, before the first, and EstVide is then true.
    Init(TypeCoordGrille{0, 0}, TypeCoordGrille{ANbJours - 1, ANbHoraires - 1});
}

void TypeGrille::InitVide()
{
    FCoordDebut = TypeCoordGrille{0, 0};
    FCoordFin = TypeCoordGrille{-1, -1};
    FNbJours = 0;
    FNbHoraires = 0;
}

bool TypeGrille::Suivant(TypeCoordGrille& ACoord) const
{
    if (EstVide())
        return false;
    if (ACoord.Horaire < FCoordFin.Horaire) {
        ++ACoord.Horaire;
        return true;
    }
    if (ACoord.Jour < FCoordFin.Jour) {
        ++ACoord.Jour;
        ACoord.Horaire = FCoordDebut.Horaire;
        return true;
    }
    return false;
}

TypeGrille TypeGrille::GrilleChevauchement(const TypeGrille& AGrille, const TypeCoordGrille& ACoord,
                                           int32_t ADureeCousin, int32_t ADureeEvaluee)
{
    TypeGrille resultat = Vide();
    if (AGrille.EstVide() || !AGrille.ContientJour(ACoord.Jour))
        return resultat;
    // A start s overlaps when s + ADureeEvaluee - 1 reaches ACoord and s is not past the cousin's
    // last place. For a cousin of 3 places at 6 and a course of 2, the starts are 5 to 8, cut to
    // the grid.
    const int32_t debut = std::max(AGrille.FCoordDebut.Horaire, ACoord.Horaire - ADureeEvaluee + 1);
    const int32_t fin = std::min(AGrille.FCoordFin.Horaire, ACoord.Horaire + ADureeCousin - 1);
    if (fin < debut)
        return resultat;
    resultat.Init(TypeCoordGrille{ACoord.Jour, debut}, TypeCoordGrille{ACoord.Jour, fin});
    return resultat;
}

void TypeIterateurGrille::Init(const TypeGrille& AGrille, const TypeGrille& AExclue)
{
    FGrille = AGrille;
    FExclue = AExclue;
    Courant = AGrille.FCoordDebut;
    FEtat = AGrille.EstVide() ? 2 : 0;
}

bool TypeIterateurGrille::MoveNext()
{
    if (FEtat == 2)
        return false;
    // The first corner must be tested on its own, because Suivant moves on before anything is
    // examined.
    if (FEtat == 0) {
        FEtat = 1;
        if (Accepte(Courant))
            return true;
    }
    while (FGrille.Suivant(Courant))
        if (Accepte(Courant))
            return true;
    FEtat = 2;
    return false;
}

} // namespace orv
