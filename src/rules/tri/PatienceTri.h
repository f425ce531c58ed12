#pragma once
// The waiting box a long sort runs behind, handed in by whoever asked for the sort: the rules
// below the screens open no dialog. The caller shows the box with ATexte, runs ATri, and hides
// the box when ATri ends or raises; an empty function sorts without a box.
//
//   TrierLesCours(etat, contexte, aTrier, 0, [&](const QString& t, const std::function<void()>& f) {
//       ecran.ExecuterAvecPatience(t, f); }, true, false);
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

using TPatienceTri = std::function<void(const QString& ATexte, const std::function<void()>& ATri)>;

// ATri behind APatience with ATexte, or alone when APatience is empty.
inline void TrierAvecPatience(const TPatienceTri& APatience, const QString& ATexte, const std::function<void()>& ATri)
{
    if (APatience)
        APatience(ATexte, ATri);
    else
        ATri();
}

} // namespace orv
