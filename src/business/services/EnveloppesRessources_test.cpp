/*
 * Checks the wrappers that stand between the application and the resource services: each takes a
 * base, calls one operation of one service and turns the outcome into a status instead of letting
 * an exception out. Fake services, registered and attached to an empty base, write each call as
 * text in a journal and answer as a test sets them: a raise, a result, refused articles, counts or
 * a created number. Tables pair a wrapper with the journal entry it must produce, and the tests
 * run them under each kind of answer. The fakes keep their settings from one call to the next, so
 * a loop must set them again before each case. The last test leaves the wrappers aside and checks
 * how the accessors find a service in the list.
 */
#include "business/services/EnveloppesRessources.h"

#include "business/services/Messages.h"
#include "business/services/Module.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/Messages.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using test::TComportementServiceEssai;
using test::TypeLevee;
using Numeros = TTableauNumeros;

// A set holding the single week 3, which the journals write as s{3}. The lambdas of the tables
// read it when they run, so it needs no capture.
const TypeDomaine KSemaine3 = test::TBaseEssaiVide::Semaines(3, 3);

// Default head counts for classes and rooms. The two values differ, so a wrapper that read the
// wrong one would show in the journal: 28 is expected for a class, 35 for a room.
class TParametresRessourcesEssai : public TObjetInterfacable, public virtual IParametresUtilisateurRessources
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametresUtilisateurRessources)
    uint32_t EffectifClasseParDefaut() override { return 28; }
    uint32_t EffectifSallesParDefaut() override { return 35; }
};

class EnveloppesRessources : public ::testing::Test
{
protected:
    // Runs once before the tests of this fixture. The test at the end of the file does not use the
    // fixture and has to make the same call itself.
    static void SetUpTestSuite() { InitialiserModule_business_services(); }
    EnveloppesRessources()
    {
        FServices.EnregistrerTout();
        // The base keeps looking at this list after it is attached: emptying FServices.Liste later
        // in a test is enough to make the wrappers find no service.
        FServices.Attacher(FBase.Base);
    }
    // Every fake answers and raises the same way.
    void PourTous(const std::function<void(TComportementServiceEssai&)>& AReglage)
    {
        for (TComportementServiceEssai* s : Tous())
            AReglage(*s);
    }
    // The fakes that PourTous sets and Journaux reads. FServices also holds Cours and ModeleCours,
    // which are not in this list: a call that reached one of them would not appear in Journaux.
    std::vector<TComportementServiceEssai*> Tous()
    {
        return {FServices.Ressource.get(), FServices.Classe.get(), FServices.Groupe.get(), FServices.Option.get(),
                FServices.TD.get(), FServices.Salle.get(), FServices.Professeur.get()};
    }
    // Joins the journals service by service, in the order of Tous, so entries from different
    // services are not in the order of the calls. Comparing the result with a list of one entry
    // proves that one call was made among these services and that the others heard nothing.
    QStringList Journaux()
    {
        QStringList l;
        for (TComportementServiceEssai* s : Tous())
            l << s->Journal;
        return l;
    }
    // Clears the entries alone; a raise, a result or refused articles set earlier stay in force.
    void ViderJournaux() { PourTous([](TComportementServiceEssai& s) { s.Journal.clear(); }); }

    // Declared before FServices, so the base is built first and destroyed last: the constructor
    // can attach the services to it, and the fakes go away while it still exists.
    test::TBaseEssaiVide FBase;
    test::TServicesEssai FServices;
};

// ---- call (and call with rights flag): the service of the operation's interface

struct TCasAppelRessource
{
    // The exact journal entry expected, arguments included, compared character for character. It
    // also names the case in the failure messages.
    const char* Appel;
    // Takes the base as a parameter, so the table can be built before any fixture exists.
    std::function<TStatut(TBaseXiOV&)> Enveloppe;
};

// One row for each wrapper that makes a single call. The number 5 stands first in nearly all of
// them and the other arguments differ from it where they can, so two swapped arguments would
// change the entry. Two rows pass an empty list, SuppressionDisponibiliteTableau and
// GenererSallesDuGroupe, and still expect an entry: unlike the wrappers of KCasTableauRessource,
// these reach the service with nothing in the list.
const TCasAppelRessource KCasAppelRessource[] = {
    {"ModifierNom(5,\"Dupont\")", [](TBaseXiOV& B) { return ModifierNomRessourceViaService(B, 5, QStringLiteral("Dupont")); }},
    {"ModifierCode(5,\"DUP\")", [](TBaseXiOV& B) { return ModifierCodeRessourceViaService(B, 5, QStringLiteral("DUP")); }},
    {"ModifierPublication(5,vrai)", [](TBaseXiOV& B) { return ModifierPublicationViaService(B, 5, true); }},
    {"Modifier(5,ressource)", [](TBaseXiOV& B) { TypeRessource r; return ModifierRessourceViaService(B, 5, r); }},
    {"ModifierMaxHeuresJour(5,6)", [](TBaseXiOV& B) { return ModifierMaxHeuresJourViaService(B, 5, 6); }},
    {"ModifierMaxHeuresHebdo(5,30)", [](TBaseXiOV& B) { return ModifierMaxHeuresHebdoViaService(B, 5, 30); }},
    {"ModifierEffectifSaisi(5,24)", [](TBaseXiOV& B) { return ModifierEffectifSaisiViaService(B, 5, 24); }},
    {"ModifierHorsEnseignement(5,vrai)", [](TBaseXiOV& B) { return ModifierHorsEnseignementViaService(B, 5, true); }},
    {"ModifierCivilite(5,2)", [](TBaseXiOV& B) { return ModifierCiviliteViaService(B, 5, 2); }},
    {"ModifierMotDePasse(5,\"x\")", [](TBaseXiOV& B) { return ModifierMotDePasseViaService(B, 5, QStringLiteral("x")); }},
    {"ModifierPrenom(5,\"Jean\")", [](TBaseXiOV& B) { return ModifierPrenomViaService(B, 5, QStringLiteral("Jean")); }},
    {"ModifierEmail(5,\"a@b\")", [](TBaseXiOV& B) { return ModifierEmailViaService(B, 5, QStringLiteral("a@b")); }},
    {"ModifierNomJF(5,\"X\")", [](TBaseXiOV& B) { return ModifierNomJFViaService(B, 5, QStringLiteral("X")); }},
    {"ModifierDate(5,d2)", [](TBaseXiOV& B) { return ModifierDateViaService(B, 5, TDateTime(2.0)); }},
    {"ModifierAdresse1(5,\"a\")", [](TBaseXiOV& B) { return ModifierAdresse1ViaService(B, 5, QStringLiteral("a")); }},
    {"ModifierAdresse2(5,\"a\")", [](TBaseXiOV& B) { return ModifierAdresse2ViaService(B, 5, QStringLiteral("a")); }},
    {"ModifierAdresse3(5,\"a\")", [](TBaseXiOV& B) { return ModifierAdresse3ViaService(B, 5, QStringLiteral("a")); }},
    {"ModifierAdresse4(5,\"a\")", [](TBaseXiOV& B) { return ModifierAdresse4ViaService(B, 5, QStringLiteral("a")); }},
    {"ModifierCodePostal(5,\"75001\")", [](TBaseXiOV& B) { return ModifierCodePostalViaService(B, 5, QStringLiteral("75001")); }},
    {"ModifierVille(5,3)", [](TBaseXiOV& B) { return ModifierVilleViaService(B, 5, 3); }},
    {"ModifierProvince(5,3)", [](TBaseXiOV& B) { return ModifierProvinceViaService(B, 5, 3); }},
    {"ModifierPays(5,3)", [](TBaseXiOV& B) { return ModifierPaysViaService(B, 5, 3); }},
    {"ModifierTelephonePortable(5,\"06\")", [](TBaseXiOV& B) { return ModifierTelephonePortableViaService(B, 5, QStringLiteral("06")); }},
    {"ModifierTelephonePortableIndicatif(5,\"33\")", [](TBaseXiOV& B) { return ModifierTelephonePortableIndicatifViaService(B, 5, QStringLiteral("33")); }},
    {"ModifierTelephoneFixe(5,\"01\")", [](TBaseXiOV& B) { return ModifierTelephoneFixeViaService(B, 5, QStringLiteral("01")); }},
    {"ModifierQuotiteService(5,i18)", [](TBaseXiOV& B) { return ModifierQuotiteServiceViaService(B, 5, 18); }},
    {"ModifierNombreMoisDeTravail(5,i10)", [](TBaseXiOV& B) { return ModifierNombreMoisDeTravailViaService(B, 5, 10); }},
    {"ModifierModeCalculHS(5,e1)", [](TBaseXiOV& B) { return ModifierModeCalculHSViaService(B, 5, TypeModeCalculHS::CalculReel); }},
    {"ModifierQuotiteMensuelle(5,i7)", [](TBaseXiOV& B) { return ModifierQuotiteMensuelleViaService(B, 5, 7); }},
    {"ModifierQuotiteT1(5,i7)", [](TBaseXiOV& B) { return ModifierQuotiteT1ViaService(B, 5, 7); }},
    {"ModifierStatut(5,2,vrai)", [](TBaseXiOV& B) { return ModifierStatutViaService(B, 5, 2, true); }},
    {"ModifierQuotiteT3(5,i7)", [](TBaseXiOV& B) { return ModifierQuotiteT3ViaService(B, 5, 7); }},
    {"ModifierQuotiteT1MaxHebdo(5,i7)", [](TBaseXiOV& B) { return ModifierQuotiteT1MaxHebdoViaService(B, 5, 7); }},
    {"ModifierQuotiteT1MaxCycle(5,i7)", [](TBaseXiOV& B) { return ModifierQuotiteT1MaxCycleViaService(B, 5, 7); }},
    {"ModifierCalendrier(5,2)", [](TBaseXiOV& B) { return ModifierCalendrierRessourceViaService(B, 5, 2); }},
    {"ModifierNombreSalles(5,3)", [](TBaseXiOV& B) { return ModifierNombreSallesViaService(B, 5, 3); }},
    {"ModifierEmailResponsable(5,\"r@s\")", [](TBaseXiOV& B) { return ModifierEmailResponsableViaService(B, 5, QStringLiteral("r@s")); }},
    {"ModifierSite(5,2)", [](TBaseXiOV& B) { return ModifierSiteViaService(B, 5, 2); }},
    {"ModifierGroupeDeSalleDuTableau([5,6],9,o1)", [](TBaseXiOV& B) { return ModifierGroupeDeSalleDuTableauViaService(B, {5, 6}, 9); }},
    {"AjouterComposante(5,9)", [](TBaseXiOV& B) { return AjouterComposanteGroupe(B, 5, 9); }},
    {"SoustraireComposante(5,9)", [](TBaseXiOV& B) { return SoustraireComposanteViaService(B, 5, 9); }},
    {"ModifierAccesLimite(5,e1,4)", [](TBaseXiOV& B) { return ModifierAccesLimiteViaService(B, 5, TypeProtectionAcces::AccesProtege, 4); }},
    {"ModifierIdentifiant(5,\"id\")", [](TBaseXiOV& B) { return ModifierIdentifiantViaService(B, 5, QStringLiteral("id")); }},
    {"ModifierIdentifiantConnexion(5,\"id\")", [](TBaseXiOV& B) { return ModifierIdentifiantConnexionViaService(B, 5, QStringLiteral("id")); }},
    {"MettreAJourDomaineModifie(5,faux,s{3})", [](TBaseXiOV& B) { return MettreAJourDomaineModifieViaService(B, 5, false, KSemaine3); }},
    {"AjouterDisponibilite(5,1,2,s{3},e0)", [](TBaseXiOV& B) { return AjouterDisponibiliteRessourceViaService(B, 5, 1, 2, KSemaine3, TypeGenreDisponibilite::GRVoeu); }},
    {"SupprimerDisponibilites(5)", [](TBaseXiOV& B) { return SupprimerDisponibilitesRessourceViaService(B, 5); }},
    {"SuppressionDisponibiliteTableau([])", [](TBaseXiOV& B) { return SuppressionDisponibiliteTableauViaService(B, {}); }},
    {"GenererSallesDuGroupe(9,[],s{3})", [](TBaseXiOV& B) { return GenererSallesDuGroupeViaService(B, 9, {}, KSemaine3); }},
    {"ModifierJoursParAnMaximum(5,i100)", [](TBaseXiOV& B) { return ModifierJoursParAnMaximumViaService(B, 5, 100); }},
    {"ModifierJoursParSemaineMaximum(5,i4)", [](TBaseXiOV& B) { return ModifierJoursParSemaineMaximumViaService(B, 5, 4); }},
    {"ModifierDemiJoursParSemaineMaximum(5,i8)", [](TBaseXiOV& B) { return ModifierDemiJoursParSemaineMaximumViaService(B, 5, 8); }},
    {"ModifierIdentifiantCAS(5,\"cas\")", [](TBaseXiOV& B) { return ModifierIdentifiantCASViaService(B, 5, QStringLiteral("cas")); }},
    {"SupprimerTousLesLiens(5,vrai,o1)", [](TBaseXiOV& B) { return SupprimerTousLesLiensViaService(B, 5, true); }},
};

// A refused call answers the service's reason: what it raised, a refusal's result.
TEST_F(EnveloppesRessources, AppelReussitSaufSiLeServiceLeveEtDitPourquoi)
{
    // Read from a fresh result of the refusal's type, so the test follows the text if it changes.
    const QString refus = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    for (const TCasAppelRessource& cas : KCasAppelRessource) {
        SCOPED_TRACE(cas.Appel);
        ViderJournaux();
        // The previous case ended with a refusal set on every fake of the list, which would make
        // this first call fail.
        PourTous([](TComportementServiceEssai& s) { s.Levee = TypeLevee::Aucune; });
        const TStatut succes = cas.Enveloppe(*FBase.Base);
        EXPECT_TRUE(succes.EstSucces());
        EXPECT_TRUE(succes.Message().isEmpty());
        // Must be read before the failing calls below, which go to the same fakes. The entry does
        // not say which service heard it; ChaqueOperationVaAuServiceDeSonInterface checks that for
        // a sample of the wrappers.
        EXPECT_EQ(Journaux(), QStringList{QString::fromUtf8(cas.Appel)});
        PourTous([](TComportementServiceEssai& s) { s.Levee = TypeLevee::Exception; });
        // The exception stops at the wrapper and its own text becomes the status message, with
        // nothing added around it.
        EXPECT_EQ(cas.Enveloppe(*FBase.Base).Message(), QStringLiteral("Service d'essai en échec"));
        PourTous([](TComportementServiceEssai& s) { s.Levee = TypeLevee::Refus; });
        const TStatut refuse = cas.Enveloppe(*FBase.Base);
        EXPECT_FALSE(refuse.EstSucces());
        // A refusal is raised too, but its message comes from the result it carries, hence the
        // comparison with the text of that result type.
        EXPECT_EQ(refuse.Message(), refus);
    }
}

// An operation that answers an error result instead of raising fails with the result's text.
TEST_F(EnveloppesRessources, UnResultatEnErreurEstUnEchecAvecSonTexte)
{
    // Nothing is raised here: the fake returns this object as the operation's result, and the
    // wrapper has to look into it to see the failure.
    FServices.Ressource->Resultat = CreerPartage<TErreur>(QStringLiteral("Liens obligatoires"));
    const TStatut s = SupprimerTousLesLiensViaService(*FBase.Base, 5, true);
    EXPECT_FALSE(s.EstSucces());
    EXPECT_EQ(s.Message(), QStringLiteral("Liens obligatoires"));
    EXPECT_TRUE(ModifierGroupeDeSalleDuTableauViaService(*FBase.Base, {}, 9)) << "an empty list calls nothing";
    // The first call of this test went to Ressource, so an empty journal for Salle tells about the
    // empty list alone.
    EXPECT_TRUE(FServices.Salle->Journal.isEmpty());
}

// The table test accepts a call on any fake. Here five wrappers aimed at five different services
// are called one after the other, and each service must have heard its own operation and no other.
// Operations() gives the names without their arguments.
TEST_F(EnveloppesRessources, ChaqueOperationVaAuServiceDeSonInterface)
{
    EXPECT_TRUE(ModifierCiviliteViaService(*FBase.Base, 5, 2));
    EXPECT_TRUE(ModifierNomRessourceViaService(*FBase.Base, 5, QStringLiteral("A")));
    EXPECT_TRUE(ModifierSiteViaService(*FBase.Base, 5, 2));
    EXPECT_TRUE(AjouterComposanteGroupe(*FBase.Base, 5, 9));
    EXPECT_TRUE(ModifierHorsEnseignementViaService(*FBase.Base, 5, true));
    EXPECT_EQ(FServices.Professeur->Operations(), QStringList{QStringLiteral("ModifierCivilite")});
    EXPECT_EQ(FServices.Ressource->Operations(), QStringList{QStringLiteral("ModifierNom")});
    EXPECT_EQ(FServices.Salle->Operations(), QStringList{QStringLiteral("ModifierSite")});
    EXPECT_EQ(FServices.Groupe->Operations(), QStringList{QStringLiteral("AjouterComposante")});
    EXPECT_EQ(FServices.TD->Operations(), QStringList{QStringLiteral("ModifierHorsEnseignement")});
}

// The wrappers that answer the kind of their refusal; an array's kind says a duplicate alone.
const struct
{
    const char* Nom;
    // Chooses the expected kind, GenreTableau or Genre, and lets the case with an account of
    // articles run on the array wrappers alone.
    bool Tableau;
    // Returns TStatutRefus and not TStatut, since the test needs Genre(). The same wrappers also
    // appear in the tables whose functions return a plain TStatut, where the kind is dropped.
    std::function<TStatutRefus(TBaseXiOV&)> Appel;
} KAvecGenre[] = {
    {"nom", false, [](TBaseXiOV& B) { return ModifierNomRessourceViaService(B, 5, QStringLiteral("A")); }},
    {"code", false, [](TBaseXiOV& B) { return ModifierCodeRessourceViaService(B, 5, QStringLiteral("A")); }},
    {"publication", false, [](TBaseXiOV& B) { return ModifierPublicationViaService(B, 5, false); }},
    {"prénom", false, [](TBaseXiOV& B) { return ModifierPrenomViaService(B, 5, QStringLiteral("A")); }},
    {"identifiant", false, [](TBaseXiOV& B) { return ModifierIdentifiantConnexionViaService(B, 5, QStringLiteral("a")); }},
    {"nom des ressources", true, [](TBaseXiOV& B) { return ModifierNomTableauViaService(B, {5, 6}, QStringLiteral("A")); }},
    {"code des ressources", true, [](TBaseXiOV& B) { return ModifierCodeTableauViaService(B, {5, 6}, QStringLiteral("A")); }},
};

// The answer carries the kind of the refusal beside the service's reason: for lack of rights (told
// by its reason alone), a duplicate raised by the call or found among an array's refused articles
// (the callers then tell their own "already in the list"), or any other refusal.
TEST_F(EnveloppesRessources, LeRefusDitSonGenreEtSaRaison)
{
    const QString existe = CreerPartage<TResultatBaseCleDejaTenue>()->GetStrMessage();
    // In an array, one article refused as a duplicate among others refused otherwise.
    const IPtr<IEditionResultatOperationTableau> partiel = CreerResultatModificationTableauPartielle();
    // The ordinary error goes in first and the duplicate second, so the kind Doublon can be
    // answered only by looking past the first reason.
    IPtr<IResultat> autre = CreerPartage<TErreur>(QStringLiteral("Le TD 5 est protégé"));
    IPtr<IResultat> doublon = CreerPartage<TResultatBaseCleDejaTenue>();
    Supports<IResultat>(partiel.get())->Add(autre.get());
    Supports<IResultat>(partiel.get())->Add(doublon.get());
    // Both articles are marked as failed, beside the two reasons added above. The account holds
    // the numbers and the reasons separately: AjouterEchec takes a number and no text.
    partiel->AjouterEchec(5);
    partiel->AjouterEchec(6);
    const struct
    {
        const char* Cas;
        // Aucune in the last row as well: there the duplicate is not raised but sits in the
        // returned account.
        TypeLevee Levee;
        IPtr<IResultat> Compte; // the account an array answers, for the arrays alone
        QString Raison;         // empty: success
        TypeRefus Genre;
        // Differs from Genre in one row, the lack of rights: a single-article wrapper answers
        // Droits, an array wrapper answers Aucun with the same message "Droits insuffisants". A
        // caller of an array form cannot recognise a lack of rights by the kind.
        TypeRefus GenreTableau;
    } cas[] = {
        {"accepted", TypeLevee::Aucune, {}, QString(), TypeRefus::Aucun, TypeRefus::Aucun},
        {"refused otherwise", TypeLevee::Refus, {},
         CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage(), TypeRefus::Aucun, TypeRefus::Aucun},
        {"for lack of rights", TypeLevee::RefusDroits, {}, QStringLiteral("Droits insuffisants"), TypeRefus::Droits,
         TypeRefus::Aucun},
        {"duplicate raised", TypeLevee::RefusDoublon, {}, existe, TypeRefus::Doublon, TypeRefus::Doublon},
        {"duplicate in the account", TypeLevee::Aucune, Supports<IResultat>(partiel.get()),
         QStringLiteral("Le TD 5 est protégé\r\n") + existe, TypeRefus::Doublon, TypeRefus::Doublon},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Both settings are written in each round, with an empty result when the row has no
        // account; otherwise the answer of one row would leak into the next.
        PourTous([&](TComportementServiceEssai& s) {
            s.Levee = c.Levee;
            s.Resultat = c.Compte;
        });
        for (const auto& e : KAvecGenre) {
            // An account describes several articles, so it makes no sense as the answer of a
            // wrapper that changes a single one.
            if (c.Compte && !e.Tableau)
                continue;
            SCOPED_TRACE(e.Nom);
            const TStatutRefus s = e.Appel(*FBase.Base);
            // An empty Raison stands for success, so the same rows give the expected status and
            // the expected message.
            EXPECT_EQ(s.EstSucces(), c.Raison.isEmpty());
            EXPECT_EQ(s.Message(), c.Raison);
            EXPECT_EQ(s.Genre(), e.Tableau ? c.GenreTableau : c.Genre);
        }
    }
}

// Asked over a second base while the fixture's is open, each kind of wrapper calls the services of
// the base handed in, and the open base's services hear nothing.
TEST_F(EnveloppesRessources, ChaqueEnveloppeAppelleLesServicesDeLaBaseDonnee)
{
    // Built from the fixture's base, which stays open beside it. A wrapper that used the open base
    // instead of its parameter would still succeed, but its entry would land in FServices, where
    // the loop below looks for it.
    test::TBaseEssaiSeconde seconde(FBase);
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(seconde.Base);
    // A creation that gets the number 0 counts as a failure, so the fake needs a number to answer
    // for the CreerSalle row to succeed.
    services.Salle->NumeroCree = 7;
    // One row for each kind of wrapper: plain call, array, deletion, array with an account of
    // refusals, creation. They reach Professeur, Ressource and Salle, and the loop clears and
    // reads those three journals; a row aimed at another service would need its journal added in
    // both places.
    const struct
    {
        const char* Appel; // in the second base's journals
        std::function<TStatut(TBaseXiOV&)> Enveloppe;
    } cas[] = {
        {"ModifierCivilite(5,2)", [](TBaseXiOV& B) { return ModifierCiviliteViaService(B, 5, 2); }},
        {"ModifierNom(5,\"A\")", [](TBaseXiOV& B) { return ModifierNomRessourceViaService(B, 5, QStringLiteral("A")); }},
        {"ModifierMHJDuTableau([1,2],5,o1)", [](TBaseXiOV& B) { return ModifierMHJDuTableauViaService(B, {1, 2}, 5); }},
        {"SupprimerTableau([1,2],o1)", [](TBaseXiOV& B) { return SupprimerRessources(B, {1, 2}); }},
        {"ModifierReceptionSMSTableau([1],vrai,o2)",
         [](TBaseXiOV& B) { return ModifierReceptionSMSTableauViaService(B, {1}, true); }},
        {"Creer(\"c\",\"n\",20)",
         [](TBaseXiOV& B) { return CreerSalleViaService(B, QStringLiteral("c"), QStringLiteral("n"), 20).Statut(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Appel);
        ViderJournaux();
        services.Ressource->Journal.clear();
        services.Salle->Journal.clear();
        services.Professeur->Journal.clear();
        EXPECT_TRUE(c.Enveloppe(*seconde.Base));
        EXPECT_TRUE(Journaux().isEmpty()) << "the open base's services";
        const QStringList journaux =
            services.Ressource->Journal + services.Salle->Journal + services.Professeur->Journal;
        EXPECT_EQ(journaux, QStringList{QString::fromUtf8(c.Appel)});
    }
    // The availability counts too.
    services.Ressource->Journal.clear();
    // The three counts the fake hands back, in the order fully treated, partly treated, protected.
    // With {1, 0, 0}, the 1 read below can come only from the second base's service, as the open
    // base's fake was given no counts.
    services.Ressource->Sorties = {1, 0, 0};
    TypeReponseMultipleModificationDispo r;
    EXPECT_TRUE(AjouterUneDisponibiliteAuTableauViaService(*seconde.Base, {1}, TypeGenreDisponibilite::GRVoeu, KSemaine3,
                                                           0, 1, 2, 3, r));
    EXPECT_EQ(r.NbArticlesTotalementTraites, 1u);
    EXPECT_EQ(services.Ressource->Journal.size(), 1);
    EXPECT_TRUE(FServices.Ressource->Journal.isEmpty());
}

TEST_F(EnveloppesRessources, FormesSurLaRessourceCourante)
{
    const uint32_t r = FBase.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    // These forms take no resource number and use the one under the cursor, so the cursor has to
    // be on a row first. ASSERT stops the test here, as the calls below would mean nothing without
    // it.
    ASSERT_TRUE(FBase.Base->XiRessource()->_Courant()->Acceder(r));
    // Several names are shared with the forms that take a number, and the argument list alone
    // selects the overload: ModifierQuotiteServiceViaService(base, 18) changes the current
    // resource, while (base, 5, 18) changes resource 5.
    const std::function<TStatut()> formes[] = {
        [this] { return ModifierNomRessourceCouranteViaService(*FBase.Base, QStringLiteral("A")); },
        [this] { return ModifierCiviliteRessourceCouranteViaService(*FBase.Base, 2); },
        [this] { return ModifierPrenomRessourceCouranteViaService(*FBase.Base, QStringLiteral("A")); },
        [this] { return ModifierQuotiteServiceViaService(*FBase.Base, 18); },
        [this] { return ModifierNombreMoisDeTravailViaService(*FBase.Base, 10); },
        [this] { return ModifierModeCalculHSViaService(*FBase.Base, TypeModeCalculHS::AvecT3Min); },
        [this] { return ModifierQuotiteMensuelleViaService(*FBase.Base, 1); },
        [this] { return ModifierQuotiteT1ViaService(*FBase.Base, 1); },
        [this] { return ModifierStatutViaService(*FBase.Base, 2u, false); },
        [this] { return ModifierQuotiteT3ViaService(*FBase.Base, 1); },
        [this] { return ModifierQuotiteT1MaxHebdoViaService(*FBase.Base, 1); },
        [this] { return ModifierQuotiteT1MaxCycleViaService(*FBase.Base, 1); },
        [this] { return ModifierNombreSallesViaService(*FBase.Base, 2u); },
        [this] { return ModifierAccesLimiteViaService(*FBase.Base, TypeProtectionAcces::AccesLibre, 3); },
    };
    for (const auto& forme : formes)
        EXPECT_TRUE(forme());
    const QStringList journaux = Journaux();
    // One entry for each form in the list above, so the two have to change together. Checked
    // before the loop, which would pass without testing anything on an empty journal.
    ASSERT_EQ(journaux.size(), 14);
    for (const QString& appel : journaux)
        EXPECT_TRUE(appel.contains(QStringLiteral("(%1,").arg(r))) << appel.toStdString();
}

// ---- array

struct TCasTableauRessource
{
    // Compared whole, so it also proves that the wrapper sends the list in one call and in the
    // given order, not one call per resource.
    const char* Appel; // for resources 1, 2 and 3
    std::function<TStatut(TBaseXiOV&, const Numeros&)> Enveloppe;
};

// The deletion and the creations answer whether it went through.
TStatut Statut(bool AReussi) { return AReussi ? TStatut::Succes() : TStatut::Echec(QStringLiteral("échec")); }

// Wrappers that succeed on an empty list without calling the service. The last two also fill a
// list of created numbers: it starts at {9} and must end equal to the input, as the fake answers
// the numbers that went through. For {1, 2, 3} it must become {1, 2, 3}; for an empty input it
// must be emptied, so the wrapper has to reset it even when it calls nothing.
const TCasTableauRessource KCasTableauRessource[] = {
    {"ModifierNomTableau([1,2,3],\"N\",o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierNomTableauViaService(B, t, QStringLiteral("N")); }},
    {"ModifierCodeTableau([1,2,3],\"C\",o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierCodeTableauViaService(B, t, QStringLiteral("C")); }},
    {"ModifierMHJDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierMHJDuTableauViaService(B, t, 5); }},
    {"ModifierMHHDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierMHHDuTableauViaService(B, t, 5); }},
    {"ModifierEffectifDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierEffectifDuTableauViaService(B, t, 5); }},
    {"ModifierHorsEnseignementTableau([1,2,3],vrai,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierHorsEnseignementTableauViaService(B, t, true); }},
    {"ModifierPublicationTableau([1,2,3],vrai,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierPublicationTableauViaService(B, t, true); }},
    {"ModifierCiviliteDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierCiviliteDuTableauViaService(B, t, 5); }},
    {"ModifierMotDePasseDuTableau([1,2,3],\"m\",o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierMotDePasseDuTableauViaService(B, t, QStringLiteral("m")); }},
    {"ModifierApportAnnuelDuTableau([1,2,3],i5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierApportAnnuelDuTableauViaService(B, t, 5); }},
    {"ModifierCalendrierDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierCalendrierDuTableauViaService(B, t, 5); }},
    {"ModifierNBSalleDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierNBSalleDuTableauViaService(B, t, 5); }},
    {"ModifierSiteDuTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierSiteDuTableauViaService(B, t, 5); }},
    {"ModifierProprioTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierProprioTableauViaService(B, t, 5); }},
    {"ModifierJoursParAnMaximumTableau([1,2,3],i5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierJoursParAnMaximumTableauViaService(B, t, 5); }},
    {"ModifierJoursParSemaineMaximumTableau([1,2,3],i5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierJoursParSemaineMaximumTableauViaService(B, t, 5); }},
    {"ModifierDemiJoursParSemaineMaximumTableau([1,2,3],i5,o1)", [](TBaseXiOV& B, const Numeros& t) { return ModifierDemiJoursParSemaineMaximumTableauViaService(B, t, 5); }},
    {"AjouterDiplomePreferentielTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return AjouterDiplomePreferentielTableauViaService(B, t, 5); }},
    {"SupprimerDiplomePreferentielTableau([1,2,3],5,o1)", [](TBaseXiOV& B, const Numeros& t) { return SupprimerDiplomePreferentielTableauViaService(B, t, 5); }},
    {"EffacerIdentifiantCASTableau([1,2,3],o1)", [](TBaseXiOV& B, const Numeros& t) { return EffacerIdentifiantCASTableauViaService(B, t); }},
    {"EffacerIdentifiantConnexionTableau([1,2,3],o1)", [](TBaseXiOV& B, const Numeros& t) { return EffacerIdentifiantConnexionTableauViaService(B, t); }},
    {"EffacerIdentifiantTableau([1,2,3],o1)", [](TBaseXiOV& B, const Numeros& t) { return EffacerIdentifiantTableauViaService(B, t); }},
    {"SupprimerTableau([1,2,3],o1)", [](TBaseXiOV& B, const Numeros& t) { return SupprimerRessources(B, t); }},
    {"CreerPourTableauPartition(\"c\",\"n\",[1,2,3],20,o1)", [](TBaseXiOV& B, const Numeros& t) { Numeros c{9}; return Statut(CreerOptionsPourPartitionsViaService(B, QStringLiteral("c"), QStringLiteral("n"), t, 20, c).EstSucces() && c == t); }},
    {"CreerPourTableauPartition(\"c\",\"n\",[1,2,3],vrai,20,o1)", [](TBaseXiOV& B, const Numeros& t) { Numeros c{9}; return Statut(CreerTDsPourPartitionsViaService(B, QStringLiteral("c"), QStringLiteral("n"), t, true, 20, c).EstSucces() && c == t); }},
};

TEST_F(EnveloppesRessources, TableauReussitPourUneListeVideEchoueSurUneErreur)
{
    for (const TCasTableauRessource& cas : KCasTableauRessource) {
        SCOPED_TRACE(cas.Appel);
        // The previous case leaves an exception and a refused article behind, so all three
        // settings are put back before the next one.
        PourTous([](TComportementServiceEssai& s) {
            s.Journal.clear();
            s.Levee = TypeLevee::Aucune;
            s.Refuses.clear();
        });
        // Success with nothing sent, as the empty journals confirm: a caller may pass an empty
        // selection without testing it first.
        EXPECT_TRUE(cas.Enveloppe(*FBase.Base, {}));
        EXPECT_TRUE(Journaux().isEmpty());
        EXPECT_TRUE(cas.Enveloppe(*FBase.Base, {1, 2, 3}));
        EXPECT_EQ(Journaux(), QStringList{QString::fromUtf8(cas.Appel)});
        // Nothing is raised here: the service goes through the list and reports article 2 as
        // refused. One refused article is enough for the whole status to be a failure, although 1
        // and 3 went through.
        PourTous([](TComportementServiceEssai& s) { s.Refuses = {2}; });
        EXPECT_FALSE(cas.Enveloppe(*FBase.Base, {1, 2, 3})) << "an article refused";
        PourTous([](TComportementServiceEssai& s) { s.Levee = TypeLevee::Exception; });
        EXPECT_FALSE(cas.Enveloppe(*FBase.Base, {1, 2, 3}));
    }
}

// An array refused answers the service's reason: the refused article's, or what was raised.
TEST_F(EnveloppesRessources, TableauRefuseDitLaRaisonDuService)
{
    // An account where article 1 succeeded and article 2 failed, with the failure's reason added
    // as a child result. The wrapper must pick that child's text.
    const IPtr<IEditionResultatOperationTableau> partiel = CreerResultatModificationTableauPartielle();
    partiel->AjouterSucces(1);
    IPtr<IResultat> echec = CreerPartage<TErreur>(QStringLiteral("Le professeur 2 est protégé"));
    Supports<IResultat>(partiel.get())->Add(echec.get());
    partiel->AjouterEchec(2);
    FServices.Professeur->Resultat = Supports<IResultat>(partiel.get());
    const TStatut s = ModifierCiviliteDuTableauViaService(*FBase.Base, {1, 2}, 4);
    EXPECT_FALSE(s.EstSucces());
    EXPECT_EQ(s.Message(), QStringLiteral("Le professeur 2 est protégé")) << "the article's reason, not the account's text";
    // The account is removed so that the next message can come from the raise alone.
    FServices.Professeur->Resultat = {};
    FServices.Professeur->Levee = TypeLevee::RefusDroits;
    EXPECT_EQ(ModifierMotDePasseDuTableauViaService(*FBase.Base, {1, 2}, QStringLiteral("m")).Message(),
              QStringLiteral("Droits insuffisants"));
    // Emptied after the refused call, so the check at the end sees the effect of the empty list
    // alone.
    FServices.Professeur->Journal.clear();
    // The fake is still set to refuse for lack of rights, yet the status is a success: the empty
    // list is settled before the service is involved.
    EXPECT_TRUE(ModifierMotDePasseDuTableauViaService(*FBase.Base, {}, QStringLiteral("m"))) << "an empty list succeeds";
    EXPECT_TRUE(FServices.Professeur->Journal.isEmpty()) << "and calls nothing";
}

TEST_F(EnveloppesRessources, SupprimerRessourcesRendLesEchecs)
{
    FServices.Ressource->Refuses = {2, 3};
    // Starts with a number that is not in the deletion, to tell a list that is replaced from one
    // that is added to: after the call it holds {2, 3}, without the 7.
    Numeros echecs{7};
    EXPECT_FALSE(SupprimerRessources(*FBase.Base, {1, 2, 3}, &echecs));
    EXPECT_EQ(echecs, (Numeros{2, 3}));
    FServices.Ressource->Levee = TypeLevee::Exception;
    // After a raise there is no account to read, so the caller's list keeps its old content, here
    // {7}, even though the fake still has 2 and 3 marked as refused. A caller must look at the
    // status before trusting the list. The counts of the availability wrappers and the numbers of
    // the partition creations behave otherwise: they are reset on a raise.
    echecs = {7};
    EXPECT_FALSE(SupprimerRessources(*FBase.Base, {1, 2, 3}, &echecs));
    EXPECT_EQ(echecs, Numeros{7}) << "untouched after a raise";
}

// The status given says why the deletion failed, and success when it went through.
TEST_F(EnveloppesRessources, SupprimerRessourcesDitPourquoi)
{
    // The list of failures is optional; without it the caller still gets the status and its
    // message.
    TStatut statut = SupprimerRessources(*FBase.Base, {1, 2});
    EXPECT_TRUE(statut.EstSucces());

    FServices.Ressource->Levee = TypeLevee::Refus;
    statut = SupprimerRessources(*FBase.Base, {1, 2});
    EXPECT_FALSE(statut);
    EXPECT_EQ(statut.Message(), CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());

    // The raise has to be lifted for the refused article to matter, since a raising service gives
    // no account.
    FServices.Ressource->Levee = TypeLevee::Aucune;
    FServices.Ressource->Refuses = {2};
    Numeros echecs;
    statut = SupprimerRessources(*FBase.Base, {1, 2}, &echecs);
    EXPECT_FALSE(statut);
    EXPECT_EQ(echecs, Numeros{2});
    EXPECT_FALSE(statut.EstSucces());
    // The account has no child result that gives a reason for article 2, so the message is the
    // account's general text. The test asks that there be one and leaves its wording open.
    EXPECT_FALSE(statut.Message().isEmpty());
}

// ---- create

// The creations that answer a number: each kind of resource, and a resource's copy.
const struct
{
    const char* Genre;
    // Answers a status together with the new number, so a failure cannot be mistaken for a
    // resource.
    std::function<TStatutOu<uint32_t>(TBaseXiOV&)> Creer;
} KCreations[] = {
    {"classe", [](TBaseXiOV& B) { return CreerClasseViaService(B, QStringLiteral("c"), QStringLiteral("n"), 20); }},
    {"groupe", [](TBaseXiOV& B) { return CreerGroupe(B, QStringLiteral("c"), QStringLiteral("n"), 20); }},
    {"option", [](TBaseXiOV& B) { return CreerOptionViaService(B, QStringLiteral("c"), QStringLiteral("n"), 3, 20); }},
    {"professeur", [](TBaseXiOV& B) { return CreerProfesseurViaService(B, QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("p"), -4); }},
    {"salle", [](TBaseXiOV& B) { return CreerSalleViaService(B, QStringLiteral("c"), QStringLiteral("n"), 20); }},
    {"TD", [](TBaseXiOV& B) { return CreerTDViaService(B, QStringLiteral("c"), QStringLiteral("n"), 3, true, 20); }},
    {"copie", [](TBaseXiOV& B) { return DupliquerRessourceViaService(B, 1, 2); }},
};

// The new resource's number is answered and the resource cursor stays on the row it was on: a
// caller that read the cursor after a creation would take the wrong resource.
TEST_F(EnveloppesRessources, CreationRepondLeNumeroSansBougerLeCurseur)
{
    // The row the cursor must stay on. It is a room while the created rows are groups, and its
    // number is compared with each answer below.
    const uint32_t avant = FBase.Ressource(TypeGenreRessource::Salle, QStringLiteral("Avant"));
    uint32_t derniere = 0;
    PourTous([&](TComportementServiceEssai& s) {
        // The fake creates a real row in the base in place of answering a fixed number, so the
        // wrapper works against a table that has really grown. The assignment keeps the number for
        // the comparison and returns it at the same time. The function refers to a local variable,
        // so it must not be called once the test is over.
        s.Creation = [&] { return derniere = FBase.Ressource(TypeGenreRessource::Groupe, QStringLiteral("R")); };
    });
    for (const auto& creation : KCreations) {
        SCOPED_TRACE(creation.Genre);
        // Put back before each creation, so a cursor moved by one case cannot affect the next.
        ASSERT_TRUE(FBase.Base->XiRessource()->_Courant()->Acceder(avant));
        const TStatutOu<uint32_t> n = creation.Creer(*FBase.Base);
        // ASSERT and not EXPECT, because Valeur() is read just after and has no meaning on a
        // failure.
        ASSERT_TRUE(n.EstSucces()) << n.Message().toStdString();
        EXPECT_EQ(n.Valeur(), derniere);
        EXPECT_NE(n.Valeur(), avant);
        EXPECT_EQ(FBase.Base->XiRessource()->_Courant()->Numero(), avant);
    }
}

// A refused creation answers the service's reason, whatever the refusal, and no number.
TEST_F(EnveloppesRessources, CreationRefuseeDitLaRaisonDuService)
{
    // Refus and RefusDroits take their text from a result, Exception from the exception itself.
    // Creations have to pass all three on unchanged.
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } cas[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, QStringLiteral("Droits insuffisants")},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Raison.toStdString());
        PourTous([&](TComportementServiceEssai& s) {
            s.Levee = c.Levee;
            // Gives the fake a number it would answer if it did not raise. Reading 0 through
            // ValeurOu(0) then shows that no number reached the caller.
            s.NumeroCree = 7;
        });
        for (const auto& creation : KCreations) {
            SCOPED_TRACE(creation.Genre);
            const TStatutOu<uint32_t> n = creation.Creer(*FBase.Base);
            EXPECT_FALSE(n.EstSucces());
            EXPECT_EQ(n.Message(), c.Raison);
            EXPECT_EQ(n.ValeurOu(0), 0u);
        }
        // The label creations answer a number in the same way but are not in KCreations, as they
        // add a label to an existing list and not a resource.
        for (const TStatutOu<uint32_t>& s : {AjouterLibelleClasseViaService(*FBase.Base, 1, QStringLiteral("l")),
                                             AjouterLibelleSalleViaService(*FBase.Base, 1, QStringLiteral("l"))})
            EXPECT_EQ(s.Message(), c.Raison);
        Numeros crees{9};
        const TStatut options = CreerOptionsPourPartitionsViaService(*FBase.Base, QStringLiteral("c"), QStringLiteral("n"), {1}, 0, crees);
        EXPECT_EQ(options.Message(), c.Raison);
        // Emptied although the call was refused: the 9 is gone. A caller that goes through the
        // created numbers without reading the status finds nothing to work on.
        EXPECT_TRUE(crees.empty());
        EXPECT_EQ(CreerTDsPourPartitionsViaService(*FBase.Base, QStringLiteral("c"), QStringLiteral("n"), {1}, true, 0, crees).Message(),
                  c.Raison);
    }
}

// A service that answers no number made nothing: a failure that says so, not a number 0 taken
// for a resource. A label number the table does not hold: a failure of its own.
TEST_F(EnveloppesRessources, CreationSansNumeroOuLibelleNonCourantEstUnEchec)
{
    // The service accepts the call and answers 0. No raise and no result explain it, so the
    // wrapper supplies a message of its own.
    PourTous([](TComportementServiceEssai& s) { s.NumeroCree = 0; });
    for (const auto& creation : KCreations) {
        SCOPED_TRACE(creation.Genre);
        const TStatutOu<uint32_t> n = creation.Creer(*FBase.Base);
        EXPECT_FALSE(n.EstSucces());
        EXPECT_EQ(n.Message(), services::MsgEchecServiceSansRaison());
    }

    // A number that looks valid but matches no label in the base. The failure shows that the label
    // wrappers look the new label up after the service has answered, where a bare number would
    // have been taken as it is.
    PourTous([](TComportementServiceEssai& s) { s.NumeroCree = 999; });
    for (const TStatutOu<uint32_t>& s : {AjouterLibelleClasseViaService(*FBase.Base, 1, QStringLiteral("l")),
                                         AjouterLibelleSalleViaService(*FBase.Base, 1, QStringLiteral("l"))})
        EXPECT_EQ(s.Message(), acces::MsgCreeIntrouvable());
}

// The parts made for partitions: the first refusal of a partition says why, not the account's
// general text that gathers the partitions; without one, the account's text.
TEST_F(EnveloppesRessources, CreationPourPartitionsDitLeRefusDUnePartition)
{
    // Partition 2 is refused and partition 1 goes through, with no reason given beyond the account
    // itself.
    FServices.Option->Refuses = {2};
    FServices.TD->Refuses = {2};
    Numeros crees;
    const TStatut options = CreerOptionsPourPartitionsViaService(*FBase.Base, QStringLiteral("c"), QStringLiteral("n"), {1, 2}, 0, crees);
    EXPECT_FALSE(options.EstSucces());
    EXPECT_FALSE(options.Message().isEmpty()) << "the account alone: its own text";
    // The numbers that went through are given even when the status is a failure, so part of the
    // work is done and the caller can use the list to find it.
    EXPECT_EQ(crees, Numeros{1}) << "the partition that went through";

    const IPtr<IEditionResultatOperationTableau> compte = CreerResultatModificationTableauPartielle();
    compte->AjouterEchec(2);
    const IPtr<IResultat> resultat = Supports<IResultat>(compte.get());
    // This time the account has a child result with a reason. That reason replaces the general
    // text accepted for the options above.
    resultat->Add(CreerPartage<TResultatBaseDroitsInsuffisants>().get());
    FServices.TD->Resultat = resultat;
    const TStatut tds = CreerTDsPourPartitionsViaService(*FBase.Base, QStringLiteral("c"), QStringLiteral("n"), {1, 2}, true, 0, crees);
    EXPECT_EQ(tds.Message(), QStringLiteral("Droits insuffisants"));
}

TEST_F(EnveloppesRessources, EffectifParDefautDesClassesEtDesSalles)
{
    const IPtr<TParametresRessourcesEssai> p = CreerPartage<TParametresRessourcesEssai>();
    // The wrappers find the default sizes through the base, under this interface, so the object
    // must be registered before the first creation.
    FBase.Base->RegisterObject<IParametresUtilisateurRessources>(IPtr<IParametresUtilisateurRessources>(p.get()));
    // Only what the services were sent matters here: the journals below tell it.
    (void)CreerClasseViaService(*FBase.Base, QStringLiteral("6C"), QStringLiteral("6C"), 0);
    (void)CreerClasseViaService(*FBase.Base, QStringLiteral("6D"), QStringLiteral("6D"), 31);
    (void)CreerSalleViaService(*FBase.Base, QStringLiteral("S"), QStringLiteral("S"), 0);
    (void)CreerGroupe(*FBase.Base, QStringLiteral("G"), QStringLiteral("G"), 0);
    // A size of 0 asks for the default and becomes 28; a given size, 31, is sent as it is.
    EXPECT_EQ(FServices.Classe->Journal, (QStringList{QStringLiteral("Creer(\"6C\",\"6C\",28)"),
                                                      QStringLiteral("Creer(\"6D\",\"6D\",31)")}));
    EXPECT_EQ(FServices.Salle->Journal, QStringList{QStringLiteral("Creer(\"S\",\"S\",35)")});
    // Groups have no default: the 0 is sent unchanged, where a class would get 28 and a room 35.
    EXPECT_EQ(FServices.Groupe->Journal, QStringList{QStringLiteral("Creer(\"G\",\"G\",0)")});
}

// ---- pre-checks of the resource wrappers

TEST_F(EnveloppesRessources, AjoutDeSemainesModifieesSelonLeSuiviDePublication)
{
    // With the follow-up of publication switched off, adding modified weeks has nothing to record,
    // so the wrapper succeeds without calling the service. The flag is read at each call:
    // switching it on below changes the answer at once.
    FBase.Base->ParametresConfiguration()->FSuiviModificationPageHTML = false;
    ASSERT_FALSE(SuiviPublicationHTMLActif(*FBase.Base));
    EXPECT_TRUE(MettreAJourDomaineModifieViaService(*FBase.Base, 5, true, KSemaine3)) << "nothing to follow";
    EXPECT_TRUE(FServices.Ressource->Journal.isEmpty());
    EXPECT_TRUE(MettreAJourDomaineModifieViaService(*FBase.Base, 5, false, KSemaine3)) << "a removal is always sent";
    FBase.Base->ParametresConfiguration()->FSuiviModificationPageHTML = true;
    EXPECT_TRUE(SuiviPublicationHTMLActif(*FBase.Base));
    EXPECT_TRUE(MettreAJourDomaineModifieViaService(*FBase.Base, 5, true, KSemaine3));
    // Three calls were made and two were sent: the removal, and the addition made once the
    // follow-up was on.
    EXPECT_EQ(FServices.Ressource->Operations().size(), 2);
}

TEST_F(EnveloppesRessources, LiensDeClassesGardes)
{
    // Counts how often the user would be asked. Together with the list received and the answer to
    // give, it lets the test follow each question the wrappers put.
    int32_t confirmations = 0;
    Numeros confirmees;
    bool accepter = true;
    const TConfirmationLiensClasses confirmer = [&](const Numeros& c) {
        ++confirmations;
        confirmees = c;
        return accepter;
    };
    // Without management by pupils the links have no meaning, so the three forms fail with the
    // same message. This comes before the question and before the service: neither the counter nor
    // the journal moves.
    FBase.Base->ParametresConfiguration()->FGestionParEleves = false;
    for (const TStatut& s : {ModifierLiensSelonElevesViaService(*FBase.Base, 5, true, confirmer),
                             ModifierLiensSelonElevesDuTableauViaService(*FBase.Base, {5, 6}, true, confirmer),
                             ModifierLiensAutresClassesViaService(*FBase.Base, true, confirmer)})
        EXPECT_EQ(s.Message(), services::MsgLiensSansGestionParEleves());
    EXPECT_EQ(confirmations, 0);
    EXPECT_TRUE(FServices.Classe->Journal.isEmpty());

    FBase.Base->ParametresConfiguration()->FGestionParEleves = true;
    // No question for an empty list: the counter checked below stands at 1 after this call and the
    // next one together.
    EXPECT_TRUE(ModifierLiensSelonElevesDuTableauViaService(*FBase.Base, {}, true, confirmer)) << "an empty list";
    EXPECT_TRUE(ModifierLiensSelonElevesDuTableauViaService(*FBase.Base, {5, 6}, true, confirmer));
    EXPECT_EQ(confirmees, (Numeros{5, 6}));
    // The confirmation concerns switching the links on. With false the wrapper goes straight to
    // the service.
    EXPECT_TRUE(ModifierLiensSelonElevesViaService(*FBase.Base, 5, false, confirmer)) << "no confirmation asked";
    EXPECT_EQ(confirmations, 1);
    accepter = false;
    // The user's refusal is a failure with a message of its own, different from the one for a
    // missing management by pupils.
    EXPECT_EQ(ModifierLiensAutresClassesViaService(*FBase.Base, true, confirmer).Message(),
              services::MsgLiensNonConfirmes());
    // The list was {5, 6} after the earlier question. Being empty now shows that the question was
    // put again, and that this form names no class in it.
    EXPECT_TRUE(confirmees.empty());
    // The two accepted calls are the whole journal. The change that was not confirmed left no
    // entry, so the question comes before the service is called.
    EXPECT_EQ(FServices.Classe->Journal,
              (QStringList{QStringLiteral("ModifierLiensSelonElevesDuTableau([5,6],vrai,o1)"),
                           QStringLiteral("ModifierLiensSelonEleves(5,faux)")}));
    FServices.Classe->Resultat = CreerPartage<TResultatBaseModificationElementImpossible>();
    // Called without a confirmation function: the parameter is optional, and the change then goes
    // to the service without a question. The refusal returned as a result becomes the message.
    EXPECT_EQ(ModifierLiensSelonElevesViaService(*FBase.Base, 5, true).Message(),
              CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
    accepter = true;
    EXPECT_TRUE(ModifierLiensAutresClassesViaService(*FBase.Base, true, confirmer));
}

// The reception changes fail with the service's message; the array's, with every teacher's.
TEST_F(EnveloppesRessources, MessagesDeLaReceptionDesSMS)
{
    const IPtr<IResultat> parent = CreerPartage<TResultatOperationTableau>();
    // The same reason three times, as if three teachers had no mobile number, then a different
    // one: enough to see how repeated texts are gathered.
    for (int i = 0; i < 3; ++i)
        parent->Add(CreerPartage<TErreur>(QStringLiteral("Pas de portable")).get());
    parent->Add(CreerPartage<TErreur>(QStringLiteral("Adresse inconnue")).get());
    FServices.Professeur->Resultat = parent;
    const TStatut partiel = ModifierReceptionSMSTableauViaService(*FBase.Base, {1, 2}, true);
    EXPECT_FALSE(partiel.EstSucces()) << "teachers refused although the array went on";
    // Each distinct text appears once, however many teachers it concerns, and ends with a line
    // break. "Adresse inconnue" comes first although it was added last, so the order is not that
    // of the refusals.
    EXPECT_EQ(partiel.Message(), QStringLiteral("Adresse inconnue\r\nPas de portable\r\n"));
    // The fake still holds the account with its four errors, so this success proves that the
    // service's answer was not consulted.
    EXPECT_TRUE(ModifierReceptionSMSTableauViaService(*FBase.Base, {}, true));
    // An account without any child result means that no teacher was refused.
    FServices.Professeur->Resultat = CreerPartage<TResultatOperationTableau>();
    EXPECT_TRUE(ModifierReceptionSMSTableauViaService(*FBase.Base, {1, 2}, true)) << "none refused";

    FServices.Professeur->Resultat = CreerPartage<TErreur>(QStringLiteral("Refusé"));
    EXPECT_EQ(ModifierReceptionSMSViaService(*FBase.Base, 1, true).Message(), QStringLiteral("Refusé"));
    EXPECT_EQ(ModifierReceptionEMAILViaService(*FBase.Base, 1, true).Message(), QStringLiteral("Refusé"));
    // An operation that answers no result at all has succeeded; the absence of a result is not an
    // error.
    FServices.Professeur->Resultat = {};
    EXPECT_TRUE(ModifierReceptionEMAILViaService(*FBase.Base, 1, true));
    FServices.Professeur->Levee = TypeLevee::Refus;
    EXPECT_FALSE(ModifierReceptionSMSTableauViaService(*FBase.Base, {1}, true).Message().isEmpty());
}

TEST_F(EnveloppesRessources, ComptesDUnChangementDeDisponibilites)
{
    // Fully treated, partly treated and protected, in that order. They add up to the six resources
    // of the call below, and being all different they would reveal two counts swapped while being
    // copied.
    FServices.Ressource->Sorties = {3, 1, 2};
    TypeReponseMultipleModificationDispo r;
    TStatut statut = AjouterUneDisponibiliteAuTableauViaService(*FBase.Base, {1, 2, 3, 4, 5, 6}, TypeGenreDisponibilite::GRDisponibilite,
                                                                KSemaine3, 0, 1, 2, 3, r);
    EXPECT_EQ(r.NbArticlesTotalementTraites, 3u);
    EXPECT_EQ(r.NbArticlesTraitesPartiellement, 1u);
    EXPECT_EQ(r.NbArticlesProteges, 2u);
    // Two protected resources do not make the call a failure. The status tells whether the service
    // did its work; what happened to the resources is in the counts, which the caller has to read
    // as well.
    EXPECT_TRUE(statut.EstSucces()) << statut.Message().toStdString();
    statut = EnleverUneDisponibiliteDuTableauViaService(*FBase.Base, {}, TypeGenreDisponibilite::GRVoeu, KSemaine3, 0, 1, 2, 3, r);
    // The counts held 3, 1 and 2 from the previous call and the fake would still answer them, so
    // the zeros come from the wrapper, which resets them before it leaves on an empty list.
    EXPECT_EQ(r.NbArticlesTotalementTraites + r.NbArticlesTraitesPartiellement + r.NbArticlesProteges, 0u);
    EXPECT_TRUE(statut.EstSucces()) << "an empty list calls nothing";
    EXPECT_EQ(FServices.Ressource->Journal.size(), 1);
    // A raising service: the counts at 0, and the service's reason.
    FServices.Ressource->Levee = TypeLevee::Refus;
    // A leftover value, to show that the counts are also reset when the service raises.
    r.NbArticlesProteges = 9;
    statut = EnleverUneDisponibiliteDuTableauViaService(*FBase.Base, {1}, TypeGenreDisponibilite::GRVoeu, KSemaine3, 0, 1, 2, 3, r);
    EXPECT_EQ(r.NbArticlesTotalementTraites + r.NbArticlesTraitesPartiellement + r.NbArticlesProteges, 0u);
    EXPECT_FALSE(statut.EstSucces());
    EXPECT_EQ(statut.Message(), CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
}

// The deletion and the availability changes answer, in the status they return, the service's
// reason whatever the refusal, with nothing counted; success once the service accepts.
TEST_F(EnveloppesRessources, UnRefusDuServiceEstLaRaisonRendue)
{
    const struct
    {
        const char* Nom;
        // A common shape for the deletion, which has no counts, and the two availability changes,
        // which have them.
        std::function<TStatut(TypeReponseMultipleModificationDispo&)> Appel; // the counts it leaves
    } enveloppes[] = {
        {"suppression",
         [this](TypeReponseMultipleModificationDispo& r) {
             r = {}; // a deletion counts nothing
             return SupprimerRessources(*FBase.Base, {1, 2});
         }},
        {"ajout de disponibilité",
         [this](TypeReponseMultipleModificationDispo& r) {
             return AjouterUneDisponibiliteAuTableauViaService(*FBase.Base, {1, 2}, TypeGenreDisponibilite::GRVoeu, KSemaine3, 0, 1,
                                                               2, 3, r);
         }},
        {"retrait de disponibilité",
         [this](TypeReponseMultipleModificationDispo& r) {
             return EnleverUneDisponibiliteDuTableauViaService(*FBase.Base, {1, 2}, TypeGenreDisponibilite::GRVoeu, KSemaine3, 0, 1,
                                                               2, 3, r);
         }},
    };
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } levees[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, QStringLiteral("Droits insuffisants")},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    // Counts the fake would hand back if it were read after a refusal: finding 2 below would mean
    // that the wrapper had copied them.
    FServices.Ressource->Sorties = {2, 0, 0};
    for (const auto& e : enveloppes) {
        SCOPED_TRACE(e.Nom);
        for (const auto& l : levees) {
            FServices.Ressource->Levee = l.Levee;
            TypeReponseMultipleModificationDispo r;
            // Neither 0 nor the fake's 2, so a failed check tells whether the counts were left
            // alone or copied from the service.
            r.NbArticlesTotalementTraites = 9;
            const TStatut s = e.Appel(r);
            EXPECT_FALSE(s.EstSucces());
            EXPECT_EQ(s.Message(), l.Raison);
            EXPECT_EQ(r.NbArticlesTotalementTraites, 0u) << "nothing counted after a refusal";
        }
        // The same wrapper has to succeed once the raise is lifted, which shows that the failures
        // above came from the service and not from the arguments.
        FServices.Ressource->Levee = TypeLevee::Aucune;
        TypeReponseMultipleModificationDispo r;
        const TStatut accepte = e.Appel(r);
        EXPECT_TRUE(accepte.EstSucces()) << accepte.Message().toStdString();
    }
}

TEST_F(EnveloppesRessources, SansServiceChaqueEnveloppeEchoue)
{
    // The list stays attached to the base but holds no service. The accessors throw in that case,
    // and the wrappers must turn that into a failed status as they do for a service that raises.
    FServices.Liste.Vider();
    for (const TCasAppelRessource& cas : KCasAppelRessource)
        EXPECT_FALSE(cas.Enveloppe(*FBase.Base)) << cas.Appel;
    // One number and not an empty list, because an empty list succeeds without a call to the
    // service and would hide the missing one.
    for (const TCasTableauRessource& cas : KCasTableauRessource)
        EXPECT_FALSE(cas.Enveloppe(*FBase.Base, {1})) << cas.Appel;
    EXPECT_FALSE(CreerClasseViaService(*FBase.Base, QStringLiteral("c"), QStringLiteral("n"), 1).EstSucces());
    EXPECT_FALSE(AjouterLibelleSalleViaService(*FBase.Base, 1, QStringLiteral("l")).EstSucces());
}

TEST(AccesServicesRessources, LesAccesseursTrouventChaqueServiceParSonGUID)
{
    // Needed here because this test has no fixture to do it. The services are not attached to a
    // base either: the accessors take the list directly.
    InitialiserModule_business_services();
    test::TServicesEssai s;
    EXPECT_THROW((void)DonnerServiceSalle(&s.Liste), Exception);
    try {
        (void)DonnerServiceClasse(&s.Liste);
    } catch (Exception& e) {
        // A missing service is named as such by the exception, so a forgotten registration can be
        // told from a service that fails.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Service non recensé")));
    }
    s.EnregistrerTout();
    // The cast matters: a fake can hold several interfaces at different addresses, so both
    // pointers have to be of the interface type before they are compared.
    EXPECT_EQ(DonnerServiceRessource(&s.Liste).get(), static_cast<IServiceRessource*>(s.Ressource.get()));
    EXPECT_EQ(DonnerServiceClasse(&s.Liste).get(), static_cast<IServiceClasse*>(s.Classe.get()));
    EXPECT_EQ(DonnerServiceGroupe(&s.Liste).get(), static_cast<IServiceGroupe*>(s.Groupe.get()));
    EXPECT_EQ(DonnerServiceOption(&s.Liste).get(), static_cast<IServiceOption*>(s.Option.get()));
    EXPECT_EQ(DonnerServiceTD(&s.Liste).get(), static_cast<IServiceTD*>(s.TD.get()));
    EXPECT_EQ(DonnerServiceSalle(&s.Liste).get(), static_cast<IServiceSalle*>(s.Salle.get()));
    EXPECT_EQ(DonnerServiceProfesseur(&s.Liste).get(), static_cast<IServiceProfesseur*>(s.Professeur.get()));
    EXPECT_EQ(DonnerServiceCours(&s.Liste).get(), static_cast<IServiceCours*>(s.Cours.get()));
    EXPECT_EQ(DonnerServiceModeleCours(&s.Liste).get(), static_cast<IServiceModeleCours*>(s.ModeleCours.get()));
    // An object registered under a GUID whose interface it does not offer.
    s.Enregistrer<IServiceSalle>(s.Classe.get());
    // Asking for the room service now finds the class fake, which does not offer that interface.
    // The accessor checks what it found and throws EInvalidCast, a different failure from the
    // missing service at the start of the test, and does not hand back a pointer of the wrong
    // type.
    EXPECT_THROW((void)DonnerServiceSalle(&s.Liste), EInvalidCast);
}

} // namespace
} // namespace orv
