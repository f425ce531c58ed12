/*
 * Checks how the visibility flags of modules are first computed, switched one by one or in bulk,
 * deleted, written and read back. Each test gets a new fixture whose member initialisers build the
 * groups, users, preferences, flag set and six modules, in that order, before the test body runs.
 * No flag is computed there, so the tests that need flags call CalculerVisibilitesModules
 * themselves. The stream tests fill further flag sets on the same base from a binary block. The
 * list selection lives outside the fixture and is shared by the tests.
 */
#include "users/visibilite/SupVisibiliteModule.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Stream.h"
#include "domain/cours/Administre.h"
#include "domain/cursus/Cursus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// A timetable base and a users base. The connected user's preferences follow the group "Profs"
// and not the group "Vacataires"; Martin has no group for the current server profile; a copy
// stands for a user gone from the users base. Each owns one module, the supervisor one more.
class VisibiliteModules : public ::testing::Test
{
protected:
    // InfosListes() is reached through a free function, so a published selection would outlast its
    // fixture; resetting it on both sides keeps the tests independent of their order. SetUp runs
    // after the members are built, so the six modules already exist here.
    void SetUp() override { ReinitialiserInfosListes(); }
    void TearDown() override { ReinitialiserInfosListes(); }

    TBaseXiOV& b() { return *Base.Base; }
    // A module does not name its owner by users-base number but by the number of a copy article,
    // whose NoOriginal holds that number. AUtilisateur is not checked, which is what lets 9999
    // play a user that is gone.
    uint32_t Copie(uint32_t AUtilisateur)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = AUtilisateur;
        c.Nom = QStringLiteral("copie %1").arg(AUtilisateur);
        return b().XiCopieUtilisateur()->CreerCS(c);
    }
    // AProprietaire is the number of a copy, or 0 for no owner. InitialiserArticle comes first so
    // that it cannot overwrite the three fields set after it. The code is the first three
    // characters of the name and is not unique here: "De Dupont", "De Durand" and "De Martin" all
    // give "De ".
    uint32_t Module(const QString& ANom, uint32_t AProprietaire)
    {
        TypeModule m;
        b().XiModule()->InitialiserArticle(m);
        m.Libelle = ANom;
        m.Code = ANom.left(3);
        m.Proprietaire = AProprietaire;
        return b().XiModule()->CreerCS(m);
    }
    // Sets the selection and also makes the module list the current one, because the questions
    // about hidden modules answer false while another list is current.
    void Publier(std::vector<uint32_t> AModules)
    {
        InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.AffecterValeurs(AModules);
        DefinirGenreListeCourant(TypeGenreListe::GL_Module);
    }

    // Members are initialised in declaration order and each group below reads the ones above:
    // users need their groups, the preferences need the groups and Env, and the modules need Base
    // for their owner copies. Moving one up would read a member not yet built.
    test::TBaseEssaiVide Base;
    test::TEnvironnementUtilisateursEssai Env;
    uint32_t Profs = Env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t Vacataires = Env.Groupe(QStringLiteral("Vacataires"), TypeGenreAutorisation::GA_Modif,
                                     DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t Dupont = Env.Utilisateur(QStringLiteral("dupont"), Profs);
    uint32_t Durand = Env.Utilisateur(QStringLiteral("durand"), Vacataires);
    uint32_t Martin = Env.Utilisateur(QStringLiteral("martin"));
    // Martin gets no preference of his own and has no group to inherit one from, which is why his
    // module is expected hidden. The supervisor is set by user, not by group.
    TPreferencesVisibilite Preferences = [this] {
        TPreferencesVisibilite p;
        p.CreerPreference(TypeGenreAdministre::Grp, Profs, true);
        p.CreerPreference(TypeGenreAdministre::Grp, Vacataires, false);
        p.CreerPreference(TypeGenreAdministre::User, Env.Superviseur, false);
        return p;
    }();
    // Modules reads this through its function when asked, so a test can turn filtering off after
    // the fixture is built.
    bool Filtrage = true;
    TVisibiliteModules Modules{b(), Preferences, [this] { return Filtrage; }};

    uint32_t Libre = Module(QStringLiteral("Libre"), 0);
    uint32_t DeDupont = Module(QStringLiteral("De Dupont"), Copie(Dupont));
    uint32_t DeDurand = Module(QStringLiteral("De Durand"), Copie(Durand));
    uint32_t DeMartin = Module(QStringLiteral("De Martin"), Copie(Martin));
    uint32_t DuDisparu = Module(QStringLiteral("Du disparu"), Copie(9999));
    uint32_t DuSuperviseur = Module(QStringLiteral("Du superviseur"), Copie(Env.Superviseur));
};

// The first flag of each owner, as a table.
TEST_F(VisibiliteModules, PremierDrapeauSelonLeProprietaire)
{
    Modules.CalculerVisibilitesModules();
    const struct
    {
        const char* cas;
        uint32_t module;
        bool visible;
    } attendus[] = {
        {"no owner", Libre, true},
        {"owner of a followed group", DeDupont, true},
        {"owner of a group not followed", DeDurand, false},
        {"owner without a group for the current profile", DeMartin, false},
        {"owner gone from the users base", DuDisparu, true},
        {"the supervisor, not followed", DuSuperviseur, false},
    };
    // A module without a record also reads as hidden, so the record's existence is checked first;
    // otherwise the three rows expecting false would pass with no flag computed at all.
    for (const auto& a : attendus) {
        EXPECT_NE(Modules.NumeroVisibiliteModule(a.module), 0u) << a.cas;
        EXPECT_EQ(Modules.ModuleEstVisible(a.module), a.visible) << a.cas;
        EXPECT_EQ(Modules.ModuleEstVisibleSelonFiltrage(a.module), a.visible) << a.cas;
    }
    // DeMartin is a hidden module, so passing here can only come from the filter being off.
    Filtrage = false;
    EXPECT_TRUE(Modules.ModuleEstVisibleSelonFiltrage(DeMartin)) << "filtering off: every module passes";

    // Martin's module stays hidden until it is switched by hand; a first flag never replaces it.
    EXPECT_FALSE(Modules.CalculerVisibiliteModule(DeMartin)) << "it already has a record";
    // ModifierVisibiliteModule takes the number of the record, not of the module, hence the nested
    // lookup. The flag goes from false to true, so a recomputation that replaced records would
    // show up as false.
    EXPECT_TRUE(Modules.ModifierVisibiliteModule(Modules.NumeroVisibiliteModule(DeMartin), true));
    Modules.CalculerVisibilitesModules();
    EXPECT_TRUE(Modules.ModuleEstVisible(DeMartin));

    // The second call finds nothing left to delete and says so. NumeroVisibiliteModule then gives
    // 0, a number ModifierVisibiliteModule refuses, so a failed lookup can be passed straight on.
    EXPECT_TRUE(Modules.SupprimerVisibiliteModule(DeMartin));
    EXPECT_FALSE(Modules.SupprimerVisibiliteModule(DeMartin));
    EXPECT_EQ(Modules.NumeroVisibiliteModule(DeMartin), 0u);
    EXPECT_FALSE(Modules.ModifierVisibiliteModule(0, true));
    EXPECT_FALSE(Modules.ModuleEstVisible(DeMartin)) << "no record: hidden";
    EXPECT_FALSE(Modules.CreerVisibiliteModule(4242, true)) << "no such module";
    // Creation succeeds again because the deletion above removed the record.
    EXPECT_TRUE(Modules.CreerVisibiliteModule(DeMartin, true));

    // While the base loads the flags come from the file.
    Modules.Vider();
    // Vider has just dropped the record of Libre. During loading the computation reports success
    // without making one, so true does not mean that a record exists.
    Modules.DefinirEnChargement(true);
    EXPECT_TRUE(Modules.CalculerVisibiliteModule(Libre));
    EXPECT_EQ(Modules.NumeroVisibiliteModule(Libre), 0u);
}

TEST_F(VisibiliteModules, ChangementsEnMasse)
{
    Modules.CalculerVisibilitesModules();
    // Hiding everything first lets each later change be seen alone: a module found visible was
    // reached by the call just made.
    Modules.RendreTousModulesVisibles(false);
    for (uint32_t m : {Libre, DeDupont, DeDurand, DeMartin, DuDisparu, DuSuperviseur})
        EXPECT_FALSE(Modules.ModuleEstVisible(m));

    // The supervisor is in the group "Profs" too: his modules are never a profile's.
    Env.Affecter(Env.Superviseur, Profs, Env.Profil);
    Modules.RendreModulesDuProfilVisibles(true, QStringLiteral("profs"));
    EXPECT_FALSE(Modules.ModuleEstVisible(DeDupont)) << "the profile's name is compared exactly";
    Modules.RendreModulesDuProfilVisibles(true, QStringLiteral("Profs"));
    EXPECT_TRUE(Modules.ModuleEstVisible(DeDupont));
    EXPECT_FALSE(Modules.ModuleEstVisible(DuSuperviseur)) << "never the supervisor's modules";
    EXPECT_FALSE(Modules.ModuleEstVisible(DeDurand));

    Modules.RendreModulesDeLUtilisateurVisibles(true, Env.Superviseur);
    EXPECT_TRUE(Modules.ModuleEstVisible(DuSuperviseur)) << "by user, the supervisor too";
    // The copy of DuDisparu does carry 9999, but a match on the number is not enough: the owner
    // must exist in the users base.
    Modules.RendreModulesDeLUtilisateurVisibles(true, 9999);
    EXPECT_FALSE(Modules.ModuleEstVisible(DuDisparu)) << "a user gone from the users base owns nothing";

    // Both modules are still hidden from the bulk change, as no call since then has reached their
    // owners. The "visible" and "hidden" questions therefore start at false and true, and swap
    // after the selection is shown.
    Publier({DeDurand, DeMartin});
    EXPECT_FALSE(Modules.UnModuleSelectionneEstVisible());
    EXPECT_TRUE(Modules.UnModuleSelectionneEstCache());
    Modules.RendreModulesSelectionnesVisibles(true);
    EXPECT_TRUE(Modules.ModuleEstVisible(DeDurand));
    EXPECT_TRUE(Modules.ModuleEstVisible(DeMartin));
    EXPECT_TRUE(Modules.UnModuleSelectionneEstVisible());
    EXPECT_FALSE(Modules.UnModuleSelectionneEstCache());
    // Libre is hidden at this point as well: it has no owner and was not selected, so nothing has
    // shown it again.
    EXPECT_TRUE(Modules.UnModuleEstCache()) << "the vanished owner's module is still hidden";
    // Only the current list changes; the flags and the stored selection stay as they were.
    DefinirGenreListeCourant(TypeGenreListe::GL_Cursus);
    EXPECT_FALSE(Modules.UnModuleEstCache()) << "only while the module list is the current list";
    EXPECT_FALSE(Modules.UnModuleSelectionneEstCache());
}

// With a single module in the base, "a module is hidden" is never said, even when it is.
TEST_F(VisibiliteModules, UnSeulModuleNEstJamaisDitCache)
{
    // Deleting five of the six before the computation leaves Libre as the only module.
    for (uint32_t m : {DeDupont, DeDurand, DeMartin, DuDisparu, DuSuperviseur})
        b().XiModule()->DetruireCS(m);
    Modules.CalculerVisibilitesModules();
    Modules.RendreTousModulesVisibles(false);
    Publier({Libre});
    EXPECT_FALSE(Modules.ModuleEstVisible(Libre));
    EXPECT_FALSE(Modules.UnModuleEstCache());
    // The single-module exception covers the question about the whole base, not the one about the
    // selection.
    EXPECT_TRUE(Modules.UnModuleSelectionneEstCache());
}

// Written then read back equal; the records of a deleted module are dropped, and only the
// modules without a record get a first flag.
TEST_F(VisibiliteModules, LaFormeStockeeSeRelit)
{
    Modules.CalculerVisibilitesModules();
    // Both flags are turned against their first value, DeMartin to true and Libre to false. A
    // reader that recomputed flags instead of reading them would give the opposite and fail.
    Modules.ModifierVisibiliteModule(Modules.NumeroVisibiliteModule(DeMartin), true);
    Modules.ModifierVisibiliteModule(Modules.NumeroVisibiliteModule(Libre), false);
    test::FluxBinaire f;
    Modules.Ecrire(f.F);

    TVisibiliteModules relus{b(), Preferences, [] { return true; }};
    f.Rembobiner();
    EXPECT_TRUE(relus.Lire(f.F));
    // The block must be consumed to its last byte, since another section may follow it in a
    // stream.
    EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize());
    EXPECT_EQ(relus.Enregistrements(), Modules.Enregistrements());

    // The ident is taken while the module still exists, because records are keyed by ident and the
    // number is about to be deleted.
    const uint32_t identDurand = b().XiModule()->NumeroEnIdent(DeDurand);
    b().XiModule()->DetruireCS(DeDurand);
    const uint32_t nouveau = Module(QStringLiteral("Nouveau"), 0);
    TVisibiliteModules apres{b(), Preferences, [] { return true; }};
    f.Rembobiner();
    EXPECT_TRUE(apres.Lire(f.F));
    EXPECT_EQ(apres.Enregistrements().count(identDurand), 0u) << "the deleted module's record is dropped";
    EXPECT_EQ(apres.NumeroVisibiliteModule(nouveau), 0u);
    // Nouveau and Libre both have no owner, yet end differently: the new one gets true from the
    // owner rule, while Libre keeps the false that was read.
    apres.CalculerVisibilitesModules();
    EXPECT_TRUE(apres.ModuleEstVisible(nouveau)) << "a module without record gets its first flag";
    EXPECT_TRUE(apres.ModuleEstVisible(DeMartin)) << "a flag read stays";
    EXPECT_FALSE(apres.ModuleEstVisible(Libre)) << "a flag read stays";
    const std::map<uint32_t, bool>& e = apres.Enregistrements();
    EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
}

// A block of another record size is passed over whole; a count the stream cannot hold is
// refused before anything is read. The next block (the cursus', here empty) reads at its place.
TEST_F(VisibiliteModules, UnBlocIllisibleNeDeplacePasLaSectionSuivante)
{
    const uint32_t identLibre = b().XiModule()->NumeroEnIdent(Libre);
    // nombre and taille are what the header announces, octets the body really written. A record
    // takes 5 bytes, 4 for the ident and 1 for the flag, although the accepted header announces 8.
    const struct
    {
        const char* cas;
        uint32_t nombre, taille, octets;
        bool lu, suivanteLue;
    } cas[] = {
        {"size 8", 1, 8, 5, true, true},
        {"size 12, three records", 3, 12, 36, false, true},
        {"size 0", 3, 0, 0, false, true},
        {"count beyond the stream", 1000000000, 8, 5, false, false},
        {"size beyond the stream", 2, 0x10000000, 8, false, false},
    };
    for (const auto& c : cas) {
        test::FluxBinaire f;
        f.F->WriteCardinal(c.nombre);
        f.F->WriteCardinal(c.taille);
        // Whole 5-byte records are written first, then single bytes fill the rest. For 36 bytes
        // that is 7 records and 1 byte, matching the 3 x 12 announced; for 8 bytes it is 1 record
        // and 3 bytes.
        for (uint32_t i = 0; i + 5 <= c.octets; i += 5) {
            f.F->WriteCardinal(identLibre);
            f.F->WriteBool(false);
        }
        for (uint32_t i = c.octets % 5; i > 0; --i)
            f.F->WriteBool(true);
        f.F->WriteCardinal(0);
        f.F->WriteCardinal(8);
        f.Rembobiner();
        TVisibiliteModules modules{b(), Preferences, [] { return true; }};
        EXPECT_EQ(modules.Lire(f.F), c.lu) << c.cas;
        EXPECT_EQ(modules.Enregistrements().size(), c.lu ? 1u : 0u) << c.cas;
        if (c.suivanteLue) {
            // The starting values differ from the expected 0 and 8, so a read that leaves them
            // untouched fails.
            uint32_t nombre = 99, taille = 0;
            f.F->ReadCardinal(nombre);
            f.F->ReadCardinal(taille);
            EXPECT_EQ(nombre, 0u) << c.cas;
            EXPECT_EQ(taille, 8u) << c.cas;
        }
        // For the two refused blocks nothing has been read since Lire, so the end position is the
        // one Lire itself leaves. For the accepted block the second header has just been consumed.
        if (!c.suivanteLue || c.lu) {
            EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize()) << c.cas;
        }
    }
}

} // namespace
} // namespace orv
