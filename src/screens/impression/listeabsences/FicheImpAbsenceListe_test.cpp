// The absence list print dialog over a small absence table of its own and the program's column
// catalogue: what the data choices print (selected absences without headings, every row with
// them), the counts and the nothing-to-print text, the printed columns cut at the page's edge,
// the right-aligned hours, the headings in black and white, the rows continued on the next page,
// a saved title, the print sort column the table is built with, and the road to a PDF read back
// with pdftotext.

#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "controls/testing/SkinEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Skin.h"
#include "core/proprietes/Proprietes.h"
#include "platform/testing/TexteDuPdf.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listeabsences/GestionnaireColonnesAbsence.h"
#include "screens/impression/listeabsences/ImprimableAbsenceEleve.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/ficheliste/testing/MondeModelesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "printing/testing/RapportEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdlib>
#include <variant>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using TD = TypeChoixDonneesImp;
using TC = TypeCibleRapport;
// The catalogue lookups, the sort table TrisImp and the print template are addressed by this one
// list kind. A test that set its columns or its sort under another kind would leave the dialog on
// its defaults.
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionAbsenceEleve;

// A heading row carries its flag and its text only. The column texts stay empty, so when a heading
// is left out none of its text can turn up on the page through a cell.
TLigneImpressionAbsence Entete(const QString& ARubrique)
{
    TLigneImpressionAbsence l;
    l.Entete = true;
    l.Rubriques = ARubrique;
    return l;
}

// The same hours go into two columns, HCours and HOblig. With both printed, "2h" is drawn twice on
// Alice's row, so a test that measures an hours text first restricts the printed columns to one of
// the two.
TLigneImpressionAbsence Absence(const QString& AEtudiant, const QString& APromotion, const QString& AHCours)
{
    TLigneImpressionAbsence l;
    l.Textes[size_t(CA::ColAbsenceEleveEtudiant)] = AEtudiant;
    l.Textes[size_t(CA::ColAbsenceElevePromotion)] = APromotion;
    l.Textes[size_t(CA::ColAbsenceEleveDateEtHeure)] = QStringLiteral("lun. 07/09 8h00");
    l.Textes[size_t(CA::ColAbsenceEleveHCours)] = AHCours;
    l.Textes[size_t(CA::ColAbsenceEleveHOblig)] = AHCours;
    l.Textes[size_t(CA::ColAbsenceEleveJustif)] = QStringLiteral("Non");
    return l;
}

// The table hands back what the test put in it: it neither sorts the rows nor filters the
// selection. Row order on the page is therefore the order of Lignes, whatever sort column was
// asked for.
class TTableEssai : public ITableImpressionAbsences
{
public:
    std::vector<TLigneImpressionAbsence> Lignes;
    std::vector<uint32_t> Selection;
    bool ParCumul = true;

    uint32_t NombreLignes() override { return uint32_t(Lignes.size()); }
    std::vector<uint32_t> RangsSelectionnes() override { return Selection; }
    bool AffichageParCumul() override { return ParCumul; }
    TLigneImpressionAbsence Ligne(uint32_t ARang) override
    {
        // Ranks start at 1: rank 1 reads Lignes[0] and, with five rows, rank 5 reads Lignes[4].
        // Rank 0 or 6 gives an empty row instead of reading outside the vector, which lets a test
        // name ranks over an empty table.
        return ARang >= 1 && ARang <= Lignes.size() ? Lignes[ARang - 1] : TLigneImpressionAbsence{};
    }
};

// Two promotions with their headings: 6A (Alice, Bruno) and 5B (Chloé); Alice and Chloé selected.
class TMondeEssai : public test::TServicesImpressionListeEssai<IMondeImpressionAbsences>
{
public:
    TMondeEssai()
    {
        // The ranks that follow from this order are 1 for the heading 6A, 2 Alice, 3 Bruno, 4 the
        // heading 5B and 5 Chloé. Inserting a row here shifts the selection below and the totals
        // the tests expect.
        Lignes = {Entete(QStringLiteral("Promotion 6A")), Absence(QStringLiteral("Alice"), QStringLiteral("6A"), QStringLiteral("2h")),
                  Absence(QStringLiteral("Bruno"), QStringLiteral("6A"), QStringLiteral("12h30")),
                  Entete(QStringLiteral("Promotion 5B")), Absence(QStringLiteral("Chloé"), QStringLiteral("5B"), QStringLiteral("1h00"))};
        Selection = {2, 5};
    }

    // The request is noted before anything is built, so a call answered with null is recorded too.
    // The table receives copies of the rows and of the selection: changing the world afterwards
    // affects the next table, not one already handed out.
    Possede<ITableImpressionAbsences> CreerTable(CA ATri, const std::vector<CA>& AVisibles) override
    {
        TrisDemandes.push_back(ATri);
        DernieresVisibles = AVisibles;
        // Null stands for there being no list at all, a different case from a table with zero
        // rows. The dialog has to end with the same nothing-to-print text for both.
        if (SansListe)
            return nullptr;
        auto t = FairePossede<TTableEssai>();
        t->Lignes = Lignes;
        t->Selection = Selection;
        t->ParCumul = ParCumul;
        return t;
    }

    std::vector<TLigneImpressionAbsence> Lignes;
    std::vector<uint32_t> Selection;
    bool ParCumul = true;
    bool SansListe = false;
    // The sort column of each table asked for, and the columns the last one computes.
    std::vector<CA> TrisDemandes;
    std::vector<CA> DernieresVisibles;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<CA, uint32_t>>& AColonnes)
{
    // Every column of the print kind is visited, not just the wanted ones, because those left out
    // must lose their visible attribute. Otherwise the columns shown by default would still be
    // printed beside the chosen ones.
    for (uint32_t n : TInfosColonneImp::ListeParRang(ACatalogue, KListe)) {
        // This is a local copy of the column's description. The changes below count only once
        // ModifierArticle writes it back under the same number n.
        TypeInfosColonne infos = TInfosColonneImp::Get(ACatalogue, n);
        infos.Attributs.Exclure(TypeAttributColonne::ColVisible);
        // Columns that are not asked for go behind the chosen ones, each on a rank of its own:
        // number 7 gets 107, while two chosen columns get 1 and 2. A chosen column has this rank
        // overwritten in the loop below.
        infos.Rang = 100 + n;
        for (size_t i = 0; i < AColonnes.size(); ++i)
            if (TColonneAbsenceEleveHelper::ChercherTypeColonne(infos.NomColonne) == AColonnes[i].first) {
                infos.Attributs.Inclure(TypeAttributColonne::ColVisible);
                infos.Rang = uint32_t(i + 1);
                // Only the width for the print resolution is replaced; the sizes kept for the
                // other resolutions stay as they were.
                infos.Taille[size_t(TypeGenreResolution::TailleImp)] = AColonnes[i].second;
            }
        (void)ACatalogue.Table().ModifierArticle(n, infos);
    }
}

// What a generated page drew: its texts, and the texts drawn bold.
struct TPageLue
{
    QStringList Textes;
    QStringList Gras;
    std::vector<TOpTexte> Operations;
    std::vector<TOpRemplissage> Remplissages;
    // The horizontal lines across more than 3,000 pixels: the frames of the headings.
    int32_t LignesLongues = 0;
};

// The page's operations are sorted by kind and copied by value, so the result stays usable after
// the report has freed its pages. Kinds of operation other than text, fill and line are passed
// over.
TPageLue Lire(const TPageEnregistree& APage)
{
    TPageLue p;
    for (const auto& op : APage.Operations()) {
        if (const auto* t = std::get_if<TOpTexte>(&op)) {
            p.Textes << t->Texte;
            // The style is a set of bits, hence the mask: a text both bold and italic still counts
            // as bold. Bold texts are listed in Gras as well as in Textes, not instead of it.
            if (t->Style & fsBold)
                p.Gras << t->Texte;
            p.Operations.push_back(*t);
        } else if (const auto* r = std::get_if<TOpRemplissage>(&op)) {
            p.Remplissages.push_back(*r);
        } else if (const auto* l = std::get_if<TOpLigne>(&op)) {
            // Equal ordinates make the line horizontal, and the absolute value accepts it drawn
            // from either end. A line from x = 100 to x = 4000 counts, being 3,900 long; one of
            // exactly 3,000 does not.
            p.LignesLongues += l->De.y() == l->A.y() && std::abs(l->A.x() - l->De.x()) > 3000 ? 1 : 0;
        }
    }
    return p;
}

// Finds the first operation whose whole text is equal, not one that merely contains it. The
// pointer leads into the page's own vector, so it dies with the next preview, which clears Pages.
// Null means the text was not drawn, and callers must check before reading a position.
const TOpTexte* Operation(const TPageLue& APage, const QString& ATexte)
{
    for (const TOpTexte& t : APage.Operations)
        if (t.Texte == ATexte)
            return &t;
    return nullptr;
}

struct FicheImpAbsenceListeEssai : ::testing::Test
{
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so missing fonts or a missing
        // skin show up as such and not as a series of wrong positions or colours.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        Reglages.Vider();
    }
    // The dialog goes before the fixture's members. Pages and Messages are declared after Fiche
    // and would otherwise be destroyed ahead of it, while its callbacks still refer to them.
    void TearDown() override { Fiche.reset(); }

    // The dialog as the catalogue opens it, shown, its preview generating the pages here.
    TFicheImpAbsenceListe& Ouvrir()
    {
        Fiche = FairePossede<TFicheImpAbsenceListe>(Monde);
        Fiche->Informer = [this](const QString& ATitre, const QString& AMessage) { Messages << ATitre + u'|' + AMessage; };
        // The dialog works on the fixture's own settings, which outlive it. That is how a second
        // dialog opened in the same test finds what the first one wrote on closing.
        Fiche->Init({QStringLiteral("ABSENCEELEVE"), QStringLiteral("ABSENCEELEVE")}, &Reglages, nullptr,
                    QStringLiteral("ImpAbsenceEleveListe"));
        Fiche->show();
        QApplication::processEvents();
        Fiche->RapportListe()->Options().AvecDate = false;
        // Takes the place of the preview window: the pages are generated, read into Pages and
        // freed within the call. Page numbers start at 1, so Pages[0] is page 1. The reading has
        // to come before LibererPages, since GetPage hands out pages the report owns. Pages holds
        // the latest preview only.
        Fiche->RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Pages.clear();
            for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i)
                Pages.push_back(Lire(*ARapport.GetPage(i)));
            ARapport.LibererPages();
            return ReponseApercu;
        };
        return *Fiche;
    }
    // The data choice ticked on the dialog's print panel.
    void Choisir(TD AChoix)
    {
        TSXSkinImprimanteListe& p = *Fiche->QRVCLImprimante1;
        // A choice other than the selection or the extraction ends on the "Tout" button. The
        // dialog must already be open, as the panel is reached through Fiche.
        TSXSkinRadioButton& choix = AChoix == TD::impSelection  ? *p.ChkBoxSelection
                                  : AChoix == TD::impExtraction ? *p.ChkBoxExtraction
                                                                : *p.ChkBoxTout;
        test::CocherCase(choix, true);
    }
    // The output and the data choice are ticked before the click, because the click is what starts
    // the print. The preview runs inside that click, so Pages can be read as soon as this returns.
    void Apercu(TD AChoix)
    {
        test::CocherCase(*Fiche->QRVCLImprimante1->RBSortieImprimante, true);
        Choisir(AChoix);
        test::CliquerBouton(*Fiche->QRVCLImprimante1->BoutonPreview);
    }
    // The texts of all pages in one list, in page order and then in drawing order. Comparing two
    // positions in it therefore compares what was drawn first.
    QStringList TextesPages() const
    {
        QStringList t;
        for (const TPageLue& p : Pages)
            t << p.Textes;
        return t;
    }

    TSXbsSkinData Skin;
    TMondeEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpAbsenceListe> Fiche;
    std::vector<TPageLue> Pages;
    QStringList Messages;
    // What the preview answers to the report. False stands for a preview closed without validating
    // it, after which the dialog must still be open.
    bool ReponseApercu = false;
};

} // namespace

TEST_F(FicheImpAbsenceListeEssai, LesChoixDeDonneesImprimentLesLignesEtLesRubriques)
{
    struct TCas
    {
        const char* Nom;
        TD Choix;
        QStringList Presents, Absents;
    };
    const TCas cas[] = {
        {"sélection sans rubrique", TD::impSelection, {"Alice", "Chloé"}, {"Bruno", "Promotion 6A", "Promotion 5B"}},
        {"extraction avec les rubriques", TD::impExtraction, {"Alice", "Bruno", "Chloé", "Promotion 6A", "Promotion 5B"}, {}},
        {"tout avec les rubriques", TD::impTout, {"Alice", "Bruno", "Chloé", "Promotion 6A", "Promotion 5B"}, {}},
    };
    TFicheImpAbsenceListe& fiche = Ouvrir();
    // The three choices are previewed one after the other on the same dialog, which also shows
    // that a print leaves nothing behind: the selection printed first must not restrict the
    // extraction that follows.
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Apercu(c.Choix);
        ASSERT_EQ(Pages.size(), 1u);
        const QStringList textes = TextesPages();
        for (const QString& t : c.Presents)
            EXPECT_TRUE(textes.contains(t)) << t.toStdString();
        for (const QString& t : c.Absents)
            EXPECT_FALSE(textes.contains(t)) << t.toStdString();
        // The default title and the long labels of the list on screen, bold.
        EXPECT_TRUE(textes.contains(QStringLiteral("Liste des absences")));
        EXPECT_TRUE(Pages[0].Gras.contains(QStringLiteral("Etudiant")));
        EXPECT_TRUE(Pages[0].Gras.contains(QStringLiteral("Date et heure")));
        EXPECT_TRUE(fiche.isVisible()) << "a preview not validated leaves the dialog open";
    }
    // The rows go in the order of their ranks.
    Apercu(TD::impTout);
    const QStringList textes = TextesPages();
    // indexOf gives -1 for a missing text, which would pass as smaller than any position. The
    // comparison is meaningful because the last case of the loop has just checked that these texts
    // are present for the same choice.
    EXPECT_LT(textes.indexOf(QStringLiteral("Promotion 6A")), textes.indexOf(QStringLiteral("Alice")));
    EXPECT_LT(textes.indexOf(QStringLiteral("Bruno")), textes.indexOf(QStringLiteral("Promotion 5B")));
    EXPECT_LT(textes.indexOf(QStringLiteral("Promotion 5B")), textes.indexOf(QStringLiteral("Chloé")));
}

TEST_F(FicheImpAbsenceListeEssai, LesComptesEtRienAImprimer)
{
    {
        // Neither Init nor show is called: the counts and the nothing-to-print text have to be
        // ready once the constructor returns, since the catalogue reads that text before it
        // decides to open the dialog.
        TFicheImpAbsenceListe fiche(Monde);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impSelection).Total(), 2u);
        // Headings are counted as rows: three absences and two headings make 5. The selection
        // counts its two ranks and no heading.
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impExtraction).Total(), 5u);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impTout).Total(), 5u);
        EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
        ASSERT_EQ(Monde.TrisDemandes.size(), 1u);
        EXPECT_EQ(Monde.TrisDemandes[0], CA::ColAbsenceEleveEtudiant) << "counted on a table sorted by student";
    }
    for (const bool sansListe : {false, true}) {
        SCOPED_TRACE(sansListe ? "aucune liste" : "aucune absence");
        Monde.Lignes.clear();
        Monde.Selection.clear();
        Monde.SansListe = sansListe;
        // Built after the world has been emptied, because the counting is done in the constructor.
        // A dialog that already existed would keep its old counts.
        TFicheImpAbsenceListe fiche(Monde);
        EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
    }
}

TEST_F(FicheImpAbsenceListeEssai, LaTableSuitLeTriEtLesColonnesVisibles)
{
    // Set before the dialog opens, so the tables built from then on are asked for these two
    // columns. The expectation below compares vectors, so it checks their order as well as their
    // presence.
    ColonnesImprimees(Monde.Catalogue, {{CA::ColAbsenceEleveEtudiant, 400}, {CA::ColAbsenceEleveHCours, 200}});
    TFicheImpAbsenceListe& fiche = Ouvrir();
    EXPECT_EQ(Monde.DernieresVisibles, (std::vector<CA>{CA::ColAbsenceEleveEtudiant, CA::ColAbsenceEleveHCours}));
    // The counts are the panel's captions.
    EXPECT_TRUE(fiche.QRVCLImprimante1->ChkBoxSelection->Caption().endsWith(QStringLiteral("(2)")));
    EXPECT_TRUE(fiche.QRVCLImprimante1->ChkBoxTout->Caption().endsWith(QStringLiteral("(5)")));
    // The sort is changed while the dialog is open. The table counted at construction was sorted
    // by student, so the date can only appear in TrisDemandes if the print asks for a table of its
    // own.
    Monde.TrisImp[KListe].Tri1 = int32_t(CA::ColAbsenceEleveDateEtHeure);
    Apercu(TD::impTout);
    EXPECT_EQ(Monde.TrisDemandes.back(), CA::ColAbsenceEleveDateEtHeure) << "the print is built on the print sort column";
    ASSERT_EQ(Pages.size(), 1u);
    EXPECT_TRUE(Pages[0].Gras.contains(QStringLiteral("Tous")));
    // The list is searched for an equal text, so the heading "Promotion 6A", which is printed
    // here, does not match. What must be missing is the title of the Promotion column and, on the
    // next line, its cells.
    EXPECT_FALSE(Pages[0].Textes.contains(QStringLiteral("Promotion")));
    EXPECT_FALSE(Pages[0].Textes.contains(QStringLiteral("6A")));
}

// Right-aligned hours end where their cell ends, whatever their length; the student starts
// where his cell starts.
TEST_F(FicheImpAbsenceListeEssai, LesHeuresSontAligneesADroite)
{
    // HOblig holds the same texts as HCours. Printing only one of them leaves a single "2h" and a
    // single "12h30" on the page, so Operation cannot pick up the wrong column.
    ColonnesImprimees(Monde.Catalogue, {{CA::ColAbsenceEleveEtudiant, 400}, {CA::ColAbsenceEleveHCours, 300}});
    Ouvrir();
    Apercu(TD::impTout);
    ASSERT_EQ(Pages.size(), 1u);
    const TOpTexte* court = Operation(Pages[0], QStringLiteral("2h"));
    const TOpTexte* long_ = Operation(Pages[0], QStringLiteral("12h30"));
    const TOpTexte* alice = Operation(Pages[0], QStringLiteral("Alice"));
    const TOpTexte* bruno = Operation(Pages[0], QStringLiteral("Bruno"));
    ASSERT_TRUE(court && long_ && alice && bruno);
    // The right edge is the origin plus the width. If the cell's text ended at 1,700, a "2h" 80
    // wide would start at 1,620 and a "12h30" 200 wide at 1,500: the edges agree and the starts
    // differ. Two pixels are allowed for rounding.
    EXPECT_NEAR(court->Origine.x() + court->Largeur, long_->Origine.x() + long_->Largeur, 2);
    // Rules out two texts that merely share an edge by having the same width: the shorter one must
    // start further to the right, which left alignment would not give.
    EXPECT_GT(court->Origine.x(), long_->Origine.x());
    EXPECT_EQ(alice->Origine.x(), bruno->Origine.x());
    EXPECT_LT(alice->Origine.x() + alice->Largeur, court->Origine.x());
}

TEST_F(FicheImpAbsenceListeEssai, EnNoirEtBlancLesRubriquesNeSontPasPeintes)
{
    Ouvrir();
    // A reference to the options of the panel's own printer target. Changing them between two
    // previews of the same dialog has to be enough, so the option must be read at each print and
    // not remembered from the first.
    auto& options = Fiche->QRVCLImprimante1->GetCibleImprimante()->OptionsImprimante();
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc ? "noir et blanc" : "couleur");
        options.NoirEtBlanc = noirEtBlanc;
        Apercu(TD::impTout);
        ASSERT_EQ(Pages.size(), 1u);
        EXPECT_TRUE(Pages[0].Gras.contains(QStringLiteral("Promotion 6A")));
        EXPECT_FALSE(Pages[0].Gras.contains(QStringLiteral("Alice")));
        // The light colour of the skin fills the line of each heading, across the page.
        int peintes = 0;
        for (const TOpRemplissage& r : Pages[0].Remplissages)
            peintes += r.Couleur == TColor(CouleurClaireSkinCourant()) && r.Rect.Right - r.Rect.Left > 3000 ? 1 : 0;
        // In colour the two headings, 6A and 5B, give two wide fills; in black and white there
        // must be none. The width test leaves out narrower areas painted in the same colour.
        EXPECT_EQ(peintes, noirEtBlanc ? 0 : 2);
        // Framed either way: a line above and below each.
        EXPECT_GE(Pages[0].LignesLongues, 4);
    }
}

TEST_F(FicheImpAbsenceListeEssai, UnTitreSauveRemplaceLeTitreParDefaut)
{
    {
        TFicheImpAbsenceListe& fiche = Ouvrir();
        EXPECT_EQ(fiche.RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Liste des absences"));
        fiche.RapportListe()->GetOptionsImprimable().Titre = QStringLiteral("Absences du trimestre");
        // Closing is the step that stores the title, so it must come before the dialog is
        // destroyed. The inner braces end the reference to the dialog together with it.
        fiche.close();
        Fiche.reset();
    }
    EXPECT_TRUE(Reglages.ProprieteExiste(QStringLiteral("OptionsInterface"))) << "closing writes the settings";
    Ouvrir();
    // The new dialog has only the shared settings to learn the title from. Reading it before the
    // preview separates a title that was not restored from one that was not printed.
    EXPECT_EQ(Fiche->RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Absences du trimestre"));
    Apercu(TD::impTout);
    ASSERT_FALSE(Pages.empty());
    EXPECT_TRUE(Pages[0].Textes.contains(QStringLiteral("Absences du trimestre")));
    EXPECT_FALSE(Pages[0].Textes.contains(QStringLiteral("Liste des absences")));
}

// Many rows: every one is printed once, over as many pages as needed, the titles on each.
TEST_F(FicheImpAbsenceListeEssai, LesLignesContinuentSurLaPageSuivante)
{
    Monde.Lignes.clear();
    // The numbers are padded to three digits, 7 giving "Etudiant 007", so every row has a text of
    // its own and a lost or repeated row can be told from its neighbours.
    for (int i = 0; i < 150; ++i)
        Monde.Lignes.push_back(Absence(QStringLiteral("Etudiant %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("6A"),
                                       QStringLiteral("1h00")));
    Ouvrir();
    Apercu(TD::impTout);
    ASSERT_GE(Pages.size(), 2u);
    QStringList lignes;
    for (const TPageLue& p : Pages) {
        EXPECT_TRUE(p.Gras.contains(QStringLiteral("Etudiant")));
        // The trailing space matters: it keeps the column title "Etudiant", drawn on each page,
        // out of the rows collected.
        for (const QString& t : p.Textes)
            if (t.startsWith(QStringLiteral("Etudiant ")))
                lignes << t;
    }
    // The exact count comes first, so the indexing below stays in range. Together with the
    // comparison in order, it shows that no row is dropped or printed twice where a page ends.
    ASSERT_EQ(lignes.size(), 150);
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(lignes[i], QStringLiteral("Etudiant %1").arg(i, 3, 10, QLatin1Char('0')));
}

// A font so large that a page cannot hold one row under its title: the print stops with the
// message of the print panel, the waiting box gone first, and the dialog stays open.
TEST_F(FicheImpAbsenceListeEssai, PasLaPlaceDUneLigneReduisezLaPoliceOuLesMarges)
{
    test::TEnregistreurMessages messages;
    TFicheImpAbsenceListe& fiche = Ouvrir();
    IPtr<test::TProgressionEssai> patience = CreerPartage<test::TProgressionEssai>();
    // Starts as true so that only the message handler can turn it false. If the message came while
    // the waiting box was still shown, the value would stay true and the expectation below would
    // fail.
    bool visibleAuMessage = true;
    messages.Reponse = [&](const auto&) {
        visibleAuMessage = patience->Visible;
        return mrOk;
    };
    // The report receives the very object the test holds, which lets the message handler look at
    // its visibility at the moment the message comes up.
    fiche.RapportListe()->CreerPatience = [&](TSXPatienceOptions) { return IPtr<IProgression>(patience.get()); };
    fiche.RapportListe()->GetOptionsImprimable().Police.TailleSouhaitee = 400;
    Choisir(TD::impTout);
    test::CliquerBouton(*fiche.QRVCLImprimante1->BoutonPreview);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].Message.contains(QStringLiteral("Reduisez la police ou les marges")))
        << messages.Messages[0].Message.toStdString();
    EXPECT_FALSE(visibleAuMessage) << "the waiting box is stopped before the message";
    // A stopped print must leave the report as if none had run: no progress object and no page
    // kept, so that the user can reduce the font and start again from the same dialog.
    EXPECT_EQ(fiche.RapportListe()->Progression(), nullptr);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
    EXPECT_EQ(fiche.RapportListe()->NumeroDernierePage(), 0) << "the pages generated are freed";
}

TEST_F(FicheImpAbsenceListeEssai, LesColonnesObligatoiresEtLaColonneBidon)
{
    TFicheImpAbsenceListe& fiche = Ouvrir();
    TGestionnaireColonnesAbsence* g = fiche.Gestionnaire();
    ASSERT_NE(g, nullptr);
    struct TCas
    {
        CA Colonne;
        bool Autorisee;
    };
    for (const TCas& c : {TCas{CA::ColAbsenceEleveBidon, false}, TCas{CA::ColAbsenceEleveEtudiant, true},
                          TCas{CA::ColAbsenceEleveJustif, true}}) {
        TypeInfosColonne infos;
        // The name is taken from the table of names indexed by the column type, then looked up in
        // the catalogue. The lookup is asserted because infos would otherwise say nothing about
        // the column tested.
        ASSERT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, KListe,
                                               QString::fromLatin1(TColonnesAbsenceEleve::Noms[size_t(c.Colonne)]), infos));
        EXPECT_EQ(infos.Attributs.Contient(TypeAttributColonne::ColAutorise), c.Autorisee) << infos.NomColonne.toStdString();
    }
    // The student cannot leave the printed side.
    uint32_t etudiant = 0;
    TypeInfosColonne infos;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, KListe, QStringLiteral("ColAbsenceEleveEtudiant"), infos, etudiant));
    // Here the number the lookup wrote into etudiant identifies the column. False refuses the move
    // to the other side; the Sms column below is the counterpart, showing that the manager does
    // not simply refuse everything.
    EXPECT_FALSE(g->SelectionColonnesSurRequetePassage(etudiant));
    uint32_t sms = 0;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, KListe, QStringLiteral("ColAbsenceEleveSms"), infos, sms));
    EXPECT_TRUE(g->SelectionColonnesSurRequetePassage(sms));
}

TEST_F(FicheImpAbsenceListeEssai, ImprimerEcritLeFichierPdfEtFermeLaFiche)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ColonnesImprimees(Monde.Catalogue, {{CA::ColAbsenceEleveEtudiant, 400}, {CA::ColAbsenceEleveHCours, 300}});
    TFicheImpAbsenceListe& fiche = Ouvrir();
    test::CocherCase(*fiche.QRVCLImprimante1->RBSortiePDF, true);
    TCibleRapportPDF* pdf = fiche.QRVCLImprimante1->GetCiblePDF();
    ASSERT_NE(pdf, nullptr);
    // The file goes into a temporary directory removed at the end of the test. The directory is
    // new, so the single PDF found there later must come from this print.
    pdf->OptionsPDF().Repertoire = dossier.path();
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    Choisir(TD::impTout);
    test::CliquerBouton(*fiche.QRVCLImprimante1->BoutonPrint);
    EXPECT_TRUE(fiche.DeroulementOK());
    EXPECT_FALSE(fiche.isVisible()) << "a print that went through closes the dialog";
    QStringList fichiers;
    // Subdirectories are searched as well, so the test does not depend on the file being placed
    // directly in the chosen directory.
    for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        fichiers << it.next();
    ASSERT_EQ(fichiers.size(), 1);
    QString erreur;
    const QStringList lignes = test::TexteDuPdf(fichiers[0], test::TypeTextePdf::MiseEnPage, &erreur).split(u'\n');
    ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    // In the layout, the hours of Alice and Bruno end in the same column.
    int finAlice = -1, finBruno = -1;
    for (const QString& l : lignes) {
        // The end column is the position of the hours plus their length, 2 for "2h" and 5 for
        // "12h30". With "2h" at 40 and "12h30" at 37, both end at 42. The last occurrence is taken
        // because the hours stand at the end of the row.
        if (l.contains(QStringLiteral("Alice")))
            finAlice = int(l.trimmed().isEmpty() ? -1 : l.lastIndexOf(QStringLiteral("2h")) + 2);
        if (l.contains(QStringLiteral("Bruno")))
            finBruno = int(l.lastIndexOf(QStringLiteral("12h30")) + 5);
    }
    EXPECT_GT(finAlice, 0) << lignes.join(u'\n').toStdString();
    // The extracted layout places text on whole character columns, so a right edge that is exact
    // on the page may land one character off.
    EXPECT_NEAR(finAlice, finBruno, 1) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.join(u'\n').contains(QStringLiteral("Promotion 5B")));
}

TEST_F(FicheImpAbsenceListeEssai, ImageDeLaFiche)
{
    TFicheImpAbsenceListe& fiche = Ouvrir();
    fiche.SetSXSkinData(&Skin);
    // Pending events are handled after the skin is set, so that the image is grabbed from a dialog
    // already laid out and painted with it.
    QApplication::processEvents();
    EXPECT_EQ(fiche.size(), QSize(555, 635));
    EXPECT_EQ(fiche.SXSkinListeParametrable->NbColVisibleListe(), 8) << "every column but the dummy one";
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche-impression-absences")));
}

// ---- A print template applied from the print format dialog

namespace {

// The dialog's world able to apply a print template.
using TMondeModelesEssai = test::TMondeModelesEssai<TMondeEssai>;

} // namespace

// The template prints the date first, then the student, nothing else, sorted by date: applied to
// the open dialog, the transfer control, the columns panel and its sort cursor show it, and the
// dialog stays open.
TEST(FicheImpAbsenceListeModele, AppliquerUnModeleChangeLesColonnesEtLeTriAffiches)
{
    // This test does not use the fixture, so it has to load the fonts itself.
    ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
    TMondeModelesEssai monde(QStringLiteral("ImpAbsenceEleveListe"));
    {
        // The template's columns, made on a catalogue of their own.
        TCatalogueColonnes modele;
        modele.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        // A separate catalogue keeps the world's own columns untouched: whatever the dialog shows
        // after the template is applied can only have come from the template.
        ColonnesImprimees(modele, {{CA::ColAbsenceEleveDateEtHeure, 400}, {CA::ColAbsenceEleveEtudiant, 300}});
        TTrisImpression tris;
        tris[KListe].Tri1 = int32_t(CA::ColAbsenceEleveDateEtHeure);
        auto reglages = FairePossede<TProprietes>();
        TInfosColonneImp::ColonnesDeTableVersProprietes(modele, tris, KListe, *reglages);
        // The orientation is stored as an integer under a dotted path, in the same settings as the
        // columns and the sort. The value 1 is the one expected back as poLandscape at the end of
        // the test.
        reglages->Affecter(QStringLiteral("OptionsRapport.Orientation"), TypeValeurProp::DepuisInteger(1));
        TProprietes arbre;
        // The settings move into the tree and reglages is empty afterwards, so everything must
        // have been written to it before. The key is the name the dialog is given in Init, which
        // ties the template to this print.
        arbre.Ajouter(QStringLiteral("ImpAbsenceEleveListe"), TypeValeurProp::DepuisProprietes(std::move(reglages)));
        (void)monde.Service->Format(QStringLiteral("Conseil"), TFormatsImpression::DocumentFormat(arbre));
    }
    TFicheImpAbsenceListe fiche(monde);
    fiche.SetAccesFormatImpression(true);
    fiche.Init({QStringLiteral("ABSENCEELEVE"), QStringLiteral("ABSENCEELEVE")},
               monde.Catalogue_->GetProprietes(QStringLiteral("ImpAbsenceEleveListe")), nullptr,
               QStringLiteral("ImpAbsenceEleveListe"));
    fiche.show();
    QApplication::processEvents();
    // Reads the transfer control anew at each call, so the same expression serves for the state
    // before the template and the state after it.
    const auto imprimees = [&] { return test::ColonnesDuTransfert(*fiche.QRVCLImprimante1, monde.Catalogue); };
    // Establishes the starting point: more than two columns, sorted by student. Without it the
    // checks after the template could pass on a dialog that had not changed.
    ASSERT_GT(imprimees().size(), 2);
    EXPECT_EQ(fiche.SXSkinListeParametrable->SkinListe()->NomColonneTri(1), QStringLiteral("ColAbsenceEleveEtudiant"));

    test::TPiloteBoites pilote;
    bool offert = false;
    // The reaction is registered before the click because the format dialog is modal: the click
    // below does not return until that box has been dealt with.
    pilote.Puis([&](QWidget& ABoite) {
        auto* format = dynamic_cast<TFicheFormatImpression*>(&ABoite);
        // Inside a lambda this assertion leaves the lambda only, not the test. In that case offert
        // stays false and the expectation after the click fails too.
        ASSERT_NE(format, nullptr);
        offert = format->RBPersoImpCourante->isEnabled();
        test::CliquerBouton(*format->ButtonAppliquer);
    });
    test::CliquerBouton(*fiche.QRVCLImprimante1->BoutonFormatImpression);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_TRUE(offert) << "the template holds this print";
    EXPECT_EQ(imprimees(), (QStringList{QStringLiteral("ColAbsenceEleveDateEtHeure"), QStringLiteral("ColAbsenceEleveEtudiant")}));
    EXPECT_EQ(fiche.SXSkinListeParametrable->NbColVisibleListe(), 2);
    TypeInfosColonne date;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(monde.Catalogue, KListe, QStringLiteral("ColAbsenceEleveDateEtHeure"), date));
    EXPECT_EQ(date.Taille[size_t(TypeGenreResolution::TailleImp)], 400u) << "the template's width, not the one shown before";
    EXPECT_EQ(fiche.SXSkinListeParametrable->SkinListe()->NomColonneTri(1), QStringLiteral("ColAbsenceEleveDateEtHeure"));
    // The sort must reach the world's sort table as well as the cursor on screen, since it is from
    // there that the next print takes its sort column.
    EXPECT_EQ(monde.TrisImp[KListe].Tri1, int32_t(CA::ColAbsenceEleveDateEtHeure));
    EXPECT_TRUE(fiche.isVisible()) << "applying a template keeps the dialog open";
    EXPECT_EQ(fiche.RapportListe()->Options().Orientation, TPrinterOrientation::poLandscape);
}

// ---- The printable's columns on a block of known width

namespace {

// Gives the test access to the step that lays out the columns, so that it can be run on a block of
// chosen width without printing a page. The inherited constructors let the report create it like
// the real printable.
class TImprimableColonnesEssai : public TImprimableAbsenceEleve
{
public:
    using TImprimableAbsenceEleve::TImprimableAbsenceEleve;
    void DefinirColonnes(TBlocImpression& ABloc) { DefinirColonnesListe(ABloc); }
};

} // namespace

// 254 tenths of a millimetre are 600 pixels at 600 pixels an inch: three such columns on blocks
// of several widths.
TEST(ImprimableAbsenceEleve, LaDerniereColonneSArreteAuBordDeLaPage)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ColonnesImprimees(catalogue, {{CA::ColAbsenceEleveEtudiant, 254}, {CA::ColAbsenceEleveDateEtHeure, 254},
                                  {CA::ColAbsenceEleveHCours, 254}});
    const TConvertisseurUnitesImp convertisseur{QSize(600, 600)};
    // A named object, kept until the end of the test, because the widths are converted while it
    // exists. It is declared after the converter it refers to and so is destroyed before it.
    const TPublicationConvertisseur publication{convertisseur};
    TPageEnregistree page(QSize(4960, 7016), 600);
    TCanevasImp canevas(page);
    struct TCas
    {
        const char* Nom;
        int32_t Largeur;
        std::vector<int32_t> Identifiants, Largeurs;
    };
    // The last column takes what is left. At 1,700, two columns use 1,200 and the third is cut to
    // 500. At 1,200 nothing is left after the second, so the third is not added at all, rather
    // than added with width 0. The identifiers 1, 3 and 4 belong to the student, the date and the
    // hours; they are not positions.
    const TCas cas[] = {
        {"la place de tout", 2400, {1, 3, 4}, {600, 600, 600}},
        {"la troisième atteint le bord exactement", 1800, {1, 3, 4}, {600, 600, 600}},
        {"la troisième coupée", 1700, {1, 3, 4}, {600, 600, 500}},
        {"la deuxième atteint le bord et finit", 1200, {1, 3}, {600, 600}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new report and printable for each case, so that columns defined for one width are not
        // still there for the next.
        test::TRapportEssai e;
        auto& imprimable = e.Rapport.CreerImprimable<TImprimableColonnesEssai>(catalogue);
        TTableEssai table;
        imprimable.Init({1}, table);
        imprimable.DebuterImpression();
        TBlocImpression bloc;
        bloc.Reset(canevas, TRect{0, 0, c.Largeur, 3000});
        TListe* liste = imprimable.GetListeCourante();
        ASSERT_NE(liste, nullptr);
        // The block works on the list's own columns through this pointer. It has to be set before
        // the columns are defined, and it is why the results can then be read from the list
        // itself.
        bloc.SetColonnes(&liste->Colonnes());
        imprimable.DefinirColonnes(bloc);
        std::vector<int32_t> identifiants, largeurs;
        for (int32_t i = 0; i < liste->Colonnes().GetNbColonnes(); ++i) {
            identifiants.push_back(liste->Colonnes().GetColonneParNum(i).Identifiant);
            largeurs.push_back(liste->Colonnes().GetLargeurColonne(i));
        }
        EXPECT_EQ(identifiants, c.Identifiants);
        EXPECT_EQ(largeurs, c.Largeurs);
    }
}

TEST(ImprimableAbsenceEleve, UneListeVideResteParmiLesSources)
{
    TCatalogueColonnes catalogue;
    test::TRapportEssai e;
    auto& imprimable = e.Rapport.CreerImprimable<TImprimableAbsenceEleve>(catalogue);
    TTableEssai table;
    imprimable.Init({}, table);
    imprimable.DebuterImpression();
    // No rank still gives one list, with zero elements, rather than no list. Code that goes
    // through the sources can count on finding it.
    ASSERT_EQ(imprimable.Sources().NombreListes(), 1);
    EXPECT_EQ(imprimable.Sources().GetListe(0).NombreElementsVertical, 0);
    // A second Init replaces the ranks of the first. They are kept in the order given, 4, 2, 9,
    // and not sorted, because that order is the order of printing.
    imprimable.Init({4, 2, 9}, table);
    EXPECT_EQ(imprimable.ListeRessources(), (std::vector<uint32_t>{4, 2, 9}));
}

} // namespace orv
