#include "values/numerique/VecteurSemaine.h"

#include "platform/rtl/Exception.h"
#include "values/numerique/Messages.h"

#include <QString>

namespace orv::vecteur_semaine {

void LeverSemaineHorsAnnee(int32_t ASemaine)
{
    throw ERangeError(QString::fromUtf16(MessagesNumerique::RS_SemaineHorsAnnee).arg(ASemaine));
}

} // namespace orv::vecteur_semaine
