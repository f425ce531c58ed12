/*
 * Checks the course table against a small set of linked tables that the fixture builds anew for
 * each test, so that no test depends on another. Courses go in through UnCours, which may take a
 * function that changes fields before the course is stored, and the tests then question the table
 * or its indexes. The first tests cover the initial values and the references checked on creation;
 * the next cover the week and state questions, the user operation and the index order. Number 99
 * serves throughout as a course that does not exist. The operation tests share state inside the
 * table: an opening call must be paired with a closing call that receives the flag the opening one
 * returned.
 */
#include "domain/cours/Cours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/cours/NotifieurDebutFinOperationCours.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

TypeDomaine SemainesCours(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// The stored side of the courses as the indirect notice sees it: the modifications it is asked
// for, refused on demand.
class TPersistanceCoursEspion : public TPersistanceBidonPourIdentsAuto
{
public:
    using TPersistanceBidonPourIdentsAuto::TPersistanceBidonPourIdentsAuto;

    // The request is noted before the refusal is thrown, so Modifies also counts the refused
    // attempts. When not refused, the call goes on to the base class.
    void Modifier(uint32_t ANumero, void* AContenu) override
    {
        Modifies.push_back(ANumero);
        if (Refuser)
            throw EExceptionModificationImpossible();
        TPersistanceBidonPourIdentsAuto::Modifier(ANumero, AContenu);
    }

    Numeros Modifies;
    bool Refuser = false;
};

// GoogleTest builds a new fixture object for each test, so T starts afresh every time and numbers
// given out in one test mean nothing in another.
class TableCours : public ::testing::Test
{
protected:
    TTablesCoursEssai T;
};

} // namespace

TEST_F(TableCours, NouveauCours)
{
    TypeCours c;
    // Both fields are given values beforehand to show that InitialiserArticle overwrites what the
    // record held: 4 and 9 must both come back as 0 below.
    c.Duree = 4;
    c.NumeroCoursCopie = 9;
    T.Cours->InitialiserArticle(c);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(c.Place, T.Temps->NONPLACE());
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_TRUE(c.EstVisualisable);
    EXPECT_FALSE(c.DansDomaine);
    EXPECT_EQ(c.Fractionnement, TypeGenreFractionnement::NonFractionnable);
    // The expected numbers are read from the tables that own the default articles, not written as
    // constants, because these numbers depend on the order of creation.
    EXPECT_EQ(c.NumeroMatiere, T.Matieres->FNumeroArticleVide);
    EXPECT_EQ(c.NumeroPonderation, T.Ponderations.FNumeroArticleDefaut);
    EXPECT_EQ(c.NumeroPonderationT2, T.Ponderations.FNumeroArticleDefaut);
    EXPECT_EQ(c.NumeroTypologie, T.Types->FNumeroTypologieAucun);
    EXPECT_EQ(c.Protection, TypeProtectionAcces::AccesLibre);
    EXPECT_EQ(c.NumeroSite, 0u);
    EXPECT_EQ(c.Persistance, TypePersistance::epBase);
    EXPECT_EQ(c.NumeroCoursCopie, 0u);
    EXPECT_EQ(c.Duree, 0u);
    EXPECT_NE(T.Cours->CreerCS(c), 0u) << "a new course satisfies its references";
}

TEST_F(TableCours, SiteParDefautDesCoursToujoursAucun)
{
    TypeSite s;
    T.R.Sites.InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QStringLiteral("Campus"));
    // Being the default site must have no effect on courses: the number stays 0, which means no
    // site, even though a default one is available.
    s.EstParDefaut = true;
    T.R.Sites.CreerCS(s);
    TypeCours c;
    T.Cours->InitialiserArticle(c);
    EXPECT_EQ(c.NumeroSite, 0u);
}

TEST_F(TableCours, MatiereDUnNouveauCoursEstLaMatiereVide)
{
    // The blank subject is not article 1: the first subject was freed and its number reused.
    T.Matieres->FNumeroArticleVide = 0;
    T.Matieres->DetruireCS(1);
    TypeMatiere maths;
    T.Matieres->InitialiserArticle(maths);
    maths.Libelle = QStringLiteral("Maths");
    // An assertion that stops the test, because the rest relies on number 1 being given again. If
    // Maths had another number, the search for courses of subject 1 would be empty without proving
    // anything.
    ASSERT_EQ(T.Matieres->CreerCS(maths), 1u);
    TypeMatiere vide;
    T.Matieres->InitialiserArticle(vide);
    // Created after Maths has taken number 1, the blank subject necessarily gets another number.
    // Code that assumed the blank subject to be article 1 would therefore attach the new course to
    // Maths.
    T.Matieres->FNumeroArticleVide = T.Matieres->CreerCS(vide);

    const uint32_t n = T.UnCours();
    EXPECT_EQ(T.Cours->Get(n).NumeroMatiere, T.Matieres->FNumeroArticleVide);
    EXPECT_TRUE(T.Cours->NumerosArticlesDeMatiereNumero(1).empty()) << "never the real subject of number 1";

    // While the blank subject is unknown, a new course names no subject and is refused as such.
    T.Matieres->FNumeroArticleVide = 0;
    // With the blank subject number at 0 the course gets subject 0, and since the subject is a
    // required reference the creation throws.
    EXPECT_THROW(T.UnCours(), EExceptionReferencementInvalide);
}

TEST_F(TableCours, ReferencesDuCours)
{
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = T.R.Copies->CreerCS(alice);
    const uint32_t salle = T.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));

    struct Cas
    {
        const char* Nom;
        std::function<void(TypeCours&)> Changement;
        bool Accepte;
    };
    // Each case alters one reference, so a refusal can be put down to that field. Required
    // references refuse both 0 and an unknown number, as subject 0 and subject 50 show. Optional
    // ones accept 0 but refuse an unknown number, such as site 3.
    const Cas cas[] = {
        {"no subject", [](TypeCours& c) { c.NumeroMatiere = 0; }, false},
        {"missing subject", [](TypeCours& c) { c.NumeroMatiere = 50; }, false},
        {"no weighting", [](TypeCours& c) { c.NumeroPonderation = 0; }, false},
        {"no second weighting", [](TypeCours& c) { c.NumeroPonderationT2 = 0; }, false},
        {"no course type", [](TypeCours& c) { c.NumeroTypologie = 0; }, false},
        {"missing site", [](TypeCours& c) { c.NumeroSite = 3; }, false},
        {"missing memo", [](TypeCours& c) { c.NumeroMemo = 3; }, false},
        {"missing copied course", [](TypeCours& c) { c.NumeroCoursCopie = 99; }, false},
        {"creator: a user copy", [&](TypeCours& c) { c.Createur = copie; }, true},
        {"creator: a resource",
         [&](TypeCours& c) {
             // The kind decides in which table the creator number is looked up, so it has to be
             // set together with the number: a user copy and a resource may bear the same number.
             c.GenreCreateur = TypeGenreModifiant::dmRessource;
             c.Createur = salle;
         },
         true},
        {"last modifier: a missing resource",
         [](TypeCours& c) {
             c.GenreDernierModifiant = TypeGenreModifiant::dmRessource;
             c.DernierModifiant = 77;
         },
         false},
        {"failed resource", [&](TypeCours& c) { c.NumeroRessourceEchec = salle; }, true},
        {"owner", [&](TypeCours& c) { c.Proprietaire = copie; }, true},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NO_THROW(T.UnCours(c.Changement)) << c.Nom;
        else
            EXPECT_THROW(T.UnCours(c.Changement), EExceptionReferencementInvalide) << c.Nom;
    }
    // Just one course matches: the case of the failed resource also names the room, but in another
    // field, which this search does not look at.
    EXPECT_EQ(T.Cours->NumerosArticlesDeCreateurNumeroEtGenre(salle, TypeGenreModifiant::dmRessource).size(), 1u);
    // The room is still named by stored courses, as creator and as failed resource, so its
    // deletion must be refused.
    EXPECT_THROW(T.R.Ressources->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableCours, SemainesDansLeDomaine)
{
    // The two sets of weeks have no week in common, so each answer reveals which of the two fields
    // was consulted.
    const TypeDomaine potentiel = SemainesCours({1, 2, 3});
    const TypeDomaine place = SemainesCours({10});
    auto cours = [&](TypeParenteCours AParente, TypeEtatCours AEtat) {
        return T.UnCours([&](TypeCours& c) {
            c.ParenteCours = AParente;
            c.Etat = AEtat;
            c.DomainePotentiel = potentiel;
            c.DomaineCours = place;
        });
    };
    const uint32_t perePose = cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose);
    const uint32_t simplePose = cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose);
    const uint32_t filsImpose = cours(TypeParenteCours::CoursFils, TypeEtatCours::Impose);
    const uint32_t simpleEchec = cours(TypeParenteCours::CoursSimple, TypeEtatCours::EnEchec);

    struct Cas { uint32_t Cours; TypeDomaine Domaine; bool Attendu; TypeDomaine Utile; };
    // The first two rows show that the two methods differ for a placed parent. EstDansLeDomaine
    // compares with the potential weeks {1, 2, 3}, so week 2 answers true and week 10 false, while
    // GetDomaineUtileDuCours returns the placed week {10}. For the placed simple course both use
    // {10}. One common week is enough: {10, 40} meets {10}.
    const Cas cas[] = {
        {perePose, SemainesCours({2}), true, place},       // a parent: through its potential weeks only
        {perePose, SemainesCours({10}), false, place},
        {simplePose, SemainesCours({10}), true, place},
        {simplePose, SemainesCours({2}), false, place},
        {filsImpose, SemainesCours({10, 40}), true, place},
        {simpleEchec, SemainesCours({3}), true, potentiel}, // not placed: potential weeks
        {simpleEchec, SemainesCours({10}), false, potentiel},
        {99, DomainePlein, false, DomaineVide},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(T.Cours->EstDansLeDomaine(c.Cours, c.Domaine), c.Attendu) << c.Cours << " " << c.Domaine.EnChaine().toStdString();
        EXPECT_EQ(T.Cours->GetDomaineUtileDuCours(c.Cours), c.Utile) << c.Cours;
    }
    // An empty domain has no week to share, so even a placed course is not in it.
    EXPECT_FALSE(T.Cours->EstDansLeDomaine(simplePose, DomaineVide));
}

TEST_F(TableCours, EtatsEtGenresDesCours)
{
    // The three courses differ in kinship, state, persistence and splitting so that the table
    // below can tell the questions apart. Only this one sets DansDomaine, and only for it is
    // EstExtraitEtVisualisable expected to hold.
    const uint32_t pere = T.UnCours([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Etat = TypeEtatCours::Impose;
        c.DansDomaine = true;
        c.Fractionnement = TypeGenreFractionnement::Superposable;
    });
    const uint32_t fils = T.UnCours([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.Etat = TypeEtatCours::Pose;
        c.Persistance = TypePersistance::epLocale;
        c.DomaineCours = SemainesCours({7});
    });
    // Two weeks, so EstMonoSemaine must answer false, whereas the child with week 7 alone answers
    // true. Having weeks in DomaineCours does not make the course placed: its state decides that.
    const uint32_t simple = T.UnCours([](TypeCours& c) { c.DomaineCours = SemainesCours({7, 8}); });

    struct Cas
    {
        const char* Question;
        std::function<bool(uint32_t)> Fonction;
        bool Pere, Fils, Simple;
    };
    TXiCours& t = *T.Cours;
    // Impose and Pose both count as placed, but only the imposed parent counts as locked.
    const Cas cas[] = {
        {"EstExtraitEtVisualisable", [&](uint32_t n) { return t.EstExtraitEtVisualisable(n); }, true, false, false},
        {"EstVerrouille", [&](uint32_t n) { return t.EstVerrouille(n); }, true, false, false},
        {"EstPlace", [&](uint32_t n) { return t.EstPlace(n); }, true, true, false},
        {"EstPere", [&](uint32_t n) { return t.EstPere(n); }, true, false, false},
        {"EstFils", [&](uint32_t n) { return t.EstFils(n); }, false, true, false},
        {"EstPersistanceBase", [&](uint32_t n) { return t.EstPersistanceBase(n); }, true, false, true},
        {"EstCumulable", [&](uint32_t n) { return t.EstCumulable(n); }, true, false, false},
        {"EstMonoSemaine", [&](uint32_t n) { return t.EstMonoSemaine(n); }, false, true, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Fonction(pere), c.Pere) << c.Question;
        EXPECT_EQ(c.Fonction(fils), c.Fils) << c.Question;
        EXPECT_EQ(c.Fonction(simple), c.Simple) << c.Question;
        EXPECT_FALSE(c.Fonction(99)) << c.Question << " of a missing course";
    }

    EXPECT_EQ(t.NumerosCoursPeres(), Numeros{pere});
    // The result keeps the order of the list received, not that of creation: simple comes before
    // pere although pere was created first. The parentheses around the expected list keep the
    // macro from splitting it at its comma.
    EXPECT_EQ(t.FiltreParParenteCours({simple, fils, pere}, {TypeParenteCours::CoursSimple, TypeParenteCours::CoursPere}),
              (Numeros{simple, pere}));
    // Unlike the yes or no questions above, which answer false for course 99, the filter throws on
    // it instead of skipping it.
    EXPECT_THROW((void)t.FiltreParParenteCours({simple, 99}, {TypeParenteCours::CoursSimple}),
                 EExceptionArticleInexistant);
}

TEST_F(TableCours, CumulDesSemainesPotentielles)
{
    const uint32_t a = T.UnCours([](TypeCours& c) { c.DomainePotentiel = SemainesCours({1, 2}); });
    const uint32_t b = T.UnCours([](TypeCours& c) {
        // Bits 0 and 60 are added to the raw value beside week 5. The union with {1, 2} must equal
        // exactly {1, 2, 5}, so bit 60 has to be dropped on the way. The 64-bit one is needed
        // because shifting a 32-bit value by 60 is undefined.
        c.DomainePotentiel = TypeDomaine(SemainesCours({5}).FValeur | 1u | (uint64_t(1) << 60));
    });
    EXPECT_EQ(T.Cours->CumulDomainePotentielCours({a, b}).FValeur, SemainesCours({1, 2, 5}).FValeur)
        << "limited to the weeks of the year";
    EXPECT_TRUE(T.Cours->CumulDomainePotentielCours({}).EstVide());
    EXPECT_THROW((void)T.Cours->CumulDomainePotentielCours({a, 99}), EExceptionArticleInexistant);
}

TEST_F(TableCours, OperationsUtilisateurImbriquees)
{
    TXiCours& t = *T.Cours;
    EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_OperationNulle);
    // Starts at the opposite of the expected answer, as does imbrique below, so the checks fail if
    // the opening call does not write the flag.
    bool primaire = false;
    t.NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursDuree, TypeGenreModifiant::dmRessource, 7, primaire);
    EXPECT_TRUE(primaire);

    bool imbrique = true;
    t.NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursMemo, TypeGenreModifiant::dmUtilisateur, 3, imbrique);
    EXPECT_FALSE(imbrique);
    EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_CoursDuree);
    EXPECT_EQ(t.GenreModifiant(), TypeGenreModifiant::dmRessource);
    EXPECT_EQ(t.NumeroModifiant(), 7u);
    // The false flag is what makes this call harmless: the outer operation stays open with
    // modifier 7.
    t.NotifierFinOperation(TypeOperationUtilisateur::TO_CoursMemo, imbrique);
    EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_CoursDuree) << "closing the nested one: no change";
    EXPECT_EQ(t.NumeroModifiant(), 7u);

    // The true flag closes the operation and puts the number back to 0. The kind stays
    // dmRessource, so GenreModifiant alone does not tell whether an operation is open.
    t.NotifierFinOperation(TypeOperationUtilisateur::TO_CoursDuree, primaire);
    EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_OperationNulle);
    EXPECT_EQ(t.NumeroModifiant(), 0u);
    EXPECT_EQ(t.GenreModifiant(), TypeGenreModifiant::dmRessource) << "the kind is left as it was";
}

TEST_F(TableCours, CrochetDOperation)
{
    TXiCours& t = *T.Cours;
    {
        // The bracket opens the operation when built and closes it when its last pointer goes, so
        // the braces of the block mark the extent of the operation. It has to be kept in a
        // variable: an unnamed one would close at once.
        IPtr<TNotifieurDebutFinOperationCours> externe = CreerPartage<TNotifieurDebutFinOperationCours>(
            &t, TypeOperationUtilisateur::TO_CoursPlacement, TypeGenreModifiant::dmUtilisateur, 4);
        EXPECT_TRUE(externe->Primaire());
        {
            IPtr<INotifieurDebutFinOperationCours> interne = CreerPartage<TNotifieurDebutFinOperationCours>(
                &t, TypeOperationUtilisateur::TO_CoursSite, TypeGenreModifiant::dmRessource, 9);
        }
        // The inner bracket has already been destroyed here. As it was not primary, its end must
        // leave the outer operation and modifier 4 untouched.
        EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_CoursPlacement);
        EXPECT_EQ(t.NumeroModifiant(), 4u);
    }
    EXPECT_EQ(t.OperationUtilisateur(), TypeOperationUtilisateur::TO_OperationNulle);
}

TEST_F(TableCours, ChangementIndirectPendantUneOperation)
{
    const uint32_t n = T.UnCours();
    auto espion = CreerPartage<TPersistanceCoursEspion>(T.Cours.get());
    // Installed once the course exists, so the spy sees just what the notices below ask for.
    T.Cours->SetPersistance(espion);

    T.Cours->NotifierChangementCoursIndirect(n);
    EXPECT_TRUE(espion->Modifies.empty()) << "no operation open";

    bool primaire = false;
    // Modifier number 0 does not prevent the notice from recording the course: what counts is that
    // an operation is open.
    T.Cours->NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursIndispoSaisie, TypeGenreModifiant::dmUtilisateur,
                                    0, primaire);
    T.Cours->NotifierChangementCoursIndirect(n);
    T.Cours->NotifierChangementCoursIndirect(99);
    EXPECT_EQ(espion->Modifies, Numeros{n}) << "the course recorded again; a missing one ignored";

    espion->Refuser = true;
    // The spy now throws EExceptionModificationImpossible, and the notice must keep it from
    // reaching the caller.
    EXPECT_NO_THROW(T.Cours->NotifierChangementCoursIndirect(n));
    T.Cours->NotifierFinOperation(TypeOperationUtilisateur::TO_CoursIndispoSaisie, primaire);
}

TEST_F(TableCours, RecherchesEtMemo)
{
    TypeMemoCours memo{0, QStringLiteral("Salle informatique")};
    const uint32_t m = T.Memos.CreerCS(memo);
    TypeRegroupementCours r;
    r.Nom = TypeNomRegroupementCours(QStringLiteral("LV2"));
    const uint32_t lv2 = T.Regroupements.CreerCS(r);
    const uint32_t avecMemo = T.UnCours([&](TypeCours& c) {
        c.NumeroMemo = m;
        c.AppelOblig = true;
    });
    const uint32_t groupe = T.UnCours([&](TypeCours& c) { c.NumeroRegroupement = lv2; });
    const uint32_t appel = T.UnCours([&](TypeCours& c) { c.AppelOblig = true; });

    EXPECT_EQ(T.Cours->GetTexteMemo(avecMemo), QStringLiteral("Salle informatique"));
    EXPECT_EQ(T.Cours->GetTexteMemo(groupe), QString());
    EXPECT_EQ(T.Cours->GetTexteMemo(99), QString());
    // The course with only a grouping is left out, and the other two come in ascending order of
    // number.
    EXPECT_EQ(T.Cours->NumerosArticlesAppelOblig(), (Numeros{avecMemo, appel}));
    EXPECT_EQ(T.Cours->NumerosArticlesDeMemoNumero(m), Numeros{avecMemo});
    EXPECT_EQ(T.Cours->NumerosArticlesDeRegroupementNumero(lv2), Numeros{groupe});
    // None of the three courses changes its type or second weighting, so all of them are found
    // under the default numbers.
    EXPECT_EQ(T.Cours->NumerosArticlesDeTypologieNumero(T.Types->FNumeroTypologieAucun).size(), 3u);
    EXPECT_EQ(T.Cours->NumerosArticlesDePonderationT2Numero(T.Ponderations.FNumeroArticleDefaut).size(), 3u);
    // The memo is still named by avecMemo, so its deletion is refused.
    EXPECT_THROW(T.Memos.DetruireCS(m), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableCours, OrdreDeLIndexDesCoursVisibles)
{
    auto cours = [&](bool AVisible, bool ADansDomaine, bool AExtrait, TypeEtatCours AEtat, TypeParenteCours AParente) {
        return T.UnCours([&](TypeCours& c) {
            c.EstVisualisable = AVisible;
            c.DansDomaine = ADansDomaine;
            c.EstExtrait = AExtrait;
            c.Etat = AEtat;
            c.ParenteCours = AParente;
        });
    };
    // Fails on the first key alone and must come last, although its other fields would put it
    // first. A key preceded by an exclamation mark sorts true before false.
    const uint32_t cache = cours(false, true, true, TypeEtatCours::EnEchec, TypeParenteCours::CoursPere);
    const uint32_t horsDomaine = cours(true, false, true, TypeEtatCours::EnEchec, TypeParenteCours::CoursPere);
    const uint32_t nonExtrait = cours(true, true, false, TypeEtatCours::EnEchec, TypeParenteCours::CoursPere);
    const uint32_t poseSimple = cours(true, true, true, TypeEtatCours::Pose, TypeParenteCours::CoursSimple);
    const uint32_t posePere = cours(true, true, true, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    // State is compared before kinship, so this simple course in failure precedes the placed
    // parent; kinship only separates posePere from poseSimple. The expected order is the exact
    // reverse of creation, so the order of insertion cannot produce it by chance.
    const uint32_t echec = cours(true, true, true, TypeEtatCours::EnEchec, TypeParenteCours::CoursSimple);
    EXPECT_EQ(T.Cours->FIndexParVisualisableEtDansDomaine->NumerosArticles(),
              (Numeros{echec, posePere, poseSimple, nonExtrait, horsDomaine, cache}));
}
