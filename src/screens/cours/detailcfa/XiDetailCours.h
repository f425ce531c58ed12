#pragma once
// The lines of the course detail of an apprenticeship hour cell: one line per course the cell
// counts, with the course's two sort values (those of the course lists) and its minutes on the
// cell's weeks. The dialog shows the lines in the order of IndexParValeurTri1_ValeurTri2.
//
//   TXiDetailCours t;
//   t.CreerArticle(TypeDetailCours{cours, tri1, tri2, minutes});
//   t._Courant()->AccederParRang(t.IndexParValeurTri1_ValeurTri2(), 1);
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"

#include <cstdint>

namespace orv {

struct TypeDetailCours
{
    uint32_t NumeroCours = 0;
    int32_t ValeurTri1 = 0;
    int32_t ValeurTri2 = 0;
    // Minutes of the course on the weeks counted.
    int32_t CumulEnMn = 0;
};

class TXiDetailCours : public TXiC<TypeDetailCours>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiDetailCours, TXiC<TypeDetailCours>, "TXiDetailCours")
    TXiDetailCours();

    // Unique: a course has one line.
    TIndexComparaison<TypeDetailCours>* IndexParNumeroCours() const { return FIndexParNumeroCours; }
    // ValeurTri1 then ValeurTri2 (signed, ascending); a search of level 1 compares ValeurTri1 only.
    TIndexComparaison<TypeDetailCours>* IndexParValeurTri1_ValeurTri2() const { return FIndexParValeurTri1_ValeurTri2; }

private:
    TIndexComparaison<TypeDetailCours>* FIndexParNumeroCours;
    TIndexComparaison<TypeDetailCours>* FIndexParValeurTri1_ValeurTri2;
};

} // namespace orv
