#pragma once
// Texts of the resource services' own refusals.

#include <QString>

#include <cstdint>

namespace orv::servicesressources {

inline QString MsgAucuneSalleLibre(uint32_t ACours, uint32_t ASemaine)
{
    return QStringLiteral("Aucune des salles choisies n'est libre au début du cours %1 en semaine %2").arg(ACours).arg(ASemaine);
}
inline QString MsgGenerationSansFin(int32_t APasses)
{
    return QStringLiteral("La répartition des salles du groupe ne s'est pas stabilisée après %1 passes").arg(APasses);
}

} // namespace orv::servicesressources
