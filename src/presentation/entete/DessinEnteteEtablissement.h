#pragma once
// The establishment's letter header drawn into a rectangle of a canvas: the rectangle filled
// white, the logo at its sizes (given in the 252 × 84 header box and scaled to the rectangle)
// when shown, the frame when shown, and the five text lines in their fonts, sizes and styles to
// the right of the logo or below it, aligned as the block says. The settings preview and the
// letters draw with it.
//
//   DessinerEnteteEtablissement(*base.ParametresEtablissementEntete(), peintre, QRect(0, 0, 252, 84));
//
// The settings window and the establishment pages:
// - `TFicheParametresPrincipaleNouvelle` (`screens/parametres/fenetre`) is the settings window of
//   the program: the landed modal form with its measures (`TDimensionsFicheParametres`: 1000 × 610,
//   snapped to 780 × 600 as a whole when made smaller, the course sheet hidden every 300 ms), no
//   closing while an in-place input runs, and, once hidden, what the program hands it in
//   `TContexteFicheParametres` (the current display, the course or teacher list's columns, the
//   calendars). `AfficherFicheParametres` updates the engine's groups, then goes to the branch and
//   tab asked when the tree holds them and the user may see them (else the engine stays where it
//   was); a failure while the window is made or shown is told in a message box, never dropped. Below
//   the screens, `display/parametres` keeps `FenetreParametresProgramme()` (as
//   `FenetrePreferencesProgramme()` for the preferences window): the establishment family
//   (`CreerEcransEtablissement`, `app/mondes/etablissement`, one of start-up's families) registers
//   the window there while its world lives, so that the settings menu and `OuvrirFenetreParametres`
//   open it, and withdraws it when it goes.
//
// - The establishment pages (`screens/parametres/etablissement`: identity, letter header, students
//   and curricula, SMS) read and write through `IMondeEtablissement`, which
//   `CreerMondeEtablissementProgramme` answers over the open base and `MondeEtablissementEssai.h`
//   with spies. Every write goes through `EcrireEtablissement`: a refused write is told with the
//   service's reason and the page shows the stored value again; nothing is raised into the event
//   loop. The identity page pads the first address line to 40 characters before the second line,
//   whichever line was typed. The students module's own procedures are answered by the program's
//   world with one question until the students lists build them. The kinds' chooser is a pop-up menu
//   of the program's world.
//
// - `DessinerEnteteEtablissement` (`presentation/entete`) draws the letter header into a rectangle,
//   clipped to it; the header page's preview and, later, the letters draw with it. A font the
//   printer lacks leaves its combo without a choice, and that empty choice is never sent as a font.
//
// - The screen tour takes `--moteur parametres|preferences` and walks that window's pages, the
//   window shown over its engine (CTest: `TourEcransParametres`, which fails unless the four
//   establishment pages are shown for real, and `TourEcransPreferences`).

class QPainter;
class QRect;

namespace orv {

class TParametresEtablissementEntete;

// The header box the sizes are given in.
inline constexpr int LargeurBoiteEntete = 252;
inline constexpr int HauteurBoiteEntete = 84;

// ATailleVerticale, ATailleHorizontale: the logo's sizes in the header box; −1 takes the block's.
void DessinerEnteteEtablissement(const TParametresEtablissementEntete& AEntete, QPainter& APeintre, const QRect& ARect,
                                 int ATailleVerticale = -1, int ATailleHorizontale = -1);

} // namespace orv
