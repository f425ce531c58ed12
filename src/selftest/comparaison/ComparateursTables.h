#pragma once
// TComparateursTables: what the comparison of two bases needs of the product's comparator of
// bases (TComparateurBases, app/fichiers): one table comparer per table of the source base, and
// the fields left out and shown for each table (the comparator's lists apply to every table; a
// table may be given its own on top of them).
//
//   Possede<TComparateurBases> produit = instanciateur.Instancier(base1, base2);
//   TComparateursTables comparateurs(*produit);
//   comparateurs.GetChampsNonCompares(MetaClasseDe<TXiCours>());   // "EstExtrait", "EstExtraite", "Ident", "Ordre"
//
// Threads: the thread of the two bases.

#include "core/objet/MetaClasse.h"
#include "selftest/comparaison/ComparateurTableXi.h"
#include "selftest/comparaison/DictionnaireChampsTables.h"

#include <QStringList>

namespace orv {

class TBaseXi;
class TComparateurBases;

class TComparateursTables
{
public:
    explicit TComparateursTables(const TComparateurBases& AComparateurBases);
    TComparateursTables(const TComparateursTables&) = delete;
    TComparateursTables& operator=(const TComparateursTables&) = delete;

    QStringList GetChampsNonCompares(TClasse AClass) const { return FDictionnaireChampsNonCompares.DonnerChamps(AClass); }
    QStringList GetChampsAAfficher(TClasse AClass) const { return FDictionnaireChampsAAfficher.DonnerChamps(AClass); }
    TDictionnaireChampsTables& ChampsNonCompares() { return FDictionnaireChampsNonCompares; }
    TDictionnaireChampsTables& ChampsAAfficher() { return FDictionnaireChampsAAfficher; }

    TAssociationClasseComparateur& AssociationClasseComparateur() { return FAssociationClasseComparateur; }
    // The comparer of a table class, none when the source base has no such table.
    TComparateurTableXi* DonnerComparateur(TClasse AClass) const { return FAssociationClasseComparateur.Donner(AClass); }

private:
    // One new comparer per table of the source base, under the table's class.
    void CreerComparateursTables(TBaseXi* ABaseXiSrc);

    TAssociationClasseComparateur FAssociationClasseComparateur;
    TDictionnaireChampsTables FDictionnaireChampsNonCompares;
    TDictionnaireChampsTables FDictionnaireChampsAAfficher;
};

} // namespace orv
