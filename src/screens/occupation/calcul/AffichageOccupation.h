#pragma once
// TAffichageOccupation: the rows of the occupancy display, one per resource, in creation
// order, found by resource and read by rank in one of two orders: by name (a class, then its TD
// parts by partition name, then its options) or, when the list is sorted on "Total", by the
// class's total with its parts kept under it, ordered among themselves by their own totals.
//
// Threads: the user-interface thread only.

#include "screens/occupation/calcul/LigneOccupation.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TAffichageOccupation
{
public:
    // The row of the resource, created empty (after the others) when it has none.
    TypeAffOccupation& Ajouter(uint32_t ANumeroRessource);
    // The row of the resource; nullptr when it has none.
    TypeAffOccupation* GetArticleDeNumeroRessource(uint32_t ANumeroRessource);
    const TypeAffOccupation* GetArticleDeNumeroRessource(uint32_t ANumeroRessource) const;

    uint32_t Nombre() const { return uint32_t(FLignes.size()); }
    // The rows in creation order.
    std::vector<TypeAffOccupation>& Lignes() { return FLignes; }
    const std::vector<TypeAffOccupation>& Lignes() const { return FLignes; }

    // Fills TotalRessourceMere and TotalRessourceFille of every row.
    void CompleterArticles();

    const QString& ColonneTri() const { return FColTri; }
    void ChangerColonneTri(const QString& AColonne) { FColTri = AColonne; }
    // The rows by rank (indexes into Lignes): by totals when the sort column is "Total", by
    // names otherwise.
    std::vector<uint32_t> GetIndexParRang() const;
    std::vector<uint32_t> IndexParNom() const;
    std::vector<uint32_t> IndexParTotal() const;

private:
    std::vector<TypeAffOccupation> FLignes;
    std::map<uint32_t, uint32_t> FParRessource;
    QString FColTri;
};

} // namespace orv
