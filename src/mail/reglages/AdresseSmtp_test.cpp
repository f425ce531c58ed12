/*
 * Checks the shared rule for addresses, header texts and server names against a table and a few
 * direct calls. Each row of the table gives either the exact address expected or a fragment of the
 * refusal message, so a refusal for the wrong reason fails as well.
 */
#include "mail/reglages/AdresseSmtp.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(AdresseSmtp, LaFormeQueLeServeurPrendOuUnRefusQuiDitPourquoi)
{
    // Joined in pieces so that the NUL stands inside the text with characters after it: a check
    // that stopped at the first zero would see just "a".
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b@lycee.fr");
    const struct
    {
        const char* Nom;
        QString Adresse;
        const char* Attendu; // empty: refused
        const char* Raison;
    } cas[] = {
        {"simple", QStringLiteral("vs@lycee.fr"), "vs@lycee.fr", ""},
        {"blancs autour", QStringLiteral("  vs@lycee.fr "), "vs@lycee.fr", ""},
        {"domaine accentué en IDNA", QStringLiteral("helene@lycée.fr"), "helene@xn--lyce-dpa.fr", ""},
        {"nom accentué", QStringLiteral("hélène@lycée.fr"), "", "avant « @ »"},
        {"NUL", nul, "", "caractère interdit"},
        {"retour à la ligne", QStringLiteral("a@b.fr\r\nRCPT TO:<x@y.fr>"), "", "caractère interdit"},
        {"blanc", QStringLiteral("a b@lycee.fr"), "", "caractère interdit"},
        {"sans @", QStringLiteral("lycee.fr"), "", "il lui faut"},
        {"sans nom", QStringLiteral("@lycee.fr"), "", "il lui faut"},
        {"sans domaine", QStringLiteral("vs@"), "", "il lui faut"},
    };
    for (const auto& c : cas) {
        const TStatutOu<QString> a = AdresseSmtp(c.Adresse);
        // An empty Attendu selects the refusal branch. ASSERT ends the test there, because
        // Valeur() on the next lines has a meaning only after success.
        if (*c.Attendu) {
            ASSERT_TRUE(a) << c.Nom << ": " << a.Statut().Message().toStdString();
            EXPECT_EQ(a.Valeur(), QString::fromUtf8(c.Attendu)) << c.Nom;
        } else {
            ASSERT_FALSE(a) << c.Nom;
            EXPECT_TRUE(a.Statut().Message().contains(QString::fromUtf8(c.Raison))) << c.Nom << ": "
                                                                                    << a.Statut().Message().toStdString();
        }
    }
    EXPECT_TRUE(ContientCaractereDeControle(QStringLiteral("Sujet\r\nBcc: x@y.fr")));
    EXPECT_FALSE(ContientCaractereDeControle(QStringLiteral("Réunion de l'été")));
    EXPECT_TRUE(NomServeurSmtpValide(QStringLiteral("smtp.lycee.fr")));
    // The empty name, a blank, an "@" and a trailing line break are each refused.
    for (const QString& mauvais : {QString(), QStringLiteral("smtp lycee"), QStringLiteral("a@b.fr"), QStringLiteral("smtp\r\n")})
        EXPECT_FALSE(NomServeurSmtpValide(mauvais)) << mauvais.toStdString();
}

} // namespace
} // namespace orv
