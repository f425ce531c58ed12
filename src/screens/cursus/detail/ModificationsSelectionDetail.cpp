/*
 * Applies one credit value or one duration to the whole selection: input first, then confirmation,
 * then the service calls. The answer tells a change given up from one refused. Neither function
 * reports a refusal itself; that is left to SignalerRefusSelectionDetail.
 */
#include "screens/cursus/detail/ModificationsSelectionDetail.h"

#include "data/acces/ServicesCursus.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "screens/cursus/detail/MondeDetailCursusModules.h"

namespace orv {

namespace {

constexpr auto OptionContinuerSelectionDetail = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

bool Confirmee(IMondeDetailCursusModules& AMonde)
{
    return AMonde.Confirmer(Txt_(u"SupConstConfirmez-vous_cette_modification_?6"));
}

} // namespace

TypeIssueModificationSelection ModifierECTSSelectionDetail(IMondeDetailCursusModules& AMonde,
                                                           const std::vector<uint32_t>& AEntrees,
                                                           const std::vector<uint32_t>& ALibelles)
{
    double ects = 0;
    // Cancelling the input skips the confirmation, and either one stops before the service is
    // touched.
    if (!AMonde.SaisirECTSMatiere(ects) || !Confirmee(AMonde))
        return TypeIssueModificationSelection::Abandonnee;
    IServiceMatiereCursus* service = AMonde.ServiceMatiereCursus();
    // No service counts as a refusal; with one, an empty list is skipped and does not alter the
    // outcome.
    bool reussi = service != nullptr;
    if (service && !AEntrees.empty())
        reussi = AppelerServiceCursus([&] {
                     return service->ModifierECTSPourTableau(AEntrees, ects, OptionContinuerSelectionDetail);
                 }).Reussi
                 && reussi;
    // The call stands before "&& reussi" so that labels are still attempted after the entries were
    // refused. A refusal can therefore follow a partial change.
    if (service && !ALibelles.empty())
        reussi = AppelerServiceCursus([&] {
                     return service->ModifierECTSPourTableauLibelles(ALibelles, ects, OptionContinuerSelectionDetail);
                 }).Reussi
                 && reussi;
    return reussi ? TypeIssueModificationSelection::Faite : TypeIssueModificationSelection::Refusee;
}

TypeIssueModificationSelection ModifierDureeSelectionDetail(IMondeDetailCursusModules& AMonde,
                                                            const std::vector<uint32_t>& AEntrees)
{
    // Tested before the input, so an empty selection opens no dialog.
    if (AEntrees.empty())
        return TypeIssueModificationSelection::Abandonnee;
    uint32_t typologie = 0;
    uint32_t duree = 0;
    // A course type of 0 means none was chosen and is treated like a cancelled input.
    if (!AMonde.SaisirDureeMatiere(typologie, duree) || typologie == 0 || !Confirmee(AMonde))
        return TypeIssueModificationSelection::Abandonnee;
    IServiceMatiereCursus* service = AMonde.ServiceMatiereCursus();
    // The outcome for a null service is spelled out because a default TIssueServiceCursus has
    // Reussi true. One failed article is enough for a refusal, even if others were changed.
    const TIssueServiceCursus issue = service ? AppelerServiceCursus([&] {
        return service->ModifierQuotitesPourTableau(AEntrees, typologie, int32_t(duree), OptionContinuerSelectionDetail);
    })
                                              : TIssueServiceCursus{false, false, 0, QString()};
    return issue.Reussi ? TypeIssueModificationSelection::Faite : TypeIssueModificationSelection::Refusee;
}

void SignalerRefusSelectionDetail(IMondeDetailCursusModules& AMonde)
{
    AMonde.Message(Txt_(u"SupAffCursusModuleCertainesMatieresOccupes"), Txt_(u"SupEditeModificationImpossible"));
}

} // namespace orv
