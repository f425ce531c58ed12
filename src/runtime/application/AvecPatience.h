#pragma once
// The waiting box a long piece of work runs behind, handed in by whoever asked for the work, so
// that the rules and operations below the screens open no dialog themselves. The caller shows
// the box with ATexte, runs ATravail and hides the box when ATravail ends or raises; an empty
// function runs the work without a box. The program's is a box of its dialogues
// (AvecPatienceDes); a test hands in one that records.
//
//   const TAvecPatience patience = AvecPatienceDes(DonnerDialoguesApplication());   // the program
//   ExecuterSousPatience(APatience, Txt_(u"SupTriEnCours"), [&] { trier(); });      // the rule
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

class IDialoguesApplication;

using TAvecPatience = std::function<void(const QString& ATexte, const std::function<void()>& ATravail)>;

// ATravail behind APatience with ATexte, or alone when APatience is empty.
inline void ExecuterSousPatience(const TAvecPatience& APatience, const QString& ATexte,
                                 const std::function<void()>& ATravail)
{
    if (APatience)
        APatience(ATexte, ATravail);
    else
        ATravail();
}

// A waiting box of ADialogues (which must outlive the answer) titled ATexte, shown around the
// work and hidden when it ends or raises; the work runs alone when the dialogues make no box.
TAvecPatience AvecPatienceDes(IDialoguesApplication& ADialogues);

} // namespace orv
