#pragma once
// The rows of a calendar print: by period, a calendar line followed by one line per period
// (the weeks shown as strips), each calendar's block kept on one page unless it is longer than a
// page; in the detailed layouts, one row a calendar followed by empty rows to the end of the
// page, so that each calendar fills its own page.

#include "data/sql/Couleur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreLigne : uint8_t { tiVide, tiDomaineCalendrier, tiDomainePeriode };

struct TypeImpression
{
    uint32_t NumeroLigne = 0;
    TypeGenreLigne GenreLigne = TypeGenreLigne::tiVide;
    uint32_t NumeroCalendrier = 0;
    QString NomPeriodeCalendrier;
    TypeDomaineHebdomadaire DomainePeriodeCalendrier;
    TColor CouleurAlternance = 0x00FFFFFF;
};

// One calendar to print: its article number, label and five periods.
struct TCalendrierAImprimer
{
    uint32_t Numero = 0;
    QString Libelle;
    std::array<TypeDomaineHebdomadaire, 5> Semaines{};
    std::array<QString, 5> Libelles{};
};

struct TOptionsLignesCalendriers
{
    bool ParPeriode = true;
    bool AvecPeriodeVide = false;
    bool AvecUnCalendrierParPage = false;
    bool NoirEtBlanc = false;
    // Data lines a page (the report's).
    int32_t LignesParPage = 40;
};

// The rows for the calendars, in order; the period labels left empty take APeriodeParDefaut,
// a space and the number.
std::vector<TypeImpression> LignesImpressionCalendriers(const std::vector<TCalendrierAImprimer>& ACalendriers,
                                                        const TOptionsLignesCalendriers& AOptions,
                                                        const QString& APeriodeParDefaut);

// The weeks 1..52 of a set.
TypeDomaineHebdomadaire SemainesDeLAnnee(const TypeDomaineHebdomadaire& ADomaine);

} // namespace orv
