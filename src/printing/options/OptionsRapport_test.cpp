/*
 * Checks that the print options survive a trip through a property tree, then checks the header
 * test and the conversions between margin units. The round trips compare the written form of two
 * objects, so they cover just the persisted fields. The fixture publishes a converter at 600
 * pixels per inch, on which the expected pixel counts depend. The last test stands outside the
 * fixture because it needs no converter to be published.
 */
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {

namespace {

// Pixels are those of a 600-pixels-per-inch device.
class OptionsImpressionEssai : public ::testing::Test
{
protected:
    // The converter is declared before its publication, so it is built first and destroyed last;
    // the publication thus never refers to a dead converter.
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
};

// Reading an empty tree leaves the defaults; written then read, the modified options come back.
template <class TOptions>
void VerifierAllerRetour(const std::function<Possede<TOptions>()>& ACreer,
                         const std::function<void(TOptions&)>& AModifier)
{
    // Two objects are compared by what they write: a field that EcrireProps leaves out cannot make
    // this fingerprint differ.
    const auto empreinte = [](const TOptions& AOptions) {
        TProprietes p;
        AOptions.EcrireProps(p);
        return test::EmpreinteProprietes(p);
    };
    const auto defaut = ACreer();
    auto lu = ACreer();
    // An empty tree holds none of the keys, so each read must give back the value already in the
    // object.
    lu->LireProps(TProprietes());
    EXPECT_EQ(empreinte(*lu), empreinte(*defaut));

    auto modifiees = ACreer();
    AModifier(*modifiees);
    // Guards the rest of the check: if the changes touched no persisted field, the comparison at
    // the end would succeed without proving anything.
    ASSERT_NE(empreinte(*modifiees), empreinte(*defaut));
    TProprietes p;
    modifiees->EcrireProps(p);
    // Reading starts from a fresh default object, so a changed value can come from the tree alone.
    auto relues = ACreer();
    relues->LireProps(p);
    EXPECT_EQ(empreinte(*relues), empreinte(*modifiees));
}

TEST_F(OptionsImpressionEssai, RapportAllerRetour)
{
    // Each value set here differs from its default, for example portrait against landscape, so a
    // key forgotten on either side shows up as a difference.
    VerifierAllerRetour<TOptionsRapport>([] { return FairePossede<TOptionsRapport>(); },
                                         [](TOptionsRapport& o) {
                                             o.Orientation = TPrinterOrientation::poPortrait;
                                             o.AvecPied = false;
                                             o.Pied = {QStringLiteral("Lycée Condorcet"), QStringLiteral("2026")};
                                             o.AvecBase = true;
                                             o.AvecEtab = false;
                                             o.AvecPage = false;
                                             o.AvecDate = false;
                                             o.MargesPage.SetHaut(1.5L);
                                             o.MargesPage.SetBas(0.25L);
                                             o.MargesPage.SetGauche(2);
                                             o.MargesPage.SetDroite(0.75L);
                                             o.PolicePied = TPoliceImpression(QStringLiteral("Verdana"), 9, 4);
                                         });
    // What is not persisted keeps its default.
    TProprietes p;
    // Set to 4 in the written object, the repetition count comes back as 1 because no key carries
    // it.
    TOptionsRapport o;
    o.NbRepetitionsPourMassicotage = 4;
    o.EcrireProps(p);
    TOptionsRapport relu;
    relu.LireProps(p);
    EXPECT_EQ(relu.NbRepetitionsPourMassicotage, 1);
    EXPECT_EQ(relu.MargePiedPage.Vertical(), 0.3L);
    EXPECT_EQ(relu.TaillesEnteteEtPied.Haut(), 0.5L);
}

TEST_F(OptionsImpressionEssai, ImprimableEtEtiquetteAllerRetour)
{
    VerifierAllerRetour<TOptionsImprimable>([] { return FairePossede<TOptionsImprimable>(); },
                                            [](TOptionsImprimable& o) {
                                                o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
                                                o.Police.TailleSouhaitee = 11;
                                                o.EstRenvoisParBloc = true;
                                                o.RenduTitre.Police.Nom = QStringLiteral("Times");
                                                o.PoliceCommentaire.TailleMin = 2;
                                            });
    // The lambda that creates the labels takes this by reference; it lives until the end of the
    // test, longer than the calls that use it.
    const TMarges sansMarge;
    VerifierAllerRetour<TOptionsImprimableEtiquette>(
        [&] { return FairePossede<TOptionsImprimableEtiquette>(FairePossede<TRenduEtiquette>(sansMarge)); },
        [](TOptionsImprimableEtiquette& o) {
            o.Police.Nom = QStringLiteral("Courier");
            o.OrdreParcours = TypeOrdreParcoursEtiquette::opHautEnBas;
            o.RenduPlanche().SetEtiquettesParLigne(3);
            o.RenduPlanche().SetEtiquettesParColonne(7);
            o.RenduPlanche().Marges.SetHaut(0.8L);
            o.RenduPlanche().Marges.SetDroite(0.2L);
            o.RenduPlanche().Gouttieres.SetHorizontal(0.3L);
            o.RenduPlanche().Gouttieres.SetVertical(0.1L);
            o.RenduEtiquette().Largeur10eMM = 700;
            o.RenduEtiquette().Hauteur10eMM = 254;
            o.RenduEtiquette().Padding.SetGauche(0.4L);
            o.RenduEtiquette().AvecStyleBold = true;
        });
}

TEST_F(OptionsImpressionEssai, PiedDeDeuxLignesEnUneChaine)
{
    TOptionsRapport o;
    o.Pied = {QStringLiteral("Lycée Condorcet"), QStringLiteral("Année 2026")};
    TProprietes p;
    o.EcrireProps(p);
    // The two lines are joined by one CR LF, with none after the last.
    EXPECT_EQ(p.Get(QStringLiteral("Page.Pied"), QString()), QStringLiteral("Lycée Condorcet\r\nAnnée 2026"));
    TOptionsRapport relu;
    relu.LireProps(p);
    EXPECT_EQ(relu.Pied, o.Pied);
    // The form with a final line break reads the same lines.
    p.Affecter(QStringLiteral("Page.Pied"), TypeValeurProp::DepuisChaine(QStringLiteral("Ligne 1\r\nLigne 2\r\n")));
    relu.LireProps(p);
    EXPECT_EQ(relu.Pied, (QStringList{QStringLiteral("Ligne 1"), QStringLiteral("Ligne 2")}));
}

TEST_F(OptionsImpressionEssai, UnTypeInattenduArreteLaLectureEtGardeCeQuiEstLu)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(0));
    p.Ajouter(QStringLiteral("Page.AvecPied"), TypeValeurProp::DepuisBoolean(false));
    // An integer stands where text is expected. Orientation and Page.AvecPied are read before this
    // key and keep what was read; Page.Entete.Date comes after it, so AvecDate stays true although
    // the tree says false.
    p.Ajouter(QStringLiteral("Page.Pied"), TypeValeurProp::DepuisInteger(12));
    p.Ajouter(QStringLiteral("Page.Entete.Date"), TypeValeurProp::DepuisBoolean(false));
    TOptionsRapport o;
    EXPECT_THROW(o.LireProps(p), EExceptionProprieteTypeMismatch);
    EXPECT_EQ(o.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_FALSE(o.AvecPied);
    EXPECT_TRUE(o.Pied.isEmpty());
    EXPECT_TRUE(o.AvecDate);

    // An ordinal that names no value is left aside.
    TProprietes q;
    // The value 9 lies beyond the last ordinal of the enumeration, so it is ignored without an
    // exception, unlike a value of the wrong type.
    q.Ajouter(QStringLiteral("GestionRenvois"), TypeValeurProp::DepuisInteger(9));
    TOptionsImprimable imprimable;
    imprimable.LireProps(q);
    EXPECT_EQ(imprimable.GestionRenvois, TypeGestionRenvoisImp::impRenvoisAucun);
}

TEST_F(OptionsImpressionEssai, EnTetePresente)
{
    // Each row isolates one reason for the header to show or not: a date or a page number is
    // enough alone, while a name needs both its switch and some text that is not blank. The last
    // row has both names but no switch, hence no header.
    const struct
    {
        bool Date, Page, Base;
        const char* NomBase;
        bool Etab;
        const char* EnteteGauche;
        bool Presente;
    } cas[] = {
        {true, false, false, "", false, "", true},
        {false, true, false, "", false, "", true},
        {false, false, true, "   ", false, "", false},
        {false, false, true, " Base ", false, "", true},
        {false, false, false, "Base", true, "  ", false},
        {false, false, false, "", true, "Lycée", true},
        {false, false, false, "Base", false, "Lycée", false},
    };
    for (const auto& k : cas) {
        TOptionsRapport o;
        o.AvecDate = k.Date;
        o.AvecPage = k.Page;
        o.AvecBase = k.Base;
        o.NomBase = QString::fromUtf8(k.NomBase);
        o.AvecEtab = k.Etab;
        o.EnteteGauche = QString::fromUtf8(k.EnteteGauche);
        // The two names are added to the message to tell which row failed.
        EXPECT_EQ(o.EnTetePagePresente(), k.Presente) << k.NomBase << '|' << k.EnteteGauche;
    }
}

TEST_F(OptionsImpressionEssai, MargesEnPixelsEtEnMillimetres)
{
    TOptionsImprimable o;
    const struct
    {
        long double Gauche, Haut, Droite, Bas;
        int32_t Mini;
    } cas[] = {{1, 1, 1, 1, 1}, {8, 9, 10, 12, 6}, {12, 10, 9, 8, 6}, {0, 5, 5, 5, 1}};
    for (const auto& k : cas) {
        o.MargesTexte.Unite = TypeUniteImp::impPixel;
        o.MargesTexte.SetGauche(k.Gauche);
        o.MargesTexte.SetHaut(k.Haut);
        o.MargesTexte.SetDroite(k.Droite);
        o.MargesTexte.SetBas(k.Bas);
        EXPECT_EQ(o.MiniMargeTexteEnPixels(), k.Mini) << double(k.Gauche);
    }
    TMarges m;
    m.Unite = TypeUniteImp::impPixel;
    m.SetGauche(2.5L);
    m.SetHaut(2.4L);
    // Pixel values with a fraction go to the nearest integer, the half going up: 2.5 gives 3 and
    // 2.4 gives 2.
    EXPECT_EQ(m.GaucheEnPixels(), 3);
    EXPECT_EQ(m.HautEnPixels(), 2);

    TMarges cm;
    for (int s = 0; s < 4; ++s)
        cm.SetMarge(s, 1);
    // One centimetre at 600 pixels per inch is 600 / 2.54 = 236.2, hence 236.
    EXPECT_EQ(cm.GaucheEnPixels(), 236);
    EXPECT_NEAR(double(cm.GaucheEnMillimetres()), 10.0, 1e-9);
    // Setting one side in pixels switches the unit of the whole object. The three other sides keep
    // the number 1, which now means one pixel instead of one centimetre.
    cm.SetGaucheEnPixels(50);
    EXPECT_EQ(cm.Unite, TypeUniteImp::impPixel);
    EXPECT_EQ(cm.GaucheEnPixels(), 50);
    EXPECT_EQ(cm.HautEnPixels(), 1);
    EXPECT_EQ(cm.DroiteEnPixels(), 1);
    EXPECT_EQ(cm.BasEnPixels(), 1);
    // 600 device pixels are 96 screen pixels, an inch.
    cm.SetGauche(600);
    EXPECT_NEAR(double(cm.GaucheEnMillimetres()), 25.4, 1e-9);
    TMarges pouces;
    pouces.Unite = TypeUniteImp::impInch;
    pouces.SetHaut(1);
    EXPECT_EQ(pouces.HautEnPixels(), 600);
    EXPECT_NEAR(double(pouces.HautEnMillimetres()), 25.4, 1e-9);

    // A body line: 8 points and two text margins of 0.05 cm at 600 pixels per inch.
    TOptionsImprimable defaut;
    // 8 points are 8 × 600 / 72 = 66.7, so 67 pixels, and 0.05 cm is 11.8, so 12 pixels for each
    // margin. With 4 more points the text takes 12 × 600 / 72 = 100.
    EXPECT_EQ(defaut.HauteurLigneStd(), 67 + 12 + 12);
    EXPECT_EQ(defaut.HauteurLigneCommentaireStd(4), 100 + 12 + 12);
    EXPECT_EQ(defaut.Titre, QStringLiteral("Titre non précisé"));
}

TEST(OptionsImpressionSansConvertisseur, LesPixelsDemandentUnConvertisseurPublie)
{
    // Checks the precondition first: with a converter still published, the call below would return
    // a size instead of raising.
    ASSERT_EQ(ConvertisseurCourant(), nullptr);
    TMarges m;
    EXPECT_THROW((void)m.GaucheEnPixels(), EInvalidOperation);
}

} // namespace

} // namespace orv
