#pragma once
// TObjetComparateur: compares two in-memory bases table by table, in the first base's order,
// each table with the second base's table of the same class, through the table comparers of
// TComparateursTables and one translator of article numbers for the whole comparison. A table
// that differs gets its report in the folder given ("<class>.txt", the table's error and its
// article-level lines); the result gathers one line per differing table under "Debut
// comparaison des Tables". Differences are results, never exceptions.
//
//   TObjetComparateur objet;
//   objet.Reinitialiser();
//   const TResultatComparaisonBases r = objet.ComparerBase(comparateurs, base1, base2, dossier, patience.get());
//   r.Differences ...   !r.Rapports: r.Rapports.Message() names the reports not written
//
// Threads: the thread of the two bases.

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Statut.h"
#include "selftest/comparaison/TranslateurReference.h"

#include <QString>
#include <QStringList>

namespace orv {

class TBaseXi;
class TComparateursTables;
class TXiClientServeur_;
struct IProgression;

// What a comparison of two bases answers.
struct [[nodiscard]] TResultatComparaisonBases
{
    // Nothing when the bases do not differ.
    IPtr<IErreur> Differences;
    // The table reports that could not be written, their reasons one a line; success when all
    // were.
    TStatut Rapports;
};

class TObjetComparateur
{
public:
    // Forgets the pairs of the last comparison.
    void Reinitialiser() { FTranslateurReferences.Clear(); }

    // The differences, none when the bases do not differ. Two bases of different numbers of
    // tables give that error alone. AProgression, when given, counts the tables. A table report
    // that cannot be written is told in the answer's Rapports, the comparison going on.
    TResultatComparaisonBases ComparerBase(TComparateursTables& AComparateurBases, TBaseXi* ABase1, TBaseXi* ABase2,
                                           const QString& ARepertoireLogs, IProgression* AProgression);
    // One table with its counterpart (none: the second base lacks it).
    [[nodiscard]] IPtr<IErreur> ComparerTableXi(TXiClientServeur_* AXi1, TXiClientServeur_* AXi2);

    // The report of a table: replaced by the error's text.
    [[nodiscard]] static TStatut EcrireRapportTable(const QString& ARepertoire, IErreur* AErreur,
                                                    const QString& ANomTable);

    const TTranslateurReference& Translateur() const { return FTranslateurReferences; }

private:
    TComparateursTables* FComparateurBases = nullptr;
    TBaseXi* FBaseXi1 = nullptr;
    TBaseXi* FBaseXi2 = nullptr;
    TTranslateurReference FTranslateurReferences;
};

} // namespace orv
