// The course list print dialog over the small test base (a parent with two children, a course
// booking the room group Labo three times, an imposed and unplaced courses): the rows of the
// chosen courses and states, a child printed alone after its parent, the room counted once with
// its count, the pictures left out and the state written out in black and white, the two
// detail boxes excluding one another, the stored states, the capacity sign offered only while
// the room column is printed.

#include "screens/impression/listecours/FicheImpCoursListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "screens/cours/testing/ListeCoursEssai.h"
#include "screens/impression/listecours/testing/FicheImpCoursEssai.h"
#include "screens/impression/listecours/testing/MondeImpressionCoursEssai.h"
#include "screens/impression/listes/testing/ListeEcranEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
using M = TypeMarqueurLigneCours;
using F = TypeFamilleLigneCours;
using test::ColonnesCoursImprimees;
using test::TMondeImpressionCoursEssai;

const std::vector<std::pair<C, uint32_t>> KColonnesCours = {
    {C::ColCoursDuree, 150}, {C::ColCoursJourHeure, 300}, {C::ColCoursEtat, 250},
    {C::ColCoursProf, 300},  {C::ColCoursClasse, 300},    {C::ColCoursSalle, 300}};

struct FicheImpCoursListeEssai : test::TFicheImpCoursEssai<TFicheImpCoursListe>
{
    FicheImpCoursListeEssai() { AvecPremierePage = true; }

    void SetUp() override
    {
        TFicheImpCoursEssai::SetUp();
        ColonnesCoursImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionCours, KColonnesCours);
    }

    TFicheImpCoursListe& Ouvrir()
    {
        return TFicheImpCoursEssai::Ouvrir({QStringLiteral("COURS"), QStringLiteral("LISTE")}, QStringLiteral("ImpCoursListe"));
    }
    // The printer target, black and white and the data choice ticked on the dialog's print panel,
    // then its preview button clicked.
    void Apercu(TDC AChoix, bool ANoirEtBlanc = false)
    {
        TSXSkinImprimanteListe& p = *Fiche->QRVCLImprimante1;
        test::CocherCase(*p.RBSortieImprimante, true);
        test::CocherCase(*p.ImpressionNoirEtBlanc, ANoirEtBlanc);
        TSXSkinRadioButton& choix = AChoix == TDC::impSelection  ? *p.ChkBoxSelection
                                  : AChoix == TDC::impExtraction ? *p.ChkBoxExtraction
                                                                 : *p.ChkBoxTout;
        test::CocherCase(choix, true);
        test::CliquerBouton(*p.BoutonPreview);
    }
    int32_t NombreTextes(const QString& ATexte) const
    {
        return int32_t(std::count_if(Textes.begin(), Textes.end(), [&](const TOpTexte& T) { return T.Texte == ATexte; }));
    }
    // The families of the course lines that start a block, in print order.
    std::vector<F> FamillesPremieresLignes() const
    {
        std::vector<F> r;
        for (const TypeImpressionCours& l : Lignes)
            if (l.Marqueur == M::LIGNE_COURS)
                r.push_back(l.Cours);
        return r;
    }
};

} // namespace

TEST_F(FicheImpCoursListeEssai, UnFilsSeulImprimeSonPereAvantLuiEnItalique)
{
    Monde.Selection = {Monde.B.EPSFils2};
    Ouvrir();
    Apercu(TDC::impSelection);
    const std::vector<F> familles = FamillesPremieresLignes();
    ASSERT_EQ(familles.size(), 2u);
    EXPECT_EQ(familles[0], F::Pere);
    EXPECT_EQ(familles[1], F::DernierFils);
    EXPECT_TRUE(Lignes.front().TabColFontStyle[size_t(C::ColCoursProf)] & StyleItalique);
    const TypeCelluleCours jourHeure =
        CelluleColonneCours(Lignes.front(), C::ColCoursJourHeure, false, TTextesColonnesCours(Monde.ListeEcran()));
    EXPECT_TRUE(jourHeure.Texte.isEmpty()) << jourHeure.Texte.toStdString();
    EXPECT_GE(NombreTextes(QStringLiteral("Petit")), 1);
}

TEST_F(FicheImpCoursListeEssai, UneSalleRepeteeImprimeeUneFoisAvecSonNombre)
{
    Ouvrir();
    Apercu(TDC::impTout);
    EXPECT_EQ(NombreTextes(QStringLiteral("Labo (3)")), 1);
    // Every teacher of the base on paper.
    for (const char* prof : {"Durand", "Martin", "Petit"})
        EXPECT_GE(NombreTextes(QString::fromLatin1(prof)), 1) << prof;
    // A block's lines are numbered one after the other.
    for (size_t i = 0; i < Lignes.size(); ++i)
        EXPECT_EQ(Lignes[i].NumeroLigne, uint32_t(i + 1));
}

TEST_F(FicheImpCoursListeEssai, LesEtatsChoisisSeulsSontImprimes)
{
    const struct
    {
        const char* Nom;
        TOptionsImpCoursListe::TypeEtats Etats;
        bool Impose, NonPlace;
    } cas[] = {
        {"imposés et placés", {TypeEtatCours::Impose, TypeEtatCours::Pose}, true, false},
        {"placés", {TypeEtatCours::Pose}, false, false},
        {"non placés", {TypeEtatCours::APoser}, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ouvrir();
        Fiche->ChoisirEtats = [&](TOptionsImpCoursListe::TypeEtats& AEtats) {
            AEtats = c.Etats;
            return true;
        };
        test::CliquerBouton(*Fiche->BoutonChoixEtat);
        Apercu(TDC::impTout);
        auto imprime = [this](TypeEtatCours AEtat) {
            return std::any_of(Lignes.begin(), Lignes.end(), [AEtat](const TypeImpressionCours& L) {
                return L.Marqueur == M::LIGNE_COURS && L.Cours != F::Pere && L.EtatCours == AEtat;
            });
        };
        EXPECT_EQ(imprime(TypeEtatCours::Impose), c.Impose);
        EXPECT_EQ(imprime(TypeEtatCours::APoser), c.NonPlace);
    }
}

TEST_F(FicheImpCoursListeEssai, EnNoirEtBlancLEtatEstEcritSansImage)
{
    Ouvrir();
    Apercu(TDC::impTout, false);
    EXPECT_GT(Images, 0) << "the state pictures";
    EXPECT_EQ(NombreTextes(QStringLiteral("Posé")), 0);
    Apercu(TDC::impTout, true);
    EXPECT_EQ(Images, 0);
    EXPECT_GE(NombreTextes(QStringLiteral("Posé")), 1);
    EXPECT_GE(NombreTextes(QStringLiteral("Imposé")), 1);
}

TEST_F(FicheImpCoursListeEssai, LesDeuxDetailsSExcluent)
{
    Ouvrir();
    test::CliquerCase(*Fiche->CheckBoxCoursParPeriode);
    EXPECT_TRUE(Fiche->Options().AvecCoursParPeriode);
    test::CliquerCase(*Fiche->CheckBoxCoursParSeance);
    EXPECT_TRUE(Fiche->Options().AvecCoursParSeance);
    EXPECT_FALSE(Fiche->Options().AvecCoursParPeriode);
    EXPECT_FALSE(Fiche->CheckBoxCoursParPeriode->Checked());
    test::CliquerCase(*Fiche->CheckBoxCoursParPeriode);
    EXPECT_FALSE(Fiche->CheckBoxCoursParSeance->Checked());
    // Detailed by period, a course over the whole year still prints; the frames come from the blocks.
    Apercu(TDC::impTout);
    EXPECT_FALSE(Lignes.empty());
    for (const TypeImpressionCours& l : Lignes) {
        if (l.Marqueur == M::LIGNE_COURS) {
            EXPECT_TRUE(l.TraitCours == CadreFerme || l.TraitCours == CadreOuvertEnBas || l.TraitCours == CadreOuvert ||
                        l.TraitCours == CadreOuvertEnHaut);
        }
    }
}

TEST_F(FicheImpCoursListeEssai, LesEtatsStockes)
{
    const struct
    {
        const char* Nom;
        bool Stocke;
        const char* Texte;
        int Images;
    } cas[] = {{"absents", false, "2/5", 2}, {"stockés vides", true, "1/5", 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Fiche.reset();
        Reglages.Vider();
        if (c.Stocke)
            Reglages.AffecterSet(QStringLiteral("EtatsCoursImprimes"), nullptr, 0);
        Ouvrir();
        EXPECT_EQ(Fiche->PanelChoixEtats->text(), QString::fromLatin1(c.Texte));
        // One picture a printed state.
        EXPECT_EQ(Fiche->PanelImageEtats->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), qsizetype(c.Images));
    }
}

TEST_F(FicheImpCoursListeEssai, LeSigneDeCapaciteSeulementAvecLaColonneDesSalles)
{
    for (bool salle : {true, false}) {
        SCOPED_TRACE(salle ? "avec les salles" : "sans les salles");
        std::vector<std::pair<C, uint32_t>> colonnes = {{C::ColCoursDuree, 150}, {C::ColCoursProf, 300}};
        if (salle)
            colonnes.push_back({C::ColCoursSalle, 300});
        ColonnesCoursImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionCours, colonnes);
        Ouvrir();
        EXPECT_EQ(Fiche->CheckBoxImprimerSigneCapacite->isEnabled(), salle);
        EXPECT_EQ(Fiche->LabelCapaciteInsuffisante->isEnabled(), salle);
    }
}

// A page as a person reads it: the family of the parent and its two children in its frame, the
// state pictures, the room booked three times.
TEST_F(FicheImpCoursListeEssai, ImageDUnePageAvecUneFamille)
{
    Monde.Selection = {Monde.B.MathsA, Monde.B.TPLabo, Monde.B.EPSFils1, Monde.B.EPSFils2, Monde.B.Impose};
    Ouvrir();
    Apercu(TDC::impSelection);
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage.copy(0, 0, PremierePage.width(), PremierePage.height() / 4),
                                            test::DossierReferencesEssai(), QStringLiteral("page-liste-des-cours")));
}

// Three courses drawn as a person reads them: a course coloured by its site (a triangle of the
// site's colour), a parent whose children share one site (the site in italics), a course
// protected against the user (the red point before its owner), under the colour column's palette
// picture. In black and white: no triangle, no picture, "(R)" before the owner.
TEST_F(FicheImpCoursListeEssai, SiteEtAccesProtegeEtPaletteSurUnePageDeTroisCours)
{
    ColonnesCoursImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionCours,
                           {{C::ColCoursCouleur, 120}, {C::ColCoursMatiere, 400}, {C::ColCoursSite, 400},
                            {C::ColCoursProprietaire, 400}});
    Monde.Selection = {Monde.B.MathsA, Monde.B.FrancaisB, Monde.B.Impose};
    Monde.DroitsColonnesEssai.AfficherSites = true;
    constexpr uint32_t vert = 0x0000A000, bleu = 0x00C06000;
    const auto cours = [](F AFamille, const char* AMatiere, const char* ASite, uint32_t ACouleurSite, const char* AProprietaire) {
        TypeImpressionCours l;
        l.Marqueur = M::LIGNE_COURS;
        l.Cours = AFamille;
        // The course's row, whose subject and owner the course list's columns say.
        auto rangee = std::make_shared<TypeAffichageListeCours>();
        rangee->Numero = 1;
        rangee->ParenteCours = AFamille == F::Pere ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
        rangee->NomMatiere = QString::fromUtf8(AMatiere);
        l.StrNomSite = QString::fromUtf8(ASite);
        l.CouleurSite = ACouleurSite;
        l.BCouleurSite = ACouleurSite != CouleurBlancheCours;
        rangee->NomProprietaire = QString::fromUtf8(AProprietaire);
        l.Ligne = rangee;
        l.TabColFondCouleur.fill(CouleurBlancheCours);
        l.TabColFontCouleur.fill(CouleurNoireCours);
        l.TabColFondCouleur[size_t(C::ColCoursCouleur)] = 0x0099CCFF;
        return l;
    };
    std::vector<TypeImpressionCours> lignes{cours(F::Simple, "Mathématiques", "Nord", vert, "Durand"),
                                            cours(F::Pere, "Sport", "Stade", bleu, "Durand"),
                                            cours(F::Simple, "Chimie", "Sud", CouleurBlancheCours, "Martin")};
    lignes[1].BSitePereUniforme = true;
    lignes[2].BAccesProtege = true;
    lignes[2].BImpSigneAccesProtege = true;
    Remplacer = [&](TTableImpressionCours& ATable) {
        for (int32_t r = 1; r <= ATable.Nombre(); ++r) {
            TypeImpressionCours& l = ATable.Modifiable(r);
            const uint32_t numero = l.NumeroLigne;
            l = size_t(r) <= lignes.size() ? lignes[size_t(r - 1)] : TypeImpressionCours{};
            l.NumeroLigne = numero;
        }
    };
    Ouvrir();
    Apercu(TDC::impSelection);
    ASSERT_GE(Lignes.size(), 3u);
    const auto triangles = [this](uint32_t ACouleur) {
        return std::count_if(Polygones.begin(), Polygones.end(), [&](const TOpPolygone& P) {
            return P.Points.size() == 3 && P.Pinceau.Couleur == TColor(ACouleur);
        });
    };
    EXPECT_EQ(triangles(vert), 1);
    EXPECT_EQ(triangles(bleu), 1);
    EXPECT_EQ(Polygones.size(), 2u) << "no triangle for a site without colour";
    const auto style = [this](const QString& ATexte) {
        const auto it = std::find_if(Textes.begin(), Textes.end(), [&](const TOpTexte& T) { return T.Texte == ATexte; });
        return it == Textes.end() ? -1 : int(it->Style);
    };
    EXPECT_EQ(style(QStringLiteral("Stade")) & fsItalic, fsItalic);
    ASSERT_GE(style(QStringLiteral("Nord")), 0);
    EXPECT_EQ(style(QStringLiteral("Nord")) & fsItalic, 0);
    // The palette over the colour column and the red point before the protected course's owner.
    EXPECT_EQ(Images, 2);
    EXPECT_EQ(NombreTextes(QStringLiteral("Martin")), 1);
    EXPECT_EQ(NombreTextes(QStringLiteral("(R)")), 0);
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage.copy(0, 0, PremierePage.width(), PremierePage.height() / 6),
                                            test::DossierReferencesEssai(), QStringLiteral("page-cours-sites-acces-palette")));

    Apercu(TDC::impSelection, true);
    EXPECT_TRUE(Polygones.empty());
    EXPECT_EQ(Images, 0);
    EXPECT_EQ(NombreTextes(QStringLiteral("(R)")), 1);
    EXPECT_EQ(NombreTextes(QStringLiteral("Martin")), 1);
    EXPECT_EQ(style(QStringLiteral("Stade")) & fsItalic, fsItalic);
}

// The cells say what the list on screen says: a stand-in list whose subject column says another
// text, right-aligned, has it printed so, at the right of its cell; its teacher column is not
// read, the paper printing each line's own teacher.
TEST_F(FicheImpCoursListeEssai, LaListeALEcranDitLesTextesEtLeurAlignement)
{
    ColonnesCoursImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionCours,
                           {{C::ColCoursMatiere, 400}, {C::ColCoursProf, 300}});
    Monde.Selection = {Monde.B.MathsA};
    const QString dit = QStringLiteral("matière %1").arg(Monde.B.MathsA);
    const auto origine = [&](uint32_t AFormat) {
        test::TListeEcranFeinte<TypeAffichageListeCours> liste;
        liste.Colonne(QStringLiteral("ColCoursMatiere"), AFormat,
                      [](const TypeAffichageListeCours& L) { return QStringLiteral("matière %1").arg(L.Numero); });
        liste.Colonne(QStringLiteral("ColCoursProf"), DT_LEFT, [](const TypeAffichageListeCours&) { return QStringLiteral("prof de la liste"); });
        Monde.ListeFeinte = &liste.Liste;
        Ouvrir();
        Apercu(TDC::impSelection);
        Monde.ListeFeinte = nullptr;
        EXPECT_EQ(NombreTextes(QStringLiteral("prof de la liste")), 0);
        EXPECT_EQ(NombreTextes(QStringLiteral("Durand")), 1);
        const auto it = std::find_if(Textes.begin(), Textes.end(), [&](const TOpTexte& T) { return T.Texte == dit; });
        return it == Textes.end() ? -1 : it->Origine.x();
    };
    const int32_t gauche = origine(DT_LEFT), droite = origine(DT_RIGHT);
    ASSERT_GE(gauche, 0) << "the list's text printed";
    ASSERT_GE(droite, 0);
    // 40 mm at 600 dots an inch is 945 dots; the text is far shorter.
    EXPECT_GT(droite - gauche, 400) << gauche << " " << droite;
}

// The user interrupts while the rows are built: no page, the waiting box gone, the rows freed,
// the dialog left open for another try.
TEST_F(FicheImpCoursListeEssai, UneInterruptionPendantLesLignesNImprimeRien)
{
    Ouvrir();
    auto progression = CreerPartage<test::TProgressionEssai>();
    progression->InterruptionApres = 2;
    Fiche->RapportListe()->CreerPatience = [&](TSXPatienceOptions) { return IPtr<IProgression>(progression.get()); };
    bool apercu = false;
    Fiche->RapportListe()->AfficherApercu = [&](TRapport&, std::function<bool()>) { return apercu = true; };
    // The interruption goes on to the caller of the panel's handler, which an exception may not
    // reach through Qt's event delivery: the handler is run in code.
    const bool noirEtBlanc = false;
    EXPECT_THROW(Lancer(TDC::impTout, &noirEtBlanc), EExceptionImpressionInterruption);
    EXPECT_FALSE(apercu);
    EXPECT_EQ(progression->Pas, 2) << "one step a course until the interruption";
    EXPECT_FALSE(progression->Visible);
    EXPECT_EQ(Fiche->Table(), nullptr);
    EXPECT_TRUE(Fiche->isVisible());
}

TEST_F(FicheImpCoursListeEssai, SansCoursRienAImprimer)
{
    Monde.Total = 0;
    Ouvrir();
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

} // namespace orv
