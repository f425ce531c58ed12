#pragma once
// The choice of a set of course states in a small check-mark form: one line per state in the
// states' sort order, with its tick, picture and text. At least one state stays chosen; the
// caller's set changes only when the user validates.
//
//   TypeEnsembleEtatCours etats = parametres.EtatsAffiches;
//   if (ChoisirEtatsCours(etats)) ...
//
// TChoixEtatsCours is the choice behind the form (its table of lines, the working set and the
// three answers the form asks for); ChoisirEtatsCours makes the form and runs it.
// Threads: the user-interface thread only.
//
// Course states:
// `PresentationEtatsCours.h` gives each of the five course states its text key, picture and sort
// rank from one table (placed, to place, in failure, not placeable, imposed); the pictures come
// from the picture cache ("EtatEnEchec" is drawn by `scripts/images-controles` with the others), a
// value outside the five draws nothing. `ChoixEtatsCours.h` is the check-mark form that chooses a
// set of states: `TChoixEtatsCours` keeps the form's table and the working set (an empty set starts
// as placed only; the last ticked line cannot be unticked; the caller's set changes only on
// validation), `ChoisirEtatsCours` runs the form. The library sits on the editing floor so that
// prints and screens both reach it; only its form source includes Qt Widgets.

#include "platform/rtl/Possede.h"
#include "timetable/requetes/RequetesCours.h"

#include <memory>

class QWidget;

namespace orv {

class TFicheSelectionAvecCoche;
class TXiSelec;

class TChoixEtatsCours
{
public:
    // The working set starts as AEtats; an empty set becomes {Pose}.
    explicit TChoixEtatsCours(const TypeEnsembleEtatCours& AEtats);
    ~TChoixEtatsCours();
    TChoixEtatsCours(const TChoixEtatsCours&) = delete;
    TChoixEtatsCours& operator=(const TChoixEtatsCours&) = delete;

    // The form's table: empties it, then one line per state, ticked when in the working set.
    void Remplir();
    // A click on the table's current line: ticks an unticked line, unticks a ticked one unless
    // it is the only ticked line.
    void Basculer();
    // Takes every changed line into the working set.
    bool Valider();
    // The form's two drawn columns and options; the form's height for five lines.
    void PreparerFiche(TFicheSelectionAvecCoche& AFiche);

    TXiSelec& Table() { return *FTable; }
    const TypeEnsembleEtatCours& Etats() const { return FEtats; }

private:
    Possede<TXiSelec> FTable;
    TypeEnsembleEtatCours FEtats;
};

// Runs the form over AEtats; true and AEtats replaced when the user validated.
bool ChoisirEtatsCours(TypeEnsembleEtatCours& AEtats, QWidget* AParent = nullptr);

} // namespace orv
