/*
 * Builds an index from a list of fields and registers it as a hook of its table, which then owns
 * it. Comparing contents and describing the index both go through the comparer given at creation.
 */
#include "selftest/comparaison/IndexComparaisonChamps.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "values/types/ComparateurChamps.h"

namespace orv {

TIndexComparaisonChamps* TIndexComparaisonChamps::Creer(TXi* AXi, const QList<TInfoChamp*>& AChamps)
{
    auto comparateur = FairePossede<TComparateurChamps>();
    comparateur->CreerDepuisInfosChamps(AChamps);
    return TIndexComparaison_::CreerDepuisComparateurChamps<TIndexComparaisonChamps>(
        AXi, &TAuxIndexXi::DeclIndexNonUnique, std::move(comparateur));
}

void TIndexComparaisonChamps::Detruire(TIndexComparaisonChamps* AIndex)
{
    if (!AIndex)
        return;
    try {
        // Detaching hands ownership to this local, which frees the index at the end of the block;
        // AIndex must not be used afterwards.
        Possede<THookXi> rendu = TAuxIndexXi::EnleverHook(AIndex->Xi(), AIndex);
    } catch (const Exception&) {
        // Still the table's: it goes with the table.
    }
}

const TComparateurChamps& TIndexComparaisonChamps::Comparateur() const
{
    // The cast relies on Creer having supplied a TComparateurChamps.
    return *static_cast<const TComparateurChamps*>(ComparateurPossede());
}

QList<TInfoChamp*> TIndexComparaisonChamps::CompareContenus_(const void* AContenuSrc, const void* AContenuDest) const
{
    return Comparateur().CompareContenus_(AContenuSrc, AContenuDest);
}

QString TIndexComparaisonChamps::ToString() const
{
    return ClassType().Nom() + QLatin1Char(' ') + Comparateur().ToString();
}

ORV_META_CLASSE_DEFINIE(TIndexComparaisonChamps, TIndexComparaison_)

} // namespace orv
