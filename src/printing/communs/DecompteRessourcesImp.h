#pragma once
// TDecompteImp: how many items of a list a grid print would take for each data choice (the
// selected rows, the extracted rows, every row), counted by sub-kind: a promotion list counts its
// diplomas, TD parts and options (parts 0 to 2), a group list its groupings, diplomas, TD parts
// and options (parts 0 to 3), every other list its items in part 0. The data-choice frame of
// the print dialogs shows them and disables an empty choice.
//
//   TDecompteImp decompte(base, listes);
//   const TypeDecompteDonneesImp d = decompte.CompterRessources(TypeGenreListe::GL_Classe);
//   d.GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
//
// Threads: the user-interface thread only.

#include "printing/listes/DecompteImp.h"

namespace orv {

class IListesImpression;
class TBaseXiOV;

class TDecompteImp
{
public:
    // Both outlive this object.
    TDecompteImp(TBaseXiOV& ABase, IListesImpression& AListes) : FBase(ABase), FListes(AListes) {}

    TypeDecompteDonneesImp CompterEleves() const;
    // The resources of a resource list (teachers, promotions, groups, rooms); nothing for
    // another list.
    TypeDecompteDonneesImp CompterRessources(TypeGenreListe AGenreListe) const;
    // The resources of the list's genre in the base: teachers, classes, students, groups or
    // rooms; 0 for another list.
    uint32_t NombreRessourcesTotal(TypeGenreListe AGenreListe) const;
    TBaseXiOV& Base() const { return FBase; }

private:
    TBaseXiOV& FBase;
    IListesImpression& FListes;
};

} // namespace orv
