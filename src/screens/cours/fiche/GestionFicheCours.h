#pragma once
// The program's one course sheet window and its four operations: show (optionally keeping a
// screen zone clear), refresh, hide, and the redraw of its lists. The window is made at the
// first show or when a base's user settings are loaded (PreparerFenetre), hidden, as a tool
// window of the main window, and lives until this object or the main window goes. Refreshing or
// hiding before it is made does nothing.
//
// The sheet's model is the open base's, which a new base replaces: the object reads it from its
// source each time and the window forgets a model that is no longer the source's.
//
//   TGestionFicheCours fiche([] { return fenetrePrincipale; }, [] { return modele; });
//   fiche.AfficherFicheCours(true);
//
// Threads: the user-interface thread only.
//
// The course sheet window:
// `TFicheCours` is the one floating course sheet: a window over the course-sheet model
// (`TypeFicheCours` of `operations/fiche`) that it only reads. `TGestionFicheCours` holds it and
// offers the four program-wide operations (show, show keeping a zone clear, refresh, hide) and the
// redraw of its lists; start-up (`TOperationsCoursDemarrage`) owns that object and hands it to the
// course operations' screens and week edits
// (`TContexteOperationsCoursProgramme::DefinirFicheCours`), so "Réactiver la fiche cours" and every
// operation that shows the sheet reach the real window. Decisions:
//
// - **A tool window of the main window** (`Qt::Tool`, frameless, parented to the program's main
//   form): it stays above the main window only, never above other programs, and goes with it. It is
//   made at the first show; refresh, hide and redraw before that do nothing.
//
// - **The model is asked, not kept.** The window reads the open base's sheet from a source at each
//   use and forgets a model that is no longer the source's (a base was closed or read again), so no
//   paint reaches a freed sheet. A line's week editor is a child of its list carried by its rubric
//   (`IEditeurDomaineRubrique`) behind a guarded pointer: whichever of the rubric and the window
//   goes first, the other finds it gone.
//
// - **Geometry in plain functions** (`DispositionFicheCours.h`): the width from the widest label,
//   marker column and header, the smallest height from the lists, the outline as a `QPainterPath`
//   made into the window mask, where a press sizes or drags, and where the sheet goes when it meets
//   the zone to keep clear or leaves the main window's monitor. Their figures are one record
//   (`TParametresFicheCours`).
//
// - **Drag and height by the window system first** (`QWindow::startSystemMove`,
//   `startSystemResize(Qt::BottomEdge)`); when it does not take them (no window manager, the
//   offscreen platform) the window follows the mouse itself. The width is fixed; only the bottom
//   edge and the grip size the height.
//
// - **The header** (`EnteteFicheCours.h`) is computed apart from the labels. A single course deleted
//   meanwhile re-initialises the model and the title then says that there is no course. The title
//   shows the course number on the developer flag `NumeroCoursDansFicheCours`.
//
// - **The sheet and the week panel as the grids' subscribers.** `TAbonneDiagnosticFicheCours` (held
//   by `TGestionFicheCours`, counted because grids keep their subscribers) puts marked courses on
//   the sheet, takes out those no block marks any more, empties and hides the sheet on a complete
//   deselection and keeps the drag state (`TEtatDragFiche`). The grid that sent the last diagnosis
//   is a plain pointer cleared by the grid's destruction notice, with its context. `TObjetDomaineOV`
//   (`screens/cours/domaine`) writes the marks of the main window's week panel (laid out by the
//   main window's `TObjetDomainePrincipal`) from the same notifications and the pointer's cell; it
//   owns no widget, so it works on whichever panel its context answers. Start-up
//   (`TOperationsCoursDemarrage::AbonnesGrilles`) gives both to the grids; everything they read or
//   call (the sheet, the diagnosis, the user's weeks, the course list's selection, the calendars,
//   the menu pass's panel flags) comes in a context record of functions, so the tests hand in the
//   small test base and a grid context of their own.
//
// - **Markers are computed, not kept.** `CalculerMarqueursRubrique` answers a line's markers from
//   the drag state and the diagnosis (set arithmetic on week sets); the window paints them in the
//   marker column and sizes that column after the line with the most markers.
//
// - **Line commands** (`TCommandesFicheCours`): what is allowed (the subject line never removed,
//   rooms only without the right to modify courses, nothing when released over the lists) and which
//   operation runs are decided here; the operations (removal of resources, cancellation of requests,
//   the drop on a grid frame, the criteria dialog, memo, e-mail and SMS) are the program's, handed
//   in `TContexteCommandesFicheCours`. A line opened for editing (a double click, or the creation
//   row) is edited by the sheet commands of the open base (`EditerRubriqueFicheCours`) when the
//   current display offers it, the user may (a room line also without the right to modify courses)
//   and the sheet's editable weeks meet the session's; the weekly planning does not offer it yet
//   (its list's creation and modification modes are not told). E-mail and SMS go through
//   `IEnvoiMailFicheCours` and `IPublipostageSMSFicheCours`; until the mailing layers answer them,
//   the e-mail command says that no recipient has an address and the SMS command is not offered.
//
// - **Not built yet**: the title buttons other than close, legend and expand (the e-mail, SMS and
//   memo commands exist without their buttons), the context menu, the line hints and colours of a
//   drag in the window (computed by `CouleurLigneDrag`, not drawn yet), the synchronisation of the
//   other lists' current resources (it needs the course list screen), the site and capacity marks of
//   the labels, the skin pictures.
//
// - **Build cost**: `GestionFicheCours.h` includes no Qt Widgets header, so the course operations'
//   program side includes it alone; the window's header is included by its tests and the holder.
//   `ObjetDomaineOV.h`, `AbonneDiagnosticFicheCours.h` and `CommandesFicheCours.h` include no Qt
//   Widgets header either (forward declarations of the panel, the window and the menu).

#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/ParametresFicheCours.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class IFenetreFicheCours;
class TAbonneDiagnosticFicheCours;
class TCommandesFicheCours;
struct TContexteCommandesFicheCours;
class TFicheCours;
class TypeFicheCours;

class TGestionFicheCours
{
public:
    using TSourceFenetrePrincipale = std::function<QWidget*()>;
    using TSourceModele = std::function<TypeFicheCours*()>;

    TGestionFicheCours(TSourceFenetrePrincipale AFenetrePrincipale, TSourceModele AModele,
                       const TParametresFicheCours& AParametres = {});
    ~TGestionFicheCours();
    TGestionFicheCours(const TGestionFicheCours&) = delete;
    TGestionFicheCours& operator=(const TGestionFicheCours&) = delete;

    // Makes the window, hidden, when it does not exist yet: a base's user settings were loaded,
    // so that the refreshes that follow find it.
    void PreparerFenetre();
    // Nothing happens without a model (no base open).
    void AfficherFicheCours(bool AMasquerSiVide);
    void AfficherFicheCoursEnEvitantZone(bool AMasquerSiVide, const QRect& AZone);
    void ActualiserFicheCours();
    void MasquerFicheCours();
    void RedessinerFicheCours();

    bool FenetreVisible() const;
    std::vector<uint32_t> RubriquesSelectionnees() const;
    // Null before the first show and after the main window took the window with it.
    TFicheCours* Fenetre() const;
    IFenetreFicheCours* FenetreFicheCours() const;
    // The sheet as the grids' subscriber (it lasts as long as this object): showing, repainting
    // and keeping clear of a zone go to the window; the rest of its context is the program's.
    TAbonneDiagnosticFicheCours& AbonneGrilles() const;
    // What the commands of the lines call (the program fills it before the first show); the
    // commands themselves, made with the window (null before).
    TContexteCommandesFicheCours& ContexteCommandes() const;
    TCommandesFicheCours* Commandes() const;

private:
    TFicheCours* Creer();

    struct TEtat;
    Possede<TEtat> FEtat;
};

} // namespace orv
