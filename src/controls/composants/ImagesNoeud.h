#pragma once
// The pictures of the nodes of the tree of choices, 11 x 11, drawn here: a check box or a
// radio button, ticked or not, in its active, pressed or greyed look, and the label's sign.

#include <QIcon>

namespace orv {

enum class TypeControlNoeud : uint8_t;

QIcon ImageNoeud(TypeControlNoeud AType, bool ACoche, bool AValide, bool AEnfonce);

} // namespace orv
