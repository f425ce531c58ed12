#include "app/mondes/coursmanques/ImpressionCoursManques.h"

#include "app/mondes/coursmanques/EcransCoursManques.h"
#include "app/mondes/coursmanques/MondeImpAbsenceReleveProgramme.h"
#include "app/mondes/coursmanques/MondeImpCoursManquesProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/absences/FicheImpAbsenceReleve.h"
#include "screens/impression/absences/FicheImpCoursManques.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionCoursManques::TImpressionCoursManques(TRegistreFichesImpression& ARegistre,
                                                 TMondeDeBase<TMondeCoursManquesDeBase>& AFamille,
                                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : FRegistre(ARegistre)
{
    TMondeDeBase<TMondeCoursManquesDeBase>* famille = &AFamille;
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpAbsenceReleve),
                          [famille, emploi = AEmploi](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeCoursManquesDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
                              TMondeImpAbsenceReleveProgramme* impression = monde ? monde->ImpressionReleve(emploi) : nullptr;
                              return impression && impression->Disponible()
                                         ? FairePossede<TFicheImpAbsenceReleve>(*impression, AProprietaire).release()
                                         : nullptr;
                          });
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpCoursManques),
                          [famille, emploi = std::move(AEmploi)](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeCoursManquesDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
                              if (!monde)
                                  return nullptr;
                              TMondeImpCoursManquesProgramme& impression = monde->ImpressionCoursManques(emploi);
                              return impression.Disponible()
                                         ? FairePossede<TFicheImpCoursManques>(impression, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionCoursManques::~TImpressionCoursManques()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpCoursManques));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpAbsenceReleve));
}

} // namespace orv
