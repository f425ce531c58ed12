/*
 * Opens a user's settings on an empty test base and checks what the lower layers then see through
 * their own access functions. Settings are made with the base, handed to the registry, and reached
 * afterwards through the global accessors or by base. Each test follows the same path: open,
 * change or use the settings, release them, then check that the answers fall back to null, to a
 * default or to the order used without settings. The release belongs to what is tested, so checks
 * placed after it must stay there.
 */
#include "users/parametres/RegistreParametresUtilisateur.h"

#include "business/calendriers/Calendriers.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/relations/InterfacesUtilisateur.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "business/textes/TextesCours.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "data/acces/InterfacesClient.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/Module.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreRessource;

// The bases of these tests reset the process-wide state, the settings of open bases included,
// when they are made and destroyed.
class RegistreParametresUtilisateurEssai : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { InitialiserModule_users_parametres(); }

    // Builds the settings for ABase and gives their ownership to the registry. The reference
    // returned is good only until the settings are replaced or released, so a test must not read
    // it after either.
    TParametresUtilisateur& Ouvrir(TBaseXiOV& ABase)
    {
        return RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(ABase));
    }
};

TEST_F(RegistreParametresUtilisateurEssai, UnObjetParBaseRemplaceEtLibere)
{
    test::TBaseEssaiVide f;
    EXPECT_EQ(DonnerParametresUtilisateur(), nullptr);
    EXPECT_EQ(ParametresUtilisateurDeLaBase(nullptr), nullptr);
    // With a base open but no settings stored, both accessors above answer null; only this call
    // makes them answer.
    TParametresUtilisateur& premier = Ouvrir(*f.Base);
    EXPECT_EQ(DonnerParametresUtilisateur(), &premier);
    // Opening again on the same base replaces the stored object, so premier is not read from here
    // on.
    TParametresUtilisateur& second = Ouvrir(*f.Base);
    EXPECT_EQ(ParametresUtilisateurDeLaBase(f.Base), &second);
    EXPECT_EQ(DonnerParametresUtilisateurCours().get() != nullptr, true);
    LibererParametresUtilisateurDeLaBase(f.Base);
    EXPECT_EQ(DonnerParametresUtilisateur(), nullptr);
    EXPECT_FALSE(DonnerParametresUtilisateurCours());
    LibererParametresUtilisateurDeLaBase(f.Base); // nothing left: nothing done
}

TEST_F(RegistreParametresUtilisateurEssai, CouchesBassesSuiventLesParametresPuisLeurDefaut)
{
    test::TBaseEssaiVide f;
    TParametresUtilisateur& p = Ouvrir(*f.Base);
    // The interval includes both ends: weeks 5, 6, 7, 8 and 9, which is the count of 5 expected
    // below.
    p.SetDomaineAffichage(TypeDomaine(TypeDomaine::BitsIntervalle(5, 9)));
    p.SetAfficherTousLesFils(true);
    p.ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);
    p.SetOccupationTotale(false);

    EXPECT_EQ(DonnerParametresUtilisateurCours()->DomaineAffichage().NombreSemaines(), 5u);
    EXPECT_TRUE(DonnerParametresUtilisateurCours()->AfficherTousLesFils());
    // Compares addresses, not values: the view must hand out the settings' own object, so that a
    // later change to it is seen without any copying.
    EXPECT_EQ(&DonnerParametresUtilisateurVoeux()->ParametreAffectationDispo(), &p.ParametreAffectationDispo);
    EXPECT_TRUE(NumerotationSemainesCalendaire()) << "a new user shows calendar weeks";
    EXPECT_FALSE(ParametresOccupation().FOccupationTotale) << "copied when changed";
    // The week set also reaches the occupation parameters, which hold their own copy, unlike the
    // view compared by address above.
    EXPECT_EQ(ParametresOccupation().FDomaineAffichage.NombreSemaines(), 5u);
    p.SetAfficherSemainesCalendaires(false);
    EXPECT_FALSE(NumerotationSemainesCalendaire());
    // Here the change goes the other way: a module added through the interface must turn up in the
    // settings themselves.
    DonnerModulesExtraitsUtilisateur()->AjouterModuleExtrait(12);
    EXPECT_TRUE(p.ModulesExtraits.Contient(12));
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(ParametresSolveurUtilisateur(*f.Base, false).has_value());
    EXPECT_TRUE(ParametresSolveurUtilisateur(*f.Base, false)->EtatsOuLeVerrouillageEstActif.Contient(TypeEtatCours::Impose));
    // The same settings give an empty set of locking states when the flag is true, where false
    // gave a set containing Impose.
    EXPECT_TRUE(ParametresSolveurUtilisateur(*f.Base, true)->EtatsOuLeVerrouillageEstActif.EstVide());

    // Set back to true before the release, so that the false expected afterwards can come only
    // from the release and not from the earlier setter call.
    p.SetAfficherSemainesCalendaires(true);
    LibererParametresUtilisateurDeLaBase(f.Base);
    EXPECT_FALSE(DonnerParametresUtilisateurCours());
    EXPECT_FALSE(DonnerParametresUtilisateurVoeux());
    EXPECT_FALSE(DonnerModulesExtraitsUtilisateur());
    EXPECT_FALSE(NumerotationSemainesCalendaire());
    // The value was set to false above, so true here shows that the release put the default back
    // rather than leaving the last copy.
    EXPECT_TRUE(ParametresOccupation().FOccupationTotale);
    EXPECT_FALSE(ParametresSolveurUtilisateur(*f.Base, true).has_value());
}

TEST_F(RegistreParametresUtilisateurEssai, NouvelleClasseAvecLEffectifParDefaut)
{
    InitialiserModule_business_services();
    test::TBaseEssaiVide f;
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(f.Base);
    // The class below is asked for with a size of 0. While these settings are open that 0 is
    // replaced by 28; the second creation, after the release, passes the 0 through.
    Ouvrir(*f.Base).SetEffectifClasseParDefaut(28);
    // The fake service gives no number: only what it was sent matters, its journal tells it.
    (void)CreerClasseViaService(*f.Base, QStringLiteral("6C"), QStringLiteral("6C"), 0);
    LibererParametresUtilisateurDeLaBase(f.Base);
    (void)CreerClasseViaService(*f.Base, QStringLiteral("6D"), QStringLiteral("6D"), 0);
    // The journal holds both calls in order, so this one comparison checks the replaced size, the
    // unreplaced one and that nothing else was sent.
    EXPECT_EQ(services.Classe->Journal,
              (QStringList{QStringLiteral("Creer(\"6C\",\"6C\",28)"), QStringLiteral("Creer(\"6D\",\"6D\",0)")}));
}

TEST_F(RegistreParametresUtilisateurEssai, SallesDUnCoursTrieesParCode)
{
    test::TBaseEssaiVide f;
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 10);
    const uint32_t amphi = f.Salle(QStringLiteral("Amphi"));
    const uint32_t bureau = f.Salle(QStringLiteral("Bureau"));
    // The codes run against the names: Amphi gets Z1 and Bureau A1, so a sort by code and a sort
    // by name give opposite orders.
    for (auto [salle, code] : {std::pair{amphi, "Z1"}, std::pair{bureau, "A1"}}) {
        TypeRessource r = f.Base->XiRessource()->Get(salle);
        r.Code = QString::fromLatin1(code);
        f.Base->XiRessource()->ModifierCS(salle, r);
    }
    const uint32_t cours = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 1, semaines);
    f.RelationCours(cours, amphi, semaines);
    f.RelationCours(cours, bureau, semaines);
    // The text shows names while the sort uses codes, so the order of the names reveals which sort
    // was applied.
    const TypeParametresAffichage noms{TypeParametreAffichage::PAI_Nom};
    const TypeParamsChampTri parCode{TypeParamChampTri::CT_Code};

    // Kept as a reference instead of a literal, since without settings the order is whatever the
    // query gives.
    QString sansParametres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, sansParametres, parCode);
    Ouvrir(*f.Base);
    QString avecParametres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, avecParametres, parCode);
    // A1 comes before Z1, hence Bureau before Amphi.
    EXPECT_EQ(avecParametres, QStringLiteral("Bureau, Amphi"));
    LibererParametresUtilisateurDeLaBase(f.Base);
    QString apres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, apres, parCode);
    EXPECT_EQ(apres, sansParametres) << "the query's order again";
    // Makes sure the two orders really differ; if they were equal, the comparison above would not
    // show that the release had any effect.
    EXPECT_NE(apres, avecParametres);
}

} // namespace
