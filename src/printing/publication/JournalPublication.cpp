// The publication's anomalies in the event journal, when the program has one.

#include "printing/publication/JournalPublication.h"

#include "core/objet/DictionnaireExtensions.h"
#include "runtime/application/JournauxEvenements.h"

namespace orv {

void JournaliserAnomaliePublication(const QString& ADetail)
{
    IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
    if (!journaux)
        return;
    journaux->TracerEvenement(QStringLiteral("Publication"), QStringLiteral("Anomalie"), QStringLiteral("Pages Web"),
                              ADetail, 1);
}

} // namespace orv
