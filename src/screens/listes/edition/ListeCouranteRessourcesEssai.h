/*
 * The getters answer from public fields that a test fills beforehand, while the refresh calls only
 * add a line to Journal, where their order and arguments can be checked afterwards. No refresh
 * changes the rows, the selection or the sort.
 */
#pragma once
// For tests: a list on display that answers as the test sets it and notes every refresh,
// re-sort and row count it is asked for ("MettreAJourLignes([3,5],vrai)", "Retrier",
// "ActualiserListe", "InitialiserNombreLignes(4)").

#include "domain/enums/Enumerations.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

#include <QStringList>

namespace orv::test {

class TListeCouranteRessourcesEssai : public IListeCouranteRessources
{
public:
    TypeGenreListe GenreListe() const override { return Genre; }
    TypeGenreRessource GenreRessource() const override { return GenreDeRessource; }
    std::vector<uint32_t> Selection() const override { return Selectionnes; }
    uint32_t NumeroDuRang(uint32_t ARang) const override
    {
        // With Lignes = {7, 9}, rank 2 gives 9 and ranks 0 and 3 give 0. The lower bound also
        // keeps ARang - 1 from wrapping round on rank 0.
        return ARang >= 1 && ARang <= Lignes.size() ? Lignes[ARang - 1] : 0;
    }
    uint32_t NombreLignes() const override { return uint32_t(Lignes.size()); }
    QString ColonneTri() const override { return Tri; }
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection) override
    {
        QStringList l;
        for (const uint32_t n : ANumeros)
            l << QString::number(n);
        Journal << QStringLiteral("MettreAJourLignes([%1],%2)")
                       .arg(l.join(QLatin1Char(',')), AActualiserSelection ? QStringLiteral("vrai") : QStringLiteral("faux"));
    }
    void ActualiserListe() override { Journal << QStringLiteral("ActualiserListe"); }
    void Retrier() override { Journal << QStringLiteral("Retrier"); }
    void InitialiserNombreLignes(uint32_t ANombre) override
    {
        // Only noted: NombreLignes goes on answering the size of Lignes.
        Journal << QStringLiteral("InitialiserNombreLignes(%1)").arg(ANombre);
    }

    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    TypeGenreRessource GenreDeRessource = TypeGenreRessource::Professeur;
    // Handed out as it stands, so a test fills it in ascending order, as the interface promises.
    std::vector<uint32_t> Selectionnes;
    std::vector<uint32_t> Lignes;
    QString Tri;
    QStringList Journal;
};

} // namespace orv::test
