#pragma once
// For tests: a list printed with its own columns as a user prints it — the list print panel's
// columns panel laid from the list's columns (TGestionnaireColonnesListe) on a page of 190 mm,
// then the page printed from the panel's columns (TImprimableColonnesListe) on a recording
// target — and the printed table read back from where its texts stand on a page.
//
//   const test::TImpressionColonnesListe r = test::ImprimerColonnesListe(colonnes);
//   EXPECT_EQ(r.Colonnes, colonnes.ColonnesMontrees());
//   EXPECT_EQ(test::TableauImprime(r.Pages[0], {"Salle", "Volta"}), ...);
//
// The pinned test fonts must be loaded by the fixture.

#include "printing/testing/CibleEnregistreuse.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {
class IColonnesListeImprimee;
}

namespace orv::test {

struct TImpressionColonnesListe
{
    // The printed columns' names in the panel's order, and their printed widths (tenths of a mm).
    QStringList Colonnes;
    std::vector<int32_t> Largeurs;
    std::vector<TPageEnregistree> Pages;
};

TImpressionColonnesListe ImprimerColonnesListe(const IColonnesListeImprimee& AColonnes);

// The texts of AUnivers (the titles and cells the list could print) where they stand on the
// page, in lines from top to bottom (the texts whose middles are within half a text's height
// on one line), each from left to right. A text printed twice stands twice;
// one printed nowhere is missing from its line.
std::vector<QStringList> TableauImprime(const TPageEnregistree& APage, const QStringList& AUnivers);

// The table a list prints: its titles, then its rows in its order, each of its printed columns'
// non-empty texts (an empty cell prints nothing to read back, a row of them no line).
std::vector<QStringList> TableauAttendu(const IColonnesListeImprimee& AColonnes, const QStringList& AColonnesImprimees);

// The table read back from the print's first page, and the one the list prints over the printed
// columns (TableauAttendu), its texts the ones read back.
struct TTablesImprimees
{
    std::vector<QStringList> Imprime;
    std::vector<QStringList> Attendu;
};
TTablesImprimees LirePremierePage(const TImpressionColonnesListe& AImpression, const IColonnesListeImprimee& AColonnes);

} // namespace orv::test
