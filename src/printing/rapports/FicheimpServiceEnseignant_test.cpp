// The teacher service report dialog offscreen over a services display given by hand: the pages
// of a run recorded and painted into pictures — the empty columns that pad the last band, the
// due-service title over its two adjacent columns, a family title over one then two columns
// across a band break, the weighting names in red, the group labels repeated in grey at the top
// of a page that continues a group — no row printing the totals alone, and a PDF page against its
// reference picture.

#include "printing/rapports/FicheimpServiceEnseignant.h"
#include "printing/rapports/LectureServicesEssai.h"
#include "printing/rapports/MondeImpressionServices.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <variant>

namespace orv {

namespace {

using CSP = TypeColonneSP;

class TMondeServicesEssai : public IMondeImpressionServices
{
public:
    TMondeServicesEssai()
    {
        ImprimanteEssai.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        DroitsEssai.ActivationImpressions = true;
        DroitsEssai.ActivationGenerationPDF = true;
        for (int32_t n = 1; n < NombreColonnesSP; ++n)
            Affichage.push_back({NomColonneSP(CSP(n)), n <= int32_t(CSP::DureeEnseignee)});
        Impression = ColonnesServiceEnseignantParDefaut();
        Jeu = JeuxCouleursReference();
    }

    const ILectureServices* Lecture() override { return &LectureEssai; }
    TColonnesAffichageService ColonnesAffichage() override { return Affichage; }
    TColonnesServiceImp& ColonnesImpression() override { return Impression; }
    TypeFamilleServiceProf FamilleServiceProf() override { return Famille; }
    TJeuxCouleurs Couleurs() override { return Jeu; }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return DroitsEssai; }
    IImprimanteCourante& Imprimante() override { return ImprimanteEssai; }
    IDialoguesCible& Dialogues() override { return DialoguesEssai; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    // A column of the display and of the print list shown, at that display rank.
    void Montrer(CSP ANumero)
    {
        for (TColonneAffichageService& a : Affichage)
            if (a.Nom == NomColonneSP(ANumero))
                a.Visible = true;
        for (TColonneServiceImp& c : Impression)
            if (c.Nom == NomColonneSP(ANumero))
                c.Visible = true;
    }

    test::TLectureServicesEssai LectureEssai;
    TColonnesAffichageService Affichage;
    TColonnesServiceImp Impression;
    TypeFamilleServiceProf Famille = TypeFamilleServiceProf::AvecFamilleMatiere;
    TJeuxCouleurs Jeu;
    test::TImprimanteEssai ImprimanteEssai;
    test::TDialoguesCibleEssai DialoguesEssai;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels DroitsEssai;
};

struct TTexteImprime
{
    int32_t Page = 0;
    TOpTexte Op;
};

class FicheimpServiceEnseignantEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")}}));
        Reglages.Vider();
    }
    void TearDown() override { Fiche.reset(); }

    // A family of subject sub-families shown in the print list.
    void Famille(int32_t ASousFamilles)
    {
        TFamilleServiceLue f{7, QStringLiteral("Pôles"), true, {}};
        for (int32_t i = 1; i <= ASousFamilles; ++i)
            f.SousFamilles.push_back(QStringLiteral("SF%1").arg(i));
        M.LectureEssai.ListeFamilles = {f};
    }
    // A teacher, a subject grouping and its courses.
    void Enseignant(const QString& ANom, int32_t ACours)
    {
        M.LectureEssai.Ajouter(1, ANom);
        auto& g = M.LectureEssai.Ajouter(2, ANom);
        g.Textes.Matiere = QStringLiteral("Anglais");
        for (int32_t i = 1; i <= ACours; ++i) {
            auto& c = M.LectureEssai.Ajouter(3, ANom);
            c.Textes.Matiere = QStringLiteral("Anglais");
            c.Textes.DureePonderee = QStringLiteral("Pond%1").arg(i);
            c.Ressources[3] = QStringLiteral("BTS%1").arg(i);
            c.SousFamilles[QStringLiteral("Pôles/SF1")] = QStringLiteral("%1h30").arg(i);
        }
    }

    TFicheimpServiceEnseignant& Ouvrir()
    {
        Fiche = FairePossede<TFicheimpServiceEnseignant>(M);
        Fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("SERVICE")}, &Reglages, nullptr,
                    QStringLiteral("ImpServiceEnseignant"));
        Fiche->show();
        QApplication::processEvents();
        // The family column the user chose in the print list.
        for (TColonneServiceImp& c : M.Impression)
            if (c.NumeroFamille != 0)
                c.Visible = true;
        return *Fiche;
    }
    void Apercu()
    {
        TRapportListeOV* r = Fiche->RapportListe();
        r->Options().AvecDate = false;
        r->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Textes.clear();
            Images.clear();
            Pages = ARapport.NumeroDernierePage();
            for (int32_t p = 1; p <= Pages; ++p) {
                for (const auto& op : ARapport.GetPage(p)->Operations())
                    if (const auto* t = std::get_if<TOpTexte>(&op))
                        Textes.push_back({p, *t});
                Images.push_back(test::ImagePage(*ARapport.GetPage(p), QSize(4961, 7016)));
            }
            ColonnesPage3 = Fiche->Imprimable()->ColonnesDePage(3);
            Facteur = Fiche->Imprimable()->Facteur();
            Bande = Fiche->Imprimable()->LargeurBande() * 10;
            ARapport.LibererPages();
            return false;
        };
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    std::vector<TOpTexte> Imprimes(int32_t APage, const QString& ATexte) const
    {
        std::vector<TOpTexte> r;
        for (const TTexteImprime& t : Textes)
            if (t.Page == APage && t.Op.Texte == ATexte)
                r.push_back(t.Op);
        return r;
    }
    // The darkest grey level under a printed text (its first letters).
    int32_t EncreSous(int32_t APage, const TOpTexte& ATexte) const
    {
        // The pictures are smaller than the recorded page.
        const QImage& image = Images.at(size_t(APage - 1));
        const double e = image.width() / 4961.0;
        const QRect zone(int(ATexte.Origine.x() * e), int(ATexte.Origine.y() * e), int(3 * ATexte.TaillePixels * e) + 1,
                         int(ATexte.TaillePixels * e) + 1);
        int32_t plusSombre = 255;
        for (int32_t y = zone.top(); y <= zone.bottom() && y < image.height(); ++y)
            for (int32_t x = zone.left(); x <= zone.right() && x < image.width(); ++x)
                plusSombre = std::min(plusSombre, qGray(image.pixel(std::max(x, 0), std::max(y, 0))));
        return plusSombre;
    }

    TSXbsSkinData Skin;
    test::TTraductionsEssai Traductions;
    TMondeServicesEssai M;
    TProprietes Reglages;
    Possede<TFicheimpServiceEnseignant> Fiche;
    std::vector<TTexteImprime> Textes;
    std::vector<QImage> Images;
    int32_t Pages = 0;
    std::vector<TImprimableServiceEnseignant::TColonneDeclaree> ColonnesPage3;
    long double Facteur = 0;
    long double Bande = 0;
};

TEST_F(FicheimpServiceEnseignantEssai, DerniereBandeCompleteeDeColonnesVides)
{
    Famille(12);
    Enseignant(QStringLiteral("Durand"), 2);
    auto& fiche = Ouvrir();
    Apercu();
    // One vertical page printed once a band of five: 5, 5 and 2 sub-families.
    ASSERT_EQ(Pages, 3);
    EXPECT_EQ(Imprimes(3, QStringLiteral("SF11")).size(), 1u);
    EXPECT_EQ(Imprimes(3, QStringLiteral("SF12")).size(), 1u);
    EXPECT_TRUE(Imprimes(3, QStringLiteral("SF10")).empty());
    EXPECT_EQ(Imprimes(2, QStringLiteral("SF6")).size(), 1u);
    // Every page shows the teacher and the totals.
    for (int32_t p = 1; p <= 3; ++p) {
        EXPECT_FALSE(Imprimes(p, QStringLiteral("Durand")).empty()) << p;
        EXPECT_EQ(Imprimes(p, QStringLiteral("Totaux")).size(), 1u) << p;
    }
    EXPECT_EQ(Imprimes(1, QStringLiteral("1h30")).size(), 1u) << "the first sub-family's duration";
    // The last band: its two columns, then three empty ones of 120 × the scale.
    const auto& colonnes = ColonnesPage3;
    ASSERT_GE(colonnes.size(), 5u);
    const long double f = Facteur;
    EXPECT_GT(f, 0);
    for (size_t i = colonnes.size() - 5; i < colonnes.size(); ++i) {
        EXPECT_DOUBLE_EQ(double(colonnes[i].Largeur), double(120 * f));
        EXPECT_EQ(colonnes[i].Mobile < 0, i >= colonnes.size() - 3) << i;
    }
    // Every page as wide: the fixed columns and five of the band fill it.
    long double somme = 0;
    for (const auto& c : colonnes)
        somme += c.Largeur;
    EXPECT_NEAR(double(somme), double(Bande), 1.0);
    EXPECT_EQ(fiche.Mobiles(), nullptr) << "the mobile columns are freed with the run";
}

TEST_F(FicheimpServiceEnseignantEssai, TitresSurPlusieursColonnes)
{
    // Unplaced, weighted, due and gap, then three sub-families: the band breaks after the first.
    Famille(3);
    Enseignant(QStringLiteral("Durand"), 1);
    for (const CSP c : {CSP::DureeNonPlaces, CSP::DureePonderee, CSP::Apport, CSP::EcartApport})
        M.Montrer(c);
    // The family column ranked after the due and gap columns.
    Ouvrir();
    Apercu();
    ASSERT_EQ(Pages, 2);
    // The due-service title once over its two adjacent columns, their own titles below.
    EXPECT_EQ(Imprimes(1, QStringLiteral("Apport")).size(), 1u);
    EXPECT_EQ(Imprimes(1, QStringLiteral("Durée")).size(), 1u);
    EXPECT_EQ(Imprimes(1, QStringLiteral("Écart")).size(), 1u);
    // The family title over one column on the first band, over two on the second.
    ASSERT_EQ(Imprimes(1, QStringLiteral("Pôles")).size(), 1u);
    ASSERT_EQ(Imprimes(2, QStringLiteral("Pôles")).size(), 1u);
    const int32_t x2 = Imprimes(2, QStringLiteral("SF2")).at(0).Origine.x();
    const int32_t x3 = Imprimes(2, QStringLiteral("SF3")).at(0).Origine.x();
    const int32_t famille = Imprimes(2, QStringLiteral("Pôles")).at(0).Origine.x();
    EXPECT_LT(x2, famille);
    EXPECT_LT(famille, x3);
    const int32_t x1 = Imprimes(1, QStringLiteral("SF1")).at(0).Origine.x();
    EXPECT_LT(std::abs(Imprimes(1, QStringLiteral("Pôles")).at(0).Origine.x() - x1), 120);

    // A column between the two: each shows the due-service title.
    Fiche.reset();
    std::swap(M.Affichage[size_t(CSP::Apport) - 1], M.Affichage[size_t(CSP::DureeTotale) - 1]);
    M.Montrer(CSP::DureeTotale);
    Ouvrir();
    Apercu();
    EXPECT_EQ(Imprimes(1, QStringLiteral("Apport")).size(), 2u);
}

TEST_F(FicheimpServiceEnseignantEssai, NomsDesPonderationsEnRouge)
{
    Enseignant(QStringLiteral("Durand"), 1);
    M.Montrer(CSP::DureePonderee);
    for (const bool noms : {true, false}) {
        SCOPED_TRACE(noms);
        M.LectureEssai.Ponderation = noms;
        Ouvrir();
        Apercu();
        const auto pond = Imprimes(1, QStringLiteral("Pond1"));
        ASSERT_EQ(pond.size(), 1u);
        EXPECT_EQ(pond[0].Couleur, noms ? TColor(0x000000FF) : clBlack);
        EXPECT_EQ(Imprimes(1, noms ? QStringLiteral("Pondération") : QStringLiteral("Écart pondéré")).size() +
                      Imprimes(1, noms ? QStringLiteral("Pond.") : QStringLiteral("Éc. p.")).size(),
                  1u);
        Fiche.reset();
    }
}

TEST_F(FicheimpServiceEnseignantEssai, EtiquettesEnGrisEnHautDePage)
{
    // So many courses that the group of one teacher crosses the first page.
    Enseignant(QStringLiteral("Durand"), 120);
    Ouvrir();
    Apercu();
    ASSERT_GE(Pages, 2);
    // Page 2 opens inside the group: the teacher's name on its first line, in grey, once.
    const auto noms = Imprimes(2, QStringLiteral("Durand"));
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0].Couleur, TColor(0x00808080));
    const int32_t encre = EncreSous(2, noms[0]);
    EXPECT_GT(encre, 60) << "grey, not black";
    EXPECT_LT(encre, 200) << "written";
    // On page 1 the teacher line writes it in black.
    const auto page1 = Imprimes(1, QStringLiteral("Durand"));
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(page1[0].Couleur, clBlack);
    EXPECT_LT(EncreSous(1, page1[0]), 40);
}

TEST_F(FicheimpServiceEnseignantEssai, SansLigneLesTotauxSeulsEtUnePageEnPdf)
{
    auto& vide = Ouvrir();
    EXPECT_FALSE(vide.StrAucuneDonnee().isEmpty());
    Fiche.reset();
    Famille(2);
    Enseignant(QStringLiteral("Durand"), 3);
    Enseignant(QStringLiteral("Martin"), 2);
    M.LectureEssai.LigneTotaux.DureeEnseignee = QStringLiteral("50h00");
    auto& fiche = Ouvrir();
    EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("services.pdf"));
    // No date on the page: the picture stays the same from one day to the next.
    fiche.RapportListe()->Options().AvecDate = false;
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_FALSE(texte.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_LT(texte.indexOf(QStringLiteral("Durand")), texte.indexOf(QStringLiteral("Martin"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("50h00"))) << texte.toStdString();
    QProcess p;
    const QString racine = dossier.filePath(QStringLiteral("page"));
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), chemin, racine});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(racine + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-service-enseignant")));
}

} // namespace

} // namespace orv
