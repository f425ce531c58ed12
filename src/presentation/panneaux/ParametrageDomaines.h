#pragma once
// The set-up routines of week panels and editors: the colours, pictures, fonts and separators
// that give every week panel of the program (the main window's, the calendars', the export and
// print dialogs') the same look.
//
//   AppliquerCouleursObjetDomaine(1, panneau, 0, CouleurDomaineRessource, nullptr, ImageDomaineRessource);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TSXSkinCustomDomaine;
class TSXSkinObjetDomaine;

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

// The panel's editor of that row (from 1); none for a row the panel does not have.
TSXSkinCustomDomaine* EditeurDeLaLigne(TSXSkinObjetDomaine& APanneau, int32_t ARang);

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

} // namespace orv
