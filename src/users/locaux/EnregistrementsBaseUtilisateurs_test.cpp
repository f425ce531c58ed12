// What the lower floors ask of the users base answers from the open base, then, once the base is
// released and the registrations withdrawn, their defaults come back.

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/ApplicationEssai.h"
#include "storage/utilisateurs/TablesUtilisateursOrigine.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The registrations and the current profile ident are global to the process. They are cleared
// before each test as well as after it, so that neither leftovers from elsewhere nor a test
// stopped by a failed ASSERT can affect the next one.
class EnregistrementsBaseUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IProfilServeurCourant::IID);
        DefinirTablesUtilisateursOrigine(nullptr);
        DefinirIdentProfilServeurCourant(0);
    }
    // Searches by name and returns 0 when no group bears it, which the caller must check before
    // using the number.
    static uint32_t NumeroGroupe(TBaseXiUtilisateursOV& B, const QString& ANom)
    {
        for (uint32_t n : B.FXiGroupeUtilisateurs->NumerosArticles())
            if (B.FXiGroupeUtilisateurs->Get(n).Nom == ANom)
                return n;
        return 0;
    }

    // A new folder for each test, so the users file is created there and not found from an earlier
    // run.
    QTemporaryDir FDossier;
    test::TFauxDialogues FDialogues;
};

} // namespace

// Follows one base through its life: file created, objects registered, questions asked, base
// released, registrations dropped. The last two are separate steps, since each has its own
// expected answers.
TEST_F(EnregistrementsBaseUtilisateurs, RepondentPendantLOuvertureEtSontRetiresALaFermeture)
{
    IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>()), utilisateurs::NomFichierUtilisateurs,
        FDossier.path());
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
    // No connected user is handed in, so the checks below name the user they ask about.
    auto enregistrements = FairePossede<TEnregistrementsBaseUtilisateurs>(IPtr<IGestionBaseUtilisateurs>(g), nullptr);

    // A reference into the base held by the management. It isn't used after LibererObjets; the
    // numbers needed later are copied out first.
    auto& b = *static_cast<TBaseXiUtilisateursOV*>(g->GetBaseXiUTI());
    const uint32_t profil = b.FXiProfilServeur->NumeroMonoProfil();
    // The profile is set as an ident and read back below as a number, so the check on
    // NumeroProfilServeurCourant covers the conversion too.
    DefinirIdentProfilServeurCourant(b.FXiProfilServeur->NumeroEnIdent(profil));
    const uint32_t zir = b.FXiUtilisateur->FNumeroSuperUtilisateur;
    const uint32_t consultation = NumeroGroupe(b, QStringLiteral("Consultation"));
    // Stops here if the example group is missing: with 0, the later group comparison could succeed
    // for a user without a group.
    ASSERT_NE(consultation, 0u);
    TypeUtilisateur lecteur;
    lecteur.NomUtilisateur = QStringLiteral("Lecteur");
    lecteur.LoginUtilisateur.Affecter(QStringLiteral("LECTEUR"));
    // The new user has no group yet. The assignment that follows ties the user, the group and the
    // profile together.
    const uint32_t noLecteur = b.FXiUtilisateur->CreerCS(lecteur);
    TypeAffectationUtilisateur a;
    a.NumeroUtilisateur = noLecteur;
    a.NumeroGroupeUtilisateurs = consultation;
    a.NumeroProfilServeur = profil;
    (void)b.FXiAffectationUtilisateur->CreerCS(a);

    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    ASSERT_TRUE(droits);
    EXPECT_EQ(droits->NumeroProfilServeurCourant(), profil);
    EXPECT_TRUE(UtilisateurAdministreLeProfilServeurCourant(zir));
    // Having an assignment on the profile isn't enough to administer it: this user's group is the
    // consultation one.
    EXPECT_FALSE(UtilisateurAdministreLeProfilServeurCourant(noLecteur));
    EXPECT_EQ(droits->NumeroGroupeDeLUtilisateurPourLeProfil(noLecteur, profil), consultation);
    EXPECT_TRUE(droits->UtilisateurExiste(noLecteur));
    // A number well beyond the few users of this new base, so no article has it.
    EXPECT_FALSE(droits->UtilisateurExiste(noLecteur + 100));
    EXPECT_TRUE(droits->GroupeUtilisateursExiste(consultation));
    IPtr<IProfilServeurCourant> courant = DonnerExtension<IProfilServeurCourant>();
    ASSERT_TRUE(courant);
    EXPECT_EQ(courant->NoProfilServeurCourant(), profil);
    // A plain pointer, unlike droits and courant, which hold their objects. It relies on
    // enregistrements, so it is last used before the reset.
    ITablesUtilisateursOrigine* origine = TablesUtilisateursOrigine();
    ASSERT_NE(origine, nullptr);
    QString nom;
    EXPECT_TRUE(origine->NomUtilisateur(noLecteur, nom));
    EXPECT_EQ(nom, QStringLiteral("Lecteur"));
    // Goes from number to ident and back, so both directions must agree without the test knowing
    // the ident's value.
    EXPECT_EQ(origine->NumeroUtilisateurDIdent(b.FXiUtilisateur->NumeroEnIdent(noLecteur)), noLecteur);
    EXPECT_EQ(origine->IdentGroupeDeNumero(consultation), b.FXiGroupeUtilisateurs->NumeroEnIdent(consultation));
    EXPECT_EQ(origine->IdentUtilisateurDeNumero(0), 0u);

    // Released base: the registered objects answer as for no users base.
    g->LibererObjets();
    // The objects are still registered at this point, so these answers come from the missing base
    // and not from a missing registration.
    EXPECT_FALSE(UtilisateurAdministreLeProfilServeurCourant(zir));
    EXPECT_EQ(courant->NoProfilServeurCourant(), 0u);
    EXPECT_FALSE(origine->NomUtilisateur(noLecteur, nom));

    // droits and courant still hold their objects after this, so the checks go back to the global
    // lookups, which must now find nothing.
    enregistrements.reset();
    EXPECT_FALSE(DonnerDroitsBaseUtilisateurs());
    EXPECT_FALSE(DonnerExtension<IProfilServeurCourant>());
    EXPECT_EQ(TablesUtilisateursOrigine(), nullptr);
}

// A registration made after this one (another base opened) is not withdrawn by its end.
TEST_F(EnregistrementsBaseUtilisateurs, NeRetireQueLesSiens)
{
    // A null management is enough here, since only the identity of the registered objects matters.
    IPtr<IGestionBaseUtilisateurs> aucune;
    auto premier = FairePossede<TEnregistrementsBaseUtilisateurs>(aucune, nullptr);
    auto second = FairePossede<TEnregistrementsBaseUtilisateurs>(aucune, nullptr);
    // Taken after both are made, so these are the objects of second, which replaced those of
    // first.
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    ITablesUtilisateursOrigine* origine = TablesUtilisateursOrigine();
    premier.reset();
    EXPECT_EQ(DonnerDroitsBaseUtilisateurs().get(), droits.get());
    EXPECT_EQ(TablesUtilisateursOrigine(), origine);
    // Without a base every question answers none.
    EXPECT_FALSE(droits->UtilisateurExiste(1));
    EXPECT_EQ(droits->NumeroProfilServeurCourant(), 0u);
    // The objects of premier were dropped when second was made, so nothing takes their place now.
    second.reset();
    EXPECT_FALSE(DonnerDroitsBaseUtilisateurs());
}
