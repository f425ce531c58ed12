/*
 * Builds, compares and converts the two kinds of cell, and walks over the cells of a grid in
 * reading order. The walk takes the size of the grid once, in InitialiserParcours, and then moves
 * its public Plage and Horaire at each CelluleSuivante, so it must be initialised again if the
 * grid changes size.
 */
#include "controls/grillemodele/CelluleGrille.h"

#include "controls/grillemodele/InfoGrille.h"

namespace orv {

// The parameters give the lane before the row, while the structure stores the row first:
// CelluleMaster(2, 1, 0, 3) is slice 2, day 1, row 3, lane 0.
TypeCelluleMaster CelluleMaster(int32_t ATranche, TypePlage APlage, TypeCouloir ACouloir, TypeHoraire AHoraire)
{
    return {ATranche, APlage, AHoraire, ACouloir};
}

TypeCelluleMaster CelluleMasterVide()
{
    return {-1, -1, -1, CouloirIndifferent};
}

bool EstCelluleMasterVide(const TypeCelluleMaster& ACellule)
{
    return ACellule.Tranche == -1 && ACellule.Plage == -1 && ACellule.Horaire == -1 && ACellule.Couloir == CouloirIndifferent;
}

bool CellulesMasterEgales(const TypeCelluleMaster& A, const TypeCelluleMaster& B)
{
    return A.Plage == B.Plage && A.Horaire == B.Horaire && A.Tranche == B.Tranche && A.Couloir == B.Couloir;
}

bool CelluleMasterAvant(const TypeCelluleMaster& A, const TypeCelluleMaster& B)
{
    if (A.Tranche != B.Tranche)
        return A.Tranche < B.Tranche;
    if (A.Plage != B.Plage)
        return A.Plage < B.Plage;
    if (A.Couloir != B.Couloir)
        return A.Couloir < B.Couloir;
    return A.Horaire < B.Horaire;
}

TypePosition CelluleMasterEnPosition(const TypeCelluleMaster& ACellule)
{
    TypePosition p;
    ConstruirePosition(p, {ACellule.Tranche}, 1, ACellule.Horaire, ACellule.Plage, Couloir(ACellule.Couloir));
    return p;
}

QString CelluleMasterEnTexte(const TypeCelluleMaster& ACellule)
{
    return QStringLiteral("T %1, P %2 H %3, C %4").arg(ACellule.Tranche).arg(ACellule.Plage).arg(ACellule.Horaire).arg(ACellule.Couloir);
}

TypeCelluleGrille CelluleGrille(int32_t ATrancheGrille, int32_t APlageGrille, int32_t ACouloirGrille, int32_t AHoraireGrille)
{
    return {ATrancheGrille, APlageGrille, AHoraireGrille, ACouloirGrille};
}

TypeCelluleGrille CelluleGrilleVide()
{
    // The lane of an empty grid cell is 0, not -1, so a cell with three -1 and another lane is not
    // empty.
    return {-1, -1, -1, 0};
}

bool EstCelluleGrilleVide(const TypeCelluleGrille& ACellule)
{
    return CellulesGrilleEgales(ACellule, CelluleGrilleVide());
}

bool CellulesGrilleEgales(const TypeCelluleGrille& A, const TypeCelluleGrille& B)
{
    return A.TrancheGrille == B.TrancheGrille && A.PlageGrille == B.PlageGrille && A.HoraireGrille == B.HoraireGrille
           && A.CouloirGrille == B.CouloirGrille;
}

void TypeParcoursCellules::InitialiserParcours(int32_t ADebutPlage, int32_t ADebutHoraire, const TInfoGrille& AInfoGrille)
{
    Plage = ADebutPlage;
    Horaire = ADebutHoraire;
    FDernierePlage = AInfoGrille.GetNbPlages() - 1;
    FDernierHoraire = AInfoGrille.GetNbHoraires() - 1;
    FCommence = false;
}

bool TypeParcoursCellules::CelluleSuivante(int32_t AFinPlage, int32_t AFinHoraire)
{
    // An end beyond the last day is brought back to the last cell of the grid.
    if (AFinPlage > FDernierePlage) {
        AFinPlage = FDernierePlage;
        AFinHoraire = FDernierHoraire;
    }
    // The first call tests the starting cell without moving, so it is visited too. With 10 rows, a
    // walk from (0, 8) to (1, 1) gives (0, 8), (0, 9), (1, 0), (1, 1), then false.
    if (!FCommence) {
        FCommence = true;
        return EstAvantOuEgal(Plage, Horaire, AFinPlage, AFinHoraire);
    }
    if (Horaire >= FDernierHoraire) {
        Horaire = 0;
        ++Plage;
    } else
        ++Horaire;
    return EstAvantOuEgal(Plage, Horaire, AFinPlage, AFinHoraire);
}

} // namespace orv
