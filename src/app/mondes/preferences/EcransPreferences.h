#pragma once
// The placement preferences, the page of the gaps between courses, the list pages, the general
// display, print and planning pages, and the preferences window in the program: one family over a
// world made for the program's life (the pages' world, over the base the source answers, read at
// each call). The pages are registered under their class names so that the preferences and
// settings windows show them, and the preferences window is the form the preferences menu and
// OuvrirFenetrePreferences open while the family's world lives; all of it is withdrawn when the
// family goes.
//
//   (void)familles.Ajouter(CreerEcransPreferences(TRegistreClassesCadres::Programme(), contexte));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IMondeReductionListe;
class TRegistreClassesCadres;
struct IDefinitionImpressionOV;
struct TContexteChangementDeLangue;

// What the family is handed by start-up.
struct TContexteEcransPreferences
{
    // The course sheet window (nil when none), which the preferences window keeps hidden.
    std::function<QWidget*()> FicheCours;
    // The open base (null between bases).
    TSourceBase Base;
    // What the language page switches the interface with, asked each time the page is made
    // (none: the page stays a placeholder).
    std::function<TContexteChangementDeLangue()> Langue;
    // The content-reduction frame's world of the general display page, kept for the program's
    // run (none: the page shows no reduction frame).
    std::shared_ptr<IMondeReductionListe> Reduction;
    // The application's print catalogue, whose common print options the general print page
    // edits (null: the page edits none).
    IPtr<IDefinitionImpressionOV> Catalogue;
};

// ARegistre outlives the family.
Possede<TFamilleEcrans> CreerEcransPreferences(TRegistreClassesCadres& ARegistre, TContexteEcransPreferences AContexte);

// The course lists' "ColCoursRespecterPause" column shown or hidden in the column catalogue of
// ABase, and the current course or booking-request list laid out again; nothing between bases
// (ABase null).
void AfficherColonneRespecterPauseProgramme(const TBaseXiOV* ABase, bool AVisible);

} // namespace orv
