#pragma once
// TChampImportDomaineOV: a set of weeks written as the week editor writes it ("[1..5,7]"), its
// items separated by commas or by the format's list separator, the brackets optional. Week
// numbers are the base's weeks, or calendar weeks when the user shows calendar weeks; "" and
// "[]" are no weeks. A text that gives no week of the year is refused (SEI_PasDeSolution).
//
//   champ.SetParametresSemaines(base.ParametresTemps()->PremiereDate(), parametres.AfficherSemainesCalendaires());
//   champ.SetFrom(QStringLiteral("1;3..5"), options, false);      // weeks 1, 3, 4, 5 with ";"

#include "exchange/champs/ChampImportString.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

namespace orv {

class TChampImportDomaineOV : public TChampImportString
{
public:
    using TChampImportString::TChampImportString;
    ~TChampImportDomaineOV() override;

    // The first date of the time grid and the numbering of the weeks; a new field counts the
    // base's weeks from 30 December 1899 (a kind sets them before its run).
    void SetParametresSemaines(const TDateTime& APremiereDate, bool ASemainesCalendaires);

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    // The weeks of the text; with no week, a text without "[" is read again between brackets.
    TypeDomaine GetDomaine() const;

private:
    TDateTime FPremiereDate;
    bool FSemainesCalendaires = false;
};

} // namespace orv
