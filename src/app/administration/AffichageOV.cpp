#include "app/administration/AffichageOV.h"

namespace orv {

TAffichageOV::TAffichageOV(TAffichages* AParent, const QString& AID) : TSXAffichage(AParent, AID) {}

} // namespace orv
