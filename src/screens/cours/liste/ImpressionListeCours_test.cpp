// The course list screen printed with its own columns: the screen hands its list's columns to
// the list print panel; what the print reads is the list — its shown columns in its order, its
// rows, the texts the course cells show — and the page shows that table.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ColonnesListeSkinnee.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "printing/panneauliste/testing/ImpressionColonnesListeEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/testing/EcranListeCoursEssai.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace orv {
namespace {

using KC = TypeColonneCours;

class ImpressionListeCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserInfosListes();
        Ecran = test::OuvrirListeCoursEssai(M);
    }
    void TearDown() override
    {
        Possede<QWidget> fin(Ecran.data());
        ReinitialiserInfosListes();
    }

    test::TMondeListeCoursEssai M;
    QPointer<TFicheListeCours2> Ecran;
};

TEST_F(ImpressionListeCours, LaPageMontreLesColonnesEtLesLignesDeLaListe)
{
    const TColonnesListeSkinnee colonnes(*Ecran->Liste());
    const TOzMStringList& grille = *Ecran->Liste()->Liste();
    QStringList affichees;
    for (int32_t p = 1; p <= grille.ColCount(); ++p)
        affichees.append(grille.NomColonneAffichee(p));
    EXPECT_EQ(colonnes.ColonnesMontrees(), affichees);
    TAffichageListeCours& table = *Ecran->TableAffichage();
    ASSERT_GT(colonnes.NombreLignes(), 0u);
    EXPECT_EQ(colonnes.NombreLignes(), size_t(table.NombreArticlesVisibles()));

    // The teacher and duration cells read as the course cells show them, row by row.
    for (KC genre : {KC::ColCoursProf, KC::ColCoursDuree}) {
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(genre)]);
        if (!affichees.contains(nom))
            continue;
        SCOPED_TRACE(nom.toStdString());
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeCours ligne;
            ASSERT_TRUE(table.GetElementDeRang(rang, true, ligne));
            EXPECT_EQ(colonnes.TexteCellule(nom, int32_t(rang)), TexteCelluleListeCours(ligne, genre)) << rang;
        }
    }

    const test::TImpressionColonnesListe impression = test::ImprimerColonnesListe(colonnes);
    ASSERT_FALSE(impression.Colonnes.isEmpty());
    // The list's first columns, as many as the page takes.
    EXPECT_EQ(impression.Colonnes, affichees.mid(0, impression.Colonnes.size()));
    ASSERT_GE(impression.Pages.size(), 1u);
    const test::TTablesImprimees tables = test::LirePremierePage(impression, colonnes);
    const std::vector<QStringList>& attendu = tables.Attendu;
    // The first page: the titles, then the rows it holds in the list's order. The course columns
    // are narrow: a text too wide even at the smallest size is shortened, and read back nowhere,
    // so each printed line holds its row's texts in order, some left out.
    const std::vector<QStringList>& imprime = tables.Imprime;
    ASSERT_GT(imprime.size(), 2u);
    ASSERT_LE(imprime.size(), attendu.size());
    const auto dans = [](const QStringList& AImprime, const QStringList& AAttendu) {
        qsizetype j = 0;
        for (const QString& texte : AImprime) {
            while (j < AAttendu.size() && AAttendu[j] != texte)
                ++j;
            if (j++ == AAttendu.size())
                return false;
        }
        return true;
    };
    for (size_t i = 0; i < imprime.size(); ++i)
        EXPECT_TRUE(dans(imprime[i], attendu[i])) << i << ": " << imprime[i].join(QLatin1Char('|')).toStdString()
                                                  << " / " << attendu[i].join(QLatin1Char('|')).toStdString();
    // Every row's teacher is printed.
    const QString prof = QString::fromLatin1(TColonnesCours::Noms[size_t(KC::ColCoursProf)]);
    const qsizetype colonneProf = impression.Colonnes.indexOf(prof);
    ASSERT_GE(colonneProf, 0);
    for (size_t i = 1; i < imprime.size(); ++i) {
        const QString texte = colonnes.TexteCellule(prof, int32_t(i));
        if (!texte.isEmpty()) {
            EXPECT_TRUE(imprime[i].contains(texte)) << i << " " << texte.toStdString();
        }
    }
}

} // namespace
} // namespace orv
