/*
 * Exercises the letterhead block through a fake persistence that records each command the block
 * sends. The tests change the block by its setters or by replayed commands, then compare the
 * stored fields with the recorded command numbers and their order. Two tests carry the result into
 * a second block, by command or by bitmap bytes, to show that what leaves one block can rebuild
 * the logo in another. The fixture gives each test a freshly initialised block with an empty
 * command list.
 */
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include "core/serialisation/FluxSerialisable.h"
#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametreObject.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The persistence is bound before Initialiser runs, so a command sent while the defaults are set
// would show up in Commandes.
class ParametresEtablissementEntete : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FBloc = Creer<TParametresEtablissementEntete>();
        FPersistance = LierPersistanceFactice(*FBloc);
        FBloc->Initialiser();
    }
    // TearDown runs before the fixture's members are destroyed, so the block is detached from the
    // persistence while both are still usable.
    void TearDown() override { FBloc->SetPersistanceParametresBase(nullptr); }

    // At 4 pixels high it cannot be mistaken for the default logo, which is 84 high.
    static QImage ImageRouge()
    {
        QImage image(10, 4, QImage::Format_RGB32);
        image.fill(QColor(200, 0, 0));
        return image;
    }

    Possede<TParametresEtablissementEntete> FBloc;
    TPersistanceParametresFactice* FPersistance = nullptr;
};

} // namespace

TEST_F(ParametresEtablissementEntete, ValeursDUneNouvelleBase)
{
    const QImage logo = TParametresEtablissementEntete::LogoParDefaut();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.height(), 84);
    EXPECT_EQ(FBloc->FTailleVerticale, 84u);
    // The width is compared with the logo itself, not with a number, because it follows from the
    // picture's proportions at height 84.
    EXPECT_EQ(FBloc->FTailleHorizontale, uint32_t(logo.width()));
    EXPECT_TRUE(FBloc->FProportions);
    EXPECT_TRUE(FBloc->FAfficherLeLogo);
    EXPECT_TRUE(FBloc->FAffichageADroite);
    EXPECT_TRUE(FBloc->FAffichageCadre);
    EXPECT_EQ(FBloc->FAlignementTexte, TypeAlignementTexte::at_Gauche);
    for (int32_t n = 1; n <= 5; ++n) {
        EXPECT_TRUE(FBloc->GetTexte(n).isEmpty());
        EXPECT_TRUE(FBloc->GetAutorisationTexte(n));
        EXPECT_EQ(FBloc->GetHeight(n), 9);
    }
    EXPECT_EQ(FBloc->GetPolice(2), QStringLiteral("Arial"));
    // Setting the defaults is not a change to send, even with a persistence bound.
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

// Orders 6n+3 to 6n+8 name line n: 20 is the colour of line 2, 33 the text of line 5, 17 the
// second font.
TEST_F(ParametresEtablissementEntete, NumerosDesLignesRejoues)
{
    const struct
    {
        int32_t Numero;
        IPtr<ICustomParametre> Valeur;
    } cas[] = {{20, TParametresBase::MakeInteger(0xFF00, QString())},
               {33, TParametresBase::MakeChaine(QStringLiteral("Lycée Nord"), QString())},
               {17, TParametresBase::MakeChaine(QStringLiteral("Verdana"), QString())},
               {12, TParametresBase::MakeInteger(14, QString())},
               {8, TParametresBase::MakeCardinal(2, QString())}};
    for (const auto& c : cas) {
        TDictionnaireParametres d;
        // The value is unnamed, as these commands carry a single one.
        d.AjouterParametres({c.Valeur});
        EXPECT_TRUE(FBloc->TraiterCommandeModification(c.Numero, d));
    }
    EXPECT_EQ(FBloc->GetCouleur(2), 0xFF00);
    EXPECT_EQ(FBloc->GetCouleur(1), 0);
    EXPECT_EQ(FBloc->GetTexte(5), QStringLiteral("Lycée Nord"));
    EXPECT_EQ(FBloc->GetPolice(2), QStringLiteral("Verdana"));
    EXPECT_EQ(FBloc->GetHeight(1), 14);
    EXPECT_EQ(FBloc->FAlignementTexte, TypeAlignementTexte::at_Droit);
    // The replay is sent on as any change.
    ASSERT_EQ(FPersistance->Commandes.size(), 5);
    EXPECT_EQ(FPersistance->Commandes[0].Identifiant, 20);
    EXPECT_EQ(FPersistance->Commandes[2].Identifiant, 17);
}

TEST_F(ParametresEtablissementEntete, InfosLogoSeulesLesValeursChangeesEnvoyees)
{
    // Writing back what was just read must find no difference.
    FBloc->SetInfosLogo(FBloc->GetInfosLogo());
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    TypeInfosLogo infos = FBloc->GetInfosLogo();
    infos.TailleR = 300;
    infos.Texte[2] = QStringLiteral("Académie");
    infos.Police[0] = QStringLiteral("Times");
    FBloc->SetInfosLogo(infos);
    ASSERT_EQ(FPersistance->Commandes.size(), 3);
    EXPECT_EQ(FPersistance->Commandes[0].Identifiant, TParametresEtablissementEntete::cModifTailleHorizontale);
    EXPECT_EQ(FPersistance->Commandes[1].Identifiant, 21);
    EXPECT_EQ(FPersistance->Commandes[2].Identifiant, 11);
}

TEST_F(ParametresEtablissementEntete, LogoEnvoyeEtRejoue)
{
    FBloc->SetBitmapLogo(ImageRouge());
    ASSERT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FPersistance->Commandes[0].Identifiant, TParametresEtablissementEntete::cModifBitmapLogo);

    // The second block has no persistence and starts from the default logo, so a 10 x 4 picture
    // can only come from the replayed command.
    auto autre = Creer<TParametresEtablissementEntete>();
    autre->Initialiser();
    const TDictionnaireParametres logo = TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes[0]);
    EXPECT_TRUE(autre->TraiterCommandeModification(0, logo));
    EXPECT_EQ(autre->BitmapLogo().size(), QSize(10, 4));
    EXPECT_EQ(QColor(autre->BitmapLogo().pixel(3, 2)), QColor(200, 0, 0));

    // An order without a value changes nothing.
    EXPECT_TRUE(autre->TraiterCommandeModification(0, TDictionnaireParametres()));
    EXPECT_EQ(autre->BitmapLogo().size(), QSize(10, 4));
}

// An empty picture restores the default logo and its size without orders for the sizes.
TEST_F(ParametresEtablissementEntete, ImageVideRemetLeLogoParDefaut)
{
    FBloc->SetBitmapLogo(ImageRouge());
    FBloc->SetTailleVerticale(20);
    FBloc->SetBitmapLogo(QImage());
    EXPECT_EQ(FBloc->BitmapLogo().height(), 84);
    EXPECT_EQ(FBloc->FTailleVerticale, 84u);
    // Three commands for three calls: logo, height, logo. The height's return from 20 to 84 adds
    // none.
    ASSERT_EQ(FPersistance->Commandes.size(), 3);
    EXPECT_EQ(FPersistance->Commandes[2].Identifiant, TParametresEtablissementEntete::cModifBitmapLogo);
}

// The logo is backed up as every other value: a rollback gives the former logo back.
TEST_F(ParametresEtablissementEntete, AnnulationRendLAncienLogo)
{
    FPersistance->EnTransaction = true;
    FBloc->SetBitmapLogo(ImageRouge());
    EXPECT_EQ(FPersistance->NombreAppelsCheckInit, 1);
    FPersistance->AnnulerTransaction();
    // The red picture is 4 high, so 84 proves that the default logo is back.
    EXPECT_EQ(FBloc->BitmapLogo().height(), 84);
}

TEST_F(ParametresEtablissementEntete, LogoEnBitmapEtRetour)
{
    // The field is written directly, so no command or backup is involved.
    FBloc->FBitmapLogo = ImageRouge();
    const QByteArray bmp = FBloc->LogoEnBMP();
    ASSERT_TRUE(bmp.startsWith("BM"));
    auto autre = Creer<TParametresEtablissementEntete>();
    autre->LogoDepuisBMP(bmp);
    EXPECT_EQ(autre->LogoEnBMP(), bmp);
    autre->LogoDepuisBMP(QByteArray());
    EXPECT_TRUE(autre->BitmapLogo().isNull());
    EXPECT_TRUE(autre->LogoEnBMP().isEmpty());
    // The bytes start with the right "BM" mark but hold no picture: this must raise, where empty
    // bytes just clear the logo.
    EXPECT_THROW(autre->LogoDepuisBMP(QByteArray("BMpas une image")), EReadError);
}

TEST_F(ParametresEtablissementEntete, DescriptionSQL)
{
    FBloc->SetCouleur(5, 0x0000FF);
    const TDescriptionSQL d = DecrireEnSQL(*FBloc);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_ETABL"));
    // 8 single values, 2 fonts and 5 values for each of the 5 lines make 35; the logo has no
    // column.
    ASSERT_EQ(d.Colonnes.size(), 35);
    EXPECT_EQ(d.Valeurs[7], QStringLiteral("ALIGNEMENTTEXTE='at_Gauche'"));
    EXPECT_EQ(d.Valeurs[8], QStringLiteral("POLICE_L1='Arial'"));
    EXPECT_TRUE(d.Colonnes[34].startsWith(QStringLiteral("COULEUR_L5 ")));
}
