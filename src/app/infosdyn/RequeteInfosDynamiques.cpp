#include "app/infosdyn/RequeteInfosDynamiques.h"

#include "app/infosdyn/CacheInfosDynamiques.h"
#include "app/infosdyn/CheminXml.h"
#include "app/infosdyn/ClientSoapInfos.h"

#include <QDomDocument>
#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <exception>
#include <thread>

namespace orv {

void TEtatRequeteInfosDyn::Abandonner()
{
    {
        std::lock_guard<std::mutex> l(FVerrouFin);
        FContexteFin = nullptr;
        FAvisFin = nullptr;
    }
    FAbandon = true;
    // A write under way ends before the manager goes; none starts afterwards.
    std::lock_guard<std::mutex> attente(Verrou);
}

bool TEtatRequeteInfosDyn::AttendreFin(int32_t AMs)
{
    std::unique_lock<std::mutex> l(FVerrouFin);
    return FFin.wait_for(l, std::chrono::milliseconds(AMs), [this] { return FTermine.load(); });
}

void TEtatRequeteInfosDyn::DefinirAvisFin(QObject* AContexte, std::function<void()> AAvis)
{
    std::lock_guard<std::mutex> l(FVerrouFin);
    FContexteFin = AContexte;
    FAvisFin = std::move(AAvis);
}

void TEtatRequeteInfosDyn::Terminer()
{
    {
        std::lock_guard<std::mutex> l(FVerrouFin);
        FTermine = true;
        // Posted under the lock: the manager cannot let its context go meanwhile (Abandonner
        // takes the same lock first); a notice still queued when it goes is dropped with it.
        if (FContexteFin && FAvisFin)
            QMetaObject::invokeMethod(FContexteFin, FAvisFin, Qt::QueuedConnection);
    }
    FFin.notify_all();
}

namespace {

void ExecuterRequete(const TParametresRequeteInfosDyn& AParametres, TEtatRequeteInfosDyn& AEtat)
{
    QDomDocument cache;
    const bool avecCache = ChargerCacheInfosDyn(AParametres.FichierCache, cache);
    QString styleVersion;
    QString date;
    if (avecCache) {
        styleVersion = ValeurNoeud(cache, QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style/@version"));
        date = ValeurNoeud(cache, QStringLiteral("/cache_infosdyn/InfosDynamiques/LastBuiltDate/text()"));
    }
    const QString demande =
        DemandeInfosDynXml(AParametres.Demande, styleVersion, AParametres.Reglages.CleMagique, date);
    const TResultatSoap r = AppelerServiceInfos(AParametres.Reglages, AParametres.Adresse,
                                                QStringLiteral("DemanderInfosDynamiques"), demande);
    if (!r.Succes || AEtat.Abandonnee())
        return;
    std::lock_guard<std::mutex> verrou(AEtat.Verrou);
    if (AEtat.Abandonnee())
        return;
    QDomDocument nouveau;
    // An answer that cannot be read leaves the cache as it was.
    if (!IntegrerReponseInfosDyn(r.Reponse, avecCache ? &cache : nullptr, nouveau))
        return;
    SauverCacheInfosDyn(nouveau, AParametres.FichierCache);
}

} // namespace

void LancerRequeteInfosDyn(TParametresRequeteInfosDyn AParametres, std::shared_ptr<TEtatRequeteInfosDyn> AEtat)
{
    // The worker holds its own reference: the state lives as long as either side needs it.
    std::thread([etat = std::move(AEtat), p = std::move(AParametres)] {
        try {
            ExecuterRequete(p, *etat);
        } catch (...) {
            // Nothing of the news is ever reported: the program runs as if there were none.
        }
        etat->Terminer();
    }).detach();
}

} // namespace orv
