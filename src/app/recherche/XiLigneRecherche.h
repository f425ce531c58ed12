#pragma once
// The results of one search for base files: an in-memory table of one record per entry found
// (name, folder, size, last change) with a sorted index per column of the result list, equal
// keys allowed. Names and folders compare ignoring letter case in the French collation, sizes and
// dates as numbers. A row the user deleted leaves the table too, so that no sort brings it back.
//
//   TXiLigne lignes;
//   lignes.CreerArticle(TypeLigne{QStringLiteral("lycee.orv"), QStringLiteral("/bases"), 2048, date, false});
//   for (TypeIter<TypeLigne> it = lignes.Index(1)->FromStart(); it.Avancer();) ...
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TypeLigne
{
    QString Nom;
    QString Dossier;
    int64_t Taille = 0;
    TDateTime DateModif;
    // The entry is a folder (its row shows the folder picture).
    bool EstDossier = false;
};

class TXiLigne : public TXiC<TypeLigne>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiLigne, TXiC<TypeLigne>, "TXiLigne")
    TXiLigne();

    TIndexComparaison<TypeLigne>* IndexParNom() const { return FIndexParNom; }
    TIndexComparaison<TypeLigne>* IndexParDossier() const { return FIndexParDossier; }
    TIndexComparaison<TypeLigne>* IndexParTaille() const { return FIndexParTaille; }
    TIndexComparaison<TypeLigne>* IndexParModifie() const { return FIndexParModifie; }
    // The index of a column of the result list: 0 name, 1 folder, 2 size, 3 date; null beyond.
    TIndexComparaison<TypeLigne>* Index(int AColonne) const;

private:
    TIndexComparaison<TypeLigne>* FIndexParNom;
    TIndexComparaison<TypeLigne>* FIndexParDossier;
    TIndexComparaison<TypeLigne>* FIndexParTaille;
    TIndexComparaison<TypeLigne>* FIndexParModifie;
};

} // namespace orv
