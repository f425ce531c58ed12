#pragma once
// For the sending tests of the e-mail window: a real SMTP server (aiosmtpd on the loopback) started
// in the test's temporary folder, and a world whose confirmed mail settings point at it, sender
// "Scolarité", all in hidden copy, with three students who have an address and a fourth whose
// address is blank. A test adds the other people it mails.
//
//   class EnvoiEssai : public test::TEnvoiEmailEssai {};
//   ... send through Monde ...
//   ASSERT_EQ(Recus().size(), 1);

#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/email/testing/MondeEmailEssai.h"

#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {

class TEnvoiEmailEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServeur = FairePossede<TServeurAiosmtpdEssai>(TServeurAiosmtpdEssai::TOptions{});
        QString erreur;
        ASSERT_TRUE(FServeur->Demarrer(FDossier.path(), &erreur)) << erreur.toStdString();
        Monde.Parametres.Confirmes = true;
        Monde.Parametres.NomServeur = QStringLiteral("localhost");
        Monde.Parametres.PortIpServeur = FServeur->Port();
        Monde.Parametres.NomExpediteur = QStringLiteral("Scolarité");
        Monde.Parametres.AdresseExpediteur = QStringLiteral("scolarite@ecole.fr");
        Monde.Parametres.TousEnCopieCachee = true;
        for (uint32_t e = 1; e <= 3; ++e) {
            Monde.Personnes[{TGenreDestinataire::DestEleve, e}] = {
                true, QStringLiteral("Eleve%1").arg(e), QStringLiteral("Prenom"), QStringLiteral("eleve%1@ecole.fr").arg(e)};
        }
        Monde.Personnes[{TGenreDestinataire::DestEleve, 4}] = {true, QStringLiteral("Sans"), QStringLiteral("Adresse"),
                                                              QStringLiteral("  ")};
    }

    // The mails the server received, in order.
    QList<TMessageAiosmtpd> Recus() const { return FServeur->Messages(); }

    QTemporaryDir FDossier;
    Possede<TServeurAiosmtpdEssai> FServeur;
    TMondeEmailEssai Monde;
};

} // namespace orv::test
