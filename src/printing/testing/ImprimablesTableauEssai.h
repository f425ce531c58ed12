#pragma once
// For tests and benchmarks: the two kinds of printed list over tables of strings given in code.
// TImprimableTableau prints each table as one list of its own document (named after the
// table), its first columns fixed on the left of every page and the others spread over as many
// pages as needed, with a title line on every page. TImprimableOldTableau prints one table in
// bands through cell procedures, the title line fixed, and counts the calls of each column's
// procedure.
//
//   auto& imp = rapport.CreerImprimable<test::TImprimableTableau>();
//   imp.Tableaux.push_back({"Dupont", {"Nom", "Classe"}, {{"Alice", "6A"}}, 1});
//   cible.Lancer();

#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/ImprimableOldListe.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv::test {

struct TTableauEssai
{
    QString Nom;
    QStringList Titres;
    std::vector<QStringList> Lignes;
    // The first columns, repeated on the left of every page.
    int32_t ColonnesFixesGauche = 0;
    // The last columns, repeated on the right.
    int32_t ColonnesFixesDroite = 0;
    // Width of every column, in tenths of a millimetre.
    long double LargeurColonne = 250;
    // How the list's blocks are placed: a page each by default.
    TypePositionnementBloc Positionnement = impActionForcerUtilisationTotalBloc;
};

class TImprimableTableau : public orv::TImprimableListe
{
public:
    explicit TImprimableTableau(TRapport& ARapport);

    std::vector<TTableauEssai> Tableaux;

    // One list a table (empty tables dropped), the fonts propagated.
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    // The rows that fit, then the list's step to the next page.
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
};

class TImprimableOldTableau : public TImprimableOldListe
{
public:
    explicit TImprimableOldTableau(TRapport& ARapport);

    QStringList Titres;
    std::vector<QStringList> Lignes;
    // Widths of the columns in tenths of a millimetre (250 for the ones not given).
    std::vector<long double> Largeurs;
    // Calls of each column's procedure, and the widths the columns were given in the last band.
    std::vector<int32_t> Appels;
    std::vector<int32_t> LargeursPixels;

    // The list of the table's rows, then the walk.
    void DebuterImpression() override;

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void DessinerCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                         uint32_t AColonne);

    int32_t FLigneCourante = 0;
};

} // namespace orv::test
