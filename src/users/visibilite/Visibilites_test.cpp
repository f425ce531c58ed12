/*
 * Checks how TVisibilites decides which articles of a timetable base the connected user sees, and
 * how TPreferencesVisibilite supplies the starting answers by group or user. The fixture joins two
 * stores: Env holds users and groups, while Base holds the articles and the copies of users that
 * own them. A typical test connects a user, initialises preferences, creates articles, initialises
 * their visibility, then changes it and reads it back. That order counts, since preferences depend
 * on the connected user and existing entries survive a later initialisation. The shared Filtrage
 * flag switches filtering on or off for the visibility object.
 */
#include "users/visibilite/Visibilites.h"
#include "domain/cours/Administre.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/FiltrageRessourcesVisibilites.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using A = TypeArticleVisible;
using G = TypeGenreRessource;

// A timetable base and a users base: groups "Profs" (Dupont) and "Vie scolaire" (Martin), a
// user without group, the supervisor; the base's copies of those users own its articles.
class VisibilitesTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    // The user the timetable base is opened for.
    void Connecter(uint32_t AUtilisateur)
    {
        // Env must switch first: the next line copies the identity of Env's connected user into
        // the base, so the reverse order would leave the base with the previous user.
        Env.Connecter(AUtilisateur);
        Base.Connecte->Ident = Env.Connecte->Ident;
    }
    uint32_t Groupe(const QString& ANom)
    {
        // The group's kind and its set of rights both come from GA_Modif, so the two agree.
        return Env.Groupe(ANom, TypeGenreAutorisation::GA_Modif,
                          DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    }
    // Returns the number of the copy inside the timetable base, not the user's number in the users
    // base. Articles store this copy number as their owner, so passing AUtilisateur straight to
    // Famille or Ressource would name the wrong record.
    uint32_t Copie(uint32_t AUtilisateur, const QString& ANom = QStringLiteral("copie"), uint32_t AGroupe = 0)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = AUtilisateur;
        c.Nom = ANom;
        c.NoCopieGroupe = AGroupe;
        return b().XiCopieUtilisateur()->CreerCS(c);
    }
    // An owner of 0 means that the calendar belongs to nobody.
    uint32_t Calendrier(const QString& ALibelle, uint32_t AProprietaire = 0, bool AParDefaut = false)
    {
        TypeCalendrier c;
        c.Libelle = ALibelle;
        c.Proprietaire = AProprietaire;
        c.EstParDefaut = AParDefaut;
        return b().XiCalendrier()->CreerCS(c);
    }
    uint32_t Famille(const QString& ANom, uint32_t AProprietaire = 0)
    {
        TypeFamille f;
        f.Nom = ANom;
        f.Proprietaire = AProprietaire;
        return b().XiFamille()->CreerCS(f);
    }
    uint32_t Ressource(G AGenre, const QString& ANom, uint32_t AProprietaire = 0)
    {
        // Base.Ressource takes no owner, so the record is created first, then read, changed and
        // written back. The owner set on the local record reaches the base through ModifierCS.
        const uint32_t n = Base.Ressource(AGenre, ANom);
        TypeRessource r = b().XiRessource()->Get(n);
        r.Proprietaire = AProprietaire;
        b().XiRessource()->ModifierCS(n, r);
        return n;
    }

    // Members are built in declaration order, and the ones below rely on it: the visibility object
    // needs Base, the groups need Env, and Dupont and Martin need the numbers of their groups.
    // Moving a line can make an initialiser read a member that does not exist yet.
    test::TBaseEssaiVide Base;
    test::TEnvironnementUtilisateursEssai Env;
    bool Filtrage = true;
    // The lambda captures the fixture and reads Filtrage at each call, so a test can turn
    // filtering off midway without rebuilding the object.
    TVisibilites V{*Base.Base, [this] { return Filtrage; }};
    uint32_t Profs = Groupe(QStringLiteral("Profs"));
    uint32_t Vie = Groupe(QStringLiteral("Vie scolaire"));
    uint32_t Dupont = Env.Utilisateur(QStringLiteral("dupont"), Profs);
    uint32_t Martin = Env.Utilisateur(QStringLiteral("martin"), Vie);
    uint32_t Seul = Env.Utilisateur(QStringLiteral("seul"));
};

TEST_F(VisibilitesTest, PreferencesInitialesSelonLeGroupeDuConnecte)
{
    Connecter(Dupont);
    V.Preferences.InitialiserPreferences(b());
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Profs), true);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Vie), false);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Env.Administration), false);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::User, Env.Superviseur), true);
    // A second initialisation keeps what the user chose.
    ASSERT_TRUE(V.Preferences.ModifierPreference(TypeGenreAdministre::Grp, Vie, true));
    // Vie scolaire would start at false for Dupont, so finding true afterwards shows that the
    // chosen value was not recomputed.
    V.Preferences.InitialiserPreferences(b());
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Vie), true);

    const uint32_t autre = Groupe(QStringLiteral("Autre"));
    // Dupont is not in the new group, so its preference starts at false.
    V.Preferences.SurCreationGroupeUtilisateurs(b(), autre);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, autre), false);
    // Drops the preference but leaves the group in the users base, which lets the supervisor's
    // part below create the preference again from nothing.
    V.Preferences.SurSuppressionGroupeUtilisateurs(autre);
    EXPECT_FALSE(V.Preferences.ExistePreference(TypeGenreAdministre::Grp, autre));

    Connecter(Env.Superviseur);
    V.Preferences.SurCreationGroupeUtilisateurs(b(), autre);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, autre), true);
    EXPECT_FALSE(V.Preferences.CreerPreference(TypeGenreAdministre::Grp, 999, true));
}

// The preferences of a second base follow the user that base is opened for, not the current
// base's; those of the current base stay its user's.
TEST_F(VisibilitesTest, PreferencesInitialesSelonLeConnecteDeLaBaseDemandee)
{
    Connecter(Dupont);
    V.Preferences.InitialiserPreferences(b());
    test::TBaseEssaiSeconde seconde(Base);
    const struct
    {
        const char* Nom;
        uint32_t Connecte; // on the second base
        bool Profs, Vie;
    } cas[] = {
        {"Martin, of Vie scolaire", Martin, false, true},
        {"a user without group", Seul, true, true},
        {"the supervisor", Env.Superviseur, true, true},
    };
    for (const auto& c : cas) {
        // Only the second base changes user here. Env.Connecter is not called, so the first base
        // stays opened for Dupont.
        seconde.Connecte->Ident = Env.IdentUtilisateur(c.Connecte);
        // A fresh object for each case: initialisation keeps existing preferences, so a shared one
        // would carry the answers of the previous row into the next.
        TPreferencesVisibilite p;
        p.InitialiserPreferences(*seconde.Base);
        EXPECT_EQ(p.Preference(TypeGenreAdministre::Grp, Profs), c.Profs) << c.Nom;
        EXPECT_EQ(p.Preference(TypeGenreAdministre::Grp, Vie), c.Vie) << c.Nom;
        // The case name makes each group name distinct. Nobody belongs to the new group, so
        // Martin, who has another group, gets false, while the user without group and the
        // supervisor get true.
        const uint32_t autre = Groupe(QStringLiteral("Autre %1").arg(QString::fromLatin1(c.Nom)));
        p.SurCreationGroupeUtilisateurs(*seconde.Base, autre);
        EXPECT_EQ(p.Preference(TypeGenreAdministre::Grp, autre), c.Connecte != Martin) << c.Nom;
        V.Preferences.SurCreationGroupeUtilisateurs(b(), autre);
        EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, autre), false) << c.Nom << ": Dupont's base";
    }
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Profs), true);
    EXPECT_EQ(V.Preferences.Preference(TypeGenreAdministre::Grp, Vie), false);
}

TEST_F(VisibilitesTest, RegleDuProprietaire)
{
    Connecter(Dupont);
    V.Preferences.InitialiserPreferences(b());
    struct Cas
    {
        const char* Nom;
        uint32_t Proprietaire; // user of the users base, 0 for no owner copy
        bool Visible;
    };
    // With Dupont connected, Profs is true and Vie scolaire false. An article of Dupont is
    // therefore visible and one of Martin hidden; the supervisor is judged by his own user
    // preference, which is true.
    const Cas cas[] = {
        {"sans proprietaire", 0, true},         {"groupe du connecte", Dupont, true},
        {"groupe non interessant", Martin, false}, {"sans groupe pour le profil", Seul, false},
        {"superviseur", Env.Superviseur, true},
    };
    for (const Cas& c : cas) {
        // Converts a user number into a copy number; 0 stays 0, so the first case creates no copy
        // and has no owner.
        const uint32_t copie = c.Proprietaire != 0 ? Copie(c.Proprietaire) : 0;
        const uint32_t f = Famille(QString::fromLatin1(c.Nom), copie);
        EXPECT_TRUE(V.InitialiserVisibilite(A::Famille, f));
        EXPECT_EQ(V.EstVisible(A::Famille, f), c.Visible) << c.Nom;
    }
    // An owner deleted from the users file: visible.
    const uint32_t orphelin = Famille(QStringLiteral("orphelin"), Copie(Env.Utilisateur(QStringLiteral("x"))));
    // The user goes after his copy is made and before visibility is initialised, so the rule meets
    // a copy whose original can no longer be found.
    Env.Utilisateurs()->DetruireCS(Env.Utilisateurs()->NumeroDeNom(QStringLiteral("x")));
    V.InitialiserVisibilite(A::Famille, orphelin);
    EXPECT_TRUE(V.EstVisible(A::Famille, orphelin));

    // Every preference true: a user without group still makes his articles hidden.
    V.Preferences.ModifierPreference(TypeGenreAdministre::Grp, Vie, true);
    const uint32_t r = Ressource(G::Professeur, QStringLiteral("Prof seul"), Copie(Seul));
    V.InitialiserVisibilites(A::Ressource);
    EXPECT_FALSE(V.EstVisible(A::Ressource, r));
}

TEST_F(VisibilitesTest, EnregistrementExistantGardeEtRienPendantLeChargement)
{
    V.Preferences.InitialiserPreferences(b());
    const uint32_t f = Famille(QStringLiteral("F"), Copie(Martin));
    ASSERT_TRUE(V.CreerVisibilite(A::Famille, f, true));
    // Creating twice is refused, and the second value is ignored: the entry stays true, as the
    // check after InitialiserToutes confirms.
    EXPECT_FALSE(V.CreerVisibilite(A::Famille, f, false));
    Connecter(Dupont);
    V.InitialiserToutes();
    EXPECT_TRUE(V.EstVisible(A::Famille, f));

    const uint32_t g = Famille(QStringLiteral("G"));
    V.DefinirEnChargement(true);
    // During loading the call still answers true but stores nothing, so a true result does not
    // prove that an entry exists.
    EXPECT_TRUE(V.InitialiserVisibilite(A::Famille, g));
    EXPECT_FALSE(V.ExisteVisibilite(A::Famille, g));
}

TEST_F(VisibilitesTest, CalendrierParDefautEtRangs)
{
    // The names mix cases on purpose: ranks follow a, B, C, whereas a plain comparison of
    // character codes would put the lower-case name last.
    const uint32_t defaut = Calendrier(QStringLiteral("B annuel"), 0, true);
    const uint32_t a = Calendrier(QStringLiteral("a semestre"));
    const uint32_t c = Calendrier(QStringLiteral("C trimestre"));
    V.InitialiserVisibilites(A::Calendrier);
    // The call answers true, yet the default calendar remains visible: hiding it individually has
    // no visible effect.
    EXPECT_TRUE(V.ModifierVisibilite(A::Calendrier, defaut, false));
    EXPECT_TRUE(V.EstVisible(A::Calendrier, defaut));
    EXPECT_EQ(V.CalendrierVisibleDeRang(0), a);
    EXPECT_EQ(V.CalendrierVisibleDeRang(1), defaut);
    V.ModifierVisibilite(A::Calendrier, a, false);
    // With the first calendar hidden, the default one moves to rank 0 and the third to rank 1.
    // Rank 2 is then past the end and yields 0.
    EXPECT_EQ(V.NombreCalendriersVisibles(), 2u);
    EXPECT_EQ(V.RangCalendrierVisible(c), 1u);
    EXPECT_EQ(V.RangCalendrierVisible(a), 0u); // filtered out, like the first
    EXPECT_EQ(V.CalendrierVisibleDeRang(2), 0u);
    // Unlike the individual change above, the change applied to all calendars does hide the
    // default one.
    V.ModifierVisibiliteTous(A::Calendrier, false);
    EXPECT_FALSE(V.EstVisible(A::Calendrier, defaut));
    EXPECT_TRUE(V.ExisteInvisible(A::Calendrier));

    Filtrage = false;
    EXPECT_TRUE(V.EstVisibleSelonFiltrage(A::Calendrier, defaut));
    // With filtering off all three calendars count, although each was just hidden.
    EXPECT_EQ(V.NombreCalendriersVisibles(), 3u);
}

TEST_F(VisibilitesTest, FiltrageDesRessourcesEtRelations)
{
    const uint32_t classe = Ressource(G::Classe, QStringLiteral("6A"));
    const uint32_t td = Ressource(G::TD, QStringLiteral("G1"));
    Base.Partition(classe, QStringLiteral("Groupes"), {td});
    const uint32_t labo = Base.Salle(QStringLiteral("Labo"), 2);
    const uint32_t labo1 = Base.Salle(QStringLiteral("Labo 1"));
    const uint32_t labo2 = Base.Salle(QStringLiteral("Labo 2"));
    Base.Relier(labo, labo1);
    Base.Relier(labo, labo2);
    // Linking the room group to itself gives a relation line that stands for the group, whose
    // display flag is checked below.
    const uint32_t ligneLabo = Base.Relier(labo, labo, true, false);
    const uint32_t ligneTD = Base.Relier(classe, td, true, false);
    V.InitialiserVisibilites(A::Ressource);

    // A TD whose class is hidden is hidden.
    V.ModifierVisibilite(A::Ressource, classe, false);
    // EstVisible looks at the group's own entry, which is still true; the hidden class matters in
    // the two filtered queries that follow.
    EXPECT_TRUE(V.EstVisible(A::Ressource, td));
    EXPECT_FALSE(V.RessourceEstVisibleSelonFiltrageAvecClasse(td));
    EXPECT_FALSE(TFiltrageRessourcesVisibilites(V).RessourceEstVisibleSelonFiltrage(td));
    V.CalculerVisualisationRelation(ligneTD, true);
    EXPECT_FALSE(b().XiRelationRessources()->Get(ligneTD).EstVisualisable);
    // The second argument says whether visibility is applied: with false the line is displayable
    // even though its class is hidden.
    V.CalculerVisualisationRelation(ligneTD, false);
    EXPECT_TRUE(b().XiRelationRessources()->Get(ligneTD).EstVisualisable);

    // A hidden room group shows while one of its rooms is visible.
    V.ModifierVisibilite(A::Ressource, labo, false);
    V.ModifierVisibilite(A::Ressource, labo1, false);
    // The result is stored in the relation record, so the test recalculates after each change.
    // Here one room of two is still visible; once the second is hidden too, the line disappears.
    V.CalculerVisualisationRelation(ligneLabo, true);
    EXPECT_TRUE(b().XiRelationRessources()->Get(ligneLabo).EstVisualisable);
    V.ModifierVisibilite(A::Ressource, labo2, false);
    V.CalculerVisualisationRelation(ligneLabo, true);
    EXPECT_FALSE(b().XiRelationRessources()->Get(ligneLabo).EstVisualisable);

    EXPECT_TRUE(V.ExisteRessourceInvisibleDuGenreListe(TypeGenreListe::GL_Salle));
    // The list kind selects what is examined: rooms are hidden at this point, but no teacher has
    // been created.
    EXPECT_FALSE(V.ExisteRessourceInvisibleDuGenreListe(TypeGenreListe::GL_Professeur));
    EXPECT_FALSE(V.ExisteRessourceInvisibleDuGenreListe(TypeGenreListe::GL_Matiere));
    V.ModifierVisibiliteRessourcesDuGenre(G::Salle, true);
    EXPECT_FALSE(V.ExisteRessourceInvisibleDuGenreListe(TypeGenreListe::GL_Salle));
    // The selection holds numbers of relation lines, not of resources. The last argument is the
    // visibility sought, so the same line matches true now and false once hidden.
    EXPECT_TRUE(V.SelectionContientRessource(TypeGenreListe::GL_Salle, {ligneLabo}, true));
    V.ModifierVisibiliteSelectionRessources({ligneLabo}, false);
    EXPECT_FALSE(V.EstVisible(A::Ressource, labo));
    EXPECT_TRUE(V.SelectionContientRessource(TypeGenreListe::GL_Salle, {ligneLabo}, false));
    EXPECT_FALSE(V.SelectionContientRessource(TypeGenreListe::GL_Cours, {ligneLabo}, false));

    // The class and the room group are still hidden, so both positive answers come from the filter
    // being off.
    Filtrage = false;
    EXPECT_TRUE(V.RessourceEstVisibleSelonFiltrageAvecClasse(td));
    EXPECT_TRUE(V.EstVisibleSelonFiltrage(A::Ressource, labo));
}

TEST_F(VisibilitesTest, ChangementsParGroupeEtParProprietaire)
{
    TypeModeleCours m;
    // front() needs a non-empty list, so the base must already hold at least one weighting and one
    // course type.
    m.NumeroPonderation = b().XiPonderation()->NumerosArticles().front();
    m.NumeroTypologie = b().XiTypologieCours()->NumerosArticles().front();
    m.Nom = QStringLiteral("M1");
    m.ProprietaireModele = Copie(Martin);
    const uint32_t modeleMartin = b().XiModeleCours()->CreerCS(m);
    // The same record serves again: only name and owner change, so the two models differ in
    // nothing else.
    m.Nom = QStringLiteral("M2");
    m.ProprietaireModele = Copie(Env.Superviseur);
    const uint32_t modeleSuperviseur = b().XiModeleCours()->CreerCS(m);
    V.ModifierVisibiliteTous(A::ModeleCours, true);
    // An existing entry would be kept and a missing one created; either way both models start
    // visible.
    V.CreerVisibilite(A::ModeleCours, modeleMartin, true);
    V.CreerVisibilite(A::ModeleCours, modeleSuperviseur, true);

    V.ModifierVisibiliteDuGroupe(A::ModeleCours, QStringLiteral("vie scolaire"), false); // case counts
    EXPECT_TRUE(V.EstVisible(A::ModeleCours, modeleMartin));
    V.ModifierVisibiliteDuGroupe(A::ModeleCours, QStringLiteral("Vie scolaire"), false);
    EXPECT_FALSE(V.EstVisible(A::ModeleCours, modeleMartin));
    V.ModifierVisibiliteDuGroupe(A::ModeleCours, QStringLiteral("Administrateurs"), false);
    EXPECT_TRUE(V.EstVisible(A::ModeleCours, modeleSuperviseur)); // the supervisor is no group's
    // Takes the user's number from the users base, not the copy number stored in the model.
    V.ModifierVisibiliteDuProprietaire(A::ModeleCours, Env.Superviseur, false);
    EXPECT_FALSE(V.EstVisible(A::ModeleCours, modeleSuperviseur));
}

} // namespace

} // namespace orv
