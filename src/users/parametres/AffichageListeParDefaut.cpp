#include "users/parametres/AffichageListeParDefaut.h"

#include <QRect>

namespace orv {

void TAffichageListeParDefaut::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    ARect.setRight(0);
}

} // namespace orv
