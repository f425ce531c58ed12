/*
 * Resolves the locale to a module path, fetches the module on a worker thread when it is absent
 * and an update address is configured, then loads it. Worker and caller share one state object:
 * the waiting callback polls its end flag and may raise its abandon flag. The thread is joined
 * before the outcome is read, so a fetched module is loaded only if its transfer succeeded and was
 * not abandoned.
 */
#include "app/demarrage/LangueDemarrage.h"

#include "app/demarrage/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ChangementDeLangue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace orv {

bool ChargerLangueDemarrage(const std::optional<QLocale>& ALocale, const TAttenteTransfertLangue& AAttente)
{
    const QString module = TChangementDeLangue::NomModulePourLaLocale(ALocale, true);
    if (module.isEmpty())
        return false;
    const QString adresse = TChangementDeLangue::CheminMiseAJour();
    if (!QFileInfo::exists(module) && !adresse.isEmpty()) {
        // Shared with the worker, which may still be finishing its step when the box is closed.
        struct TTransfert
        {
            std::atomic<bool> Abandon{false};
            std::atomic<bool> Termine{false};
            // Not atomic: the worker writes it before raising Termine, and the caller reads it
            // only after wait().
            bool Reussi = false;
        };
        auto transfert = std::make_shared<TTransfert>();
        Possede<QThread> travail(QThread::create([transfert, module, adresse] {
            transfert->Reussi = TModuleDeRessources(module).MettreAJour(adresse, &transfert->Abandon);
            transfert->Termine = true;
        }));
        travail->start();
        if (AAttente)
            AAttente([transfert] { return transfert->Termine.load(); }, transfert->Abandon);
        else
            while (!transfert->Termine)
                QThread::msleep(10);
        travail->wait();
        // A cancel wins over a fetch that completed meanwhile: Abandon and Reussi both true still
        // return false.
        if (transfert->Abandon || !transfert->Reussi)
            return false;
    }
    return TChangementDeLangue::ChargerModuleDeRessources(module);
}

void AttenteTransfertParDialogue(const std::function<bool()>& ATermine, std::atomic<bool>& AAbandon)
{
    // With minimum and maximum both 0, Qt shows a busy indicator instead of a percentage.
    QProgressDialog boite(demarrage::TitreModuleLangue(), demarrage::Texte("SupConstAnnuler", QStringLiteral("Annuler")),
                          0, 0);
    boite.setWindowModality(Qt::ApplicationModal);
    boite.setMinimumDuration(0);
    boite.show();
    while (!ATermine()) {
        if (boite.wasCanceled()) {
            AAbandon = true;
            break;
        }
        // Without this the click on the cancel button would not be processed and wasCanceled()
        // would stay false.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

} // namespace orv
