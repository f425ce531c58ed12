#pragma once
// The target a list print may use: a saved or asked target kind made to fit the connected
// user's rights, in five steps each applied to what the one before left: no target gives the
// printer; the printer without the printing right gives PDF (with that right) or e-mail; PDF
// without its right gives the printer (with the printing right) or e-mail; e-mail without its
// right gives the printer or PDF; iCalendar without its right gives the printer or PDF. A user
// with no right at all may end on a target he may not use: the panel then holds no target and
// nothing can be printed.
//
//   CibleAutorisee(TypeCibleRapport::impCibleImprimante, droits);   // impCibleMail for e-mail only

#include <cstdint>

namespace orv {

struct TypeDroitsFonctionnels;
enum class TypeCibleRapport : uint8_t;

TypeCibleRapport CibleAutorisee(TypeCibleRapport ACible, const TypeDroitsFonctionnels& ADroits);

} // namespace orv
