#pragma once
// A waiting box shown for as long as this object lives and hidden when it goes, also when the work
// it covers raises; nothing happens without a box (the dialogues made none, or none was asked).
//
//   {
//       const TPatienceVisible patience(dialogues.CreerFichePatience(titre, QString(), false, false, true));
//       travailler();
//   }   // hidden here, before any message about the work
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <utility>

namespace orv {

class TPatienceVisible
{
public:
    explicit TPatienceVisible(Possede<IFichePatience> AFiche) : FFiche(std::move(AFiche))
    {
        if (FFiche)
            FFiche->Afficher();
    }
    ~TPatienceVisible()
    {
        if (FFiche)
            FFiche->Masquer();
    }
    TPatienceVisible(const TPatienceVisible&) = delete;
    TPatienceVisible& operator=(const TPatienceVisible&) = delete;

private:
    Possede<IFichePatience> FFiche;
};

} // namespace orv
