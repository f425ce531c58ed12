#pragma once
// What the skinned check box and radio button take from the skin data when their link is
// initialised: the background (unless it follows the parent), the tick colour, and the skin's
// font of their kind when the link uses skin fonts.

#include <cstdint>

namespace orv {

class TSXCustomCBRB;
class TSXbsSkinData;
enum class EnumModeleFont : uint8_t;

// AAvecClick: the inside of a pressed box takes the set's middle colour too.
void AppliquerSkinCBRB(TSXCustomCBRB& AControle, TSXbsSkinData& ASkinData, EnumModeleFont AModele,
                       bool AAvecClick, bool AAvecPolice);

} // namespace orv
