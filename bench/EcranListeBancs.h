#pragma once
// What the list screens' benchmarks share: a list screen made offscreen over its test world as
// the program lays it out at 1,200 × 800 (made, InitialiserListe, ActualiserListe), and the
// timing of that making together with the first paint of the list.
//
//   auto e = bench::EcranListeBanc<TFicheListeSalle>(*monde);
//   bench::InitialiserEtPeindreBanc<TFicheListeSalle>(AEtat, *monde);

#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>

namespace orv::bench {

template <class TEcran, class TMonde>
Possede<TEcran> EcranListeBanc(TMonde& AMonde)
{
    Possede<TEcran> e(TImplFrameAffichage::Construire<TEcran>(nullptr, AMonde));
    QRect r(0, 0, 1200, 800);
    e->RetaillerAffichage(nullptr, r);
    e->InitialiserListe();
    e->ActualiserListe();
    return e;
}

// Each iteration makes the screen over AMonde and paints it once; the screen goes at its end.
template <class TEcran, class TMonde>
void InitialiserEtPeindreBanc(benchmark::State& AEtat, TMonde& AMonde)
{
    QImage image(1200, 800, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        auto e = EcranListeBanc<TEcran>(AMonde);
        QPainter peintre(&image);
        e->render(&peintre);
    }
    ExigerPeinture(AEtat, image);
}

} // namespace orv::bench
