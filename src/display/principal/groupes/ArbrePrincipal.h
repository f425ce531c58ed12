#pragma once
// The main window's tree: its four work groups, in the order of the work-group bar.

namespace orv {

class IMondeArbrePrincipal;
class TGroupesDeTravail;

// Creates "PLANNINGS", "ETATS", "ABSENCES" and "COURRIERSSMS" in ARacine with their tabs and
// displays. AContexte must outlive the tree.
void RemplirArbrePrincipal(TGroupesDeTravail& ARacine, const IMondeArbrePrincipal& AContexte);

} // namespace orv
