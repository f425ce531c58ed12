#include "printing/cibleemail/FabriqueImagesPages.h"

#include "printing/moteur/Rapport.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QBuffer>

#include <algorithm>

namespace orv {

int32_t TypeLimitesImagesPages::Fils() const
{
    return NombreFils > 0 ? NombreFils : int32_t(std::max(1u, std::thread::hardware_concurrency()));
}

int32_t TypeLimitesImagesPages::Avance() const
{
    return PagesDAvance > 0 ? PagesDAvance : 2 * Fils();
}

TFabriqueImagesPages::TFabriqueImagesPages(const TypeLimitesImagesPages& ALimites)
    : FNombreFils(ALimites.Fils()), FAvance(ALimites.Avance())
{
}

TFabriqueImagesPages::~TFabriqueImagesPages()
{
    // The pages no thread took are not drawn; those being drawn are waited for, since they read
    // pages their owner frees after this.
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FArret = true;
        FAFaire.clear();
    }
    FATravailler.notify_all();
    for (std::thread& f : FFils)
        f.join();
}

void TFabriqueImagesPages::Ajouter(const TPageEnregistree* APage, QSize ATaille, TReception ARecevoir)
{
    while (!FDonnes.empty() && int32_t(FDonnes.size()) >= FAvance)
        RendreLePlusAncien();
    auto travail = std::make_shared<TTravail>();
    travail->Page = APage;
    travail->Taille = ATaille;
    travail->Recevoir = std::move(ARecevoir);
    FDonnes.push_back(travail);
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FAFaire.push_back(std::move(travail));
    }
    // A thread more while there are fewer than pages out: a short mailing starts only those it
    // uses.
    if (int32_t(FFils.size()) < std::min(FNombreFils, int32_t(FDonnes.size())))
        FFils.emplace_back([this] { Travailler(); });
    else
        FATravailler.notify_one();
}

void TFabriqueImagesPages::Terminer()
{
    while (!FDonnes.empty())
        RendreLePlusAncien();
}

void TFabriqueImagesPages::RendreLePlusAncien()
{
    const std::shared_ptr<TTravail> travail = std::move(FDonnes.front());
    FDonnes.pop_front();
    {
        std::unique_lock<std::mutex> verrou(FVerrou);
        FFait.wait(verrou, [&] { return travail->Fait; });
    }
    // A page whose encoding failed raises here; the pages after it are dropped with the threads.
    if (travail->Erreur)
        std::rethrow_exception(travail->Erreur);
    if (travail->Recevoir)
        travail->Recevoir(std::move(travail->Png));
}

void TFabriqueImagesPages::Travailler()
{
    for (;;) {
        std::shared_ptr<TTravail> travail;
        {
            std::unique_lock<std::mutex> verrou(FVerrou);
            FATravailler.wait(verrou, [&] { return FArret || !FAFaire.empty(); });
            if (FArret)
                return;
            travail = std::move(FAFaire.front());
            FAFaire.pop_front();
        }
        QByteArray png;
        std::exception_ptr erreur;
        try {
            QBuffer flux(&png);
            flux.open(QIODevice::WriteOnly);
            if (travail->Page)
                TRapport::EcrireImagePage(*travail->Page, travail->Taille, flux);
        } catch (...) {
            erreur = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> verrou(FVerrou);
            travail->Png = std::move(png);
            travail->Erreur = erreur;
            travail->Fait = true;
        }
        FFait.notify_all();
    }
}

} // namespace orv
