// The print preview offscreen on its real window and controls: page moves and fields, zoom
// buttons and field, thumbnails drawn once each, the pages and copies dialog, the output
// launched or kept back by the caller's further form, the placement kept per orientation, and
// the picture of two teachers' timetables of the fixture base.
#include "screens/impression/apercu/FicheApercuImp.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/TypeVersion.h"
#include "platform/system/MagasinReglages.h"
#include "screens/impression/apercu/FicheApercuImpConfiguration.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/apercu/MiniaturesApercu.h"
#include "screens/impression/apercu/PageApercu.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace orv {
namespace {

using C = TypeCibleRapport;

// A recording target that keeps the pages the preview generated: its output notes the range
// it was asked for, and answers or fails as told.
class TCibleApercuEssai : public test::TCibleEnregistreuse
{
public:
    using test::TCibleEnregistreuse::TCibleEnregistreuse;
    bool Lancer() override
    {
        ++Lancements;
        Premiere = ListeDocuments().NumeroPremierePage();
        Derniere = ListeDocuments().NumeroDernierePage();
        PagesAuLancement = Rapport().NumeroDernierePage();
        if (Echec)
            Echec();
        return Reponse;
    }
    void ConfigurerCible() override
    {
        ++Configurations;
        test::TCibleEnregistreuse::ConfigurerCible();
    }
    int32_t Lancements = 0;
    int32_t Configurations = 0;
    int32_t Premiere = -1;
    int32_t Derniere = -1;
    int32_t PagesAuLancement = -1;
    bool Reponse = true;
    std::function<void()> Echec;
};

// Runs AAction on the modal window of that class once it shows, then closes it.
template <class F>
void QuandModale(std::function<void(F&)> AAction)
{
    auto* minuterie = new QTimer; // freed below when it fires
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, AAction] {
        if (auto* f = dynamic_cast<F*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            minuterie->stop();
            AAction(*f);
            if (f->isVisible())
                f->close();
            minuterie->deleteLater();
        }
    });
    minuterie->start();
}

class FicheApercuImpEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(Dossier.isValid());
        TMagasinReglages::DefinirRacines(Dossier.filePath(QStringLiteral("machine")), Dossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(6, 0, 2, 1);
        v.SetNomApplication("Orvanel");
        InitialiserRegistre(v, 10);
        Messages.Reponse = {};
    }
    void TearDown() override
    {
        Fiche.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    // A report of N portrait pages rendered for the preview on the recording target.
    void Rapport(int32_t APages, C AGenre = C::impCibleImprimante)
    {
        QStringList noms;
        for (int32_t i = 1; i <= APages; ++i)
            noms << QStringLiteral("Page %1").arg(i);
        Documents.AjouterDocuments(noms);
        Documents.Rapport.SetCibleRapport(&Cible, AGenre);
        Documents.Rapport.LancerApercu();
        ASSERT_EQ(Documents.Rapport.NumeroDernierePage(), APages);
    }
    // The window on the report, prepared and shown (not modal) at a known size.
    TFicheApercuImp& Ouvrir(C AGenre = C::impCibleImprimante)
    {
        Fiche = FairePossede<TFicheApercuImp>();
        Fiche->SetRapport(&Documents.Rapport);
        Fiche->SetCibleApercu(AGenre);
        Fiche->Preparer();
        Fiche->show();
        QApplication::processEvents();
        return *Fiche;
    }
    static void Saisir(TSXbsSkinEdit& AChamp, const QString& ATexte)
    {
        test::TaperDansLaZone(AChamp, ATexte);
        QTest::keyClick(&AChamp, Qt::Key_Return);
    }

    QTemporaryDir Dossier;
    test::TEnregistreurMessages Messages;
    test::TRapportDocumentsEssai Documents;
    TCibleApercuEssai Cible{Documents.Rapport};
    Possede<TFicheApercuImp> Fiche;
};

TEST_F(FicheApercuImpEssai, UnePageSansDeplacementEtToutesSeule)
{
    Rapport(1);
    TFicheApercuImp& f = Ouvrir();
    for (TSXFlatBoutonImage* b : {f.BtnPremiere, f.BtnPrecedente, f.BtnSuivante, f.BtnDerniere})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f.LabelPage->text(), QStringLiteral(" Page 1 sur 1"));
    EXPECT_TRUE(f.BtnParametres->isVisible());
    bool vue = false;
    QuandModale<TFicheApercuImpConfiguration>([&vue](TFicheApercuImpConfiguration& AConf) {
        vue = true;
        EXPECT_EQ(AConf.Caption(), QStringLiteral("Pages à imprimer"));
        EXPECT_TRUE(AConf.RBToutes->isEnabled());
        EXPECT_TRUE(AConf.RBToutes->Checked());
        for (QWidget* w : std::initializer_list<QWidget*>{AConf.RBPageEnCours, AConf.RBPages, AConf.EditPremierePage,
                                                          AConf.EditDernierePage})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(AConf.EditPremierePage->text(), QStringLiteral("1"));
        EXPECT_EQ(AConf.EditDernierePage->text(), QStringLiteral("1"));
    });
    test::CliquerBouton(*f.BtnParametres);
    EXPECT_TRUE(vue);
    EXPECT_EQ(f.PremierePageImp(), 1);
    EXPECT_EQ(f.DernierePageImp(), 1);
}

TEST_F(FicheApercuImpEssai, DeplacementsEtChampPage)
{
    Rapport(5);
    TFicheApercuImp& f = Ouvrir();
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 1"));
    EXPECT_FALSE(f.BtnPrecedente->isEnabled());
    EXPECT_TRUE(f.BtnSuivante->isEnabled());
    test::CliquerBouton(*f.BtnSuivante);
    test::CliquerBouton(*f.BtnSuivante);
    EXPECT_EQ(f.PageCourante(), 3);
    EXPECT_EQ(f.LabelPage->text(), QStringLiteral(" Page 3 sur 5"));
    test::CliquerBouton(*f.BtnDerniere);
    EXPECT_EQ(f.PageCourante(), 5);
    EXPECT_FALSE(f.BtnDerniere->isEnabled());
    EXPECT_FALSE(f.BtnSuivante->isEnabled());
    test::CliquerBouton(*f.BtnPremiere);
    EXPECT_EQ(f.PageCourante(), 1);
    // "Page 7" of five pages shows the last; a bare number is read too.
    Saisir(*f.EditPage, QStringLiteral("Page 7"));
    EXPECT_EQ(f.PageCourante(), 5);
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 5"));
    Saisir(*f.EditPage, QStringLiteral("2"));
    EXPECT_EQ(f.PageCourante(), 2);
    EXPECT_TRUE(Messages.Messages.isEmpty());
    // Letters: the message, and the current page back in the field.
    Saisir(*f.EditPage, QStringLiteral("Page deux"));
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Page deux : Nombre entier attendu !"));
    EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Saisie invalide"));
    EXPECT_EQ(Messages.Messages[0].Boutons, MDBOK);
    EXPECT_EQ(f.PageCourante(), 2);
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 2"));
    // Keys and the thumbnails' wheel move too.
    QTest::keyClick(f.Defilement, Qt::Key_PageDown);
    EXPECT_EQ(f.PageCourante(), 3);
    QTest::keyClick(f.Defilement, Qt::Key_Left);
    EXPECT_EQ(f.PageCourante(), 2);
    f.Miniatures->OnMolette(1);
    EXPECT_EQ(f.PageCourante(), 3);
    // A thumbnail chosen shows its page.
    test::CliquerLigneVue(*f.Miniatures, 4);
    EXPECT_EQ(f.PageCourante(), 5);
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 5"));
}

TEST_F(FicheApercuImpEssai, Zoom)
{
    Rapport(2);
    TFicheApercuImp& f = Ouvrir();
    EXPECT_TRUE(f.BtnAjuster->Down());
    const int32_t ajuste = f.Zoom();
    EXPECT_GE(ajuste, 20);
    EXPECT_LE(ajuste, 240);
    // The fitted page lies wholly in the view.
    EXPECT_LE(f.Image->width(), f.Defilement->viewport()->width());
    EXPECT_LE(f.Image->height(), f.Defilement->viewport()->height());
    test::CliquerBouton(*f.BtnTailleReelle);
    EXPECT_EQ(f.Zoom(), 100);
    EXPECT_TRUE(f.BtnTailleReelle->Down());
    EXPECT_FALSE(f.BtnAjuster->Down());
    // A4 at real size: 210 mm across at the screen's resolution.
    EXPECT_NEAR(f.RectPage().width(), 210 / 25.4 * QSize(TConvertisseurUnitesImp::PixelsPerInchScreen()).width(), 2);
    Saisir(*f.EditZoom, QStringLiteral("220"));
    EXPECT_EQ(f.Zoom(), 220);
    EXPECT_TRUE(f.BtnZoomPlus->isEnabled());
    test::CliquerBouton(*f.BtnZoomPlus);
    EXPECT_EQ(f.Zoom(), 240);
    EXPECT_FALSE(f.BtnZoomPlus->isEnabled());
    EXPECT_EQ(f.EditZoom->text(), QStringLiteral("240%"));
    EXPECT_EQ(f.LabelZoom->text(), QStringLiteral(" 240%"));
    Saisir(*f.EditZoom, QStringLiteral("30"));
    EXPECT_FALSE(f.BtnZoomMoins->isEnabled());
    f.ZoomerMoins();
    EXPECT_EQ(f.Zoom(), 20);
    EXPECT_FALSE(f.BtnZoomMoins->isEnabled());
    Saisir(*f.EditZoom, QStringLiteral("250%"));
    EXPECT_EQ(f.Zoom(), 240);
    EXPECT_TRUE(Messages.Messages.isEmpty());
    Saisir(*f.EditZoom, QStringLiteral("grand"));
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("grand : Nombre entier attendu !"));
    EXPECT_EQ(f.Zoom(), 240);
    // A larger page pans with the mouse, within the scroll range.
    EXPECT_EQ(f.Image->cursor().shape(), Qt::SizeAllCursor);
    QScrollBar* barre = f.Defilement->verticalScrollBar();
    barre->setValue(0);
    QTest::mousePress(f.Image, Qt::LeftButton, {}, QPoint(200, 300));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(200, 250), f.Image->mapToGlobal(QPointF(200, 250)), Qt::NoButton,
                            Qt::LeftButton, {});
    QApplication::sendEvent(f.Image, &deplacement);
    QTest::mouseRelease(f.Image, Qt::LeftButton, {}, QPoint(200, 250));
    EXPECT_EQ(barre->value(), 50);
    // The wheel over the page zooms out upwards.
    QWheelEvent molette(QPointF(10, 10), f.Image->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.Image, &molette);
    EXPECT_EQ(f.Zoom(), 220);
    test::CliquerBouton(*f.BtnAjuster);
    EXPECT_EQ(f.Zoom(), ajuste);
}

TEST_F(FicheApercuImpEssai, MiniaturesDessineesUneFoisChacune)
{
    Rapport(30);
    TFicheApercuImp& f = Ouvrir();
    TMiniaturesApercu& m = *f.Miniatures;
    QApplication::processEvents();
    // Only the rows shown were drawn.
    const int32_t visibles = m.NombreDessins();
    EXPECT_GE(visibles, 1);
    EXPECT_LT(visibles, 30);
    EXPECT_TRUE(m.EnCache(1));
    EXPECT_FALSE(m.EnCache(30));
    for (int pas = 0; pas < 2; ++pas) {
        for (int v = 0; v <= m.verticalScrollBar()->maximum(); v += 40) {
            m.verticalScrollBar()->setValue(v);
            m.viewport()->repaint();
        }
        m.verticalScrollBar()->setValue(0);
        m.viewport()->repaint();
    }
    EXPECT_EQ(m.NombreDessins(), 30);
    // Page moves refill the list without drawing again.
    test::CliquerBouton(*f.BtnDerniere);
    m.viewport()->repaint();
    EXPECT_EQ(m.NombreDessins(), 30);
    EXPECT_EQ(m.currentRow(), 29);
}

TEST_F(FicheApercuImpEssai, PagesEtCopiesDeLImprimante)
{
    Rapport(10);
    TFicheApercuImp& f = Ouvrir();
    EXPECT_EQ(f.DernierePageImp(), 10);
    f.AllerPage(3);
    QuandModale<TFicheApercuImpConfiguration>([](TFicheApercuImpConfiguration& AConf) {
        EXPECT_EQ(AConf.RBPageEnCours->Caption(), QStringLiteral("Page en cours (n°3)"));
        EXPECT_EQ(AConf.EditDernierePage->text(), QStringLiteral("10"));
        test::CocherCase(*AConf.RBPageEnCours, true);
        EXPECT_EQ(AConf.EditPremierePage->text(), QStringLiteral("3"));
        EXPECT_EQ(AConf.EditDernierePage->text(), QStringLiteral("3"));
        // 4 lies past the last page chosen: 3 comes back once the field is left by Tab (Return
        // would press the default button, which closes the dialog).
        test::TaperDansLaZone(*AConf.EditDernierePage, QStringLiteral("4"));
        QTest::keyClick(AConf.EditDernierePage, Qt::Key_Tab);
        EXPECT_EQ(AConf.EditDernierePage->text(), QStringLiteral("3"));
        // Copies: empty becomes 1, then 2 is kept.
        ASSERT_TRUE(test::CliquerPourRetaper(*AConf.EditCopies, *AConf.EditCopies));
        QTest::keyClick(AConf.EditCopies, Qt::Key_Backspace);
        EXPECT_EQ(AConf.EditCopies->text(), QStringLiteral("1"));
        QTest::keyClick(AConf.EditCopies, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(AConf.EditCopies, QStringLiteral("2"));
        EXPECT_EQ(AConf.Document().NombreCopie, 2);
        test::CliquerBouton(*AConf.BtnFermer);
    });
    test::CliquerBouton(*f.BtnParametres);
    EXPECT_EQ(f.PremierePageImp(), 3);
    EXPECT_EQ(f.DernierePageImp(), 3);
    // Printing sends that range to the target.
    test::CliquerBouton(*f.BtnImprimer);
    EXPECT_EQ(Cible.Lancements, 1);
    EXPECT_EQ(Cible.Premiere, 3);
    EXPECT_EQ(Cible.Derniere, 3);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FicheApercuImpEssai, CaptionsEtBoutonParCible)
{
    struct Cas
    {
        C Genre;
        const char* Titre;
        const char* Bouton;
        bool Outil;
    };
    const Cas cas[] = {
        {C::impCibleImprimante, "Aperçu avant impression", "Imprimer", true},
        {C::impCibleMail, "Aperçu avant impression", "Imprimer/Mailer", false},
        {C::impCiblePDF, "Aperçu avant génération", "Générer", false},
        {C::impCiblePublication, "Aperçu avant génération", "Générer", false},
        {C::impCibleICAL, "Aperçu avant impression", "Imprimer", false},
    };
    Rapport(2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Bouton);
        TFicheApercuImp& f = Ouvrir(c.Genre);
        EXPECT_EQ(f.Caption(), QString::fromUtf8(c.Titre));
        EXPECT_EQ(f.BtnImprimer->Caption(), QString::fromUtf8(c.Bouton));
        EXPECT_EQ(f.BtnParametres->isVisible(), c.Outil);
        EXPECT_TRUE(f.BtnFermer->hasFocus() || !QApplication::activeWindow());
    }
    // One document per resource on the printer: no page choice.
    Cible.Options().UnDocumentParRessource = true;
    EXPECT_FALSE(Ouvrir(C::impCibleImprimante).BtnParametres->isVisible());
}

TEST_F(FicheApercuImpEssai, FormulaireSupplementaireEtEchecs)
{
    Rapport(4, C::impCibleMail);
    TFicheApercuImp& f = Ouvrir(C::impCibleMail);
    // Cancelled by the caller's further form: the window stays, nothing goes out.
    int32_t questions = 0;
    bool reponse = false;
    f.SetFormDialogueImpression([&] {
        ++questions;
        return reponse;
    });
    test::CliquerBouton(*f.BtnImprimer);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Cible.Lancements, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_GE(Cible.Configurations, 1);
    // Answered OK: the preview's pages are released for the e-mail, the output launched.
    reponse = true;
    Cible.Reponse = false;
    test::CliquerBouton(*f.BtnImprimer);
    EXPECT_EQ(Cible.Lancements, 1);
    EXPECT_EQ(Cible.PagesAuLancement, 0);
    // The target refused: the window stays, drawing nothing from the released pages.
    EXPECT_TRUE(f.isVisible());
    f.repaint();
    // A print failure closes the window with Cancel, its message shown.
    Cible.Echec = [] { throw EExceptionImpressionAnnoncee(QStringLiteral("Imprimante absente")); };
    test::CliquerBouton(*f.BtnImprimer);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ModalResult(), mrCancel);
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.last().Message, QStringLiteral("Imprimante absente"));
}

TEST_F(FicheApercuImpEssai, ExceptionEtrangereTransmiseParExecuter)
{
    Rapport(2);
    Cible.Echec = [] { throw std::runtime_error("panne"); };
    Fiche = FairePossede<TFicheApercuImp>();
    Fiche->SetRapport(&Documents.Rapport);
    Fiche->SetCibleApercu(C::impCibleImprimante);
    QuandModale<TFicheApercuImp>([](TFicheApercuImp& AFiche) { test::CliquerBouton(*AFiche.BtnImprimer); });
    EXPECT_THROW(Fiche->Executer(), std::runtime_error);
}

TEST_F(FicheApercuImpEssai, RapportSansPageRefuse)
{
    TFicheApercuImp f;
    f.SetRapport(&Documents.Rapport);
    EXPECT_EQ(f.Rapport(), nullptr);
    EXPECT_EQ(f.Executer(), mrCancel);
}

TEST_F(FicheApercuImpEssai, PlacementParOrientation)
{
    Rapport(2);
    {
        TFicheApercuImp& f = Ouvrir();
        f.setGeometry(40, 50, 600, 500);
        f.Fermer();
    }
    QVariant valeur;
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur,
                                       CleRegistreApplication() + QStringLiteral("Windows\\Print"),
                                       QStringLiteral("TFicheApercuImppoPortrait"), valeur));
    TFicheApercuImp& f = Ouvrir();
    EXPECT_EQ(f.geometry(), QRect(40, 50, 600, 500));
    // A landscape report keeps its own placement: none yet, the designed size.
    Documents.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    TFicheApercuImp& g = Ouvrir();
    EXPECT_NE(g.geometry(), QRect(40, 50, 600, 500));
    EXPECT_LE(g.width(), 1098);
    EXPECT_LE(g.height(), 739);
}

// Opened from a print dialog, the preview takes its size from the main window that owns the
// dialog, not from the dialog: 0.85 of a 1280 x 1024 main window for a landscape report, its
// height held to 739.
TEST_F(FicheApercuImpEssai, TailleDepuisLaFenetrePrincipaleParDelaLeDialogue)
{
    Rapport(2);
    QWidget principale;
    principale.setGeometry(0, 0, 1280, 1024);
    principale.show();
    QWidget dialogue(&principale, Qt::Dialog);
    dialogue.setGeometry(300, 200, 555, 428);
    dialogue.show();
    QApplication::processEvents();
    struct TCas
    {
        TPrinterOrientation Orientation;
        QSize Taille;
    };
    // Portrait: min(0.95 x 1024, 889) high, min(0.95 x 1280, 839) wide.
    const TCas cas[] = {{TPrinterOrientation::poLandscape, QSize(1088, 739)}, {TPrinterOrientation::poPortrait, QSize(839, 889)}};
    for (const TCas& c : cas) {
        Documents.Rapport.Options().Orientation = c.Orientation;
        Fiche = FairePossede<TFicheApercuImp>(&dialogue);
        Fiche->SetRapport(&Documents.Rapport);
        Fiche->SetCibleApercu(C::impCibleImprimante);
        Fiche->Preparer();
        EXPECT_EQ(Fiche->size(), c.Taille);
        Fiche.reset();
    }
}

// The road of the print dialogs, on two teachers of the fixture base: the report rendered for
// the PDF target, shown, generated from the preview, and its pages released.
class ApercuEmploisEssai : public FicheApercuImpEssai
{
protected:
    test::TBaseGrillesEssai F;
    test::TImprimantesEssai Imprimantes;
    test::TDialoguesCibleEssai Dialogues;
};

TEST_F(ApercuEmploisEssai, DeuxEnseignantsApercusPuisEnPDF)
{
    test::TRapportEmploiEssai e(*F.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)});
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    e.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
    e.Communes.RepertoirePDF = Dossier.path();
    TCibleRapportPDFOV pdf(e.Rapport, Imprimantes, Dialogues, e.Communes);
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    pdf.OptionsPDF().UnDocumentParRessource = true;
    e.Rapport.SetCibleRapport(&pdf, C::impCiblePDF);
    bool photo = false;
    QuandModale<TFicheApercuImp>([&](TFicheApercuImp& AFiche) {
        EXPECT_EQ(AFiche.NombrePages(), 8);
        EXPECT_EQ(AFiche.Caption(), QStringLiteral("Aperçu avant génération"));
        AFiche.setGeometry(0, 0, 1000, 700);
        QApplication::processEvents();
        AFiche.AllerPage(5);
        QApplication::processEvents();
        photo = test::ComparerAvecReference(AFiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("apercu_emplois"));
        test::CliquerBouton(*AFiche.BtnImprimer);
    });
    EXPECT_TRUE(AfficherApercuRapport(e.Rapport, nullptr));
    EXPECT_TRUE(photo);
    EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
    const QStringList fichiers = QDir(Dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("Emplois_Durand_Durand.pdf"), QStringLiteral("Emplois_Martin_Martin.pdf")}));
}

TEST_F(ApercuEmploisEssai, FermerNeLancePas)
{
    test::TRapportEmploiEssai e(*F.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Rang(F.Durand)});
    e.Communes.RepertoirePDF = Dossier.path();
    TCibleRapportPDFOV pdf(e.Rapport, Imprimantes, Dialogues, e.Communes);
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    e.Rapport.SetCibleRapport(&pdf, C::impCiblePDF);
    QuandModale<TFicheApercuImp>([](TFicheApercuImp& AFiche) { test::CliquerBouton(*AFiche.BtnFermer); });
    EXPECT_FALSE(AfficherApercuRapport(e.Rapport, nullptr));
    EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
    EXPECT_TRUE(QDir(Dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

} // namespace
} // namespace orv
