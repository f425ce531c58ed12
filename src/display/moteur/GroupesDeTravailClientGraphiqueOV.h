#pragma once
// The root of the main window's tree; the main window fills it with its work groups.

#include "display/arbre/SXArbreAffichage.h"

namespace orv {

class TGroupesDeTravailClientGraphiqueOV : public TSXGroupesDeTravail
{
};

} // namespace orv
