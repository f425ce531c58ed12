#pragma once
// For tests: a fake service's or world's record of the writes it was asked, one short line a call
// ("ModifierCP 75001": the operation and its value), with the operations named in Refuser
// refused, as a server refuses a write: Noter raises the server's text, Accepter answers false
// for a fake that tells a refusal by a status.
//
//   test::TJournalOperationsEssai Journal;
//   Journal.Refuser << QStringLiteral("ModifierCP");
//   Journal.Noter(QStringLiteral("ModifierCP"), QStringLiteral("75001"), [&] { Etab.CP = ...; });

#include "platform/rtl/Exception.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace orv::test {

// The text of a refused write, as the fakes' server gives it.
inline QString RaisonRefusEssai()
{
    return QStringLiteral("Refusé par le serveur");
}

class TJournalOperationsEssai
{
public:
    QStringList Appels;
    // Operation names ("ModifierCP", "ModifierSauvegardeActive"…) that are refused.
    QSet<QString> Refuser;

    // Notes the call; false when the operation is refused.
    bool Accepter(const QString& AOperation, const QString& AValeur = QString())
    {
        Appels << (AValeur.isEmpty() ? AOperation : AOperation + QLatin1Char(' ') + AValeur);
        return !Refuser.contains(AOperation);
    }

    // Notes the call; a refused one raises with the server's text.
    void Noter(const QString& AOperation, const QString& AValeur = QString())
    {
        if (!Accepter(AOperation, AValeur))
            throw Exception(RaisonRefusEssai());
    }

    // Notes the call, then AEcrire changes the fake's record unless the operation was refused.
    template <class F>
    void Noter(const QString& AOperation, const QString& AValeur, F AEcrire)
    {
        Noter(AOperation, AValeur);
        AEcrire();
    }
};

} // namespace orv::test
