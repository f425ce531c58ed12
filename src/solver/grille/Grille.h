#pragma once
// The week as the solver sees it: a rectangle of places, one column per working day, one row
// per place of the day. A course starts at one place and covers consecutive places of its day.
//
//   TypeGrille g; g.InitTaille(5, 20);           // 5 days of 20 places
//   TypeIterateurGrille it; it.Init(g);
//   while (it.MoveNext()) Examiner(it.Courant);  // day by day, each day upwards
//
// Positions inside a grid: (Jour - debut.Jour) × FNbHoraires + (Horaire - debut.Horaire); every
// table kept per place uses them.

#include <QString>

#include <cstdint>

namespace orv {

using TypeHoraire = int32_t;

struct TypeCoordGrille
{
    int32_t Jour = 0;
    TypeHoraire Horaire = 0;

    void Init(int32_t AJour, TypeHoraire AHoraire)
    {
        Jour = AJour;
        Horaire = AHoraire;
    }
    static TypeCoordGrille Creer(int32_t AJour, TypeHoraire AHoraire) { return TypeCoordGrille{AJour, AHoraire}; }

    // (-1, -1): a course that is not placed.
    void SetNulle() { Init(-1, -1); }
    static TypeCoordGrille Nulle() { return TypeCoordGrille{-1, -1}; }
    bool EstNulle() const { return Jour < 0 && Horaire < 0; }

    // -1, 0 or 1, day first, then place of the day.
    static int32_t Comparer(const TypeCoordGrille& A, const TypeCoordGrille& B);
    // "<jour, horaire>", for traces.
    QString EnChaine() const;

    // The places shared by the spans ADebut1..AFin1 and ADebut2..AFin2 (0 when disjoint).
    static int32_t NbPlacesCommunes(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                                    const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2);

    friend bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
};

struct TypeGrille
{
    TypeCoordGrille FCoordDebut{0, 0};
    TypeCoordGrille FCoordFin{-1, -1};
    int32_t FNbJours = 0;
    int32_t FNbHoraires = 0;

    void Init(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin);
    // Corners (0, 0) and (ANbJours - 1, ANbHoraires - 1).
    void InitTaille(int32_t ANbJours, int32_t ANbHoraires);
    // (0, 0)-(-1, -1), both counts 0.
    void InitVide();
    static TypeGrille Vide()
    {
        TypeGrille g;
        g.InitVide();
        return g;
    }
    void Copier(const TypeGrille& AGrille) { Init(AGrille.FCoordDebut, AGrille.FCoordFin); }

    bool EstVide() const { return FCoordFin.Jour < FCoordDebut.Jour || FCoordFin.Horaire < FCoordDebut.Horaire; }
    bool Contient(const TypeCoordGrille& ACoord) const
    {
        const int64_t j = int64_t(ACoord.Jour) - FCoordDebut.Jour;
        const int64_t h = int64_t(ACoord.Horaire) - FCoordDebut.Horaire;
        return j >= 0 && j < FNbJours && h >= 0 && h < FNbHoraires;
    }
    bool ContientJour(int32_t AJour) const { return AJour >= FCoordDebut.Jour && AJour <= FCoordFin.Jour; }
    // Number of places (0 for an empty grid).
    int32_t NbPlaces() const { return EstVide() ? 0 : FNbJours * FNbHoraires; }
    // Position of a coordinate the grid contains.
    int32_t Position(const TypeCoordGrille& ACoord) const
    {
        return (ACoord.Jour - FCoordDebut.Jour) * FNbHoraires + (ACoord.Horaire - FCoordDebut.Horaire);
    }

    // Advances ACoord in the walk order (next place of the day, else first place of the next
    // day); false, ACoord unchanged, at the last place or for an empty grid.
    bool Suivant(TypeCoordGrille& ACoord) const;

    // The start places of a course of ADureeEvaluee places that overlap a course of
    // ADureeCousin places starting at ACoord: on ACoord's day only; empty when none.
    static TypeGrille GrilleChevauchement(const TypeGrille& AGrille, const TypeCoordGrille& ACoord,
                                          int32_t ADureeCousin, int32_t ADureeEvaluee);

    friend bool operator==(const TypeGrille&, const TypeGrille&) = default;
};

// The walk over the places of a grid, skipping those of an excluded grid.
struct TypeIterateurGrille
{
    uint8_t FEtat = 2; // 0 not started, 1 walking, 2 finished
    TypeGrille FGrille = TypeGrille::Vide();
    TypeGrille FExclue = TypeGrille::Vide();
    TypeCoordGrille Courant{0, 0};

    void Init(const TypeGrille& AGrille) { Init(AGrille, TypeGrille::Vide()); }
    void Init(const TypeGrille& AGrille, const TypeGrille& AExclue);
    // The next accepted place; false once the grid is exhausted (and ever after).
    bool MoveNext();

private:
    bool Accepte(const TypeCoordGrille& ACoord) const { return FExclue.EstVide() || !FExclue.Contient(ACoord); }
};

} // namespace orv
