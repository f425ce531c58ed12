#pragma once
// TIndexComparaisonChamps: a non-unique index of a table ordered by a list of its fields, made
// for one comparison of two tables: it finds the articles equal to a content on those fields and
// tells which of those fields differ between two contents. It is a hook of its table while it
// lives (the table follows it with every change); Detruire detaches it first.
//
//   TIndexComparaisonChamps* index = TIndexComparaisonChamps::Creer(table, champs);
//   std::vector<uint32_t> egaux = index->TrouverNumeros_(&masque, 0);
//   TIndexComparaisonChamps::Detruire(index);
//
// Threads: the thread of its table.

#include "data/xi/IndexXi.h"

#include <QList>
#include <QString>

namespace orv {

class TInfoChamp;

class TIndexComparaisonChamps : public TIndexComparaison_
{
public:
    ORV_META_CLASSE_DECLAREE(TIndexComparaisonChamps, TIndexComparaison_)
    using TIndexComparaison_::TIndexComparaison_;

    // A new index of the table over those fields (in that order), registered on the table, its
    // articles placed at the first search.
    static TIndexComparaisonChamps* Creer(TXi* AXi, const QList<TInfoChamp*>& AChamps);
    // Detaches the index from its table and frees it. An index the table cannot give back now
    // (a transaction level is open on it) stays with the table, which frees it with itself.
    static void Detruire(TIndexComparaisonChamps* AIndex);

    // The fields of the index, in its order, whose values differ between the two contents.
    QList<TInfoChamp*> CompareContenus_(const void* AContenuSrc, const void* AContenuDest) const;
    // The index's own text, a blank, the comparer's text.
    QString ToString() const override;

private:
    const TComparateurChamps& Comparateur() const;
};

} // namespace orv
