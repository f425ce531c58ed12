#include "data/acces/ServicesOV.h"

namespace orv {

void OperationServiceAbsente(const char* AInterface, const char* AOperation)
{
    throw EServiceOperationAbsente(
        QStringLiteral("Opération non disponible : %1.%2").arg(QLatin1String(AInterface), QLatin1String(AOperation)));
}

} // namespace orv
