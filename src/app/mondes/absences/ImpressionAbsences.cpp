#include "app/mondes/absences/ImpressionAbsences.h"

#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionAbsences::TImpressionAbsences(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                         std::function<TMondeListeAbsenceEleveProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionAbsencesProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpAbsenceListe, FabriqueFiche<TFicheImpAbsenceListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpAbsenceListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("ABSENCEELEVE"), QStringLiteral("ABSENCEELEVE")},
                                             TypeEnumereListe::ListeImpressionAbsenceEleve,
                                             QStringLiteral("ImpAbsenceEleveListe"));
}

TImpressionAbsences::~TImpressionAbsences() = default;

} // namespace orv
