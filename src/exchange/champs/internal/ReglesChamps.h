#pragma once
// The rules the standard fields share: the reading of the untyped value, the empty-value rule of
// the integer, date and duration fields, the texts of accepted values and of durations.

#include "exchange/moteur/OptionsFormatImportExport.h"
#include "values/conteneurs/ListeString.h"
#include "values/temps/Duree.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace orv {

class TChampImportExport;

namespace detail {

inline bool EstFormatTexte(const TOptionsFormatImportExport& AFormat)
{
    return AFormat.TypeFormat() == TypeFormatImportExport::ieFormatString;
}

// The value as a text for the text format; the empty string for the others.
inline QString TexteValeur(const QVariant& AVal, const TOptionsFormatImportExport& AFormat)
{
    return EstFormatTexte(AFormat) ? AVal.toString() : QString();
}

// An empty value: refused for a field that is always mandatory (with or without
// auto-correction) and for a mandatory one without auto-correction; otherwise the caller takes
// the default.
void VerifierValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection);

// The accepted values in order, each followed by ", ", the last by "."; a line break after the
// values at positions 10, 20, 30... (from 0) that are not the last.
QString TexteValeursAcceptees(const QStringList& AValeurs);

// A duration in hours and minutes with the hour character of the time formatting, the
// thousands separator of the settings and no minute unit ("1h15", "1 234h00").
QString TexteDureeHeuresMinutes(const TypeDuree& ADuree, const TFormatSettings& AReglages);

// The values from APremiere (ANombre of them, or to the end for -1) joined by the list separator
// and one space ("a; b; c"), empty values included unless ASansVides.
QString JoindreValeurs(const ListeString& AValeurs, const TOptionsFormatImportExport& AFormat, bool ASansVides = false,
                       int32_t APremiere = 0, int32_t ANombre = -1);

} // namespace detail
} // namespace orv
