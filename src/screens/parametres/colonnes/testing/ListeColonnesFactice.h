/*
 * Stands in for a list control and records in memory what the catalogue does to its columns, for a
 * test to read back. The map holds each column's state and the vector holds the order, and Ajouter
 * fills both. Call it first for each column: a setter used on an unknown name creates a map entry
 * that has no place in the order.
 */
#pragma once
// For tests: a list control as the column catalogue sees it, its columns by name in a plain order.

#include "presentation/colonnes/ListeColonnesCatalogue.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv::test {

class TListeColonnesFactice : public IListeColonnesCatalogue
{
public:
    struct Colonne
    {
        int32_t Largeur = 0;
        bool Affichee = true;
    };
    std::map<QString, Colonne> Colonnes;
    std::vector<QString> Ordre;
    QString Tri;

    void Ajouter(const QString& ANom)
    {
        Colonnes[ANom];
        Ordre.push_back(ANom);
    }
    void DefinirVisible(bool) override {}
    bool AColonne(const QString& ANom) const override { return Colonnes.count(ANom) != 0; }
    int32_t PositionOrdreColonneParNom(const QString& ANom) const override
    {
        const auto it = std::find(Ordre.begin(), Ordre.end(), ANom);
        return it == Ordre.end() ? -1 : int32_t(it - Ordre.begin());
    }
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override { Colonnes[ANom].Largeur = ALargeur; }
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition) override
    {
        std::erase(Ordre, ANom);
        // The position counts in the order without the moved column and is held within its bounds.
        // From A, B, C, moving A to 1 gives B, A, C; moving it to 9 gives B, C, A.
        Ordre.insert(Ordre.begin() + std::min<size_t>(size_t(std::max(APosition, 0)), Ordre.size()), ANom);
    }
    void AutoriserColonneParNom(const QString&, bool) override {}
    void AfficherColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Affichee = AValeur; }
    void RendreColonneEditableParNom(const QString&, bool) override {}
    bool ColonneAfficheeParNom(const QString& ANom) const override
    {
        const auto it = Colonnes.find(ANom);
        return it != Colonnes.end() && it->second.Affichee;
    }
    void DefinirColonneTri(const QString& ANom) override { Tri = ANom; }
};

} // namespace orv::test
