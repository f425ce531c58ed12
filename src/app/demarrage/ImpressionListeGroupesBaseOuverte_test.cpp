// The groups list print dialog in the program with the program's print catalogue, on a copy of
// the reference base (which has no group of its own: one grouping is made over its first class,
// and one without parts) and on a base of school size: "Imprimer" on the group list's display
// opens it with its counts; its PDF target writes the groupings each followed by its parts,
// read back with pdftotext.

#include "app/demarrage/testing/RegroupementsProgrammeEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "screens/impression/listes/FicheImpGroupeListe.h"
#include "screens/listes/groupes/EcrListeGroupe.h"

#include <QString>

#include <cstdint>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeGroupesBaseOuverte, ImprimerLaListeDesGroupesDepuisSonAffichage)
{
    test::ImprimerRegroupementsSurLesDeuxBases<TFicheImpGroupeListe>(
        [] {
            ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeGroupe>(QStringLiteral("PLANNINGS.GROUPES.LISTE")), nullptr)
                << "the display shows the group list";
        },
        [](const test::TProgrammeSurBaseEssai& programme, const test::TImpressionListeGenre& impression,
           const QString& classe, bool surEcole) {
            // The counts of all fold the groupings' parts unless groups are shown with them, those of
            // the extraction do not: only a count of all is asked for.
            ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
            const test::TBilanImpressionListe& bilan = impression.Bilan;
            EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the groups list print dialog";
            EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des groupes"));
            EXPECT_GT(bilan.Tout, 0u);
            EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
            ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            EXPECT_TRUE(impression.Texte.contains(QStringLiteral("Liste des groupes"))) << impression.Texte.toStdString();
            int32_t trouves = 0;
            for (const QString& n : impression.Noms)
                if (impression.Texte.contains(n))
                    ++trouves;
            EXPECT_GT(trouves, int32_t(impression.Noms.size()) / 2) << impression.Texte.toStdString();
            if (!surEcole) {
                // The grouping with its class after it, by name: the grouping without parts first.
                const qsizetype atelier = impression.Texte.indexOf(QStringLiteral("Atelier sans partie"));
                const qsizetype sport = impression.Texte.indexOf(QStringLiteral("Sport du jeudi"));
                ASSERT_GE(atelier, 0);
                ASSERT_GE(sport, 0);
                EXPECT_LT(atelier, sport);
                EXPECT_GT(impression.Texte.indexOf(classe, sport), sport) << impression.Texte.toStdString();
            }
        });
}
