/*
 * Exercises the calendar service with random data in three stages tied together by the creation
 * test's class name. Creation lets the service fill in an article number, then reports the
 * matching identity and the stored label. The change and deletion tests name the calendar table
 * and that creation class, then handle one article number per call. The base and the service are
 * fetched again at each call, so these methods keep no state between iterations.
 */
#include "selftest/charge/TestsChargeCalendrier.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "platform/rtl/Exception.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {
// The weeks every changed period gets: 1, 12 and 24 to 48.
TypeDomaine SemainesDesPeriodes()
{
    TypeDomaine d;
    d.Ajouter(1);
    d.Ajouter(12);
    d.AjouterIntervalle(24, 48);
    return d;
}
} // namespace

int32_t TTestDeChargeCreationCalendriers::GetNbreEntitesACreer()
{
    // A smaller count passes unchanged: 12 stays 12, while 200 becomes 30.
    return std::min(30, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationCalendriers::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    // A model drawn among the base's calendars; none in the base: the table's defaults (0).
    const uint32_t calendriers = base.XiCalendrier()->NombreArticles();
    const uint32_t modele = calendriers > 0 ? RandomNumeroXi(calendriers, false) : 0;
    DonnerServiceCalendrier(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 30), modele, false, numero);
    // Valid only after Creer has filled numero. The label is read back from the table, so the
    // summary shows what the base holds rather than what was sent.
    AIdent = base.XiCalendrier()->NumeroEnIdent(numero);
    AResumeContenu = base.XiCalendrier()->Get(numero).Libelle;
}

void TTestDeChargeModificationCalendriersCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiCalendrier();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationCalendriers")};
}

void TTestDeChargeModificationCalendriersCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceCalendrier> service = DonnerServiceCalendrier(base.ListeProxies());
    service->ModifierLibelle(ANumero, RandomStringAvecPrefixe(QStringLiteral("CC_"), 30));
    // Read after ModifierLibelle: the full write below sends this local copy, and one taken
    // earlier would put the old label back.
    TypeCalendrier calendrier = base.XiCalendrier()->Get(ANumero);
    std::fill(calendrier.Calendrier.begin(), calendrier.Calendrier.end(), SemainesDesPeriodes());
    for (QString& libelle : calendrier.LibPeriodes)
        libelle = RandomStringAvecPrefixe(QStringLiteral("MP_"), 12);
    // The whole record is written as the calendar screen does, whose refusal is not an error of
    // this test: the screen only reports it.
    try {
        // The label was changed by a separate call, so a refusal here does not undo it. An
        // exception from ModifierLibelle lies outside this try and ends the iteration.
        service->Modifier(ANumero, calendrier);
    } catch (const Exception&) {
    }
}

void TTestDeChargeSuppressionCalendriersCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiCalendrier();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationCalendriers");
}

void TTestDeChargeSuppressionCalendriersCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceCalendrier(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
