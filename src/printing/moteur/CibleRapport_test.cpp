// Targets and the list that keeps one of each kind with its saved options.

#include "printing/moteur/CibleRapport.h"

#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/PolicesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// A target that delivers nothing and says when it goes.
class TCibleTemoin : public TCibleRapport
{
public:
    // ALiberee is optional and not owned; when given, the flag must still exist when the target is
    // destroyed.
    TCibleTemoin(TRapport& ARapport, bool* ALiberee = nullptr) : TCibleRapport(ARapport, FairePossede<TOptionsCible>()), FLiberee(ALiberee) {}
    ~TCibleTemoin() override
    {
        if (FLiberee)
            *FLiberee = true;
    }
    // The one method the base class leaves pure. The rest is inherited, so this target has no
    // paper size and creates no page.
    bool Lancer() override { return false; }

private:
    bool* FLiberee;
};

constexpr TypeCibleRapport TypesAvecEmplacement[] = {
    TypeCibleRapport::impCibleImprimante, TypeCibleRapport::impCibleMail, TypeCibleRapport::impCiblePDF,
    TypeCibleRapport::impCibleICAL, TypeCibleRapport::impCiblePublication};

TEST(ListeCibleRapport, UnEmplacementParTypeEtAucunPourAucune)
{
    // Declared before the list because the targets keep a reference to it: locals are destroyed in
    // reverse order, so the report outlives them.
    TRapport rapport;
    TListeCibleRapport liste;
    for (TypeCibleRapport t : TypesAvecEmplacement) {
        EXPECT_EQ(liste.GetCible(t), nullptr);
        TCibleRapport& c = liste.AjouterCible(FairePossede<TCibleTemoin>(rapport), t);
        // The address is compared, to show that the list returns the very object it was given and
        // not another of the same kind.
        EXPECT_EQ(liste.GetCible(t), &c);
    }
    EXPECT_EQ(liste.GetCible(TypeCibleRapport::impCibleAucune), nullptr);
    EXPECT_THROW(liste.AjouterCible(FairePossede<TCibleTemoin>(rapport), TypeCibleRapport::impCibleAucune),
                 EArgumentException);
}

// The flags show when each target is destroyed: the first as soon as the second takes its slot,
// the second only when the list is emptied.
TEST(ListeCibleRapport, UneSecondeCibleDuMemeTypeLibereLaPremiere)
{
    TRapport rapport;
    TListeCibleRapport liste;
    bool premiereLiberee = false;
    bool secondeLiberee = false;
    liste.AjouterCible(FairePossede<TCibleTemoin>(rapport, &premiereLiberee), TypeCibleRapport::impCibleImprimante);
    TCibleRapport& seconde = liste.AjouterCible(FairePossede<TCibleTemoin>(rapport, &secondeLiberee),
                                                TypeCibleRapport::impCibleImprimante);
    EXPECT_TRUE(premiereLiberee);
    EXPECT_FALSE(secondeLiberee);
    EXPECT_EQ(liste.GetCible(TypeCibleRapport::impCibleImprimante), &seconde);
    liste.Vider();
    EXPECT_TRUE(secondeLiberee);
    EXPECT_EQ(liste.GetCible(TypeCibleRapport::impCibleImprimante), nullptr);
}

TEST(ListeCibleRapport, LesOptionsSousLaCleDeChaqueType)
{
    TRapport rapport;
    TListeCibleRapport liste;
    for (TypeCibleRapport t : TypesAvecEmplacement)
        liste.AjouterCible(FairePossede<TCibleTemoin>(rapport), t);
    // The whole list is written into an empty tree, so a key found there can only come from
    // EcrireOptions.
    TProprietes ecrit;
    liste.EcrireOptions(ecrit);
    for (const char* cle : {"OptionsCibleImprimante", "OptionsCibleMailImprimante", "OptionsCiblePDF",
                            "OptionsCibleICAL", "OptionsCiblePublication"})
        EXPECT_TRUE(ecrit.ProprieteExiste(QString::fromLatin1(cle) + QStringLiteral(".UnDocumentParRessource"))) << cle;

    // A tree with the PDF target's options alone changes that target alone.
    TProprietes pdf;
    // The dot separates the target's key from the option, so this single entry builds the sub-tree
    // that the PDF target reads.
    pdf.Ajouter(QStringLiteral("OptionsCiblePDF.UnDocumentParRessource"), TypeValeurProp::DepuisBoolean(true));
    liste.LireOptions(pdf);
    // The option is false by default, and the four targets without a key in the tree must keep it
    // so.
    for (TypeCibleRapport t : TypesAvecEmplacement)
        EXPECT_EQ(liste.GetCible(t)->Options().UnDocumentParRessource, t == TypeCibleRapport::impCiblePDF)
            << int(t);
}

// The target inherits the empty page and canvas pair of the base class, so generation has to stop
// with an exception. The report must then be back at rest: no page counted, no current unit
// converter and no generation marked as running.
TEST(CibleRapport, UneCibleSansPagesNeGenerePas)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TRapport rapport;
    TCibleTemoin cible(rapport);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
    rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    EXPECT_THROW(rapport.GenererPages(), EInvalidOperation);
    EXPECT_EQ(rapport.NumeroDernierePage(), 0);
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
    EXPECT_FALSE(rapport.GenerationEnCours());
    // A report that was never given a target refuses in the same way.
    TRapport sansCible;
    EXPECT_THROW(sansCible.GenererPages(), EInvalidOperation);
}

// Follows a preview from start to release through the default LancerApercu and LibererApercu of
// the target, which call GenererPages and LibererPages on the report.
TEST(CibleRapport, ApercuEtDocuments)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TRapport rapport;
    rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    test::TCibleEnregistreuse cible(rapport);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    auto& liste = rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    // The document list takes its name from the printable, so this must be set before the pages
    // are generated.
    liste.NomDocument = QStringLiteral("Salle B12");
    rapport.LancerApercu();
    EXPECT_EQ(rapport.NombrePagesApercu(), 1);
    EXPECT_EQ(rapport.GetCanevasPage(1), nullptr); // validated: ready to be played
    ASSERT_NE(rapport.GetPage(1), nullptr);
    ASSERT_EQ(cible.ListeDocuments().Count(), 1);
    EXPECT_EQ(cible.ListeDocuments().GetDocument(0)->Nom(), QStringLiteral("Salle B12"));
    EXPECT_EQ(cible.ListeDocuments().DocumentUnique().Pages().Count(), 1);
    // The range asks for pages 1 to 5 while only one exists; the last page of the documents must
    // remain 1.
    rapport.SetRangePage(1, 5);
    EXPECT_EQ(cible.ListeDocuments().NumeroDernierePage(), 1);
    // Releasing the preview also empties the document list and drops the current printable and the
    // unit converter, not just the pages.
    rapport.LibererApercu();
    EXPECT_EQ(rapport.NombrePagesApercu(), 0);
    EXPECT_EQ(cible.ListeDocuments().Count(), 0);
    EXPECT_EQ(rapport.ImprimableCourant(), nullptr);
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

// The target's own ConfigurerCible does nothing, so the turned paper is the work of the report.
// Envelopes are allowed in one of the three situations tried: portrait on the printer, but neither
// landscape nor e-mail.
TEST(CibleRapport, ConfigurerLaCibleTourneLePapier)
{
    TRapport rapport;
    TCibleTemoin cible(rapport);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    rapport.SetTaillePapier(QSize(2100, 2970));
    rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    rapport.ConfigurerCible();
    EXPECT_EQ(rapport.TaillePapier(), QSize(2970, 2100));
    EXPECT_FALSE(rapport.EstFormatEnveloppeAutorise());
    rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    // Going back to portrait must restore 2100 x 2970, which shows that the sides follow the
    // orientation and are not swapped at each call.
    rapport.ConfigurerCible();
    EXPECT_EQ(rapport.TaillePapier(), QSize(2100, 2970));
    EXPECT_TRUE(rapport.EstFormatEnveloppeAutorise());
    // The same target object is set again under another kind, so the kind alone changes the
    // answer.
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleMail);
    EXPECT_FALSE(rapport.EstFormatEnveloppeAutorise());
}

} // namespace

} // namespace orv
