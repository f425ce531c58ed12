/*
 * Creates short holidays that stand clear of the existing ones, and deletes them again. Each
 * creation draws a period, tests it against the whole holiday table, and draws again on contact.
 * Only a period that passes reaches the service, and the result is then read back from the same
 * table.
 */
#include "selftest/charge/TestsChargeJourFerie.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// Draws of a period before the iteration gives up.
constexpr int KTiragesJourFerie = 100;

// True when ADebut..AFin overlaps or touches one of the holidays.
bool ToucheUnJourFerie(TXiJourFerie& AJoursFeries, double ADebut, double AFin)
{
    for (auto it = AJoursFeries.Numeros(); it.Suivant();) {
        const TypeJourFerie jour = AJoursFeries.Get(it.Courant());
        // The extra day on each side makes adjacent periods count as touching. With a holiday from
        // day 10 to 12, a period 13 to 14 touches, since 13 <= 13 and 10 <= 15; a period 14 to 15
        // does not, since 14 > 13.
        if (ADebut <= jour.DateFin.Valeur() + 1.0 && jour.DateDebut.Valeur() <= AFin + 1.0)
            return true;
    }
    return false;
}

} // namespace

int32_t TTestDeChargeCreationJoursFeries::GetNbreEntitesACreer()
{
    // A window count of 50 gives 5, a count of 3 stays 3.
    return std::min(5, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationJoursFeries::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    TXiJourFerie& joursFeries = *base.XiJourFerie();
    const double premiere = base.ParametresTemps()->PremiereDate().Valeur();
    for (int i = 0; i < KTiragesJourFerie; ++i) {
        const double debut = premiere + RandomRange(1, 350);
        const double fin = debut + RandomRange(1, 3);
        if (ToucheUnJourFerie(joursFeries, debut, fin))
            continue;
        uint32_t numero = 0;
        DonnerServiceJourFerie(base.ListeProxies())->Ajouter(TDateTime(debut), TDateTime(fin), numero);
        // A number still at 0 ends the iteration without another draw, and AIdent stays as the
        // caller passed it.
        if (numero == 0)
            return;
        const TypeJourFerie jour = joursFeries.Get(numero);
        AIdent = jour.Ident;
        AResumeContenu = DateToStr(jour.DateDebut, FormatSettingsFrancais()) + QStringLiteral(" - ") +
                         DateToStr(jour.DateFin, FormatSettingsFrancais());
        return;
    }
}

void TTestDeChargeSuppressionJoursFeriesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiJourFerie();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationJoursFeries");
}

void TTestDeChargeSuppressionJoursFeriesCrees::Supprimer(uint32_t ANumero)
{
    // A holiday already gone (joined with another since) is left alone.
    TBaseXiOV& base = BaseTestsCharge();
    if (base.XiJourFerie()->Existe(ANumero))
        DonnerServiceJourFerie(base.ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
