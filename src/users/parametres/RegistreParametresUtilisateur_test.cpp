#include "users/parametres/RegistreParametresUtilisateur.h"

#include "business/calendriers/Calendriers.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/relations/InterfacesUtilisateur.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "business/textes/TextesCours.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "data/acces/InterfacesClient.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/Module.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

using G = TypeGenreRessource;

// The bases of these tests reset the process-wide state, the settings of open bases included,
// when they are made and destroyed.
class RegistreParametresUtilisateurEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_users_parametres(); }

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
    TParametresUtilisateur& premier = Ouvrir(*f.Base);
    EXPECT_EQ(DonnerParametresUtilisateur(), &premier);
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
    p.SetDomaineAffichage(TypeDomaine(TypeDomaine::BitsIntervalle(5, 9)));
    p.SetAfficherTousLesFils(true);
    p.ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);
    p.SetOccupationTotale(false);

    EXPECT_EQ(DonnerParametresUtilisateurCours()->DomaineAffichage().NombreSemaines(), 5u);
    EXPECT_TRUE(DonnerParametresUtilisateurCours()->AfficherTousLesFils());
    EXPECT_EQ(&DonnerParametresUtilisateurVoeux()->ParametreAffectationDispo(), &p.ParametreAffectationDispo);
    EXPECT_TRUE(NumerotationSemainesCalendaire()) << "a new user shows calendar weeks";
    EXPECT_FALSE(ParametresOccupation(*f.Base).FOccupationTotale) << "copied when changed";
    EXPECT_EQ(ParametresOccupation(*f.Base).FDomaineAffichage.NombreSemaines(), 5u);
    p.SetAfficherSemainesCalendaires(false);
    EXPECT_FALSE(NumerotationSemainesCalendaire());
    DonnerModulesExtraitsUtilisateur()->AjouterModuleExtrait(12);
    EXPECT_TRUE(p.ModulesExtraits.Contient(12));
    ASSERT_TRUE(ParametresSolveurUtilisateur(*f.Base, false).has_value());
    EXPECT_TRUE(ParametresSolveurUtilisateur(*f.Base, false)->EtatsOuLeVerrouillageEstActif.Contient(TypeEtatCours::Impose));
    EXPECT_TRUE(ParametresSolveurUtilisateur(*f.Base, true)->EtatsOuLeVerrouillageEstActif.EstVide());

    p.SetAfficherSemainesCalendaires(true);
    LibererParametresUtilisateurDeLaBase(f.Base);
    EXPECT_FALSE(DonnerParametresUtilisateurCours());
    EXPECT_FALSE(DonnerParametresUtilisateurVoeux());
    EXPECT_FALSE(DonnerModulesExtraitsUtilisateur());
    EXPECT_FALSE(NumerotationSemainesCalendaire());
    EXPECT_TRUE(ParametresOccupation(*f.Base).FOccupationTotale);
    EXPECT_FALSE(ParametresSolveurUtilisateur(*f.Base, true).has_value());
}

TEST_F(RegistreParametresUtilisateurEssai, NouvelleClasseAvecLEffectifParDefaut)
{
    InitialiserModule_business_services();
    test::TBaseEssaiVide f;
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(f.Base);
    Ouvrir(*f.Base).SetEffectifClasseParDefaut(28);
    // The fake service gives no number: only what it was sent matters, its journal tells it.
    (void)CreerClasseViaService(*f.Base, QStringLiteral("6C"), QStringLiteral("6C"), 0);
    LibererParametresUtilisateurDeLaBase(f.Base);
    (void)CreerClasseViaService(*f.Base, QStringLiteral("6D"), QStringLiteral("6D"), 0);
    EXPECT_EQ(services.Classe->Journal,
              (QStringList{QStringLiteral("Creer(\"6C\",\"6C\",28)"), QStringLiteral("Creer(\"6D\",\"6D\",0)")}));
}

// Two bases whose users count differently: the open one counts unplaced courses, the second
// does not. Each is counted with its own settings while the other is open (the second's stored
// in the registry, or kept outside it as a base that is not the main one keeps them), and
// freeing the settings of one (or closing its base) leaves the other's as they were.
TEST_F(RegistreParametresUtilisateurEssai, ChaqueBaseCompteSelonSesPropresReglagesDOccupation)
{
    enum class Fin { Rien, LibererSeconde, LibererCourante, FermerSeconde };
    const struct
    {
        const char* Nom;
        Fin Quoi;
        bool CouranteGardee, SecondeGardee;
        bool SecondeHorsRegistre = false;
    } cas[] = {
        {"both held", Fin::Rien, true, true},
        {"the second's freed", Fin::LibererSeconde, true, false},
        {"the open one's freed", Fin::LibererCourante, false, true},
        {"the second base closed", Fin::FermerSeconde, true, false},
        {"the second's kept outside the registry", Fin::LibererCourante, false, true, true},
    };
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 10);
    // The minutes of the unplaced course of the base, with its settings.
    const auto volume = [&](TBaseXiOV& B, uint32_t ACours) {
        EXPECT_TRUE(B.XiCours()->_Courant()->Acceder(ACours));
        return VolumeCoursCourant(B, semaines);
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseEssaiVide courante;
        auto seconde = std::make_unique<test::TBaseEssaiSeconde>(courante);
        const uint32_t coursCourante = courante.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, semaines);
        const uint32_t coursSeconde = seconde->Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, semaines);
        TBaseXiOV* baseSeconde = seconde->Base;
        Ouvrir(*courante.Base).SetOccupationTotale(false);
        Possede<TParametresUtilisateur> horsRegistre;
        TParametresUtilisateur* deLaSeconde = nullptr;
        if (c.SecondeHorsRegistre) {
            horsRegistre = FairePossede<TParametresUtilisateur>(*baseSeconde);
            SuivreParametresOccupation(*horsRegistre);
            deLaSeconde = horsRegistre.get();
        } else {
            deLaSeconde = &Ouvrir(*baseSeconde);
        }
        deLaSeconde->SetOccupationCompterCoursNonPlaces(false);
        deLaSeconde->SetDomaineAffichage(semaines);

        ASSERT_TRUE(courante.Base->XiCours()->_Courant()->Acceder(coursCourante));
        const int32_t compte = VolumeCoursCourantSurDomaine(*courante.Base, semaines, true, true);
        ASSERT_GT(compte, 0);
        EXPECT_EQ(volume(*courante.Base, coursCourante), compte) << "the open base counts its unplaced course";
        EXPECT_EQ(volume(*baseSeconde, coursSeconde), 0) << "the second base does not";

        switch (c.Quoi) {
        case Fin::Rien: break;
        case Fin::LibererSeconde: LibererParametresUtilisateurDeLaBase(baseSeconde); break;
        case Fin::LibererCourante: LibererParametresUtilisateurDeLaBase(courante.Base); break;
        case Fin::FermerSeconde:
            seconde.reset();
            LibererParametresUtilisateurDeLaBase(baseSeconde);
            break;
        }
        const TParametresOccupation& o = ParametresOccupation(*courante.Base);
        EXPECT_EQ(o.FOccupationTotale, !c.CouranteGardee) << "the open base's own, or a new user's";
        EXPECT_TRUE(o.FOccupationCompterCoursNonPlaces);
        EXPECT_EQ(o.FDomaineAffichage.NombreSemaines(), TypeDomaine(DomainePlein).NombreSemaines());
        if (seconde) {
            const TParametresOccupation& s = ParametresOccupation(*baseSeconde);
            EXPECT_EQ(s.FOccupationCompterCoursNonPlaces, !c.SecondeGardee);
            EXPECT_EQ(s.FDomaineAffichage.NombreSemaines(), c.SecondeGardee ? 10u : 52u);
            EXPECT_TRUE(s.FOccupationTotale) << "the open base's setting is not the second's";
            EXPECT_EQ(volume(*baseSeconde, coursSeconde), c.SecondeGardee ? 0 : compte);
        }
        EXPECT_EQ(volume(*courante.Base, coursCourante), compte);
        LibererParametresUtilisateurDeLaBase(baseSeconde);
        LibererParametresUtilisateurDeLaBase(courante.Base);
    }
}

// A class created in a base with a head-count of 0 takes the default of that base's settings, not
// of the base whose settings were stored first.
TEST_F(RegistreParametresUtilisateurEssai, NouvelleClasseAvecLEffectifParDefautDeSaBase)
{
    InitialiserModule_business_services();
    test::TBaseEssaiVide courante;
    test::TBaseEssaiSeconde seconde(courante);
    test::TServicesEssai services, servicesSeconde;
    services.EnregistrerTout();
    services.Attacher(courante.Base);
    servicesSeconde.EnregistrerTout();
    servicesSeconde.Attacher(seconde.Base);
    Ouvrir(*courante.Base).SetEffectifClasseParDefaut(28);
    Ouvrir(*seconde.Base).SetEffectifSallesParDefaut(40);
    // The fake services give no number: only what they were sent matters, their journals tell it.
    (void)CreerClasseViaService(*seconde.Base, QStringLiteral("6C"), QStringLiteral("6C"), 0);
    (void)CreerSalleViaService(*seconde.Base, QStringLiteral("S"), QStringLiteral("S"), 0);
    (void)CreerSalleViaService(*courante.Base, QStringLiteral("T"), QStringLiteral("T"), 0);
    EXPECT_EQ(servicesSeconde.Classe->Journal, QStringList{QStringLiteral("Creer(\"6C\",\"6C\",0)")});
    EXPECT_EQ(servicesSeconde.Salle->Journal, QStringList{QStringLiteral("Creer(\"S\",\"S\",40)")});
    EXPECT_EQ(services.Salle->Journal, QStringList{QStringLiteral("Creer(\"T\",\"T\",0)")});
    LibererParametresUtilisateurDeLaBase(seconde.Base);
    LibererParametresUtilisateurDeLaBase(courante.Base);
}

TEST_F(RegistreParametresUtilisateurEssai, SallesDUnCoursTrieesParCode)
{
    test::TBaseEssaiVide f;
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 10);
    const uint32_t amphi = f.Salle(QStringLiteral("Amphi"));
    const uint32_t bureau = f.Salle(QStringLiteral("Bureau"));
    for (auto [salle, code] : {std::pair{amphi, "Z1"}, std::pair{bureau, "A1"}}) {
        TypeRessource r = f.Base->XiRessource()->Get(salle);
        r.Code = QString::fromLatin1(code);
        f.Base->XiRessource()->ModifierCS(salle, r);
    }
    const uint32_t cours = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 1, semaines);
    f.RelationCours(cours, amphi, semaines);
    f.RelationCours(cours, bureau, semaines);
    const TypeParametresAffichage noms{TypeParametreAffichage::PAI_Nom};
    const TypeParamsChampTri parCode{TypeParamChampTri::CT_Code};

    QString sansParametres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, sansParametres, parCode);
    Ouvrir(*f.Base);
    QString avecParametres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, avecParametres, parCode);
    EXPECT_EQ(avecParametres, QStringLiteral("Bureau, Amphi"));
    LibererParametresUtilisateurDeLaBase(f.Base);
    QString apres;
    TCours::TexteSallesCours(*f.Base, cours, semaines, noms, apres, parCode);
    EXPECT_EQ(apres, sansParametres) << "the query's order again";
    EXPECT_NE(apres, avecParametres);
}

} // namespace
