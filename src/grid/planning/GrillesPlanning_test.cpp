// Plannings over the test base: a row per resource, the courses on the rows of their resources,
// the rows a deletion takes away, the subscriptions gone with the planning, drawing by hand over
// rows that may not take one course, dragging a block between rows, the rows' colours.
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/planning/InfoGrilleCoursPlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using G = TypeGenreRessourceEx;

TypeRessourceEx R(G AGenre, uint32_t ANumero) { return CreerRessourceEx(AGenre, ANumero); }

// Names a resource by its kind and number.
class TNomsEssai : public TObjetInterfacable, public virtual INomsRessourcesGrille
{
public:
    ORV_INTERFACES(TObjetInterfacable, INomsRessourcesGrille)
    QString NomRessource(const TypeRessourceEx& A) const override
    {
        return QStringLiteral("%1-%2").arg(int(A.Genre)).arg(A.Numero);
    }
};

// The order of the members matters: commune is built from the base and the names, and is destroyed
// before them, so its destructor can still reach the base's publisher to unsubscribe.
struct GrillesPlanning : ::testing::Test
{
    TBaseEssaiRelations f;
    IPtr<TNomsEssai> noms{CreerPartage<TNomsEssai>()};
    Possede<TInfoCommuneGrilleCoursPlanning> commune =
        FairePossede<TInfoCommuneGrilleCoursPlanning>(f.Base, TypeAbonnes{}, nullptr, noms.get());

    // A planning of the resources over every working day (1 to 6) and every row.
    Possede<TInfoGrilleCoursPlanning> Planning(const std::vector<TypeRessourceEx>& ARessources,
                                               const TypeDomaine& ASemaines = TBaseEssaiRelations::Semaines(1, 10))
    {
        // The days come first, then the rows, and the blocks last, since they are laid out over
        // both.
        auto g = FairePossede<TInfoGrilleCoursPlanning>(commune.get());
        g->Dimensionner({1, 2, 3, 4, 5, 6}, {0}, {}, commune->FNbHorairesMaster, 0);
        g->SetRessourceGrille(ARessources, ASemaines);
        g->RecalculerBlocs(false, false);
        return g;
    }
    // A course has one block on each row it occupies, so the search needs the row key as well as
    // the course; null when the course is not on that row.
    const TInfoBloc* Bloc(const TInfoGrille& AGrille, uint32_t ACours, int32_t ATranche) const
    {
        for (const TInfoBloc* b : AGrille.Blocs())
            if (b->InfoCours->NumeroRef == ACours && b->Tranche == ATranche)
                return b;
        return nullptr;
    }
};

TEST_F(GrillesPlanning, UneLigneParRessourceEtLesCoursSurLeursLignes)
{
    auto g = Planning({R(G::ProfesseurEx, f.Durand), R(G::ProfesseurEx, f.Martin), R(G::SalleEx, f.Salle101)});
    // The rows keep the order in which the resources were given, and their keys are the plain
    // numbers, as none of them is a student.
    EXPECT_EQ(g->Tranches(), (std::vector<int32_t>{int32_t(f.Durand), int32_t(f.Martin), int32_t(f.Salle101)}));
    // Maths (Durand, room 101) on Monday at 0: on two rows; French (Martin) on Tuesday.
    const TInfoBloc* maths = Bloc(*g, f.MathsA, int32_t(f.Durand));
    ASSERT_NE(maths, nullptr);
    EXPECT_EQ(maths->InfoCours->Position.Plage, 1);
    EXPECT_NE(Bloc(*g, f.MathsA, int32_t(f.Salle101)), nullptr);
    // Martin has no part in this course, so his row must stay without a block for it.
    EXPECT_EQ(Bloc(*g, f.MathsA, int32_t(f.Martin)), nullptr);
    const TInfoBloc* francais = Bloc(*g, f.FrancaisB, int32_t(f.Martin));
    ASSERT_NE(francais, nullptr);
    EXPECT_EQ(francais->InfoCours->Position.Plage, 2);
    // Rows and days are titled.
    EXPECT_EQ(commune->GetInfoTranche(int32_t(f.Durand)).TexteLong, QStringLiteral("0-%1").arg(f.Durand));
    // Over a single week a day is titled with its date: Monday 31 August 2026 for week 1.
    auto semaine = Planning({R(G::ProfesseurEx, f.Durand)}, TBaseEssaiRelations::Semaines(1, 1));
    // The argument here is the column, counted from 0, whereas Plage is the day number, counted
    // from 1: column 0 is Monday the 31st, column 1 is Tuesday the 1st.
    EXPECT_TRUE(semaine->GetInfoPlageGrille(0).contains(QStringLiteral("31"))) << semaine->GetInfoPlageGrille(0).toStdString();
    EXPECT_TRUE(semaine->GetInfoPlageGrille(1).contains(QStringLiteral("01"))) << semaine->GetInfoPlageGrille(1).toStdString();
    // A student's row has a key of its own.
    EXPECT_EQ(TInfoCommuneGrilleCoursPlanning::CleTranche(R(G::EleveEx, 4)), -4);
}

TEST_F(GrillesPlanning, RessourceSupprimeeQuitteLeCacheEtAbonnementsRetires)
{
    TPublisherBaseXi* p = f.Base->Publisher();
    // Counted beforehand because the fixture's own commune is already subscribed; only the
    // differences mean something.
    const int32_t avant = p->NombreAbonnements(f.Base->XiRessource()), avantEleves = p->NombreAbonnements(f.Base->XiEleve());
    {
        // Lives just for this block: its constructor must add one subscription on each table, and
        // its destructor must take both away.
        TInfoCommuneGrilleCoursPlanning autre(f.Base, {}, nullptr);
        EXPECT_EQ(p->NombreAbonnements(f.Base->XiRessource()), avant + 1);
        EXPECT_EQ(p->NombreAbonnements(f.Base->XiEleve()), avantEleves + 1);
    }
    EXPECT_EQ(p->NombreAbonnements(f.Base->XiRessource()), avant);
    EXPECT_EQ(p->NombreAbonnements(f.Base->XiEleve()), avantEleves);

    const uint32_t prof = f.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Libre"));
    const uint32_t eleve = f.Eleve(QStringLiteral("Lucie"));
    auto g = Planning({R(G::ProfesseurEx, prof), R(G::EleveEx, eleve), R(G::ProfesseurEx, f.Durand)});
    // One entry for each row; without this check, the lookups after the deletions could succeed on
    // a table that was never filled.
    ASSERT_EQ(commune->CacheRessources().size(), 3u);
    // What the stored tables publish before they delete an article.
    p->NotifierXiCS(f.Base->XiRessource(), TypeOperation::cNotifAvantSuppression, prof, nullptr);
    // The student is published under its plain number, and the handler has to turn it into the
    // negative key to find the row.
    p->NotifierXiCS(f.Base->XiEleve(), TypeOperation::cNotifAvantSuppression, eleve, nullptr);
    EXPECT_EQ(commune->RessourceDeTranche(int32_t(prof)), R(G::InvalideEx, 0));
    EXPECT_EQ(commune->RessourceDeTranche(-int32_t(eleve)), R(G::InvalideEx, 0));
    // The row of a resource that was not deleted stays.
    EXPECT_EQ(commune->RessourceDeTranche(int32_t(f.Durand)), R(G::ProfesseurEx, f.Durand));
}

TEST_F(GrillesPlanning, CreationManuelleSelonLesLignes)
{
    const uint32_t eleve = f.Eleve(QStringLiteral("Paul"));
    // Drawing is refused as soon as two rows overlap or exclude each other: a group with its
    // component, a part with its class, two parts of one class, rooms tied by a group. A student's
    // row refuses it even beside a professor's. The allowed cases are the near twins of refused
    // ones, such as parts of two different classes.
    const struct { const char* Nom; std::vector<TypeRessourceEx> Lignes; bool Permis; } cas[] = {
        {"professeur et classe", {R(G::ProfesseurEx, f.Durand), R(G::ClasseEx, f.Classe6A)}, true},
        {"groupe et sa composante", {R(G::GroupeEx, f.Langues), R(G::PartieEx, f.TD6AG1)}, false},
        {"partie et sa classe", {R(G::ClasseEx, f.Classe6A), R(G::PartieEx, f.TD6AG2)}, false},
        {"deux parties d'une classe", {R(G::PartieEx, f.TD6AG1), R(G::PartieEx, f.TD6AG2)}, false},
        {"parties de deux classes", {R(G::PartieEx, f.TD6AG1), R(G::PartieEx, f.TD6BG1)}, true},
        {"deux salles d'un groupe", {R(G::SalleEx, f.Labo1), R(G::SalleEx, f.Labo2)}, false},
        {"une salle et son groupe", {R(G::SalleEx, f.Labo), R(G::SalleEx, f.Labo3)}, false},
        {"deux salles sans groupe", {R(G::SalleEx, f.Salle101), R(G::SalleEx, f.Salle102)}, true},
        {"un élève", {R(G::ProfesseurEx, f.Durand), R(G::EleveEx, eleve)}, false},
    };
    for (const auto& c : cas) {
        auto g = Planning(c.Lignes);
        TypePosition p;
        std::vector<int32_t> tranches;
        // A position names its rows by key, not by resource number, so the student of the last
        // case goes in as a negative value.
        for (const TypeRessourceEx& r : c.Lignes)
            tranches.push_back(TInfoCommuneGrilleCoursPlanning::CleTranche(r));
        // The place is the same for all the cases, so only the choice of rows can change the
        // answer.
        ConstruirePosition(p, tranches, 1, 5, 1, Couloir(0));
        EXPECT_EQ(g->AutoriserCreationManuelle(p), c.Permis) << c.Nom;
    }
}

TEST_F(GrillesPlanning, GlisserDUneLigneAUneAutre)
{
    auto g = Planning({R(G::ProfesseurEx, f.Durand), R(G::ProfesseurEx, f.Martin), R(G::SalleEx, f.Salle101)});
    const TInfoBloc* maths = Bloc(*g, f.MathsA, int32_t(f.Durand));
    ASSERT_NE(maths, nullptr);
    TMarqueur m(maths->InfoCours, {}, {}, false);
    const TypePosition p = maths->InfoCours->Position;
    using C = TypeChangementTranche;
    // Maths has Durand and room 101, not Martin. Durand to Martin replaces a professor by another,
    // which calls for a new diagnosis; Durand to a room changes kind and is blocked. Starting from
    // Martin is blocked because the course does not hold him. The origin -1 is no row of this
    // grid: the drop is then accepted on room 101, which the course already has, and blocked on
    // Martin.
    const struct { const char* Nom; int32_t Avant, Apres; C Attendu; } cas[] = {
        {"vers un autre professeur", int32_t(f.Durand), int32_t(f.Martin), C::cTrancheRediagnostiquer},
        {"vers une salle", int32_t(f.Durand), int32_t(f.Salle101), C::cTrancheBloquer},
        {"d'un professeur sans relation", int32_t(f.Martin), int32_t(f.Durand), C::cTrancheBloquer},
        {"du dehors sur une de ses lignes", -1, int32_t(f.Salle101), C::cTrancheAutoriser},
        {"du dehors ailleurs", -1, int32_t(f.Martin), C::cTrancheBloquer},
    };
    for (const auto& c : cas)
        EXPECT_EQ(g->ValiderChangementTranche(p, c.Avant, &m, c.Apres), c.Attendu) << c.Nom;
    // Elsewhere than the course's place: blocked.
    TypePosition ailleurs = p;
    // The rows are those of the first case, which was accepted for a new diagnosis, so the shift
    // of 3 alone causes the blocking.
    ailleurs.HoraireDebut = p.HoraireDebut + 3;
    EXPECT_EQ(g->ValiderChangementTranche(ailleurs, int32_t(f.Durand), &m, int32_t(f.Martin)), C::cTrancheBloquer);
}

TEST_F(GrillesPlanning, CoursSimuleResteASonJourEtASonHeure)
{
    auto g = Planning({R(G::ProfesseurEx, f.Durand), R(G::ProfesseurEx, f.Martin)});
    const TInfoBloc* maths = Bloc(*g, f.MathsA, int32_t(f.Durand));
    ASSERT_NE(maths, nullptr);
    TInfoCours* info = maths->InfoCours;
    const TypePosition p = info->Position;
    // Starts from the block's own position so that everything but the day, the start and the row
    // stays as it was. The rows are emptied first, otherwise the copied ones would remain beside
    // the new one.
    const auto position = [&](int32_t APlage, TypeHoraire AHoraire, int32_t ATranche) {
        TypePosition q = p;
        q.Plage = APlage;
        q.HoraireDebut = AHoraire;
        q.Tranches.Vider();
        q.Tranches.Ajouter(ATranche);
        return q;
    };
    // Reel is the answer expected for an ordinary course, Simule for the same course once
    // simulated. A simulated course may change row but neither day nor hour, so the third and
    // fourth cases differ between the columns. A start of -1 falls outside the day and is refused
    // in both.
    const struct { const char* Nom; TypePosition Position; bool Reel, Simule; } cas[] = {
        {"sa place, sa ligne", position(p.Plage, p.HoraireDebut, int32_t(f.Durand)), true, true},
        {"sa place, une autre ligne", position(p.Plage, p.HoraireDebut, int32_t(f.Martin)), true, true},
        {"une autre heure", position(p.Plage, p.HoraireDebut + 3, int32_t(f.Durand)), true, false},
        {"un autre jour", position(p.Plage + 1, p.HoraireDebut, int32_t(f.Martin)), true, false},
        {"hors de la journée", position(p.Plage, -1, int32_t(f.Durand)), false, false},
    };
    // This pass must come before DeclarerSimule, which changes the very info that is being
    // checked.
    for (const auto& c : cas)
        EXPECT_EQ(g->ValiderPosition(c.Position, info), c.Reel) << c.Nom;
    // The simulated copy is another course of the base; the place checked is that of the course it simulates.
    const uint32_t copie = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 45, 2, DomainePlein);
    info->DeclarerSimule(copie, [](uint32_t) {});
    // The same positions again, so any change in the answers comes from the simulation.
    for (const auto& c : cas)
        EXPECT_EQ(g->ValiderPosition(c.Position, info), c.Simule) << c.Nom;
    // Put back to an ordinary course before the grid goes.
    info->DeclarerNonSimule();
}

TEST_F(GrillesPlanning, CouleursDesLignesSaufEleves)
{
    // Durand is unavailable on Monday, places 4 to 5.
    TypeDisponibiliteRessource d;
    // Initialised first, so that the fields not set below hold the table's starting values.
    f.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
    d.NumeroRessource = f.Durand;
    // Both ends are included. Place numbers start with Monday, so 4 and 5 are also the rows of
    // that day.
    d.PlaceDebut = 4;
    d.PlaceFin = 5;
    d.DomaineDisponibilite = DomainePlein;
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    // Stored before the planning is built.
    f.Base->XiDisponibiliteRessource()->CreerCS(d);
    const uint32_t eleve = f.Eleve(QStringLiteral("Léa"));
    auto g = Planning({R(G::ProfesseurEx, f.Durand), R(G::EleveEx, eleve)});
    // -1 means no unavailability. Only the first case meets both the day and the places; the next
    // two miss by the hour (8 is after 5) and by the day. The student's row, looked up by its
    // negative key, has no colour at the very place where Durand's has one.
    const struct { int32_t Tranche; TypePlage Jour; TypeHoraire Horaire; int32_t Code; } cas[] = {
        {int32_t(f.Durand), 1, 4, cCodeCelluleIndispo},
        {int32_t(f.Durand), 1, 8, -1},
        {int32_t(f.Durand), 2, 4, -1},
        {-int32_t(eleve), 1, 4, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(g->GetIndispo(CelluleMaster(c.Tranche, c.Jour, 0, c.Horaire)), c.Code) << c.Tranche << " " << c.Horaire;
}

} // namespace
} // namespace orv
