#pragma once
// The rows of the printed weekly follow-up of apprenticeship-centre teachers, from the weekly
// follow-up's own model (TSuiviHebdomadaireCFA) of the active display: for each teacher, the
// model prepared for him alone, one line per week of the year (or per week of the display's
// selected lines with the selection-only flag) with the texts and red marks the display gives
// them, the month of each week for the complementary-hours columns, then the cumul lines of the
// user's settings (realised and whole year only without the selection-only flag) over the
// display's cumul domains, and blank lines up to the end of the page, so that the next teacher
// starts on a fresh page; afterwards the model is prepared again for the display's selection.
// Each page's layout is that of the teacher whose rows fill it: the complementary-hours columns
// when he has a monthly quota and the flag is not set, and the number of columns.
//
//   TTableImpressionSuiviHebdo table;
//   TPagesSuiviHebdoCFA pages;
//   RemplirTableSuiviHebdomadaire(table, pages, suivi, {profs, rangs, selectionSeule, lignesParPage});
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSuiviHebdomadaireCFA;

// A week line, a cumul line, a filler line.
enum class TypeMarqueurSuiviCFA : uint8_t { LigneRessource, LigneTotal, Vide };

struct TypeImpressionSuiviHebdo
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurSuiviCFA Marqueur = TypeMarqueurSuiviCFA::Vide;
    uint32_t NumeroRessource = 0;
    QString StrNomPrenom, StrSemaine, StrApport, StrT1, StrT2Conv, StrT2Prog, StrT2Real, StrT2Ecart, StrT3, StrA1,
        StrTotal1, StrHSS, StrA2, StrTotal2, StrHCM_lib, StrHCM_hrs;
    // The weeks of the same month after and before the line's week.
    int32_t NbSemApres = 0, NbSemAvant = 0;
    bool BRedT1 = false, BRedTotal2 = false, BRedTotApport = false, BRedTotT1 = false, BRedTotT2Real = false,
         BRedTotT3 = false, BRedTotTotal1 = false, BRedTotA2 = false;
};

using TTableImpressionSuiviHebdo = TTableLignesImpression<TypeImpressionSuiviHebdo>;

// The layout of one page.
struct TPageSuiviHebdoCFA
{
    uint32_t Professeur = 0;
    bool AvecHCM = false;
    int32_t NombreColonnes = 0;
};
using TPagesSuiviHebdoCFA = std::vector<TPageSuiviHebdoCFA>;

struct TDemandeSuiviHebdoCFA
{
    // The teachers of the data choice, in the teacher list's order.
    std::vector<uint32_t> Professeurs{};
    // The display's selected lines (ranks from 1), in selection order.
    std::vector<uint32_t> RangsSelectionnes{};
    bool SelectionSeule = false;
    // Rows a page (at least one).
    int32_t LignesParPage = 1;
    // The text of week 1 (the first date of the year); empty: the week's number.
    QString TextePremiereSemaine{};
    // The short name of a calendar month (1..12).
    std::function<QString(uint32_t)> NomCourtMois{};
};

// The rows, and one layout per page of them.
void RemplirTableSuiviHebdomadaire(TTableImpressionSuiviHebdo& ATable, TPagesSuiviHebdoCFA& APages,
                                   TSuiviHebdomadaireCFA& ASuivi, const TDemandeSuiviHebdoCFA& ADemande);

} // namespace orv
