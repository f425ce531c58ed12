#pragma once
// What a caller does with the refusals of the steps it runs: it keeps the first one, or gathers
// the distinct reasons, to tell them once at the end; or it tells a refusal at once and goes on
// only after a success.
//
//   TStatut refus;
//   for (uint32_t r : ressources)
//       GarderPremierRefus(refus, Modifier(r));
//
//   QStringList raisons;
//   for (uint32_t t : types)
//       if (const TStatut s = Modifier(t); !s)
//           AjouterRaisonDistincte(raisons, s.Message());
//
//   if (ReussiSinonDire(Modifier(r), [&](const QString& M) { Alerter(M); }))
//       touche = tvRetour;
//
//   Informer(TexteAvecRaison(MsgAucunCoursModifie(), refus));  // the text, then the reason below
//
// Threads: any; nothing is kept.

#include "platform/rtl/Statut.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace orv {

// Keeps in ARefus the first failure met.
inline void GarderPremierRefus(TStatut& ARefus, const TStatut& AStatut)
{
    if (ARefus && !AStatut)
        ARefus = AStatut;
}

// Each reason kept once, in the order met; an empty one left out.
inline void AjouterRaisonDistincte(QStringList& ARaisons, const QString& ARaison)
{
    if (!ARaison.isEmpty() && !ARaisons.contains(ARaison))
        ARaisons << ARaison;
}

// Hands a failure's message to ADire; whether AStatut is a success.
template <class F>
bool ReussiSinonDire(const TStatut& AStatut, F&& ADire)
{
    if (!AStatut)
        std::forward<F>(ADire)(AStatut.Message());
    return AStatut.EstSucces();
}

// ATexte, then ARaison on a line of its own when there is one: how a screen tells what did not
// happen and why.
inline QString TexteAvecRaison(const QString& ATexte, const QString& ARaison)
{
    return ARaison.isEmpty() ? ATexte : ATexte + QStringLiteral("\r\n") + ARaison;
}

// The same with a step's status: a success adds nothing.
inline QString TexteAvecRaison(const QString& ATexte, const TStatut& AStatut)
{
    return AStatut ? ATexte : TexteAvecRaison(ATexte, AStatut.Message());
}

} // namespace orv
