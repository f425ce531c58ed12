/*
 * Writes the calendars of the base as text, one line per call of ProchainTupleExport.
 * InitialiserExport takes a sorted list of the calendar numbers and places a cursor before the
 * first line: FCptData, the rank in that list counted from 1, and FNumSsLigne, the period within
 * the calendar. ProchainTupleExport moves the cursor, then fills the fields made by
 * DeclarerChamps, so both must have run before it. FNbrePeriodeParCal, the number of lines due for
 * the current calendar, has to follow every move of FCptData.
 */
#include "exchange/genres/calendriers/ExportCalendrier.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/calendriers/Messages.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportCalendrier, TExportOV)

int32_t NombrePeriodesCalendrier(const TypeCalendrier& ACalendrier)
{
    return int32_t(std::count_if(ACalendrier.Calendrier.begin(), ACalendrier.Calendrier.end(),
                                 [](const TypeDomaine& APeriode) { return !APeriode.EstVide(); }));
}

TExportCalendrier::TExportCalendrier() = default;

TExportCalendrier::~TExportCalendrier() = default;

void TExportCalendrier::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    const auto champ = [this](TChampExportString*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<TChampExportString>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresCalendriers_RS_ColNUMERO);
    champ(FNom, "NOM", GenresCalendriers_RS_ColNOM);
    champ(FPeriode, "PERIODE", GenresCalendriers_RS_ColPERIODE);
    champ(FDomaine, "DOMAINE", GenresCalendriers_RS_ColDOMAINE);
}

void TExportCalendrier::InitialiserExport(TCibleExport&)
{
    FCptData = 1;
    // Starts at 0 because ProchainTupleExport increments before it writes.
    FNumSsLigne = 0;
    TXiCalendrier* table = Base().XiCalendrier();
    FListeCalendriers = table->NumerosArticles();
    std::sort(FListeCalendriers.begin(), FListeCalendriers.end());
    TypeCalendrier c;
    // An empty list, an unreadable first calendar or one without weeks gives 0, which sends the
    // first call straight to the search loop.
    FNbrePeriodeParCal =
        !FListeCalendriers.empty() && table->TryGet(FListeCalendriers.front(), c) ? NombrePeriodesCalendrier(c) : 0;
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeCalendriers.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportCalendrier::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    TXiCalendrier* table = Base().XiCalendrier();
    TypeCalendrier c;
    if (FNumSsLigne < FNbrePeriodeParCal) {
        ++FNumSsLigne;
    } else {
        // The next calendar that has weeks; one without writes no line.
        do {
            ++FCptData;
            FNumSsLigne = 1;
            FNbrePeriodeParCal = FCptData <= int32_t(FListeCalendriers.size()) &&
                                         table->TryGet(FListeCalendriers[size_t(FCptData - 1)], c)
                                     ? NombrePeriodesCalendrier(c)
                                     : 0;
        } while (FNbrePeriodeParCal == 0 && FCptData <= int32_t(FListeCalendriers.size()));
    }
    // The bound is tested before the list is indexed. The calendar is read again because the
    // branch that only advances the period has not loaded it.
    if (FCptData > int32_t(FListeCalendriers.size()) || !table->TryGet(FListeCalendriers[size_t(FCptData - 1)], c))
        return false;
    const auto periode = TypeGenreCalendrier(FNumSsLigne - 1);
    const TDateTime premiereDate = Base().ParametresTemps() != nullptr ? Base().ParametresTemps()->PremiereDate() : TDateTime();
    // FCptData is the rank in the sorted list, not the calendar's number in the table.
    FNumero->SetVal(QStringLiteral("%1.%2").arg(FCptData).arg(FNumSsLigne));
    FNom->SetVal(c.Libelle);
    FPeriode->SetVal(c.LibPeriodes[size_t(periode)]);
    FDomaine->SetVal(TMethodesDomaine::ToStrDomaine(c.Periode(periode), FSemainesCalendaires, premiereDate));
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

QStringList TExportCalendrier::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    return {};
}

} // namespace orv
