/*
 * Checks the articles that a stored base receives at its start, from statuses and kinds of
 * establishment to sites, travel entries and families, and also the stated sizes of the registered
 * layouts. The tests of initial articles first prepare the base, its configuration or the refusals
 * of its service, then call GererArticlesInitiaux, whose second argument chooses between creating
 * what is missing (false) and only searching (true). Results are read from the tables and from the
 * numbers they keep of special articles. Refusals come back in the error answered while the other
 * articles are still made.
 */
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/BaseReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Lists the names in the order of NumerosArticles and marks a default status with "*". One
// comparison of lists thus checks the names, their order and that no other status is the default.
QStringList NomsStatuts(TXiStatutProfesseur& ATable)
{
    QStringList r;
    for (uint32_t n : ATable.NumerosArticles())
        r.append(ATable.Get(n).Nom.EnChaine() + (ATable.Get(n).Defaut ? QStringLiteral("*") : QString()));
    return r;
}

// A blank label stays in the list as an empty string, so the blank kind counts as an entry when
// lists are compared.
QStringList LibellesGenres(TXiGenreEtablissement& ATable)
{
    QStringList r;
    for (uint32_t n : ATable.NumerosArticles())
        r.append(ATable.Get(n).Libelle.EnChaine());
    return r;
}

} // namespace

// The loop tests Type for null before reading its name, so a layout without type information fails
// with its own Nom shown instead of crashing the test.
TEST(ReferentielStocke, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();

    // Each layout is known by its record's name, which the messages about it show.
    for (const TypeDispositionNet& d : DispositionsEnregistrees())
        EXPECT_TRUE(d.Type && d.Type->Nom.startsWith(QStringLiteral("TypeNet"))) << d.Nom.toStdString();
}

// A new base: six statuses with "PEG" as the default one, the blank kind and three examples, a
// main establishment of the blank kind, a default calendar and a default site; no family while
// the apprenticeship-centre mode is off.
TEST(ReferentielStocke, UneNouvelleBaseRecoitSesArticlesInitiaux)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    const IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();

    EXPECT_EQ(NomsStatuts(*b.BaseXi->Statuts),
              (QStringList{"PEG*", "PETT", "PEPTP électricité", "PEPTP autre", "Formateur EPS", "Educateur sportif"}));
    // Articles created by this very call count too: the table was empty before it, yet six are
    // expected.
    EXPECT_EQ(b.BaseXi->Statuts->ArticlesPreExistants().Count(), 6u);

    EXPECT_EQ(LibellesGenres(*b.BaseXi->Genres),
              (QStringList{"", "Centre de formation", "Université", "Lycée"}));
    // The table keeps the number of its blank kind, and the main establishment is expected to
    // refer to it below. ASSERT_NE ends the test on 0, so that Get is not called with a number
    // that names nothing.
    const uint32_t vide = b.BaseXi->Genres->FNumeroArticleVide;
    ASSERT_NE(vide, 0u);
    EXPECT_TRUE(b.BaseXi->Genres->Get(vide).Libelle.EnChaine().isEmpty());

    ASSERT_EQ(b.BaseXi->Etablissements->NombreArticles(), 1u);
    const uint32_t principal = b.BaseXi->Etablissements->FNumeroEtablissementPrincipal;
    ASSERT_NE(principal, 0u);
    const TypeEtablissement et = b.BaseXi->Etablissements->Get(principal);
    EXPECT_EQ(et.RangEtablissement, 0u);
    EXPECT_EQ(et.NumeroGenreEtablissement, vide);
    EXPECT_EQ(et.Nom, TXiEtablissement::NomEtablissementParDefaut());
    EXPECT_EQ(et.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);

    ASSERT_EQ(b.BaseXi->Calendriers->NombreArticles(), 1u);
    const uint32_t cal = b.BaseXi->Calendriers->NumeroDuCalendrierParDefaut();
    ASSERT_NE(cal, 0u);
    EXPECT_EQ(b.BaseXi->Calendriers->Get(cal).Libelle, LibelleCalendrierParDefaut());

    ASSERT_EQ(b.BaseXi->Sites->NombreArticles(), 1u);
    const uint32_t site = b.BaseXi->Sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    ASSERT_NE(site, 0u);
    EXPECT_EQ(b.BaseXi->Sites->Get(site).Nom.EnChaine(), NomSiteParDefaut());
    EXPECT_EQ(b.BaseXi->Sites->Get(site).Couleur, TColor(CouleurSiteParDefaut));
    // Travel entries join the default site to another one; with a single site there is no pair, so
    // no entry.
    EXPECT_EQ(b.BaseXi->Trajets->NombreArticles(), 0u);

    EXPECT_EQ(b.BaseXi->Familles->NombreArticles(), 0u);

    // Managed again: nothing more.
    const int appels = b.Services->Appels;
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    EXPECT_EQ(b.Services->Appels, appels);
}

// The main establishment takes the establishment name of the configuration when there is one.
TEST(ReferentielStocke, LEtablissementPrincipalPrendLeNomDeLaConfiguration)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    // The name must be in the configuration before the call, which copies it into the
    // establishment it creates. Left unset, as in the test of a new base, the default name is
    // used.
    b.BaseXi->Configuration->FNomEtablissementZIR = QStringLiteral("Lycée Jean Moulin");
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    const uint32_t principal = b.BaseXi->Etablissements->FNumeroEtablissementPrincipal;
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(b.BaseXi->Etablissements->Get(principal).Nom, QStringLiteral("Lycée Jean Moulin"));
}

// Only searching: nothing is created, what exists is found.
TEST(ReferentielStocke, EnRechercheSeuleRienNEstCree)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    // This site is not made the default one, so a run that created articles would add a default
    // site and travel entries; the counts of 1 and 0 below show that neither happened.
    b.Site(QStringLiteral("Nord"));
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, true));
    EXPECT_EQ(b.BaseXi->Statuts->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->Genres->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->Etablissements->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->Sites->NombreArticles(), 1u);
    EXPECT_EQ(b.BaseXi->Trajets->NombreArticles(), 0u);
    // The count is 1 with no status in the table: the missing ones are all noted as 0, and that 0
    // counts once, not six times.
    EXPECT_EQ(b.BaseXi->Statuts->ArticlesPreExistants().Count(), 1u) << "the numbers found, 0 for the missing ones";
}

// A creation refused by its service leaves that article out, the others are made, and the base
// reports the failure with its initial articles instead of swallowing it.
TEST(ReferentielStocke, UnRefusDuServiceEstSignaleSansArreterLesAutres)
{
    // One refusal and the numbers of statuses and kinds left after it. A full base has 6 and 4, so
    // refusing one name lowers just the count of its own table.
    struct Cas
    {
        const char* Refus;
        int StatutsAttendus;
        int GenresAttendus;
    };
    // "ModifierDefaut" is no article's name: refusing it blocks the choice of the default status,
    // not a creation, so both counts stay at 6 and 4.
    const Cas cas[] = {
        {"PETT", 5, 4},
        {"Université", 6, 3},
        {"ModifierDefaut", 6, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Refus);
        // Each case gets its own base, so that neither articles nor refusals carry over from the
        // case before.
        TBaseReferentielEssai b(V(9, 0, 0));
        b.Services->Refus.insert(QString::fromUtf8(c.Refus));
        const IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);
        ASSERT_TRUE(e);
        // Only the first three characters are sought: "PET", "Uni" and "Mod". "PET" still tells
        // the refused status from "PEG" and "PEPTP".
        EXPECT_TRUE(TexteErreur(e).contains(QString::fromUtf8(c.Refus).left(3))) << TexteErreur(e).toStdString();
        EXPECT_EQ(int(b.BaseXi->Statuts->NombreArticles()), c.StatutsAttendus);
        EXPECT_EQ(int(b.BaseXi->Genres->NombreArticles()), c.GenresAttendus);
        // The establishment and the calendar are still made, so a refusal among the statuses or
        // the kinds does not stop the other tables.
        EXPECT_EQ(b.BaseXi->Etablissements->NombreArticles(), 1u);
        EXPECT_EQ(b.BaseXi->Calendriers->NombreArticles(), 1u);
    }
}

// The default site, the main establishment and the default calendar refused: reported, not made.
TEST(ReferentielStocke, LesArticlesUniquesRefusesSontSignales)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    // Assigning replaces the whole set of refusals. Each of the three articles is refused by the
    // name it would be created with.
    b.Services->Refus = {NomSiteParDefaut(), TXiEtablissement::NomEtablissementParDefaut(),
                         LibelleCalendrierParDefaut()};
    const IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);
    ASSERT_TRUE(e);
    const QString texte = TexteErreur(e);
    // All three names must be in the one text: a later refusal must not replace an earlier one,
    // nor an early one end the run.
    EXPECT_TRUE(texte.contains(NomSiteParDefaut())) << texte.toStdString();
    EXPECT_TRUE(texte.contains(TXiEtablissement::NomEtablissementParDefaut())) << texte.toStdString();
    EXPECT_TRUE(texte.contains(LibelleCalendrierParDefaut())) << texte.toStdString();
    EXPECT_EQ(b.BaseXi->Sites->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->Etablissements->NombreArticles(), 0u);
    // The number kept for the main establishment must stay 0, so that nothing refers to an article
    // that was never made.
    EXPECT_EQ(b.BaseXi->Etablissements->FNumeroEtablissementPrincipal, 0u);
    EXPECT_EQ(b.BaseXi->Calendriers->NombreArticles(), 0u);
}

// A base that has a default status keeps it; a "PEG" renamed gets a new "PEG".
TEST(ReferentielStocke, UnStatutParDefautExistantEstGarde)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    TypeStatutProfesseur s;
    b.BaseXi->Statuts->InitialiserArticle(s);
    // Initial statuses are recognised by name, so this one does not pass for "PEG" although it is
    // the default: the six are all created beside it, which makes 7.
    s.Nom = QStringLiteral("PEG renommé");
    s.Defaut = true;
    const uint32_t ancien = b.BaseXi->Statuts->CreerCS(s);
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    EXPECT_EQ(b.BaseXi->Statuts->NombreArticles(), 7u);
    EXPECT_EQ(b.BaseXi->Statuts->NumeroDefaut(), ancien);
    const uint32_t peg = b.BaseXi->Statuts->NumeroArticleDeNom(TypeChaineCourte<30>(QStringLiteral("PEG")));
    ASSERT_NE(peg, 0u);
    // The new "PEG" becomes the default only when the base has none; otherwise there would be two.
    EXPECT_FALSE(b.BaseXi->Statuts->Get(peg).Defaut);
}

// Three sites, one of them the default: four travel entries of duration 0; an existing entry
// keeps its duration.
TEST(ReferentielStocke, LesTrajetsVersEtDepuisLeSiteParDefaut)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    const uint32_t defaut = b.Site(QStringLiteral("Principal"), true);
    const uint32_t nord = b.Site(QStringLiteral("Nord"));
    const uint32_t sud = b.Site(QStringLiteral("Sud"));
    TypeTrajetSite t;
    b.BaseXi->Trajets->InitialiserArticle(t);
    // The existing entry goes from Nord to the default site only. The two directions are separate
    // entries, so the way back is still missing and must be created.
    t.NumeroSiteA = nord;
    t.NumeroSiteB = defaut;
    t.DureeTrajet = 25;
    b.BaseXi->Trajets->CreerCS(t);

    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    // Two sites other than the default, in two directions each, make 4 entries: the one that
    // existed and three new ones.
    ASSERT_EQ(b.BaseXi->Trajets->NombreArticles(), 4u);
    // The second name is bb because b would hide the base used inside the loop. The four tuples
    // must have the same type for the braced list to compile, so the durations are all plain int.
    for (auto [a, bb, duree] : {std::tuple{defaut, nord, 0}, std::tuple{nord, defaut, 25}, std::tuple{defaut, sud, 0},
                                std::tuple{sud, defaut, 0}}) {
        const uint32_t n = b.BaseXi->Trajets->NumeroArticleDeSiteAEtSiteB(a, bb);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(b.BaseXi->Trajets->Get(n).DureeTrajet, duree);
    }
    // Two sites that are not the default get no entry between them; linking every pair would have
    // given 6.
    EXPECT_EQ(b.BaseXi->Trajets->NumeroArticleDeSiteAEtSiteB(nord, sud), 0u);
}

// The apprenticeship-centre mode: the family "CFA" of subjects and its five sub-families.
TEST(ReferentielStocke, LeModeCFACreeSaFamilleEtSesSousFamilles)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    // The mode has to be on before the call: with it off, as in the test of a new base, no family
    // is made.
    b.BaseXi->Configuration->FActivationCFA = true;
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    const uint32_t cfa = b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CFA"));
    ASSERT_NE(cfa, 0u);
    EXPECT_EQ(b.BaseXi->Familles->FNumeroFamilleCFA, cfa);
    EXPECT_TRUE(b.BaseXi->Familles->Get(cfa).Genres.Contient(TypeGenreFamilles::GF_Matieres));
    for (const QString& nom : TGestionnaireArticlesInitiauxSousFamille::NomsSousFamillesCFA())
        EXPECT_NE(b.BaseXi->SousFamilles->NumeroArticleDeFamilleEtNom(cfa, nom), 0u) << nom.toStdString();
    // The loop above proves that each expected name exists; this count proves that there is no
    // extra or duplicate sub-family.
    EXPECT_EQ(b.BaseXi->SousFamilles->NombreArticles(), 5u);
}

// An existing "CFA" family of rooms receives the subjects genre.
TEST(ReferentielStocke, UneFamilleCFAExistanteRecoitLeGenreMatieres)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    b.BaseXi->Configuration->FActivationCFA = true;
    // The family starts with the rooms genre alone, so that the test can tell a genre added from a
    // set replaced.
    const uint32_t cfa = b.Famille(QStringLiteral("CFA"), {TypeGenreFamilles::GF_Salles});
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    // A count of 1 and the kept number show that the existing family was found by its name and
    // reused, not doubled.
    EXPECT_EQ(b.BaseXi->Familles->NombreArticles(), 1u);
    EXPECT_EQ(b.BaseXi->Familles->FNumeroFamilleCFA, cfa);
    EXPECT_TRUE(b.BaseXi->Familles->Get(cfa).Genres.Contient(TypeGenreFamilles::GF_Matieres));
    // The rooms genre must survive: the subjects genre is added to the set, so whatever used the
    // family for rooms still finds it.
    EXPECT_TRUE(b.BaseXi->Familles->Get(cfa).Genres.Contient(TypeGenreFamilles::GF_Salles));
}
