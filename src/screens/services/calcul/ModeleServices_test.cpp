/*
 * Checks the computation of the teaching services on a small test base, from the hours of a single
 * course up to the totals. The tests add courses and classifications, set the user's settings or
 * the hooks of the context, run a computation, then read back the rows of a course, the whole
 * table or the totals. Settings and hooks take effect in the run that follows them, so a changed
 * setting is always followed by a new computation. Rows name resources by display position, which
 * is why expectations go through Pos() and not through article numbers. Durations count half-hours
 * (4 is 2h), a day spans 20 places, and week ranges include both ends.
 */
#include "screens/services/testing/BaseServicesEssai.h"

#include "core/objet/IPtr.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "printing/testing/ProgressionEssai.h"
#include "screens/services/calcul/ColonnesRubriquesServices.h"

#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using namespace orv::test;
using ModeleServicesEssai = BaseServicesEssai;

// ATable must be in ascending order: on an unsorted table the binary search can miss a number that
// is there. An empty table answers false.
bool ContientTrie(const TNumerosServices& ATable, uint32_t ANumero)
{
    return std::binary_search(ATable.begin(), ATable.end(), ANumero);
}

// Five courses, one per way an hour can be counted: plain, weighted, weighted at one, unplaced,
// and partly on a holiday. Each hour must land in one duration field and be missing from the
// others, and the totals must agree with the rows.
TEST_F(ModeleServicesEssai, LesDureesDesCoursParEnseignant)
{
    const uint32_t normal = Cours(Durand, Classe6A, E::Pose, 0, 4, V::Semaines(1, 4));   // Monday, 2h
    const uint32_t pondere = Cours(Martin, Classe6A, E::Pose, 20, 2, V::Semaines(1, 2));  // Tuesday, 1h
    Ponderer(pondere, 54000);
    const uint32_t unite = Cours(Martin, Classe6B, E::Pose, 22, 2, V::Semaines(1, 1));
    Ponderer(unite, ValeurPonderationUnite);
    const uint32_t nonPlace = Cours(Petit, Classe6B, E::APoser, 0, 2, V::Semaines(3, 3));
    const uint32_t ferie = Cours(Durand, Classe6B, E::Pose, 2, 2, V::Semaines(10, 11));  // Mondays
    Quotite(Durand, 1800);

    ASSERT_TRUE(Calculer());
    // The four durations are sums over the weeks of the course, not weekly figures: 2h a week over
    // weeks 1 to 4 is expected as 8h.
    struct Cas
    {
        uint32_t Cours;
        uint32_t Prof;
        int64_t Enseignee, Ponderee, SurFerie, NonPlaces;
    };
    // The weighted figure is only the extra above the taught hours. Against the unit of 36000,
    // 54000 is 1.5, so 2h taught give 2h x 0.5 = 1h on top, and a weighting of exactly 36000 gives
    // 0.
    const Cas cas[] = {
        {normal, Durand, 4 * 2 * Heure, 0, 0, 0},
        {pondere, Martin, 2 * Heure, 2 * Heure / 2, 0, 0},  // 54000: half the duration on top
        {unite, Martin, Heure, 0, 0, 0},                    // 36000: no extra
        {nonPlace, Petit, 0, 0, 0, Heure},
        {ferie, Durand, Heure, 0, Heure, 0},                // week 10 on the holiday
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cours);
        const std::vector<TypeService> lignes = LignesDuCours(c.Cours);
        // The size is asserted first because front() on an empty vector is undefined; it also
        // proves that one teacher with one class yields a single row.
        ASSERT_EQ(lignes.size(), 1u);
        const TypeService& l = lignes.front();
        EXPECT_EQ(l.RangRelRessPrincipal, Pos(c.Prof));
        EXPECT_EQ(l.NiveauAffichage, NiveauCours);
        EXPECT_EQ(Somme(l.DureeEnseignee), c.Enseignee);
        EXPECT_EQ(Somme(l.DureePonderee), c.Ponderee);
        EXPECT_EQ(Somme(l.DureeSurFerie), c.SurFerie);
        EXPECT_EQ(Somme(l.DureeNonPlaces), c.NonPlaces);
    }
    // The sums above would not notice hours put in the wrong week, so one week is read alone: 8h
    // over four weeks is 2h in week 2.
    EXPECT_EQ(LignesDuCours(normal).front().DureeEnseignee.Semaine(2), 2 * Heure);
    EXPECT_EQ(LignesDuCours(normal).front().TableRessSecondaire, TNumerosServices{Pos(Classe6A)});

    const TypeTotauxService& t = Modele.Totaux();
    // In order: the plain course, the weighted one, the one at unit weighting, and week 11 of the
    // holiday course. The holiday hour and the unplaced hour stay out of the taught total and have
    // totals of their own.
    EXPECT_EQ(t.DureeEnsTotale, (8 + 2 + 1 + 1) * Heure);
    EXPECT_EQ(t.DureePondTotale, Heure);
    EXPECT_EQ(t.DureeSurFerieTotale, Heure);
    EXPECT_EQ(t.DureeNonPlacesTotale, Heure);
    EXPECT_EQ(t.DureeQuotTotal, 18 * Heure) << "Durand's 18 hours";

    // Durand's row of level 1 holds his quota and his hours.
    TypeService cle;
    // The mother row is found by key: level and main resource are set and the other fields keep
    // their defaults, so the row sought must hold defaults in whatever else the unique order
    // compares.
    cle.NiveauAffichage = 1;
    cle.RangRelRessPrincipal = Pos(Durand);
    const uint32_t n = Modele.TableServices()->Trouver(cle);
    // Trouver answers 0 when no row matches, so this has to stop the test before Get is called
    // with that number.
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Modele.TableServices()->Get(n).ApportDuService, 18 * Heure);
    // 8h from the plain course plus 1h from week 11. The holiday hour of week 10 is not added to
    // the mother row's taught hours either.
    EXPECT_EQ(Somme(Modele.TableServices()->Get(n).DureeEnseignee), 9 * Heure);
}

// A row covers a set of weeks during which the resources of the course stay the same. Weeks that
// no teacher covers are not dropped: they go to a row whose main resource is position 0.
TEST_F(ModeleServicesEssai, LesSemainesSansEnseignantVontAuxLignesSansRessource)
{
    const uint32_t sansProf = Cours(0, Classe6A, E::Pose, 0, 2, V::Semaines(1, 3));
    // The course runs over weeks 1 to 4 but Martin is there in weeks 1 and 2 only, which leaves
    // weeks 3 and 4 for the row without teacher. The relations are added one by one because each
    // needs its own weeks.
    const uint32_t partiel = F.Cours(P::CoursSimple, E::Pose, 20, 2, V::Semaines(1, 4));
    F.RelationCours(partiel, Martin, V::Semaines(1, 2));
    F.RelationCours(partiel, Classe6A, V::Semaines(1, 4));
    // The teacher stays for the four weeks while the class changes after week 2, so the split
    // comes from the secondary resources alone.
    const uint32_t deuxClasses = F.Cours(P::CoursSimple, E::Pose, 40, 2, V::Semaines(1, 4));
    F.RelationCours(deuxClasses, Petit, V::Semaines(1, 4));
    F.RelationCours(deuxClasses, Classe6A, V::Semaines(1, 2));
    F.RelationCours(deuxClasses, Classe6B, V::Semaines(3, 4));

    ASSERT_TRUE(Calculer());
    const std::vector<TypeService> a = LignesDuCours(sansProf);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a.front().RangRelRessPrincipal, 0u);
    EXPECT_EQ(a.front().DomaineConcerne, V::Semaines(1, 3));
    EXPECT_EQ(a.front().TableRessSecondaire, TNumerosServices{Pos(Classe6A)}) << "a row without teacher keeps its class";

    const std::vector<TypeService> b = LignesDuCours(partiel);
    ASSERT_EQ(b.size(), 2u);
    // The indexes below depend on this order: position 0 sorts before any real position.
    EXPECT_EQ(b[0].RangRelRessPrincipal, 0u) << "rows without teacher come first";
    EXPECT_EQ(b[0].DomaineConcerne, V::Semaines(3, 4));
    EXPECT_EQ(b[0].TableRessSecondaire, TNumerosServices{Pos(Classe6A)});
    EXPECT_EQ(b[1].RangRelRessPrincipal, Pos(Martin));
    EXPECT_EQ(b[1].DomaineConcerne, V::Semaines(1, 2));

    const std::vector<TypeService> c = LignesDuCours(deuxClasses);
    ASSERT_EQ(c.size(), 2u) << "one row per distinct set of classes";
    EXPECT_EQ(c[0].TableRessSecondaire, TNumerosServices{Pos(Classe6A)});
    EXPECT_EQ(c[0].DomaineConcerne, V::Semaines(1, 2));
    EXPECT_EQ(c[1].TableRessSecondaire, TNumerosServices{Pos(Classe6B)});
    EXPECT_EQ(c[1].DomaineConcerne, V::Semaines(3, 4));
}

// With the user's data filter on, a hidden teacher or class has no row of its own (nor a row
// without resource in its place) and no row names it; with the filter off everything counts.
TEST_F(ModeleServicesEssai, LeFiltreDeDonneesCacheLesRessourcesInvisibles)
{
    // One course with nothing hidden, one with a hidden teacher and one with a hidden class, so
    // that each effect can be read on its own course.
    const uint32_t visible = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    const uint32_t profCache = Cours(Martin, Classe6A, E::Pose, 20, 2, V::Semaines(1, 2));
    const uint32_t classeCachee = Cours(Durand, Classe6B, E::Pose, 40, 2, V::Semaines(1, 2));
    Quotite(Martin, 1800);
    TContexteServices c = Contexte();
    // The hook stays in place for every case below, including those without filter: the user's
    // setting decides whether it counts, and the hook alone must hide nothing.
    c.RessourceVisible = [&](uint32_t ARessource) { return ARessource != Martin && ARessource != Classe6B; };
    // Counts the rows of every level that name a position, as main resource or beside it. A row
    // naming it both ways adds 1, since the || yields a single true.
    const auto lignesDe = [&](uint32_t APosition) {
        int n = 0;
        for (uint32_t l : Modele.TableServices()->OrdreAffichage()) {
            const TypeService& s = Modele.TableServices()->Get(l);
            n += s.RangRelRessPrincipal == APosition || ContientTrie(s.TableRessSecondaire, APosition);
        }
        return n;
    };
    struct Cas
    {
        const char* Nom;
        bool Filtrage;
        TypeGenreService Genre;
        uint32_t Cache;
    };
    const Cas cas[] = {{"enseignants, filtre", true, TypeGenreService::ServiceProf, Martin},
                       {"enseignants, sans filtre", false, TypeGenreService::ServiceProf, Martin},
                       {"classes, filtre", true, TypeGenreService::ServiceClasse, Classe6B},
                       {"classes, sans filtre", false, TypeGenreService::ServiceClasse, Classe6B}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The setting and the genre are set again for each case because both persist from one
        // computation to the next.
        Parametres->SetFiltrageDonneesActif(k.Filtrage);
        Modele.GenreServiceCourant = k.Genre;
        ASSERT_TRUE(Modele.CalculerServices(c));
        EXPECT_EQ(LignesDuCours(visible).size(), 1u);
        if (k.Filtrage) {
            EXPECT_EQ(lignesDe(Pos(k.Cache)), 0);
            // Checked for the classes too: there Martin would appear beside 6A as a secondary
            // resource, not as the owner of a row.
            EXPECT_EQ(lignesDe(Pos(Martin)), 0) << "Martin is named nowhere";
        } else {
            EXPECT_GT(lignesDe(Pos(k.Cache)), 0);
        }
    }
    // Teacher services under the filter: Martin's course gives no row at all, the course of the
    // hidden class keeps Durand's row without naming the class.
    Parametres->SetFiltrageDonneesActif(true);
    // The loop ended on the classes without filter, so both the filter and the genre have to be
    // put back before this run.
    Modele.GenreServiceCourant = TypeGenreService::ServiceProf;
    ASSERT_TRUE(Modele.CalculerServices(c));
    // A hidden teacher differs from an absent one: these weeks must not fall to a row at position
    // 0, which would still reveal the hours.
    EXPECT_TRUE(LignesDuCours(profCache).empty());
    const std::vector<TypeService> lignes = LignesDuCours(classeCachee);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].RangRelRessPrincipal, Pos(Durand));
    // Hiding a secondary resource removes its name but not the row: Durand keeps his hours.
    EXPECT_TRUE(lignes[0].TableRessSecondaire.empty());
}

// A user who may not consult teachers sees no teacher: not as a row of the teachers' services
// (nor the quota of one), not beside a class in the classes' services.
TEST_F(ModeleServicesEssai, SansLeDroitDeConsulterLesEnseignantsAucunEnseignantNApparait)
{
    const uint32_t cours = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    // Martin has a quota and no course, so any row naming him could come only from the quota.
    Quotite(Martin, 1800);
    TContexteServices c = Contexte();
    c.PeutConsulterProfesseurs = [] { return false; };
    for (TypeGenreService genre : {TypeGenreService::ServiceProf, TypeGenreService::ServiceClasse}) {
        SCOPED_TRACE(int(genre));
        Modele.GenreServiceCourant = genre;
        ASSERT_TRUE(Modele.CalculerServices(c));
        // Without rows the loop below would check nothing and pass. The course must still be
        // there, merely without its teacher's name.
        ASSERT_FALSE(LignesDuCours(cours).empty());
        for (uint32_t l : Modele.TableServices()->OrdreAffichage()) {
            const TypeService& s = Modele.TableServices()->Get(l);
            for (uint32_t prof : {Durand, Martin}) {
                EXPECT_NE(s.RangRelRessPrincipal, Pos(prof));
                EXPECT_FALSE(ContientTrie(s.TableRessSecondaire, Pos(prof)));
            }
        }
    }
}

// When public holidays are not counted, a course whose only week is a holiday gives no row at all,
// rather than a row with zero hours.
TEST_F(ModeleServicesEssai, SansLesJoursFeriesUnCoursFerieNeDonneAucuneLigne)
{
    // Both courses sit at the same Monday place; only the week differs, 10 being the holiday and
    // 11 not, so the week alone explains the different outcome.
    const uint32_t ferie = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(10, 10));
    const uint32_t ordinaire = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(11, 11));
    Parametres->SetComptabiliserJoursFeries(false);
    ASSERT_TRUE(Calculer());
    EXPECT_TRUE(LignesDuCours(ferie).empty());
    ASSERT_EQ(LignesDuCours(ordinaire).size(), 1u);

    // The same base computed again with the setting turned on: the hour comes back, counted as a
    // holiday hour.
    Parametres->SetComptabiliserJoursFeries(true);
    ASSERT_TRUE(Calculer());
    ASSERT_EQ(LignesDuCours(ferie).size(), 1u);
    EXPECT_EQ(Somme(LignesDuCours(ferie).front().DureeSurFerie), Heure);
}

// In the services by subject, the rank of the subject is filled only when the subject column is
// shown; otherwise it is 0 in the rows of every level.
TEST_F(ModeleServicesEssai, LesServicesDeMatieresSansColonneMatiereNOntPasDeRangMatiere)
{
    const uint32_t c = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    // The subject is set on a local copy of the course, so nothing changes in the base until
    // ModifierCS writes it back.
    TypeCours cours = F.Base->XiCours()->Get(c);
    cours.NumeroMatiere = F.Matiere(QStringLiteral("Maths"));
    F.Base->XiCours()->ModifierCS(c, cours);
    Modele.GenreServiceCourant = TypeGenreService::ServiceMatiere;
    Parametres->SetAfficherMatierePourServices(false);
    ASSERT_TRUE(Calculer());
    // Guards the loop below, which would pass on an empty table.
    ASSERT_FALSE(LignesDuCours(c).empty());
    for (uint32_t n : Modele.TableServices()->OrdreAffichage())
        EXPECT_EQ(Modele.TableServices()->Get(n).RangMatiere, 0u);

    // The counter-check: with the column shown the rank is not 0, so the zeros above came from the
    // setting and not from a course without subject.
    Parametres->SetAfficherMatierePourServices(true);
    ASSERT_TRUE(Calculer());
    EXPECT_NE(LignesDuCours(c).front().RangMatiere, 0u);
}

// An interruption makes the computation answer false but does not free the table: the rows made so
// far can still be read.
TEST_F(ModeleServicesEssai, UnCalculInterrompuRendFauxEtGardeLesLignesFaites)
{
    for (uint32_t i = 0; i < 5; ++i)
        Cours(Durand, Classe6A, E::Pose, 2 * i, 2, V::Semaines(1, 2));
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    progression->InterruptionApres = 3;
    TContexteServices c = Contexte();
    // Replaces the waiting box: the work runs at once, in this call, with a progress object that
    // reports an interruption after a set count. The local pointer keeps that object alive until
    // the computation returns.
    c.Attente = [&](const TTravailProgression& ATravail) { ATravail(progression.get()); };
    EXPECT_FALSE(Modele.CalculerServices(c));
    EXPECT_TRUE(Modele.DernierCalculInterrompu());
    ASSERT_NE(Modele.TableServices(), nullptr);
    // Two rows out of five courses, with no mother rows counted beside them. The exact number
    // depends on how often and where the computation polls the box, so moving a poll changes it.
    EXPECT_EQ(Modele.TableServices()->NombreArticles(), 2u) << "the courses done before the interruption";
}

// The waiting box lets messages through while it computes: a refresh they carry must neither
// start a second computation nor free the table being filled.
TEST_F(ModeleServicesEssai, UnRafraichissementPendantLeCalculEstRefuseEtLaLiberationAttend)
{
    // Several courses are needed because messages are let through between courses; the hook below
    // has to run while the table is partly filled.
    for (uint32_t i = 0; i < 3; ++i)
        Cours(Durand, Classe6A, E::Pose, 2 * i, 2, V::Semaines(1, 2));
    int refus = 0;
    TContexteServices c = Contexte();
    c.LaisserPasserMessages = [&] {
        // A refusal must come back as false without touching the table being filled; the outer
        // computation goes on adding rows to it.
        if (!Modele.CalculerServices(Contexte()))
            ++refus;
        // During a computation this only records the request. The next line proves that the table
        // is still there; it goes away when the outer call ends.
        Modele.LibererTableServices();
        EXPECT_NE(Modele.TableServices(), nullptr);
    };
    // The outer call was not interrupted, yet it answers false: a caller that read true would go
    // on to use a table that no longer exists.
    EXPECT_FALSE(Modele.CalculerServices(c)) << "the table asked to be freed is gone";
    EXPECT_GT(refus, 0);
    EXPECT_EQ(Modele.TableServices(), nullptr);
    EXPECT_FALSE(Modele.CalculEnCours());

    // The recorded request must be used up by the run it interrupted in on: if it stayed set, this
    // table would be freed at its end as well and the answer would be false again.
    EXPECT_TRUE(Calculer()) << "the next computation runs";
    EXPECT_EQ(Modele.TableServices()->NombreArticles() > 0, true);
}

TEST_F(ModeleServicesEssai, LeNiveauDeDeploiementChoisitLesLignesMontrees)
{
    Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    Cours(Martin, Classe6B, E::Pose, 20, 2, V::Semaines(1, 2));
    ASSERT_TRUE(Calculer());
    const uint32_t total = Modele.TableServices()->NombreArticles();
    // The baseline: every row is shown after this computation, so the drop to 1 below is due to
    // the change of level alone.
    EXPECT_EQ(Modele.NombreServicesAffiches(), total);
    // Changes which rows are shown without a new computation: with level 0, only rows whose level
    // is 0 keep EstExtrait true.
    Modele.DeployerJusquAuNiveau(0);
    EXPECT_EQ(Modele.NombreServicesAffiches(), 1u) << "the rubric row alone";
    uint32_t vus = 0;
    Modele.ParcourirServices([&] {
        ++vus;
        // Answering true would end the walk at that row; false visits them all, which the count
        // needs.
        return false;
    });
    EXPECT_EQ(vus, total) << "the walk visits hidden rows too";
    // The level is kept per genre, at the index of the genre, so deploying the teachers' services
    // leaves the levels of the other genres alone.
    EXPECT_EQ(Modele.NiveauDeploiementServices[size_t(TypeGenreService::ServiceProf)], 0u);
}

// Under the apprenticeship centre, a course classified in the "CFA" family's "T1" counts its
// hours there, and the "T2" column takes the teacher's status's theoretical T2 for that T1 (0
// without status); outside the centre, T2 counts as any other sub-family.
TEST_F(ModeleServicesEssai, LaRubriqueT2DuCFAVientDuT1EtDuStatut)
{
    TBaseXiOV& b = *F.Base;
    const uint32_t cfa = test::CreerFamilleEssai(b, TypeGenreFamilles::GF_Matieres, QStringLiteral("CFA"));
    const uint32_t t1 = test::CreerSousFamilleEssai(b, cfa, QStringLiteral("T1"));
    const uint32_t t2 = test::CreerSousFamilleEssai(b, cfa, QStringLiteral("T2"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    // The subject is filed under both sub-families, so outside the centre its hours count in both
    // columns. That makes the computed T2 distinguishable from a plain count.
    for (uint32_t rubrique : {t1, t2})
        test::ClasserEssai(b, TypeGenreFamilles::GF_Matieres, maths, rubrique, cfa);
    // T2 / T1 = (1000 - 400 - 0 - 0) / 400 = 1.5.
    TypeStatutProfesseur statut;
    // The article is initialised before its fields are set; doing it afterwards could overwrite
    // the values chosen here.
    b.XiStatutProfesseur()->InitialiserArticle(statut);
    statut.Quotite = 1000;
    statut.T1 = 400;
    statut.T3 = 0;
    statut.T2Forfait = 0;
    const uint32_t numeroStatut = b.XiStatutProfesseur()->CreerCS(statut);
    const uint32_t cours = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    TypeCours c = b.XiCours()->Get(cours);
    c.NumeroMatiere = maths;
    b.XiCours()->ModifierCS(cours, c);
    Parametres->SetFamilleServiceProf(TypeFamilleServiceProf::AvecFamilleMatiere);

    struct Cas
    {
        const char* Nom;
        bool Cfa;
        uint32_t Statut;
        int32_t T2;
    };
    // The course is 1h over two weeks, so T1 holds 2h in every case. T2 is 2h x 1.5 = 3h with the
    // status, 0 without it, and 2h outside the centre, where the status is ignored: three distinct
    // values, so no case can pass for another.
    const int32_t heures = int32_t(2 * Heure);
    const Cas cas[] = {{"centre, status 1.5", true, numeroStatut, int32_t(3 * Heure)},
                       {"centre, no status", true, 0, 0},
                       {"no centre: a sub-family like any other", false, numeroStatut, heures}};
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.Nom);
        b.ParametresConfiguration()->FActivationCFA = x.Cfa;
        TypeRessource prof = b.XiRessource()->Get(Durand);
        prof.NumeroStatut = x.Statut;
        b.XiRessource()->ModifierCS(Durand, prof);
        // The columns are built apart from the computation to check the kind given to each. Their
        // order is the order of TabResultatRubrique in the rows, so index 0 is T1 and index 1 is
        // T2 in both.
        const TColonnesRubriquesServices colonnes = ColonnesRubriquesServices(b, *Parametres, TypeGenreService::ServiceProf);
        ASSERT_EQ(colonnes.Colonnes.size(), 2u);
        EXPECT_EQ(colonnes.Colonnes[1].Cfa, x.Cfa ? TypeRubriqueCFA::T2 : TypeRubriqueCFA::Aucune);
        ASSERT_TRUE(Calculer());
        const std::vector<TypeService> lignes = LignesDuCours(cours);
        ASSERT_EQ(lignes.size(), 1u);
        ASSERT_EQ(lignes[0].TabResultatRubrique.size(), 2u);
        EXPECT_EQ(lignes[0].TabResultatRubrique[0].NomColonne, QStringLiteral("CFA/T1"));
        EXPECT_EQ(lignes[0].TabResultatRubrique[0].Resultat, heures);
        EXPECT_EQ(lignes[0].TabResultatRubrique[1].Resultat, x.T2);
    }
}

// A teacher filed in two rubrics of the teachers' family shows his courses and his quota under
// each, and the totals count them once; filed in one, nothing is taken off.
TEST_F(ModeleServicesEssai, UnEnseignantEnDeuxRubriquesNEstCompteQuUneFoisDansLesTotaux)
{
    TBaseXiOV& b = *F.Base;
    const uint32_t statut = test::CreerFamilleEssai(b, TypeGenreFamilles::GF_Professeurs, QStringLiteral("Statut"));
    const uint32_t titulaires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Titulaires"));
    const uint32_t vacataires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Vacataires"));
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Durand, titulaires);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Martin, vacataires);
    const uint32_t durand = Cours(Durand, Classe6A, E::Pose, 0, 4, V::Semaines(1, 1));  // 2h
    const uint32_t martin = Cours(Martin, Classe6B, E::Pose, 20, 2, V::Semaines(1, 3));  // 3 x 1h
    Quotite(Durand, 1800);

    // The order of the passes matters: the second files Durand in another rubric and nothing
    // undoes it, so the single-rubric case has to come first.
    for (const bool deuxRubriques : {false, true}) {
        SCOPED_TRACE(deuxRubriques ? "Durand in two rubrics" : "Durand in one rubric");
        if (deuxRubriques)
            test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Durand, vacataires);
        ASSERT_TRUE(Calculer());
        EXPECT_EQ(LignesDuCours(durand).size(), deuxRubriques ? 2u : 1u);
        EXPECT_EQ(LignesDuCours(martin).size(), 1u);
        const TypeTotauxService& t = Modele.Totaux();
        // 2h for Durand plus 3h for Martin. Adding up the rows in the second pass would give 2 + 2
        // + 3 = 7h, and the quota would become 36h instead of 18h.
        EXPECT_EQ(t.DureeEnsTotale, 5 * Heure);
        EXPECT_EQ(t.DureeQuotTotal, 18 * Heure);
    }
}


// A teacher filed in two rubrics counts his hours once in each subject sub-family column of the
// totals too, as in the taught total; a teacher filed in one loses nothing there.
TEST_F(ModeleServicesEssai, LesTotauxParSousFamilleComptentUneFoisUnEnseignantEnDeuxRubriques)
{
    TBaseXiOV& b = *F.Base;
    const uint32_t statut = test::CreerFamilleEssai(b, TypeGenreFamilles::GF_Professeurs, QStringLiteral("Statut"));
    const uint32_t titulaires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Titulaires"));
    const uint32_t vacataires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Vacataires"));
    const uint32_t pole = test::CreerFamilleEssai(b, TypeGenreFamilles::GF_Matieres, QStringLiteral("Pole"));
    const uint32_t sciences = test::CreerSousFamilleEssai(b, pole, QStringLiteral("Sciences"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    test::ClasserEssai(b, TypeGenreFamilles::GF_Matieres, maths, sciences, pole);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Durand, titulaires);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Durand, vacataires);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Martin, vacataires);
    const uint32_t durand = Cours(Durand, Classe6A, E::Pose, 0, 4, V::Semaines(1, 1));   // 2h
    const uint32_t martin = Cours(Martin, Classe6B, E::Pose, 20, 2, V::Semaines(1, 3));  // 3 x 1h
    for (const uint32_t n : {durand, martin}) {
        TypeCours c = b.XiCours()->Get(n);
        c.NumeroMatiere = maths;
        b.XiCours()->ModifierCS(n, c);
    }
    // Makes the computation produce one result column per subject sub-family; the per-column
    // totals checked below exist only with such columns.
    Parametres->SetFamilleServiceProf(TypeFamilleServiceProf::AvecFamilleMatiere);

    ASSERT_TRUE(Calculer());
    // Confirms that the hours really are duplicated in the rows; without this the totals could be
    // right merely because there was nothing to take off.
    ASSERT_EQ(LignesDuCours(durand).size(), 2u) << "one row under each of Durand's rubrics";
    const TypeTotauxService& t = Modele.Totaux();
    EXPECT_EQ(t.DureeEnsTotale, 5 * Heure);
    ASSERT_EQ(t.NombreRubriquesTotaux, 1);
    ASSERT_EQ(t.TabTotauxResultatRubrique.size(), 1u);
    EXPECT_EQ(t.TabTotauxResultatRubrique[0].NomColonne, QStringLiteral("Pole/Sciences"));
    // The column total needs the same correction as the taught total: both courses are in
    // Sciences, so it is 2 + 3 = 5h, and 7h if Durand's second row were counted.
    EXPECT_EQ(t.TabTotauxResultatRubrique[0].Resultat, int32_t(5 * Heure));
}

// A teacher filed in two rubrics whose course falls into several rows (other classes from week to
// week, or beside a teacher there for fewer weeks) counts each of its hours once in the totals,
// whichever row of the course comes first.
TEST_F(ModeleServicesEssai, LesTotauxComptentUneFoisChaqueLigneDUnEnseignantEnDeuxRubriques)
{
    TBaseXiOV& b = *F.Base;
    const uint32_t statut = test::CreerFamilleEssai(b, TypeGenreFamilles::GF_Professeurs, QStringLiteral("Statut"));
    const uint32_t titulaires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Titulaires"));
    const uint32_t vacataires = test::CreerSousFamilleEssai(b, statut, QStringLiteral("Vacataires"));
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Durand, titulaires);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Martin, titulaires);
    test::ClasserEssai(b, TypeGenreFamilles::GF_Professeurs, Martin, vacataires);
    struct Cas
    {
        const char* Nom;
        // The course is created when the loop calls this, not when the table of cases is built, so
        // the first case is computed without the course of the second.
        std::function<void()> Preparer;
        int64_t Heures;
    };
    const Cas cas[] = {
        // 1h a week for Martin, with 6A in weeks 1 and 2 and 6B in weeks 3 and 4.
        {"deux periodes de classes",
         [&] {
             // Two periods of classes under two rubrics make four rows of 2h for Martin, 8h in
             // all, of which 4h count. Taking off only one row of the course would leave 6h.
             const uint32_t c = F.Cours(P::CoursSimple, E::Pose, 0, 2, V::Semaines(1, 4));
             F.RelationCours(c, Martin, V::Semaines(1, 4));
             F.RelationCours(c, Classe6A, V::Semaines(1, 2));
             F.RelationCours(c, Classe6B, V::Semaines(3, 4));
         },
         4},
        // 1h a week: Durand in week 1, Martin in weeks 2 to 4.
        {"deux enseignants",
         [&] {
             // Durand's row is in one rubric and Martin's in two, so the rows add up to 1 + 3 + 3
             // = 7h and 4h count. The 3h to take off are Martin's, even if Durand's row of 1h
             // comes first.
             const uint32_t c = F.Cours(P::CoursSimple, E::Pose, 20, 2, V::Semaines(1, 4));
             F.RelationCours(c, Durand, V::Semaines(1, 1));
             F.RelationCours(c, Martin, V::Semaines(2, 4));
             F.RelationCours(c, Classe6A, V::Semaines(1, 4));
         },
         1 + 3},
    };
    // Each case adds its course to those of the cases before it.
    int64_t heures = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Preparer();
        // The base keeps the earlier courses, so the expected total grows with it: 4h after the
        // first case, 8h after the second.
        heures += c.Heures;
        ASSERT_TRUE(Calculer());
        const TypeTotauxService& t = Modele.Totaux();
        EXPECT_EQ(t.DureeEnsTotale, heures * Heure);
        // No course here is weighted, so taking off the duplicate rows must leave this total at
        // exactly 0.
        EXPECT_EQ(t.DureePondTotale, 0);
    }
}

} // namespace
} // namespace orv
