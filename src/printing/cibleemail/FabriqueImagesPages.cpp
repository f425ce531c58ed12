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
    return PagesDAvance > 0 ? PagesDAvance : 8 * Fils();
}

int32_t TypeLimitesImagesPages::AvanceCourriels() const
{
    return CourrielsDAvance > 0 ? CourrielsDAvance : Fils();
}

TFabriqueImagesPages::TFabriqueImagesPages(const TypeLimitesImagesPages& ALimites)
    : FNombreFils(ALimites.Fils()), FAvance(ALimites.Avance()), FPartage(std::make_shared<TPartage>())
{
}

TFabriqueImagesPages::~TFabriqueImagesPages()
{
    // The pages no thread took are not drawn; those being drawn are waited for, since they read
    // pages their owner frees after this.
    {
        const std::lock_guard<std::mutex> verrou(FPartage->Verrou);
        FPartage->Arret = true;
        FPartage->AFaire.clear();
    }
    FPartage->ATravailler.notify_all();
    for (std::thread& f : FFils)
        f.join();
}

void TFabriqueImagesPages::Ajouter(const TPageEnregistree* APage, QSize ATaille, TReception ARecevoir)
{
    while (!FDonnes.empty() && int32_t(FDonnes.size()) >= FAvance)
        RendreLePlusAncien();
    auto travail = std::make_shared<TTravail>();
    if (APage)
        travail->Page = std::make_unique<const TPageEnregistree>(*APage);
    travail->Taille = ATaille;
    FDonnes.push_back({travail, std::move(ARecevoir)});
    {
        const std::lock_guard<std::mutex> verrou(FPartage->Verrou);
        FPartage->AFaire.push_back(std::move(travail));
    }
    // A thread more while there are fewer than pages out: a short mailing starts only those it
    // uses.
    if (int32_t(FFils.size()) < std::min(FNombreFils, int32_t(FDonnes.size())))
        FFils.emplace_back([partage = FPartage] { Travailler(partage); });
    else
        FPartage->ATravailler.notify_one();
}

void TFabriqueImagesPages::AjouterFait(QByteArray AOctets, TReception ARecevoir)
{
    // Never given to a thread: done already, behind the pages given before it.
    auto travail = std::make_shared<TTravail>();
    travail->Png = std::move(AOctets);
    travail->Fait.store(true, std::memory_order_relaxed);
    FDonnes.push_back({std::move(travail), std::move(ARecevoir)});
}

void TFabriqueImagesPages::Terminer()
{
    while (!FDonnes.empty())
        RendreLePlusAncien();
}

bool TFabriqueImagesPages::RendreUn()
{
    if (FDonnes.empty())
        return false;
    RendreLePlusAncien();
    return true;
}

void TFabriqueImagesPages::RendreLePlusAncien()
{
    const TDonne donne = std::move(FDonnes.front());
    FDonnes.pop_front();
    TTravail& travail = *donne.Travail;
    {
        std::unique_lock<std::mutex> verrou(FPartage->Verrou);
        FPartage->Fait.wait(verrou, [&] { return travail.Fait.load(std::memory_order_acquire); });
    }
    // A page whose encoding failed raises here; the pages after it are dropped with the threads.
    if (travail.Erreur)
        std::rethrow_exception(travail.Erreur);
    if (donne.Recevoir)
        donne.Recevoir(std::move(travail.Png));
}

void TFabriqueImagesPages::Travailler(const std::shared_ptr<TPartage>& APartage)
{
    TPartage& p = *APartage;
    for (;;) {
        std::shared_ptr<TTravail> travail;
        {
            std::unique_lock<std::mutex> verrou(p.Verrou);
            p.ATravailler.wait(verrou, [&] { return p.Arret || !p.AFaire.empty(); });
            if (p.Arret)
                return;
            travail = std::move(p.AFaire.front());
            p.AFaire.pop_front();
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
            const std::lock_guard<std::mutex> verrou(p.Verrou);
            TTravail* t = travail.get();
            t->Png = std::move(png);
            t->Erreur = erreur;
            // The calling thread holds the page until it sees it done: it frees it.
            travail.reset();
            t->Fait.store(true, std::memory_order_release);
        }
        p.Fait.notify_all();
    }
}

} // namespace orv
