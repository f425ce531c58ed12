// The course templates page offscreen on the real list and detail controls, over a small base with
// the real course-template service (a scripted one where a refusal is wanted) and a recording
// world: the detail of the one selected template, the placement boxes and what they store, the
// head-count field, the site row without course sites, consultation, names typed in place, a
// vanished template, a refused change, and the combos filled again after another settings page.

#include "screens/parametres/modeles/FicheParametresModeleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"
#include "screens/parametres/modeles/testing/MondeModelesCoursEssai.h"
#include "screens/testing/ListeArticlesEssai.h"
#include "services/modeles/ImplServiceModeleCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;
using Frac = TypeGenreFractionnement;

// Base for the page tests. SetUp builds a small base with two weightings, two course types and two
// templates, then each test builds its own page on it through Creer. What a test changes in Monde
// before that call is there when the page is built; what it queues afterwards, such as Saisies, is
// used during the clicks and cell edits. Results are checked in two places: Lire for what was
// stored, Monde.Journal for the messages, questions and windows asked for.
class PageModelesCours : public ::testing::Test,
                         protected test::TListeArticlesEssai<TFicheParametresModeleCours,
                                                             &TFicheParametresModeleCours::ListeModelesCours,
                                                             &TFicheParametresModeleCours::ListeModelesCoursSurSelection>
{
protected:
    // The order matters: the base needs its transactions and its service list before Service can
    // be fetched, and Modele creates through Service.
    void SetUp() override
    {
        // The tests compare these texts word for word, so changing one here changes what they must
        // expect, such as "Message Nom déjà pris." in the journal.
        ASSERT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus.")},
             {QStringLiteral("EcrParamModeleCoursSansSelection"), QStringLiteral("Un seul modèle.")},
             {QStringLiteral("SupConstAucun1"), QStringLiteral("aucun")},
             {QStringLiteral("EcrParamModeleCoursModificationImpossible"), QStringLiteral("Impossible.")},
             {QStringLiteral("EcrParametresModeleCoursHintAucunDroit"), QStringLiteral("Pas le droit.")},
             {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Nom déjà pris.")}}));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceModeleCours>(&Liste, nullptr, F.Base);
        // The base is handed the address of the fixture's own list, so the page and the tests
        // reach the same course-template service.
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        Service = DonnerServiceModeleCours(&Liste);
        // The combos show 72000 as 2 and 108000 as 3, so one unit is 36000 and 18000 is one half.
        // Double is created before Demi, so finding Demi at index 0 shows an order by value and
        // not by creation.
        Double = Ponderation(72000);
        Demi = Ponderation(18000);
        TP = Typologie(QStringLiteral("TP"));
        Cours = Typologie(QStringLiteral("Cours"));
        // Chimie is created before Anglais, so Anglais at rank 1 can only come from sorting by
        // name.
        Chimie = Modele(QStringLiteral("Chimie"));
        Anglais = Modele(QStringLiteral("Anglais"));
    }
    // Both links are cut here because Liste is declared after F and so is destroyed before it; the
    // base would otherwise still point to a list that is gone.
    void TearDown() override
    {
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        p.Valeur = AValeur;
        return F.Base->XiPonderation()->CreerCS(p);
    }
    uint32_t Typologie(const QString& ANom)
    {
        TypeTypologieCours t;
        t.Nom = ANom;
        t.Duree = 2;
        return F.Base->XiTypologieCours()->CreerCS(t);
    }
    // Creates through the real service, so the template gets the defaults the service gives, fixed
    // place among them. The number comes back through n, and 0 would mean that none was given.
    uint32_t Modele(const QString& ANom)
    {
        uint32_t n = 0;
        Service->Creer(ANom, n);
        return n;
    }
    // Reads the template from the base at each call, so it tells what was stored whatever the page
    // shows.
    TypeModeleCours Lire(uint32_t M) { return F.Base->XiModeleCours()->Get(M); }

    // The caller owns the page and puts it in a Possede, which destroys it before the fixture's
    // window and world go. The page is built but not shown: visibility is then checked with
    // isVisibleTo, which asks whether a control would show if the page did.
    TFicheParametresModeleCours* Creer()
    {
        auto* page = TImplFrameAffichage::Construire<TFicheParametresModeleCours>(&Fenetre, Monde);
        page->resize(1000, 600);
        return page;
    }
    // The page on show in its window, as the settings dialog shows the page it displays.
    void Montrer(TFicheParametresModeleCours& APage)
    {
        // The page needs its own show: Fenetre stays visible from one case of a loop to the next,
        // and Qt keeps a child added to a visible window hidden until it is shown.
        APage.show();
        Fenetre.resize(1000, 600);
        Fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }

    // Members are destroyed in reverse order, so the declaration order is a rule: F comes before
    // Monde, which refers to its base, and Fenetre comes last so that it goes first.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceModeleCours> Service;
    test::TMondeModelesCoursEssai Monde{*F.Base};
    QWidget Fenetre;
    uint32_t Double = 0, Demi = 0, TP = 0, Cours = 0, Chimie = 0, Anglais = 0;
};

// Goes through the three states of the selection in turn: none, one, then two. The message and the
// detail must swap each time, never showing together.
TEST_F(PageModelesCours, LeDetailNeMontreQuUnModeleSelectionne)
{
    TypeModeleCours chimie = Lire(Chimie);
    chimie.NumeroTypologie = TP;
    chimie.NumeroPonderation = Double;
    chimie.Effectif = 24;
    chimie.Memo = QStringLiteral("blouse");
    // Written straight to the base before the page exists, so the detail can only have these
    // values by reading the stored template.
    F.Base->XiModeleCours()->ModifierCS(Chimie, chimie);
    Possede<TFicheParametresModeleCours> page(Creer());
    ASSERT_EQ(page->TableAffichage().NumeroDuRang(1), Anglais) << "name order";
    EXPECT_TRUE(page->PanelSansSelection()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->PanelDetailParams()->isVisibleTo(page.get()));

    Selectionner(*page, {Chimie});
    EXPECT_FALSE(page->PanelSansSelection()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->PanelDetailParams()->isVisibleTo(page.get()));
    EXPECT_EQ(page->CBTypologie()->currentText(), QStringLiteral("TP"));
    // Only the part before the first space is compared, so whatever the combo writes after the
    // value does not matter here.
    EXPECT_EQ(page->CBPonderation()->currentText().section(QLatin1Char(' '), 0, 0), QStringLiteral("2"));
    EXPECT_EQ(page->EditEffectif()->text(), QStringLiteral("24"));
    EXPECT_EQ(page->EditMemo()->toPlainText(), QStringLiteral("blouse"));
    // The test never sets the placement, so this checks the one the service gave at creation.
    EXPECT_TRUE(page->BtnPlaceFixe()->Checked());

    Selectionner(*page, {Chimie, Anglais});
    EXPECT_TRUE(page->PanelSansSelection()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->PanelDetailParams()->isVisibleTo(page.get()));
    EXPECT_EQ(page->LabelSansSelection()->text(), QStringLiteral("Un seul modèle."));
}

// Each choice must be stored at once, with no button to confirm. The combos hold positions and the
// template holds numbers, so this also checks that an index is turned into the right article.
TEST_F(PageModelesCours, LesCombosEcriventDansLeModele)
{
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    Montrer(*page);
    // The weightings in value order: 1/2, 1 (the default one), 2.
    ASSERT_EQ(page->CBPonderation()->count(), 3);
    test::ChoisirDansLaListe(*page->CBPonderation(), 0);
    EXPECT_EQ(Lire(Chimie).NumeroPonderation, Demi);
    test::ChoisirDansLaListe(*page->CBTypologie(), page->CBTypologie()->FindItem(QStringLiteral("Cours")));
    EXPECT_EQ(Lire(Chimie).NumeroTypologie, Cours);
    // An empty journal means that neither choice led to a message, a question or another window.
    EXPECT_TRUE(Monde.Journal.isEmpty()) << Monde.Journal.join(QLatin1Char('|')).toStdString();
}

// Each case starts from a stored placement, clicks, then checks the store and the boxes together.
// NonFractionnable is the fixed place, SansSuperposition the variable one and Superposable the
// variable one with stackable sessions. The boxes don't mirror the store one for one: with
// Superposable the template may be stored as mobile while both mobility boxes are empty.
TEST_F(PageModelesCours, LePlacementStockeSonGenreEtSaMobilite)
{
    struct Cas
    {
        const char* Nom;
        bool Mobile;
        Frac Depart;
        // What the user clicks, in order: "fixe", "variable", "mobilesfixe", "mobilesvariable", "cumulables".
        std::vector<const char*> Clics;
        bool MobileStocke;
        Frac GenreStocke;
        bool MobilesFixe, MobilesVariable, Cumulables;
    };
    // Second case traced: the start is mobile and SansSuperposition. Ticking "cumulables" stores
    // Superposable, keeps the mobility true and empties the variable place's mobility box.
    // Clicking "fixe" then stores NonFractionnable, still mobile, and ticks the fixed place's box.
    // Unticking "cumulables" instead, as in the fifth case, stores a template that is no longer
    // mobile.
    const Cas cas[] = {
        {"cumulables efface mobiles", true, Frac::SansSuperposition, {"cumulables"}, true, Frac::Superposable, false,
         false, true},
        // The fixed place's box takes the mobility the variable place had.
        {"cumulables puis place fixe", true, Frac::SansSuperposition, {"cumulables", "fixe"}, true,
         Frac::NonFractionnable, true, false, false},
        {"variable non mobile puis place fixe", false, Frac::SansSuperposition, {"fixe"}, false,
         Frac::NonFractionnable, false, false, false},
        {"mobiles variable efface cumulables", true, Frac::Superposable, {"mobilesvariable"}, true,
         Frac::SansSuperposition, false, true, false},
        {"cumulables décoché", true, Frac::Superposable, {"cumulables"}, false, Frac::SansSuperposition, false, false,
         false},
        {"fixe mobile puis variable", true, Frac::NonFractionnable, {"variable"}, true, Frac::SansSuperposition, false,
         true, false},
        {"mobiles fixe", false, Frac::NonFractionnable, {"mobilesfixe"}, true, Frac::NonFractionnable, true, false,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one template, so its placement is set again before each page is built.
        // The new page also starts without the mobility and stacking remembered from the clicks of
        // the case before.
        Service->ModifierPlacement(Chimie, c.Mobile, c.Depart);
        Possede<TFicheParametresModeleCours> page(Creer());
        Selectionner(*page, {Chimie});
        Montrer(*page);
        for (const char* clic : c.Clics) {
            // The names are matched one by one and the last branch takes whatever is left, so a
            // new kind of click needs its own branch before it.
            const QString q = QString::fromLatin1(clic);
            if (q == QLatin1String("fixe"))
                test::CliquerCase(*page->BtnPlaceFixe());
            else if (q == QLatin1String("variable"))
                test::CliquerCase(*page->BtnPlaceVariable());
            else if (q == QLatin1String("mobilesfixe"))
                test::CliquerCase(*page->CheckBoxMobilesFixe());
            else if (q == QLatin1String("mobilesvariable"))
                test::CliquerCase(*page->CheckBoxMobilesVariable());
            else
                test::CliquerCase(*page->CheckBoxCumulables());
        }
        EXPECT_EQ(Lire(Chimie).CoursMobile, c.MobileStocke);
        EXPECT_EQ(Lire(Chimie).Fractionnement, c.GenreStocke);
        EXPECT_EQ(page->CheckBoxMobilesFixe()->Checked(), c.MobilesFixe);
        EXPECT_EQ(page->CheckBoxMobilesVariable()->Checked(), c.MobilesVariable);
        EXPECT_EQ(page->CheckBoxCumulables()->Checked(), c.Cumulables);
        EXPECT_EQ(page->BtnPlaceFixe()->Checked(), c.GenreStocke == Frac::NonFractionnable);
        // The fixed place's mobility box can be used only while the fixed place is chosen,
        // whatever the box's own state.
        EXPECT_EQ(page->CheckBoxMobilesFixe()->isEnabled(), c.GenreStocke == Frac::NonFractionnable);
    }
}

// Checks the field as it is left, not at each key: the text is put right and stored when the focus
// goes elsewhere.
TEST_F(PageModelesCours, LEffectifSaisiTientEnCinqChiffres)
{
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    Montrer(*page);
    QLineEdit* effectif = page->EditEffectif();
    struct Cas
    {
        const char* Frappe;
        const char* Affiche;
        uint32_t Stocke;
    };
    // Three inputs traced: an empty field becomes 0, the sixth digit of 123456 is not taken, and
    // the letter of 4a2 is dropped, which leaves 42.
    const Cas cas[] = {{"", "0", 0}, {"123456", "12345", 12345}, {"4a2", "42", 42}};
    // A click in the field, as a user leaves it for another.
    const auto cliquer = [](QWidget& AZone) {
        ASSERT_TRUE(AZone.isVisible()) << test::NomEtCache(AZone);
        // The events are processed after the click so that the focus change, and the write it
        // brings, are over before the checks.
        QTest::mouseClick(&AZone, Qt::LeftButton, {}, AZone.rect().center());
        QApplication::processEvents();
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Frappe);
        // The three cases share one page, so the earlier number has to be gone before typing: with
        // 12345 still in the field there would be no room for the digits of 42.
        ASSERT_TRUE(test::CliquerPourRetaper(*effectif, *effectif));
        QTest::keyClick(effectif, Qt::Key_Delete);
        test::TaperLesTouches(*effectif, QString::fromLatin1(c.Frappe));
        // Leaving the field writes it.
        cliquer(*page->EditMemo()->viewport());
        // Proves that the focus did move. Without that the field would not have been left and the
        // checks below would say nothing about the write.
        EXPECT_TRUE(page->EditMemo()->hasFocus());
        EXPECT_EQ(effectif->text(), QString::fromLatin1(c.Affiche));
        EXPECT_EQ(Lire(Chimie).Effectif, c.Stocke);
    }
    // Enter goes on to the memo, whose text is written when it is left.
    cliquer(*effectif);
    ASSERT_TRUE(effectif->hasFocus());
    QTest::keyClick(effectif, Qt::Key_Return);
    EXPECT_TRUE(page->EditMemo()->hasFocus());
    test::TaperLesTouches(*page->EditMemo(), QStringLiteral("hotte"));
    // Clicking back in the head-count takes the focus from the memo, and that is what stores its
    // text.
    cliquer(*effectif);
    EXPECT_EQ(Lire(Chimie).Memo, QStringLiteral("hotte"));
}

// The setting is given to the world before each page is built. Without course sites the label, the
// combo and the button are all disabled.
TEST_F(PageModelesCours, SansSitesDeCoursLaLigneDuSiteEstVideEtInactive)
{
    for (const bool actifs : {true, false}) {
        SCOPED_TRACE(actifs);
        Monde.SitesActives = actifs;
        Possede<TFicheParametresModeleCours> page(Creer());
        Selectionner(*page, {Chimie});
        EXPECT_EQ(page->CBSite()->isEnabled(), actifs);
        EXPECT_EQ(page->LblSite()->isEnabled(), actifs);
        EXPECT_EQ(page->BtnModifSite()->isEnabled(), actifs);
        if (actifs) {
            // At least one and not an exact count, since the base's own sites may follow "none".
            EXPECT_GE(page->CBSite()->count(), 1);
            EXPECT_EQ(page->CBSite()->itemText(0), QStringLiteral("aucun"));
        } else {
            // The combo is left fully empty, without even the "none" item.
            EXPECT_EQ(page->CBSite()->count(), 0);
        }
    }
}

// Consultation is set before the page is built, since the creation row, the options and the
// editable columns are checked on the new page without further steps.
TEST_F(PageModelesCours, EnConsultationSeulLOeilChange)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Possede<TFicheParametresModeleCours> page(Creer());
    TOzMStringList* liste = page->ListeModelesCours()->Liste();
    // The one fixed row left is the heading; the creation row would add to this count.
    EXPECT_EQ(liste->FixedRows(), 1) << "no creation row";
    EXPECT_EQ(liste->OzMOptions() & AvecCreation, 0);
    EXPECT_EQ(liste->OzMOptions() & AvecSuppression, 0);
    EXPECT_FALSE(ColonneEditable(*page, "Nom"));
    EXPECT_TRUE(ColonneEditable(*page, "Oeil"));
    EXPECT_FALSE(ColonneEditable(*page, "Proprietaire"));
    EXPECT_FALSE(ColonneEditable(*page, "Profil"));

    // A template is selected first so that the detail is on show: the controls must be disabled by
    // the access and not merely hidden.
    Selectionner(*page, {Chimie});
    for (QWidget* w : std::initializer_list<QWidget*>{page->CBTypologie(), page->CBPonderation(), page->CBSite(),
                                                      page->EditEffectif(), page->EditMemo(), page->PanelDroitsAcces(),
                                                      page->PanelPlacement(), page->BtnModifType()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    Editer(*page, "Oeil", Chimie);
    EXPECT_EQ(Monde.Masques, (std::set<uint32_t>{Chimie}));
    // A new name is queued as if the user were about to type it. The name in the base must stay
    // the same, so the refusal is checked by its result as well as by the column's state.
    Monde.Saisies = {QStringLiteral("Physique")};
    Editer(*page, "Nom", Chimie);
    EXPECT_EQ(Lire(Chimie).Nom, QStringLiteral("Chimie"));
}

// Creation and renaming share one table. A null NomStocke means that nothing may be created. The
// case "chimie" against the stored "Chimie" shows that names are compared without regard to case.
// Blanks alone only beep, while a taken name beeps and then gives the reason.
TEST_F(PageModelesCours, LesNomsSaisisEnPlace)
{
    struct Cas
    {
        const char* Nom;
        QString Saisie;
        bool Creation;
        const char* NomStocke;
        QStringList Journal;
    };
    const Cas cas[] = {
        {"des blancs autour", QStringLiteral("  Langues  "), true, "Langues", {}},
        {"rien que des blancs", QStringLiteral("   "), true, nullptr, {QStringLiteral("Bip")}},
        {"un nom pris", QStringLiteral("chimie"), true, nullptr,
         {QStringLiteral("Bip"), QStringLiteral("Message Nom déjà pris.")}},
        {"renommer", QStringLiteral("Biologie"), false, "Biologie", {}},
        {"renommer en un nom pris", QStringLiteral("Anglais"), false, "Chimie",
         {QStringLiteral("Bip"), QStringLiteral("Message Nom déjà pris.")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Possede<TFicheParametresModeleCours> page(Creer());
        // Cleared after the page is built, so the journal holds only what the edit itself caused.
        Monde.Journal.clear();
        Monde.Saisies = {c.Saisie};
        const size_t avant = F.Base->XiModeleCours()->NumerosArticles().size();
        // Number 0 addresses the creation row; any other number is the row of that template.
        Editer(*page, "Nom", c.Creation ? 0 : Chimie);
        EXPECT_EQ(Monde.Journal, c.Journal);
        if (c.Creation) {
            EXPECT_EQ(F.Base->XiModeleCours()->NumerosArticles().size(), avant + (c.NomStocke ? 1 : 0));
            if (c.NomStocke) {
                const uint32_t cree = F.Base->XiModeleCours()->NumeroArticleDeNom(QString::fromUtf8(c.NomStocke));
                ASSERT_NE(cree, 0u);
                EXPECT_EQ(page->ModelesCoursSelectionnes(), Numeros{cree}) << "the new template is selected";
                EXPECT_TRUE(page->PanelDetailParams()->isVisibleTo(page.get()));
                // Takes the new template away again so that the next case starts with Chimie and
                // Anglais only.
                Service->Supprimer(cree);
            }
        } else {
            EXPECT_EQ(Lire(Chimie).Nom, QString::fromUtf8(c.NomStocke));
            // Gives the name back for the next case: after "Biologie" the template would otherwise
            // no longer be called Chimie.
            Service->ModifierNom(Chimie, QStringLiteral("Chimie"));
        }
    }
}

// Another user may delete a template while its row is still on the screen. Whichever column is
// clicked, the page must say so, ask for a refresh and do nothing else.
TEST_F(PageModelesCours, UnModeleDisparuEstSignaleEtRienNeSuit)
{
    Possede<TFicheParametresModeleCours> page(Creer());
    // The rank is taken before the deletion, while the number can still be found. The page is not
    // refreshed afterwards, so the stale row stays at that rank for all three columns.
    const int32_t rang = int32_t(page->TableAffichage().RangDuNumero(Chimie));
    Service->Supprimer(Chimie);
    for (const char* colonne : {"Oeil", "Proprietaire", "Nom"}) {
        SCOPED_TRACE(colonne);
        Monde.Journal.clear();
        Monde.Saisies = {QStringLiteral("Renommé")};
        Editer(*page, colonne, 0, rang);
        EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Message N'existe plus."), QStringLiteral("Rafraichir")}));
        EXPECT_TRUE(Monde.Masques.empty());
        // The queued text is still there, so no input consumed it: the check that the template
        // exists comes before the name is asked for.
        EXPECT_EQ(Monde.Saisies.size(), 1u) << "no input was opened";
    }
}

TEST_F(PageModelesCours, UnRefusDuServiceEstDitEtLaValeurStockeeRevient)
{
    // These test services take the place of the real one on the base. Chimie was already created
    // by the real service in SetUp, so the page has a template to show even though every change is
    // now refused.
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(F.Base);
    services.ModeleCours->Levee = test::TypeLevee::Exception;
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    Montrer(*page);
    const int32_t avant = page->CBPonderation()->ItemIndex();
    // Picks an item other than the current one, since choosing the same weighting would give no
    // change to refuse.
    test::ChoisirDansLaListe(*page->CBPonderation(), avant == 0 ? 1 : 0);
    EXPECT_EQ(page->CBPonderation()->ItemIndex(), avant) << "the stored weighting is shown again";
    test::CliquerCase(*page->CheckBoxMobilesFixe());
    EXPECT_FALSE(page->CheckBoxMobilesFixe()->Checked());
    // One entry for each of the two refused changes: each is told once, and putting the stored
    // values back must not set off a further call to the service.
    ASSERT_EQ(Monde.Journal.size(), 2);
    EXPECT_TRUE(Monde.Journal.front().startsWith(QStringLiteral("Message "))) << Monde.Journal.front().toStdString();
    EXPECT_NE(Monde.Journal.front(), QStringLiteral("Message ")) << "a reason is given";
    // Puts the fixture's list back while the local services still exist, so the base does not keep
    // pointing to them after the test's scope ends.
    TSetupBaseXi::SetListeProxies(F.Base, &Liste);
}

// The button opens the other window and the combos are filled again only once it is closed, so
// changes made in between must show up.
TEST_F(PageModelesCours, LesCombosSontRemplisAuRetourDUneAutrePage)
{
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    Montrer(*page);
    uint32_t triple = 0;
    // The world runs this in place of the other window. It adds a weighting and deletes a course
    // type, so one click checks that a refill adds items, removes them, and covers combos other
    // than the one beside the button.
    Monde.AutrePage = [&] {
        triple = Ponderation(108000);
        // A course type another window deleted is no longer offered.
        F.Base->XiTypologieCours()->DetruireCS(Cours);
    };
    test::CliquerBouton(*page->BtnModifPonderation());
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Parametres AUT.POND")}));
    // The three weightings from the start and the new one make four. 108000 is 3 units, the
    // highest value, so it comes last at index 3.
    ASSERT_EQ(page->CBPonderation()->count(), 4);
    EXPECT_EQ(page->CBPonderation()->itemText(3).section(QLatin1Char(' '), 0, 0), QStringLiteral("3"));
    EXPECT_EQ(page->CBTypologie()->FindItem(QStringLiteral("Cours")), -1);
    // Choosing the new item checks that the numbers behind the combo were refilled along with its
    // texts; with the old numbers index 3 would have no weighting to store.
    test::ChoisirDansLaListe(*page->CBPonderation(), 3);
    EXPECT_EQ(Lire(Chimie).NumeroPonderation, triple);

    // Removed before the next clicks, which would otherwise add one more weighting and delete
    // Cours a second time. The journal is cleared for the same reason: only the two new windows
    // are expected.
    Monde.AutrePage = nullptr;
    Monde.Journal.clear();
    test::CliquerBouton(*page->BtnModifType());
    test::CliquerBouton(*page->BtnModifSite());
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Parametres AUT.TYPE"), QStringLiteral("Parametres GEN.SITE")}));
}

TEST_F(PageModelesCours, UnModeleInaccessibleEstGrisAvecSonHint)
{
    // Set before the page is built. For such a template the hint gives the reason in place of the
    // name.
    Monde.Inaccessibles = {Chimie};
    Possede<TFicheParametresModeleCours> page(Creer());
    const uint32_t rang = page->TableAffichage().RangDuNumero(Chimie);
    EXPECT_EQ(page->TableAffichage().GetHint(QStringLiteral("Nom"), rang), QStringLiteral("Pas le droit."));
    EXPECT_EQ(page->TableAffichage().GetHint(QStringLiteral("Nom"), page->TableAffichage().RangDuNumero(Anglais)),
              QStringLiteral("Anglais"));
    // Only the inaccessible template's hint is forced, whatever the room its name has.
    TSXSkinListe* liste = page->ListeModelesCours();
    ASSERT_TRUE(liste->SurAutoriserHint);
    EXPECT_TRUE(liste->SurAutoriserHint(liste, int32_t(rang), QStringLiteral("Nom")));
    EXPECT_FALSE(liste->SurAutoriserHint(liste, int32_t(page->TableAffichage().RangDuNumero(Anglais)),
                                         QStringLiteral("Nom")));
    // Row 0 comes before the first template, whose rank is 1, so there is no number to look up and
    // the answer must be no.
    EXPECT_FALSE(liste->SurAutoriserHint(liste, 0, QStringLiteral("Nom")));
}

TEST_F(PageModelesCours, LaSuppressionDemandeEtEnleveLesModeles)
{
    // The refusal runs first because it leaves both templates in place for the second pass, which
    // deletes them.
    for (const bool oui : {false, true}) {
        SCOPED_TRACE(oui);
        Monde.ReponseConfirmation = oui;
        Monde.Journal.clear();
        Possede<TFicheParametresModeleCours> page(Creer());
        Selectionner(*page, {Chimie, Anglais});
        page->ListeModelesCoursSurSuppression();
        // Two templates are selected but a single question is asked for both.
        ASSERT_EQ(Monde.Journal.size(), 1);
        EXPECT_TRUE(Monde.Journal.front().startsWith(QStringLiteral("Question ")));
        EXPECT_EQ(F.Base->XiModeleCours()->Existe(Chimie), !oui);
        EXPECT_EQ(page->TableAffichage().NombreArticlesVisibles(), oui ? 0u : 2u);
    }
}

// What a planner sees of a template: its detail panel with its texts, compared with the committed
// picture.
TEST_F(PageModelesCours, LeDetailDUnModeleCommeSaReference)
{
    // These are the texts drawn in the picture, loaded before the page is built. Changing one, a
    // value of the template below or the page size in Creer changes the picture, and the reference
    // must then change with it.
    ASSERT_TRUE(Traductions.Charger(
        {{QStringLiteral("EcrParamModeleCoursDescription"),
          QStringLiteral("Ces propriétés seront appliquées par défaut lors de la création d'un cours.")},
         {QStringLiteral("EcrParamModeleCoursType"), QStringLiteral("Type : ")},
         {QStringLiteral("EcrParamModeleCoursPonderation"), QStringLiteral("Pondération : ")},
         {QStringLiteral("EcrParamModeleCoursSite"), QStringLiteral("Site : ")},
         {QStringLiteral("EcrParamModeleCoursEffectif"), QStringLiteral("Effectif saisi : ")},
         {QStringLiteral("EcrParamModeleCoursMemo"), QStringLiteral("Mémo : ")},
         {QStringLiteral("EcrParamModeleCoursAccesLimite"), QStringLiteral("Accès limité :")},
         {QStringLiteral("EcrParamModeleCoursUtilisateursProfil"), QStringLiteral("aux utilisateurs de mon profil")},
         {QStringLiteral("EcrParamModeleCoursPersonnalise"), QStringLiteral("personnalisé")},
         {QStringLiteral("EcrParamModeleCoursPlacement"), QStringLiteral("Placement")},
         {QStringLiteral("SupConstPlace_fixe2"), QStringLiteral("Place fixe")},
         {QStringLiteral("SupConstPlace_variable2"), QStringLiteral("Place variable")},
         {QStringLiteral("SupConstSéances_mobiles3"), QStringLiteral("Séances mobiles")},
         {QStringLiteral("SupConstSéances_cumulables3"), QStringLiteral("Séances cumulables")},
         {QStringLiteral("SaisirMemoAideRetourChariot"), QStringLiteral("La touche Entrée passe à la ligne.")},
         {QStringLiteral("SupConstAucun1"), QStringLiteral("aucun")}}));
    TypeModeleCours chimie = Lire(Chimie);
    chimie.NumeroTypologie = TP;
    chimie.NumeroPonderation = Double;
    chimie.Effectif = 24;
    chimie.Memo = QStringLiteral("Blouse et lunettes");
    // Stackable and mobile together, so the picture shows the stackable box ticked and the
    // mobility box empty.
    chimie.Fractionnement = Frac::Superposable;
    chimie.CoursMobile = true;
    chimie.ProtectionCours = TypeProtectionAcces::AccesProtege;
    chimie.AccesLimiteUtilProfil = true;
    F.Base->XiModeleCours()->ModifierCS(Chimie, chimie);
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    // Qt's grab draws the panel even when its window is not on show, so this test needs no call to
    // Montrer.
    EXPECT_TRUE(test::ComparerAvecReference(page->PanelDetailParams()->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("detail_modele_cours")));
}

// The two separators of the detail take the dark shade of the skin's colour set, the one its
// menus draw their separators in, and follow a change of skin.
TEST_F(PageModelesCours, LesSeparateursPrennentLaCouleurDuSkin)
{
    Possede<TFicheParametresModeleCours> page(Creer());
    Selectionner(*page, {Chimie});
    for (const char* nom : {"Azur", "Olive"}) {
        SCOPED_TRACE(nom);
        TJeuxCouleurs jeu;
        ASSERT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu));
        // The skin lives for one turn of the loop only, so the page is detached from it at the end
        // of each turn, before it is destroyed.
        TSXbsSkinData skin;
        skin.SetSkinJeuxCouleurs(jeu);
        page->SetSXSkinData(&skin);
        for (TSXSkinPanel* separateur : {page->PanelSeparateur1(), page->PanelSeparateur2()}) {
            ASSERT_NE(separateur, nullptr);
            EXPECT_EQ(separateur->Color(), QColorDeCouleur(jeu.CouleurFoncee)) << separateur->objectName().toStdString();
        }
        page->SetSXSkinData(nullptr);
    }
    // Rows of the detail: the memo, the first line, the access, the second line, the placement.
    auto* grille = qobject_cast<QGridLayout*>(page->PanelDetailParams()->layout());
    ASSERT_NE(grille, nullptr);
    // Gives the grid row of a control, or -1 when the grid does not hold it.
    const auto ligne = [grille](QWidget* AControle) {
        int rangee = -1, colonne = 0, hauteur = 0, largeur = 0;
        const int index = grille->indexOf(AControle);
        if (index >= 0)
            grille->getItemPosition(index, &rangee, &colonne, &hauteur, &largeur);
        return rangee;
    };
    const int memo = ligne(page->EditMemo());
    // A missing memo would give -1 and make the next comparison pass too easily. With the memo in
    // place, the first separator must lie below it, and each control after that exactly one row
    // further.
    ASSERT_GE(memo, 0);
    EXPECT_LT(memo, ligne(page->PanelSeparateur1()));
    EXPECT_EQ(ligne(page->PanelSeparateur1()) + 1, ligne(page->PanelDroitsAcces()));
    EXPECT_EQ(ligne(page->PanelDroitsAcces()) + 1, ligne(page->PanelSeparateur2()));
    EXPECT_EQ(ligne(page->PanelSeparateur2()) + 1, ligne(page->PanelPlacement()));
}

// The placement help button's hint is the help sheet's own text; without a sheet, the page's
// short text. Its click opens that sheet.
TEST_F(PageModelesCours, LAideDuPlacementPrendLeTexteDeLaFicheDAide)
{
    ASSERT_TRUE(Traductions.Charger(
        {{QStringLiteral("EcrParamModeleCoursAidePlacement"), QStringLiteral("Propriétés de placement.")}}));
    {
        // The first page is destroyed before the sheet gets its title, so each page is checked
        // with the title as it stood when that page was built.
        Possede<TFicheParametresModeleCours> page(Creer());
        EXPECT_EQ(page->BtnAideProprietesPlacement()->toolTip(), QStringLiteral("Propriétés de placement."));
    }
    Monde.TitresAide[QStringLiteral("MFicheProprietePlacement")] = QStringLiteral("Place fixe ou variable, séances mobiles");
    Possede<TFicheParametresModeleCours> page(Creer());
    EXPECT_EQ(page->BtnAideProprietesPlacement()->toolTip(), QStringLiteral("Place fixe ou variable, séances mobiles"));
    // The button is in the detail, which a template selected brings up.
    Selectionner(*page, {Chimie});
    Montrer(*page);
    // Cleared after the page is shown, so only the click on the button is recorded.
    Monde.Journal.clear();
    test::CliquerBouton(*page->BtnAideProprietesPlacement());
    EXPECT_EQ(Monde.Journal, QStringList{QStringLiteral("Aide MFicheProprietePlacement")});
}

// After the owner dialog, a protected template's list takes the new owner's group, unless the
// owner is the supervisor or the group is already there.
TEST_F(PageModelesCours, LeGroupeDuNouveauProprietaireRejointUnModeleProtege)
{
    TypeCopieGroupeUtilisateur g;
    F.Base->XiCopieGroupeUtilisateur()->InitialiserArticle(g);
    // The originals' numbers, 7 and 42, are not what the template refers to. The owner and the
    // access right both use the numbers of the copies, which the last check of the loop confirms
    // for the group.
    g.NoOriginal = 7;
    g.Nom = QStringLiteral("Profs");
    const uint32_t groupe = F.Base->XiCopieGroupeUtilisateur()->CreerCS(g);
    TypeCopieUtilisateur u;
    F.Base->XiCopieUtilisateur()->InitialiserArticle(u);
    u.NoOriginal = 42;
    u.Nom = QStringLiteral("Martin");
    u.NoCopieGroupe = groupe;
    const uint32_t martin = F.Base->XiCopieUtilisateur()->CreerCS(u);
    struct Cas
    {
        const char* Nom;
        bool Protege;
        bool Superviseur;
        bool GroupeAvant;
        size_t Droits;
    };
    // The group is added only when all three conditions hold: the template is protected, its owner
    // is not the supervisor, and the group is not there yet. The last case starts with one right
    // and must still have one, not a duplicate.
    const Cas cas[] = {
        {"protégé: son groupe s'ajoute", true, false, false, 1},
        {"libre: rien", false, false, false, 0},
        {"le superviseur: rien", true, true, false, 0},
        {"groupe déjà là: rien de plus", true, false, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Removes the rights left by the case before; the group added in the first case would
        // otherwise be counted in the second, which expects none.
        for (uint32_t d : F.Base->XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(Chimie))
            F.Base->XiProtectionModeleCours()->DetruireCS(d);
        TypeModeleCours chimie = Lire(Chimie);
        // Martin is already the owner when the cell is opened, so the result depends only on what
        // the page does once the owner dialog is over.
        chimie.ProprietaireModele = martin;
        chimie.ProtectionCours = c.Protege ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre;
        chimie.AccesLimiteUtilProfil = false;
        F.Base->XiModeleCours()->ModifierCS(Chimie, chimie);
        if (c.GroupeAvant)
            Service->AjouterAdministre(Chimie, TypeGenreAdministre::Grp, groupe);
        // Makes Martin himself the supervisor in that case; 0 matches no user.
        Monde.Superviseur = c.Superviseur ? martin : 0;
        Possede<TFicheParametresModeleCours> page(Creer());
        Editer(*page, "Proprietaire", Chimie);
        const std::vector<uint32_t> droits = F.Base->XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(Chimie);
        EXPECT_EQ(droits.size(), c.Droits);
        if (!droits.empty()) {
            EXPECT_EQ(F.Base->XiProtectionModeleCours()->Get(droits.front()).Administre.NumeroAdministre, groupe);
        }
    }
}

} // namespace
} // namespace orv
