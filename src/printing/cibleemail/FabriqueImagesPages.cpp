#include "printing/cibleemail/FabriqueImagesPages.h"

#include "printing/moteur/Rapport.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QBuffer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace orv {

int32_t TypeLimitesImagesPages::Fils() const
{
    return NombreFils > 0 ? NombreFils : std::max(1, QThread::idealThreadCount());
}

int32_t TypeLimitesImagesPages::Avance() const
{
    return PagesDAvance > 0 ? PagesDAvance : 2 * Fils();
}

TFabriqueImagesPages::TFabriqueImagesPages(const TypeLimitesImagesPages& ALimites)
    : FAvance(ALimites.Avance()), FFils(std::make_unique<QThreadPool>())
{
    FFils->setMaxThreadCount(ALimites.Fils());
}

TFabriqueImagesPages::~TFabriqueImagesPages()
{
    // The pages still queued are not drawn; those being drawn are waited for, since they read
    // pages their owner frees after this.
    FFils->clear();
    FFils->waitForDone();
}

void TFabriqueImagesPages::Ajouter(const TPageEnregistree* APage, QSize ATaille, TReception ARecevoir)
{
    while (!FEnCours.empty() && int32_t(FEnCours.size()) >= FAvance)
        RendreLaPlusAncienne();
    auto tache = std::make_shared<std::packaged_task<QByteArray()>>([APage, ATaille] {
        QBuffer flux;
        flux.open(QIODevice::WriteOnly);
        if (APage)
            TRapport::EcrireImagePage(*APage, ATaille, flux);
        return flux.data();
    });
    FEnCours.push_back({tache->get_future(), std::move(ARecevoir)});
    FFils->start(QRunnable::create([tache] { (*tache)(); }));
}

void TFabriqueImagesPages::Terminer()
{
    while (!FEnCours.empty())
        RendreLaPlusAncienne();
}

void TFabriqueImagesPages::RendreLaPlusAncienne()
{
    TEnCours plusAncienne = std::move(FEnCours.front());
    FEnCours.pop_front();
    // A page whose encoding failed raises here; the pages after it are dropped with the pool.
    QByteArray png = plusAncienne.Png.get();
    if (plusAncienne.Recevoir)
        plusAncienne.Recevoir(std::move(png));
}

} // namespace orv
