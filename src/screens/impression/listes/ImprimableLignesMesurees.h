#pragma once
// TImprimableLignesMesurees: the base of the older-style printables whose dialog lays out its
// rows itself (a table of rows, so many a page, blank rows between resources) and measures its
// N columns: the rows of the next run, one document a resource for the targets that make one
// each (named by the dialog's world), the measured widths shrunk together by one factor when they
// pass the band, each column drawn by the printable's own cell painter. A printable adds how
// its rows' cells are drawn.
//
//   class TImprimableGroupeParties : public TImprimableLignesMesurees<TTableImpressionGroupeParties, 2>
//   Init(table, lignesParPage, {largeurNom, largeurEffectif});
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listes/PaginationLignesVides.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace orv {

template <class TTable, size_t N>
class TImprimableLignesMesurees : public TImprimableOldListe
{
public:
    // The name of a resource's document (the screen asks its world; unset: none is named).
    std::function<QString(uint32_t ARessource)> NommerDocument;

    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override
    {
        ANomDocument.clear();
        return FTable
               && TPaginationLignesVides::OuvrirDocument(
                   ANumeroPage, [this](int32_t APage) { return RessourceDeLaPage(*FTable, APage, FLignesParPage); },
                   NommerDocument, ANomDocument);
    }
    // The widths of the last declaration, in tenths of a millimetre.
    const std::array<long double, N>& LargeursDefinies() const { return FLargeursDefinies; }

protected:
    using TImprimableOldListe::TImprimableOldListe;

    // The rows of the next run (the table outlives it), laid out ALignesParPage rows a page (at
    // least one); the columns' measured widths in tenths of a millimetre.
    void InitLignes(const TTable& ATable, int32_t ALignesParPage, const std::array<long double, N>& ALargeurs)
    {
        FTable = &ATable;
        FLignesParPage = std::max(1, ALignesParPage);
        FLargeurs = ALargeurs;
    }

    void DefinirColonnes() override
    {
        // All shrunk by the same factor when together they pass the band (tenths of a millimetre).
        const long double bande = LargeurBande() * 10;
        long double total = 0;
        for (long double l : FLargeurs)
            total += l;
        const long double facteur = total > 0 && bande < total ? bande / total : 1;
        for (uint32_t c = 0; c < N; ++c) {
            FLargeursDefinies[c] = FLargeurs[c] * facteur;
            DefinirColonneIndice(
                FLargeursDefinies[c], 0, 255,
                [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                       uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
                c);
        }
    }
    bool Lire(int32_t APosition) override
    {
        FRang = APosition;
        return FTable && APosition >= 1 && APosition <= FTable->Nombre();
    }

    // Draws the cell of column AIndice of the row read (Ligne()).
    virtual void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                 uint32_t AIndice) = 0;
    // Whether a row of the table was read, and that row.
    bool LigneLue() const { return FTable && FRang >= 1 && FRang <= FTable->Nombre(); }
    const auto& Ligne() const { return FTable->Ligne(FRang); }

private:
    const TTable* FTable = nullptr;
    int32_t FLignesParPage = 1;
    std::array<long double, N> FLargeurs{};
    std::array<long double, N> FLargeursDefinies{};
    int32_t FRang = 0;
};

} // namespace orv
