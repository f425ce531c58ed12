#pragma once
// "Rendre les ressources présentes sur toute la période": every resource selected on the floating
// course sheet is asked of the course service to take part in all the sheet's courses on every
// week it can follow; the sheet's weeks and availabilities, the current display and the sheet
// are brought up to date afterwards. A refusal of the service does not stop the command, which
// goes on with the next resource and answers the distinct reasons, for its caller to tell once.
//
//   if (const TStatut s = RendreRessourcesPresentesSurTouteLaPeriode(contexte); !s) ...
//
// Threads: the user-interface thread only.

namespace orv {

struct TContexteExtraction;
class TStatut;

[[nodiscard]] TStatut RendreRessourcesPresentesSurTouteLaPeriode(const TContexteExtraction& AContexte);

} // namespace orv
