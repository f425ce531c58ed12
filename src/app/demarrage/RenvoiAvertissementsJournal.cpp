/*
 * Hooks Qt's message handler for the lifetime of one guard object. The constructor swaps in
 * Renvoyer and keeps the handler it replaces; Renvoyer copies matching warnings to the journal,
 * then hands every message on. The destructor puts the old handler back.
 */
#include "app/demarrage/RenvoiAvertissementsJournal.h"

#include "core/objet/DictionnaireExtensions.h"
#include "runtime/application/JournauxEvenements.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

namespace orv {

namespace {

QtMessageHandler GPrecedent = nullptr;
bool GInstalle = false;

void Renvoyer(QtMsgType AType, const QMessageLogContext& AContexte, const QString& AMessage)
{
    // The journals belong to the user-interface thread; a warning of another thread goes to the
    // terminal only.
    if (AType == QtWarningMsg && AContexte.category &&
        TRenvoiAvertissementsJournal::Categories().contains(QString::fromLatin1(AContexte.category)) &&
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // A null extension skips only the journal; the message still goes on below.
        if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
            journaux->TracerEvenement(QStringLiteral("Application"), QStringLiteral("Avertissement"), AMessage,
                                      QString::fromLatin1(AContexte.category), 1);
    }
    if (GPrecedent)
        GPrecedent(AType, AContexte, AMessage);
}

} // namespace

const QStringList& TRenvoiAvertissementsJournal::Categories()
{
    // Built on the first call; C++ makes this initialisation thread-safe, which matters because
    // Renvoyer can run on any thread.
    static const QStringList categories = {QStringLiteral("orv.reglages"), QStringLiteral("orv.traduction"),
                                           QStringLiteral("orv.options")};
    return categories;
}

TRenvoiAvertissementsJournal::TRenvoiAvertissementsJournal()
{
    // A second guard made while one lives stays inert: FProprietaire remains false, so its
    // destructor leaves the handler alone.
    if (GInstalle)
        return;
    GInstalle = true;
    FProprietaire = true;
    GPrecedent = qInstallMessageHandler(&Renvoyer);
}

TRenvoiAvertissementsJournal::~TRenvoiAvertissementsJournal()
{
    if (!FProprietaire)
        return;
    qInstallMessageHandler(GPrecedent);
    GPrecedent = nullptr;
    GInstalle = false;
}

} // namespace orv
