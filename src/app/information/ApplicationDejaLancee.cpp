/*
 * Turns the caller's name into a slot name, tests that slot and reduces the three states
 * TesterInstance may report to a yes or no. Only an occupied slot answers true. The log and the
 * journal quote the same slot text that was tested.
 */
#include "app/information/ApplicationDejaLancee.h"

#include "app/information/Messages.h"

#include "runtime/application/InstanceUnique.h"
#include "runtime/application/JournauxEvenements.h"

#include "core/objet/DictionnaireExtensions.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogInstance, "orv.instance")

// Both the semaphore's and the window class's names were held in 255-byte buffers.
constexpr qsizetype LongueurMaxNomSlot = 126;

// The file-name part of the title: the text after its last backslash or colon.
QString PartieNomFichier(const QString& ATitre)
{
    // With no separator both searches give -1, so mid(0) keeps the whole title; in
    // "C:\Programmes\Essai" the last backslash wins over the colon.
    const qsizetype i = std::max(ATitre.lastIndexOf(QLatin1Char('\\')), ATitre.lastIndexOf(QLatin1Char(':')));
    return ATitre.mid(i + 1);
}

} // namespace

QString NomSlotInstance(const QString& ANom)
{
    const QString nom = ANom.isEmpty() ? PartieNomFichier(QGuiApplication::applicationDisplayName()) : ANom;
    // The cut comes after the 7-character prefix, so 119 characters of the name count; names alike
    // that far share one slot.
    return (QStringLiteral("Global\\") + nom).left(LongueurMaxNomSlot);
}

bool ApplicationDejaLancee(const QString& ANom, const QString& ANomClasse)
{
    const QString slot = NomSlotInstance(ANom);
    switch (TesterInstance(slot, ANomClasse)) {
    case TypeEtatInstance::Occupee:
        return true;
    case TypeEtatInstance::Impossible: {
        const QString texte = information::MsgInstanceImpossible().arg(slot);
        qCWarning(LogInstance).noquote() << texte;
        // With no journal extension registered, the log line above is the only trace.
        if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
            journaux->TracerEvenement(QStringLiteral("Application"), QStringLiteral("Avertissement"), texte, QString(), 1);
        return false;
    }
    case TypeEtatInstance::Libre:
        break;
    }
    return false;
}

} // namespace orv
