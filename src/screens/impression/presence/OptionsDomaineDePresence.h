#pragma once
// The settings of the presence prints beside the report's own: which print is shown
// ("EstCalendrier"), the calendar's under "Calendrier" (the months to print, the week numbers,
// annual or monthly) and the weeks band's under "SemainePresence" (the presence colour and the
// two month backgrounds). Each print keeps its branch; the report's settings of each print live
// in its branch too.
//
//   TOptionsDomaineDePresence o;
//   AssurerBranchesDomaineDePresence(reglages, o.EstCalendrier);
//   LireCalendrierDomaineDePresence(*reglages.Get(KBrancheCalendrier, nullptr), genre, mois, o);
//
// Threads: the user-interface thread only.

#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"
#include "values/temps/Domaine.h"

#include <QString>

namespace orv {

class TProprietes;

inline const QString KBrancheSemainesPresence = QStringLiteral("SemainePresence");
inline const QString KBrancheCalendrierPresence = QStringLiteral("Calendrier");
inline const QString KCleEstCalendrierPresence = QStringLiteral("EstCalendrier");

// The presence colour and the two month backgrounds, 0x00BBGGRR.
struct TCouleursDomaineDePresence
{
    TColor Presence = 0x00808080;
    TColor Fond1 = 0x00FFFFFF;
    TColor Fond2 = 0x00C8C8C8;
};

struct TOptionsDomaineDePresence
{
    bool EstCalendrier = false;
    bool AvecNumeroSemaine = true;
    TypeCalendrierAImprimer CalendrierAImprimer = TypeCalendrierAImprimer::Mensuel;
    TypeDomaineMensuel MoisAImprimer;
    TCouleursDomaineDePresence Couleurs;
};

// Both branches made empty when absent; "EstCalendrier" read when present, else added with
// AEstCalendrier.
void AssurerBranchesDomaineDePresence(TProprietes& AReglages, bool& AEstCalendrier);
// The calendar's settings of the branch: the months (the genre's that keep them: AMoisParDefaut
// unless saved), the week numbers and the layout, each at the genre's default when absent.
void LireCalendrierDomaineDePresence(const TProprietes& ABranche, const TGenreDomaineDePresence& AGenre,
                                     TypeDomaineMensuel AMoisParDefaut, TOptionsDomaineDePresence& AOptions);
void EcrireCalendrierDomaineDePresence(TProprietes& ABranche, const TGenreDomaineDePresence& AGenre,
                                       const TOptionsDomaineDePresence& AOptions);
// The colours of the branch, each at ADefaut when absent.
void LireSemainesDomaineDePresence(const TProprietes& ABranche, const TCouleursDomaineDePresence& ADefaut,
                                   TOptionsDomaineDePresence& AOptions);
void EcrireSemainesDomaineDePresence(TProprietes& ABranche, const TOptionsDomaineDePresence& AOptions);

} // namespace orv
