#pragma once
// The pictures of the nodes of the tree of choices, 11 x 11, drawn by the picture script in the
// reference colours and recoloured to the skin: a check box or a radio button, ticked or not, in
// its active, pressed or greyed look, and the label's sign.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeControlNoeud : uint8_t;

// The name of the picture a node shows.
QString NomImageNoeud(TypeControlNoeud AType, bool ACoche, bool AValide, bool AEnfonce);
// Every such name, in the order of the tree's picture list.
const QString* NomsImagesNoeuds(int& ANombre);

} // namespace orv
