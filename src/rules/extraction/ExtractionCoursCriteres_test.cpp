/*
 * Runs the criteria end to end: a test writes courses into an empty base, sets fields of Criteres,
 * launches an extraction through Extraire, then reads EstExtrait back from the course table.
 * Cours, Famille and Classer build the data, while Marquer sets the starting marks on which the
 * remove mode and the limit to marked courses depend. Base, state and criteria belong to the
 * fixture, so they are new for each test but carry over from one extraction to the next inside a
 * test. The last test takes the choice of sites alone, without a base.
 */
#include "rules/extraction/ExtractionCoursCriteres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "business/sites/Module.h"
#include "business/sites/Sites.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using P = TypeParenteCours;
using E = TypeEtatCours;
using R = TypeGenreRubrique;

// Place p goes to word p / 32, bit p % 32: place 3 is bit 3 of word 0, and place 40 would be bit 8
// of word 1. An empty list gives a grid where nothing is chosen, which the criteria read as no
// range at all.
TypeOccupation Places(std::initializer_list<uint32_t> APlaces)
{
    TypeOccupation o(8);
    for (uint32_t p : APlaces)
        o[p / 32].Inclure(TypeBitSetInterval(p % 32));
    return o;
}

// An empty base with a teacher, a class and its part, and the articles the criteria name: two
// types, two groupings, two weightings, two sites, two user copies, a family of courses with
// two sub-families and two subjects.
class ExtractionCoursCriteres : public testing::Test
{
protected:
    // The sites of courses and rooms are read through the sites of the fixture's base.
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Martin = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Maths = F.Matiere(QStringLiteral("Maths"));
        Latin = F.Matiere(QStringLiteral("Latin"));
        TP = Article<TypeTypologieCours>(F.Base->XiTypologieCours(), [](auto& t) { t.Nom = QStringLiteral("TP"); });
        TD = Article<TypeTypologieCours>(F.Base->XiTypologieCours(), [](auto& t) { t.Nom = QStringLiteral("TD"); });
        GroupeA = Article<TypeRegroupementCours>(F.Base->XiRegroupementCours(), [](auto& g) { g.Nom = QStringLiteral("A"); });
        GroupeB = Article<TypeRegroupementCours>(F.Base->XiRegroupementCours(), [](auto& g) { g.Nom = QStringLiteral("B"); });
        // The weighting cursor may stand on no article, number 0; the first article of the table
        // then becomes the current one. front() needs at least one weighting in the base.
        PonderationCourante = F.Base->XiPonderation()->_Courant()->Numero();
        if (PonderationCourante == 0) {
            PonderationCourante = F.Base->XiPonderation()->NumerosArticles().front();
            F.Base->XiPonderation()->_Courant()->Acceder(PonderationCourante);
        }
        AutrePonderation = Article<TypePonderation>(F.Base->XiPonderation(), [](auto& p) { p.Valeur = 150; });
        // Puts the cursor back after the creation above, so that a test starts with
        // PonderationCourante as the current weighting, wherever creating an article leaves the
        // cursor.
        F.Base->XiPonderation()->_Courant()->Acceder(PonderationCourante);
        Nord = Article<TypeSite>(F.Base->XiSite(), [](auto& s) { s.Nom = QStringLiteral("Nord"); });
        Sud = Article<TypeSite>(F.Base->XiSite(), [](auto& s) { s.Nom = QStringLiteral("Sud"); });
        Dupont = Article<TypeCopieUtilisateur>(F.Base->XiCopieUtilisateur(), [](auto& u) { u.Nom = QStringLiteral("dupont"); });
        Durif = Article<TypeCopieUtilisateur>(F.Base->XiCopieUtilisateur(), [](auto& u) { u.Nom = QStringLiteral("durif"); });
        // The family must carry the course genre, the same GF_Cours that Classer writes in its
        // relations.
        const uint32_t famille = Article<TypeFamille>(F.Base->XiFamille(), [](auto& f) {
            f.Nom = QStringLiteral("Niveaux");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
        });
        Licence = Article<TypeSousFamille>(F.Base->XiSousFamille(), [&](auto& s) {
            s.NumeroFamille = famille;
            s.Nom = QStringLiteral("Licence");
        });
        Master = Article<TypeSousFamille>(F.Base->XiSousFamille(), [&](auto& s) {
            s.NumeroFamille = famille;
            s.Nom = QStringLiteral("Master");
        });
        // An empty grid by default: a test that says nothing about places is not restricted to
        // placed courses.
        Criteres.Fiche.DisponibilitesFiche = Places({});
    }

    // The table fills the article with its initial values before AModifier runs, so a caller sets
    // just the fields its test is about. Returns the number given by the creation.
    template <class T, class X, class M> uint32_t Article(X* ATable, M AModifier)
    {
        T a;
        ATable->InitialiserArticle(a);
        AModifier(a);
        return ATable->CreerCS(a);
    }

    // A simple placed course, not extracted, places 2 and 3 of Monday, the whole year, Maths,
    // with Durand and the class; AModifier changes it before it is written.
    uint32_t Cours(const std::function<void(TypeCours&)>& AModifier = {})
    {
        // The course is created first, then read again, changed and written back whole. AModifier
        // comes after the defaults and can override each of them, but the two relations are added
        // after it: a test that wants a course without Durand or without resources has to destroy
        // those relations itself.
        const uint32_t n = F.Cours(P::CoursSimple, E::Pose, 2, 2, DomainePlein);
        TypeCours c = F.Base->XiCours()->Get(n);
        c.NumeroMatiere = Maths;
        c.Fractionnement = TypeGenreFractionnement::SansSuperposition;
        c.EstExtrait = false;
        if (AModifier)
            AModifier(c);
        F.Base->XiCours()->ModifierArticle(n, c);
        F.RelationCours(n, Durand, DomainePlein);
        F.RelationCours(n, Classe, DomainePlein);
        return n;
    }
    void Classer(uint32_t ACours, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = ACours;
        r.GenreFamille = TypeGenreFamilles::GF_Cours;
        r.NumeroSousFamille = ASousFamille;
        // The family number is read from the sub-family, which keeps the two numbers of the
        // relation consistent.
        r.NumeroFamille = F.Base->XiSousFamille()->Get(ASousFamille).NumeroFamille;
        F.Base->XiRelationFamille()->CreerCS(r);
    }
    bool Extrait(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours).EstExtrait; }
    void Marquer(uint32_t ACours, bool AValeur)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.EstExtrait = AValeur;
        F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    // A new extraction object each time, so the FNomsVides cache never outlives a change made to
    // the base between two calls. Criteres is passed by reference: what the extraction computes in
    // it, such as AvecPlage, can be read afterwards. The mode stays in the state until the next
    // call.
    void Extraire(int32_t AMode)
    {
        E_.Etat.ModeExtraction = AMode;
        TExtractionCoursCriteres(E_.Contexte, Criteres).ExtraireCoursSelonCriteres();
    }
    // A parent and its children, one per state and place (NONPLACE for an unplaced child).
    uint32_t Famille(std::initializer_list<std::pair<E, uint32_t>> AFils, std::vector<uint32_t>* AEnfants = nullptr)
    {
        // The parent itself is unplaced, so whatever placement makes a family match has to come
        // from its children.
        const uint32_t pere = Cours([](TypeCours& c) {
            c.ParenteCours = P::CoursPere;
            c.Etat = E::APoser;
        });
        for (const auto& [etat, place] : AFils) {
            // A structured binding cannot be captured directly by a lambda in C++17, hence the two
            // renamed copies. Being built by Cours, a child also has Durand and the class.
            const uint32_t fils = Cours([etatFils = etat, placeFils = place](TypeCours& c) {
                c.ParenteCours = P::CoursFils;
                c.Etat = etatFils;
                c.Place = placeFils;
            });
            F.Parente(pere, fils);
            // The children are appended in the order of AFils, so AEnfants[1] is the second pair
            // of the list.
            if (AEnfants)
                AEnfants->push_back(fils);
        }
        return pere;
    }

    // F has to stay declared before E_, which is built from its base: members are initialised in
    // the order of their declaration.
    test::TBaseEssaiVide F;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> E_{*F.Base};
    TCriteresExtractionCours Criteres;
    uint32_t Durand = 0, Martin = 0, Classe = 0, Maths = 0, Latin = 0, TP = 0, TD = 0, GroupeA = 0, GroupeB = 0;
    uint32_t PonderationCourante = 0, AutrePonderation = 0, Nord = 0, Sud = 0, Dupont = 0, Durif = 0;
    uint32_t Licence = 0, Master = 0;
};

// One criterion with a course it admits and a course it refuses. An empty Admis or Refuse leaves
// the default course of Cours as it is. The number that opens Nom is used by the test, which looks
// for "1 ", "14 " and "17 " to prepare those cases differently; the space counts, since "1" alone
// would also catch "10" to "17".
struct TCasCritere
{
    const char* Nom;
    std::function<void(TCriteresExtractionCours&)> Critere;
    std::function<void(TypeCours&)> Admis;
    std::function<void(TypeCours&)> Refuse;
};

// Each case should differ from the default criteria by its own criterion, and its two courses by
// the one property that criterion reads; a refusal then has a single possible cause.
TEST_F(ExtractionCoursCriteres, ChaqueCritereAdmetUnCoursEtEnRefuseUnAutre)
{
    const auto mobile = [](TypeCours& c) { c.CoursMobile = true; };
    const TCasCritere cas[] = {
        {"1 non fractionnés", [](auto& k) { k.AvecNonFractionnes = false; },
         [](TypeCours& c) { c.ParenteCours = P::CoursFils; }, {}},
        {"2 place fixe mobile", [](auto& k) { k.FixeMobiles = false; },
         [](TypeCours& c) { c.Fractionnement = TypeGenreFractionnement::NonFractionnable; },
         [](TypeCours& c) {
             // Both courses of this case cannot be split; the mobile flag is the sole difference,
             // so it is what FixeMobiles = false refuses.
             c.Fractionnement = TypeGenreFractionnement::NonFractionnable;
             c.CoursMobile = true;
         }},
        {"2 place variable cumulable", [](auto& k) { k.VariableCumulables = false; }, mobile,
         [](TypeCours& c) {
             // The admitted course is mobile as well, but without superposition: being
             // superposable is what makes the refusal here.
             c.Fractionnement = TypeGenreFractionnement::Superposable;
             c.CoursMobile = true;
         }},
        // A superposable course that is not mobile shows as mobile on the sheet.
        {"2 place variable mobile", [](auto& k) { k.VariableMobiles = false; }, {},
         [](TypeCours& c) { c.Fractionnement = TypeGenreFractionnement::Superposable; }},
        {"2 non plaçable sans filtre", [](auto& k) { k.SansFiltrePlacement = false; }, {},
         [](TypeCours& c) { c.Etat = E::NonPlacable; }},
        {"4 semaines", [](auto& k) { k.DomaineExtraction = test::TBaseEssaiVide::Semaines(1, 10); },
         [](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = test::TBaseEssaiVide::Semaines(5, 20); },
         [](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = test::TBaseEssaiVide::Semaines(30, 40); }},
        {"4 semaines potentielles", [](auto& k) { k.DomaineExtraction = test::TBaseEssaiVide::Semaines(1, 10); },
         [](TypeCours& c) {
             // With no effective week, the potential weeks decide: 5 to 20 meets the extraction's
             // 1 to 10, while 30 to 40 below does not.
             c.DomaineCours = DomaineVide;
             c.DomainePotentiel = test::TBaseEssaiVide::Semaines(5, 20);
         },
         [](TypeCours& c) {
             c.DomaineCours = DomaineVide;
             c.DomainePotentiel = test::TBaseEssaiVide::Semaines(30, 40);
         }},
        {"5 durée", [](auto& k) {
             // Cours gives a duration of 2, so the default course is admitted and the one of 3
             // refused.
             k.AvecDuree = true;
             k.Fiche.DureeDesCours = 2;
         },
         {}, [](TypeCours& c) { c.Duree = 3; }},
        {"6 matières", [&](auto& k) { k.Fiche.Rubriques = {{R::RubMatiere, 0}, {R::RubMatiere, Maths}}; }, {},
         [&](TypeCours& c) { c.NumeroMatiere = Latin; }},
        {"7 états", [](auto& k) { k.AvecNonPlaces = false; }, {},
         [](TypeCours& c) { c.Etat = E::APoser; }},
        {"7 aucun état coché", [](auto& k) {
             // With no state ticked the state criterion restricts nothing: even a failed course
             // passes. It would then have no course to refuse, so the duration is added to turn
             // one away.
             k.AvecVerrouilles = k.AvecPlaces = k.AvecNonPlaces = k.AvecNonPlacables = k.AvecEnEchec = false;
             k.AvecDuree = true;
             k.Fiche.DureeDesCours = 2;
         },
         [](TypeCours& c) { c.Etat = E::EnEchec; }, [](TypeCours& c) { c.Duree = 1; }},
        {"8 types", [&](auto& k) {
             k.AvecTypologies = true;
             k.TypologiesChoisies = {TP};
         },
         [&](TypeCours& c) { c.NumeroTypologie = TP; }, [&](TypeCours& c) { c.NumeroTypologie = TD; }},
        {"10 regroupements", [&](auto& k) {
             k.AvecRegroupements = true;
             k.RegroupementsChoisis = {GroupeA};
         },
         [&](TypeCours& c) { c.NumeroRegroupement = GroupeA; }, [&](TypeCours& c) { c.NumeroRegroupement = GroupeB; }},
        {"11 pondération", [&](auto& k) {
             // The chosen weighting is the base's current one; the refused course carries the
             // other, created in SetUp.
             k.AvecPonderation = true;
             k.NumeroPonderation = PonderationCourante;
         },
         [&](TypeCours& c) { c.NumeroPonderation = PonderationCourante; },
         [&](TypeCours& c) { c.NumeroPonderation = AutrePonderation; }},
        {"12 propriétaire", [](auto& k) { k.NomProprietaire = QStringLiteral("dupont"); },
         [&](TypeCours& c) { c.Proprietaire = Dupont; }, [&](TypeCours& c) { c.Proprietaire = Durif; }},
        {"13 accès", [&](auto& k) { k.UtilisateurAcces = Durif; }, [&](TypeCours& c) { c.Proprietaire = Dupont; },
         [&](TypeCours& c) {
             // Dupont owns both courses and Durif is the user whose access is tested. Ownership by
             // someone else is not enough to refuse; the protection is.
             c.Proprietaire = Dupont;
             c.Protection = TypeProtectionAcces::AccesProtege;
         }},
        {"14 enseignants", [](auto& k) { k.NombreMinProfesseurs = 1; }, {},
         [&](TypeCours& c) { c.NumeroMatiere = 0; }}, // its teacher is taken away below
        {"15 plage", [](auto& k) { k.Fiche.DisponibilitesFiche = Places({2, 3}); }, {},
         [](TypeCours& c) { c.Etat = E::APoser; }},
        {"16 sites", [&](auto& k) { k.Sites.AjouterSiteExtraction(Nord); },
         [&](TypeCours& c) { c.NumeroSite = Nord; }, [&](TypeCours& c) { c.NumeroSite = Sud; }},
        {"17 ressources de la fiche", [&](auto& k) {
             // A line numbered 0 is the heading of its kind and asks for nothing; Martin is the
             // one resource requested. Both courses have Durand, so the relation added to the
             // admitted course makes the difference.
             k.Fiche.Rubriques = {{R::RubMatiere, 0}, {R::RubProfesseur, 0}, {R::RubProfesseur, Martin}};
         },
         {}, {}}, // the admitted course gets Martin below
    };
    // Courses of earlier cases stay in the base and are walked again by each extraction, but a
    // case looks only at the two it has just created.
    for (const TCasCritere& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The criteria start again from their defaults, otherwise a case would inherit the
        // restrictions of the ones before it. The empty grid has to be set again too, as in SetUp.
        Criteres = TCriteresExtractionCours();
        Criteres.Fiche.DisponibilitesFiche = Places({});
        c.Critere(Criteres);
        // Case 1 opposes a family to a simple course, so it needs a parent and child really linked
        // in the base; the mark is read on the parent.
        uint32_t admis = 0;
        if (QString::fromUtf8(c.Nom).startsWith(QStringLiteral("1 ")))
            admis = Famille({{E::Pose, 2}});
        else
            admis = Cours(c.Admis);
        const uint32_t refuse = Cours(c.Refuse);
        // Case 14 needs a course without a teacher, and Cours adds Durand after Refuse has run, so
        // the relation can be removed only at this point.
        if (QString::fromUtf8(c.Nom).startsWith(QStringLiteral("14 ")))
            for (uint32_t r : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(refuse))
                if (F.Base->XiRelationCours()->Get(r).NumeroRessource == Durand)
                    F.Base->XiRelationCours()->DetruireCS(r);
        if (QString::fromUtf8(c.Nom).startsWith(QStringLiteral("17 ")))
            F.RelationCours(admis, Martin, DomainePlein);
        // Clears the marks left by the previous case, so that a mark seen below comes from this
        // extraction.
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            Marquer(n, false);
        Extraire(cModeExtractionRemplacer);
        EXPECT_TRUE(Extrait(admis));
        EXPECT_FALSE(Extrait(refuse));
    }
}

TEST_F(ExtractionCoursCriteres, LesSousFamillesUneOuToutes)
{
    const uint32_t deux = Cours(), licence = Cours(), aucune = Cours();
    // Three levels of membership: both sub-families, one of them, none.
    Classer(deux, Licence);
    Classer(deux, Master);
    Classer(licence, Licence);
    Criteres.AvecFamilles = true;
    Criteres.SousFamillesChoisies = {Licence, Master};
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(deux));
    EXPECT_TRUE(Extrait(licence));
    EXPECT_FALSE(Extrait(aucune));
    // One chosen sub-family was enough until here; now each of the two is required, and the course
    // classed in Licence alone drops out.
    Criteres.AuMoinsUneSousFamille = false;
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(deux));
    EXPECT_FALSE(Extrait(licence));
}

TEST_F(ExtractionCoursCriteres, EnleverNeDemarqueQueLesMarquesQuiCorrespondent)
{
    std::vector<uint32_t> enfants;
    const uint32_t pere = Famille({{E::Pose, 2}, {E::APoser, 0}}, &enfants);
    const uint32_t marquePose = Cours(), marqueNonPose = Cours([](TypeCours& c) { c.Etat = E::APoser; });
    const uint32_t nonMarque = Cours();
    // Everything is marked except nonMarque, which matches the criteria as well as marquePose
    // does: the mark alone separates them.
    for (uint32_t n : {pere, enfants[0], enfants[1], marquePose, marqueNonPose})
        Marquer(n, true);
    // Of the five states, just the placed one stays ticked. The family matches through its first
    // child, placed at 2, although the parent and the second child are unplaced; marqueNonPose
    // does not match and so keeps its mark.
    Criteres.AvecNonPlaces = false;
    Criteres.AvecNonPlacables = Criteres.AvecEnEchec = Criteres.AvecVerrouilles = false;
    // An unmarked course is not even looked at: a course cursor left on it would show it.
    F.Base->XiCours()->_Courant()->Acceder(nonMarque);
    Extraire(cModeExtractionEnlever);
    EXPECT_FALSE(Extrait(pere));
    EXPECT_FALSE(Extrait(enfants[0]));
    EXPECT_FALSE(Extrait(enfants[1])) << "the family goes as a whole";
    EXPECT_FALSE(Extrait(marquePose));
    EXPECT_TRUE(Extrait(marqueNonPose));
    EXPECT_FALSE(Extrait(nonMarque));
    Marquer(nonMarque, true);
    Extraire(cModeExtractionEnlever);
    EXPECT_FALSE(Extrait(nonMarque)) << "a marked course that matches is unmarked";
    EXPECT_TRUE(Extrait(marqueNonPose));
    // The cursor is still where the test put it before the two extractions: the walk moves it and
    // has to restore it.
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), nonMarque);
}

// Under the limit, replacing can only take marks away: a marked course that matches keeps its
// mark, a marked one that does not loses it, and an unmarked one is left out even if it matches.
TEST_F(ExtractionCoursCriteres, LimiterAuxExtraitsNeMarqueJamaisRienDeNouveau)
{
    const uint32_t marque = Cours(), libre = Cours(), refuse = Cours([](TypeCours& c) { c.Etat = E::APoser; });
    Marquer(marque, true);
    Marquer(refuse, true);
    Criteres.AvecNonPlaces = false;
    E_.Etat.LimiterAuxExtraits = true;
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(marque));
    EXPECT_FALSE(Extrait(libre));
    EXPECT_FALSE(Extrait(refuse));
    // Adding ignores the limit.
    Extraire(cModeExtractionAjouter);
    EXPECT_TRUE(Extrait(libre));
}

TEST_F(ExtractionCoursCriteres, UnePlageNeRetientQueDesCoursPlacesEtSelonLeChevauchement)
{
    // Of its three places only place 3 is in the grid below, which tells overlapping apart from
    // lying entirely inside.
    const uint32_t trois = Cours([](TypeCours& c) { c.Duree = 3; }); // places 2, 3 and 4
    const uint32_t impose = Cours([](TypeCours& c) {
        c.Etat = E::Impose;
        c.Place = 3;
        c.Duree = 1;
    });
    // This course and the next hold place 3, which is in the grid, but their state is not a placed
    // one: the place number alone must not admit them.
    const uint32_t nonPlace = Cours([](TypeCours& c) { c.Etat = E::APoser; c.Place = 3; });
    const uint32_t echec = Cours([](TypeCours& c) { c.Etat = E::EnEchec; c.Place = 3; });
    Criteres.Fiche.DisponibilitesFiche = Places({3});
    Extraire(cModeExtractionRemplacer);
    // AvecPlage was not set by the test; the extraction derives it from the grid, true as soon as
    // a place is chosen.
    EXPECT_TRUE(Criteres.AvecPlage);
    EXPECT_TRUE(Extrait(trois)) << "overlapping the range";
    EXPECT_TRUE(Extrait(impose));
    EXPECT_FALSE(Extrait(nonPlace));
    EXPECT_FALSE(Extrait(echec));
    Criteres.EntierementDansPlage = true;
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(trois)) << "not wholly in the range";
    EXPECT_TRUE(Extrait(impose));

    // EntierementDansPlage is still true here. It has no effect once the grid is empty, since
    // AvecPlage goes back to false.
    Criteres.Fiche.DisponibilitesFiche = Places({});
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Criteres.AvecPlage);
    EXPECT_TRUE(Extrait(nonPlace)) << "no range, no restriction";
}

// With place 2 chosen, one placed child in the range is enough to mark its whole family, unplaced
// brother included. A family with no placed child, or whose child is at place 40, stays out.
TEST_F(ExtractionCoursCriteres, UnPereSuitSesEnfantsDansLaPlage)
{
    std::vector<uint32_t> places, nonPlaces;
    const uint32_t pereNonPlace = Famille({{E::APoser, 0}, {E::APoser, 0}}, &nonPlaces);
    const uint32_t perePlace = Famille({{E::APoser, 0}, {E::Pose, 2}}, &places);
    const uint32_t pereAilleurs = Famille({{E::Pose, 40}});
    Criteres.Fiche.DisponibilitesFiche = Places({2});
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(pereNonPlace));
    EXPECT_FALSE(Extrait(nonPlaces[0]));
    EXPECT_TRUE(Extrait(perePlace));
    EXPECT_TRUE(Extrait(places[0])) << "the whole family is marked";
    EXPECT_TRUE(Extrait(places[1]));
    EXPECT_FALSE(Extrait(pereAilleurs));
}

TEST_F(ExtractionCoursCriteres, DesSitesIncoherentsNePassentQueSansSite)
{
    const uint32_t nord = Cours([&](TypeCours& c) { c.NumeroSite = Nord; });
    const uint32_t sans = Cours();
    Criteres.Sites.AjouterSiteExtraction(0);
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(nord));
    EXPECT_TRUE(Extrait(sans)) << "site 0 stands for no site";
    // The reset clears the sites and also the "no site" flag, so the flag has to be set after it.
    Criteres.Sites.InitialiserSitesExtraction();
    Criteres.Sites.SetSansSiteExtraction(true);
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(nord)) << "coherent sites need a chosen site";
    EXPECT_FALSE(Extrait(sans));
}

// A sheet holding headings alone, each with number 0, must not restrict anything, not even in the
// mode that requires all the resources, where a course without resources could easily fail.
TEST_F(ExtractionCoursCriteres, LaFicheSansRessourceAdmetToutQuelsQueSoientSesTitres)
{
    const uint32_t avec = Cours(), sans = Cours();
    for (uint32_t r : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(sans))
        F.Base->XiRelationCours()->DetruireCS(r);
    // Six or seven headings, for a user who may consult teachers or not.
    for (const bool professeurs : {false, true}) {
        for (const bool toutes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "professeurs " << professeurs << " toutes " << toutes);
            // The list is assigned anew at each turn, so the teacher heading pushed below does not
            // pile up.
            Criteres.Fiche.Rubriques = {{R::RubMatiere, 0}, {R::RubGroupe, 0}, {R::RubClasse, 0}, {R::RubTD, 0},
                                        {R::RubOption, 0}, {R::RubSalle, 0}, {R::RubSalleDemande, 0}};
            if (professeurs)
                Criteres.Fiche.Rubriques.push_back({R::RubProfesseur, 0});
            Criteres.ToutesLesRessources = toutes;
            Extraire(cModeExtractionRemplacer);
            EXPECT_TRUE(Extrait(avec));
            EXPECT_TRUE(Extrait(sans));
        }
    }
}

TEST_F(ExtractionCoursCriteres, LesRessourcesDeLaFicheUneOuToutes)
{
    const uint32_t durand = Cours(); // Durand and the class
    const uint32_t martin = Cours();
    for (uint32_t r : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(martin))
        if (F.Base->XiRelationCours()->Get(r).NumeroRessource == Durand)
            F.Base->XiRelationCours()->DetruireCS(r);
    // This course has Martin without Durand, the other Durand without Martin: each satisfies "one
    // of them", neither "all of them". Martin's relation covers weeks 1 to 10 only, which serves
    // at the end of the test.
    F.RelationCours(martin, Martin, test::TBaseEssaiVide::Semaines(1, 10));
    Criteres.Fiche.Rubriques = {{R::RubProfesseur, 0}, {R::RubProfesseur, Durand}, {R::RubProfesseur, Martin}};
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(durand));
    EXPECT_TRUE(Extrait(martin));
    Criteres.ToutesLesRessources = true;
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(durand));
    EXPECT_FALSE(Extrait(martin));
    // Martin's weeks must meet the weeks of the extraction.
    Criteres.Fiche.Rubriques = {{R::RubProfesseur, 0}, {R::RubProfesseur, Martin}};
    // The course itself runs the whole year and meets weeks 20 to 30; it is refused because
    // Martin's weeks 1 to 10 do not. With 5 to 30 they share weeks 5 to 10. ToutesLesRessources is
    // still set, but with one resource asked for it changes nothing.
    Criteres.DomaineExtraction = test::TBaseEssaiVide::Semaines(20, 30);
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(martin));
    Criteres.DomaineExtraction = test::TBaseEssaiVide::Semaines(5, 30);
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(martin));
}

// The course keeps Maths as its own subject. It matches Latin through its class, for which the
// relation replaces Maths by Latin.
TEST_F(ExtractionCoursCriteres, UneMatierePersonnelleVautLaMatiereDeLaFiche)
{
    const uint32_t cours = Cours();
    F.RelationMatiere(Classe, Maths, Latin);
    Criteres.Fiche.Rubriques = {{R::RubMatiere, 0}, {R::RubMatiere, Latin}};
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(cours));
}

TEST_F(ExtractionCoursCriteres, DesSallesDeSitesDifferentsLesMemesSemainesNePassentQueSansSite)
{
    // A room is created without choosing its site, then rewritten with it.
    const auto salle = [&](const QString& ANom, uint32_t ASite) {
        const uint32_t s = F.Salle(ANom);
        TypeRessource r = F.Base->XiRessource()->Get(s);
        r.NumeroSite = ASite;
        F.Base->XiRessource()->ModifierArticle(s, r);
        return s;
    };
    const uint32_t nord = salle(QStringLiteral("N1"), Nord), sud = salle(QStringLiteral("S1"), Sud);
    // The two rooms are taken for the same weeks, all of them, at two different sites: the course
    // has no single site to compare with Nord, even though one of its rooms is there.
    const uint32_t incoherent = Cours();
    F.RelationCours(incoherent, nord, DomainePlein);
    F.RelationCours(incoherent, sud, DomainePlein);
    const uint32_t auNord = Cours();
    F.RelationCours(auNord, nord, DomainePlein);
    Criteres.Sites.AjouterSiteExtraction(Nord);
    Extraire(cModeExtractionRemplacer);
    EXPECT_FALSE(Extrait(incoherent));
    EXPECT_TRUE(Extrait(auNord)) << "the site of its room";
    // Nord remains chosen: the flag adds the incoherent course without taking away the one whose
    // site is known.
    Criteres.Sites.SetSansSiteExtraction(true);
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(incoherent));
    EXPECT_TRUE(Extrait(auNord));

    // A room without site brings no site: the course stands with those of site 0.
    const uint32_t sansSite = Cours();
    F.RelationCours(sansSite, salle(QStringLiteral("X1"), 0), DomainePlein);
    Criteres.Sites.InitialiserSitesExtraction();
    Criteres.Sites.AjouterSiteExtraction(0);
    Extraire(cModeExtractionRemplacer);
    EXPECT_TRUE(Extrait(sansSite));
    EXPECT_FALSE(Extrait(auNord));
}

// The choice behaves as a set: 5 added twice counts once, and the walk gives 0 then 5, in
// ascending order and not in the order of the additions. Site 0 is a choice like another, distinct
// from the "no site" flag, which is not counted.
TEST(ChoixSitesExtraction, AjoutRetraitEtParcours)
{
    TChoixSitesExtraction s;
    s.AjouterSiteExtraction(5);
    s.AjouterSiteExtraction(0);
    s.AjouterSiteExtraction(5);
    s.SetSansSiteExtraction(true);
    EXPECT_EQ(s.NombreSitesExtraction(), 2u);
    EXPECT_TRUE(s.SiteExtractionChoisi(0));
    std::vector<uint32_t> vus;
    // The walk starts from -1 and returns there when no site is left, so the same variable can
    // begin another walk.
    int32_t position = -1;
    uint32_t site = 0;
    while (s.SiteExtractionSuivant(position, site))
        vus.push_back(site);
    EXPECT_EQ(vus, (std::vector<uint32_t>{0, 5}));
    EXPECT_EQ(position, -1);
    s.EnleverSiteExtraction(0);
    EXPECT_FALSE(s.SiteExtractionChoisi(0));
    s.InitialiserSitesExtraction();
    EXPECT_EQ(s.NombreSitesExtraction(), 0u);
    EXPECT_FALSE(s.GetSansSiteExtraction());
}

} // namespace
} // namespace orv
