// The mail-merge data of the list displays over a fake program: which rows each kind gathers per
// filter, the students of classes and groups (parts included, each once, in the students' display
// order), the teaching people over the year or the working weeks, the breakdown by kind and the
// addresses counted; the run description that owns the data and its source entries.
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/donnees/SourceDonneesPublipostage.h"

#include "mail/donnees/testing/SourceDonneesPublipostageEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace orv {
namespace {

using F = TypeFiltresPublipostage;
using GL = TypeGenreListe;
using R = TypeGenreRessource;
using A = TypeAdressePublipostage;
using VN = std::vector<uint32_t>;
using test::TSourceEssai;

// Sets up one small school shared by the tests: groups with and without parts, students who belong
// to several of them, and two groups selected in the list. GoogleTest builds a new fixture for
// each test, so what a test changes in S does not reach the next one.
class DonneesPublipostageEssai : public ::testing::Test
{
protected:
    DonneesPublipostageEssai()
    {
        // Group 50 has the parts 51 and 52; group 60 none. Student 4 is in a part of 50 and in
        // 60, student 1 in 50 and in 60.
        S.Genres = {{50, R::Groupe}, {51, R::Groupe}, {52, R::Groupe}, {60, R::Groupe}, {20, R::Classe},
                    {21, R::TD},     {22, R::Option}, {9, R::Professeur}, {70, R::Salle}, {71, R::Salle}, {72, R::Salle}};
        S.Parties[50] = {51, 52};
        // Student 7 is both in class 20 and in TD 21, which lets the promotion test check that
        // repeats are dropped.
        S.Eleves = {{50, {1}}, {51, {2, 3}}, {52, {3, 4}}, {60, {4, 1, 5}}, {20, {6, 7}}, {21, {7}}};
        // Both display orders differ from ascending number order, so a missing sort would show in
        // the expected lists.
        S.RangsEleves = {5, 4, 3, 2, 1, 6, 7};
        S.RangsRessources = {103, 101, 102};
        // The second number of a row is the one Selections refers to: 500 and 600 select the
        // groups 50 and 60.
        S.L.Lignes[TypeListeImp::Regroupements] = {{50, 500}, {60, 600}};
        S.L.Selections[GL::GL_Groupe] = {500, 600};
    }

    TSourceEssai S;
};

TEST_F(DonneesPublipostageEssai, RegroupementsSelectionnesEtLeursParties)
{
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Groupe, false);
    // The parts add their students but are not counted among the listed resources.
    EXPECT_EQ(d->GetRepartitionGroupes(0), 2u);
    // Counting the parts 51 and 52 as well would give 4.
    EXPECT_EQ(d->GetRepartitionTotal(0), 2u);
    EXPECT_EQ(d->GetRepartitionClasses(0), 0u);
    // Each student once, in the students' display order.
    EXPECT_EQ(d->GetListeAPubliposter(F::eListeSelection), (VN{5, 4, 3, 2, 1}));
    // Resources 50, 51, 52 and 60 give 1, then 2 and 3, then 3 and 4, then 4, 1 and 5. Without the
    // repeats five students remain, which the display ranks turn into 5, 4, 3, 2, 1.
    EXPECT_EQ(d->GetNombreDestinataires(F::eListeSelection), 5u);
    // Nothing is selected beside the list: no entry.
    EXPECT_FALSE(d->ADonnees(F::eAffSelection));
    EXPECT_FALSE(d->EstPourIntervenants());
}

TEST_F(DonneesPublipostageEssai, SelectionDEtudiantsAfficheeAuxCotesDesRegroupements)
{
    S.SelectionEtudiants = VN{3, 1};
    S.Adresses[{A::Eleve, 3}] = "trois@ecole.fr";
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Groupe, false);
    EXPECT_EQ(d->GetListeAPubliposter(F::eAffSelection), (VN{3, 1}));
    // Students 3 and 1 are selected, but 3 alone has an address.
    EXPECT_EQ(d->GetNombreDestinatairesAvecEmail(F::eAffSelection), 1u);
    // A student list keeps no selection beside it, whatever is shown.
    S.L.Lignes[TypeListeImp::Eleves] = {{1, 0}, {2, 0}};
    // S.SelectionEtudiants is still set at this point; the student branch of Remplir does not ask
    // for it.
    const Possede<TDonneesPublipostage> e = TDonneesPublipostageListe::Creer(S, GL::GL_Eleve, false);
    EXPECT_FALSE(e->ADonnees(F::eAffSelection));
    EXPECT_TRUE(e->GetListeAPubliposter(F::eAffSelection).empty());
    // The missing entry gives 0 before any address kind is chosen.
    EXPECT_EQ(e->GetNombreDestinatairesAvecEmail(F::eAffSelection), 0u);
    EXPECT_FALSE(e->AuMoinsUnDestinatairesAvecEmail(F::eAffSelection));
    // The rows keep the order of the list builder: the display ranks would have put 2 before 1.
    EXPECT_EQ(e->GetListeAPubliposter(F::eListeExtraction), (VN{1, 2}));
}

TEST_F(DonneesPublipostageEssai, RepartitionDesPromotionsSansLesEnseignants)
{
    // A promotion list unfolded with its TD and option, and a teacher's number among its rows.
    S.L.Lignes[TypeListeImp::Promotions] = {{20, 0}, {21, 0}, {22, 0}, {9, 0}};
    // The lines are read through filter 1, the extraction.
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Classe, true);
    EXPECT_EQ(d->GetRepartitionClasses(1), 1u);
    EXPECT_EQ(d->GetRepartitionTDs(1), 1u);
    EXPECT_EQ(d->GetRepartitionOptions(1), 1u);
    // The row of teacher 9 is counted under its own kind and left out of the total, hence 3 and
    // not 4.
    EXPECT_EQ(d->GetRepartitionTotal(1), 3u);
    // Class 20 gives 6 and 7, TD 21 gives 7 again, which is dropped, and option 22 has no students
    // in the fixture.
    EXPECT_EQ(d->GetListeAPubliposter(F::eListeExtraction), (VN{6, 7}));
    // Out of range filters have no breakdown.
    EXPECT_EQ(d->GetRepartitionTotal(3), 0u);
    // A negative filter is refused before it can index the breakdown array.
    EXPECT_EQ(d->GetRepartitionTotal(-1), 0u);
}

TEST_F(DonneesPublipostageEssai, SallesAvecOuSansEquipePedagogique)
{
    S.L.Lignes[TypeListeImp::Salles] = {{70, 700}, {71, 701}};
    // These lines join the others under the filter for the whole list but not under the
    // extraction: 3 rooms for filter 2, 2 for filter 1.
    S.L.LignesNonExtraites[TypeListeImp::Salles] = {{72, 702}};
    S.Equipe = TEquipeAffichee{};
    S.EquipesTravail = {{70, {103}}, {72, {101, 103}}};
    const Possede<TDonneesPublipostage> equipe = TDonneesPublipostageIntervenants::Creer(S, GL::GL_Salle, false);
    EXPECT_EQ(equipe->GetRepartitionSalles(2), 3u);
    EXPECT_EQ(equipe->GetRepartitionSalles(1), 2u);
    // Room 70 gives 103, room 72 gives 101 and 103, and room 71 has no team. The merged pair 101,
    // 103 then follows the display ranks, where 103 comes first.
    EXPECT_EQ(equipe->GetListeAPubliposter(F::eListeTout), (VN{103, 101}));
    const Possede<TDonneesPublipostage> liste = TDonneesPublipostageListe::Creer(S, GL::GL_Salle, false);
    // The plain room list stores its three rows but does not count them by kind, so the breakdown
    // stays at 0.
    EXPECT_EQ(liste->GetRepartitionSalles(2), 0u);
    EXPECT_EQ(liste->GetListeAPubliposter(F::eListeTout), (VN{70, 71, 72}));
}

TEST_F(DonneesPublipostageEssai, IntervenantsSurLAnneeOuLeFiltreDeTravail)
{
    S.L.Lignes[TypeListeImp::Promotions] = {{20, 200}};
    // The year team has three teachers and the working-weeks team one, so the list obtained tells
    // which of the two was read.
    S.EquipesAnnee[20] = {101, 102, 103};
    S.EquipesTravail[20] = {102};
    struct Cas
    {
        const char* Nom;
        std::optional<TEquipeAffichee> Equipe;
        bool AvecComposantes;
        VN Attendus;
        // DemandeAvecComposantes is the flag that must reach the source, the inverse of the
        // AvecComposantes given to Creer.
        bool PourAnnee, DemandeAvecComposantes;
        VN Selection;
    };
    // The last case has no displayed team: it must ask for the working weeks and still store an
    // empty selection.
    const std::vector<Cas> cas = {
        {"pour l'année", TEquipeAffichee{true, {102}}, false, {103, 101, 102}, true, true, {102}},
        {"pour le filtre de travail", TEquipeAffichee{false, {}}, true, {102}, false, false, {}},
        {"sans l'équipe affichée", std::nullopt, false, {102}, false, true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        S.Equipe = c.Equipe;
        // The requests add up in S, which is shared by the cases; without this, front() below
        // would return a request of the first case.
        S.DemandesEquipe.clear();
        const Possede<TDonneesPublipostage> d =
            TDonneesPublipostageIntervenants::Creer(S, GL::GL_Classe, c.AvecComposantes);
        EXPECT_TRUE(d->EstPourIntervenants());
        EXPECT_EQ(d->GetListeAPubliposter(F::eListeTout), c.Attendus);
        // An ASSERT and not an EXPECT, because calling front() on an empty container is undefined.
        ASSERT_FALSE(S.DemandesEquipe.empty());
        EXPECT_EQ(S.DemandesEquipe.front().second, c.PourAnnee);
        EXPECT_EQ(S.DemandesEquipe.front().first, c.DemandeAvecComposantes);
        EXPECT_TRUE(d->ADonnees(F::eAffSelection));
        EXPECT_EQ(d->GetListeAPubliposter(F::eAffSelection), c.Selection);
    }
}

TEST_F(DonneesPublipostageEssai, AdressesBlanchesNeComptentPas)
{
    struct Cas
    {
        QString Adresse;
        bool Renseignee;
    };
    // Tab, carriage return and line feed have codes 9, 13 and 10, so they are blank; the no-break
    // space has code 160 and counts as content.
    const std::vector<Cas> cas = {{"", false},         {"   ", false}, {"\t \r\n", false},
                                  {" a@b.fr ", true},  {"a", true},    {QString(QChar(0xA0)), true}};
    for (const Cas& c : cas) {
        EXPECT_EQ(EstAdresseEmailRenseignee(c.Adresse), c.Renseignee) << c.Adresse.toStdString();
    }
    S.L.Lignes[TypeListeImp::Professeurs] = {{101, 1}, {102, 2}, {103, 3}};
    S.Adresses[{A::Professeur, 101}] = "   ";
    S.Adresses[{A::Professeur, 102}] = " p@ecole.fr";
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Professeur, false);
    EXPECT_EQ(d->GetNombreDestinataires(F::eListeExtraction), 3u);
    // Teacher 101 has blanks, 103 has no address set and 102 has one after a leading space, so one
    // of the three counts.
    EXPECT_EQ(d->GetNombreDestinatairesAvecEmail(F::eListeExtraction), 1u);
    EXPECT_TRUE(d->AuMoinsUnDestinatairesAvecEmail(F::eListeExtraction));
    // Changed after the data was made: the lists are fixed by then, but the address is read from
    // the source at each call, so the answer turns to false.
    S.Adresses[{A::Professeur, 102}] = "\t";
    EXPECT_FALSE(d->AuMoinsUnDestinatairesAvecEmail(F::eListeExtraction));
}

// Whose address each kind of data reads, and the kinds that have none.
TEST_F(DonneesPublipostageEssai, AdresseLueParGenre)
{
    S.L.Lignes[TypeListeImp::Salles] = {{70, 700}};
    S.L.Lignes[TypeListeImp::Parents] = {{80, 0}};
    S.L.Lignes[TypeListeImp::AbsencesEleves] = {{90, 0}};
    S.L.Lignes[TypeListeImp::Cours] = {{95, 0}};
    // The booking request is given through Extraites and not through Lignes like the other kinds.
    S.L.Extraites = {40};
    // Number 90 has both a student and a teacher address, so the 0 expected for the absence list
    // comes from the refusal to count and not from a missing address.
    for (const auto& k : std::map<std::pair<A, uint32_t>, QString>{
             {{A::Salle, 70}, "s"}, {{A::Parent, 80}, "p"}, {{A::Demandeur, 40}, "d"}, {{A::Eleve, 90}, "e"},
             {{A::Professeur, 90}, "e"}}) {
        S.Adresses[k.first] = k.second;
    }
    struct Cas
    {
        GL Genre;
        uint32_t AvecEmail;
        // The address kinds the source must have been asked for, in order; an empty list means
        // that no address was read at all.
        std::vector<A> Lues;
    };
    const std::vector<Cas> cas = {{GL::GL_Salle, 1, {A::Salle}},
                                  {GL::GL_Parents, 1, {A::Parent}},
                                  {GL::GL_DemandeReservation, 1, {A::Demandeur}},
                                  // An absence list has its rows, but no address is counted.
                                  {GL::GL_AbsenceEleve, 0, {}},
                                  {GL::GL_Cours, 0, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        // Emptied for each case so that the comparison below sees the reads of this case alone.
        S.GenresAdresses.clear();
        const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, c.Genre, false);
        EXPECT_EQ(d->GetNombreDestinatairesAvecEmail(F::eListeExtraction), c.AvecEmail);
        // The extraction has a single row in the kinds that read addresses, so one read is
        // expected. For GL_Cours, Remplir stores no entry, so nothing is read.
        EXPECT_EQ(S.GenresAdresses, c.Lues);
    }
}

TEST_F(DonneesPublipostageEssai, AbsencesDansLesBornesDeLAffichage)
{
    S.Bornes.PlaceDebut = 3;
    S.Bornes.PlaceFin = 9;
    S.L.Lignes[TypeListeImp::AbsencesEleves] = {{90, 0}, {91, 0}};
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageAbsences::Creer(S, GL::GL_AbsenceEleve, false);
    EXPECT_TRUE(d->EstPourAbsences());
    EXPECT_EQ(d->GetListeAPubliposter(F::eListeExtraction), (VN{90, 91}));
    ASSERT_FALSE(S.L.Demandes.empty());
    // The bounds set in S before the data was made must arrive unchanged in the last request to
    // the list builder.
    EXPECT_EQ(S.L.Demandes.back().PlaceDebut, 3u);
    EXPECT_EQ(S.L.Demandes.back().PlaceFin, 9u);
    // The two rows are listed, yet absence data has no address to count.
    EXPECT_EQ(d->GetNombreDestinatairesAvecEmail(F::eListeExtraction), 0u);
    EXPECT_FALSE(d->ADonnees(F::eAffSelection));
    // Another kind of list gives empty lists.
    const Possede<TDonneesPublipostage> e = TDonneesPublipostageAbsences::Creer(S, GL::GL_Professeur, false);
    // The entry exists although it is empty, unlike eAffSelection above, which is not stored at
    // all.
    EXPECT_TRUE(e->ADonnees(F::eListeTout));
    EXPECT_EQ(e->GetNombreDestinataires(F::eListeTout), 0u);
}

// A small concrete run over the fake source: CreerDonnees gathers the data of the selected groups
// and hands it to the run, and RemplirDonnees adds one source entry. It keeps a reference to the
// source, which must outlive it.
class TInfosListeEssai : public TInfosPublipostageOV
{
public:
    TInfosListeEssai(TSourceEssai& ASource) : TInfosPublipostageOV(nullptr), FSource(ASource) {}
    void CreerDonnees() override { SetDonnees(TDonneesPublipostageListe::Creer(FSource, GL::GL_Groupe, false)); }
    void RemplirDonnees() override
    {
        auto entree = FairePossede<TInfosPublipostageAffichageOV>(GL::GL_Groupe, TypeMediaMessage::MM_Lettre);
        // The entry is moved into the run, so the local pointer must not be used afterwards; the
        // test gets it back through AffichageSource.
        AjouterAffichageSource(std::move(entree));
    }

private:
    TSourceEssai& FSource;
};

TEST_F(DonneesPublipostageEssai, DescriptionDuRunEtSesEntrees)
{
    TInfosListeEssai run(S);
    // The run has no data until CreerDonnees is called.
    EXPECT_EQ(run.GetDonneesPublipostage(), nullptr);
    run.CreerDonnees();
    run.RemplirDonnees();
    ASSERT_NE(run.GetDonneesPublipostage(), nullptr);
    EXPECT_EQ(run.GetDonneesPublipostage()->GetRepartitionGroupes(0), 2u);
    EXPECT_EQ(run.GenreListeAffichageSource(0), GL::GL_Groupe);
    // One entry was added, so index 1 is past the end and answers GL_Aucune.
    EXPECT_EQ(run.GenreListeAffichageSource(1), GL::GL_Aucune);
    TInfosPublipostageAffichageOV* entree = run.AffichageSource(0);
    ASSERT_NE(entree, nullptr);
    // Data only for a filter outside the mask do not count.
    EXPECT_FALSE(entree->RemplirDonnees());
    entree->SetDonneesPourFiltreAffichage(TypeFiltrageAffichage::FA_Tous, {1, 2});
    // FA_Tous is accepted here, before SetFiltre narrows the mask.
    EXPECT_TRUE(entree->RemplirDonnees());
    entree->SetFiltre({TypeFiltrageAffichage::FA_Selection});
    // The numbers 1 and 2 were given for FA_Tous; with the mask reduced to FA_Selection they no
    // longer make the entry count as filled.
    EXPECT_FALSE(entree->RemplirDonnees());
}

} // namespace
} // namespace orv
