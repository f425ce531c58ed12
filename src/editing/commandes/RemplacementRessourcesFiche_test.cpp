/*
 * Runs the course sheet's commands in a test world that records the course service calls, the
 * dialogs and the wait window, then reads those records back. Typically a test loads courses with
 * Charger, sets the rows chosen in the dialog and the access rights, calls one command and
 * compares the result code, the journal and the texts. A recorded text starts with Q: for a
 * question and I: for an information, and translated texts appear as their keys. The world is a
 * member of the fixture, so each test starts from a new one and no setting passes to the next.
 */
#include "editing/commandes/RemplacementRessourcesFiche.h"

#include "editing/commandes/CommandesFicheEssai.h"
#include "editing/commandes/DemandesSallesFiche.h"
#include "editing/commandes/RetraitRessourcesFiche.h"
#include "operations/fiche/FicheCours.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class RemplacementRessourcesFicheTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without Cles.
    void SetUp() override { ASSERT_TRUE(m.Cles); }

    // Writes numbers the way the journal does, without spaces: {3, 5} gives [3,5] and an empty
    // list gives []. A space would break the exact comparisons below.
    QString Liste(std::initializer_list<uint32_t> ANumeros) const
    {
        QStringList l;
        for (uint32_t n : ANumeros)
            l << QString::number(n);
        return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    test::TMondeCommandesFicheEssai m;
};

// The main road: rooms picked for the sheet, asked, sent in one array call, summarised.
TEST_F(RemplacementRessourcesFicheTest, LaRouteAjouteLesSallesAuxCoursFilsEtResume)
{
    const auto& b = m.Base;
    // The sheet holds a parent, one of its two children and a simple course. The call expected
    // below names both children and not the parent, with EPSFils1 present once although it is
    // reached twice: directly and through its parent.
    m.Charger({b.EPSPere, b.EPSFils1, b.MathsA});
    m.Acces.Proteges = {b.MathsA};
    // These weeks come back in the expected call as s{1,2,...,10}.
    m.Ops.Parametres.Traitement = TBaseEssaiVide::Semaines(1, 10);
    m.Cours->Refuses = {b.MathsA}; // the service refuses one course: the summary tells 2 / 3
    m.Selection.Lignes = {m.LigneRessource(b.Salle102), m.LigneRessource(b.Labo1)};

    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);

    ASSERT_EQ(m.Cours->Journal.size(), 1);
    // The arguments follow this order: courses, resource replaced (0 because the command adds),
    // new resources in the order chosen, weeks, partial assignment. The last of these is faux
    // because the sheet holds more than one course.
    const QString attendu = QStringLiteral("RemplacerRessourcesPourTableau(") +
                            Liste({b.MathsA, b.EPSFils1, b.EPSFils2}) + QStringLiteral(",0,") +
                            Liste({b.Salle102, b.Labo1}) + QStringLiteral(",s{1,2,3,4,5,6,7,8,9,10},faux,o2)");
    EXPECT_EQ(m.Cours->Journal.front(), attendu);
    // Guards the two indexed reads below: the question must come first, the summary second.
    ASSERT_GE(m.Ops.Dialogues.Textes.size(), 2);
    // One protected course out of three does not stop the command; the question opens with the
    // warning about it.
    EXPECT_TRUE(m.Ops.Dialogues.Textes[0].startsWith(
        QStringLiteral("Q:SupEditeAccesProtegesPourCertainsCours SupConstVoulez-vous2 SupEditeAjouterRessourcesSelectionnees")))
        << m.Ops.Dialogues.Textes[0].toStdString();
    EXPECT_EQ(m.Ops.Dialogues.Textes[1], QStringLiteral("I:SupAffCoursCoursModifies (2 / 3)."));
    // The resource selection ends on the last room chosen, Labo1, whereas the rubric selected
    // below belongs to the first, Salle102.
    EXPECT_EQ(m.Etat.SelectionRessource, std::set<uint32_t>{b.Labo1});
    // The first relation made is selected on the reloaded sheet.
    ASSERT_FALSE(m.Cours->Crees.empty());
    // Exactly one rubric must be selected, which also makes the begin() of the next line valid to
    // dereference.
    ASSERT_EQ(m.Etat.SelectionRubrique.size(), 1u);
    const TRubrique* r = m.Ops.Fiche.TRubriqueNumero(*m.Etat.SelectionRubrique.begin());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumeroRessource(), b.Salle102);
    EXPECT_EQ(m.Patience.Montrees, 1);
    EXPECT_EQ(m.Patience.Masquees, 1);
    ASSERT_EQ(m.Selection.Ouvertures.size(), 1u);
    EXPECT_TRUE(m.Selection.Ouvertures.front().Plusieurs);
    EXPECT_EQ(m.Selection.Ouvertures.front().Genre, TypeGenreRessource::Salle);
}

TEST_F(RemplacementRessourcesFicheTest, AffectationPartielleSelonLesCoursDeLaFiche)
{
    const auto& b = m.Base;
    struct Cas
    {
        std::vector<uint32_t> Cours;
        bool UniquementLibres;
        bool Attendu;
    };
    // The first row has the "only free" option on, so its true can come only from the course being
    // unplaced. The last row has it off, which gives true for one placed course, so its false
    // comes from the count of two.
    const Cas cas[] = {
        {{b.NonPlace}, true, true},           // one unplaced course
        {{b.MathsA}, true, false},            // placed, only free rooms shown
        {{b.MathsA}, false, true},            // placed, every room shown
        {{b.MathsA, b.FrancaisB}, false, false},
    };
    for (const Cas& c : cas) {
        m.Charger(c.Cours);
        m.Selection.Libres = c.UniquementLibres;
        // The option is read for the edited genre, so the genre must be set before the call.
        m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
        EXPECT_EQ(AffectationPartielleSelonFiche(m.Contexte), c.Attendu) << c.Cours.size() << c.UniquementLibres;
    }
}

TEST_F(RemplacementRessourcesFicheTest, UneSalleATroisOccurrencesEstEnvoyeeTroisFois)
{
    m.Charger({m.Base.NonPlace});
    // The second argument is the number of occurrences: 3 must appear as the same room number
    // written three times, not as a number with a count.
    m.Selection.Lignes = {m.LigneRessource(m.Base.Labo, 3)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().contains(
        QStringLiteral(",0,") + Liste({m.Base.Labo, m.Base.Labo, m.Base.Labo}) + QStringLiteral(",")));
    // One unplaced course: the service may put the rooms on the weeks where they are free.
    EXPECT_TRUE(m.Cours->Journal.front().endsWith(QStringLiteral(",vrai,o2)")));
}

// With 2 protected courses out of 2 nothing is left to change: the command ends with code 1,
// before any question, wait window or service call.
TEST_F(RemplacementRessourcesFicheTest, TousLesCoursProtegesInformeSansQuestion)
{
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    m.Acces.Proteges = {m.Base.MathsA, m.Base.FrancaisB};
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeRefusOuSansEffet);
    // Comparing the whole list also proves that no other dialog was shown.
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges")});
    EXPECT_EQ(m.Ops.Dialogues.Titres, QStringList{QStringLiteral("SupEditeModificationNonAutorise")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
    EXPECT_EQ(m.Patience.Montrees, 0);
}

// The only course is protected, as in the refusal above, but DroitSalles lifts that protection for
// rooms. The question then starts directly with its own wording, without the warning about
// protected courses.
TEST_F(RemplacementRessourcesFicheTest, LeDroitAuxSallesDesCoursProtegesLaisseAjouterUneSalle)
{
    m.Charger({m.Base.MathsA});
    m.Acces.Proteges = {m.Base.MathsA};
    m.Acces.DroitSalles = true;
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    ASSERT_FALSE(m.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().startsWith(QStringLiteral("Q:SupConstVoulez-vous2 SupConstAjouter_la_ressource_à4")));
}

// Confirmer set to false silences the question for adding and for replacing, but not for removing.
// The three commands run in turn on the same world, so the texts are cleared or read from the end.
TEST_F(RemplacementRessourcesFicheTest, SansConfirmationPasDeQuestionMaisLeRetraitDemandeToujours)
{
    m.Ops.Parametres.Confirmer = false;
    m.Charger({m.Base.MathsA});
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    for (const QString& t : m.Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();

    // Replacing from a rubric: no question either.
    m.Ops.Dialogues.Textes.clear();
    // RessourceARemplacer names the resource to take out, and false in the next call asks for a
    // replacement. The rows chosen earlier still apply, so the call must carry Salle101 followed
    // by [Salle102].
    m.Edition.RessourceARemplacer = m.Base.Salle101;
    m.Etat.SelectionRessource = {m.Base.Salle101};
    EXPECT_EQ(AppliquerSelectionAuxCoursFiche(m.Contexte, false), KCodeModifie);
    EXPECT_TRUE(m.Cours->Journal.back().contains(QStringLiteral(",%1,[%2],").arg(m.Base.Salle101).arg(m.Base.Salle102)));
    for (const QString& t : m.Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();

    // The removal is asked all the same; Cancel sends nothing.
    const auto appels = m.Cours->Journal.size();
    // The removal goes on only with the answer 6; with 2 the journal must keep the size noted just
    // before.
    m.Ops.Dialogues.Reponse = 2;
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    RetirerRessourcesDesCoursFiche(m.Contexte, {m.Base.Durand});
    ASSERT_FALSE(m.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.back().startsWith(QStringLiteral("Q:"))) << m.Ops.Dialogues.Textes.back().toStdString();
    EXPECT_EQ(m.Cours->Journal.size(), appels);
}

// Removing the only resource of the only course excludes 1 course out of 1, so the command stops
// at an information and asks nothing.
TEST_F(RemplacementRessourcesFicheTest, RetirerLaDerniereRessourceDeChaqueCoursEstImpossible)
{
    const auto& b = m.Base;
    // A course whose only resource is the room 101.
    const uint32_t seul = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    m.Base.RelationCours(seul, b.Salle101, DomainePlein);
    m.Charger({seul});
    RetirerRessourcesDesCoursFiche(m.Contexte, {b.Salle101});
    ASSERT_EQ(m.Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().startsWith(QStringLiteral("I:")));
    // The key is searched inside the text because a line break and the count, here 1, come before
    // it.
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().contains(QStringLiteral("SupEditeCoursAvecDerniereRessource")));
    EXPECT_EQ(m.Ops.Dialogues.Titres.front(), QStringLiteral("SupEditeSuppressionImpossible"));
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

// A removal uses the same service call as a replacement, with the resource in second place and an
// empty list of new ones.
TEST_F(RemplacementRessourcesFicheTest, RetirerUneRessourceEnvoieLeRetraitAuxCours)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    m.Etat.SelectionRessource = {b.Salle101};
    RetirerRessourcesDesCoursFiche(m.Contexte, {b.Salle101});
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(
        QStringLiteral("RemplacerRessourcesPourTableau([%1],%2,[],").arg(b.MathsA).arg(b.Salle101)));
    // The removed resource must also leave the selection, which held nothing else.
    EXPECT_TRUE(m.Etat.SelectionRessource.empty());
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}

// The exception must not escape the command: it becomes code 1 and the message that no course was
// modified. The wait window, already shown at that point, must still be hidden.
TEST_F(RemplacementRessourcesFicheTest, UnServiceEnEchecNeCompteAucunCoursEtMasqueLaPatience)
{
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    m.Cours->Levee = test::TypeLevee::Exception;
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeRefusOuSansEffet);
    EXPECT_TRUE(m.Ops.Dialogues.Textes.contains(QStringLiteral("I:SupAffCoursAucunCoursEtreModifie")));
    EXPECT_EQ(m.Patience.Montrees, 1);
    EXPECT_EQ(m.Patience.Masquees, 1);
}

// A group without components is turned down before the question and the service call, so its
// refusal is the only text recorded.
TEST_F(RemplacementRessourcesFicheTest, UnGroupeSansComposanteEstRefuse)
{
    const uint32_t vide = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Vide"));
    m.Charger({m.Base.MathsA});
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Groupe;
    m.Selection.Lignes = {m.LigneRessource(vide)};
    EXPECT_EQ(AppliquerSelectionAuxCoursFiche(m.Contexte, true), KCodeRefusOuSansEffet);
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupConstLe_regroupement_ne_contient_pas_de_compo7")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

// The first argument counts the rooms to add, the second the requests to create. A single request
// is worded without a figure, several with theirs: 1 gives "d'une demande", 4 gives "de 4
// demandes".
TEST_F(RemplacementRessourcesFicheTest, TexteDesAjoutsEtDemandesSelonLesNombres)
{
    EXPECT_EQ(TexteAjoutSallesEtDemandes(1, 0), QStringLiteral("Confirmez-vous l'ajout de la ressource à la sélection ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(0, 1), QStringLiteral("Confirmez-vous la demande de salle ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(3, 1), QStringLiteral("Confirmez-vous l'ajout des 3 salles et la création "
                                                               "d'une demande de salle pour la sélection ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(2, 4), QStringLiteral("Confirmez-vous l'ajout des 2 salles et la création "
                                                               "de 4 demandes de salle pour la sélection ?"));
}

// One selection is split in two: Salle102, not protected, is added through the course service,
// while the protected Labo1 becomes a room request for the same course.
TEST_F(RemplacementRessourcesFicheTest, AjoutEtDemandesSelonLaProtectionDesSalles)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    m.Acces.RessourcesProtegees = {b.Labo1};
    // The number the request service will give to the new request; it must be found again in
    // DemandesSelectionnees.
    m.Demandes->NumeroCree = 40;
    m.Selection.Lignes = {m.LigneRessource(b.Salle102), m.LigneRessource(b.Labo1)};
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
    AjouterSallesEtCreerDemandes(m.Contexte);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().contains(QStringLiteral(",0,[%1],").arg(b.Salle102)));
    ASSERT_EQ(m.Demandes->Journal.size(), 1);
    EXPECT_TRUE(m.Demandes->Journal.front().startsWith(
        QStringLiteral("CreerAvecCoursExistant(7,%1,").arg(b.MathsA)));
    EXPECT_EQ(m.Etat.DemandesSelectionnees, std::set<uint32_t>{40});
    // Compares the two counts with each other, so the test holds however many times the wait
    // window is shown.
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}

} // namespace
} // namespace orv
