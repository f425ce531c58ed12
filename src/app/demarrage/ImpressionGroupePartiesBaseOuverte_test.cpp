// The print of the parts of groupings in the program with the program's print catalogue, on a
// copy of the reference base (which has no group of its own: one grouping is made over its
// first class, and one without parts) and on a base of school size: "Imprimer" on the groups'
// components display opens it with the groupings counted (not their parts); its PDF target
// writes each grouping under its heading with its parts, or the no-part line, read back with
// pdftotext.

#include "app/demarrage/testing/RegroupementsProgrammeEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "screens/impression/listes/FicheImpGroupeParties.h"

#include <QString>
#include <QWidget>

#include <cstdint>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionGroupePartiesBaseOuverte, ImprimerLesComposantesDepuisLeurAffichage)
{
    test::ImprimerRegroupementsSurLesDeuxBases<TFicheImpGroupeParties>(
        [] { (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.GROUPES.COMPOSANTE")); },
        [](const test::TProgrammeSurBaseEssai& programme, const test::TImpressionListeGenre& impression,
           const QString& classe, bool surEcole) {
            ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
            const test::TBilanImpressionListe& bilan = impression.Bilan;
            EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the print of the parts of groupings";
            EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des composantes des regroupements"));
            EXPECT_EQ(bilan.Tout, uint32_t(impression.Noms.size())) << "the groupings, not their parts";
            EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
            ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            const QString& texte = impression.Texte;
            EXPECT_TRUE(texte.contains(QStringLiteral("Composantes des regroupements"))) << texte.toStdString();
            int32_t trouves = 0;
            for (const QString& n : impression.Noms)
                if (texte.contains(n))
                    ++trouves;
            EXPECT_GT(trouves, int32_t(impression.Noms.size()) / 2) << texte.toStdString();
            if (!surEcole) {
                // Each grouping by its code and name, its parts under the titles, or the no-part line.
                const qsizetype atelier = texte.indexOf(QStringLiteral("Ate - Atelier sans partie"));
                const qsizetype sport = texte.indexOf(QStringLiteral("Spo - Sport du jeudi"));
                ASSERT_GE(atelier, 0) << texte.toStdString();
                ASSERT_GE(sport, 0) << texte.toStdString();
                const qsizetype aucune = texte.indexOf(QStringLiteral("Aucune composante"), atelier);
                EXPECT_GT(aucune, atelier);
                const qsizetype debutSport = texte.indexOf(QStringLiteral("Composante"), sport);
                EXPECT_GT(debutSport, sport);
                EXPECT_GT(texte.indexOf(classe, sport), sport) << texte.toStdString();
            } else {
                EXPECT_TRUE(texte.contains(QStringLiteral("Composante"))) << texte.toStdString();
            }
        });
}
