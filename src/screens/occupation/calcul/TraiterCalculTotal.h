#pragma once
// TTraiterCalculTotal: turns the weekly minutes of one occupancy row into what the display
// shows: in rate mode each week's rate in percent against the free places of the grid (total
// mode) or against the resource's available places (partial mode), and the row's mean rate over
// the weeks that count; in duration mode the minutes over the period. A room group's value is
// its largest weekly count of rooms in use.
//
// Weeks that count in no mean: a holiday week when holidays are not counted (its value is kept),
// a week whose places are all excluded (total mode: shown 100), a week where the resource is
// unavailable on every place left (partial mode: shown 0).
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace orv {

class TBaseXiOV;
enum class TypeGenreRessource : uint8_t;
struct TypeAffOccupation;

class TTraiterCalculTotal
{
public:
    // The rows are resources of ABase, which outlives the object. AInterrompre: lets messages
    // through and answers whether the computation must stop.
    TTraiterCalculTotal(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AModeCalculTotal, bool AEnTaux, bool AListeSalles,
                        std::function<bool()> AInterrompre);

    // Changes the row in place; true when the computation was interrupted before the row (the
    // row is then left as it was).
    bool TraiterArticle(TypeAffOccupation& ALigne);

private:
    // What a week's rates divide by, the same for every row of a kind: found at the first row
    // that needs it rather than at each row (a walk of the week's days and places).
    struct TSemaine
    {
        bool Connue = false;
        bool Feriee = false;
        uint32_t Places = 0;
        uint32_t Exclues = 0;
    };
    const TSemaine& Semaine(uint32_t ASemaine, TypeGenreRessource AGenre);

    TBaseXiOV& FBase;
    TypeDomaine FDomaine;
    uint32_t FNbSemaines;
    bool FModeCalculTotal;
    bool FEnTaux;
    bool FListeSalles;
    std::function<bool()> FInterrompre;
    std::map<std::pair<uint32_t, int>, TSemaine> FSemaines;
};

// Round to the nearest integer, halves to even.
int32_t ArrondirOccupation(double AValeur);

} // namespace orv
