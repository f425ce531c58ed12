#pragma once
// For the tests of the list prints that read their cells through the list on screen: that list,
// a screen of the kind (TFiche) over a world of its own, made when first asked at a size that
// shows its columns, and freed by the fixture (which empties the lists' infos the screen files
// its selection in, ReinitialiserInfosListes, around it).
//
//   test::TListeEcranEssai<TFichelisteMatiere> Ecran;
//   const TSXSkinListe* ListeEcran() override { return Ecran.Liste(MondeEcran); }
//   void TearDown() override { ...; Monde.Ecran.Liberer(); ReinitialiserInfosListes(); }
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"

#include <QRect>

namespace orv {

class TSXSkinListe;

namespace test {

template <class TFiche>
class TListeEcranEssai
{
public:
    // The screen's list over AMonde (the world of the first call); AMonde outlives the screen.
    template <class TMonde>
    const TSXSkinListe* Liste(TMonde& AMonde)
    {
        if (!FEcran) {
            FEcran.reset(TImplFrameAffichage::Construire<TFiche>(nullptr, AMonde));
            QRect r(0, 0, 900, 400);
            FEcran->RetaillerAffichage(nullptr, r);
            FEcran->InitialiserListe();
        }
        return FEcran->Liste();
    }
    void Liberer() { FEcran.reset(); }

private:
    Possede<TFiche> FEcran;
};

} // namespace test
} // namespace orv
