#pragma once
// The main window's week panel: one multi-row week-set panel whose rows show, from the bottom
// up, the user's active period (the working filter of weeks), the potential weeks of the
// selected courses (only when they have some), the weeks of the course and the weeks of the
// resource. TSingletonObjetDomaine builds it and keeps the table (RangDomaine) that tells every
// screen which row holds which set; the set-up routines give other week panels and editors the
// same look.
//
// The main window sets the panel (DefinirObjetDomainePrincipal) and the routine that lays its
// container out again, then calls InitialiserObjetDomaine once (no potential, week editing on,
// value editing off, white selection). Screens call InitialiserRangDomaine then
// InitialiserObjetDomaine with the same flag, so that the rows of the table exist in the panel.
// Threads: process-wide state, the user-interface thread only; reset with the base's globals.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TSXSkinCustomDomaine;
class TSXSkinObjetDomaine;

// Entries of RangDomaine.
enum : int32_t {
    RD_PeriodeActive = 1,
    RD_Potentiel = 2,
    RD_Cours = 3,
    RD_Ressource = 4,
};
// Row numbers (from 1) by entry; −1 for an absent row; entry 0 always 0.
using TRangDomaine = std::array<int32_t, 5>;
const TRangDomaine& RangDomaine();

// Colours (0x00BBGGRR) and pictures of the rows.
inline constexpr int32_t CouleurDomaineRessource = 0x0085FAFC;
inline constexpr int32_t CouleurDomaineCours = 0x0090FB90;
inline constexpr int32_t CouleurDomainePotentiel = 0x00FFB793;
inline constexpr int32_t CouleurPoliceFeriePeriodeActive = 0x00484848;
inline constexpr int32_t CouleurPoliceFerieDomaine = 0x00FFFFFF;
inline constexpr int HauteurObjetDomaineAvecPotentiel = 88;
inline constexpr int HauteurObjetDomaineSansPotentiel = 80;
extern const QString ImageDomaineRessource;      // "BtnPeriodeRessource"
extern const QString ImageDomaineCours;          // "BtnPeriodeCours"
extern const QString ImageDomainePotentiel;      // "BtnPeriodePotentiel"
extern const QString ImageDomainePeriodeActive;  // "BtnPeriodePeriodeActive"

// The main window's panel (not owned), nullptr until set.
TSXSkinObjetDomaine* ObjetDomainePrincipal();
void DefinirObjetDomainePrincipal(TSXSkinObjetDomaine* APanneau);
// What lays the main window's container out again; empty until the main window sets it.
void DefinirSurPreRedimensionnementObjetDomaine(std::function<void()> AProcedure);

namespace TSingletonObjetDomaine {

// With mobile courses the table is 0, 1, 2, 3, 4; without, 0, 1, −1, 2, 3.
void InitialiserRangDomaine(bool AvecCoursMobile);
// Rebuilds the main panel: 4 rows 88 pixels high with potential, else 3 rows 80 high; the
// resource row keeps its weeks, greyed weeks, mask, label, options and value handler; the
// others are set afresh; the panel's first day is ABase's once a base is loaded (none given: it
// is left). APlacementJourFerie has no effect. Nothing without a panel.
void InitialiserObjetDomaine(const TBaseXiOV* ABase, bool AvecPotentiel, bool AvecEditionDomaine,
                             bool AvecEditionValeur, int32_t ACouleurSelection, bool APlacementJourFerie);
// The row labels again in the current language (the potential label only on 4 rows); the
// resource row takes the generic label.
void ReinialiserLibellesTitres();

} // namespace TSingletonObjetDomaine

// ---- set-up routines of week panels and editors

// Left-justified, fonts of 8 points (numbers 7), no style, mode meDomainePlusAlt; with a base
// AFeriesDe, the weeks that are entirely holidays in it are marked, their letter drawn white
// (null: none marked).
void ParametrerEditeurDomaine(TSXSkinCustomDomaine& AEditeur, TBaseXiOV* AFeriesDe);
// The row count, separators on and of that height, panel fonts of 8 points, no bevels, month
// information on; the second calendar button off when nobody handles it.
void ParametrerObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait);
void ParametrerObjetDomaineEtEditeurs(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait,
                                      TBaseXiOV* AFeriesDe);
// The selection colours, the editor's set-up and, when a name is given, the edit button's
// picture.
void AppliquerCouleursDomaine(TSXSkinCustomDomaine& AEditeur, int32_t ACouleur, TBaseXiOV* AFeriesDe,
                              const QString& ANomImage);
void AppliquerCouleursObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait, int32_t ACouleur,
                                   TBaseXiOV* AFeriesDe, const QString& ANomImage);
// The row's editor coloured, then its separator shown or hidden. Nothing for a row the panel
// does not have.
void ParametrerLigneDomaine(TSXSkinObjetDomaine& APanneau, int ARang, bool AAvecTrait, int32_t ACouleur,
                            TBaseXiOV* AFeriesDe, const QString& ANomImage);

// Back to the start: the table without potential, no panel, no layout routine.
void ReinitialiserObjetDomaine();

} // namespace orv
