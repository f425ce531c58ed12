#include "mail/mime/LignesHtml.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Each line of the page (its breaks as written) within the bound.
void VerifierLongueurs(const QString& APage)
{
    for (const QString& ligne : APage.split(QStringLiteral("\n")))
        ASSERT_LE(ligne.size(), 991) << ligne.left(60).toStdString();
}

} // namespace

TEST(LignesHtml, UneLigneTropLongueEstCoupeeSansRienPerdre)
{
    QString mots, entites, balises;
    for (int i = 0; i < 300; ++i) {
        mots += QStringLiteral("mot%1 ").arg(i);
        entites += QStringLiteral("&eacute;");
        balises += QStringLiteral("<b>x</b>");
    }
    struct TCas
    {
        const char* Nom;
        QString Page;
        bool AuxBlancs; // the breaks stand where blanks were, else they were added
    };
    const TCas cas[] = {
        {"courte", QStringLiteral("<p>Bonjour</p>"), false},
        {"aux blancs", mots, true},
        {"entre balises", balises, false},
        // No blank nor tag: the cut comes before the entity it would halve.
        {"entites", entites, false},
    };
    for (const TCas& c : cas) {
        const QString coupee = CouperLignesHtml(c.Page);
        VerifierLongueurs(coupee);
        if (c.Page.size() > 991) {
            EXPECT_TRUE(coupee.contains(QStringLiteral("\r\n"))) << c.Nom;
        }
        QString relue = coupee;
        relue.replace(QStringLiteral("\r\n"), c.AuxBlancs ? QStringLiteral(" ") : QString());
        EXPECT_EQ(relue, c.Page) << c.Nom;
        // Every line of the entities' page holds whole entities only.
        if (QLatin1String(c.Nom) == QLatin1String("entites")) {
            for (const QString& ligne : coupee.split(QStringLiteral("\r\n"))) {
                EXPECT_TRUE(ligne.startsWith(QLatin1Char('&'))) << ligne.left(20).toStdString();
                EXPECT_EQ(ligne.count(QLatin1Char('&')), ligne.count(QLatin1Char(';'))) << ligne.right(20).toStdString();
            }
        }
    }
}
