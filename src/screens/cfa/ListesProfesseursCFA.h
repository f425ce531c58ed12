#pragma once
// The routines every apprenticeship-centre teacher list shares: the selection of a list read
// into, or set from, the teacher selection all teacher lists keep (the GL_Professeur entry of
// SelectionsDesListes, by resource relations), the column catalogue applied to a teacher list,
// the teacher columns the catalogue shows, and the rebuild of the current display's list.
//
//   TEMPLATE_ENSEMBLE<uint32_t> s = SelectionListeProfesseursCourante(liste, table);
//   SelectionnerListeProfesseursCourante(liste, table, s);
//
// Threads: the user-interface thread only.

#include "values/conteneurs/Ensemble.h"
#include "presentation/colonnes/InfosColonne.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

class QMenu;

namespace orv {

class IListeColonnesCatalogue;
class TAffichageListeProfesseur;
class TCatalogueColonnes;
class TSXSkinListe;
struct IMondeListesProfesseursCFA;

// The resource relations of the selected rows (only the first without multi-selection).
TEMPLATE_ENSEMBLE<uint32_t> SelectionListeProfesseursCourante(TSXSkinListe& AListe, TAffichageListeProfesseur& ATable);
// The rows of those relations selected (relations not listed are left out), then a repaint.
void SelectionnerListeProfesseursCourante(TSXSkinListe& AListe, TAffichageListeProfesseur& ATable,
                                          const TEMPLATE_ENSEMBLE<uint32_t>& ASelection);

// The catalogue of the teacher columns applied to a list (unless AUniquementLeTri): widths,
// ranks and states; the password column is allowed only to an administrator of the current
// server profile, the presence column is always shown. Then the sort column: the user's while
// the list shows it, else the name. Answers the sort column set.
TypeColonneProf MettreAJourColonnesProfesseurs(TCatalogueColonnes* ACatalogue, IListeColonnesCatalogue& AListe,
                                               TypeGenreResolution AClasse, bool AAdministrateur,
                                               TypeColonneProf AColonneTri, bool AUniquementLeTri);

// The teacher columns the catalogue shows (every column without a catalogue).
std::vector<TypeColonneProf> ColonnesProfesseurVisibles(TCatalogueColonnes* ACatalogue);

// The menu of the annual recap's base: the statutory base and the base adjusted for A1 and A2,
// the one shown checked; choosing the other switches the user's setting and rebuilds the
// current display's list.
void RemplirMenuBaseAnnuelle(QMenu& AMenu, IMondeListesProfesseursCFA& AMonde);

// The current display's list rebuilt: its columns, then its rows (with the selection handling
// when asked). Nothing when the current display has no list.
void ReinitialiserListeCourante(IMondeListesProfesseursCFA& AMonde, bool AGererSelection);

} // namespace orv
