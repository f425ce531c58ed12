/*
 * Checks the service wrappers, and the lookups of services and tables, against test services that
 * note each call as text in a journal. A test registers its services in a service list, sets how
 * they respond (Lever to raise, Resultat to answer, Creation or NumeroCree to give a number),
 * calls the wrappers on a base, then compares the journal, the status and its message. Several
 * tests also compare table cursors before and after, and that no dialogue was opened. The settings
 * stay on a service until changed, so the loops reset them for each case.
 */
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "data/acces/EnveloppesReferentiels.h"
#include "data/acces/TableParClasse.h"
#include "data/testing/AccesEssai.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesReferentiels.h"
#include "platform/rtl/StatutException.h"

#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace orv {
namespace {

using namespace test;

// Gives an error its interface type, so that it can stand as an article's answer in Compte or be
// added under another result.
IPtr<IResultat> Erreur(const QString& AMessage)
{
    return IPtr<IResultat>(CreerPartage<TErreur>(AMessage));
}

// The account an array operation answers when it goes on past errors: each article with its own
// answer (none: it went through).
IPtr<IResultat> Compte(std::initializer_list<std::pair<uint32_t, IPtr<IResultat>>> AArticles)
{
    // The concrete type is kept while the account is built, because TraiterResultat and
    // DonnerResultat are called on it; only the finished result leaves as an IResultat.
    const IPtr<TResultatOperationTableau> compte = CreerPartage<TResultatOperationTableau>();
    // An article paired with a null answer is still handed to the account, as one that went
    // through. The value returned is dropped, since every article of the list is to be entered
    // whatever the previous one answered.
    for (const auto& [numero, reponse] : AArticles)
        (void)compte->TraiterResultat(reponse.get(), numero, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    // DonnerResultat fills r through a reference, under the same option as the articles were
    // entered with.
    IPtr<IResultat> r;
    (void)compte->DonnerResultat(r, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    return r;
}

// Adds nothing to its base: TEST_F takes the suite's name from the fixture class, so this one
// groups the lookup tests under a name of their own.
class Accesseurs : public AccesEssai
{
};

// The reference-list services, as far as their creations: each notes its call and gives the
// number of TServiceEssai.
class TServiceLienParenteEssai : public TServiceEssai, public virtual IServiceLienParente
{
public:
    // CreerSurModele below leaves its model unread and notes 0u instead, so a journal entry shows
    // that the call was made but tells nothing of the record.
    ORV_INTERFACES(TServiceEssai, IServiceLienParente)
    void CreerSurModele(TypeLienParente&, uint32_t& n) override { NoterCreation(n, "CreerSurModele", 0u); }
    void Creer(const QString& a, uint32_t& n) override { NoterCreation(n, "Creer", a); }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& t, TypeOptionOperationTableau o) override
    {
        // The numbers and the option are both noted, so a journal entry also shows which option a
        // wrapper asked for.
        return NoterResultat("SupprimerTableau", t, o);
    }
};

// The tests here reach it through Creer, once with a QString and once with a short string; the
// other two operations note their arguments in the same way.
class TServiceModaliteAdmissionEssai : public TServiceEssai, public virtual IServiceModaliteAdmission
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceModaliteAdmission)
    void Creer(const QString& a, uint32_t& n) override { NoterCreation(n, "Creer", a); }
    void ModifierLibelle(uint32_t n, const QString& v) override { Noter("ModifierLibelle", n, v); }
    void Supprimer(uint32_t n) override { Noter("Supprimer", n); }
};

// Same shape as the parental link's service: two creations, the one from a model noted as 0u, and
// an array deletion that answers a result.
class TServiceProfessionEssai : public TServiceEssai, public virtual IServiceProfession
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceProfession)
    void CreerSurModele(TypeProfession&, uint32_t& n) override { NoterCreation(n, "CreerSurModele", 0u); }
    void Creer(const QString& a, uint32_t& n) override { NoterCreation(n, "Creer", a); }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& t, TypeOptionOperationTableau o) override
    {
        return NoterResultat("SupprimerTableau", t, o);
    }
};

// Its changes and deletions answer nothing, so they use Noter; NoterCreation is for the operation
// that must also fill the number n.
class TServiceProvinceEssai : public TServiceEssai, public virtual IServiceProvince
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceProvince)
    void Creer(const QString& a, uint32_t& n) override { NoterCreation(n, "Creer", a); }
    void Modifier(uint32_t n, const QString& v) override { Noter("Modifier", n, v); }
    void Supprimer(uint32_t n) override { Noter("Supprimer", n); }
};

// The cursus is noted before the module, so a wrapper that swapped them would leave
// AjouterModule(9,4) where AjouterModule(4,9) is expected.
class TServiceCursusEssai : public TServiceEssai, public virtual IServiceCursus
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceCursus)
    void AjouterModule(uint32_t c, uint32_t m, uint32_t& n) override { NoterCreation(n, "AjouterModule", c, m); }
};

TEST_F(Accesseurs, UnAccesseurDonneLeServiceDeLaListeOuLeSignaleAbsent)
{
    TServiceEleveEssai* eleves = Enregistrer<IServiceEleve>(CreerPartage<TServiceEleveEssai>());
    // The cast gives the address of the IServiceEleve part of the object, which need not be that
    // of the object itself.
    EXPECT_EQ(DonnerServiceEleve(&FListe).get(), static_cast<IServiceEleve*>(eleves));

    // The exception is caught by hand because its message is compared too; ADD_FAILURE covers the
    // path on which nothing is raised.
    try {
        DonnerServicePays(&FListe);
        ADD_FAILURE() << "a service that is not registered was found";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé {15B164AB-976E-43F3-A412-CD2221F87899}"));
    }
    // An object registered under a GUID whose interface it does not implement.
    Enregistrer<IServiceEleve>(CreerPartage<TServiceEleveEssai>());
    // The proxy is filed under the identifier of IServiceSite but holds a student service. The
    // lookup therefore finds an entry, and it is the conversion to the asked interface that fails,
    // with EInvalidCast instead of the message for a service that is absent.
    IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
    p->SetService(IServiceSite::IID);
    const IPtr<TServiceEleveEssai> autreEleve = CreerPartage<TServiceEleveEssai>();
    p->SetServiceImpl(static_cast<IServiceEleve*>(autreEleve.get()));
    FListe.DefinirProxy(IServiceSite::IID, p.get());
    EXPECT_THROW(DonnerServiceSite(&FListe), EInvalidCast);
    // A null list is an error of the argument, told apart from a list that lacks the service.
    EXPECT_THROW(DonnerServiceEleve(nullptr), EArgumentException);
}

TEST_F(Accesseurs, LaTableEstTrouveeParSaClasseOuUnAncetre)
{
    // An exact class name finds its table, and so does the name of an ancestor: TXiPays_Base leads
    // to the same table as TXiPays. A class for which this base has no table gives nullptr and
    // raises nothing.
    EXPECT_EQ(TableParClasse(*FBase, QStringLiteral("TXiEleve")), FBase->Eleves);
    EXPECT_EQ(TableParClasse(*FBase, QStringLiteral("TXiPays")), FBase->Pays);
    EXPECT_EQ(TableParClasse(*FBase, QStringLiteral("TXiPays_Base")), FBase->Pays);
    EXPECT_EQ(TableParClasse(*FBase, QStringLiteral("TXiProvince")), nullptr);
    // The open base's, for the start-up that holds no other.
    EXPECT_EQ(TableOuverte(QStringLiteral("TXiPays")), FBase->Pays);
    // VariableBaseXiOV gives access to the open base itself, so this assignment leaves none open.
    // TableOuverte then finds nothing, while TableParClasse still answers, as it works on the base
    // it is handed.
    VariableBaseXiOV() = nullptr;
    EXPECT_EQ(TableOuverte(QStringLiteral("TXiEleve")), nullptr);
    EXPECT_EQ(TableParClasse(*FBase, QStringLiteral("TXiEleve")), FBase->Eleves);
}

// Shared by the tests of the student wrappers: the student service is already registered when a
// test's body starts.
class EnveloppesEleve : public AccesEssai
{
protected:
    // This initialiser runs after the constructor of AccesEssai. Google Test builds a new fixture
    // for each test, so every test starts with a new service and an empty journal.
    TServiceEleveEssai* FEleves = Enregistrer<IServiceEleve>(CreerPartage<TServiceEleveEssai>());
};

// Each wrapper calls its own operation with its arguments (arrays with OOT_ContinuerSiErreur,
// "o1").
TEST_F(EnveloppesEleve, ChaqueEnveloppeAppelleSonOperation)
{
    using E = TEnveloppesEleve;
    // Captured by reference in the array cases below, which is sound because they are all called
    // before this function returns.
    const std::vector<uint32_t> t{4, 7};
    const struct
    {
        // One return type serves all the cases; the TStatutRefus of ModifierIdentifiantConnexion
        // is converted to a TStatut on the way.
        std::function<TStatut()> Appel;
        // The journal's notation: text in quotes, a date as d and its number, booleans as vrai or
        // faux, an array in brackets, the option last as o and its number.
        // ModifierReceptionSMSTableau expects o2, where the other operations with an option expect
        // o1.
        const char* Attendu;
    } cas[] = {
        {[this] { return E::ModifierNom(*FBase, 3, "Durand"); }, "ModifierNom(3,\"Durand\")"},
        {[this] { return E::ModifierNomJF(*FBase, 3, "Martin"); }, "ModifierNomJF(3,\"Martin\")"},
        {[this] { return E::ModifierPrenom(*FBase, 3, "Léa"); }, "ModifierPrenom(3,\"Léa\")"},
        {[this] { return E::ModifierNumeroNational(*FBase, 3, "A12"); }, "ModifierNumeroNational(3,\"A12\")"},
        {[this] { return E::ModifierDate(*FBase, 3, TDateTime(40000)); }, "ModifierDate(3,d40000)"},
        {[this] { return E::ModifierCivilite(*FBase, 3, 2); }, "ModifierCivilite(3,2)"},
        {[this] { return E::ModifierLieu(*FBase, 3, 5); }, "ModifierLieu(3,5)"},
        {[this] { return E::ModifierPays(*FBase, 3, 6); }, "ModifierPays(3,6)"},
        {[this] { return E::ModifierModaliteAdmission(*FBase, 3, 7); }, "ModifierModaliteAdmission(3,7)"},
        {[this] { return E::ModifierVille(*FBase, 3, 8); }, "ModifierVille(3,8)"},
        {[this] { return E::ModifierProvinceAdresse(*FBase, 3, 9); }, "ModifierProvinceAdresse(3,9)"},
        {[this] { return E::ModifierPaysAdresse(*FBase, 3, 10); }, "ModifierPaysAdresse(3,10)"},
        {[this] { return E::ModifierSexe(*FBase, 3, true); }, "ModifierSexe(3,vrai)"},
        {[this] { return E::ModifierRedoublant(*FBase, 3, false); }, "ModifierRedoublant(3,faux)"},
        {[this] { return E::ModifierPublication(*FBase, 3, true); }, "ModifierPublication(3,vrai)"},
        {[this] { return E::ModifierDestinataireEnvoiInfo(*FBase, 3, true); }, "ModifierDestinataireEnvoiInfo(3,vrai)"},
        {[this] { return E::ModifierCursus(*FBase, 3, "BTS"); }, "ModifierCursus(3,\"BTS\")"},
        {[this] { return E::ModifierEmail(*FBase, 3, "a@b"); }, "ModifierEmail(3,\"a@b\")"},
        {[this] { return E::ModifierMotDePasse(*FBase, 3, "x"); }, "ModifierMotDePasse(3,\"x\")"},
        {[this] { return E::ModifierIdentifiantConnexion(*FBase, 3, "i"); }, "ModifierIdentifiantConnexion(3,\"i\")"},
        {[this] { return E::ModifierIdentifiant(*FBase, 3, "j"); }, "ModifierIdentifiant(3,\"j\")"},
        {[this] { return E::ModifierIdentifiantCAS(*FBase, 3, "k"); }, "ModifierIdentifiantCAS(3,\"k\")"},
        {[this] { return E::ModifierAdresse1(*FBase, 3, "r1"); }, "ModifierAdresse1(3,\"r1\")"},
        {[this] { return E::ModifierAdresse2(*FBase, 3, "r2"); }, "ModifierAdresse2(3,\"r2\")"},
        {[this] { return E::ModifierAdresse3(*FBase, 3, "r3"); }, "ModifierAdresse3(3,\"r3\")"},
        {[this] { return E::ModifierAdresse4(*FBase, 3, "r4"); }, "ModifierAdresse4(3,\"r4\")"},
        {[this] { return E::ModifierCodePostal(*FBase, 3, "75001"); }, "ModifierCodePostal(3,\"75001\")"},
        {[this] { return E::ModifierTelephoneFixe(*FBase, 3, "01"); }, "ModifierTelephoneFixe(3,\"01\")"},
        {[this] { return E::ModifierTelephonePortable(*FBase, 3, "06"); }, "ModifierTelephonePortable(3,\"06\")"},
        {[this] { return E::ModifierTelephonePortableIndicatif(*FBase, 3, "+33"); }, "ModifierTelephonePortableIndicatif(3,\"+33\")"},
        {[this] { return E::ModifierReceptionSMS(*FBase, 3, true); }, "ModifierReceptionSMS(3,vrai)"},
        {[&] { return E::ModifierLieuTableau(*FBase, t, 5); }, "ModifierLieuTableau([4,7],5,o1)"},
        {[&] { return E::ModifierPaysTableau(*FBase, t, 6); }, "ModifierPaysTableau([4,7],6,o1)"},
        {[&] { return E::ModifierModaliteAdmissionTableau(*FBase, t, 7); }, "ModifierModaliteAdmissionTableau([4,7],7,o1)"},
        {[&] { return E::ModifierProprioTableau(*FBase, t, 11); }, "ModifierProprioTableau([4,7],11,o1)"},
        {[&] { return E::ModifierSexeTableau(*FBase, t, true); }, "ModifierSexeTableau([4,7],vrai,o1)"},
        {[&] { return E::ModifierRedoublantTableau(*FBase, t, true); }, "ModifierRedoublantTableau([4,7],vrai,o1)"},
        {[&] { return E::ModifierPublicationTableau(*FBase, t, false); }, "ModifierPublicationTableau([4,7],faux,o1)"},
        {[&] { return E::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(*FBase, t, true); },
         "ModifierDestinataireEnvoiInfoEleveTabeauPourTableau([4,7],vrai,o1)"},
        {[&] { return E::ModifierMotDePasseDuTableau(*FBase, t, "m"); }, "ModifierMotDePasseDuTableau([4,7],\"m\",o1)"},
        {[&] { return E::ModifierReceptionSMSTableau(*FBase, t, false); }, "ModifierReceptionSMSTableau([4,7],faux,o2)"},
        {[&] { return E::EffacerIdentifiantTableau(*FBase, t); }, "EffacerIdentifiantTableau([4,7],o1)"},
        {[&] { return E::EffacerIdentifiantCASTableau(*FBase, t); }, "EffacerIdentifiantCASTableau([4,7],o1)"},
        {[&] { return E::EffacerIdentifiantConnexionTableau(*FBase, t); }, "EffacerIdentifiantConnexionTableau([4,7],o1)"},
        {[&] { return E::SupprimerTableau(*FBase, t); }, "SupprimerTableau([4,7],o1)"},
        {[this] { return E::SupprimerTous(*FBase); }, "SupprimerTous(o1)"},
    };
    for (const auto& c : cas) {
        // Emptied before each call, so that comparing the whole list proves that exactly one
        // operation was called and not merely that the right one was among them.
        FEleves->Journal.clear();
        EXPECT_TRUE(c.Appel()) << c.Attendu;
        EXPECT_EQ(FEleves->Journal, QStringList{QString::fromUtf8(c.Attendu)});
    }
}

// A refusal, raised or answered, is a failure carrying the service's reason; nothing opens.
TEST_F(EnveloppesEleve, UnRefusRepondLaRaisonDuService)
{
    const std::vector<uint32_t> t{4};
    // Three shapes of operation: on one student, on an array, and on all students without any
    // array. Each must tell the same refusal in the same way.
    const std::function<TStatut()> appels[] = {
        [this] { return TEnveloppesEleve::ModifierNumeroNational(*FBase, 3, "A"); },
        [&] { return TEnveloppesEleve::ModifierSexeTableau(*FBase, t, true); },
        [this] { return TEnveloppesEleve::SupprimerTous(*FBase); },
    };
    const struct
    {
        // When true the service raises; otherwise it answers the Resultat beside it.
        bool Lever;
        // Null and a plain TResultat both count as success with an empty message.
        IPtr<IResultat> Resultat;
        bool Succes;
        const char* Raison;
    } cas[] = {
        {true, nullptr, false, "refusé"},
        {false, IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("doublon"))), false, "doublon"},
        {false, IPtr<IResultat>(CreerPartage<TErreurAnnulation>(QStringLiteral("annulé"))), false, "annulé"},
        // An array's account has no text of its own: the first refused article's reason.
        {false, [] {
             // Built by a lambda that is called on the spot. The outer error has an empty text and
             // holds the refusal as a child, so the expected message can only come from one level
             // down.
             IPtr<IResultat> compte(CreerPartage<TErreur>(QString()));
             compte->Add(CreerPartage<TErreur>(QStringLiteral("Zoé : refusée")).get());
             return compte;
         }(), false, "Zoé : refusée"},
        // An error with nothing that says why still fails, with a sentence of its own.
        {false, IPtr<IResultat>(CreerPartage<TErreur>(QString())), false,
         "L'opération a échoué sans donner de raison."},
        {false, IPtr<IResultat>(CreerPartage<TResultat>()), true, ""},
        {false, nullptr, true, ""},
    };
    for (const auto& c : cas) {
        // Both settings are written for each case, as the service would otherwise keep those of
        // the case before.
        FEleves->Lever = c.Lever;
        FEleves->Resultat = c.Resultat;
        for (const auto& appel : appels) {
            const TStatut s = appel();
            EXPECT_EQ(s.EstSucces(), c.Succes) << c.Raison;
            EXPECT_EQ(s.Message(), QString::fromUtf8(c.Raison));
        }
    }
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

// The wrapper works on the base handed in, whether a base is open or not; a base without a
// service list, or without the service, fails with its reason.
TEST_F(EnveloppesEleve, SansListeNiServiceLEchecLeDit)
{
    // With no base open, the call on FBase must still reach the service, which the journal
    // confirms.
    VariableBaseXiOV() = nullptr;
    EXPECT_TRUE(TEnveloppesEleve::ModifierNom(*FBase, 3, "x"));
    EXPECT_EQ(FEleves->Journal, QStringList{"ModifierNom(3,\"x\")"});
    // This second base is never given a service list, so the failure comes before any service can
    // be looked up.
    Possede<TBaseAcces> sansListe = TBaseXi::CreerBase<TBaseAcces>(1);
    const TStatut sansBase = TEnveloppesEleve::ModifierNom(*sansListe, 3, "x");
    EXPECT_FALSE(sansBase);
    EXPECT_EQ(sansBase.Message(), QStringLiteral("Aucune liste de services"));
    // A null proxy takes the student service out of the list, which itself remains. Only the start
    // of the message is compared, because the identifier of the interface follows it.
    FListe.DefinirProxy(IServiceEleve::IID, nullptr);
    const TStatut sansService = TEnveloppesEleve::ModifierNom(*FBase, 3, "x");
    EXPECT_FALSE(sansService);
    EXPECT_TRUE(sansService.Message().startsWith(QStringLiteral("Service non recensé"))) << sansService.Message().toStdString();
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

TEST_F(EnveloppesEleve, UnTableauVideNAppelleRienEtReussit)
{
    // Even a service that would raise is not reached.
    FEleves->Lever = true;
    // The last two calls are for services that this test does not register. Their success shows
    // that the empty array is noticed before the service is asked for.
    const std::function<TStatut()> appels[] = {
        [this] { return TEnveloppesEleve::ModifierLieuTableau(*FBase, {}, 5); },
        [this] { return TEnveloppesEleve::SupprimerTableau(*FBase, {}); },
        [this] { return TEnveloppesEleve::ModifierReceptionSMSTableau(*FBase, {}, true); },
        [this] { return TEnveloppesEleve::EffacerIdentifiantTableau(*FBase, {}); },
        [this] { return TEnveloppesResponsable::SupprimerTableau(*FBase, {}); },
        [this] { return SupprimerLiensParenteTableau(*FBase, {}); },
    };
    for (const auto& appel : appels) {
        const TStatut s = appel();
        EXPECT_TRUE(s) << s.Message().toStdString();
    }
    EXPECT_TRUE(FEleves->Journal.isEmpty());
}

// The new student's number is answered and the student cursor stays on the row it was on; a
// refusal answers the service's reason, and a service that gives no number is a failure too.
TEST_F(EnveloppesEleve, LaCreationRepondLeNumeroSansBougerLeCurseur)
{
    // The cursor is placed on this first student on purpose, so that a creation that moved it to
    // the new row would be seen below.
    const uint32_t avant = CreerDans(FBase->Eleves, QStringLiteral("Avant"));
    ASSERT_TRUE(FBase->Eleves->_Courant()->Acceder(avant));
    uint32_t faite = 0;
    // The callback plays the service's part: it adds a row, keeps its number in faite for the
    // comparison below, and returns it as the number created.
    FEleves->Creation = [&] { return faite = CreerDans(FBase->Eleves, QStringLiteral("Dupont")); };
    const TStatutOu<uint32_t> cree = TEnveloppesEleve::Creer(*FBase, "Dupont", "Jean", TDateTime(36000), false);
    ASSERT_TRUE(cree.EstSucces()) << cree.Message().toStdString();
    EXPECT_EQ(FEleves->Journal, QStringList{"Creer(\"Dupont\",\"Jean\",d36000,faux)"});
    EXPECT_EQ(cree.Valeur(), faite);
    // Guards the check that follows: if both numbers were equal, an unmoved cursor would prove
    // nothing.
    EXPECT_NE(faite, avant);
    EXPECT_EQ(FBase->Eleves->_Courant()->Numero(), avant);

    // Without a callback the service falls back on NumeroCree, which the loop sets to 0, the value
    // that means no number was given.
    FEleves->Creation = nullptr;
    const struct
    {
        const char* Nom;
        bool Lever;
        // A raise brings the service's own reason; a missing number has none, so the general
        // sentence is expected in its place.
        QString Raison;
    } refus[] = {
        {"le service lève", true, QStringLiteral("refusé")},
        {"aucun numéro", false, MsgEchecSansRaison()},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Nom);
        FEleves->Lever = c.Lever;
        FEleves->NumeroCree = 0;
        const TStatutOu<uint32_t> n = TEnveloppesEleve::Creer(*FBase, "Martin", "Léa", TDateTime(36000), true);
        EXPECT_FALSE(n.EstSucces());
        EXPECT_EQ(n.Message(), c.Raison);
        EXPECT_EQ(FBase->Eleves->_Courant()->Numero(), avant);
    }
}

TEST_F(EnveloppesEleve, LaReceptionSMSEchoueAvecLeMessageDuService)
{
    // An answered error, not a raised one: the wrapper has to read the result to learn of the
    // refusal.
    FEleves->Resultat = IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("Pas de portable")));
    const TStatut refus = TEnveloppesEleve::ModifierReceptionSMS(*FBase, 3, true);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), QStringLiteral("Pas de portable"));
    FEleves->Resultat = nullptr;
    EXPECT_TRUE(TEnveloppesEleve::ModifierReceptionSMS(*FBase, 3, true));

    // Array: the account comes back also when every student went through; a refused student
    // makes the change a failure told with the refused students' distinct reasons.
    const QString sansPortable = QStringLiteral("Pas de portable"), invalide = QStringLiteral("Numéro invalide");
    const struct
    {
        const char* Cas;
        // The account is prepared in advance and answered as it stands, so it may list fewer
        // articles than the array of four students handed to the wrapper.
        IPtr<IResultat> Compte;
        bool Succes;
        QString Raison;
    } cas[] = {
        {"every student went through", Compte({{1, nullptr}, {2, nullptr}}), true, {}},
        {"a student's answer that is no error", Compte({{1, CreerPartage<TResultat>()}, {2, nullptr}}), true, {}},
        {"students refused, past one that went through",
         Compte({{1, nullptr}, {2, Erreur(sansPortable)}, {3, Erreur(invalide)}, {4, Erreur(sansPortable)}}), false,
         sansPortable + QStringLiteral("\r\n") + invalide},
    };
    // In the last case student 1 adds nothing, and students 2 and 4 give the same reason, which is
    // told once. Three refusals thus make two reasons, with a line break between them and none at
    // the end.
    for (const auto& c : cas) {
        FEleves->Resultat = c.Compte;
        const TStatut s = TEnveloppesEleve::ModifierReceptionSMSTableau(*FBase, {1, 2, 3, 4}, true);
        EXPECT_EQ(s.EstSucces(), c.Succes) << c.Cas;
        EXPECT_EQ(s.Message(), c.Raison) << c.Cas;
    }
    // The noted option stays o2 after all the cases, whether the account they answered held
    // refusals or not.
    EXPECT_EQ(FEleves->Journal.last(), QStringLiteral("ModifierReceptionSMSTableau([1,2,3,4],vrai,o2)"));
}

// An array wrapper told a partial refusal: the refused students' reason, not the account's
// general text, and the students that went through are not a failure.
TEST_F(EnveloppesEleve, UnRefusPartielDUnTableauDitLaRaisonDeLArticleRefuse)
{
    // The reason lies two levels down: the account holds the answer of article 7, whose general
    // text covers a child with the real reason. The wrappers must tell the child's text and leave
    // out the general one.
    IPtr<IResultat> raison(CreerPartage<TErreur>(QStringLiteral("Erreur(s) lors de la modification d'un élève")));
    raison->Add(Erreur(QStringLiteral("Zoé : élève verrouillé")).get());
    FEleves->Resultat = Compte({{4, nullptr}, {7, raison}});
    // The first two wrappers ask with o1 and the last with o2, and all three must reduce the same
    // account to the same message.
    const std::function<TStatut()> appels[] = {
        [this] { return TEnveloppesEleve::ModifierSexeTableau(*FBase, {4, 7}, true); },
        [this] { return TEnveloppesEleve::SupprimerTableau(*FBase, {4, 7}); },
        [this] { return TEnveloppesEleve::ModifierReceptionSMSTableau(*FBase, {4, 7}, true); },
    };
    for (const auto& appel : appels) {
        const TStatut s = appel();
        EXPECT_FALSE(s);
        EXPECT_EQ(s.Message(), QStringLiteral("Zoé : élève verrouillé"));
    }
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

TEST_F(AccesEssai, LesEnveloppesSurLArticleCourantPrennentLeCurseurDeLaTable)
{
    // The service makes real rows in the table of countries, because the wrappers under test read
    // that table's cursor.
    TServicePaysEssai* pays = Enregistrer<IServicePays>(CreerPartage<TServicePaysEssai>());
    pays->Creation = [this] { return CreerDans(FBase->Pays, QStringLiteral("France")); };
    const TStatutOu<uint32_t> france = CreerPays(*FBase, "France", "française", "FR");
    ASSERT_TRUE(france);
    // The first row of the empty table gets number 1, so the second country created below is
    // number 2.
    EXPECT_EQ(france.Valeur(), 1u);
    CreerDans(FBase->Pays, QStringLiteral("Italie"));
    // The cursor has to be moved by hand, as creating an article does not do it.
    ASSERT_TRUE(FBase->Pays->_Courant()->Acceder(2));
    EXPECT_TRUE(ModifierNomPaysCourant(*FBase, "Italia"));
    EXPECT_TRUE(ModifierCodePaysCourant(*FBase, "IT"));
    EXPECT_TRUE(ModifierNationalitePaysCourant(*FBase, "italienne"));
    EXPECT_TRUE(SupprimerPaysCourant(*FBase));
    // The creation is noted without a number; the four calls that followed all carry 2, which none
    // of them was given and which can only come from the cursor.
    EXPECT_EQ(pays->Journal, (QStringList{"Creer(\"France\",\"française\",\"FR\")", "ModifierNom(2,\"Italia\")",
                                          "ModifierCode(2,\"IT\")", "ModifierNationalite(2,\"italienne\")",
                                          "Supprimer(2)"}));
}

TEST_F(AccesEssai, AjouterUneMatiereAUnTableauRepondSonEchecAvecSaRaison)
{
    TServiceRessourceEssai* ressources = Enregistrer<IServiceRessource>(CreerPartage<TServiceRessourceEssai>());
    ressources->Creation = [this] { return CreerDans(FBase->RessourcesMatieres, QStringLiteral("r")); };
    // Read before the creations, so that the later comparison shows whether they moved it.
    const uint32_t courant = FBase->RessourcesMatieres->_Courant()->Numero();
    // ValeurOu(0) turns a failure into 0, so it would show as a wrong number. The call without a
    // last argument is noted with 0 there, the next one with its 8.
    EXPECT_EQ(TEnveloppesRessource::AjouterMatiere(*FBase, 5, 2, 0).ValeurOu(0), 1u);
    EXPECT_EQ(TEnveloppesRessource::AjouterMatiere(*FBase, 5, 3, 0, 8).ValeurOu(0), 2u);
    EXPECT_EQ(FBase->RessourcesMatieres->_Courant()->Numero(), courant);
    // The default of the last parameter gives the 0 noted after g3. The empty array on the next
    // line must leave no entry in the journal.
    EXPECT_TRUE(TEnveloppesRessource::AjouterMatiereAuTableau(*FBase, {5, 6}, 2, 3));
    EXPECT_TRUE(TEnveloppesRessource::AjouterMatiereAuTableau(*FBase, {}, 2, 3)) << "nothing to add";
    EXPECT_TRUE(TEnveloppesRessource::EnleverMatieresAuTableau(*FBase, {5}, {2, 3}));
    EXPECT_TRUE(TEnveloppesRessource::ModifierMatierePersoDuTableau(*FBase, {5}, 2, 8, true));
    EXPECT_EQ(ressources->Journal,
              (QStringList{"AjouterMatiere(5,2,g0,0)", "AjouterMatiere(5,3,g0,8)", "AjouterMatiereAuTableau([5,6],2,g3,0,o1)",
                           "EnleverMatieresAuTableau([5],[2,3],o1)", "ModifierMatierePersoDuTableau([5],2,8,vrai,o1)"}));

    // A refusal answered or raised by the service: the wrapper's text, then the reason; no box
    // opens on this floor.
    const QString texte = QStringLiteral("Echec à la création de la relation ressource matière\n");
    // The first of three failures that must all begin with the wrapper's text: an answered error,
    // then a raised one, then a base on which no service can be reached.
    ressources->Resultat = IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("partiel")));
    const TStatut repondu = TEnveloppesRessource::AjouterMatiereAuTableau(*FBase, {5}, 2, 3);
    EXPECT_FALSE(repondu);
    EXPECT_EQ(repondu.Message(), texte + QStringLiteral("partiel"));
    // Resultat is still set from the case before; expecting "refusé" shows that raising takes
    // precedence over it.
    ressources->Lever = true;
    const TStatut leve = TEnveloppesRessource::AjouterMatiereAuTableau(*FBase, {5}, 2, 3);
    EXPECT_FALSE(leve);
    EXPECT_EQ(leve.Message(), texte + QStringLiteral("refusé"));
    // A base without a service list: its own reason.
    Possede<TBaseAcces> sansListe = TBaseXi::CreerBase<TBaseAcces>(1);
    // The wrapper's text is added whatever the origin of the failure, even when the call never got
    // as far as a service.
    const TStatut sansBase = TEnveloppesRessource::AjouterMatiereAuTableau(*sansListe, {5}, 2, 3);
    EXPECT_EQ(sansBase.Message(), texte + QStringLiteral("Aucune liste de services"));
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

// Each creator answers the new article's number and leaves every table's cursor on the article it
// was on, the new article's table's too; a refusal answers the service's reason, and a service
// that gives no number is a failure.
TEST_F(AccesEssai, LesCreateursDesListesRepondentLeNumeroSansBougerLesCurseurs)
{
    // Held through their common base so that one loop can set and read them all. The cases below
    // refer to them by position, so the order here must match the indices 0 to 6 used there.
    TServiceEssai* const services[] = {
        Enregistrer<IServiceLienParente>(CreerPartage<TServiceLienParenteEssai>()),
        Enregistrer<IServiceModaliteAdmission>(CreerPartage<TServiceModaliteAdmissionEssai>()),
        Enregistrer<IServicePays>(CreerPartage<TServicePaysEssai>()),
        Enregistrer<IServiceProfession>(CreerPartage<TServiceProfessionEssai>()),
        Enregistrer<IServiceProvince>(CreerPartage<TServiceProvinceEssai>()),
        Enregistrer<IServiceCursus>(CreerPartage<TServiceCursusEssai>()),
        Enregistrer<IServiceRessource>(CreerPartage<TServiceRessourceEssai>()),
    };
    // Every table holds two articles, its cursor on the first.
    const struct
    {
        const char* Nom;
        TTableEssai* Table;
        // Filled while the array is initialised: each entry creates its table's first row and
        // keeps the number.
        uint32_t Premier;
    } tables[] = {{"students", FBase->Eleves, CreerDans(FBase->Eleves, QStringLiteral("premier"))},
                  {"countries", FBase->Pays, CreerDans(FBase->Pays, QStringLiteral("premier"))},
                  {"resource subjects", FBase->RessourcesMatieres,
                   CreerDans(FBase->RessourcesMatieres, QStringLiteral("premier"))}};
    for (const auto& t : tables) {
        // The second row makes the first one a position that differs from the end of the table,
        // where a cursor following the creations would be found.
        CreerDans(t.Table, QStringLiteral("second"));
        ASSERT_TRUE(t.Table->_Courant()->Acceder(t.Premier));
    }
    // Picks the template overload, which converts the short string before calling the same
    // wrapper; the service must see the text as an ordinary string.
    const TypeChaineCourte<30> court(QStringLiteral("Sur dossier"));
    const struct
    {
        const char* Nom;
        std::function<TStatutOu<uint32_t>()> Creer;
        // Two cases share services[1], so nothing a case sets on its service may remain for the
        // next one.
        TServiceEssai* Service;
        // The table the service makes the article in; none: the test base has no such table.
        TTableEssai* Table;
        const char* Attendu;
    } cas[] = {
        {"parental link", [&] { return CreerLienParente(*FBase, "Tuteur"); }, services[0], nullptr, "Creer(\"Tuteur\")"},
        {"admission mode", [&] { return CreerModaliteAdmission(*FBase, "Concours"); }, services[1], nullptr,
         "Creer(\"Concours\")"},
        {"admission mode, short string", [&] { return CreerModaliteAdmission(*FBase, court); }, services[1], nullptr,
         "Creer(\"Sur dossier\")"},
        {"country", [&] { return CreerPays(*FBase, "Espagne", "espagnole", "ES"); }, services[2], FBase->Pays,
         "Creer(\"Espagne\",\"espagnole\",\"ES\")"},
        {"profession", [&] { return CreerProfession(*FBase, "Boulanger"); }, services[3], nullptr, "Creer(\"Boulanger\")"},
        {"province", [&] { return CreerProvince(*FBase, "Québec"); }, services[4], nullptr, "Creer(\"Québec\")"},
        {"cursus module", [&] { return AjouterModuleAuCursus(*FBase, 4, 9); }, services[5], nullptr, "AjouterModule(4,9)"},
        {"resource subject", [&] { return TEnveloppesRessource::AjouterMatiere(*FBase, 5, 2, 1); }, services[6],
         FBase->RessourcesMatieres, "AjouterMatiere(5,2,g1,0)"},
    };
    // Looks at all the tables and not just the one that received an article, so a cursor moved
    // elsewhere would be caught as well.
    const auto curseursInchanges = [&] {
        for (const auto& t : tables)
            EXPECT_EQ(t.Table->_Courant()->Numero(), t.Premier) << t.Nom;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Service->Journal.clear();
        c.Service->Lever = false;
        uint32_t fait = 0;
        // With a table, the callback makes a real row there and its number is the one expected.
        // Without one, a fixed non-zero number is enough, since only its passage from the service
        // to the caller is tested.
        if (c.Table)
            c.Service->Creation = [&] { return fait = CreerDans(c.Table, QStringLiteral("nouveau")); };
        else
            c.Service->NumeroCree = fait = 41;
        const TStatutOu<uint32_t> cree = c.Creer();
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        EXPECT_EQ(cree.Valeur(), fait);
        EXPECT_EQ(c.Service->Journal, QStringList{QString::fromUtf8(c.Attendu)});
        curseursInchanges();

        // The callback must go first, as it would otherwise still supply a number; it also refers
        // to fait, which ends with this turn of the loop. With NumeroCree at 0 the same call then
        // has to fail.
        c.Service->Creation = nullptr;
        c.Service->NumeroCree = 0;
        const TStatutOu<uint32_t> sansNumero = c.Creer();
        EXPECT_FALSE(sansNumero);
        EXPECT_EQ(sansNumero.Message(), MsgEchecSansRaison());
        // The number is still 0 here, so the message tells the two failures apart: the service's
        // reason has to win over the general sentence.
        c.Service->Lever = true;
        const TStatutOu<uint32_t> refus = c.Creer();
        EXPECT_FALSE(refus);
        EXPECT_EQ(refus.Message(), QStringLiteral("refusé"));
        c.Service->Lever = false;
        curseursInchanges();
    }
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

// A wrapper handed a second base, while another is open, calls the second base's service and
// moves its cursors only: the open base's services and cursors stay untouched; a refusal of the
// second base's service answers its own reason.
TEST_F(AccesEssai, UneEnveloppeSurUneSecondeBaseLaChangeElleSeule)
{
    // These two services of the open base are witnesses: their journals must still be empty at the
    // end.
    TServicePaysEssai* paysOuvert = Enregistrer<IServicePays>(CreerPartage<TServicePaysEssai>());
    TServiceEleveEssai* elevesOuvert = Enregistrer<IServiceEleve>(CreerPartage<TServiceEleveEssai>());
    // If a creation went to the wrong base, it would add a second country here and the count of 1
    // below would fail.
    paysOuvert->Creation = [this] { return CreerDans(FBase->Pays, QStringLiteral("Ouvert")); };
    const uint32_t courantOuvert = CreerDans(FBase->Pays, QStringLiteral("France"));
    ASSERT_TRUE(FBase->Pays->_Courant()->Acceder(courantOuvert));

    Possede<TBaseAcces> seconde = TBaseXi::CreerBase<TBaseAcces>(1);
    TListeProxiesServicesInvocables listeSeconde;
    // The second base gets a list of its own, so the services of the open base cannot be found
    // from it.
    TSetupBaseXi::SetListeProxies(seconde.get(), &listeSeconde);
    TServicePaysEssai* pays = Enregistrer<IServicePays>(listeSeconde, CreerPartage<TServicePaysEssai>());
    TServiceEleveEssai* eleves = Enregistrer<IServiceEleve>(listeSeconde, CreerPartage<TServiceEleveEssai>());
    pays->Creation = [&] { return CreerDans(seconde->Pays, QStringLiteral("Espagne")); };
    CreerDans(seconde->Pays, QStringLiteral("Italie"));
    CreerDans(seconde->Pays, QStringLiteral("Grèce"));
    // The open base's cursor is on its first and sole country, this one on the second.
    // ModifierNom(2,"Hellas") can therefore only come from the cursor of the base handed in.
    ASSERT_TRUE(seconde->Pays->_Courant()->Acceder(2));

    TBaseXi& b = *seconde;
    // One case for each way through the templates: a single change, an array, the current article,
    // and a creation, of which Statut() keeps the outcome and drops the number.
    const struct
    {
        const char* Nom;
        std::function<TStatut()> Appel;
        TServiceEssai* Service;
        const char* Attendu;
    } cas[] = {
        {"change", [&] { return TEnveloppesEleve::ModifierNom(b, 3, "Durand"); }, eleves, "ModifierNom(3,\"Durand\")"},
        {"array", [&] { return TEnveloppesEleve::SupprimerTableau(b, {4, 7}); }, eleves, "SupprimerTableau([4,7],o1)"},
        {"current article", [&] { return ModifierNomPaysCourant(b, "Hellas"); }, pays, "ModifierNom(2,\"Hellas\")"},
        {"creation", [&] { return CreerPays(b, "Espagne", "espagnole", "ES").Statut(); }, pays,
         "Creer(\"Espagne\",\"espagnole\",\"ES\")"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The first two cases share a service, as do the last two, so the journal is emptied to
        // leave one entry per case.
        c.Service->Journal.clear();
        const TStatut s = c.Appel();
        EXPECT_TRUE(s) << s.Message().toStdString();
        EXPECT_EQ(c.Service->Journal, QStringList{QString::fromUtf8(c.Attendu)});
    }
    EXPECT_EQ(seconde->Pays->_Courant()->Numero(), 2u) << "the creation leaves the cursor of the base handed in";
    // Italie, Grèce and the Espagne just created make three; the deletion of students was merely
    // noted and does not touch this table.
    EXPECT_EQ(seconde->Pays->NombreArticles(), 3u);
    EXPECT_TRUE(paysOuvert->Journal.isEmpty());
    EXPECT_TRUE(elevesOuvert->Journal.isEmpty());
    EXPECT_EQ(FBase->Pays->NombreArticles(), 1u);
    EXPECT_EQ(FBase->Pays->_Courant()->Numero(), courantOuvert);

    // A refusal of the second base's service: its reason, the open base's service not asked.
    eleves->Resultat = IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("élève verrouillé")));
    const TStatut refus = TEnveloppesEleve::ModifierReceptionSMS(b, 3, true);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), QStringLiteral("élève verrouillé"));
    // The other form of refusal, raised this time, and through a wrapper that reads the second
    // base's cursor first.
    pays->Lever = true;
    const TStatut leve = ModifierNomPaysCourant(b, "x");
    EXPECT_EQ(leve.Message(), QStringLiteral("refusé"));
    EXPECT_TRUE(paysOuvert->Journal.isEmpty());
    EXPECT_TRUE(elevesOuvert->Journal.isEmpty());
    EXPECT_TRUE(FDialogues.Messages.isEmpty());
}

} // namespace
} // namespace orv
