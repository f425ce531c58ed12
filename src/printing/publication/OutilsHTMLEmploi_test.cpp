/*
 * Builds parameter files in memory and checks them from three sides. The first test reads the
 * written XML directly and then through LireGrillesFichierParametre, the reader the page producer
 * uses. The second carries options from one set of objects to another through the file and
 * compares their properties. The third gives hand-made property trees to the migration, without
 * any XML.
 */
#include "printing/publication/OutilsHTMLEmploi.h"

#include "printing/publication/GrillesFichierParametre.h"
#include "printing/publication/GrillesPubliees.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenduGrille.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {

namespace {

// Reduces an options object to a text of its properties. Two objects can thus be compared through
// EcrireProps alone, but a field that EcrireProps does not write goes unnoticed.
template <class T>
QString Empreinte(const T& AOptions)
{
    TProprietes p;
    AOptions.EcrireProps(p);
    return test::EmpreinteProprietes(p);
}

// Holds the three option objects that TypeParametresEmploi merely points to. The record returned
// by Parametres is valid as long as this object lives and stays in place.
struct TOptionsEssai
{
    TOptionsRapport Rapport;
    TOptionsImprimableGrille Grille{FairePossede<TRenduCours>()};
    TOptionsCibleImage Image;

    TypeParametresEmploi Parametres() { return {&Rapport, &Grille, &Image, {}, {}}; }
};

TypeParametresBasePublication BaseLundiVendredi()
{
    return {{1, 2, 3, 4, 5}, 24, 2, QStringLiteral("8.1.0.3")};
}

} // namespace

TEST(OutilsHTMLEmploi, EcritureDuFichier)
{
    TOptionsEssai options;
    TListeGrillesPubliees grilles;
    // Two grids on purpose: one without footnotes, to show that it is still listed, and one with a
    // block of three lines, to show the numbering.
    grilles.Ajouter(QStringLiteral("E0000000001S0000000000007"));
    TypePublicationRenvois renvois;
    renvois.Ajouter(QStringLiteral("Maths"), {QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    grilles.Ajouter(QStringLiteral("E0000000001S0000000000038")).AjouterRenvois(renvois);

    const QByteArray fichier = TOutilsHTMLEmploi::EcrireFichierParametre(options.Parametres(), BaseLundiVendredi(), grilles);
    // The three bytes of the UTF-8 mark come before the declaration, which must say standalone.
    EXPECT_TRUE(fichier.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(fichier));
    const QDomNodeList jours = document.elementsByTagName(QStringLiteral("JourOV"));
    // The count is asserted first because the loop below reads five elements by index.
    ASSERT_EQ(jours.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(jours.at(i).toElement().attribute(QStringLiteral("no")), QString::number(i + 1));
    const QDomElement grilleBase = document.documentElement().firstChildElement(QStringLiteral("ParametreBase"))
                                       .firstChildElement(QStringLiteral("Grille"));
    EXPECT_EQ(grilleBase.attribute(QStringLiteral("G_XiB.ParametresTemps.PlacesParJour")), QStringLiteral("24"));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("Orvanel")).attribute(QStringLiteral("Version")),
              QStringLiteral("8.1.0.3"));

    // The page producer's reading of the same file: the first grid has no footnote, the lines
    // of the second are numbered in order.
    const TStatutOu<std::vector<TypeGrilleLue>> lecture = LireGrillesFichierParametre(fichier);
    // A failed reading stops the test here with its message, before Valeur is used.
    ASSERT_TRUE(lecture) << lecture.Message().toStdString();
    const std::vector<TypeGrilleLue>& lues = lecture.Valeur();
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_TRUE(lues[0].Renvois.empty());
    ASSERT_EQ(lues[1].Renvois.size(), 1u);
    EXPECT_EQ(lues[1].Renvois[0].Titre, QStringLiteral("Maths"));
    // The test sets no font: Arial and 8 are what the grid's footnotes hold by default, carried
    // through the file.
    EXPECT_EQ(lues[1].Renvois[0].FontNom, QStringLiteral("Arial"));
    EXPECT_EQ(lues[1].Renvois[0].FontTaille, 8);
    ASSERT_EQ(lues[1].Renvois[0].Lignes.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lues[1].Renvois[0].Lignes[size_t(i)].Numero, QString::number(i + 1));
    EXPECT_EQ(lues[1].Renvois[0].Lignes[2].Texte, QStringLiteral("trois"));
}

TEST(OutilsHTMLEmploi, RelectureDesOptions)
{
    TOptionsEssai ecrites;
    // Set on the written side alone, one value inside the grid's rendering and one directly on the
    // options. They can reach the other side through the file and no other way.
    ecrites.Grille.RenduGrille.JoursUtiles = {1, 2, 3};
    ecrites.Grille.LargeurMaxTranche_cm = 2.5;
    const QByteArray fichier =
        TOutilsHTMLEmploi::EcrireFichierParametre(ecrites.Parametres(), BaseLundiVendredi(), TListeGrillesPubliees());

    TOptionsEssai lues;
    // LireFichierParametre takes the record by non-const reference, so it needs a variable; the
    // loaded values go through its pointers into lues.
    TypeParametresEmploi parametres = lues.Parametres();
    ASSERT_TRUE(TOutilsHTMLEmploi::LireFichierParametre(parametres, fichier));
    EXPECT_EQ(Empreinte(lues.Rapport), Empreinte(ecrites.Rapport));
    EXPECT_EQ(Empreinte(lues.Grille), Empreinte(ecrites.Grille));
    EXPECT_EQ(Empreinte(lues.Image), Empreinte(ecrites.Image));

    // Two different failures: a text the parser rejects, then well-formed XML without
    // "ParametrePublication".
    EXPECT_FALSE(TOutilsHTMLEmploi::LireFichierParametre(parametres, "pas du XML"));
    EXPECT_FALSE(TOutilsHTMLEmploi::LireFichierParametre(parametres, "<Document/>"));
}

// A grid tree of an older version with JourDebut 2 and JourFin 4 reads as Jour2 to Jour4; the
// report's orientation is carried to the picture options, and the printable's font to the grid.
TEST(OutilsHTMLEmploi, MigrationDesAnciensFichiers)
{
    // The picture tree starts empty and the grid has no font, so the keys expected below can come
    // from the migration alone.
    TProprietes rapport;
    TProprietes grille;
    TProprietes image;
    TProprietes imprimable;
    rapport.Ajouter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(1));
    grille.Ajouter(QStringLiteral("RenduGrille.JourDebut"), TypeValeurProp::DepuisCardinal(2));
    grille.Ajouter(QStringLiteral("RenduGrille.JourFin"), TypeValeurProp::DepuisCardinal(4));
    // Added without a "Police" entry of its own; the migration tests that parent key, so the
    // dotted name must make it exist.
    imprimable.Ajouter(QStringLiteral("Police.Nom"), TypeValeurProp::DepuisChaine(QStringLiteral("Verdana")));
    imprimable.Ajouter(QStringLiteral("GestionRenvois"), TypeValeurProp::DepuisInteger(2));
    TOutilsHTMLEmploi::MigrerProprietesPublication(rapport, grille, image, &imprimable);

    EXPECT_EQ(image.Get(QStringLiteral("Orientation"), int32_t(0)), 1);
    for (uint32_t d = 2; d <= 4; ++d)
        EXPECT_EQ(grille.Get(QStringLiteral("RenduGrille.JoursUtiles.Jour") + QString::number(d), uint32_t(0)), d);
    // The days on either side of the interval must be absent, which would reveal a loop that
    // starts too early or ends too late.
    EXPECT_FALSE(grille.ProprieteExiste(QStringLiteral("RenduGrille.JoursUtiles.Jour1")));
    EXPECT_FALSE(grille.ProprieteExiste(QStringLiteral("RenduGrille.JoursUtiles.Jour5")));
    EXPECT_EQ(grille.Get(QStringLiteral("Police.Nom"), QString()), QStringLiteral("Verdana"));
    // Copied from the printable separately from the font, under its own presence test.
    EXPECT_EQ(grille.Get(QStringLiteral("GestionRenvois"), int32_t(0)), 2);
}

} // namespace orv
