#include "app/mondes/absences/ImpressionAbsences.h"

#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionAbsences::TImpressionAbsences(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                         std::function<TMondeListeAbsenceEleveProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionAbsencesProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpAbsenceListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("ABSENCEELEVE"), QStringLiteral("ABSENCEELEVE")},
                                             TypeEnumereListe::ListeImpressionAbsenceEleve,
                                             QStringLiteral("ImpAbsenceEleveListe"));
    TMondeImpressionAbsencesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpAbsenceListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionAbsences::~TImpressionAbsences()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpAbsenceListe));
}

} // namespace orv
