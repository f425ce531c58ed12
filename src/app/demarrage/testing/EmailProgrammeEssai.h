#pragma once
// For the program tests of the e-mail window: the stored mail settings pointed at a loopback SMTP
// server the test started (aiosmtpd), and text typed key by key into a field, accented letters
// included.
//
//   test::TServeurAiosmtpdEssai serveur({});
//   ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur));
//   test::ParametrerServeurEmail(serveur, true);
//   test::TaperTexte(*fiche.EditObjet, QStringLiteral("Conseil de classe"));

#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv::test {

// The stored mail settings point at the server, recipients in hidden copy or not.
inline void ParametrerServeurEmail(const TServeurAiosmtpdEssai& AServeur, bool ACopieCachee)
{
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("127.0.0.1");
    p.PortIpServeur = AServeur.Port();
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    p.IgnorerStartTls = true;
    p.TimeOut = 20000;
    p.TousEnCopieCachee = ACopieCachee;
    ASSERT_TRUE(EcrireParametresSmtp(p));
}

// Typed key by key into AChamp, accented letters too (QTest::keyClicks takes ASCII only).
inline void TaperTexte(QWidget& AChamp, const QString& ATexte)
{
    for (const QChar c : ATexte)
        QTest::sendKeyEvent(QTest::Click, &AChamp, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace orv::test
