// The teaching-team print dialog over a small world of two promotions (1ère A: Durand, his Maths
// and its personalised Algèbre; 1ère B: Martin): its caption, boxes and defaults by the list kind,
// its options saved; the pages recorded by its preview: the teacher's line over the subject
// column without the right to see hours, the whole-year title or the ruler of the user's weeks,
// the headings on each page of a long team, nothing to print when no team shows a line, one PDF
// document a promotion whatever the options say; a reference picture of a page.

#include "screens/impression/listes/FicheImpEquipePedagogique.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/impression/listes/ImprimableEquipePedagogique.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <variant>

namespace orv {

namespace {

using TDEquipe = TypeChoixDonneesImp;
constexpr TColor KRougeSemaine = 0x000000FF;
constexpr TColor KArgentTitre = 0x00C0C0C0;

class TMondeEquipeEssai : public test::TServicesImpressionListeEssai<IMondeImpressionEquipePedagogique>
{
public:
    TMondeEquipeEssai()
    {
        DroitsEssai.EnseignantsOccConsult = true;
        Equipes[101] = {{1, QStringLiteral("Durand Paul"), QString(), 90},
                        {2, QStringLiteral("Durand Paul"), QStringLiteral("Maths"), 90},
                        {3, QStringLiteral("Durand Paul"), QStringLiteral("Algèbre"), 90}};
        Equipes[102] = {{1, QStringLiteral("Martin Lise"), QString(), 45}};
        Semaines.AjouterIntervalle(3, 5);
    }

    TypeGenreListe GenreListe() override { return Genre; }
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        for (TDEquipe c : {TDEquipe::impSelection, TDEquipe::impExtraction, TDEquipe::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources.size()));
        return d;
    }
    std::vector<TRessourceEquipeImp> RessourcesDuChoix(TypeChoixDonneesImp) override { return Ressources; }
    TAffichageEquipeImp AffichageEquipe() override { return Affichage; }
    TypeDomaine SemainesAffichees() override { return Semaines; }
    TDateTime PremiereDateAnnee() override { return EncodeDate(2025, 9, 1); }
    bool SemainesCalendaires() override { return false; }
    bool AvecComposantes() override { return Composantes; }
    QString NomDocument(uint32_t ARessource) override { return QStringLiteral("R%1").arg(ARessource); }
    std::vector<TLigneEquipeImp> Equipe(const std::vector<uint32_t>& ARelations, bool AAvecParties, uint64_t ASemaines,
                                        int32_t ANiveau) override
    {
        Appels.push_back({ARelations, AAvecParties, ASemaines, ANiveau});
        std::vector<TLigneEquipeImp> lignes;
        for (const uint32_t r : ARelations)
            lignes.insert(lignes.end(), Equipes[r].begin(), Equipes[r].end());
        return lignes;
    }

    struct TAppel
    {
        std::vector<uint32_t> Relations;
        bool AvecParties = false;
        uint64_t Semaines = 0;
        int32_t Niveau = 0;
    };
    TypeGenreListe Genre = TypeGenreListe::GL_Classe;
    TAffichageEquipeImp Affichage;
    bool Composantes = false;
    TypeDomaine Semaines;
    std::vector<TRessourceEquipeImp> Ressources{{101, 11, TypeGenreRessource::Classe, QStringLiteral("1ère A")},
                                                {102, 12, TypeGenreRessource::Classe, QStringLiteral("1ère B")}};
    std::map<uint32_t, std::vector<TLigneEquipeImp>> Equipes;
    std::vector<TAppel> Appels;
};

struct FicheImpEquipePedagogiqueEssai : test::TFicheImpListeEssai<TFicheImpEquipePedagogique, TMondeEquipeEssai>
{
    FicheImpEquipePedagogiqueEssai() : TFicheImpListeEssai({QStringLiteral("CLASSES"), QStringLiteral("INTERVENANT")}, QStringLiteral("ImpEquipePedagogique")) { AvecSkin = true; }

    QStringList Textes(size_t APage = 0) const { return APage < Pages.size() ? test::TextesPage(Pages[APage]) : QStringList{}; }

    std::vector<TRect> Remplissages(TColor ACouleur, size_t APage = 0) const
    {
        std::vector<TRect> r;
        for (const auto& op : Pages.at(APage).Operations())
            if (const auto* f = std::get_if<TOpRemplissage>(&op); f && f->Couleur == ACouleur)
                r.push_back(f->Rect);
        return r;
    }
};

} // namespace

// The list kind current at the opening decides the caption, the first box and both defaults;
// the page box is offered only with one list per resource; the options are saved and read back.
TEST_F(FicheImpEquipePedagogiqueEssai, TextesEtOptionsSelonLaListe)
{
    const struct
    {
        TypeGenreListe Genre;
        bool Composantes;
        const char* Titre;
        const char* Case;
        bool Defaut;
    } cas[] = {
        {TypeGenreListe::GL_Classe, false, "Impression de l'équipe pédagogique", "Une liste d'intervenants par promotion", true},
        {TypeGenreListe::GL_Classe, true, "Impression de l'équipe pédagogique",
         "Une liste d'intervenants par promotion, TD et option", true},
        {TypeGenreListe::GL_Salle, true, "Impression des intervenants des salles", "Une liste d'intervenants par salle", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Case);
        Reglages.Vider();
        Monde.Genre = c.Genre;
        Monde.Composantes = c.Composantes;
        TFicheImpEquipePedagogique& fiche = Ouvrir();
        EXPECT_EQ(fiche.Caption(), QString::fromUtf8(c.Titre));
        EXPECT_EQ(fiche.UneListeParRessource->Caption(), QString::fromUtf8(c.Case));
        EXPECT_EQ(fiche.AvecUneListeParRessource(), c.Defaut);
        EXPECT_EQ(fiche.AvecUneListeParPage(), c.Defaut);
        EXPECT_EQ(fiche.UneListeParPage->isEnabled(), c.Defaut);
        Cocher(*fiche.UneListeParRessource, !c.Defaut);
        EXPECT_EQ(fiche.UneListeParPage->isEnabled(), !c.Defaut);
        fiche.close();
        QApplication::processEvents();
        EXPECT_EQ(Reglages.Get(QStringLiteral("AvecUneListeParRessource"), c.Defaut), !c.Defaut);
        TFicheImpEquipePedagogique& rouverte = Ouvrir();
        EXPECT_EQ(rouverte.AvecUneListeParRessource(), !c.Defaut);
        EXPECT_EQ(rouverte.UneListeParRessource->Checked(), !c.Defaut);
    }
}

// The team is asked over the display's level; the TD and options count with their class when
// promotions are shown without them; rooms never have parts.
TEST_F(FicheImpEquipePedagogiqueEssai, LEquipeDemandeeCommeLAffichageLaMontre)
{
    const struct
    {
        TypeGenreListe Genre;
        bool Composantes;
        bool AvecParties;
    } cas[] = {{TypeGenreListe::GL_Classe, false, true},
               {TypeGenreListe::GL_Classe, true, false},
               {TypeGenreListe::GL_Salle, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre) * 10 + int(c.Composantes));
        Monde.Genre = c.Genre;
        Monde.Composantes = c.Composantes;
        Monde.Affichage = {false, 3};
        Monde.Appels.clear();
        Ouvrir();
        Cocher(*Fiche->UneListeParRessource, true);
        Apercu();
        ASSERT_EQ(Monde.Appels.size(), 2u);
        EXPECT_EQ(Monde.Appels[0].Relations, std::vector<uint32_t>{101});
        EXPECT_EQ(Monde.Appels[1].Relations, std::vector<uint32_t>{102});
        for (const auto& a : Monde.Appels) {
            EXPECT_EQ(a.AvecParties, c.AvecParties);
            EXPECT_EQ(a.Niveau, 3);
            EXPECT_EQ(a.Semaines, Monde.Semaines.Masquee());
        }
    }
}

// Without the right to see hours there is no duration column and the teacher's line covers the
// two columns left; with it the duration has its own cell beside.
TEST_F(FicheImpEquipePedagogiqueEssai, SansLeDroitPasDeDuree)
{
    for (const bool droit : {true, false}) {
        SCOPED_TRACE(droit);
        Monde.DroitsEssai.EnseignantsOccConsult = droit;
        Ouvrir();
        Apercu();
        ASSERT_FALSE(Pages.empty());
        const TColor niveau1 = TColor(Skin.SkinJeuxCouleurs().CouleurMoyen2);
        const std::vector<TRect> professeur = Remplissages(niveau1);
        const std::vector<TRect> titres = Remplissages(KArgentTitre);
        ASSERT_EQ(titres.size(), droit ? 3u : 2u) << "one silver title cell a column";
        // The first page holds 1ère A's list: Durand's line, and its duration with the right.
        ASSERT_EQ(professeur.size(), droit ? 2u : 1u);
        EXPECT_EQ(professeur.front().Left, titres[0].Left);
        EXPECT_EQ(professeur.front().Right, titres[1].Right) << "the name covers the subject column";
        EXPECT_EQ(Textes().contains(QStringLiteral("1h30")), droit);
        EXPECT_EQ(Textes().contains(QStringLiteral("Durée")), droit);
        EXPECT_EQ(Fiche->Imprimable()->LargeursColonnes().at(2) > 0, droit);
        EXPECT_TRUE(Textes().contains(QStringLiteral("Durand Paul")));
    }
}

// Over the whole year the title line says so and there is no ruler; over the user's weeks the
// title counts them, their cells are red among the 52 and the months are named.
TEST_F(FicheImpEquipePedagogiqueEssai, AnneeCompleteOuRegleDesSemaines)
{
    Monde.Affichage = {true, 1};
    Ouvrir();
    Apercu();
    ASSERT_FALSE(Pages.empty());
    EXPECT_TRUE(Textes().contains(QStringLiteral("Année complète")));
    EXPECT_TRUE(Remplissages(KRougeSemaine).empty());
    EXPECT_FALSE(Textes().contains(QStringLiteral("septembre")));
    EXPECT_EQ(Monde.Appels.back().Semaines, TypeDomaine::Masque);
    Fiche.reset();

    Monde.Affichage = {false, 1};
    Ouvrir();
    Apercu();
    ASSERT_FALSE(Pages.empty());
    const QStringList textes = Textes();
    EXPECT_FALSE(textes.contains(QStringLiteral("Année complète")));
    EXPECT_TRUE(textes.contains(QStringLiteral("3 semaine(s) concernée(s)"))) << textes.join(u'|').toStdString();
    const std::vector<TRect> rouges = Remplissages(KRougeSemaine);
    ASSERT_EQ(rouges.size(), 3u);
    // Weeks 3 to 5, side by side, 1/52 of the band each.
    EXPECT_EQ(rouges[1].Left, rouges[0].Right);
    EXPECT_EQ(rouges[2].Left, rouges[1].Right);
    for (const char* mois : {"septembre", "octobre", "janvier", "juin"}) {
        EXPECT_TRUE(textes.contains(QString::fromUtf8(mois))) << mois;
    }
}

// A team longer than a page: every page opens with the title line and the table's titles, the
// pages after the first with the promotion's name marked continued.
TEST_F(FicheImpEquipePedagogiqueEssai, EntetesRepeteesSurChaquePage)
{
    std::vector<TLigneEquipeImp>& equipe = Monde.Equipes[101];
    for (int32_t i = 0; i < 150; ++i)
        equipe.push_back({1, QStringLiteral("Enseignant %1").arg(i, 3, 10, QLatin1Char('0')), QString(), 60});
    Monde.Ressources.pop_back();
    Ouvrir();
    Apercu();
    ASSERT_GE(Pages.size(), 3u);
    for (size_t p = 0; p < Pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList textes = Textes(p);
        EXPECT_TRUE(textes.contains(QStringLiteral("Année complète")));
        EXPECT_TRUE(textes.contains(QStringLiteral("Nom")));
        EXPECT_TRUE(textes.contains(QStringLiteral("Matière")));
        EXPECT_EQ(textes.contains(QStringLiteral("1ère A (suite)")), p > 0);
    }
    EXPECT_TRUE(Textes(Pages.size() - 1).contains(QStringLiteral("Enseignant 149")));
}

// No team shows a line: the run prints nothing and the dialog stays open; no promotion at all:
// nothing to print before showing.
TEST_F(FicheImpEquipePedagogiqueEssai, RienAImprimer)
{
    Monde.Equipes.clear();
    Ouvrir();
    Pages.clear();
    EXPECT_THROW(Apercu(), EExceptionImpressionAucuneDonnee);
    EXPECT_TRUE(Pages.empty());
    EXPECT_TRUE(Fiche->isVisible());
    EXPECT_TRUE(Fiche->StrAucuneDonnee().isEmpty());
    Fiche.reset();

    Monde.Ressources.clear();
    Ouvrir();
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

// One PDF document a promotion although the user chose one list of all: both options forced on
// for the run, then given back.
TEST_F(FicheImpEquipePedagogiqueEssai, UnDocumentParPromotion)
{
    Reglages.Affecter(QStringLiteral("AvecUneListeParRessource"), TypeValeurProp::DepuisBoolean(false));
    Reglages.Affecter(QStringLiteral("AvecUneListeParPage"), TypeValeurProp::DepuisBoolean(false));
    TFicheImpEquipePedagogique& fiche = Ouvrir();
    ASSERT_FALSE(fiche.AvecUneListeParRessource());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList fichiers = test::PdfUnDocumentParRessource(fiche, dossier.path());
    ASSERT_EQ(fichiers, (QStringList{QStringLiteral("Liste_des_intervenants_R11.pdf"), QStringLiteral("Liste_des_intervenants_R12.pdf")}));
    EXPECT_TRUE(test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[0])).contains(QStringLiteral("Durand Paul")));
    EXPECT_TRUE(test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[1])).contains(QStringLiteral("Martin Lise")));
    EXPECT_FALSE(fiche.AvecUneListeParRessource());
    EXPECT_FALSE(fiche.AvecUneListeParPage());
}

// A page as a person sees it: the ruler of weeks 3 to 5 and the months, the promotion's name,
// the table's titles and its three levels.
TEST_F(FicheImpEquipePedagogiqueEssai, ImageDUnePage)
{
    Monde.Affichage = {false, 3};
    Ouvrir();
    Apercu();
    ASSERT_FALSE(Pages.empty());
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(Pages[0], QSize(4961, 7016)), test::DossierReferencesEssai(),
                                            QStringLiteral("page-equipe-pedagogique")));
}

} // namespace orv
