// The courses of a printed resource in the timetable as a list, over a small year starting on
// Monday 31 August 2026 (ten places a day, two an hour): which weeks a course keeps, how its
// rows are cut and sorted, where blocks start and what a block's duration says; and the
// options' keys.

#include "screens/impression/coursderessource/ListeCoursOZM.h"

#include "core/proprietes/Proprietes.h"
#include "screens/impression/coursderessource/OptionsOZM.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {

namespace {

constexpr uint32_t KProfOZM = 1;
constexpr uint32_t KPlacesJourOZM = 10;

// Builds a set of weeks from their numbers. Week 1 is the week of the source's first date, so {3,
// 4} covers 14 to 27 September.
TypeDomaine SemainesOZM(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

TypeDomaine AnneeOZM()
{
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

// A placed course of subject AMatiere on day AJour (1 Monday) at its first place.
TypeCoursTrouveOZM CoursPlaceOZM(uint32_t ANumero, TypeJourOV AJour, const TypeDomaine& ASemaines)
{
    TypeCoursTrouveOZM c;
    // The number also decides what TMondeListeOZM answers for the course: its subject, its
    // counterpart and its group.
    c.NumeroCours = ANumero;
    c.Etat = TypeEtatCours::Pose;
    // Places count from 0 through the week, so Monday starts at place 0, Tuesday at (2 - 1) * 10 =
    // 10 and Thursday at 30.
    c.Place = (AJour - 1) * KPlacesJourOZM;
    // Two places at two an hour make one hour in each week of the course, the unit that the
    // DureeDuBloc test adds up.
    c.Duree = 2;
    c.DomaineRessource = ASemaines;
    // Both sets of weeks start equal; the mobile cases then change DomainePotentiel alone, so that
    // a different result can only come from it.
    c.DomainePotentiel = ASemaines;
    return c;
}

// One list's source, options and data. The source's lambdas capture this and read Cours, Matieres
// and Feries when they are called, so a test may fill these after construction; a copied world
// would still answer from the first one.
struct TMondeListeOZM
{
    TMondeListeOZM()
    {
        // The origin of the week numbers: week n starts 7 * (n - 1) days later, so week 3 starts
        // on 14 September and week 5 on 28 September.
        Source.PremiereDate = EncodeDate(2026, 8, 31);
        Source.PlacesParJour = KPlacesJourOZM;
        Source.PlacesParHeure = 2;
        Source.RessourcesAssociees = [](TypeGenreListe, uint32_t ARessource, const TOptionsOZM&) {
            return std::vector<uint32_t>{ARessource};
        };
        // Gives back every course whatever the resource and weeks asked for, so the weeks and
        // courses dropped in the tests are dropped by the list and not here.
        Source.CoursDeRessource = [this](uint32_t, const TypeDomaine&) { return Cours; };
        Source.Matiere = [this](const TypeCoursTrouveOZM& ACours, uint32_t, bool, const TypeDomaine&) {
            // A course without an entry has subject 1; an entry of 0 stands for a subject that is
            // not printed and makes the list leave the course out.
            return Matieres.count(ACours.NumeroCours) ? Matieres.at(ACours.NumeroCours) : 1u;
        };
        Source.LibelleMatiere = [](uint32_t AMatiere, TypeRenduMatiere) {
            return AMatiere == 1 ? QStringLiteral("maths") : QStringLiteral("Anglais");
        };
        Source.RessourcesDuCours = [](const TypeCoursTrouveOZM& ACours, uint32_t, const TypeDomaine&) {
            TypeRessourcesLigneOZM r;
            // The same counterpart is given twice on purpose: course 1 answers {11, 11}, and its
            // row must hold 11 once.
            r.Ressources = {ACours.NumeroCours + 10, ACours.NumeroCours + 10};
            // Odd courses fall in group 101 and even ones in group 100, so courses 1 and 3 share a
            // group.
            r.Groupes = {ACours.NumeroCours % 2 + 100};
            return r;
        };
        // Holidays are compared as whole day numbers; the conversion to int drops any time of day,
        // as it does in Ferie.
        Source.EstFerie = [this](TDateTime ADate) { return Feries.count(int(ADate.Valeur())) != 0; };
        Options.Domaine = AnneeOZM();
    }

    // Builds a new list at each call, so a change of Options or Cours between two calls shows in
    // the next rows. The rows are returned by value because the list ends with the statement.
    std::vector<TypeInfosCoursListe> Lignes(bool AFeriesComptes = false)
    {
        return TListeCoursOZM(TypeGenreListe::GL_Professeur, KProfOZM, Options, Source, AFeriesComptes).Lignes();
    }
    // The year is fixed at 2026, which is enough for weeks 1 to 17 of this school year.
    void Ferie(int AMois, int AJour) { Feries.insert(int(EncodeDate(2026, AMois, AJour).Valeur())); }

    TSourceListeCoursOZM Source;
    TOptionsOZM Options{TypeDomaine()};
    std::vector<TypeCoursTrouveOZM> Cours;
    std::map<uint32_t, uint32_t> Matieres;
    std::set<int> Feries;
};

// Reduces the rows to their weeks, in row order, so that one comparison checks the number of rows,
// their order and where they are cut.
std::vector<TypeDomaine> DomainesOZM(const std::vector<TypeInfosCoursListe>& ALignes)
{
    std::vector<TypeDomaine> d;
    for (const TypeInfosCoursListe& l : ALignes)
        d.push_back(l.Domaine);
    return d;
}

} // namespace

TEST(ListeCoursOZM, UneLigneParSeanceOuParSuiteDeSemaines)
{
    TMondeListeOZM m;
    // Weeks 3 and 4 follow each other and week 5 is missing, so the course gives two runs, or
    // three rows when each session has its own.
    m.Cours = {CoursPlaceOZM(1, 2, SemainesOZM({3, 4, 6}))};
    EXPECT_EQ(DomainesOZM(m.Lignes()), (std::vector<TypeDomaine>{SemainesOZM({3, 4}), SemainesOZM({6})}));
    m.Options.BParSeanceEnseignement = true;
    EXPECT_EQ(DomainesOZM(m.Lignes()),
              (std::vector<TypeDomaine>{SemainesOZM({3}), SemainesOZM({4}), SemainesOZM({6})}));

    // A run's dates are the course's day in its first and last weeks; counterparts sorted once.
    m.Options.BParSeanceEnseignement = false;
    const std::vector<TypeInfosCoursListe> l = m.Lignes();
    ASSERT_EQ(l.size(), 2u);
    // The Monday of week 3 is 14 September, so a Tuesday course is first held on the 15th and, in
    // week 4, on the 22nd.
    EXPECT_EQ(l[0].DatePremiereSeance, EncodeDate(2026, 9, 15));
    EXPECT_EQ(l[0].DateDerniereSeance, EncodeDate(2026, 9, 22));
    EXPECT_EQ(l[0].TabRessources, std::vector<uint32_t>{11});
}

TEST(ListeCoursOZM, SemainesGardeesSelonFeriesPeriodeEtMobilite)
{
    struct TCas
    {
        const char* Nom;
        TypeCoursTrouveOZM Cours;
        bool FeriesComptes;
        std::vector<TypeDomaine> Attendu;
    };
    // An unplaced course has no day of its own, so a single holiday cannot rule out a week for it:
    // week 5 goes because all of its days are holidays.
    TypeCoursTrouveOZM nonPlace = CoursPlaceOZM(2, 1, SemainesOZM({5, 6}));
    nonPlace.Etat = TypeEtatCours::APoser;
    // A mobile course whose potential weeks all lie in the period keeps its weeks as they are,
    // even week 5 with holidays not counted.
    TypeCoursTrouveOZM mobileDansPeriode = nonPlace;
    mobileDansPeriode.Mobile = true;
    mobileDansPeriode.NombreSemaines = 3;
    mobileDansPeriode.DomainePotentiel = SemainesOZM({5, 6});
    // Week 30 lies outside the printed weeks 1 to 8. One potential week beyond the period is
    // enough for the course to give no row at all.
    TypeCoursTrouveOZM mobileAuDela = mobileDansPeriode;
    mobileAuDela.DomainePotentiel = SemainesOZM({5, 6, 30});
    const TCas cas[] = {
        // Monday 14 September (week 3) is a holiday.
        {"lundi ferie", CoursPlaceOZM(1, 1, SemainesOZM({3, 4})), false, {SemainesOZM({4})}},
        {"lundi ferie compte", CoursPlaceOZM(1, 1, SemainesOZM({3, 4})), true, {SemainesOZM({3, 4})}},
        {"mardi ouvre", CoursPlaceOZM(1, 2, SemainesOZM({3, 4})), false, {SemainesOZM({3, 4})}},
        // Week 5 is seven holidays.
        {"semaine feriee non place", nonPlace, false, {SemainesOZM({6})}},
        {"semaine feriee comptee", nonPlace, true, {SemainesOZM({5, 6})}},
        {"mobile dans la periode", mobileDansPeriode, false, {SemainesOZM({5, 6})}},
        {"mobile au-dela de la periode", mobileAuDela, false, {}},
        // The period starts on Wednesday 16 September and ends on Tuesday 6 October (week 6).
        {"mardi avant le debut", CoursPlaceOZM(1, 2, SemainesOZM({3, 4, 5, 6, 7})), true, {SemainesOZM({4, 5, 6})}},
        {"jeudi apres la fin", CoursPlaceOZM(1, 4, SemainesOZM({3, 4, 5, 6, 7})), true, {SemainesOZM({3, 4, 5})}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMondeListeOZM m;
        m.Options.Domaine = SemainesOZM({1, 2, 3, 4, 5, 6, 7, 8});
        // All the known states are chosen so that the APoser cases are judged on their weeks and
        // not left out for their state.
        m.Options.ChoixEtatsCours = TOptionsOZM::EtatsConnus();
        // The case's name selects the shortened period: it applies to names holding "debut" or
        // "fin". Renaming a case, or adding one with either word, changes the options it runs
        // with.
        if (std::string(c.Nom).find("debut") != std::string::npos ||
            std::string(c.Nom).find("fin") != std::string::npos) {
            m.Options.Domaine = SemainesOZM({3, 4, 5, 6});
            // The first and last weeks are only partly printed. Tuesday 15 September falls before
            // the start, so week 3 goes; Tuesday 6 October is the last day itself and stays, while
            // Thursday 8 October is past it.
            m.Options.FDateDebut = EncodeDate(2026, 9, 16);
            m.Options.FDateFin = EncodeDate(2026, 10, 6);
        }
        m.Ferie(9, 14);
        // These three days and the four of the next loop run from Monday 28 September to Sunday 4
        // October, the whole of week 5.
        for (int j = 28; j <= 30; ++j)
            m.Ferie(9, j);
        for (int j = 1; j <= 4; ++j)
            m.Ferie(10, j);
        m.Cours = {c.Cours};
        EXPECT_EQ(DomainesOZM(m.Lignes(c.FeriesComptes)), c.Attendu);
    }
}

TEST(ListeCoursOZM, EtatsPeresEtMatieresNonImprimeesLaissesDeCote)
{
    TMondeListeOZM m;
    TypeCoursTrouveOZM echec = CoursPlaceOZM(1, 1, SemainesOZM({3}));
    echec.Etat = TypeEtatCours::EnEchec;
    TypeCoursTrouveOZM pere = CoursPlaceOZM(2, 1, SemainesOZM({3}));
    pere.CoursPere = true;
    // The four courses share the same day and week, so only the state, the parent mark and the
    // subject can tell them apart.
    m.Cours = {echec, pere, CoursPlaceOZM(3, 1, SemainesOZM({3})), CoursPlaceOZM(4, 1, SemainesOZM({3}))};
    // Course 3 is placed and is no parent: subject 0 is the only reason it is left out.
    m.Matieres[3] = 0;
    const std::vector<TypeInfosCoursListe> l = m.Lignes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].NumeroCours, 4u);
}

TEST(ListeCoursOZM, OrdreBlocsEtGroupesDuProfesseur)
{
    TMondeListeOZM m;
    // Course 1 "maths" on Tuesdays, course 2 "Anglais" on Mondays, course 3 "maths" on Mondays.
    m.Cours = {CoursPlaceOZM(1, 2, SemainesOZM({3})), CoursPlaceOZM(2, 1, SemainesOZM({3})),
               CoursPlaceOZM(3, 1, SemainesOZM({3}))};
    m.Matieres[2] = 2;
    struct TCas
    {
        TypeTriCours Tri;
        std::vector<uint32_t> Cours;
        std::vector<bool> Blocs;
    };
    // Both sorts give the same order here, so the block flags tell them apart. By subject, a block
    // starts at "Anglais" and at "maths", which holds courses 3 and 1; by place, it starts with
    // each day, Monday holding courses 2 and 3.
    const TCas cas[] = {
        {TypeTriCours::Tri_Matiere, {2, 3, 1}, {true, true, false}},
        {TypeTriCours::Tri_Place, {2, 3, 1}, {true, false, true}},
    };
    for (const TCas& c : cas) {
        m.Options.TriCours = c.Tri;
        TListeCoursOZM liste(TypeGenreListe::GL_Professeur, KProfOZM, m.Options, m.Source, false);
        std::vector<uint32_t> cours;
        std::vector<bool> blocs;
        // The walk starts before the first row: CoursSuivant must succeed once before the current
        // row or its block flag is read.
        liste.InitialiserParcours();
        while (liste.CoursSuivant()) {
            cours.push_back(liste.CoursListeCourant().NumeroCours);
            blocs.push_back(liste.CoursCourantNouveauBloc());
        }
        EXPECT_EQ(cours, c.Cours);
        EXPECT_EQ(blocs, c.Blocs);
        // Courses 1 and 3 both give group 101 and course 2 gives 100: each group appears once, in
        // rising order, whichever sort is used.
        EXPECT_EQ(liste.TableauGroupe(), (std::vector<uint32_t>{100, 101}));
        EXPECT_FALSE(liste.MultiDiplome());
    }
}

TEST(ListeCoursOZM, DureeDuBloc)
{
    struct TCas
    {
        bool Duree;
        bool DureePonderee;
        uint32_t Ponderation;
        const char* Attendu;
    };
    // The block lasts 3h00. A weighting of 36000 leaves it unchanged, 18000 halves it to 1h30 and
    // 72000 doubles it to 6h00. With both durations on, the text shows the difference, -1h30 or
    // +3h00, and nothing more when it is zero; with the weighted one alone, it shows the weighted
    // total.
    const TCas cas[] = {
        {true, true, 36000, " (Durée : 3h00)"},
        {true, true, 18000, " (Durée : 3h00 - Pondération : -1h30)"},
        {true, true, 72000, " (Durée : 3h00 - Pondération : +3h00)"},
        {true, false, 18000, " (Durée : 3h00)"},
        {false, true, 18000, " (Durée pondérée : 1h30)"},
        {false, false, 18000, ""},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Attendu);
        TMondeListeOZM m;
        m.Options.FRendu.Duree.Actif = c.Duree;
        m.Options.FRendu.DureePonderee.Actif = c.DureePonderee;
        // One hour on weeks 3 and 4, one on week 6: the block is the subject's three hours.
        TypeCoursTrouveOZM cours = CoursPlaceOZM(1, 2, SemainesOZM({3, 4, 6}));
        cours.Ponderation = c.Ponderation;
        m.Cours = {cours};
        TListeCoursOZM liste(TypeGenreListe::GL_Professeur, KProfOZM, m.Options, m.Source, false);
        liste.InitialiserParcours();
        ASSERT_TRUE(liste.CoursSuivant());
        // The total covers the block's later rows too: 2h00 for the current row of weeks 3 and 4,
        // and 1h00 for the row of week 6.
        EXPECT_EQ(liste.StrTotalDureeCoursMatiereCourante(), QString::fromUtf8(c.Attendu));
        // The cursor stays on the block's first row.
        EXPECT_EQ(liste.CoursListeCourant().Domaine, SemainesOZM({3, 4}));
    }
}

TEST(OptionsOZM, ClesLuesEtEcrites)
{
    // The braces matter: with TypeDomaine() in their place, the line would declare a function and
    // not an object.
    TOptionsOZM o(TypeDomaine{});
    o.TriCours = TypeTriCours::Tri_Place;
    o.BNomEnseignant = false;
    o.BOZMDetailComposante = true;
    o.FRendu.Salle.Actif = false;
    o.FRendu.RenduMatiere = 1u << impAffCode;
    o.FRendu.Memo.Actif = true;
    o.ChoixEtatsCours = TypeEnsembleEtatCours{TypeEtatCours::APoser};
    TProprietes p;
    o.EcrireProps(p);
    // The fallback 9 is no sort order and differs from the expected 1, so the check passes only if
    // the key was written; the true passed for "Salle.Actif" plays the same part.
    EXPECT_EQ(p.Get(QStringLiteral("TriCours"), uint32_t(9)), 1u);
    EXPECT_FALSE(p.Get(QStringLiteral("Salle.Actif"), true));

    TOptionsOZM lu(TypeDomaine{});
    lu.LireProps(p);
    EXPECT_EQ(lu.TriCours, TypeTriCours::Tri_Place);
    EXPECT_FALSE(lu.BNomEnseignant);
    EXPECT_TRUE(lu.BOZMDetailComposante);
    EXPECT_FALSE(lu.FRendu.Salle.Actif);
    EXPECT_EQ(lu.FRendu.RenduMatiere, 1u << impAffCode);
    EXPECT_TRUE(lu.FRendu.Memo.Actif);
    EXPECT_EQ(lu.ChoixEtatsCours, TypeEnsembleEtatCours{TypeEtatCours::APoser});

    // Absent keys: the defaults; bits beyond the five states are dropped.
    TProprietes q;
    const uint8_t etats = 0xFF;
    q.AffecterSet(QStringLiteral("EtatsCoursImprimes"), &etats, 1);
    TOptionsOZM d(TypeDomaine{});
    // Set against its default first, to show that reading without the key puts true back and does
    // not just leave the field.
    d.BTitreNom = false;
    d.LireProps(q);
    EXPECT_TRUE(d.BTitreNom);
    EXPECT_EQ(d.TriCours, TypeTriCours::Tri_Matiere);
    EXPECT_EQ(d.ChoixEtatsCours, TOptionsOZM::EtatsConnus());
    // The five states take the low five bits, so 0xFF is cut to 0x1F.
    EXPECT_EQ(d.ChoixEtatsCours.Octets[0], 0x1F);
    TOptionsOZM sansEtats(TypeDomaine{});
    sansEtats.LireProps(TProprietes());
    EXPECT_EQ(sansEtats.ChoixEtatsCours, (TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::Pose}));
}

} // namespace orv
