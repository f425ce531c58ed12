#pragma once
// The sort menu and the families tree of the selection dialog as plain data: the dialog turns
// them into its pop-up menu and its tree, and hands a chosen item back here.
//
//   TypeMenuTriSelection menu = RemplirMenuTri(ctx);          // items, tags, the checked one
//   if (ChangerLeTriDeLaSelection(ctx, menu.Elements[2].Tag))  // true: rebuild the rows
//       ConstruireSelection(...);

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteSelection;
enum class TypeGenreFamilles : uint8_t;

struct TypeElementMenuTri
{
    QString Libelle;
    // 0 name, -1 code (subjects) or capacity (rooms), -2 occupancy, -3 site, i > 0 family of rank i.
    int32_t Tag = 0;
};

struct TypeMenuTriSelection
{
    std::vector<TypeElementMenuTri> Elements;
    int32_t ElementCoche = -1; // index in Elements, -1 none
};

TypeMenuTriSelection RemplirMenuTri(TContexteSelection& ACtx);
// Stores the sort of a chosen item in the kind's record (subjects: in the user's settings too);
// true when it changed, the rows then being rebuilt by the caller.
bool ChangerLeTriDeLaSelection(TContexteSelection& ACtx, int32_t ATag);

struct TypeElementArbreRubriques
{
    bool EstTitre = false;   // a family's title
    uint32_t Numero = 0;     // the family or sub-family
    QString Libelle;
    bool Coche = false;
};

// The families of a family genre that have sub-families, each followed by its sub-families,
// ticked when in the list.
std::vector<TypeElementArbreRubriques> RemplirArbreRubriques(TContexteSelection& ACtx, TypeGenreFamilles AGenre,
                                                             const std::vector<uint32_t>& ACochees);

} // namespace orv
