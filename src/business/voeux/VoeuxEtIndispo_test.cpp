/*
 * Checks the flag tables, the click rules, copying, the factory and the stored parameter. The
 * fixture's helpers write availability records into a test base, fill a table and read one place
 * back as a four-letter text. Records have to be created before the fill, because a table holds
 * the flags computed at that moment and does not follow later changes. The two parameter tests at
 * the end need no base and work on a memory stream.
 */
#include "business/voeux/Module.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "business/voeux/VoeuxEtIndispo.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using GD = TypeGenreDisponibilite;
using GR = TypeGenreRessourceEx;
using B = test::TBaseEssaiVide;

// Four flags as a short text, so that a table of cases reads at a glance: "I" partly
// unavailable, "T" wholly, "v" partly wished, "V" wholly; "-" for a flag not set.
std::string Drapeaux(const TypeVoeuxEtIndispo& e)
{
    // The empty std::string in front makes each + a concatenation; characters alone would be added
    // up as integers.
    return std::string() + (e.EstIndisponible ? 'I' : '-') + (e.IndispSurToutLeDomaine ? 'T' : '-')
           + (e.AvecVoeux ? 'v' : '-') + (e.VoeuxSurToutLeDomaine ? 'V' : '-');
}

// gtest makes a new fixture object for each test, so F is constructed anew every time.
class VoeuxEtIndispoBase : public ::testing::Test
{
protected:
    // The installed factory is what FabriqueDesRequetes relies on; the tests that construct
    // TVoeuxEtIndispo themselves do without it.
    void SetUp() override { InitialiserModule_business_voeux(); }

    // The places are passed on unchecked, which lets tests store ranges that run backwards or past
    // the week.
    uint32_t DispoRessource(uint32_t ARessource, GD AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        // Called before the assignments, so that it cannot overwrite them.
        Base().XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.Genre = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        return Base().XiDisponibiliteRessource()->CreerCS(d);
    }
    uint32_t DispoCours(uint32_t ACours, GD AGenre, uint32_t ADebut, uint32_t AFin)
    {
        TypeDisponibiliteCours d;
        Base().XiDisponibiliteCours()->InitialiserArticle(d);
        d.NumeroCours = ACours;
        d.Genre = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        // The weeks are fixed to the whole year, as TableauCours does not read them.
        d.DomaineDisponibilite = DomainePlein;
        return Base().XiDisponibiliteCours()->CreerCS(d);
    }
    // A teacher, its table over the weeks, and the flags at the place.
    std::string Professeurs(std::initializer_list<uint32_t> AProfs, const TypeDomaine& ASemaines, uint32_t APlace)
    {
        std::vector<TypeRessourceEx> r;
        for (uint32_t p : AProfs)
            r.push_back(CreerRessourceEx(GR::ProfesseurEx, p));
        // A new table for each call, so the result reflects the records present now and nothing
        // from an earlier call.
        TVoeuxEtIndispo v(Base());
        v.RemplirVoeuxIndispoRessources(r, int32_t(r.size()) - 1, ASemaines);
        return Drapeaux(v.VoeuxIndispoPlace(APlace));
    }
    uint32_t Prof(const QString& ANom) { return F.Ressource(TypeGenreRessource::Professeur, ANom); }
    TBaseXiOV& Base() { return *F.Base; }
    uint32_t Places() { return Base().ParametresTemps()->PlacesParSemaine(); }

    test::TBaseEssaiRelations F;
};

TEST_F(VoeuxEtIndispoBase, UnProfesseurSelonLesSemainesRegardees)
{
    // Monday place 2, weeks 1 to 10.
    const uint32_t prof = Prof("Leroy");
    DispoRessource(prof, GD::GRDisponibilite, 2, 2, B::Semaines(1, 10));
    const uint32_t voeu = Prof("Roux");
    DispoRessource(voeu, GD::GRVoeu, 2, 4, B::Semaines(1, 10));
    struct Cas
    {
        uint32_t Prof;
        TypeDomaine Semaines;
        uint32_t Place;
        const char* Attendu;
    };
    const Cas cas[] = {
        {prof, B::Semaines(1, 52), 2, "I---"},
        {prof, B::Semaines(1, 10), 2, "IT--"},
        {prof, B::Semaines(3, 5), 2, "IT--"},
        {prof, B::Semaines(11, 52), 2, "----"},
        {prof, B::Semaines(1, 10), 1, "----"},
        {prof, B::Semaines(1, 10), 3, "----"},
        {voeu, B::Semaines(1, 52), 4, "--v-"},
        {voeu, B::Semaines(1, 10), 3, "--vV"},
        {voeu, DomaineVide, 3, "----"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Professeurs({c.Prof}, c.Semaines, c.Place), c.Attendu) << "place " << c.Place;
}

TEST_F(VoeuxEtIndispoBase, EnregistrementsDUnMemeProfesseurCumules)
{
    const uint32_t prof = Prof("Leroy");
    // Two halves of the year at place 5 cover it together; a third record runs backwards.
    DispoRessource(prof, GD::GRDisponibilite, 5, 6, B::Semaines(1, 26));
    // This half reaches place 5 only, so place 6 keeps weeks 1 to 26 and stays partial.
    DispoRessource(prof, GD::GRDisponibilite, 5, 5, B::Semaines(27, 52));
    DispoRessource(prof, GD::GRDisponibilite, 30, 25, DomainePlein);
    // A record running past the end of the week stops there.
    DispoRessource(prof, GD::GRVoeu, Places() - 2, Places() + 40, DomainePlein);

    EXPECT_EQ(Professeurs({prof}, DomainePlein, 5), "IT--");
    EXPECT_EQ(Professeurs({prof}, DomainePlein, 6), "I---");
    // In a week of more than 32 places this loop takes in 25 to 30, where the backwards record
    // would show if its ends were swapped.
    for (uint32_t p = 7; p < Places() - 2; ++p)
        EXPECT_EQ(Professeurs({prof}, DomainePlein, p), "----") << "place " << p;
    // The overlong range is cut at the last place, which is itself still filled.
    EXPECT_EQ(Professeurs({prof}, DomainePlein, Places() - 1), "--vV");
}

// Separate teachers are combined with OR for the partial flags and AND for the full ones, so a
// single free teacher is enough to bring a full flag down.
TEST_F(VoeuxEtIndispoBase, PlusieursProfesseurs)
{
    const uint32_t indispo = Prof("Leroy"), libre = Prof("Roux"), indispo2 = Prof("Blanc");
    DispoRessource(indispo, GD::GRDisponibilite, 8, 8, DomainePlein);
    DispoRessource(indispo2, GD::GRDisponibilite, 8, 8, DomainePlein);
    DispoRessource(indispo, GD::GRVoeu, 9, 9, DomainePlein);
    DispoRessource(indispo2, GD::GRVoeu, 9, 9, DomainePlein);

    EXPECT_EQ(Professeurs({indispo, libre}, DomainePlein, 8), "I---") << "one is free: not wholly unavailable";
    EXPECT_EQ(Professeurs({indispo, indispo2}, DomainePlein, 8), "IT--");
    // The free teacher comes first here, so the combined table starts all false and the two later
    // wishes can raise only the partial flag.
    EXPECT_EQ(Professeurs({libre, indispo, indispo2}, DomainePlein, 9), "--v-");
    EXPECT_EQ(Professeurs({indispo, indispo2}, DomainePlein, 9), "--vV");

    // Positions past the one asked, and numbers 0, are left out.
    TVoeuxEtIndispo v(Base());
    const std::vector<TypeRessourceEx> r = {CreerRessourceEx(GR::ProfesseurEx, 0),
                                            CreerRessourceEx(GR::ProfesseurEx, indispo),
                                            CreerRessourceEx(GR::ProfesseurEx, libre)};
    // Positions 0 and 1 are taken. The number 0 is skipped, which leaves one unavailable teacher;
    // the T shows that the skipped entry was not counted as a free one.
    v.RemplirVoeuxIndispoRessources(r, 1, DomainePlein);
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(8)), "IT--");
    // 99 is cut to the last index, so the free teacher joins in and T falls.
    v.RemplirVoeuxIndispoRessources(r, 99, DomainePlein);
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(8)), "I---");
    // Nobody is taken in, yet the flags of the previous fill are cleared and the weeks are still
    // recorded, as the check on Domaine shows.
    v.RemplirVoeuxIndispoRessources(r, -1, DomainePlein);
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(8)), "----");
    EXPECT_EQ(v.Domaine(), DomainePlein);
}

TEST_F(VoeuxEtIndispoBase, GroupeUnionDeSesMembres)
{
    // The group Langues holds 6A G1 and 6B G1.
    DispoRessource(F.TD6AG1, GD::GRVoeu, 3, 3, B::Semaines(1, 30));
    DispoRessource(F.TD6BG1, GD::GRVoeu, 3, 3, B::Semaines(31, 52));
    DispoRessource(F.TD6BG1, GD::GRVoeu, 4, 4, B::Semaines(40, 52));
    DispoRessource(F.TD6AG1, GD::GRDisponibilite, 7, 7, B::Semaines(1, 10));

    // Fills a new table for the group alone, so that only its members' records decide the flags.
    auto groupe = [&](const TypeDomaine& ASemaines, uint32_t APlace) {
        TVoeuxEtIndispo v(Base());
        v.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::GroupeEx, F.Langues)}, 0, ASemaines);
        return Drapeaux(v.VoeuxIndispoPlace(APlace));
    };
    EXPECT_EQ(groupe(DomainePlein, 3), "--vV") << "the members' weeks together cover the year";
    // Only one member has a wish here, on weeks 40 to 52, so weeks 1 to 39 stay uncovered.
    EXPECT_EQ(groupe(DomainePlein, 4), "--v-");
    // Weeks 41 to 45 lie within that one member's 40 to 52, which is enough for the full flag. Two
    // resources passed separately would both need the wish: a group unites weeks, a list of
    // resources does not.
    EXPECT_EQ(groupe(B::Semaines(41, 45), 4), "--vV");
    EXPECT_EQ(groupe(DomainePlein, 7), "I---");
    // Weeks 2 and 3 lie within the record's 1 to 10, so the same place that was partial over the
    // year is now whole.
    EXPECT_EQ(groupe(B::Semaines(2, 3), 7), "IT--");
    EXPECT_EQ(groupe(B::Semaines(11, 52), 7), "----");
    EXPECT_EQ(groupe(DomaineVide, 3), "----");
}

TEST_F(VoeuxEtIndispoBase, PartieLueSurSaClasse)
{
    // The record is stored on the class while the table is asked for a part, so the flags appear
    // only if the lookup goes through NumeroMere.
    DispoRessource(F.Classe6A, GD::GRDisponibilite, 10, 11, DomainePlein);
    TVoeuxEtIndispo v(Base());
    v.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::PartieEx, F.TD6AG2)}, 0, DomainePlein);
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(10)), "IT--");
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(11)), "IT--");
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(12)), "----");
}

TEST_F(VoeuxEtIndispoBase, CoursSurToutesLesSemaines)
{
    DispoCours(F.MathsA, GD::GRDisponibilite, 1, 2);
    DispoCours(F.MathsA, GD::GRVoeu, 2, 3);
    DispoCours(F.FrancaisB, GD::GRDisponibilite, 2, 2);
    // Runs backwards, so it must add nothing; places 25 to 30 are checked at the end.
    DispoCours(F.FrancaisB, GD::GRDisponibilite, 30, 25);

    TVoeuxEtIndispo v(Base());
    v.RemplirVoeuxIndispoCours({F.MathsA}, 0, B::Semaines(1, 3));
    EXPECT_EQ(v.Domaine(), DomainePlein) << "a course table covers the year whatever the weeks asked";
    // Unavailable on 1 to 2 and wished on 2 to 3, the course carries all four flags at place 2.
    // Records of the two genres add up there, whereas a click on the table's weeks would make one
    // exclude the other.
    const char* attendu[] = {"----", "IT--", "ITvV", "--vV", "----"};
    for (uint32_t p = 0; p < 5; ++p)
        EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(p)), attendu[p]) << "place " << p;

    // The 0 in the middle is skipped but still holds a position, so the last position has to be 2
    // to reach the second course.
    v.RemplirVoeuxIndispoCours({F.MathsA, 0, F.FrancaisB}, 2, B::Semaines(1, 3));
    // Only the first course is unavailable at place 1, so T falls.
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(1)), "I---");
    // Both courses are unavailable at place 2, which keeps T; only the first has a wish there,
    // which keeps v and drops V.
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(2)), "ITv-");
    for (uint32_t p = 25; p <= 30; ++p)
        EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(p)), "----");
}

TEST_F(VoeuxEtIndispoBase, ClicsDeLUtilisateur)
{
    struct Cas
    {
        const char* Avant;
        bool SurLeDomaine;
        bool Valeur;
        GD Genre;
        const char* Apres;
    };
    // Each row gives the flags before, whether the click covers the table's weeks, the value, the
    // kind and the flags after. Clicks on part of the weeks move one partial flag only, so their
    // rows can end in mixed states such as "I-vV".
    const Cas cas[] = {
        // on the table's weeks
        {"IT--", true, true, GD::GRVoeu, "IT--"},   // a wish where unavailable: nothing
        {"I---", true, true, GD::GRVoeu, "I---"},
        {"----", true, true, GD::GRVoeu, "--vV"},
        {"--vV", true, false, GD::GRVoeu, "----"},
        {"IT--", true, false, GD::GRVoeu, "IT--"},
        {"--vV", true, true, GD::GRDisponibilite, "IT--"}, // removes the wish
        {"--v-", true, false, GD::GRDisponibilite, "--v-"},
        {"IT--", true, false, GD::GRDisponibilite, "----"},
        // on part of the weeks
        {"----", false, true, GD::GRDisponibilite, "I---"},
        {"IT--", false, false, GD::GRDisponibilite, "-T--"},
        {"--vV", false, true, GD::GRDisponibilite, "I-vV"},
        {"----", false, true, GD::GRVoeu, "--v-"},
        {"IT--", false, true, GD::GRVoeu, "ITv-"},
    };
    const uint32_t prof = Prof("Leroy");
    const TypeDomaine semaines = B::Semaines(1, 20);
    for (const Cas& c : cas) {
        TVoeuxEtIndispo v(Base());
        // The teacher has no record, so the table starts all false, with weeks 1 to 20 as the
        // reference for the clicks.
        v.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::ProfesseurEx, prof)}, 0, semaines);
        // The starting state is itself built from clicks: weeks 1 to 2 raise a partial flag alone,
        // weeks 1 to 20 the full one with it. Unavailability goes first because setting it on the
        // whole domain would clear wishes already placed.
        const std::string avant = c.Avant;
        if (avant[0] == 'I')
            v.SetVoeuxIndispo(6, B::Semaines(1, 2), true, GD::GRDisponibilite);
        if (avant[1] == 'T')
            v.SetVoeuxIndispo(6, semaines, true, GD::GRDisponibilite);
        if (avant[2] == 'v')
            v.SetVoeuxIndispo(6, B::Semaines(1, 2), true, GD::GRVoeu);
        if (avant[3] == 'V')
            v.SetVoeuxIndispo(6, semaines, true, GD::GRVoeu);
        // Stops the test when the starting state is wrong, since the click below would then prove
        // nothing.
        ASSERT_EQ(Drapeaux(v.VoeuxIndispoPlace(6)), c.Avant);
        v.SetVoeuxIndispo(6, c.SurLeDomaine ? semaines : B::Semaines(1, 2), c.Valeur, c.Genre);
        EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(6)), c.Apres)
            << c.Avant << (c.SurLeDomaine ? " whole " : " part ") << c.Valeur << " genre " << int(c.Genre);
        EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(7)), "----") << "the next place is left";
    }
    // A place outside the week is ignored.
    TVoeuxEtIndispo v(Base());
    // Places() is the first index past the end; the size checked next shows that the click did not
    // extend the table.
    v.SetVoeuxIndispo(Places(), DomaineVide, true, GD::GRDisponibilite);
    EXPECT_EQ(v.Tableau().size(), Places());
}

TEST_F(VoeuxEtIndispoBase, LectureParJourEtPlace)
{
    const uint32_t parJour = Base().ParametresTemps()->PlacesParJour();
    const uint32_t prof = Prof("Leroy");
    // Day 2, place 3 written as an index in the week, the form in which records hold their places.
    DispoRessource(prof, GD::GRDisponibilite, 2 * parJour + 3, 2 * parJour + 3, DomainePlein);
    TVoeuxEtIndispo v(Base());
    v.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::ProfesseurEx, prof)}, 0, DomainePlein);
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoJourPlace(2, 3)), "IT--");
    // Multiplied out, day 1 with place parJour + 3 is index 2 * parJour + 3, exactly the
    // unavailable entry, so a missing bound would answer "IT--" here.
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoJourPlace(1, parJour + 3)), "----") << "a place past the day is none";
    // The day has no bound of its own; the index it gives falls past the table and reads as all
    // false.
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoJourPlace(99, 0)), "----");
    EXPECT_EQ(Drapeaux(v.VoeuxIndispoPlace(Places())), "----");
}

TEST_F(VoeuxEtIndispoBase, CopieEtComparaison)
{
    const uint32_t prof = Prof("Leroy");
    DispoRessource(prof, GD::GRDisponibilite, 0, 3, B::Semaines(1, 10));
    TVoeuxEtIndispo a(Base()), b(Base());
    a.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::ProfesseurEx, prof)}, 0, B::Semaines(1, 10));
    // b has not been filled, so it differs from a both in its flags and in its weeks.
    EXPECT_FALSE(a.IdentiqueA(b));
    b.Assign(a);
    EXPECT_TRUE(a.IdentiqueA(b));
    // The cast selects the overload that takes the interface, which has to find the concrete type
    // again.
    EXPECT_TRUE(b.IdentiqueA(static_cast<IVoeuxEtIndispo*>(&a)));
    // Place 9 is free, so the wish is accepted. That a and b then differ shows that Assign copied
    // the table and did not share it.
    b.SetVoeuxIndispo(9, B::Semaines(1, 10), true, GD::GRVoeu);
    EXPECT_FALSE(a.IdentiqueA(b)) << "one place differs";
    b.Assign(a);
    // Weeks 1 to 9 lie within the record's 1 to 10, so places 0 to 3 are again wholly unavailable
    // and only the recorded weeks tell the two apart.
    b.RemplirVoeuxIndispoRessources({CreerRessourceEx(GR::ProfesseurEx, prof)}, 0, B::Semaines(1, 9));
    EXPECT_FALSE(a.IdentiqueA(b)) << "same flags, other weeks";
}

TEST_F(VoeuxEtIndispoBase, FabriqueDesRequetes)
{
    DispoCours(F.MathsA, GD::GRDisponibilite, 4, 4);
    // The factory takes its arguments in another order than the constructor: the queries come
    // before the tables, and courses before resources.
    IPtr<IVoeuxEtIndispo> a = CreerVoeuxEtIndispo(Base().ParametresTemps(), Base().RequetesCours(),
                                                  Base().RequetesRessources(), Base().XiDisponibiliteCours(),
                                                  Base().XiDisponibiliteRessource());
    IPtr<IVoeuxEtIndispo> b = CreerVoeuxEtIndispo(Base().ParametresTemps(), Base().RequetesCours(),
                                                  Base().RequetesRessources(), Base().XiDisponibiliteCours(),
                                                  Base().XiDisponibiliteRessource());
    ASSERT_TRUE(a && b);
    a->RemplirVoeuxIndispoCours({F.MathsA}, 0, DomainePlein);
    b->RemplirVoeuxIndispoCours({F.FrancaisB}, 0, DomainePlein);
    EXPECT_FALSE(a->IdentiqueA(b.get()));
    // The refill replaces the other course's table. Asking for week 2 alone makes no difference,
    // because a table of courses records the whole year.
    b->RemplirVoeuxIndispoCours({F.MathsA}, 0, B::Semaines(2, 2));
    EXPECT_TRUE(a->IdentiqueA(b.get()));
}

TEST(ParametreVoeuxEtIndispo, ModificationEtLecture)
{
    TParametreVoeuxEtIndispo p;
    EXPECT_EQ(p.GenreAffectationDispo(), GD::GRDisponibilite);
    p.SetGenreAffectationDispo(GD::GRDisponibilite);
    EXPECT_FALSE(p.FSontModifies) << "the same value is no change";
    p.SetGenreAffectationDispo(GD::GRVoeu);
    EXPECT_TRUE(p.FSontModifies);
    // Going back to the first value does not lower FSontModifies: it notes that a change took
    // place, not a difference from the start.
    p.SetGenreAffectationDispo(GD::GRDisponibilite);
    EXPECT_TRUE(p.FSontModifies) << "a change stays noted";

    TMemoryStream flux;
    {
        // The inner block ends the formatter's life before the size is read and the stream
        // rewound.
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        p.SetGenreAffectationDispo(GD::GRVoeu);
        p.Ecrire(f);
    }
    EXPECT_EQ(flux.GetSize(), 4) << "an ordinal of 32 bits";
    // Writing left the position at the end, so without this the reader would find no bytes.
    flux.SetPosition(0);
    TParametreVoeuxEtIndispo lu;
    {
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        lu.Lire(f, 0);
    }
    EXPECT_EQ(lu.GenreAffectationDispo(), GD::GRVoeu);
    // Loading a value is not a change, unlike SetGenreAffectationDispo with a new value.
    EXPECT_FALSE(lu.FSontModifies);
}

TEST(ParametreVoeuxEtIndispo, ValeurEndommagee)
{
    TMemoryStream flux;
    const uint8_t octets[4] = {7, 0, 0, 0};
    flux.Write(octets, 4);
    flux.SetPosition(0);
    TParametreVoeuxEtIndispo p;
    // Set to something other than the initial GRDisponibilite, so that the last check can tell a
    // value left alone from one put back to its default.
    p.FGenreAffectationDispo = GD::GRVoeu;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    // Lire has to refuse the ordinal before it stores anything, or the check below would find the
    // field changed.
    EXPECT_THROW(p.Lire(f, 0), ERangeError);
    EXPECT_EQ(p.GenreAffectationDispo(), GD::GRVoeu) << "a damaged value changes nothing";
}

} // namespace
