// Availabilities in an XML test base: the base's articles grouped into entries (whole days of
// the same weeks in one entry, one day on two week sets in two), entries made into articles
// again, written and read back, and compared with a counterpart.

#include "selftest/basexml/ConteneurDispo.h"

#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/LienRessource.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <memory>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Positions in FDispo, matching the order of the kind names set by the constructor.
constexpr size_t KVoeu = 0;
constexpr size_t KIndispo = 1;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class ConteneurDispoEssai : public ::testing::Test
{
protected:
    // Four places a day, so place q of the week is place q % 4 of day q / 4. Without this setting
    // FPlacesJour would stay 0 and grouping would do nothing. FPGenre is the kind under which
    // errors are recorded.
    std::unique_ptr<TConteneurDispo> Nouveau()
    {
        auto c = std::make_unique<TConteneurDispo>(1, &FCorrespondance);
        c->FPlacesJour = 4;
        c->FPGenre = QStringLiteral("Professeur");
        return c;
    }
    QString Ecrire(TConteneurDispo& AConteneur)
    {
        QDomDocument d = CreerDocumentBaseXML(QStringLiteral("Professeur"));
        QDomElement e = d.documentElement();
        (void)AConteneur.LectureEcritureXML(true, e);
        QString t = QString::fromUtf8(EcrireDocumentBaseXML(d));
        // The optional slash after the name also strips a self-closed "Professeur" element, which
        // is what an owner without entries produces.
        t.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n *|</?Professeur/?>")));
        return t;
    }
    void Lire(TConteneurDispo& AConteneur, const QString& ATexte)
    {
        QDomDocument d;
        ASSERT_TRUE(d.setContent(QStringLiteral("<Professeur>") + ATexte + QStringLiteral("</Professeur>")));
        QDomElement e = d.documentElement();
        (void)AConteneur.LectureEcritureXML(false, e);
    }
    // GoogleTest builds a new fixture for each test, so the recorded errors start empty.
    TCorrespondanceBaseXML FCorrespondance{TGenerateursConteneurs{}, TLiensRessources{}};
};

TEST_F(ConteneurDispoEssai, DeuxJoursEntiersDesMemesSemainesFontUneEntreeEtUneDisponibilite)
{
    std::unique_ptr<TConteneurDispo> pC = Nouveau();
    TConteneurDispo& c = *pC;
    // With 4 places a day, 0..3 and 4..7 fill days 0 and 1 completely on the same weeks.
    c.GrouperDisponibilites(KIndispo, {{0, 3, DomainePlein}, {4, 7, DomainePlein}});
    ASSERT_EQ(c.FDispo[KIndispo].size(), 1u);
    const TypeRessourceDispo& e = c.FDispo[KIndispo][0];
    EXPECT_TRUE(e.Jour.EgalValeurs({0, 1}));
    EXPECT_TRUE(e.JourEntier);
    EXPECT_EQ(e.GenreDisponibilite, QStringLiteral("Indispo"));
    const std::vector<TypePlageDispo> plages = c.PlagesDisponibilites(KIndispo);
    // The two articles come back as one: place 4 follows place 3 directly, so the run crosses from
    // day 0 into day 1.
    ASSERT_EQ(plages.size(), 1u);
    EXPECT_EQ(plages[0].PlaceDebut, 0u);
    EXPECT_EQ(plages[0].PlaceFin, 7u);
    EXPECT_EQ(Ecrire(c), QStringLiteral("<Indispo jour=\"0..1\"/>"));
}

TEST_F(ConteneurDispoEssai, UnJourSurDeuxJeuxDeSemainesFaitDeuxEntrees)
{
    std::unique_ptr<TConteneurDispo> pC = Nouveau();
    TConteneurDispo& c = *pC;
    // 9..10 is day 2, places 1..2, and 13..14 is day 3 with the same places. The third article
    // joins the grid of the first although another set of weeks comes between them, hence one
    // entry for days 2 and 3 and one for day 2 on weeks 27 to 52.
    c.GrouperDisponibilites(KVoeu, {{9, 10, Semaines(1, 26)}, {9, 10, Semaines(27, 52)}, {13, 14, Semaines(1, 26)}});
    ASSERT_EQ(c.FDispo[KVoeu].size(), 2u);
    EXPECT_TRUE(c.FDispo[KVoeu][0].Jour.EgalValeurs({2, 3}));
    EXPECT_TRUE(c.FDispo[KVoeu][0].Places.EgalValeurs({1, 2}));
    EXPECT_FALSE(c.FDispo[KVoeu][0].JourEntier);
    EXPECT_TRUE(c.FDispo[KVoeu][1].Jour.EgalValeurs({2}));
    const QString texte = Ecrire(c);
    // The attributes are expected in alphabetical order, although "jour" is set first.
    EXPECT_EQ(texte, QStringLiteral("<Voeu domaine=\"[1..26]\" jour=\"2..3\" places=\"1..2\"/>"
                                    "<Voeu domaine=\"[27..52]\" jour=\"2\" places=\"1..2\"/>"));
    std::unique_ptr<TConteneurDispo> pRelu = Nouveau();
    TConteneurDispo& relu = *pRelu;
    Lire(relu, texte);
    EXPECT_EQ(Ecrire(relu), texte);
    const std::vector<TypePlageDispo> plages = relu.PlagesDisponibilites(KVoeu);
    // The entry for two days splits again into 9..10 and 13..14, as places 11 and 12 are free.
    // Sets of weeks come one after the other, so the run on weeks 27 to 52 is last although it
    // starts at place 9.
    ASSERT_EQ(plages.size(), 3u);
    EXPECT_EQ(plages[1].PlaceDebut, 13u);
    EXPECT_EQ(plages[1].PlaceFin, 14u);
    EXPECT_EQ(plages[2].Semaines, Semaines(27, 52));
}

TEST_F(ConteneurDispoEssai, SansDisponibiliteRienNEstEcrit)
{
    std::unique_ptr<TConteneurDispo> pC = Nouveau();
    TConteneurDispo& c = *pC;
    // Without articles no grid is made, so no entry either.
    c.GrouperDisponibilites(KIndispo, {});
    EXPECT_EQ(Ecrire(c), QString());
}

TEST_F(ConteneurDispoEssai, LaComparaisonDitLaDisponibiliteManquante)
{
    std::unique_ptr<TConteneurDispo> pPropre = Nouveau();
    TConteneurDispo& propre = *pPropre;
    // Place 9 is day 2, place 1; the counterpart below has place 2 on that day. The wish 20..21
    // falls on day 5, places 0..1.
    propre.GrouperDisponibilites(KIndispo, {{0, 3, DomainePlein}, {9, 9, DomainePlein}});
    propre.GrouperDisponibilites(KVoeu, {{20, 21, DomainePlein}});
    std::unique_ptr<TConteneurDispo> pAutre = Nouveau();
    TConteneurDispo& autre = *pAutre;
    // The whole day as a document carries it; the second day lost; no wish at all.
    Lire(autre, QStringLiteral("<Indispo jour=\"0\"/><Indispo jour=\"2\" places=\"2\"/>"));
    EXPECT_TRUE(propre.CompareInfo(autre));
    // One error out of three entries: the whole day matches by its flag despite the counterpart's
    // empty places, day 2 differs by its place, and the wish is skipped because the counterpart
    // has no wishes.
    ASSERT_EQ(FCorrespondance.Erreurs().size(), 1u);
    EXPECT_EQ(FCorrespondance.Erreurs()[0].Genre, QStringLiteral("Professeur"));
    EXPECT_EQ(FCorrespondance.Erreurs()[0].Erreur, QStringLiteral("Disponibilitée manquante"));
}

} // namespace
} // namespace orv
