/*
 * Keeps the footnotes of each grid in a map ordered by grid number, with the one counter they all
 * draw their numbers from. Each grid's store is built with a reference to this object and reserves
 * its numbers through it, so this object must outlive any addition.
 */
#include "printing/grille/RenvoisCoursImp.h"

#include "platform/rtl/Possede.h"
#include "printing/grille/RenvoisCoursGrille.h"

#include <algorithm>

namespace orv {

TRenvoisCoursImp::TRenvoisCoursImp() = default;

TRenvoisCoursImp::~TRenvoisCoursImp() = default;

void TRenvoisCoursImp::Vider()
{
    FRenvoisParGrille.clear();
    FNumeroProchainRenvoi = 1;
}

TRenvoisCoursGrille& TRenvoisCoursImp::CreerRenvoisGrille(uint32_t ANumeroGrille, const QString& ATitreGrille)
{
    auto& place = FRenvoisParGrille[ANumeroGrille];
    // References to an earlier store of this grid must not be used after this. The counter is not
    // turned back.
    place = FairePossede<TRenvoisCoursGrille>(ATitreGrille, *this);
    return *place;
}

TRenvoisCoursGrille* TRenvoisCoursImp::GetRenvoisGrille(uint32_t ANumeroGrille) const
{
    const auto it = FRenvoisParGrille.find(ANumeroGrille);
    return it == FRenvoisParGrille.end() ? nullptr : it->second.get();
}

void TRenvoisCoursImp::SupprimerRenvoisGrille(uint32_t ANumeroGrille)
{
    const auto it = FRenvoisParGrille.find(ANumeroGrille);
    if (it == FRenvoisParGrille.end())
        return;
    // A grid without footnotes reserved no number: the numbering goes on as it was.
    if (it->second->NumeroPremierRenvoi() != 0)
        FNumeroProchainRenvoi = it->second->NumeroPremierRenvoi();
    FRenvoisParGrille.erase(it);
}

uint32_t TRenvoisCoursImp::GetNumeroGrilleATraiter() const
{
    // A grid whose store is still empty counts as well.
    return FRenvoisParGrille.empty() ? 0 : FRenvoisParGrille.begin()->first;
}

QString TRenvoisCoursImp::GetStringMaxNumerosCours() const
{
    // Grids can be created in any order, so the highest number may be in any of them.
    uint32_t maximum = 0;
    for (const auto& [numero, renvois] : FRenvoisParGrille)
        maximum = std::max(maximum, renvois->GetNumeroRenvoiMax());
    if (maximum == 0)
        return QStringLiteral("() ");
    return QLatin1Char('(') + QString(QString::number(maximum).size(), QLatin1Char('8')) + QStringLiteral(") ");
}

} // namespace orv
