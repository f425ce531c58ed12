#pragma once
// TDictionnaireChampsTables: names of fields by table class (the fields a comparison leaves
// out, or the fields that describe an article), with names that apply to every table. A table
// gets the union of its own names and the common ones, sorted by ordinal comparison.
//
//   TDictionnaireChampsTables d;
//   d.SetChampsToutesTables({"Ident", "Ordre"});
//   d.SetListeChamps(MetaClasseDe<TXiCours>(), {"Memo"});
//   d.DonnerChamps(MetaClasseDe<TXiCours>());   // {"Ident", "Memo", "Ordre"}

#include "core/objet/MetaClasse.h"

#include <QString>
#include <QStringList>

#include <set>
#include <unordered_map>

namespace orv {

class TDictionnaireChampsTables
{
public:
    // The names of one table; a class given twice raises EArgumentException.
    void SetListeChamps(TClasse AClass, const QStringList& AChamps);
    // Replaces the names that apply to every table.
    void SetChampsToutesTables(const QStringList& AChamps);
    // The table's names and the common ones, once each, in increasing order.
    QStringList DonnerChamps(TClasse AClass) const;

private:
    std::unordered_map<TClasse, std::set<QString>> FDictionnaire;
    std::set<QString> FChampsToutesTables;
};

} // namespace orv
