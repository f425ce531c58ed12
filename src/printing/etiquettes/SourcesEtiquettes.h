#pragma once
// The people of a label sheet and the walk over its label positions. TSourcesEtiquettes walks
// the positions (from 1; 0 before the first) up to the number its filling gives; TRessourceEtiquettes
// holds the people as (number, print kind) pairs (teachers, students, parents) and gives each
// label's lines from the base: the name (a teacher's civility first), the address lines that are
// not empty, then the postal code followed by the town on one line.
//
// How many positions are walked, for N people and D labels a sheet: N when filled row by row;
// filled column by column, the full sheets' positions and, on the last sheet, the positions up
// to the last one (in row order) that receives a label, the others left empty.
//
//   TRessourceEtiquettes source(&base);
//   source.SetRessources(table);
//   source.InitialiserParcours();
//   for (int32_t n = source.RemplirSourcesEtiquettes(options); !source.EstEpuise(); source.Avancer()) ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/grille/InfosCours.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TOptionsImprimableEtiquette;
class TTableRessourcesImp;

// Where a position (from 1) falls on its sheet: the sheet from 0, the column and the row from 1.
struct TPlaceEtiquette
{
    int32_t Planche = 0;
    int32_t Colonne = 1;
    int32_t Ligne = 1;
};
TPlaceEtiquette PlaceEtiquette(int32_t APosition, const TOptionsImprimableEtiquette& AOptions);
// The person (from 1) a position prints in the options' order; above the people's count the
// label is empty.
int32_t PersonneEtiquette(int32_t APosition, const TOptionsImprimableEtiquette& AOptions);
// The positions walked for that many people.
int32_t NombrePositionsEtiquettes(int32_t ANombrePersonnes, const TOptionsImprimableEtiquette& AOptions);

class TSourcesEtiquettes
{
public:
    virtual ~TSourcesEtiquettes() = default;

    // The number of positions to walk; the source is then at position 1, not exhausted.
    virtual int32_t RemplirSourcesEtiquettes(const TOptionsImprimableEtiquette& AOptions) = 0;
    virtual void Vider();
    // The lines of the person (from 1); none here.
    virtual TypeInfosCours GenererContenu(int32_t APersonne, const TOptionsImprimableEtiquette& AOptions) const;

    bool EstEpuise() const { return FEstEpuise; }
    // The next position; past the last one (or with none) the source is exhausted and back at 0.
    void Avancer();
    int32_t NumeroCourant() const { return FIndiceEtiquetteCourante; }
    int32_t NombreEtiquettes() const { return FNombreEtiquettes; }
    void InitialiserParcours() { FIndiceEtiquetteCourante = 0; }

protected:
    // The walk over that many positions, from the first.
    void Commencer(int32_t ANombreEtiquettes);

private:
    bool FEstEpuise = true;
    int32_t FNombreEtiquettes = 0;
    int32_t FIndiceEtiquetteCourante = 0;
};

class TRessourceEtiquettes : public TSourcesEtiquettes
{
public:
    // The base the addresses are read from outlives the source (none: every label is empty).
    explicit TRessourceEtiquettes(const TBaseXiOV* ABase);
    ~TRessourceEtiquettes() override;

    // A copy of the people; none empties the source.
    void SetRessources(const TTableRessourcesImp* ATable);
    const TTableRessourcesImp* Ressources() const { return FTableRessources.get(); }
    int32_t RemplirSourcesEtiquettes(const TOptionsImprimableEtiquette& AOptions) override;
    void Vider() override;
    TypeInfosCours GenererContenu(int32_t APersonne, const TOptionsImprimableEtiquette& AOptions) const override;

private:
    const TBaseXiOV* FBase;
    Possede<TTableRessourcesImp> FTableRessources;
};

} // namespace orv
