// The course starts on paper through the recording target, over the base of the
// courses-of-resource tests: a list a resource under its name, the promotion's lines, "Aucun
// cours défini." for a resource without course starts, one resource a page when asked, the
// period column's ruler (and its second title line) only when that column is printed, the
// colours put back by RetablirCouleurs.

#include "screens/impression/coursderessource/ImprimableDebutCours.h"

#include "controls/skin/JeuxCouleurs.h"
#include "core/proprietes/Proprietes.h"
#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <variant>

namespace orv {

namespace {

// Answers the printable's questions from the test base, so the tests print real course lines and
// not canned ones. It keeps references only: the base and the settings must outlive it.
class TSourceDebutCoursEssai : public ISourceDebutCours
{
public:
    TSourceDebutCoursEssai(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TDateTime APremiere)
        : FBase(ABase), FParametres(AParametres), FPremiere(APremiere)
    {
    }
    Possede<TAffichageDebutCours> LignesDeRessource(uint32_t ARessource) override
    {
        // Each call builds and fills a new table that passes to the caller, so two printed lists
        // share no lines. The table is initialised before it is handed over because the printable
        // reads its lines straight from it.
        auto t = FairePossede<TAffichageDebutCours>(TContexteDebutCours{FBase, FParametres, {}});
        t->Initialiser(ARessource, nullptr);
        return t;
    }
    QString NomRessource(uint32_t ARessource) const override { return FBase.XiRessource()->Get(ARessource).Nom; }
    // The prefix sets the document's name apart from the heading. Without it, a mix-up of
    // NomDocument and NomRessource would go unnoticed by the tests.
    QString NomDocument(uint32_t ARessource) const override { return QStringLiteral("doc ") + NomRessource(ARessource); }
    TDateTime PremiereDate() const override { return FPremiere; }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TDateTime FPremiere;
};

// Prints over one shared base with one course added, and leaves each test to choose its columns
// before it prints.
class DebutCoursImprimes : public test::CoursDeRessourceEssai
{
protected:
    void SetUp() override
    {
        // The inherited set-up comes first: the course added below uses what the parent fixture
        // prepares. A failed font load ends the set-up there, and GoogleTest then skips the test's
        // body.
        test::CoursDeRessourceEssai::SetUp();
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        // One placed course over weeks 3 to 5 gives the promotion three lessons, which is where
        // the "3" and the three ruler cells expected below come from. In E::Pose, E names a type
        // although the fixture has a member E, since a lookup before :: ignores objects.
        const uint32_t c = Cours(E::Pose, Mardi + 4, V::Semaines(3, 5), {Durand, F.Promo});
        TypeCours cours = F.Base->XiCours()->Get(c);
        // The subject is set afterwards on a copy of the course, which is written back whole so
        // that its other fields stay as created.
        cours.NumeroMatiere = F.Maths;
        F.Base->XiCours()->ModifierCS(c, cours);
    }
    // Only the named columns printed, in that order.
    void Colonnes(const QStringList& ANoms)
    {
        for (uint32_t n : TInfosColonneImp::ListeParRang(Catalogue, TypeEnumereListe::ListeImpressionDebutCours)) {
            TypeInfosColonne infos = TInfosColonneImp::Get(Catalogue, n);
            // The position in the argument decides both visibility and rank: with {"ColMatiereDC",
            // "ColDebutDC"}, ColDebutDC is at 1 and gets rank 2. A name not in the list gives -1
            // and the column is hidden.
            const qsizetype rang = ANoms.indexOf(infos.NomColonne);
            if (rang >= 0) {
                infos.Attributs.Inclure(TypeAttributColonne::ColVisible);
                infos.Rang = uint32_t(rang + 1);
            } else {
                infos.Attributs.Exclure(TypeAttributColonne::ColVisible);
                // Hidden columns go to ranks from 100 up, each with its own number, so that they
                // never share a rank with the printed ones, which count from 1.
                infos.Rang = 100 + n;
            }
            (void)Catalogue.Table().ModifierArticle(n, infos);
        }
    }
    TImprimableDebutCours& Imprimer(std::vector<uint32_t> ARessources, bool AParPage)
    {
        return Imprimer(E, std::move(ARessources), AParPage);
    }
    // Takes the report as an argument so that one test can print several times without adding
    // pages to an earlier recording. Options, resources and font are set before Lancer, which does
    // the printing; the pages and the printable's column state are read afterwards.
    TImprimableDebutCours& Imprimer(test::TRapportEssai& AE, std::vector<uint32_t> ARessources, bool AParPage)
    {
        auto& imp = AE.Rapport.CreerImprimable<TImprimableDebutCours>(Source, Catalogue,
                                                                     CouleursDebutCoursParDefaut(JeuxCouleursReference()));
        imp.OptionsListe().Titre = QStringLiteral("Débuts des cours");
        imp.OptionsDebutCours().FAvecSautDePage = AParPage;
        imp.Init(std::move(ARessources));
        imp.PropagerPolice();
        AE.Cible.Lancer();
        return imp;
    }
    // Counts the fills of exactly this colour among the page's recorded operations; texts and
    // fills of another colour do not count.
    static size_t Remplissages(const TPageEnregistree& APage, TColor ACouleur)
    {
        size_t n = 0;
        for (const TOperationPage& op : APage.Operations())
            if (const auto* r = std::get_if<TOpRemplissage>(&op); r && r->Couleur == ACouleur)
                ++n;
        return n;
    }

    TCatalogueColonnes Catalogue;
    // This initialiser runs while the fixture is constructed, before SetUp, so the parent's
    // constructor must already have made the base and the settings. The source stays bound to
    // those two objects for the whole test.
    TSourceDebutCoursEssai Source{*F.Base, *Parametres, F.Base->ParametresTemps()->PremiereDate()};
    test::TRapportEssai E;
};

} // namespace

TEST_F(DebutCoursImprimes, UneListeParRessourceAucunCoursSiVide)
{
    Colonnes({QStringLiteral("ColMatiereDC"), QStringLiteral("ColDebutDC"), QStringLiteral("ColFinDC"),
              QStringLiteral("ColNbSeanceDC")});
    // Martin has no course, so one run covers both the filled list and the empty one; without page
    // breaks both must fit on a single page.
    Imprimer({F.Promo, Martin}, false);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_TRUE(textes.contains(QStringLiteral("L1 Info"))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("3"))) << "three sessions";
    // Martin teaches nothing.
    EXPECT_TRUE(textes.contains(QStringLiteral("Martin")));
    // Exactly one: the promotion has a line, so the message may come from Martin's list alone.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("Aucun cours défini.")), 1);
}

TEST_F(DebutCoursImprimes, UneRessourceParPage)
{
    Colonnes({QStringLiteral("ColMatiereDC"), QStringLiteral("ColDebutDC")});
    Imprimer({F.Promo, Martin}, true);
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    EXPECT_TRUE(test::TextesPage(E.Cible.Pages[1]).contains(QStringLiteral("Martin")));
    EXPECT_FALSE(test::TextesPage(E.Cible.Pages[1]).contains(QStringLiteral("L1 Info")));
    // Each resource its own document, named after it.
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("doc L1 Info"));
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("doc Martin"));
}

// With the period column the title takes two lines and the ruler draws the weeks taught in the
// presence colour; without it no ruler at all.
TEST_F(DebutCoursImprimes, LaRegletteSeulementAvecLaColonnePeriode)
{
    // The same reference colour set supplies the printable's default colours, so the fills can be
    // recognised by this value.
    const TColor presence = TColor(JeuxCouleursReference().CouleurFoncee);
    struct TCas
    {
        const char* Nom;
        QStringList Colonnes;
        bool Periode;
    };
    for (const TCas& c : {TCas{"avec", {QStringLiteral("ColMatiereDC"), QStringLiteral("ColPeriodeDC")}, true},
                          TCas{"sans", {QStringLiteral("ColMatiereDC"), QStringLiteral("ColDebutDC")}, false}}) {
        SCOPED_TRACE(c.Nom);
        // A new report for each case keeps the fills of the first case out of the count of the
        // second. The catalogue is shared, however, so Colonnes must run again to hide the period
        // column.
        test::TRapportEssai e;
        Colonnes(c.Colonnes);
        TImprimableDebutCours& imp = Imprimer(e, {F.Promo}, false);
        EXPECT_EQ(imp.AvecColonnePeriode(), c.Periode);
        ASSERT_EQ(e.Cible.Pages.size(), 1u);
        const QStringList textes = test::TextesPage(e.Cible.Pages[0]);
        // Three weeks taught, drawn as three cells; the month names in the title's second line.
        EXPECT_EQ(Remplissages(e.Cible.Pages[0], presence), c.Periode ? 3u : 0u);
        // (the course runs in September only: no date names November)
        EXPECT_EQ(textes.contains(QStringLiteral("nov.")), c.Periode) << textes.join(u'|').toStdString();
    }
}

TEST(OptionsDebutCours, CouleursRetablies)
{
    // Only the presence colour is given a known value; the background is compared with whatever
    // the default structure holds.
    TCouleursDebutCours defauts;
    defauts.Presence = 0x00112233;
    TOptionsDebutCours o(defauts);
    EXPECT_EQ(o.FCouleurPresence, TColor(0x00112233));
    o.FCouleurPresence = 0x00445566;
    o.FCouleurFond = 0x00000000;
    TProprietes p;
    o.EcrireProps(p);
    // The second object starts from the defaults, so the changed colours can only reach it through
    // the properties written above.
    TOptionsDebutCours lue(defauts);
    lue.LireProps(p);
    EXPECT_EQ(lue.FCouleurPresence, TColor(0x00445566));
    EXPECT_EQ(lue.FCouleurFond, TColor(0));
    // The colours go back to those given to the constructor, not to those just read.
    lue.RetablirCouleurs();
    EXPECT_EQ(lue.FCouleurPresence, TColor(0x00112233));
    EXPECT_EQ(lue.FCouleurFond, defauts.Fond);
    // An absent key leaves its field.
    TOptionsDebutCours vide(defauts);
    // Set to true first, so that a read replacing an absent key by false would show.
    vide.FAvecSautDePage = true;
    vide.LireProps(TProprietes());
    EXPECT_TRUE(vide.FAvecSautDePage);
}

} // namespace orv
