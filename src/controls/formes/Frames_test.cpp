/*
 * Checks the plain, skinned and editor frames by building them and reading back their sizes,
 * colours, text and recorded calls. Lambdas collect the events and the opened links, and a small
 * dialog box notes the sizes asked of it, so no browser or real dialog is needed. No state passes
 * between the tests. Those that measure scroll bars, clicks or the followed page show the frame
 * and wait until it is exposed first.
 */
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/formes/BoiteDeDialogueParent.h"
#include "controls/formes/SXFrame.h"
#include "controls/formes/SXSkinCadreEditeur.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>

namespace orv {
namespace {

TEST(Frames, TailleParDefautSansDisposition)
{
    TSXFrame cadre;
    EXPECT_EQ(cadre.size(), QSize(320, 240));
    EXPECT_EQ(cadre.layout(), nullptr);
}

// The events go in through the constructor because the skin and create entries come before Loaded
// is called; set afterwards, they would miss them. The exact list also proves one entry per cause:
// show and hide each give one showing.
TEST(Frames, LeJeuDeCouleursAvantOnCreate)
{
    TSXbsSkinData skin;
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    skin.SetSkinJeuxCouleurs(azur);
    QStringList journal;
    Possede<TSXSkinFrame> cadre;
    TEvenementsFrame evenements;
    evenements.OnPostInitSkinData = [&](TSXbsSkinData* ASkin) {
        journal.append(ASkin == &skin ? QStringLiteral("skin") : QStringLiteral("autre"));
    };
    evenements.OnCreate = [&] { journal.append(QStringLiteral("create")); };
    evenements.OnShowingChanged = [&] { journal.append(QStringLiteral("showing")); };
    evenements.OnLoaded = [&] { journal.append(QStringLiteral("loaded")); };
    evenements.OnDestroy = [&] { journal.append(QStringLiteral("destroy")); };
    cadre = FairePossede<TSXSkinFrame>(nullptr, &skin, evenements);
    EXPECT_EQ(cadre->palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurLight));
    cadre->Loaded();
    cadre->show();
    cadre->hide();
    // Freed here and not at the end of the scope, so that the destroy entry is in the journal
    // before it is compared.
    cadre.reset();
    EXPECT_EQ(journal, QStringList({"skin", "create", "loaded", "showing", "showing", "destroy"}));
}

TEST(Frames, LeCadreSansSkinPrendCeluiDeSonParent)
{
    TSXbsSkinData skin;
    TSXSkinFrame parent(nullptr, &skin);
    auto* enfant = test::CreerEnfant<TSXSkinFrame>(&parent);
    EXPECT_EQ(enfant->GetSXSkinData(), &skin);
}

// The bars depend on one threshold, the text's height d: a frame of height d shows none, and one
// pixel less shows both, the horizontal one too. Each shown bar then takes 18 pixels from the
// editor.
TEST(Frames, BarresDeDefilementSelonLaHauteurDuTexte)
{
    TSXSkinCadreEditeur cadre;
    cadre.Editeur()->setPlainText(QStringLiteral("un\ndeux\ntrois\nquatre\ncinq\nsix"));
    cadre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
    const int d = cadre.HauteurTexte();
    ASSERT_GT(d, 40);
    cadre.resize(300, d);
    EXPECT_TRUE(cadre.ScrollBarVert()->isHidden());
    EXPECT_TRUE(cadre.ScrollBarHor()->isHidden());
    EXPECT_EQ(cadre.Editeur()->size(), QSize(300, d));
    cadre.resize(300, d - 1);
    EXPECT_FALSE(cadre.ScrollBarVert()->isHidden());
    EXPECT_FALSE(cadre.ScrollBarHor()->isHidden());
    EXPECT_EQ(cadre.Editeur()->size(), QSize(300 - 18, d - 1 - 18));
    // The bar starts where the editor stops, at 300 - 18 = 282, but is 19 wide: it covers columns
    // 282 to 300 while the frame ends at 299.
    EXPECT_EQ(cadre.ScrollBarVert()->geometry(), QRect(300 - 18, 0, 19, d - 1 - 18));

    // Moving the bar by hand scrolls the editor; the editor scrolling moves the bar.
    ASSERT_GT(cadre.ScrollBarVert()->maximum(), 5);
    // QScrollBar clamps its value to its range, so the maximum checked above is what lets 5 reach
    // the editor unchanged.
    cadre.ScrollBarVert()->setValue(5);
    EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 5);
    cadre.Editeur()->verticalScrollBar()->setValue(2);
    EXPECT_EQ(cadre.ScrollBarVert()->value(), 2);
}

TEST(Frames, SeulsLesLiensHttpSOuvrent)
{
    struct TCas
    {
        const char* Adresse;
        bool Ouvert;
    };
    const TCas cas[] = {
        {"http://www.exemple.fr/page", true},
        {"HTTP://www.exemple.fr", true},
        {" http://exemple.fr ", true},
        {"https://www.exemple.fr", false},
        {"C:\\Programmes\\outil.exe http://x", false},
        {"file:///tmp/http://x", false},
        {"mailto:a@b.fr?subject=http:", false},
        {"javascript:alert('http:')", false},
        {"http:sans-hote", false},
        {"", false},
    };
    TSXSkinCadreEditeur cadre;
    QList<QUrl> ouverts;
    cadre.SetOuvreurLiens([&](const QUrl& AUrl) { ouverts.append(AUrl); });
    for (const TCas& c : cas) {
        ouverts.clear();
        cadre.EditeurHyperLinkEvent(QString::fromUtf8(c.Adresse));
        EXPECT_EQ(ouverts.size(), c.Ouvert ? 1 : 0) << c.Adresse;
    }
}

TEST(Frames, UnClicSurUnLienLOuvre)
{
    TSXSkinCadreEditeur cadre;
    QList<QUrl> ouverts;
    cadre.SetOuvreurLiens([&](const QUrl& AUrl) { ouverts.append(AUrl); });
    cadre.Editeur()->setHtml(QStringLiteral("<a href=\"http://exemple.fr\">LIENLIENLIEN</a>"));
    cadre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
    // After setHtml the text cursor stands before the first letter, and cursorRect answers in the
    // viewport's coordinates, which is why the click goes to the viewport. The 12 pixels to the
    // right bring it from that edge onto the link's letters.
    const QRect r = cadre.Editeur()->cursorRect(cadre.Editeur()->textCursor());
    QTest::mouseClick(cadre.Editeur()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(12, 0));
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_EQ(ouverts.at(0), QUrl(QStringLiteral("http://exemple.fr")));
}

// The name is given without folder or extension and is looked for under DossierRTF: accueil reads
// textes/accueil.rtf. A refused name leaves the editor's text and the empty FichierRTF as they
// were.
TEST(Frames, FichierRtfLuDansLeDossierDuProgrammeSeulement)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    QDir(racine.path()).mkdir(QStringLiteral("textes"));
    const QString dossier = racine.filePath(QStringLiteral("textes"));
    // One file lies inside the folder and one beside it. As dehors.rtf really exists, ../dehors is
    // refused for leaving the folder and not for want of a file.
    for (const auto& [chemin, texte] : {std::pair{dossier + "/accueil.rtf", "{\\rtf1 Bienvenue}"},
                                         std::pair{racine.filePath("dehors.rtf"), "{\\rtf1 Dehors}"}}) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    TSXSkinCadreEditeur cadre;
    cadre.Editeur()->setPlainText(QStringLiteral("avant"));
    cadre.SetFichierRTF(QStringLiteral("accueil")); // no folder set yet: nothing is read
    EXPECT_TRUE(cadre.FichierRTF().isEmpty());
    EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("avant"));

    cadre.SetDossierRTF(dossier);
    for (const char* nom : {"../dehors", "absent", "/tmp/accueil", "..\\dehors"}) {
        cadre.SetFichierRTF(QString::fromUtf8(nom));
        EXPECT_TRUE(cadre.FichierRTF().isEmpty()) << nom;
        EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("avant")) << nom;
    }
    cadre.SetFichierRTF(QStringLiteral("accueil"));
    EXPECT_EQ(cadre.FichierRTF(), QStringLiteral("accueil"));
    EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("Bienvenue"));
}

// A dialog box that records how it is asked to fit its client zone.
class TBoiteDialogueEssai : public QWidget, public IBoiteDeDialogueParent
{
public:
    // Noted and not carried out, so the list keeps the order of the requests: a height of 94 gives
    // h94.
    void SetClientHeight(int AHauteurContenu) override { Demandes << QStringLiteral("h%1").arg(AHauteurContenu); }
    void SetClientWidth(int ALargeurContenu) override { Demandes << QStringLiteral("w%1").arg(ALargeurContenu); }
    QStringList Demandes;
};

TEST(Frames, LaPageSuitLeCadre)
{
    // At 96 pixels per inch, 15 twips a pixel.
    TSXSkinCadreEditeur cadre;
    ASSERT_EQ(cadre.logicalDpiY(), 96);
    cadre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
    cadre.resize(300, 200);
    QCoreApplication::processEvents();
    // 300 x 15 = 4500 twips and 200 x 15 = 3000; Header answers the same page.
    EXPECT_EQ(cadre.LargeurPage(), 4500);
    EXPECT_EQ(cadre.HauteurPage(), 3000);
    EXPECT_EQ(cadre.Header().LargeurPage, 4500);
    EXPECT_EQ(cadre.Header().HauteurPage, 3000);
    // The margins are the document's, none at first.
    const QTextFrameFormat sans = cadre.Editeur()->document()->rootFrame()->frameFormat();
    EXPECT_EQ(sans.leftMargin(), 0);
    EXPECT_EQ(sans.topMargin(), 0);
}

// What SetHeader does with the page size depends on TypeEditeur and the parents: alone, the frame
// takes it; in a box it keeps its own; in a dialog box the request goes to that box. Twips become
// whole pixels to the nearest, so 567 / 15 = 37.8 gives 38.
TEST(Frames, LEnteteDonneSaTailleAuConteneur)
{
    TEnteteEditeur entete;
    entete.LargeurPage = 2835; // 189 pixels
    entete.HauteurPage = 1417; // 94.47: 94 pixels
    entete.MargeGauche = 567;  // 1 cm: 37.8 pixels
    entete.MargeHaut = 150;

    // Alone, the frame takes the page's size.
    TSXSkinCadreEditeur seul;
    seul.SetHeader(entete);
    EXPECT_EQ(seul.size(), QSize(189, 94));
    EXPECT_EQ(seul.Editeur()->size(), QSize(189, 94));
    EXPECT_EQ(seul.Header().LargeurPage, 2835);
    // The page is worked out again from whole pixels, 94 x 15 = 1410, so 7 of the 1417 twips given
    // are lost.
    EXPECT_EQ(seul.Header().HauteurPage, 1410) << "the page is the frame again";
    const QTextFrameFormat marges = seul.Editeur()->document()->rootFrame()->frameFormat();
    EXPECT_EQ(marges.leftMargin(), 38);
    EXPECT_EQ(marges.topMargin(), 10);
    EXPECT_EQ(marges.rightMargin(), 0);

    // In a box, outside any dialog box: the frame keeps its size, the editor fills it.
    TSXSkinCadreEditeur boite;
    boite.resize(300, 200);
    boite.SetTypeEditeur(TSXTypeEditeur::SXBoite);
    boite.SetHeader(entete);
    EXPECT_EQ(boite.size(), QSize(300, 200));
    EXPECT_EQ(boite.Editeur()->size(), QSize(300, 200));
    // 300 x 15, from the frame's width; the header's 2835 is not kept.
    EXPECT_EQ(boite.LargeurPage(), 4500);

    // Inside a dialog box, the box is fitted to the page: height, then width.
    for (TSXTypeEditeur type : {TSXTypeEditeur::SXInformation, TSXTypeEditeur::SXConfirmation, TSXTypeEditeur::SXAide}) {
        TBoiteDialogueEssai dialogue;
        // The widget in between makes the search climb more than one parent.
        auto* milieu = test::CreerEnfant<QWidget>(&dialogue);
        auto* cadre = test::CreerEnfant<TSXSkinCadreEditeur>(milieu);
        EXPECT_EQ(IBoiteDeDialogueParent::GetBoiteDeDialogueParent(cadre), &dialogue);
        cadre->SetTypeEditeur(type);
        cadre->SetHeader(entete);
        EXPECT_EQ(dialogue.Demandes, QStringList({"h94", "w189"})) << int(type);
    }
    EXPECT_EQ(IBoiteDeDialogueParent::GetBoiteDeDialogueParent(nullptr), nullptr);
}

TEST(Frames, ModesDeLEditeur)
{
    TSXSkinCadreEditeur cadre;
    EXPECT_EQ(cadre.Mode(), TSXModeEditeur::SXMVisualisation);
    EXPECT_TRUE(cadre.Editeur()->isReadOnly());
    // In Qt this flag alone gives neither text selection nor links by keyboard, so viewing leaves
    // just the mouse on links.
    EXPECT_EQ(cadre.Editeur()->textInteractionFlags(), Qt::LinksAccessibleByMouse);
    cadre.SetMode(TSXModeEditeur::SXMConception);
    EXPECT_FALSE(cadre.Editeur()->isReadOnly());
    EXPECT_TRUE(cadre.Editeur()->textInteractionFlags().testFlag(Qt::TextEditable));
}

// The RTF written may be laid out otherwise than the RTF given, so those two are not compared. The
// stable point comes after one pass: relu, read again, must write exactly relu.
TEST(Frames, LeTexteRtfRelu)
{
    TSXSkinCadreEditeur cadre;
    // The first entry of the colour table is empty, so cf1 is the blue one. The pard ends the
    // centring of the first paragraph, and li300 indents the second by 300 / 15 = 20 pixels.
    const QByteArray rtf = "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;}\\qc Voulez-vous {\\b vraiment}"
                           " {\\cf1 fermer} la base ?\\par\\pard\\li300 {\\i Les modifications\\tab seront perdues.}}";
    ASSERT_TRUE(cadre.SetTexteRtf(rtf));
    const QByteArray relu = cadre.TexteRtf();
    EXPECT_TRUE(relu.startsWith("{\\rtf1"));
    const QString texte = cadre.Editeur()->toPlainText();
    // What was read, written and read again is the same text with its formats, and writes the
    // same RTF.
    ASSERT_TRUE(cadre.SetTexteRtf(relu));
    EXPECT_EQ(cadre.Editeur()->toPlainText(), texte);
    EXPECT_EQ(cadre.TexteRtf(), relu);
    QTextDocument* d = cadre.Editeur()->document();
    EXPECT_EQ(d->find(QStringLiteral("vraiment")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(d->find(QStringLiteral("fermer")).charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(d->find(QStringLiteral("perdues")).charFormat().fontItalic());
    EXPECT_EQ(d->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(d->lastBlock().blockFormat().leftMargin(), 20) << "300 twips";
    EXPECT_EQ(texte, QStringLiteral("Voulez-vous vraiment fermer la base ?\nLes modifications\tseront perdues."));
}

} // namespace
} // namespace orv
