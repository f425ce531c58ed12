#pragma once
// TDecompteImp: how many items of a list a print would take for each data choice (the selected
// rows, the extracted rows, every row), counted by sub-kind: a promotion list counts its
// diplomas, TD parts and options (parts 0 to 2), a group list its groupings, diplomas, TD parts
// and options (parts 0 to 3), a TD or option list its TD parts and options (parts 1 and 2),
// every other list its items in part 0. The print dialogs and the data-choice frame of the grid
// prints count once, when they are made; their panels show the counts and disable an empty
// choice. Every row is that of the lists on screen: the user's visible items and his extraction.
// With the components of promotions (groups) folded in the user's lists, every promotion (group)
// counts the promotions (groupings) alone, while selection and extraction count their parts too.
//
//   TDecompteImp decompte(base, listes);
//   const TypeDecompteDonneesImp d = decompte.CompterRessources(TypeGenreListe::GL_Classe);
//   d.GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
//
// Threads: the user-interface thread only.

#include "printing/listes/DecompteImp.h"

namespace orv {

enum class TypeEnumereListe : uint8_t;
enum class TypeGenreRessource : uint8_t;
class IListesImpression;
class TBaseXiOV;

class TDecompteImp
{
public:
    // Both outlive this object.
    TDecompteImp(TBaseXiOV& ABase, IListesImpression& AListes) : FBase(ABase), FListes(AListes) {}

    TypeDecompteDonneesImp CompterEleves() const;
    TypeDecompteDonneesImp CompterLesModules() const;
    TypeDecompteDonneesImp CompterLesCursus() const;
    TypeDecompteDonneesImp CompterLesParents() const;
    // Teachers, groups, promotions, TD parts, options or rooms.
    TypeDecompteDonneesImp CompterRessources(TypeGenreRessource AGenre) const;
    // By a display's list kind: teachers, promotions, groups, rooms or students; nothing for
    // another list.
    TypeDecompteDonneesImp CompterRessources(TypeGenreListe AGenreListe) const;
    // By a list kind of the column catalogue, display or print: subjects and courses count
    // nothing (their dialogs count from their own tables), every other resource list its own.
    TypeDecompteDonneesImp CompterListe(TypeEnumereListe AListe) const;
    // The resources of the list's genre in the base: teachers, classes, students, groups or
    // rooms; 0 for another list.
    uint32_t NombreRessourcesTotal(TypeGenreListe AGenreListe) const;
    TBaseXiOV& Base() const { return FBase; }

private:
    TBaseXiOV& FBase;
    IListesImpression& FListes;
};

} // namespace orv
