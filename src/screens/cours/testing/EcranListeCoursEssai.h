#pragma once
// For the tests of the course list: the course list screen over a test world, laid out at
// 900 x 500 with its rows read, as the program shows it; the compulsory-attendance list when
// asked. The caller owns the screen.
//
//   test::TMondeListeCoursEssai m;
//   Possede<TFicheListeCours2> ecran(test::OuvrirListeCoursEssai(m));
//
// Threads: one thread, the test's.

#include "display/cadres/ImplFrameAffichage.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"

#include <QRect>

namespace orv::test {

inline TFicheListeCours2* OuvrirListeCoursEssai(TMondeListeCoursEssai& AMonde, bool AAppelOblig = false)
{
    TFicheListeCours2* e = AAppelOblig ? TImplFrameAffichage::Construire<TFicheListeCoursAppelOblig>(nullptr, AMonde)
                                       : TImplFrameAffichage::Construire<TFicheListeCours2>(nullptr, AMonde);
    e->resize(900, 500);
    QRect r(0, 0, 900, 500);
    e->RetaillerAffichage(nullptr, r);
    e->InitialiserListe();
    e->ActualiserListeCours(false);
    return e;
}

} // namespace orv::test
