// The lines of the course creation from a cursus over a small built base: the proposals, the
// gap, the checks, the order, adding and removing lines, the period text and the week edits.

#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"

#include "runtime/testing/TraductionsEssai.h"

#include "screens/cursus/creation/testing/BaseCreationCoursDuCursusEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// Runs the line builder over a small built base and shares the CM type, the translations and two
// lookups among the cases. Durations are in hundredths of an hour: 150 is 1 h 30 and 3000 is 30 h,
// so one CM proposal for 30 h has 20 sessions. A case must fill the base before it calls
// ConstruireLignes, because the lines are computed from what the base then holds.
class LignesCreationCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts compared below come from these four entries. The assertion stops the set-up
        // when loading fails, so that no case runs on untranslated keys.
        ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"},
                                         {"EcrLstCreationCoursDuCursusPerso", "Perso"},
                                         {"SupConstSemaine(s)", "semaine(s)"},
                                         {"SupConstPériode_14", "Période 1"}}));
        CM = F.Type(QStringLiteral("CM"), 3); // 1 h 30 at 2 places an hour
    }
    // Gathers the lines of one level in list order, so index 0 is the first one displayed. The
    // vector is a snapshot of pointers into the list: a line added afterwards is not in it, and a
    // case that adds one has to call this again.
    std::vector<const TAffichageCreationCoursDuCursus*> DuNiveau(const TLignesCreationCoursDuCursus& ALignes,
                                                                 uint32_t ANiveau) const
    {
        std::vector<const TAffichageCreationCoursDuCursus*> v;
        for (int32_t i = 0; i < ALignes.Liste().NbElement(); ++i)
            if (ALignes.Liste().AccederAuIemeElement(i)->Niveau == ANiveau)
                v.push_back(ALignes.Liste().AccederAuIemeElement(i));
        return v;
    }
    int32_t Indice(const TLignesCreationCoursDuCursus& ALignes, const TAffichageCreationCoursDuCursus* ALigne) const
    {
        // RangDeLElement counts from 1 while the list's accessors and the line commands count from
        // 0.
        return ALignes.Liste().RangDeLElement(ALigne) - 1;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseCreationCoursDuCursusEssai F;
    uint32_t CM = 0;
};

// The session count is what is still missing divided by the session length, rounded down. When
// that gives nothing but the type has a length, one session is still proposed, and the flag at 0
// tells it apart from a real need.
TEST(CalculerNbSeance, TronqueEtRepliSurUneSeance)
{
    // With 3000 due and 1500 existing, 1500 / 150 gives 10. With 2900 existing only 100 is
    // missing, less than one session, so the count falls back to 1 with the flag at 0. 1000 / 150
    // is cut to 6. A length of 0 gives 0 sessions instead of a division.
    struct Cas
    {
        const char* Nom;
        int32_t Quotite, DureeCursus, Existant, DureeSeance;
        int32_t NbSeance, ExCours;
    };
    for (const Cas& c : {Cas{"30 h en 1 h 30", 3000, 3000, 0, 150, 20, 1},
                         Cas{"le manque plus petit que l'apport", 3000, 3000, 1500, 150, 10, 1},
                         Cas{"moins d'une séance", 3000, 3000, 2900, 150, 1, 0},
                         Cas{"rien ne manque", 3000, 3000, 3000, 150, 1, 0},
                         Cas{"surplus", 3000, 3000, 4500, 150, 1, 0},
                         Cas{"troncature", 1000, 1000, 0, 150, 6, 1},
                         Cas{"type sans durée", 3000, 3000, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.Nom);
        // Starts at 1 so that the cases expecting 0 prove that the function writes the flag.
        int32_t ex = 1;
        EXPECT_EQ(CalculerNbSeance(c.Quotite, c.DureeCursus, c.Existant, ex, c.DureeSeance), c.NbSeance);
        EXPECT_EQ(ex, c.ExCours);
    }
}

// Checks each proposal from the quota and the existing courses through to the subject line's gap,
// which is existing plus checked totals minus the duration due. An unchecked line keeps its own
// total but adds nothing to the gap.
TEST_F(LignesCreationCours, PropositionSelonLesCoursExistants)
{
    struct Cas
    {
        const char* Nom;
        uint32_t DureeExistant;  // places of the existing course
        uint32_t SemainesExistant;
        int32_t Quotite;
        int32_t DureeType;
        size_t LignesDeCours;
        bool Coche;
        int32_t NbSeance, Total, Ecart, SP, MB;
    };
    // In the 29 h case, 2 places over 29 weeks make 2900; one unchecked session has a total of
    // 150, yet the gap stays 2900 - 3000 = -100. In the 10000 case, 66 sessions make 9900, hence
    // -100, and 66 exceeds the 52 weeks, so the line is Cumulable. 7800 / 150 gives exactly 52,
    // one session a week, hence Determine.
    const Cas cas[] = {
        {"30 h sans cours", 0, 0, 3000, 3, 1, true, 20, 3000, 0, 0, MobiliteMobile},
        {"30 h déjà faites", 3, 20, 3000, 3, 0, false, 0, 0, 0, 0, 0},
        {"29 h déjà faites", 2, 29, 3000, 3, 1, false, 1, 150, -100, 0, MobiliteMobile},
        {"plus de séances que de semaines", 0, 0, 10000, 3, 1, true, 66, 9900, -100, 1, MobiliteCumulable},
        {"une séance par semaine", 0, 0, 7800, 3, 1, true, 52, 7800, 0, 0, MobiliteDetermine},
        {"type de durée nulle", 0, 0, 3000, 0, 1, false, 0, 0, -3000, 0, MobiliteMobile},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh base for each case: with the fixture's own, the courses and cursus of earlier
        // cases would add up in the later ones.
        test::TBaseCreationCoursDuCursusEssai f;
        const uint32_t type = f.Type(QStringLiteral("CM"), c.DureeType);
        f.Suivre(f.Promo, f.Cursus(QStringLiteral("L1")), 0, {{f.Maths, type, c.Quotite}});
        if (c.DureeExistant != 0)
            f.CoursExistant(f.Maths, type, c.DureeExistant, TBaseEssaiVide::Semaines(1, c.SemainesExistant));
        TLignesCreationCoursDuCursus l(f.Contexte());
        l.ConstruireLignes();
        ASSERT_TRUE(l.Liste().AuMoinsUneLigneDeNiveau2AEteCreee());
        ASSERT_EQ(DuNiveau(l, NiveauCursus).size(), 1u);
        const auto matieres = DuNiveau(l, NiveauMatiere);
        ASSERT_EQ(matieres.size(), 1u);
        const auto cours = DuNiveau(l, NiveauCours);
        ASSERT_EQ(cours.size(), c.LignesDeCours);
        // With the whole duration done, the subject line remains without a course line, unchecked
        // and with a gap of 0.
        if (cours.empty()) {
            EXPECT_FALSE(matieres[0]->EstCoche);
            // 3 places are 1 h 30, and 20 weeks of them make 3000, exactly the quota.
            EXPECT_EQ(matieres[0]->Ecart, c.Ecart);
            // The menu command forces one session, unchecked.
            const int32_t n = l.AjouterCours(Indice(l, matieres[0]));
            ASSERT_GE(n, 0);
            const TAffichageCreationCoursDuCursus* force = l.Liste().AccederAuIemeElement(n);
            EXPECT_TRUE(force->EstLigneDeCours());
            EXPECT_EQ(force->NbSeance, 1);
            EXPECT_FALSE(force->EstCoche);
            continue;
        }
        const TAffichageCreationCoursDuCursus& ligne = *cours[0];
        EXPECT_EQ(ligne.EstCoche, c.Coche);
        EXPECT_EQ(ligne.NbSeance, c.NbSeance);
        EXPECT_EQ(ligne.Total, c.Total);
        EXPECT_EQ(ligne.NbSemaine, 52);
        EXPECT_EQ(ligne.SP, c.SP);
        EXPECT_EQ(ligne.MB, c.MB);
        // The subject line has a single course line here, so it takes that line's check state and
        // its gap depends on that line alone.
        EXPECT_EQ(matieres[0]->Ecart, c.Ecart);
        EXPECT_EQ(matieres[0]->EstCoche, c.Coche);
        // Heading, subject line, course line.
        EXPECT_EQ(l.Liste().AccederAuIemeElement(0)->Niveau, NiveauCursus);
        EXPECT_EQ(l.Liste().AccederAuIemeElement(1)->Niveau, NiveauMatiere);
    }
}

// Courses of the original subject count for the personal subject linked to it, and parent courses
// do not count. Two courses of 10 weeks at 150 make 1500 + 1500 = 3000; counting the parent too
// would give 4500.
TEST_F(LignesCreationCours, CoursExistantsParMatierePersoEtSansLesPeres)
{
    const uint32_t perso = F.Matiere(QStringLiteral("Maths appliquées"));
    F.RelationMatiere(F.Promo, F.Physique, perso);
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{perso, CM, 6000}});
    F.CoursExistant(F.Physique, CM, 3, TBaseEssaiVide::Semaines(1, 10)); // 15 h as the personal subject
    F.CoursExistant(perso, CM, 3, TBaseEssaiVide::Semaines(1, 10));      // 15 h
    F.CoursExistant(perso, CM, 3, TBaseEssaiVide::Semaines(1, 10), TypeParenteCours::CoursPere);
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    const auto matieres = DuNiveau(l, NiveauMatiere);
    ASSERT_EQ(matieres.size(), 1u);
    EXPECT_EQ(matieres[0]->CoursExistant, 3000);
    EXPECT_EQ(matieres[0]->DureeCursus, 6000);
}

// When the same subject and type come in two periods, both subject lines show the sum due for the
// two, and one gap for both, while each keeps the total of its own period.
TEST_F(LignesCreationCours, DeuxPeriodesPartagentExistantDureeEtEcart)
{
    F.Calendrier({TBaseEssaiVide::Semaines(1, 26), TBaseEssaiVide::Semaines(27, 52)});
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("S1")), 1, {{F.Maths, CM, 1500}});
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("S2")), 2, {{F.Maths, CM, 1500}});
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    const auto matieres = DuNiveau(l, NiveauMatiere);
    const auto cours = DuNiveau(l, NiveauCours);
    ASSERT_EQ(matieres.size(), 2u);
    ASSERT_EQ(cours.size(), 2u);
    // Due: 1500 + 1500 = 3000 on both lines. The gap adds the checked totals of both periods, 1500
    // + 1500 - 3000 = 0, although each line shows a total of 1500.
    for (const auto* m : matieres) {
        EXPECT_EQ(m->DureeCursus, 3000);
        EXPECT_EQ(m->CoursExistant, 0);
        EXPECT_EQ(m->Total, 1500);
        EXPECT_EQ(m->Ecart, 0);
    }
    EXPECT_EQ(cours[0]->NumeroPeriode, 1u);
    EXPECT_EQ(cours[0]->NbSemaine, 26);
    EXPECT_EQ(cours[0]->NbSeance, 10);
    // A period without label of its own takes the default one; changed weeks give the personal form.
    EXPECT_EQ(l.StrPeriodeIemeElement(Indice(l, cours[0])), QStringLiteral("Période 1 (26 semaine(s))"));
    // DuNiveau returns const pointers, but the lines belong to the list and are edited in place,
    // so the cast gives access to the same object the list displays.
    auto* p1 = const_cast<TAffichageCreationCoursDuCursus*>(cours[0]);
    (void)l.ModifierSemaines({p1}, TBaseEssaiVide::Semaines(1, 20), DomaineVide);
    EXPECT_EQ(l.StrPeriodeIemeElement(Indice(l, cours[0])), QStringLiteral("Perso (20 semaine(s))"));
    // Puts the period's 26 weeks back by hand. The week count is a separate field and has to be
    // set together with the weeks.
    p1->DomainePot = TBaseEssaiVide::Semaines(1, 26);
    p1->NbSemaine = 26;

    // Unchecking the first period's course changes the gap of both subject lines.
    l.BasculerCoche(Indice(l, cours[0]));
    EXPECT_FALSE(matieres[0]->EstCoche);
    EXPECT_EQ(matieres[0]->Total, 0);
    EXPECT_EQ(matieres[1]->Total, 1500);
    // Only the second period's 1500 is still checked: 1500 - 3000 = -1500, on both lines.
    EXPECT_EQ(matieres[0]->Ecart, -1500);
    EXPECT_EQ(matieres[1]->Ecart, -1500);
}

// Follows the check state between a subject line and its course lines in both directions, with the
// total and gap recomputed at each step. The pointer to the subject line is kept across additions
// and removals, so these must leave the other line objects in place.
TEST_F(LignesCreationCours, CochesDeMatiereEtDeCours)
{
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    const TAffichageCreationCoursDuCursus* matiere = DuNiveau(l, NiveauMatiere)[0];
    // Adding from a course line gives another line under the same subject, again with 20 sessions
    // and checked: the total goes from 3000 to 6000.
    const int32_t deuxieme = l.AjouterCours(Indice(l, DuNiveau(l, NiveauCours)[0]));
    ASSERT_GE(deuxieme, 0);
    EXPECT_TRUE(matiere->EstCoche);
    EXPECT_EQ(matiere->Total, 6000);

    // One of two unchecked: the subject line turns grey; both unchecked: unchecked.
    const auto cours = DuNiveau(l, NiveauCours);
    l.BasculerCoche(Indice(l, cours[1]));
    EXPECT_TRUE(matiere->EstGrise);
    EXPECT_FALSE(matiere->EstCoche);
    EXPECT_EQ(matiere->Total, 3000);
    l.BasculerCoche(Indice(l, cours[0]));
    EXPECT_FALSE(matiere->EstGrise);
    EXPECT_FALSE(matiere->EstCoche);
    // Nothing checked and no existing course: 0 - 3000.
    EXPECT_EQ(matiere->Ecart, -3000);

    // The subject line checks all its course lines; headings do not change.
    l.BasculerCoche(Indice(l, matiere));
    EXPECT_TRUE(cours[0]->EstCoche && cours[1]->EstCoche);
    // Both lines are checked again, 6000 against 3000 due, so the gap becomes a surplus of 3000.
    EXPECT_EQ(matiere->Ecart, 3000);
    // Row 0 is the cursus heading, on which the toggle has no effect.
    l.BasculerCoche(0);
    EXPECT_FALSE(l.Liste().AccederAuIemeElement(0)->EstCoche);

    // Removing a line of a grey subject that leaves only checked lines checks it.
    l.BasculerCoche(Indice(l, cours[1]));
    ASSERT_TRUE(matiere->EstGrise);
    // The removed line was the unchecked one. Its pointer in the vector must not be used after
    // this call.
    l.SupprimerLigneDeCours(Indice(l, cours[1]));
    EXPECT_FALSE(matiere->EstGrise);
    EXPECT_TRUE(matiere->EstCoche);
    EXPECT_EQ(matiere->Total, 3000);
    // The line left carries the sort key of a first line.
    EXPECT_EQ(DuNiveau(l, NiveauCours)[0]->Tri2, QStringLiteral("1"));
}

// The sort key of the course lines is a number compared as text, so the tenth line comes right
// after the first and before the second.
TEST_F(LignesCreationCours, DixLignesSeTrientCommeDesTextes)
{
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    // Nine additions to the proposed line make ten. The first course line is looked up again at
    // each turn, because each addition changes the list.
    for (int i = 0; i < 9; ++i)
        ASSERT_GE(l.AjouterCours(Indice(l, DuNiveau(l, NiveauCours)[0])), 0);
    QStringList ordre;
    for (const auto* c : DuNiveau(l, NiveauCours))
        ordre << c->Tri2;
    EXPECT_EQ(ordre.join(QLatin1Char(',')), QStringLiteral("1,10,2,3,4,5,6,7,8,9"));
    // The subject line stays above its course lines however they are sorted.
    EXPECT_EQ(l.Liste().AccederAuIemeElement(1)->Niveau, NiveauMatiere);
}

TEST_F(LignesCreationCours, TexteDePeriodeEtSemainesModifiees)
{
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    // Rows are heading 0, subject 1, course 2.
    TAffichageCreationCoursDuCursus* c = l.Liste().AccederAuIemeElement(2);
    ASSERT_TRUE(c->EstLigneDeCours());
    EXPECT_EQ(l.StrPeriodeIemeElement(2), QStringLiteral("Toute l'année"));
    // Only course lines have a period text; the subject line gives an empty one.
    EXPECT_EQ(l.StrPeriodeIemeElement(1), QString());

    const TypeBilanSemaines b = l.ModifierSemaines({c}, TBaseEssaiVide::Semaines(1, 30), DomaineVide);
    // The line is Mobile with 20 sessions, which fit in 30 weeks, so neither refusal is reported.
    EXPECT_FALSE(b.MobileGarde || b.SemainesVides);
    EXPECT_EQ(c->NbSemaine, 30);
    EXPECT_EQ(l.StrPeriodeIemeElement(2), QStringLiteral("Perso (30 semaine(s))"));
}

// Covers editing the weeks of several lines at once, where a grey week is one that only some of
// them have, then the refusals and the effect of the mobility. The steps follow on from each
// other, so the weeks left by one are the start of the next.
TEST_F(LignesCreationCours, EditionDesSemainesSurPlusieursLignes)
{
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    ASSERT_GE(l.AjouterCours(2), 0);
    const auto cours = DuNiveau(l, NiveauCours);
    auto* a = const_cast<TAffichageCreationCoursDuCursus*>(cours[0]);
    auto* b = const_cast<TAffichageCreationCoursDuCursus*>(cours[1]);
    a->DomainePot = TBaseEssaiVide::Semaines(1, 30);
    b->DomainePot = TBaseEssaiVide::Semaines(1, 31);
    // The week counts are set with the weeks, since writing the weeks directly does not update
    // them.
    a->NbSemaine = 30;
    b->NbSemaine = 31;
    // Week 31 is grey (only b has it); the planner clears week 5 and week 31.
    TypeDomaine saisies = TBaseEssaiVide::Semaines(1, 30);
    // Weeks 1 to 30 without week 5, hence the 29 weeks expected below. Week 31 is absent although
    // it was grey, which means cleared for every line.
    TypeDomaine s(saisies.Masquee() & ~TBaseEssaiVide::SemainesDe({5}).Masquee());
    const TypeDomaine grisees = TBaseEssaiVide::SemainesDe({31});
    (void)l.ModifierSemaines({a, b}, s, grisees);
    EXPECT_EQ(a->DomainePot, s);
    EXPECT_EQ(b->DomainePot, s);
    EXPECT_EQ(a->NbSemaine, 29);

    // A grey week left as it was stays on the line that had it.
    b->DomainePot = TBaseEssaiVide::Semaines(1, 31);
    (void)l.ModifierSemaines({a, b}, TBaseEssaiVide::Semaines(1, 31), grisees);
    EXPECT_EQ(b->DomainePot, TBaseEssaiVide::Semaines(1, 31));
    // Week 31 was still set and grey, so line a, which lacked it, does not gain it. It only gets
    // week 5 back and ends with weeks 1 to 30.
    EXPECT_EQ(a->DomainePot, TypeDomaine(s.Masquee() | TBaseEssaiVide::SemainesDe({5}).Masquee()));

    // Empty weeks are refused: the lines keep theirs.
    const TypeDomaine avant = a->DomainePot;
    // Cumulable sets no limit of one session a week, so the refusal that follows comes from the
    // empty weeks alone.
    a->MB = MobiliteCumulable;
    EXPECT_TRUE(l.ModifierSemaines({a}, DomaineVide, DomaineVide).SemainesVides);
    EXPECT_EQ(a->DomainePot, avant);

    // A Mobile line of 20 sessions cannot go to 10 weeks.
    a->MB = MobiliteMobile;
    // 20 sessions need at least 20 weeks on a Mobile line. The edit is reported and the line keeps
    // its weeks.
    EXPECT_TRUE(l.ModifierSemaines({a}, TBaseEssaiVide::Semaines(1, 10), DomaineVide).MobileGarde);
    EXPECT_EQ(a->DomainePot, avant);

    // A Determine line going from 30 to 25 weeks gets 25 sessions and its total follows.
    a->MB = MobiliteDetermine;
    a->DomainePot = TBaseEssaiVide::Semaines(1, 30);
    // A Determine line has one session in each week, so both counts start equal.
    a->NbSemaine = a->NbSeance = 30;
    (void)l.ModifierSemaines({a}, TBaseEssaiVide::Semaines(1, 25), DomaineVide);
    EXPECT_EQ(a->NbSeance, 25);
    EXPECT_EQ(a->NbSemaine, 25);
    EXPECT_EQ(a->Total, 25 * 150);
}

// A typed session count is taken according to the line's mobility. Determine refuses it, since its
// count follows the weeks; Mobile ends at 12 when 15 are typed for 12 weeks; Cumulable takes 15;
// and a typed 0 becomes 1.
TEST_F(LignesCreationCours, SeancesSaisiesSelonLaMobilite)
{
    // The line is built by hand and is not in the list: AppliquerNbSeance works on the line it is
    // given.
    TAffichageCreationCoursDuCursus ligne;
    ligne.Niveau = NiveauCours;
    ligne.NbSemaine = 12;
    ligne.DureeSeance = 150;
    TLignesCreationCoursDuCursus l(F.Contexte());
    struct Cas
    {
        const char* Nom;
        int32_t MB, Valeur;
        bool Pris;
        int32_t NbSeance;
    };
    for (const Cas& c : {Cas{"Determine refusé", MobiliteDetermine, 15, false, 12},
                         Cas{"Mobile sans assez de semaines", MobiliteMobile, 15, true, 12},
                         Cas{"Mobile", MobiliteMobile, 10, true, 10},
                         Cas{"Cumulable", MobiliteCumulable, 15, true, 15},
                         Cas{"au moins une", MobiliteCumulable, 0, true, 1}}) {
        SCOPED_TRACE(c.Nom);
        ligne.MB = c.MB;
        // Back to 12 before each case, so that a count left by the previous one cannot pass for a
        // result.
        ligne.NbSeance = 12;
        EXPECT_EQ(l.AppliquerNbSeance(ligne, c.Valeur), c.Pris);
        EXPECT_EQ(ligne.NbSeance, c.NbSeance);
        EXPECT_EQ(ligne.Total, c.Pris ? c.NbSeance * 150 : ligne.Total);
    }
}

// The session and week counts limit what the placement dialog's answer can set. 12 sessions in 10
// weeks force Cumulable and SP 1 whatever was chosen. Determine is taken only for equal counts, 12
// and 12; with 12 sessions for 30 weeks the line ends Mobile.
TEST(ProprietesPlacement, ReglesApresLeDialogue)
{
    struct Cas
    {
        const char* Nom;
        int32_t NbSemaine, NbSeance;
        bool Variable;
        int32_t Mobilite;
        int32_t SP, MB;
    };
    for (const Cas& c : {Cas{"plus de séances que de semaines", 10, 12, false, MobiliteDetermine, 1, MobiliteCumulable},
                         Cas{"moins de séances: Determine refusé", 30, 12, false, MobiliteDetermine, 0, MobiliteMobile},
                         Cas{"autant: Determine pris", 12, 12, true, MobiliteDetermine, 1, MobiliteDetermine},
                         Cas{"Cumulable choisi", 30, 12, false, MobiliteCumulable, 0, MobiliteCumulable}}) {
        SCOPED_TRACE(c.Nom);
        TAffichageCreationCoursDuCursus l;
        l.Niveau = NiveauCours;
        l.NbSemaine = c.NbSemaine;
        l.NbSeance = c.NbSeance;
        // Mobile is the state before the call, which the refused Determine case must still show
        // afterwards.
        l.MB = MobiliteMobile;
        (void)TLignesCreationCoursDuCursus::AppliquerProprietesPlacement(l, c.Variable, c.Mobilite, false);
        EXPECT_EQ(l.SP, c.SP);
        EXPECT_EQ(l.MB, c.MB);
    }
}

TEST_F(LignesCreationCours, SansCursusPersonnaliseAucuneLigne)
{
    // The link between the resource and the cursus is written straight to the table, with only
    // these two fields set, instead of through Suivre. Such a link gives no line at all, not even
    // a heading.
    TypeRessourceCursus rc;
    F.Base->XiRessourceCursus()->InitialiserArticle(rc);
    rc.NumeroRessource = F.Promo;
    rc.NumeroCursus = F.Cursus(QStringLiteral("L1"));
    F.Base->XiRessourceCursus()->CreerCS(rc);
    TLignesCreationCoursDuCursus l(F.Contexte());
    l.ConstruireLignes();
    EXPECT_EQ(l.Liste().NbElement(), 0);
    EXPECT_FALSE(l.Liste().AuMoinsUneLigneDeNiveau2AEteCreee());
}

// The context carries the template's Ident while the lines hold its number, so the builder has to
// translate one into the other. An Ident that no template has gives 0, and the lines are still
// built.
TEST_F(LignesCreationCours, ModeleCourantDeLUtilisateur)
{
    const uint32_t modele = F.Modele(QStringLiteral("TP"));
    TypeModeleCours m;
    // Read back from the base because Ident is not the number returned on creation.
    ASSERT_TRUE(F.Base->XiModeleCours()->TryGet(modele, m));
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    TLignesCreationCoursDuCursus l(F.Contexte(m.Ident));
    l.ConstruireLignes();
    EXPECT_EQ(DuNiveau(l, NiveauCours)[0]->NumeroModeleCours, modele);
    TLignesCreationCoursDuCursus sans(F.Contexte(987654));
    sans.ConstruireLignes();
    EXPECT_EQ(DuNiveau(sans, NiveauCours)[0]->NumeroModeleCours, 0u);
}

} // namespace
} // namespace orv
