/*
 * Checks the grouping of courses under one parent, and the text made from the reasons against it.
 * The fixture holds a test base, an access table and the query object, and installs a factory that
 * builds wishes from the availability records of the courses. Tests create courses with the
 * helpers, pass their numbers to Verifier, and compare the reasons and the parent it returns. The
 * order of the numbers matters, because the first course is the reference. The text is tested
 * apart, without the fixture, since it needs nothing but a set of reasons.
 */
#include "timetable/requetes/RequetesCoursProtectionDemande.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Module.h"
#include "domain/cours/ProtectionCours.h"
#include "timetable/testing/RequetesEssai.h"
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;
using EFC = TypeEchecFusionCours;

// Wishes and unavailabilities as the availability records of the courses (kind and places),
// over the weeks given.
class TVoeuxParArticles : public TObjetInterfacable, public virtual IVoeuxEtIndispo
{
public:
    ORV_INTERFACES(TObjetInterfacable, IVoeuxEtIndispo)
    explicit TVoeuxParArticles(TXiDisponibiliteCours* ADisponibilites) : FDisponibilites(ADisponibilites) {}

    void RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, int32_t APositionMax,
                                  const TypeDomaine& ADomaine) override
    {
        // Refilling replaces the earlier content, so the object describes the last courses given.
        FArticles.clear();
        // APositionMax is the last position included, not a count: 0 takes the first course. The
        // second condition keeps the loop inside a shorter or empty list.
        for (int32_t i = 0; i <= APositionMax && i < int32_t(ACours.size()); ++i)
            for (uint32_t n : FDisponibilites->NumerosArticlesDeCoursNumero(ACours[size_t(i)])) {
                const TypeDisponibiliteCours d = FDisponibilites->Get(n);
                // Neither the record number nor the course number is kept, so records of two
                // different courses can compare equal. The multiset ignores their order but still
                // counts repeated records.
                FArticles.insert({int(d.Genre), d.PlaceDebut, d.PlaceFin});
            }
        FDomaine = ADomaine;
    }
    bool IdentiqueA(IVoeuxEtIndispo* AAutre) override
    {
        // The cast gives null for a null argument or another implementation, and both then count
        // as different.
        auto* autre = dynamic_cast<TVoeuxParArticles*>(AAutre);
        return autre && autre->FDomaine == FDomaine && autre->FArticles == FArticles;
    }

private:
    TXiDisponibiliteCours* FDisponibilites;
    std::multiset<std::tuple<int, uint32_t, uint32_t>> FArticles;
    TypeDomaine FDomaine;
};

// Courses to group, the access tables, and the wishes made by the records of the courses (the
// factory is process-wide: installed and removed here).
class RegroupementSousLePere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_cours();
        b.C.Preparer({&Protections});
        // The lambda holds this fixture's address, so it must not outlive the test.
        DefinirFabriqueVoeuxEtIndispo([this](TParametresTemps*, TRequetesCours*, TRequetesRessources*,
                                             TXiDisponibiliteCours* ADisponibilites, TXiDisponibiliteRessource*) {
            // Counts the objects made, which shows how often the query asks for wishes.
            ++VoeuxFaits;
            return IPtr<IVoeuxEtIndispo>(CreerPartage<TVoeuxParArticles>(ADisponibilites));
        });
    }
    // Runs after each test, failed assertions included, so the process-wide factory does not keep
    // calling into a destroyed fixture.
    void TearDown() override { DefinirFabriqueVoeuxEtIndispo(nullptr); }

    // AChangement runs last and can override the values set before it, such as the parentage or
    // the potential weeks, which otherwise equal the placed ones.
    uint32_t Simple(uint32_t ADebut, uint32_t AFin, const std::function<void(TypeCours&)>& AChangement = {})
    {
        return b.C.UnCours([&](TypeCours& c) {
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.DomaineCours = B::Semaines(ADebut, AFin);
            c.DomainePotentiel = c.DomaineCours;
            if (AChangement)
                AChangement(c);
        });
    }
    uint32_t Pere(uint32_t ADebut, uint32_t AFin)
    {
        return Simple(ADebut, AFin, [](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursPere; });
    }
    // The child must exist before it is linked, since the link needs its number.
    uint32_t Fils(uint32_t APere, uint32_t ADebut, uint32_t AFin)
    {
        const uint32_t f = Simple(ADebut, AFin, [](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursFils; });
        b.LierPere(APere, f);
        return f;
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = b.C.Cours->Get(ACours);
        AChangement(c);
        b.C.Cours->ModifierCS(ACours, c);
    }
    uint32_t CopieUtilisateur(const QString& ANom, uint32_t AGroupe = 0)
    {
        // The second field is the current count plus one, so copies created one after the other
        // get different values.
        TypeCopieUtilisateur c{0, b.C.R.Copies->NombreArticles() + 1, ANom, AGroupe};
        return b.C.R.Copies->CreerCS(c);
    }
    uint32_t CopieGroupe(const QString& ANom)
    {
        TypeCopieGroupeUtilisateur g{0, b.C.CopiesGroupes.NombreArticles() + 1, ANom};
        return b.C.CopiesGroupes.CreerCS(g);
    }
    // Gives a user or a group access to the course; AGenre tells which of the two tables ANumero
    // belongs to.
    void Proteger(uint32_t ACours, TypeGenreAdministre AGenre, uint32_t ANumero)
    {
        TypeProtectionCours p;
        p.NumeroCours = ACours;
        p.Administre = TypeAdministre{AGenre, ANumero};
        Protections.CreerCS(p);
    }
    // Adds a record that TVoeuxParArticles reads back. A course with such a record no longer
    // matches one without.
    void Indisponible(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin)
    {
        TypeDisponibiliteCours d;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.NumeroCours = ACours;
        d.PlaceDebut = APlaceDebut;
        d.PlaceFin = APlaceFin;
        b.DisponibilitesCours.CreerCS(d);
    }
    // The reasons and the parent found for the courses.
    std::pair<TypeEchecsFusionCours, uint32_t> Verifier(std::initializer_list<uint32_t> ACours)
    {
        // Starts with a reason already in the set, so an answer of EFC_OK alone also proves that
        // the query clears what it receives.
        TypeEchecsFusionCours echecs{EFC::EFC_ErreurMemePere};   // overwritten
        const uint32_t pere = Requetes.LesCoursPeuventEtreRegroupesSousLePere(TEMPLATE_ENSEMBLE<uint32_t>(ACours), echecs);
        return {echecs, pere};
    }

    // Declared before the members below, which take pointers into it: members are built in this
    // order and destroyed in reverse.
    TBaseRequetesEssai b;
    TXiProtectionCours Protections{&b.C.CopiesGroupes, b.C.R.Copies.get(), b.C.Cours.get()};
    // The reservation requests are null because the grouping check does not read them.
    TRequetesCoursProtectionDemande Requetes{b.C.Cours.get(), &Protections, nullptr, &b.Parente, b.C.Temps.get(),
                                             b.RequetesCours.get(), b.RequetesRessources.get(), &b.DisponibilitesCours,
                                             &b.DisponibilitesRessources};
    int VoeuxFaits = 0;
};

using EchecsFC = TypeEchecsFusionCours;

} // namespace

TEST_F(RegroupementSousLePere, FamillesEtSemaines)
{
    // The third course shares weeks 3 and 4 with the first, while the second starts right after
    // it, at week 5.
    const uint32_t a = Simple(1, 4), c = Simple(5, 8), chevauche = Simple(3, 6);
    // The children split their parent's weeks, 1-2 and 3-4, without overlapping each other.
    const uint32_t p = Pere(1, 4), f1 = Fils(p, 1, 2), f2 = Fils(p, 3, 4);
    const uint32_t q = Pere(10, 12), g1 = Fils(q, 10, 12);
    // The local course has weeks that no other course uses, so the reason it raises comes from its
    // persistence and not from its weeks.
    const uint32_t s = Simple(20, 22), local = Simple(30, 31, [](TypeCours& x) { x.Persistance = TypePersistance::epLocale; });

    struct Cas
    {
        const char* Nom;
        std::initializer_list<uint32_t> Cours;
        EchecsFC Attendu;
        uint32_t Pere;
    };
    // Children of two parents raise no overlap, since 1-4 and 10-12 are disjoint, and the parent
    // returned is the first one met. When the first course is absent the query returns before its
    // loop, so the lack of a simple course is not reported as well.
    const Cas cas[] = {
        {"un seul cours", {a}, {EFC::EFC_ErreurAutre}, 0},
        {"aucun cours", {}, {EFC::EFC_ErreurAutre}, 0},
        {"cours absent en tête", {999, 1000}, {EFC::EFC_ErreurAutre}, 0},
        {"simples disjoints", {a, c}, {EFC::EFC_OK}, 0},
        {"simples qui se chevauchent", {a, chevauche}, {EFC::EFC_ErreurDomaineNonCumulable}, 0},
        // Both stand for their parent, whose weeks meet themselves.
        {"fils du même père", {f1, f2}, {EFC::EFC_ErreurMemePere, EFC::EFC_ErreurDomaineNonCumulable}, p},
        {"fils de deux pères", {f1, g1}, {EFC::EFC_ErreurMemePere, EFC::EFC_ErreurPereDifferent}, p},
        {"simple et fils", {s, f1}, {EFC::EFC_OK}, p},
        {"un père et un simple", {p, s}, {EFC::EFC_OK}, p},
        {"cours local ignoré", {a, c, local}, {EFC::EFC_ErreurAutre}, 0},
        {"cours absent ignoré", {a, c, 999}, {EFC::EFC_ErreurAutre}, 0},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.Nom);
        // Reasons and parent are checked together, since a parent can be returned along with a
        // refusal.
        const auto [echecs, pere] = Verifier(x.Cours);
        EXPECT_EQ(echecs, x.Attendu);
        EXPECT_EQ(pere, x.Pere);
    }
}

TEST_F(RegroupementSousLePere, CoursSuperposablesPeuventSeChevaucher)
{
    auto superposable = [](TypeCours& c) { c.Fractionnement = TypeGenreFractionnement::Superposable; };
    // Weeks 3 and 4 are common to both. Both courses get the same splitting, otherwise the
    // difference itself would be reported.
    const uint32_t a = Simple(1, 4, superposable), b2 = Simple(3, 6, superposable);
    EXPECT_EQ(Verifier({a, b2}).first, EchecsFC{EFC::EFC_OK});

    // Potential weeks count as well as placed ones.
    const uint32_t c = Simple(10, 12), d = Simple(13, 14, [](TypeCours& x) { x.DomainePotentiel = B::Semaines(12, 14); });
    // The placed weeks 10-12 and 13-14 are disjoint; the overlap comes from week 12, added to the
    // potential weeks of the second course.
    EXPECT_EQ(Verifier({c, d}).first, EchecsFC{EFC::EFC_ErreurDomaineNonCumulable});
}

// Each row changes one characteristic of one course and expects exactly one reason, then makes the
// same change on the other course and expects agreement again.
TEST_F(RegroupementSousLePere, CaracteristiquesComparees)
{
    TypeRegroupementCours r;
    r.Nom = QStringLiteral("Langues");
    const uint32_t etiquette = b.C.Regroupements.CreerCS(r);
    // Created before the table because the rows capture these numbers by reference.
    const uint32_t alice = CopieUtilisateur(QStringLiteral("Alice")), groupe = CopieGroupe(QStringLiteral("Profs"));

    struct Cas
    {
        const char* Nom;
        std::function<void(uint32_t)> Changer;
        EchecsFC Attendu;
    };
    // Three rows lead to EFC_ErreurDroitsAcces, one for each part of that comparison: the
    // protection level, the users and the groups.
    const Cas cas[] = {
        {"mobilité", [&](uint32_t n) { Modifier(n, [](TypeCours& c) { c.CoursMobile = true; }); },
         {EFC::EFC_ErreurProprietesPlacement}},
        {"fractionnement",
         [&](uint32_t n) { Modifier(n, [](TypeCours& c) { c.Fractionnement = TypeGenreFractionnement::SansSuperposition; }); },
         {EFC::EFC_ErreurProprietesPlacement}},
        {"étiquette", [&](uint32_t n) { Modifier(n, [&](TypeCours& c) { c.NumeroRegroupement = etiquette; }); },
         {EFC::EFC_ErreurEtiquette}},
        {"propriétaire", [&](uint32_t n) { Modifier(n, [&](TypeCours& c) { c.Proprietaire = alice; }); },
         {EFC::EFC_ErreurProprietaire}},
        {"protection",
         [&](uint32_t n) { Modifier(n, [](TypeCours& c) { c.Protection = TypeProtectionAcces::AccesProtege; }); },
         {EFC::EFC_ErreurDroitsAcces}},
        {"utilisateur autorisé", [&](uint32_t n) { Proteger(n, TypeGenreAdministre::User, alice); },
         {EFC::EFC_ErreurDroitsAcces}},
        {"groupe autorisé", [&](uint32_t n) { Proteger(n, TypeGenreAdministre::Grp, groupe); },
         {EFC::EFC_ErreurDroitsAcces}},
        {"statut d'export",
         [&](uint32_t n) {
             Modifier(n, [](TypeCours& c) { c.StatusExportationLumerel = TypeStatusExportationLumerel::SLM_NonExporte; });
         },
         {EFC::EFC_ErreurStatutExportPN}},
        {"indisponibilité", [&](uint32_t n) { Indisponible(n, 2, 4); }, {EFC::EFC_ErreurVoeuxIndispos}},
    };
    uint32_t semaine = 1;
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.Nom);
        // Each pair is new and takes two neighbouring weeks, 1 and 2, then 3 and 4, so an overlap
        // cannot add a second reason.
        const uint32_t reference = Simple(semaine, semaine), autre = Simple(semaine + 1, semaine + 1);
        semaine += 2;
        // Checked before the change: the pair starts out alike, so the reason found next is due to
        // the change.
        EXPECT_EQ(Verifier({reference, autre}).first, EchecsFC{EFC::EFC_OK});
        x.Changer(autre);
        EXPECT_EQ(Verifier({reference, autre}).first, x.Attendu);
        // The same change on both makes them alike again.
        x.Changer(reference);
        EXPECT_EQ(Verifier({reference, autre}).first, EchecsFC{EFC::EFC_OK});
    }
}

TEST_F(RegroupementSousLePere, UnFilsSeCompareParSonPere)
{
    // The simple course, first, is the reference.
    const uint32_t s = Simple(5, 6), p = Pere(1, 4), f = Fils(p, 1, 2);
    Modifier(f, [](TypeCours& c) { c.CoursMobile = true; });   // the child's own setting does not count
    // The reference s is not mobile and neither is the parent, so the child's mobility goes
    // unseen. The parent's number comes back although the child was passed.
    EXPECT_EQ(Verifier({s, f}), std::make_pair(EchecsFC{EFC::EFC_OK}, p));
    Modifier(p, [](TypeCours& c) { c.CoursMobile = true; });
    // The same pair now differs through the parent, and the parent is still returned with the
    // refusal.
    EXPECT_EQ(Verifier({s, f}), std::make_pair(EchecsFC{EFC::EFC_ErreurProprietesPlacement}, p));
    // The parent's weeks stand for the child's: week 3 is the parent's, not the child's.
    Modifier(p, [](TypeCours& c) { c.CoursMobile = false; });
    // The child has weeks 1-2 and would not meet week 3; the parent's 1-4 does.
    Modifier(s, [](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = B::Semaines(3, 3); });
    EXPECT_EQ(Verifier({s, f}).first, EchecsFC{EFC::EFC_ErreurDomaineNonCumulable});
}

TEST_F(RegroupementSousLePere, SansFabriqueLesVoeuxNeSontPasCompares)
{
    const uint32_t a = Simple(1, 1), c = Simple(2, 2);
    // The one difference between the two courses, so the answer changes with the presence of the
    // factory alone.
    Indisponible(c, 2, 4);
    EXPECT_EQ(Verifier({a, c}).first, EchecsFC{EFC::EFC_ErreurVoeuxIndispos});
    EXPECT_EQ(VoeuxFaits, 3);   // the reference's, then each course's
    // With no factory the query gets no wishes object for its reference and leaves out the
    // comparison; the record on the second course is still in the base.
    DefinirFabriqueVoeuxEtIndispo(nullptr);
    EXPECT_EQ(Verifier({a, c}).first, EchecsFC{EFC::EFC_OK});
}

// Compares whole strings, so wording, order of the labels, separators and line ends are all fixed
// here.
TEST(EchecsFusionCours, Texte)
{
    const QString entete = QStringLiteral("Les cours à regrouper doivent :\r\n");
    const QString disjointes =
        QStringLiteral("- avoir des périodes cours disjointes (sauf s'ils sont cumulables)\r\n");
    struct Cas
    {
        EchecsFC Raisons;
        QString Texte;
    };
    // The rows list their reasons in an order other than that of the text in places: wishes come
    // first in one set and last in its line. In that row owner and access rights give a single
    // label, and EFC_ErreurAutre adds nothing. The rows with a parent reason show that the other
    // reasons in the set are dropped from the text.
    const Cas cas[] = {
        {{EFC::EFC_OK}, QString()},
        {{EFC::EFC_ErreurAutre}, QString()},
        {{EFC::EFC_ErreurPereDifferent, EFC::EFC_ErreurMemePere, EFC::EFC_ErreurEtiquette},
         QStringLiteral("Les cours sélectionnés appartiennent déjà à des pères différents.")},
        {{EFC::EFC_ErreurMemePere, EFC::EFC_ErreurDomaineNonCumulable},
         QStringLiteral("Les cours sélectionnés appartiennent déjà tous au même père.")},
        {{EFC::EFC_ErreurEtiquette, EFC::EFC_ErreurProprietaire, EFC::EFC_ErreurDomaineNonCumulable},
         entete + QStringLiteral("- avoir les mêmes caractéristiques : étiquette, accès\r\n") + disjointes},
        {{EFC::EFC_ErreurVoeuxIndispos, EFC::EFC_ErreurStatutExportPN, EFC::EFC_ErreurDroitsAcces,
          EFC::EFC_ErreurProprietaire, EFC::EFC_ErreurProprietesPlacement, EFC::EFC_ErreurAutre},
         entete +
             QStringLiteral("- avoir les mêmes caractéristiques : propriétés de placement, accès, statut d'export "
                            "vers LUMEREL, indisponibilités et voeux\r\n")},
        {{EFC::EFC_ErreurDomaineNonCumulable}, entete + disjointes},
    };
    for (const Cas& x : cas)
        EXPECT_EQ(StrEchecsFusionCours(x.Raisons), x.Texte);
}
