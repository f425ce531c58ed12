/*
 * Queues committed modification commands and executes them in arrival order, alone or grouped,
 * through the asynchronous behaviour. AjouterCommandesModif fills the queue and has
 * EnvoyerNotifications take some off whenever the threshold is exceeded. Between
 * CommencerTraitementReseau and TerminerTraitementReseau the rest stays queued and the two
 * counters run on from call to call; outside such a pair, each call flushes, traces and resets
 * them.
 */
#include "data/reseau/NotifiantReseau.h"

#include "core/trace/TraceSimple.h"
#include "data/reseau/Messages.h"
#include "platform/rtl/Possede.h"

#include <QElapsedTimer>

#include <limits>

namespace orv {

namespace {
const QString KTraceLenteurs = QStringLiteral("LenteursImportOzM");
} // namespace

TNetNotifiantReseau::TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales)
    : FAutorisationsSpeciales(aAutorisationsSpeciales)
{
    // The threshold must be set first: SetNbNotifications compares with FSeuil, which starts at 0,
    // and would otherwise refuse the value.
    SetSeuil(aSeuil);
    SetNbNotifications(aNbNotifications);
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::SetSeuil(int32_t AValeur)
{
    if (AValeur <= 0)
        return;
    FSeuil = AValeur;
    // Keeps FNbNotifications no greater than FSeuil: with 10 and 8, lowering the threshold to 6
    // makes both 6.
    if (FNbNotifications > FSeuil)
        SetNbNotifications(FSeuil);
}

void TNetNotifiantReseau::SetNbNotifications(int32_t AValeur)
{
    if (AValeur > 0 && AValeur <= FSeuil)
        FNbNotifications = AValeur;
}

void TNetNotifiantReseau::AjouterCommandesModif(TListeCommandesModif ACommandes)
{
    if (!FTraitementReseauEnCours) {
        FNbModifications = 0;
        FTempsNotification = 0;
    }
    for (Possede<TCommandeModification>& commande : ACommandes) {
        FBuffer.push_back(std::move(commande));
        // Tested after each push, so one long list can leave in several batches.
        if (int32_t(FBuffer.size()) > FSeuil)
            EnvoyerNotifications(FNbNotifications);
    }
    if (!FTraitementReseauEnCours) {
        EnvoyerNotifications(0);
        TracerEtRemettreAZero();
    }
}

void TNetNotifiantReseau::CommencerTraitementReseau()
{
    FTraitementReseauEnCours = true;
    FNbModifications = 0;
    FTempsNotification = 0;
}

void TNetNotifiantReseau::TerminerTraitementReseau()
{
    EnvoyerNotifications(0);
    FTraitementReseauEnCours = false;
    TracerEtRemettreAZero();
}

void TNetNotifiantReseau::EnvoyerNotifications(int32_t ANbNotifications)
{
    QElapsedTimer chrono;
    chrono.start();
    IPtr<IResultat> resultat;
    if (ANbNotifications == 1) {
        if (!FBuffer.empty()) {
            Possede<TCommandeModification> commande = std::move(FBuffer.front());
            FBuffer.pop_front();
            commande->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
            ++FNbModifications;
        }
    } else if (!FBuffer.empty()) {
        // Reached for 0 as well as for 2 and more, so a final flush with a single command waiting
        // still sends a batch of one.
        Possede<TNotificationsReseau> lot(Creer<TNotificationsReseau>());
        // A batch holds n + 1 commands; 0 means no limit.
        int32_t n = ANbNotifications == 0 ? std::numeric_limits<int32_t>::max() : ANbNotifications;
        while (n >= 0 && !FBuffer.empty()) {
            ++FNbModifications;
            lot->AjouterSousCommande(std::move(FBuffer.front()));
            FBuffer.pop_front();
            --n;
        }
        lot->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
    }
    FTempsNotification += uint32_t(chrono.elapsed());
}

void TNetNotifiantReseau::TracerEtRemettreAZero()
{
    // Must precede the reset, since it reports both counters; it also runs when nothing was sent.
    TTraceSimple::FormatterEtTracer(KTraceLenteurs, reseau::MsgTempsNotification(),
                                    {FNbModifications, FTempsNotification}, 1);
    FNbModifications = 0;
    FTempsNotification = 0;
}

} // namespace orv
