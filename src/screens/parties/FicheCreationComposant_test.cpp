// The automatic creation dialog over a small base with the real services: the launch button
// follows the partition lines chosen, the names the resource service builds from the pattern,
// the limits the prefixes put on the patterns, the number refused or emptied, the option mode,
// partitions created in the dialog's list, and a refused pattern that leaves the dialog open.

#include "screens/parties/FicheCreationComposant.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/testing/PartiesEssai.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

// Most keys translate to themselves, so a test can name the exact message the dialog raised by its
// key. The radicals and the two result formats get real text because the tests check the patterns
// and the counts built from them.
QHash<QString, QString> TraductionsCreationComposant()
{
    QHash<QString, QString> t;
    for (const char* cle : {"EcrCrComNomPartiesErrone", "EcrCrComNBPartiesErrone", "SupConstCe_nom_est_déjà_dans_la_liste.10",
                            "EcrCrComDefinitionParties"})
        t.insert(QString::fromUtf8(cle), QString::fromUtf8(cle));
    t.insert(QStringLiteral("EcrCrComRadicalTD"), QStringLiteral("TD"));
    t.insert(QStringLiteral("EcrCrComRadicalOptions"), QStringLiteral("Option"));
    t.insert(QStringLiteral("EcrCrComResultatCreationTD"), QStringLiteral("TD %d sur %d"));
    t.insert(QStringLiteral("EcrCrComResultatCreationOpt"), QStringLiteral("Options %d sur %d"));
    return t;
}

// Two promotions share a partition name, "Groupes", while "Langues" exists in 6A alone. Three
// partitions therefore make two merged lines, which lets the tests tell a line from the partitions
// behind it.
class CreationComposant : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger(TraductionsCreationComposant()));
        P6A = B.Promotion(QStringLiteral("6A"));
        P6B = B.Promotion(QStringLiteral("6B"));
        Groupes6A = B.Partition(P6A, QStringLiteral("Groupes"));
        Groupes6B = B.Partition(P6B, QStringLiteral("Groupes"));
        Langues6A = B.Partition(P6A, QStringLiteral("Langues"));
    }
    // The dialog prepared as its showing prepares it, over both promotions, and shown for the clicks
    // of a user.
    Possede<TFicheCreationComposant> Fiche(bool ACreationTD, std::vector<uint32_t> ALignes = {})
    {
        auto f = FairePossede<TFicheCreationComposant>(B.Monde);
        f->FCreationTD = ACreationTD;
        f->FDiplomesSelectionnes = {P6A, P6B};
        // The mode, the promotions and the lines to select must be in place before Preparer, which
        // sets the controls and the list from them.
        f->FLignesaSelectionner = std::move(ALignes);
        f->Preparer();
        // The tests click at positions inside the controls and rely on the keyboard focus, so the
        // dialog has to be laid out, shown and its pending events handled before it is returned.
        f->adjustSize();
        f->show();
        QApplication::processEvents();
        return f;
    }
    // A click in another field, so the one being typed into loses the focus as a user leaves it.
    static void QuitterLaZone(TFicheCreationComposant& AFiche)
    {
        // The code field is the place clicked, so this helper serves to leave the other fields.
        // The focus is asserted afterwards because a test of the exit event would prove nothing if
        // the click had missed.
        QTest::mouseClick(AFiche.EditCode, Qt::LeftButton, {}, AFiche.EditCode->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(AFiche.EditCode->hasFocus());
    }
    QStringList NomsParties(uint32_t APartition) const
    {
        QStringList noms;
        for (const uint32_t n : B.Base->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition))
            noms << B.Ressource_(n).Nom;
        // Sorted so that the expectations do not depend on the order in which the relation lists
        // the parts.
        noms.sort();
        return noms;
    }

    test::TTraductionsEssai Traductions;
    test::TBasePartiesEssai B;
    uint32_t P6A = 0, P6B = 0, Groupes6A = 0, Groupes6B = 0, Langues6A = 0;
};

TEST_F(CreationComposant, SansLigneDePartitionLeLancementEstInterdit)
{
    auto f = Fiche(true);
    EXPECT_EQ(f->Contexte().TablePartitions().size(), 2u); // Groupes (both), Langues
    EXPECT_FALSE(f->BtnValider->isEnabled());
    test::CliquerLigne(*f->ListeChoixPartition, 1);
    EXPECT_TRUE(f->BtnValider->isEnabled());
    EXPECT_EQ(f->FNumerosPartitionsSelectionnees, (std::vector<uint32_t>{Groupes6A, Groupes6B}));
    EXPECT_EQ(f->TitreGroupBox->text(), QStringLiteral("Groupes - EcrCrComDefinitionParties"));
}

TEST_F(CreationComposant, TroisTDDansDeuxPartitions)
{
    auto f = Fiche(true, {1});
    EXPECT_EQ(f->EditNom->text(), QStringLiteral("TD##"));
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("3"));
    ASSERT_TRUE(f->BtnValiderClick());
    // Numbering restarts in each partition: 3 asked in 2 partitions give 6 parts, TD01 to TD03
    // twice. The message counts the total, each new part is marked, and the waiting box and the
    // sort run once for the whole launch.
    const QStringList attendus{QStringLiteral("TD01"), QStringLiteral("TD02"), QStringLiteral("TD03")};
    EXPECT_EQ(NomsParties(Groupes6A), attendus);
    EXPECT_EQ(NomsParties(Groupes6B), attendus);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("TD 6 sur 6")});
    EXPECT_EQ(B.Monde.Extraites.size(), 6u);
    EXPECT_EQ(B.Monde.Attentes, 1);
    EXPECT_EQ(B.Monde.Tris, 1);
}

TEST_F(CreationComposant, LesNumerosDejaPrisSontSautes)
{
    // TD02 is taken beforehand under another code, so the name alone makes the number unavailable.
    // The three new parts are then TD01, TD03 and TD04, which leaves four in the partition.
    B.TD(Groupes6A, QStringLiteral("X"), QStringLiteral("TD02"));
    auto f = Fiche(true, {1});
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("3"));
    ASSERT_TRUE(f->BtnValiderClick());
    EXPECT_EQ(NomsParties(Groupes6A), (QStringList{QStringLiteral("TD01"), QStringLiteral("TD02"), QStringLiteral("TD03"),
                                                   QStringLiteral("TD04")}));
}

TEST_F(CreationComposant, LesPrefixesLimitentLesModeles)
{
    auto f = Fiche(true, {1});
    test::CocherCase(*f->cbChNomPromotion, true);
    // Each name prefix takes 11 characters of 30: one leaves 30 - 11 = 19, both leave 19 - 11 = 8,
    // and unticking them gives the 30 back.
    EXPECT_EQ(f->EditNom->maxLength(), 19);
    test::CocherCase(*f->cbChNomPartition, true);
    EXPECT_EQ(f->EditNom->maxLength(), 8);
    test::CocherCase(*f->cbChNomPartition, false);
    test::CocherCase(*f->cbChNomPromotion, false);
    EXPECT_EQ(f->EditNom->maxLength(), 30);

    test::CocherCase(*f->cbChCodePromotion, true);
    EXPECT_EQ(f->EditCode->maxLength(), 5);
    test::CocherCase(*f->cbChCodePromotion, false);
    EXPECT_EQ(f->EditCode->maxLength(), 16);
    // The limit works in the other direction too: a code of 5 characters still fits beside the
    // promotion's code, and the sixth one disables the box.
    test::TaperDansLaZone(*f->EditCode, QStringLiteral("ABCDE"));
    EXPECT_TRUE(f->cbChCodePromotion->isEnabled());
    test::TaperDansLaZone(*f->EditCode, QStringLiteral("ABCDEF"));
    EXPECT_FALSE(f->cbChCodePromotion->isEnabled());

    // A long name pattern leaves no room for a name prefix.
    test::TaperDansLaZone(*f->EditNom, QString(20, QLatin1Char('N')));
    // 20 characters exceed the 19 that a single prefix would leave, so neither name prefix can be
    // ticked.
    EXPECT_FALSE(f->cbChNomPromotion->isEnabled());
    EXPECT_FALSE(f->cbChNomPartition->isEnabled());
}

TEST_F(CreationComposant, NombreVideOuErrone)
{
    auto f = Fiche(true, {1});
    // An emptied number goes back to 1 silently, while text that is not a number goes back to 1
    // with a message. The single message expected at the end shows that only the second case
    // speaks.
    test::TaperDansLaZone(*f->EditNombre, QString());
    QuitterLaZone(*f);
    EXPECT_EQ(f->EditNombre->text(), QStringLiteral("1"));
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("x"));
    QuitterLaZone(*f);
    EXPECT_EQ(f->EditNombre->text(), QStringLiteral("1"));
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("EcrCrComNBPartiesErrone")});
}

// A refused pattern or number keeps the dialog open on what was typed, and creates nothing.
TEST_F(CreationComposant, ModeleRefuseLaisseLaFenetreOuverte)
{
    auto f = Fiche(true, {1});
    test::TaperDansLaZone(*f->EditNom, QString());
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("4"));
    // The empty name stops the launch although the number is valid, and the 4 typed stays in its
    // field.
    EXPECT_FALSE(f->BtnValiderClick());
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("EcrCrComNomPartiesErrone")});
    EXPECT_EQ(f->EditNombre->text(), QStringLiteral("4"));
    test::TaperDansLaZone(*f->EditNom, QStringLiteral("G#"));
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("a"));
    EXPECT_FALSE(f->BtnValiderClick());
    EXPECT_EQ(f->EditNom->text(), QStringLiteral("G#"));
    EXPECT_TRUE(NomsParties(Groupes6A).isEmpty());
    // Both refusals come before the waiting box opens, so no work was started for either launch.
    EXPECT_EQ(B.Monde.Attentes, 0);
}

TEST_F(CreationComposant, ModeOptions)
{
    auto f = Fiche(false);
    EXPECT_TRUE(f->PanelListe->isHidden());
    EXPECT_TRUE(f->cbChNomPartition->isHidden());
    EXPECT_TRUE(f->CheckBoxHorsEnseignement->isHidden());
    // No partition line has to be chosen in option mode, so the launch is open at once.
    EXPECT_TRUE(f->BtnValider->isEnabled());
    EXPECT_EQ(f->EditNom->text(), QStringLiteral("Option##"));
    test::TaperDansLaZone(*f->EditNombre, QStringLiteral("2"));
    test::CocherCase(*f->cbChNomPromotion, true);
    ASSERT_TRUE(f->BtnValiderClick());
    // The prefix follows the promotion each option belongs to, so the same pattern gives "6A
    // Option01" in one and "6B Option01" in the other. Two options for two promotions make the 4
    // of the message.
    EXPECT_EQ(NomsParties(B.PartitionOptions(P6A)), (QStringList{QStringLiteral("6A Option01"), QStringLiteral("6A Option02")}));
    EXPECT_EQ(NomsParties(B.PartitionOptions(P6B)), (QStringList{QStringLiteral("6B Option01"), QStringLiteral("6B Option02")}));
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("Options 4 sur 4")});
    // The launch hands the choices ticked back to the world, under the option mode's own settings.
    EXPECT_TRUE(B.Monde.ParametresOptions.Contient(TypeParametreCreationAutoTDOpt::PrefixeParNomPromo));
}

TEST_F(CreationComposant, PartitionCreeeDansLaListe)
{
    auto f = Fiche(true, {2});
    TypeToucheDeValidation touche{};
    bool continuer = false;
    // The trailing blanks typed here must not reach the base: the name is expected back as
    // "Ateliers". The last fixed row, used as the target below, is the creation line.
    B.Monde.SaisiesCellules = {{QStringLiteral("Ateliers  "), true}};
    f->EditerPartition(f->ListeChoixPartition->Liste()->FixedRows() - 1, touche, continuer);
    ASSERT_EQ(f->Contexte().TablePartitions().size(), 3u);
    EXPECT_EQ(f->Contexte().TablePartitions()[0].ValeurTri, QStringLiteral("Ateliers"));
    EXPECT_EQ(f->Contexte().PartitionsDeNom(QStringLiteral("Ateliers")).size(), 2u);
    // Langues stays chosen, now the third line.
    EXPECT_EQ(f->FLignesaSelectionner, std::vector<uint32_t>{3});

    // A name both promotions have already: refused, nothing changes.
    B.Monde.SaisiesCellules = {{QStringLiteral("groupes"), true}};
    f->EditerPartition(f->ListeChoixPartition->Liste()->FixedRows() - 1, touche, continuer);
    EXPECT_EQ(B.Monde.Bips, 1);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10")});
}

} // namespace
} // namespace orv
