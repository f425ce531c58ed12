/*
 * Exercises the visibility routines against a small test base holding one shown and one hidden
 * teacher and one shown and one hidden subject. The first fixture wires the visibility tables and
 * two live settings, the filter and the user's weeks, into a context, and the tests build courses
 * on it, run a command or a recompute, then read the flags back. A second fixture adds a users
 * base with a group and two members for the owner preferences. A course's flag changes only when a
 * recompute is called, so a test that alters a setting must call one before it checks.
 */
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "screens/listes/visibilite/PreferencesProprietaires.h"
#include "screens/listes/visibilite/VisibiliteListeCourante.h"
#include "screens/listes/visibilite/VisualisationCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/VisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "users/visibilite/Visibilites.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using G = TypeGenreRessource;
using P = TypeParenteCours;
using L = TypeGenreListe;
using AV = TypeArticleVisible;

// Teachers Visible and Cache, a subject of each kind, and courses built on them; filtering on
// and every resource visible but Cache.
class VisibiliteListesTest : public ::testing::Test
{
protected:
    VisibiliteListesTest()
    {
        // The tables are initialised before anything is hidden, so that the two hidden states are
        // set on complete tables and are not overwritten.
        V.InitialiserToutes();
        Matieres.Reconstruire();
        (void)V.ModifierVisibilite(AV::Ressource, Cache, false);
        (void)Matieres.ModifierVisibilite(MatiereCachee, false);
        Contexte.Base = &b();
        Contexte.Ressources = &V;
        Contexte.Matieres = &Matieres;
        // The functions read the fixture's members at each call, so a test changes the filter or
        // the weeks by plain assignment, without rebuilding the context.
        Contexte.FiltrageActif = [this] { return Filtrage; };
        Contexte.SemainesUtilisateur = [this] { return Semaines; };
    }
    TBaseXiOV& b() { return *Base.Base; }
    // A course of that subject, its resources on weeks 1 to 10, flag cleared.
    uint32_t Cours(P AParente, uint32_t AMatiere, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = Base.Cours(AParente, TypeEtatCours::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 10));
        TypeCours cours = b().XiCours()->Get(c);
        cours.NumeroMatiere = AMatiere;
        // The flag starts false so that a true read later can only come from the routine under
        // test.
        cours.EstVisualisable = false;
        // The record was fetched into a local variable, so the changed subject and flag reach the
        // base only through this write.
        b().XiCours()->ModifierCS(c, cours);
        for (const uint32_t r : ARessources)
            Base.RelationCours(c, r, test::TBaseEssaiVide::Semaines(1, 10));
        return c;
    }
    bool Visualisable(uint32_t ACours) { return b().XiCours()->Get(ACours).EstVisualisable; }

    // Members are initialised in the order they are declared, and that order matters: the base
    // comes first because the tables and the element numbers are made from it, and V comes before
    // Matieres, which shares its preferences.
    test::TBaseEssaiVide Base;
    bool Filtrage = true;
    TypeDomaine Semaines = DomainePlein;
    TVisibilites V{*Base.Base, [this] { return Filtrage; }};
    TVisibiliteElements Matieres{*Base.Base, TypeElementVisible::Matiere, V.Preferences, [this] { return Filtrage; }};
    uint32_t Visible = Base.Ressource(G::Professeur, QStringLiteral("Visible"));
    uint32_t Cache = Base.Ressource(G::Professeur, QStringLiteral("Cache"));
    uint32_t MatiereVisible = Base.Matiere(QStringLiteral("Maths"));
    uint32_t MatiereCachee = Base.Matiere(QStringLiteral("Latin"));
    TContexteVisibilite Contexte;
};

TEST_F(VisibiliteListesTest, CoursVisualisableSelonMatiereRessourcesEtSemaines)
{
    // Each course isolates one reason. The first has a shown subject and a hidden teacher, the
    // second a hidden subject and one shown teacher out of two, the third nothing shown at all.
    const uint32_t parMatiere = Cours(P::CoursSimple, MatiereVisible, {Cache});
    const uint32_t parRessource = Cours(P::CoursSimple, MatiereCachee, {Cache, Visible});
    const uint32_t masque = Cours(P::CoursSimple, MatiereCachee, {Cache});
    RecalculerVisibilites(Contexte);
    EXPECT_TRUE(Visualisable(parMatiere));
    EXPECT_TRUE(Visualisable(parRessource));
    EXPECT_FALSE(Visualisable(masque));

    // The visible teacher's weeks lie outside the user's: he no longer counts.
    Semaines = test::TBaseEssaiVide::Semaines(20, 30);
    // The links cover weeks 1 to 10 and the user now has 20 to 30, so no link counts. The first
    // course keeps its flag because a visible subject is enough, whatever the weeks.
    RecalculerVisibilites(Contexte);
    EXPECT_TRUE(Visualisable(parMatiere));
    EXPECT_FALSE(Visualisable(parRessource));

    // Filtering off: everything.
    Filtrage = false;
    // With the filter off even the third course, whose subject and teacher are both hidden, must
    // be flagged.
    RecalculerVisibilites(Contexte);
    for (const uint32_t c : {parMatiere, parRessource, masque})
        EXPECT_TRUE(Visualisable(c)) << c;
}

TEST_F(VisibiliteListesTest, UneFamilleDeCoursPartageSonDrapeau)
{
    // The parent holds a visible teacher but is never tested itself.
    const uint32_t pere = Cours(P::CoursPere, MatiereCachee, {Visible});
    const uint32_t fils1 = Cours(P::CoursFils, MatiereCachee, {Cache});
    const uint32_t fils2 = Cours(P::CoursFils, MatiereCachee, {Visible});
    Base.Parente(pere, fils1);
    Base.Parente(pere, fils2);
    // The update starts from the child that is not visible by itself. It must climb to the parent,
    // find the other child visible and write true on all three courses.
    ActualiserVisualisableCours(Contexte, fils1);
    EXPECT_TRUE(Visualisable(pere));
    EXPECT_TRUE(Visualisable(fils1));
    EXPECT_TRUE(Visualisable(fils2));

    (void)V.ModifierVisibilite(AV::Ressource, Visible, false);
    // Hiding this teacher takes away the last visible resource of the second child, so neither
    // child answers true and the whole family loses the flag.
    RecalculerVisibilites(Contexte);
    EXPECT_FALSE(Visualisable(pere));
    EXPECT_FALSE(Visualisable(fils1));
    EXPECT_FALSE(Visualisable(fils2));

    // A missing course: nothing happens.
    ActualiserVisualisableCours(Contexte, 9999);
}

TEST_F(VisibiliteListesTest, ActualiserApresVisibiliteRedessine)
{
    const uint32_t c = Cours(P::CoursSimple, MatiereCachee, {Visible});
    // Counts the calls to show that one update redraws the display once, after the flags are
    // computed.
    int redessins = 0;
    Contexte.RedessinerAffichage = [&] { ++redessins; };
    ActualiserApresVisibilite(Contexte);
    EXPECT_TRUE(Visualisable(c));
    EXPECT_EQ(redessins, 1);
}

TEST_F(VisibiliteListesTest, CommandesDeLaListeCourante)
{
    // The teachers' list is selected by relation number and not by resource number, so each
    // teacher first needs a relation of its own.
    const uint32_t rVisible = Base.Relier(Visible, Visible);
    const uint32_t rCache = Base.Relier(Cache, Cache);
    EXPECT_TRUE(SelectionContientElementVisible(Contexte, L::GL_Professeur, {rVisible}));
    EXPECT_FALSE(SelectionContientElementNonVisible(Contexte, L::GL_Professeur, {rVisible}));
    // One hidden teacher in a mixed selection is enough for the answer to be true.
    EXPECT_TRUE(SelectionContientElementNonVisible(Contexte, L::GL_Professeur, {rVisible, rCache}));
    EXPECT_TRUE(BaseContientElementNonVisible(Contexte, L::GL_Professeur));
    EXPECT_TRUE(BaseContientElementNonVisible(Contexte, L::GL_Matiere));
    EXPECT_TRUE(SelectionContientElementNonVisible(Contexte, L::GL_Matiere, {MatiereCachee}));

    // The selection holds the relation number, yet the state that changes is the teacher's. Both
    // teachers are hidden from here on, which the loop below relies on.
    DefinirVisibiliteSelection(Contexte, L::GL_Professeur, {rVisible}, false);
    EXPECT_FALSE(V.EstVisible(AV::Ressource, Visible));
    DefinirVisibiliteSelection(Contexte, L::GL_Matiere, {MatiereCachee}, true);
    EXPECT_TRUE(Matieres.EstVisible(MatiereCachee));

    // Lists of courses, parents or absences: nothing changes, and the tests answer no.
    for (const L liste : {L::GL_Cours, L::GL_Parents, L::GL_AbsenceEleve}) {
        // The command asks to show everything while both teachers are hidden, so a call that
        // reached the resources by mistake would make one visible and fail the next checks.
        DefinirVisibiliteListeCourante(Contexte, liste, true);
        EXPECT_FALSE(V.EstVisible(AV::Ressource, Visible)) << int(liste);
        EXPECT_FALSE(V.EstVisible(AV::Ressource, Cache)) << int(liste);
        EXPECT_FALSE(BaseContientElementNonVisible(Contexte, liste));
        EXPECT_FALSE(SelectionContientElementNonVisible(Contexte, liste, {rCache}));
    }
    // The teachers' list: every teacher, and only teachers.
    const uint32_t salle = Base.Salle(QStringLiteral("101"));
    V.InitialiserVisibilites(AV::Ressource);
    (void)V.ModifierVisibilite(AV::Ressource, salle, false);
    // The hidden room is the witness: it must stay hidden after the teachers are shown, and must
    // not make the teachers' list report a hidden element.
    DefinirVisibiliteListeCourante(Contexte, L::GL_Professeur, true);
    EXPECT_TRUE(V.EstVisible(AV::Ressource, Visible));
    EXPECT_TRUE(V.EstVisible(AV::Ressource, Cache));
    EXPECT_FALSE(V.EstVisible(AV::Ressource, salle));
    EXPECT_FALSE(BaseContientElementNonVisible(Contexte, L::GL_Professeur));
}

// The module list: the selection's tests, show or hide the selection, show everything, "a module
// is hidden" only while the module list is the current list.
TEST_F(VisibiliteListesTest, CommandesDeLaListeDesModules)
{
    auto module = [this](const QString& ANom) {
        TypeModule m;
        b().XiModule()->InitialiserArticle(m);
        m.Libelle = ANom;
        return b().XiModule()->CreerCS(m);
    };
    const uint32_t algebre = module(QStringLiteral("Algèbre"));
    const uint32_t optique = module(QStringLiteral("Optique"));
    TVisibiliteModules modules{b(), V.Preferences, [this] { return Filtrage; }};
    modules.CalculerVisibilitesModules();
    // The context points to a local table, so it may be used for modules only until the end of
    // this test.
    Contexte.Modules = &modules;
    // The kind of the current list is kept outside the fixture. It is reset before use, and again
    // at the end so that later tests do not inherit the module list.
    ReinitialiserInfosListes();
    DefinirGenreListeCourant(L::GL_Module);

    DefinirVisibiliteSelection(Contexte, L::GL_Module, {optique}, false);
    EXPECT_TRUE(modules.ModuleEstVisible(algebre));
    EXPECT_FALSE(modules.ModuleEstVisible(optique));
    // A mixed selection contains a hidden module, while the shown module alone does not; the pair
    // checks that the selection is tested and not the whole table.
    EXPECT_TRUE(SelectionContientElementNonVisible(Contexte, L::GL_Module, {algebre, optique}));
    EXPECT_FALSE(SelectionContientElementNonVisible(Contexte, L::GL_Module, {algebre}));
    EXPECT_TRUE(SelectionContientElementVisible(Contexte, L::GL_Module, {algebre}));
    EXPECT_TRUE(BaseContientElementNonVisible(Contexte, L::GL_Module));
    DefinirVisibiliteListeCourante(Contexte, L::GL_Module, true);
    EXPECT_TRUE(modules.ModuleEstVisible(optique));
    EXPECT_FALSE(BaseContientElementNonVisible(Contexte, L::GL_Module));
    EXPECT_TRUE(V.EstVisible(AV::Ressource, Visible)) << "the resources are left alone";
    ReinitialiserInfosListes();
}

// Owners: "Profs" (Dupont), whose preference is "interesting", and a subject without owner.
class PreferencesProprietairesTest : public VisibiliteListesTest
{
protected:
    PreferencesProprietairesTest()
    {
        // The test base and the users base each have their own connected user. The ident is copied
        // so that both mean Dupont, and this comes before the preferences are initialised for that
        // user.
        Env.Connecter(Dupont);
        Base.Connecte->Ident = Env.Connecte->Ident;
        V.Preferences.InitialiserPreferences(b());
    }
    // The owner stored in an element is the number of a user copy in the timetable base, and the
    // copy's NoOriginal leads back to the user. Storing the user's number directly would point to
    // the wrong table.
    uint32_t Copie(uint32_t AUtilisateur)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = AUtilisateur;
        c.Nom = QStringLiteral("copie");
        return b().XiCopieUtilisateur()->CreerCS(c);
    }
    uint32_t MatiereDe(const QString& ANom, uint32_t AProprietaire)
    {
        const uint32_t m = Base.Matiere(ANom);
        TypeMatiere matiere = b().XiMatiere()->Get(m);
        // Zero leaves the subject without owner. Otherwise each call makes a new copy, so two
        // subjects of one user have different owner numbers that lead to the same original.
        matiere.Proprietaire = AProprietaire != 0 ? Copie(AProprietaire) : 0;
        // The owner is saved before the visibility is initialised, so that the table meets the
        // subject with its owner in place.
        b().XiMatiere()->ModifierCS(m, matiere);
        (void)Matieres.InitialiserVisibilite(m);
        return m;
    }
    // The group routines expect the ident, while the environment returns the group's number, hence
    // the conversion.
    uint32_t IdentProfs() { return Env.Groupes()->NumeroEnIdent(Profs); }

    // The environment must be declared before the group, and the group before the users, since
    // each is created from the one above.
    test::TEnvironnementUtilisateursEssai Env;
    uint32_t Profs = Env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t Dupont = Env.Utilisateur(QStringLiteral("dupont"), Profs);
    uint32_t Durand = Env.Utilisateur(QStringLiteral("durand"), Profs);
};

TEST_F(PreferencesProprietairesTest, UnElementSansProprietaireNeCompteJamais)
{
    // The subjects of the fixture have no owner and one of them is hidden: no disagreement.
    EXPECT_FALSE(VisibiliteGroupeDiffereDePreference(Contexte, IdentProfs()));
    // No element belongs to the supervisor either, so there is nothing that could disagree.
    EXPECT_FALSE(VisibiliteUtilisateurDiffereDePreference(Contexte, Env.Superviseur));

    // A colleague's subject (the group change leaves the connected user's own elements).
    const uint32_t m = MatiereDe(QStringLiteral("Physique"), Durand);
    EXPECT_TRUE(Matieres.EstVisible(m));
    EXPECT_FALSE(VisibiliteGroupeDiffereDePreference(Contexte, IdentProfs()));
    // Dupont is connected and Durand owns the subject, so the change by group reaches it. Once
    // hidden, it no longer agrees with the group's preference and the next test turns true.
    DefinirVisibiliteGroupeProprietaire(Contexte, false, QStringLiteral("Profs"));
    EXPECT_FALSE(Matieres.EstVisible(m));
    EXPECT_TRUE(VisibiliteGroupeDiffereDePreference(Contexte, IdentProfs()));
    // Showing the elements of this one user is enough to bring the whole group back into
    // agreement, since the subject is the only element that any member owns.
    DefinirVisibiliteUtilisateurProprietaire(Contexte, true, Durand);
    EXPECT_TRUE(Matieres.EstVisible(m));
    EXPECT_FALSE(VisibiliteGroupeDiffereDePreference(Contexte, IdentProfs()));
    // The subjects without owner kept their state.
    EXPECT_FALSE(Matieres.EstVisible(MatiereCachee));
}

} // namespace

} // namespace orv
