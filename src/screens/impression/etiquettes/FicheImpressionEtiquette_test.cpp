// The label print dialog on its real controls over a recording printer: the settings mode's
// checks as values are typed (a width under 10 mm, a margin held to what the paper leaves, a
// count that no longer fits), validation refused while sizes do not fit, Annuler leaving the saved
// settings and closing by the window saving them, a reference picture of the settings, and the
// direct mode refusing no recipient and printing a sheet of 24 addresses.

#include "screens/impression/etiquettes/FicheImpressionEtiquette.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/etiquettes/ImpressionEtiquettes.h"
#include "screens/impression/etiquettes/MondeImpressionEtiquette.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ServeurCupsEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QPixmap>

#include <QApplication>
#include <QLabel>

#include <utility>
#include <vector>

namespace orv {

namespace {

using S = TSensEtiquettes;

class TMondeEtiquetteEssai : public IMondeImpressionEtiquette
{
public:
    TMondeEtiquetteEssai() { FImprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916}); }
    IImprimanteCourante& Imprimante() override { return Systeme ? ImprimanteCouranteSysteme() : FImprimante; }
    TIdentiteRapportOV IdentiteRapport() const override { return TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}; }
    const TBaseXiOV* BaseEtiquettes() const override { return BaseEssai.Base; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }
    QStringList PolicesImprimante() override { return {QStringLiteral("Times"), QStringLiteral("Arial")}; }
    void Alerte(const QString& ATitre, const QString&) override { Alertes << ATitre; }
    bool ConfirmerPlanches(const QString&, const QString&) override { return Reponse; }

    test::TBaseEssaiVide BaseEssai;
    test::TImprimanteEssai FImprimante;
    QStringList Alertes;
    bool Reponse = true;
    // The program's printer (a real print server in the test) instead of the recording one.
    bool Systeme = false;
};

// A mail merge's recipients: students of the world's base, by their names, built as many as
// asked.
class TDestinatairesEssai : public IDestinatairesEtiquettes
{
public:
    explicit TDestinatairesEssai(test::TBaseEssaiVide& ABase) : FBase(ABase) {}
    int32_t NombreAffichagesSource() const override { return 1; }
    int32_t NombreFiltres() const override { return 1; }
    int32_t ConstruireListeDestinataires(bool ASurSelection, TFiltre AFiltre) override
    {
        Demandes.push_back({ASurSelection, AFiltre});
        return int32_t(Noms.size());
    }
    TypeRessourceImp Personne(int32_t ARang) const override
    {
        return {FEleves.at(size_t(ARang)), TypeGenreRessourceGrilleImp::EleveImp};
    }
    // A choice frame of HauteurChoix pixels when AvecChoix, whose answer is Choix.
    QWidget* CreerChoixDestinataires(QWidget* AParent) override
    {
        if (!AvecChoix)
            return nullptr;
        Cadre = new QWidget(AParent);
        return Cadre;
    }
    int32_t HauteurChoixDestinataires() const override { return HauteurChoix; }
    bool ChoixSurSelection() const override { return Choix.first; }
    TFiltre ChoixFiltre() const override { return Choix.second; }
    void Ajouter(const QString& ANom)
    {
        Noms << ANom;
        FEleves.push_back(FBase.Eleve(ANom));
    }
    QStringList Noms;
    bool AvecChoix = false;
    int32_t HauteurChoix = 90;
    std::pair<bool, TFiltre> Choix{false, TFiltre::Selection};
    QWidget* Cadre = nullptr;
    std::vector<std::pair<bool, TFiltre>> Demandes;

private:
    test::TBaseEssaiVide& FBase;
    std::vector<uint32_t> FEleves;
};

class FicheImpressionEtiquetteEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }
    void TearDown() override { Fiche.reset(); }

    TFicheImpressionEtiquette& Ouvrir(TObject* AObjet = nullptr)
    {
        Fiche = FairePossede<TFicheImpressionEtiquette>(Monde);
        Fiche->Init({QStringLiteral("SPECIAL"), QStringLiteral("ETIQUETTE")}, &Reglages, AObjet, QStringLiteral("EtiquettesPublipostage"));
        Fiche->show();
        QApplication::processEvents();
        return *Fiche;
    }
    TOptionsImprimableEtiquette& Options() { return Fiche->ImpEtiquettes()->OptionsEtiquette(); }
    // The value typed over the field's text, then Tab to leave it, as a user goes on to the next.
    static void Saisir(TSXbsSkinEdit& AEdit, const QString& ATexte)
    {
        test::TaperDansLaZone(AEdit, ATexte);
        QTest::keyClick(&AEdit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    TMondeEtiquetteEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpressionEtiquette> Fiche;
};

} // namespace

TEST_F(FicheImpressionEtiquetteEssai, LesValeursSaisiesSontVerifieesContreLePapier)
{
    TFicheImpressionEtiquette& f = Ouvrir();
    EXPECT_FALSE(f.AvecImpressionDirecte());
    EXPECT_TRUE(f.ButtonApercu->isHidden()) << "the settings mode does not print";
    EXPECT_TRUE(f.RadioButtonPortrait->Checked());
    EXPECT_EQ(f.LabelTotalEtiquettes->text(), QStringLiteral("soit un total de 16 étiquettes"));

    // A width of 5 mm: refused, 10 mm kept.
    Saisir(*f.EditTailleEtiquetteX, QStringLiteral("5"));
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("Valeur impossible !")});
    EXPECT_EQ(Options().RenduEtiquette().Largeur10eMM, 100);
    EXPECT_EQ(f.EditTailleEtiquetteX->text(), QStringLiteral("10,0"));

    // Three labels a line of 105 mm do not fit on 210 mm: the width is fitted to 70 mm.
    Saisir(*f.EditTailleEtiquetteX, QStringLiteral("105"));
    Saisir(*f.EditEtiquettesParLigne, QStringLiteral("3"));
    EXPECT_EQ(Options().RenduEtiquette().Largeur10eMM, 700);
    EXPECT_EQ(f.LabelTotalEtiquettes->text(), QStringLiteral("soit un total de 24 étiquettes"));

    // A left margin of 99 mm beside 50 mm on the right: cut to 90 mm, then refused since the
    // three labels no longer fit.
    Options().RenduEtiquette().Largeur10eMM = 200;
    Saisir(*f.EditMargeDroite, QStringLiteral("50"));
    Monde.Alertes.clear();
    Saisir(*f.EditMargeGauche, QStringLiteral("99"));
    EXPECT_EQ(f.EditMargeGauche->text(), QStringLiteral("90"));
    EXPECT_NEAR(double(Options().RenduPlanche().Marges.GaucheEnMillimetres()), 90.0, 1e-9);
    EXPECT_TRUE(Monde.Alertes.isEmpty());

    // One label a sheet.
    Saisir(*f.EditEtiquettesParLigne, QStringLiteral("1"));
    Saisir(*f.EditEtiquettesParColonne, QStringLiteral("1"));
    EXPECT_EQ(f.LabelTotalEtiquettes->text(), QStringLiteral("soit une seule étiquette"));
}

TEST_F(FicheImpressionEtiquetteEssai, AnnulerLaisseLesReglagesEtLaFermeturePArLaFenetreLesEnregistre)
{
    struct TCas
    {
        const char* Nom;
        bool Annuler;
        int32_t ParLigne;
    };
    const TCas cas[] = {{"Annuler", true, 2}, {"la fenêtre", false, 1}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Reglages.Vider();
        {
            TFicheImpressionEtiquette& f = Ouvrir();
            f.ImpEtiquettes()->EcrireOptions(Reglages);
            Saisir(*f.EditEtiquettesParLigne, QStringLiteral("1"));
            if (c.Annuler)
                test::CliquerBouton(*f.ButtonAnnuler);
            else
                f.close();
            Fiche.reset();
        }
        TFicheImpressionEtiquette& relue = Ouvrir();
        EXPECT_EQ(relue.ImpEtiquettes()->OptionsEtiquette().RenduPlanche().EtiquettesParLigne(), c.ParLigne);
        Fiche.reset();
    }
}

TEST_F(FicheImpressionEtiquetteEssai, LaValidationAttendDesTaillesEnAdequation)
{
    TFicheImpressionEtiquette& f = Ouvrir();
    Options().RenduEtiquette().Largeur10eMM = 1500;
    test::CliquerBouton(*f.ButtonValider);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("Validation impossible !")});
    EXPECT_TRUE(f.isVisible());
    Options().RenduEtiquette().Largeur10eMM = 1000;
    test::CliquerBouton(*f.ButtonValider);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(Reglages.ProprieteExiste(QStringLiteral("CibleEtiquetteImprimante"))) << "validated settings saved";
}

TEST_F(FicheImpressionEtiquetteEssai, ImageDeReferenceDesReglages)
{
    TFicheImpressionEtiquette& f = Ouvrir();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("reglages-etiquettes")));
}

// Each order of filling shows its picture after its caption, whole ("BasHaut" after "De haut en
// bas", "GaucheDroite" after "De gauche à droite"), and a click on the caption's radio chooses it.
TEST_F(FicheImpressionEtiquetteEssai, ChaqueOrdreMontreSonImageApresSaLegende)
{
    TFicheImpressionEtiquette& f = Ouvrir();
    QApplication::processEvents();
    const struct
    {
        QLabel* Image;
        TSXSkinRadioButton* Radio;
        const char* Nom;
    } ordres[] = {{f.ImageOrdreHB, f.RadioButtonOrdreHB, "BasHaut"}, {f.ImageOrdreGD, f.RadioButtonOrdreGD, "GaucheDroite"}};
    for (const auto& o : ordres) {
        ASSERT_TRUE(o.Image) << o.Nom;
        EXPECT_TRUE(o.Image->isVisible()) << o.Nom;
        const QPixmap image = o.Image->pixmap();
        EXPECT_EQ(image.size(), QSize(16, 16)) << o.Nom << " (2 x 2: the placeholder of a missing picture)";
        EXPECT_EQ(o.Image->size(), QSize(16, 16)) << o.Nom;
        EXPECT_GE(o.Image->x(), o.Radio->x() + o.Radio->fontMetrics().horizontalAdvance(o.Radio->Caption())) << o.Nom;
        EXPECT_TRUE(o.Image->parentWidget()->rect().contains(o.Image->geometry())) << o.Nom;
        EXPECT_FALSE(o.Image->geometry().intersects(f.RadioButtonOrdreGD == o.Radio ? f.RadioButtonOrdreHB->geometry()
                                                                                  : f.RadioButtonOrdreGD->geometry()))
            << o.Nom;
    }
    QTest::mouseClick(f.RadioButtonOrdreGD, Qt::LeftButton, {}, f.RadioButtonOrdreGD->rect().center());
    EXPECT_TRUE(f.RadioButtonOrdreGD->Checked());
    QTest::mouseClick(f.RadioButtonOrdreHB, Qt::LeftButton, {}, f.RadioButtonOrdreHB->rect().center());
    EXPECT_TRUE(f.RadioButtonOrdreHB->Checked());
    EXPECT_FALSE(f.RadioButtonOrdreGD->Checked());
}

TEST_F(FicheImpressionEtiquetteEssai, LImpressionDirecteRefuseAucunDestinataireEtImprimeUnePlanche)
{
    TDestinatairesEssai destinataires(Monde.BaseEssai);
    TFicheImpressionEtiquette& f = Ouvrir(&destinataires);
    EXPECT_TRUE(f.AvecImpressionDirecte());
    // One display, one filter: no recipients frame, the printer alone above the pages.
    ASSERT_NE(f.FrameImprimante, nullptr);
    EXPECT_FALSE(f.GroupBoxImprimante->isHidden());
    EXPECT_GT(f.PageControl->y(), f.PanelContainer->geometry().bottom());
    test::CliquerBouton(*f.ButtonValider);
    EXPECT_EQ(Monde.Alertes.size(), 1) << "nobody to print";
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(Monde.FImprimante.Travaux.empty());

    for (int i = 1; i <= 24; ++i)
        destinataires.Ajouter(QStringLiteral("Nom%1").arg(i));
    Options().RenduPlanche().SetEtiquettesParLigne(3);
    Options().RenduEtiquette().Largeur10eMM = 700;
    Monde.Reponse = false;
    test::CliquerBouton(*f.ButtonValider);
    EXPECT_TRUE(f.isVisible()) << "the print refused at the confirmation";
    Monde.Reponse = true;
    test::CliquerBouton(*f.ButtonValider);
    ASSERT_EQ(Monde.FImprimante.Travaux.size(), 1u);
    EXPECT_EQ(Monde.FImprimante.Travaux[0].Feuilles.size(), 1u) << "24 labels on one 3 × 8 sheet";
    EXPECT_TRUE(f.DeroulementOK());
    EXPECT_FALSE(f.isVisible());
    // Without a choice frame, the display's list selection every time.
    for (const auto& d : destinataires.Demandes)
        EXPECT_EQ(d, std::make_pair(false, IDestinatairesEtiquettes::TFiltre::Selection));
}

// A run that offers a choice of recipients: its frame at the top of the dialog, the printer 6
// pixels under it and the pages under both; the labels are built from the choice made in it.
TEST_F(FicheImpressionEtiquetteEssai, LeCadreDesDestinatairesEstPlaceEtSonChoixSuivi)
{
    using F = IDestinatairesEtiquettes::TFiltre;
    TDestinatairesEssai destinataires(Monde.BaseEssai);
    destinataires.AvecChoix = true;
    destinataires.Ajouter(QStringLiteral("Martin"));
    TFicheImpressionEtiquette& f = Ouvrir(&destinataires);
    ASSERT_NE(destinataires.Cadre, nullptr);
    ASSERT_EQ(f.PanelDestinataires, destinataires.Cadre);
    EXPECT_TRUE(f.PanelDestinataires->isVisible());
    EXPECT_EQ(f.PanelDestinataires->height(), destinataires.HauteurChoix);
    EXPECT_EQ(f.GroupBoxImprimante->y(), f.PanelDestinataires->geometry().bottom() + 1 + 6);
    EXPECT_GT(f.PageControl->mapTo(&f, QPoint(0, 0)).y(), f.GroupBoxImprimante->mapTo(&f, QPoint(0, f.GroupBoxImprimante->height())).y());
    const std::pair<bool, F> choix[] = {{false, F::Extraction}, {false, F::Tous}, {true, F::Selection}};
    for (const auto& c : choix) {
        destinataires.Choix = c;
        destinataires.Demandes.clear();
        Monde.Reponse = false;
        test::CliquerBouton(*f.ButtonValider);
        ASSERT_EQ(destinataires.Demandes.size(), 1u);
        EXPECT_EQ(destinataires.Demandes[0], c);
    }
}

// On a real print server: a sheet of 24 addresses printed on the queue, read back with the
// names in the filling order (top to bottom, then across). A machine where cupsd cannot start
// fails the test (scripts/setup installs cups and cups-pdf).
TEST_F(FicheImpressionEtiquetteEssai, UnePlancheDeVingtQuatreAdressesSurLaFileDImpression)
{
    test::TServeurCupsEssai cups;
    ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
    Monde.Systeme = true;
    TDestinatairesEssai destinataires(Monde.BaseEssai);
    for (int i = 1; i <= 24; ++i)
        destinataires.Ajouter(QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0')));
    TFicheImpressionEtiquette& f = Ouvrir(&destinataires);
    Options().RenduPlanche().SetEtiquettesParLigne(3);
    Options().RenduPlanche().SetEtiquettesParColonne(8);
    Options().RenduEtiquette().Largeur10eMM = 650;
    Options().RenduEtiquette().Hauteur10eMM = 340;
    Options().OrdreParcours = TypeOrdreParcoursEtiquette::opHautEnBas;
    test::CliquerBouton(*f.ButtonValider);
    EXPECT_TRUE(Monde.Alertes.isEmpty()) << Monde.Alertes.join(QLatin1Char('|')).toStdString();
    const QStringList fichiers = cups.AttendreFichiers(1);
    ASSERT_EQ(fichiers.size(), 1) << cups.Journal().toStdString();
    const QString texte = test::TexteDuPdf(fichiers[0]);
    QStringList premiere;
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        if (ligne.contains(QStringLiteral("Nom"))) {
            premiere = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            break;
        }
    EXPECT_EQ(premiere, (QStringList{QStringLiteral("Nom01"), QStringLiteral("Nom09"), QStringLiteral("Nom17")})) << texte.toStdString();
    for (const QString& nom : destinataires.Noms)
        EXPECT_TRUE(texte.contains(nom)) << nom.toStdString();
}

} // namespace orv
