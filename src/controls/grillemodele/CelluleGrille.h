#pragma once
// Cells of a timetable grid at two levels: a master cell is in the base's coordinates (slice
// identifier, day number, row of the day, lane), a grid cell in ranks of what one grid shows
// (all counted from 0). Slice -1 stands for every slice, lane 31 for no particular lane.

#include "controls/grillemodele/PositionGrille.h"

#include <QString>

#include <cstdint>

namespace orv {

class TInfoGrille;

struct TypeCelluleMaster
{
    int32_t Tranche = -1;
    TypePlage Plage = -1;
    TypeHoraire Horaire = -1;
    TypeCouloir Couloir = CouloirIndifferent;
};

struct TypeCelluleGrille
{
    int32_t TrancheGrille = -1;
    int32_t PlageGrille = -1;
    int32_t HoraireGrille = -1;
    int32_t CouloirGrille = 0;
};

// Where a block falls in grid coordinates.
struct TypeRectGrille
{
    int32_t PlageGrille = 0;
    int32_t HoraireDebutGrille = 0;
    int32_t Duree = 0;
    int32_t TrancheGrille = 0;
    int32_t PremierCouloirGrille = 0;
    int32_t DernierCouloirGrille = 0;
};

TypeCelluleMaster CelluleMaster(int32_t ATranche, TypePlage APlage, TypeCouloir ACouloir, TypeHoraire AHoraire);
TypeCelluleMaster CelluleMasterVide();
bool EstCelluleMasterVide(const TypeCelluleMaster& ACellule);
bool CellulesMasterEgales(const TypeCelluleMaster& A, const TypeCelluleMaster& B);
// A before B: by slice, then day, then lane, then row.
bool CelluleMasterAvant(const TypeCelluleMaster& A, const TypeCelluleMaster& B);
// The position of one cell: its day and row, duration 1, its slice and lane.
TypePosition CelluleMasterEnPosition(const TypeCelluleMaster& ACellule);
QString CelluleMasterEnTexte(const TypeCelluleMaster& ACellule);
TypeCelluleGrille CelluleGrille(int32_t ATrancheGrille, int32_t APlageGrille, int32_t ACouloirGrille, int32_t AHoraireGrille);
TypeCelluleGrille CelluleGrilleVide();
bool EstCelluleGrilleVide(const TypeCelluleGrille& ACellule);
bool CellulesGrilleEgales(const TypeCelluleGrille& A, const TypeCelluleGrille& B);

// The walk over a grid's cells in reading order: rows of a day, then the next day.
//   TypeParcoursCellules p;
//   p.InitialiserParcours(0, 3, grille);
//   while (p.CelluleSuivante(1, 2)) use(p.Plage, p.Horaire);
class TypeParcoursCellules
{
public:
    void InitialiserParcours(int32_t ADebutPlage, int32_t ADebutHoraire, const TInfoGrille& AInfoGrille);
    bool CelluleSuivante(int32_t AFinPlage, int32_t AFinHoraire);

    int32_t Plage = 0;
    int32_t Horaire = 0;

private:
    int32_t FDernierePlage = -1;
    int32_t FDernierHoraire = -1;
    bool FCommence = false;
};

} // namespace orv
