// The service report dialogs offscreen over a services display given by hand: the pages of a run
// recorded and painted into pictures — the empty columns that pad the last band (bands of five
// for teachers, four for diplomas), the due-service title over its two adjacent columns, a family
// title over one then two columns across a band break, the weighting names in red, the group
// labels repeated in grey at the top of a page that continues a group, the subject and room
// reports' widened key columns on one page width — no row printing the teacher totals alone, and
// PDF pages against their reference pictures.

#include "screens/impression/rapports/FicheimpServiceDiplome.h"
#include "screens/impression/rapports/FicheimpServiceEnseignant.h"
#include "screens/impression/rapports/FicheimpServiceMatiere.h"
#include "screens/impression/rapports/FicheimpServiceSalle.h"
#include "screens/impression/rapports/LectureServicesEssai.h"
#include "screens/impression/rapports/MondeImpressionServices.h"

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
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "business/relations/AccesUtilisateur.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/InfosColonneImp.h"

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/rapports/testing/FicheRapportEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

namespace orv {

namespace {

using CSP = TypeColonneSP;

class TMondeServicesEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionServices>
{
public:
    TMondeServicesEssai()
    {
        Pour(TypeRapportService::Enseignant);
        Jeu = JeuxCouleursReference();
    }

    // The display and print list of that report: its key columns, type and taught duration shown.
    void Pour(TypeRapportService ARapport)
    {
        Rapport = ARapport;
        Affichage.clear();
        for (const CSP n : ColonnesDuRapportService(ARapport))
            Affichage.push_back({NomColonneSP(n, ARapport), n <= CSP::DureeEnseignee || n == CSP::Salle});
        Impression = ColonnesServiceParDefaut(ARapport);
        switch (ARapport) {
        case TypeRapportService::Diplome: LectureEssai.Cles = {CSP::Diplome, CSP::Matiere, CSP::Professeur, CSP::Salle}; break;
        case TypeRapportService::Matiere: LectureEssai.Cles = {CSP::Matiere, CSP::Professeur, CSP::Diplome, CSP::Salle}; break;
        case TypeRapportService::Salle: LectureEssai.Cles = {CSP::Salle, CSP::Matiere, CSP::Professeur, CSP::Diplome}; break;
        case TypeRapportService::Enseignant:
            LectureEssai.Cles = {CSP::Professeur, CSP::Matiere, CSP::Diplome, CSP::Salle};
            break;
        }
    }

    const ILectureServices* Lecture() override { return &LectureEssai; }
    TColonnesAffichageService ColonnesAffichage() override { return Affichage; }
    TColonnesServiceImp& ColonnesImpression() override { return Impression; }
    TCatalogueColonnes* Catalogue() override { return CatalogueEssai; }
    TypeFamilleServiceProf FamilleServiceProf() override { return Famille; }
    TJeuxCouleurs Couleurs() override { return Jeu; }

    // A column of the display and of the print list shown, at that display rank.
    void Montrer(CSP ANumero)
    {
        for (TColonneAffichageService& a : Affichage)
            if (a.Nom == NomColonneSP(ANumero, Rapport))
                a.Visible = true;
        for (TColonneServiceImp& c : Impression)
            if (c.Nom == NomColonneSP(ANumero, Rapport))
                c.Visible = true;
    }

    TypeRapportService Rapport = TypeRapportService::Enseignant;
    test::TLectureServicesEssai LectureEssai;
    TColonnesAffichageService Affichage;
    TColonnesServiceImp Impression;
    // The user's column catalogue (none: no column choice).
    TCatalogueColonnes* CatalogueEssai = nullptr;
    TypeFamilleServiceProf Famille = TypeFamilleServiceProf::AvecFamilleMatiere;
    TJeuxCouleurs Jeu;
};

struct TTexteImprime
{
    int32_t Page = 0;
    TOpTexte Op;
};

class FicheimpServiceEssai : public ::testing::Test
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

    TFicheimpService& Ouvrir()
    {
        switch (M.Rapport) {
        case TypeRapportService::Diplome:
            Fiche = FairePossede<TFicheimpServiceDiplome>(M);
            Fiche->Init({QStringLiteral("CLASSES"), QStringLiteral("SERVICE")}, &Reglages, nullptr,
                        QStringLiteral("ImpServiceDiplome"));
            break;
        case TypeRapportService::Matiere:
            Fiche = FairePossede<TFicheimpServiceMatiere>(M);
            Fiche->Init({QStringLiteral("MATIERES"), QStringLiteral("SERVICE")}, &Reglages, nullptr,
                        QStringLiteral("ImpServiceMatiere"));
            break;
        case TypeRapportService::Salle:
            Fiche = FairePossede<TFicheimpServiceSalle>(M);
            Fiche->Init({QStringLiteral("SALLES"), QStringLiteral("SERVICE")}, &Reglages, nullptr,
                        QStringLiteral("ImpServiceSalle"));
            break;
        case TypeRapportService::Enseignant:
            Fiche = FairePossede<TFicheimpServiceEnseignant>(M);
            Fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("SERVICE")}, &Reglages, nullptr,
                        QStringLiteral("ImpServiceEnseignant"));
            break;
        }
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
            ColonnesPage1 = Fiche->Imprimable()->ColonnesDePage(1);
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
    Possede<TFicheimpService> Fiche;
    std::vector<TTexteImprime> Textes;
    std::vector<QImage> Images;
    int32_t Pages = 0;
    std::vector<TImprimableService::TColonneDeclaree> ColonnesPage1;
    std::vector<TImprimableService::TColonneDeclaree> ColonnesPage3;
    long double Facteur = 0;
    long double Bande = 0;
};

struct TCasDerniereBande
{
    TypeRapportService Rapport;
    int32_t SousFamilles;
    // The sub-families of the second and last bands.
    const char* PremiereDeBande2;
    std::vector<const char*> DerniereBande;
    const char* HorsDerniereBande;
    // The empty columns after the last band.
    size_t Vides;
    bool Totaux;
};

TEST_F(FicheimpServiceEssai, DerniereBandeCompleteeDeColonnesVides)
{
    // Teachers band by five (5, 5, 2), diplomas by four (4, 4, 2).
    const std::vector<TCasDerniereBande> cas = {
        {TypeRapportService::Enseignant, 12, "SF6", {"SF11", "SF12"}, "SF10", 3, true},
        {TypeRapportService::Diplome, 10, "SF5", {"SF9", "SF10"}, "SF8", 2, false},
    };
    for (const TCasDerniereBande& c : cas) {
        SCOPED_TRACE(int(c.Rapport));
        M.Pour(c.Rapport);
        M.LectureEssai.Lignes.clear();
        Famille(c.SousFamilles);
        Enseignant(QStringLiteral("Durand"), 2);
        auto& fiche = Ouvrir();
        Apercu();
        // One vertical page printed once a band.
        ASSERT_EQ(Pages, 3);
        for (const char* sf : c.DerniereBande)
            EXPECT_EQ(Imprimes(3, QString::fromLatin1(sf)).size(), 1u) << sf;
        EXPECT_TRUE(Imprimes(3, QString::fromLatin1(c.HorsDerniereBande)).empty());
        EXPECT_EQ(Imprimes(2, QString::fromLatin1(c.PremiereDeBande2)).size(), 1u);
        // Every page shows the row's resource, and the teacher report its totals.
        for (int32_t p = 1; p <= 3; ++p) {
            EXPECT_FALSE(Imprimes(p, QStringLiteral("Durand")).empty()) << p;
            EXPECT_EQ(Imprimes(p, QStringLiteral("Totaux")).size(), c.Totaux ? 1u : 0u) << p;
        }
        EXPECT_EQ(Imprimes(1, QStringLiteral("1h30")).size(), 1u) << "the first sub-family's duration";
        // The last band: its two columns, then empty ones of 120 × the scale up to a full band.
        const auto& colonnes = ColonnesPage3;
        const size_t bande = size_t(TailleBandeService(c.Rapport));
        ASSERT_GE(colonnes.size(), bande);
        const long double f = Facteur;
        EXPECT_GT(f, 0);
        for (size_t i = colonnes.size() - bande; i < colonnes.size(); ++i) {
            EXPECT_DOUBLE_EQ(double(colonnes[i].Largeur), double(120 * f));
            EXPECT_EQ(colonnes[i].Mobile < 0, i >= colonnes.size() - c.Vides) << i;
        }
        // Every page as wide: the fixed columns and a full band fill it.
        long double somme = 0;
        for (const auto& col : colonnes)
            somme += col.Largeur;
        EXPECT_NEAR(double(somme), double(Bande), 1.0);
        EXPECT_EQ(fiche.Mobiles(), nullptr) << "the mobile columns are freed with the run";
        Fiche.reset();
    }
}

TEST_F(FicheimpServiceEssai, TitresSurPlusieursColonnes)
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

TEST_F(FicheimpServiceEssai, NomsDesPonderationsEnRouge)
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

TEST_F(FicheimpServiceEssai, EtiquettesEnGrisEnHautDePage)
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

TEST_F(FicheimpServiceEssai, SansLigneLesTotauxSeulsEtUnePageEnPdf)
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
    const QImage page = test::PremierePagePdf(chemin, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-service-enseignant")));
}

TEST_F(FicheimpServiceEssai, UnePageDesPromotionsEnPdf)
{
    // Diplomas in bands of four: the diploma, its subjects and their teachers, two sub-families.
    M.Pour(TypeRapportService::Diplome);
    Famille(2);
    Enseignant(QStringLiteral("BTS SIO"), 3);
    Enseignant(QStringLiteral("Licence 1"), 2);
    for (auto& l : M.LectureEssai.Lignes)
        if (l.Textes.Niveau == 3)
            l.Ressources[3] = QStringLiteral("Durand");
    auto& fiche = Ouvrir();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("promotions.pdf"));
    fiche.RapportListe()->Options().AvecDate = false;
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_LT(texte.indexOf(QStringLiteral("BTS SIO")), texte.indexOf(QStringLiteral("Licence 1"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Durand"))) << "the teachers at their key position";
    EXPECT_FALSE(texte.contains(QStringLiteral("Totaux")));
    const QImage page = test::PremierePagePdf(chemin, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-service-promotions")));
}

struct TCasSansBandes
{
    TypeRapportService Rapport;
    bool AfficherMatiere;
    // The key columns printed and their widening share.
    std::vector<CSP> Cles;
    long double Part;
    // The type column widened with them (subjects).
    bool TypeElargi;
    // A resource of the groupings printed in its own cell.
    const char* Secondaire;
};

TEST_F(FicheimpServiceEssai, SansBandesLesColonnesClesElargies)
{
    // Subjects and rooms print every column shown on one page width, no mobile column, their key
    // columns widened by the share of those not shown (the subject column follows the setting).
    const std::vector<TCasSansBandes> cas = {
        {TypeRapportService::Matiere, true, {CSP::Famille, CSP::Matiere, CSP::Professeur, CSP::Diplome}, 1, true, "BTS1"},
        {TypeRapportService::Matiere, false, {CSP::Famille, CSP::Professeur, CSP::Diplome}, 4.0L / 3, true, "Durand"},
        {TypeRapportService::Salle, false, {CSP::Famille, CSP::Salle, CSP::Matiere, CSP::Professeur, CSP::Diplome}, 1,
         false, "BTS1"},
    };
    for (const TCasSansBandes& c : cas) {
        SCOPED_TRACE(int(c.Rapport) * 10 + int(c.AfficherMatiere));
        M.Pour(c.Rapport);
        M.LectureEssai.AfficherMatiere = c.AfficherMatiere;
        M.LectureEssai.Lignes.clear();
        M.LectureEssai.ListeFamilles.clear();
        // Without its subject column the display shows the teachers and diplomas second and third.
        if (!c.AfficherMatiere && c.Rapport == TypeRapportService::Matiere)
            M.Affichage.erase(M.Affichage.begin() + 1);
        // A subject, its teacher grouping and a course, the resources at positions 2 and 3.
        auto& principale = M.LectureEssai.Ajouter(1, QStringLiteral("Anglais"));
        principale.Ressources[2] = QStringLiteral("Anglais");
        principale.Ressources[3] = QStringLiteral("Anglais");
        auto& groupe = M.LectureEssai.Ajouter(2, QStringLiteral("Anglais"));
        groupe.Ressources[2] = QStringLiteral("Durand");
        auto& cours = M.LectureEssai.Ajouter(3, QStringLiteral("Anglais"));
        cours.Ressources[2] = QStringLiteral("Durand");
        cours.Ressources[3] = QStringLiteral("BTS1");
        Ouvrir();
        Apercu();
        ASSERT_EQ(Pages, 1);
        EXPECT_TRUE(Imprimes(1, QStringLiteral("Totaux")).empty());
        EXPECT_FALSE(Imprimes(1, QString::fromLatin1(c.Secondaire)).empty());
        const auto& colonnes = ColonnesPage1;
        long double somme = 0;
        std::vector<CSP> cles;
        for (const auto& col : colonnes) {
            EXPECT_EQ(col.Mobile, -1);
            somme += col.Largeur;
            const TColonneServiceImp* imprimee = ColonneService(M.Impression, NomColonneSP(col.Numero, c.Rapport));
            ASSERT_NE(imprimee, nullptr);
            const bool cle = std::find(c.Cles.begin(), c.Cles.end(), col.Numero) != c.Cles.end();
            if (cle)
                cles.push_back(col.Numero);
            if (cle || (c.TypeElargi && col.Numero == CSP::Type)) {
                EXPECT_NEAR(double(col.Largeur), double(c.Part * imprimee->Largeur * Facteur), 1e-6);
            } else {
                EXPECT_NEAR(double(col.Largeur), double(imprimee->Largeur * Facteur), 1e-6);
            }
        }
        EXPECT_EQ(cles, c.Cles);
        // The page is as wide as the band, less the one unit the scale keeps aside.
        EXPECT_NEAR(double(somme + Facteur), double(Bande), 1.0);
        // The level-1 row's label.
        EXPECT_FALSE(Imprimes(1, QStringLiteral("Anglais")).empty());
        Fiche.reset();
    }
}

} // namespace

} // namespace orv

namespace orv {

namespace {

QByteArray CatalogueEcrit(const TCatalogueColonnes& ACatalogue)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EXPECT_TRUE(EcrireInfosColonnes(ACatalogue, &f, nullptr));
    return flux.Donnees();
}

bool CatalogueRelu(TCatalogueColonnes& ACatalogue, const QByteArray& AOctets)
{
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    return LireInfosColonnes(ACatalogue, &f).EstSucces();
}

bool Visible(TCatalogueColonnes& ACatalogue, const char* ANom)
{
    return ACatalogue.ChercherInfosColonneVisible(TypeEnumereListe::ListeImpressionServiceProf, QString::fromLatin1(ANom));
}

} // namespace

// The teachers' report's columns chosen as a user chooses them: the "Contenu" tab clicked, the
// type column clicked among the printed ones and "<<" clicked. The PDF then has no type column,
// a key column refuses to go, and the choice, kept in the user's column catalogue, holds after
// the catalogue is written to the settings file and read back at the next start.
TEST_F(FicheimpServiceEssai, LeTypeRetireDuChoixDesColonnesNeSImprimePlusApresUnRedemarrage)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    M.CatalogueEssai = &catalogue;
    Enseignant(QStringLiteral("Durand"), 2);
    QTemporaryDir dossier;
    static const QRegularExpression type(QStringLiteral("\\bType\\b"));
    const auto imprimer = [&](TFicheimpService& AFiche, const QString& ANom) {
        const QString chemin = dossier.filePath(ANom);
        EXPECT_TRUE(AFiche.ImprimerVersPdf(chemin));
        return test::TexteDuPdf(chemin);
    };

    {
        TFicheimpService& d = Ouvrir();
        EXPECT_FALSE(d.QRVCLImprimante1->AvecChoixDonnees()) << "the report prints what the display shows";
        const QString avant = imprimer(d, QStringLiteral("avant.pdf"));
        EXPECT_TRUE(avant.contains(type)) << avant.toStdString();
        Fiche.reset();
    }
    // A PDF written closes the dialog: opened again for the choice.
    TFicheimpService& f = Ouvrir();
    QTabWidget* onglets = f.QRVCLImprimante1->PageControlePpy;
    ASSERT_TRUE(onglets->isTabVisible(1)) << "the column choice is offered";
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    TSXSkinTransfert& t = *f.QRVCLImprimante1->OzmSelection;
    ASSERT_TRUE(t.isVisible());
    TOzMStringList& imprimees = *t.FenetreDestination()->Liste();
    const auto retirer = [&](const char* ANom) {
        uint32_t numero = 0;
        for (const uint32_t n : catalogue.NumerosParNom(TypeEnumereListe::ListeImpressionServiceProf))
            if (catalogue.Table().Get(n).NomColonne == QLatin1String(ANom))
                numero = n;
        const int32_t i = t.ListeDeDestination.IndiceDe(numero);
        ASSERT_GE(i, 0) << ANom;
        // Scrolled to it as the user scrolls the list, then clicked.
        const int32_t ligne = i + imprimees.FixedRows();
        if (!imprimees.CellRect(0, ligne).isValid())
            imprimees.SetTopRow(ligne);
        QApplication::processEvents();
        const QRect cellule = imprimees.CellRect(0, ligne);
        ASSERT_TRUE(cellule.isValid());
        QTest::mouseClick(imprimees.viewport(), Qt::LeftButton, {}, cellule.center());
        QTest::mouseClick(t.BtnEnlever(), Qt::LeftButton);
        QApplication::processEvents();
    };
    ASSERT_TRUE(Visible(catalogue, "ColTypeSP"));
    retirer("ColTypeSP");
    EXPECT_FALSE(Visible(catalogue, "ColTypeSP"));
    retirer("ColProfesseurSP");
    EXPECT_TRUE(Visible(catalogue, "ColProfesseurSP")) << "a key column stays printed";
    const QString apres = imprimer(f, QStringLiteral("apres.pdf"));
    EXPECT_FALSE(apres.contains(type)) << apres.toStdString();
    EXPECT_TRUE(apres.contains(QStringLiteral("Durand")));
    f.close();
    Fiche.reset();

    // The next start: the settings file read into the program's new catalogue and print list.
    const QByteArray octets = CatalogueEcrit(catalogue);
    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ASSERT_TRUE(CatalogueRelu(relu, octets));
    M.CatalogueEssai = &relu;
    M.Impression = ColonnesServiceParDefaut(TypeRapportService::Enseignant);
    EXPECT_FALSE(Visible(relu, "ColTypeSP"));
    TFicheimpService& g = Ouvrir();
    const QString relance = imprimer(g, QStringLiteral("relance.pdf"));
    EXPECT_FALSE(relance.contains(type)) << relance.toStdString();
    EXPECT_TRUE(relance.contains(QStringLiteral("Durand")));
}

} // namespace orv
