/*
 * Checks how network orders are executed under a given behaviour and how they are written to and
 * read back from byte buffers. The execution tests count calls to the order's processing and look
 * at the result handed back, whereas the serialisation tests compare the bytes with sequences
 * built by hand from small helpers. The suite set-up registers two recording classes first,
 * because a serialised order starts with its class name and reading it back has to find that
 * class. Failures of an order are mostly expected as result objects, not as exceptions.
 */
#include "data/reseau/OrdreReseau.h"

#include "data/reseau/Interlocuteur.h"
#include "data/testing/ReseauEssai.h"
#include "data/reseau/TransactionBaseReseau.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;
using namespace orv::tests_reseau;

namespace {

// A request whose simulation source is a base in simulation or not.
class TBaseSimulee : public TObjetInterfacable, public virtual IBaseTrans
{
public:
    // Only the simulation answer matters here; both transaction methods hand back empty pointers,
    // so a test must not expect a transaction from this base.
    explicit TBaseSimulee(bool AEnSimulation) : FEnSimulation(AEnSimulation) {}
    ORV_INTERFACES(TObjetInterfacable, IBaseTrans)
    IPtr<ITransactionBase> CreerTransaction(bool) override { return {}; }
    IPtr<ITransactionBase> GetTransactionCourante() override { return {}; }
    bool EnSimulation() override { return FEnSimulation; }
    bool FEnSimulation;
};

// Stands in for a request and records what happened to it: how often it was processed, and whether
// an answer was awaited at that moment.
class TRequeteSimulee : public TRequeteReseau
{
public:
    ORV_META_CLASSE(TRequeteSimulee, TRequeteReseau)
    explicit TRequeteSimulee(TConstructeurVirtuel) : TRequeteReseau(TConstructeurVirtuel{}) {}
    explicit TRequeteSimulee(TInterlocuteur* AInterlocuteur) : TRequeteReseau(AInterlocuteur) {}
    // FSource is empty until a test sets it, so a request without a source reports none.
    void SourceSimulation(IPtr<IInterface>& ASource) override { ASource = FSource; }
    void Traiter(IPtr<IResultat>& AResultat) override
    {
        ++FNombreTraitements;
        // Sampled inside the processing because the flag can be put back once execution ends;
        // reading it afterwards would miss the value that was in force.
        FReponseAttenduePendantTraitement = ReponseAttendue();
        AResultat = nullptr;
    }
    IPtr<IInterface> FSource;
    int32_t FNombreTraitements = 0;
    bool FReponseAttenduePendantTraitement = false;
};

// A non-empty AErreur becomes the message of the result that processing gives back; with the
// default empty text the order succeeds and its result stays null. The caller owns the order until
// it moves it elsewhere.
Possede<TOrdreEnregistreur> NouvelOrdre(int32_t AValeur, const QString& ALibelle, const QString& AErreur = {})
{
    Possede<TOrdreEnregistreur> o(Creer<TOrdreEnregistreur>());
    o->SetValeur(AValeur);
    o->SetLibelle(ALibelle);
    o->FErreur = AErreur;
    return o;
}

class OrdreReseau : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite, so the registrations are in
    // place whichever test is selected.
    static void SetUpTestSuite()
    {
        EnregistrerClasse<TOrdreEnregistreur>();
        EnregistrerClasse<TRequeteSimulee>();
    }
};

} // namespace

TEST_F(OrdreReseau, PartiesRequeteEtReponse)
{
    Possede<TOrdreEnregistreur> o = NouvelOrdre(7, QStringLiteral("ab"));
    // The request part is one flag byte followed by the named input parameters in order. The
    // result is absent from it, since it belongs to the reply part.
    const QByteArray requete =
        Octets({0}) + ParametreEntier("Valeur", Entier(7)) + ParametreEntier("Libelle", Chaine("ab"));
    // A result that is still null is written as the text NIL, not left out, so the reply keeps its
    // parameter.
    const QByteArray reponse = ParametreEntier("ResultatTraiter", Chaine("NIL"));

    TTampon r;
    TFSModeRequete::Classe()->SerialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(o.get())), r.F());
    EXPECT_EQ(r.Octets().toHex(' '), requete.toHex(' '));
    TTampon p;
    // The same interface pointer serves for both parts: the format class on which the call is made
    // selects request or reply.
    TFSModeReponse::Classe()->SerialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(o.get())), p.F());
    EXPECT_EQ(p.Octets().toHex(' '), reponse.toHex(' '));

    // Through the formatter: the class, then the request part; read back as its own class.
    TTampon complet;
    complet.F()->SerialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(o.get())),
                                     TFSModeRequete::Classe());
    EXPECT_EQ(complet.Octets(), Chaine("TORDREENREGISTREUR") + requete);
    TTampon lecture(complet.Octets());
    Possede<TObject> lu(lecture.F()->DeserialiserObjet(TFSModeRequete::Classe()));
    auto* relu = dynamic_cast<TOrdreEnregistreur*>(lu.get());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Valeur(), 7);
    EXPECT_EQ(relu->Libelle(), QStringLiteral("ab"));
    // Nothing left over shows that reading consumed exactly the bytes that writing produced; a
    // remainder would shift whatever follows in a longer stream.
    EXPECT_EQ(lecture.Restant(), 0);
}

TEST_F(OrdreReseau, OrdreIdentifiantConnexion)
{
    Possede<TOrdreIdentifiantConnexion> o(Creer<TOrdreIdentifiantConnexion>());
    EXPECT_FALSE(o->AvecReponse());
    o->SetIdentConnexion(0x11223344u);
    IPtr<IResultat> resultat;
    // Execution gives no result and must not overwrite the identifier set just before, which the
    // reply below carries after the null result.
    o->Executer(TComportementSynchrone::Classe(), 0, resultat);
    EXPECT_FALSE(resultat);
    EXPECT_EQ(o->IdentifiantConnexion(), 0x11223344u);

    auto* i = static_cast<IInterface*>(static_cast<IFSModeRequete*>(o.get()));
    TTampon r;
    TFSModeRequete::Classe()->SerialiserInterface(i, r.F());
    EXPECT_EQ(r.Octets(), Octets({0})); // the flag alone
    TTampon p;
    TFSModeReponse::Classe()->SerialiserInterface(i, p.F());
    EXPECT_EQ(p.Octets().toHex(' '), (ParametreEntier("ResultatTraiter", Chaine("NIL"))
                                      + ParametreEntier("IdentifiantConnexion", Entier(0x11223344)))
                                         .toHex(' '));

    // The local party's connection identifier: nothing in this edition sets one.
    EXPECT_EQ(DonnerIdentifiantConnexion(TGestionnaireInterlocuteurs::InterlocuteurLocal()), 0u);
}

TEST_F(OrdreReseau, ExecutionSelonLeComportement)
{
    TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocal();
    ASSERT_TRUE(local);
    EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurParDefaut(), local);
    EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurCourant(), local);

    // No behaviour given and no party: nothing happens.
    {
        Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {});
        o->SetInterlocuteur(nullptr);
        // Starts with a real result on purpose: the null expected afterwards then proves that
        // Executer clears the caller's pointer even when it does nothing.
        IPtr<IResultat> r(CreerPartage<TResultat>());
        o->Executer(nullptr, 0, r);
        EXPECT_FALSE(r);
        EXPECT_EQ(o->FNombreTraitements, 0);
    }
    // The party's default behaviour: local processing, the result kept as parameter 0.
    {
        Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {}, QStringLiteral("refusé"));
        EXPECT_EQ(o->Interlocuteur(), local);
        IPtr<IResultat> r;
        o->Executer(nullptr, 0, r);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetStrMessage(), QStringLiteral("refusé"));
        // Compares addresses, not messages: the order keeps the very object that the caller
        // receives.
        EXPECT_EQ(o->ResultatTraiter().get(), r.get());
        EXPECT_FALSE(o->FReponseAttenduePendantTraitement); // a command processed locally
    }
    // A command executed synchronously by the local party: processed at once, an answer awaited
    // meanwhile, and the flag restored afterwards.
    {
        Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {}, QStringLiteral("réponse"));
        IPtr<IResultat> r;
        o->Executer(TComportementSynchrone::Classe(), 0, r);
        EXPECT_EQ(o->FNombreTraitements, 1);
        // Unlike the default behaviour tested above, the synchronous one raises the flag while the
        // order is being processed; the next line checks that it is lowered again.
        EXPECT_TRUE(o->FReponseAttenduePendantTraitement);
        EXPECT_FALSE(o->ReponseAttendue());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetStrMessage(), QStringLiteral("réponse"));
    }
    // Asynchronously: the local party does not take it.
    {
        Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {});
        IPtr<IResultat> r;
        // The refusal comes back as an error result and does not throw, so a caller has to look at
        // the result to learn that the order was not processed.
        o->Executer(TComportementAsynchrone::Classe(), 0, r);
        EXPECT_EQ(o->FNombreTraitements, 0);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->GetEstUneErreur());
        EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Le comportement client serveur TComportementAsynchrone n'est pas "
                                                     "implémenté par la classe TInterlocuteurLocal"));
    }
    // Asynchronously without party (a notification in this edition): dropped without error.
    {
        Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {});
        o->SetInterlocuteur(nullptr);
        IPtr<IResultat> r;
        o->Executer(TComportementAsynchrone::Classe(), 0, r);
        EXPECT_FALSE(r);
        EXPECT_EQ(o->FNombreTraitements, 0);
    }
}

TEST_F(OrdreReseau, ComportementLocalDUnObjetQuiNEstPasUnOrdre)
{
    TObject objet;
    IPtr<IResultat> r;
    // The behaviour takes a plain TObject, so the type is checked when it runs; a wrong class
    // yields a result with a message naming that class.
    TComportementLocal::Classe()->Traiter(&objet, nullptr, r, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("L'objet de classe TObject n'est pas un TOrdreReseau"));
}

TEST_F(OrdreReseau, UneRequeteEnSimulationNeQuittePasLeProcessus)
{
    // Declared outside the loop so that it outlives the requests that point to it; it records the
    // orders it receives.
    TInterlocuteurAsynchrone distant;
    for (const bool simulation : {false, true}) {
        SCOPED_TRACE(simulation);
        Possede<TRequeteSimulee> q(Creer<TRequeteSimulee>(&distant));
        EXPECT_TRUE(q->AvecReponse());
        q->FSource = IPtr<IInterface>(CreerPartage<TBaseSimulee>(simulation));
        // The party is shared by both passes. The first leaves one received order, so without this
        // the simulation pass would count 1 where 0 is expected.
        distant.FRecus.clear();
        IPtr<IResultat> r;
        // With no behaviour given, the route is chosen during execution. A source not in
        // simulation sends the request to the party along with the value 5; one in simulation has
        // it processed here, once, with nothing sent.
        q->Executer(nullptr, 5, r);
        EXPECT_EQ(q->FNombreTraitements, simulation ? 1 : 0);
        EXPECT_EQ(distant.FRecus.size(), simulation ? 0 : 1);
        if (simulation) {
            EXPECT_TRUE(q->FReponseAttenduePendantTraitement);
        } else {
            // value(0) yields a default when nothing was recorded, so a missing entry shows up as
            // a failed comparison with 5.
            EXPECT_EQ(distant.FAutorisations.value(0), 5);
        }
    }
}

TEST_F(OrdreReseau, CompositeContinueApresUnEchec)
{
    Possede<TCommandeReseauComposee> c(Creer<TCommandeReseauComposee>(false, nullptr));
    Possede<TOrdreEnregistreur> premier = NouvelOrdre(1, {});
    Possede<TOrdreEnregistreur> second = NouvelOrdre(2, {}, QStringLiteral("échec du second"));
    Possede<TOrdreEnregistreur> troisieme = NouvelOrdre(3, {});
    // Taken before the move below, which leaves troisieme empty. The pointer stays usable because
    // the composite now owns the order and lives to the end of the test.
    TOrdreEnregistreur* p3 = troisieme.get();
    c->AjouterSousCommande(std::move(premier));
    c->AjouterSousCommande(std::move(second));
    c->AjouterSousCommande(std::move(troisieme));
    IPtr<IResultat> r;
    c->Executer(TComportementLocal::Classe(), 0, r);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(r->GetStrMessage(), QString());
    // Only failures become children of the composite result: three orders ran and one failed,
    // hence one child. The parent is itself an error but has an empty message, so the text must be
    // read from the child.
    ASSERT_EQ(r->NombreFils(), 1);
    EXPECT_EQ(r->Fils().at(0)->GetStrMessage(), QStringLiteral("échec du second"));
    EXPECT_EQ(p3->FNombreTraitements, 1);

    Possede<TCommandeReseauComposee> vide(Creer<TCommandeReseauComposee>(false, nullptr));
    vide->AjouterSousCommande(NouvelOrdre(4, {}));
    // r still holds the error from the first composite; a run in which every order succeeds must
    // reset it to null.
    vide->Executer(TComportementLocal::Classe(), 0, r);
    EXPECT_FALSE(r);
}

TEST_F(OrdreReseau, SerialisationDUnComposite)
{
    Possede<TCommandeReseauComposee> c(Creer<TCommandeReseauComposee>(true, nullptr));
    c->AjouterSousCommande(NouvelOrdre(1, QStringLiteral("un")));
    c->AjouterSousCommande(NouvelOrdre(2, QStringLiteral("deux")));
    auto* i = static_cast<IInterface*>(static_cast<IFSModeRequete*>(c.get()));

    TTampon r;
    TFSModeRequete::Classe()->SerialiserInterface(i, r.F());
    // Inside a composite each order is preceded by its class name, which tells the reader what to
    // create before it reads that order's own request part.
    const QByteArray sousCommande1 = Chaine("TORDREENREGISTREUR") + Octets({0}) + ParametreEntier("Valeur", Entier(1))
                                     + ParametreEntier("Libelle", Chaine("un"));
    const QByteArray sousCommande2 = Chaine("TORDREENREGISTREUR") + Octets({0}) + ParametreEntier("Valeur", Entier(2))
                                     + ParametreEntier("Libelle", Chaine("deux"));
    // The composite writes its flag byte, then the count 2, then both orders in the sequence in
    // which they were added.
    EXPECT_EQ(r.Octets().toHex(' '), (Octets({0}) + Entier(2) + sousCommande1 + sousCommande2).toHex(' '));
    TTampon p;
    TFSModeReponse::Classe()->SerialiserInterface(i, p.F());
    EXPECT_TRUE(p.Octets().isEmpty()); // no reply part

    Possede<TCommandeReseauComposee> relu(Creer<TCommandeReseauComposee>(TConstructeurVirtuel{}));
    relu->AjouterSousCommande(NouvelOrdre(9, {})); // replaced by what is read
    TTampon lecture(r.Octets());
    TFSModeRequete::Classe()->DeserialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(relu.get())),
                                                    lecture.F());
    // Two and not three: the order with value 9 added beforehand is gone, so reading replaces the
    // list and does not append to it.
    ASSERT_EQ(relu->NombreSousCommandes(), 2);
    EXPECT_EQ(dynamic_cast<TOrdreEnregistreur*>(relu->SousCommande(1))->Libelle(), QStringLiteral("deux"));

    // A count the bytes left cannot hold, or an object that is no order, is refused.
    const QByteArray fautifs[] = {Octets({0}) + Entier(1000), Octets({0}) + Entier(-1),
                                  Octets({0}) + Entier(1) + Chaine("TRESULTAT") + Entier(0)};
    for (const QByteArray& fautif : fautifs) {
        TTampon l(fautif);
        // The count 1000 is followed by no bytes at all, and -1 is no possible count. Any
        // exception type is accepted; the rule tested is that reading stops.
        EXPECT_ANY_THROW(TFSModeRequete::Classe()->DeserialiserInterface(
            static_cast<IInterface*>(static_cast<IFSModeRequete*>(relu.get())), l.F()))
            << fautif.toHex(' ').toStdString();
    }
}

TEST_F(OrdreReseau, NotificationsSansInterlocuteur)
{
    Possede<TNotificationsReseau> n(Creer<TNotificationsReseau>());
    EXPECT_EQ(n->Interlocuteur(), nullptr);
    EXPECT_FALSE(n->AvecReponse());
    n->AjouterSousCommande(NouvelOrdre(1, {}));
    IPtr<IResultat> r;
    // These notifications start without a party, so the asynchronous run drops them whole: no
    // result, and the contained order is not processed.
    n->Executer(TComportementAsynchrone::Classe(), 0, r);
    EXPECT_FALSE(r);
    EXPECT_EQ(dynamic_cast<TOrdreEnregistreur*>(n->SousCommande(0))->FNombreTraitements, 0);
}

TEST_F(OrdreReseau, AccesseursTypes)
{
    Possede<TOrdreEnregistreur> o = NouvelOrdre(1, {});
    // Typed accessors check the parameter's type before handing it out. Parameter 0 is the result,
    // 1 the value and 2 the label, so the last two are refused, even when the value to store is
    // null.
    EXPECT_THROW(o->GetValeurParametreResultat(1), EInvalidCast); // an Integer parameter
    EXPECT_THROW(o->SetValeurParametreErreur(2, nullptr), EInvalidCast);
    IPtr<IErreur> e(CreerPartage<TErreur>(QStringLiteral("x")));
    o->SetValeurParametreErreur(0, e.get());
    EXPECT_EQ(o->GetValeurParametreErreur(0).get(), e.get());
    // The temporary pointer dies at the end of this statement, so the order must hold its own
    // reference for the next check to find the result.
    o->SetValeurParametreResultat(0, IPtr<IResultat>(CreerPartage<TResultat>()).get());
    EXPECT_THROW(o->GetValeurParametreErreur(0), EInvalidCast); // a plain result is no error
    EXPECT_THROW(o->GetValeurParametreExceptionSerialisable(1), EInvalidCast);
}

TEST_F(OrdreReseau, ModesDeTraceEtAnciensModes)
{
    Possede<TOrdreEnregistreur> o = NouvelOrdre(3, QStringLiteral("c"));
    auto* i = static_cast<IInterface*>(static_cast<IFSModeRequete*>(o.get()));
    // Reading a trace leaves the object and the stream untouched.
    TTampon l(Octets({1, 2, 3, 4}));
    // The buffer holds four arbitrary bytes; all four must remain, since the trace form is for
    // writing and has nothing to read back.
    TFSTraceInfoInvocation::Classe()->DeserialiserInterface(i, l.F());
    EXPECT_EQ(l.Restant(), 4);
    EXPECT_EQ(o->Valeur(), 3);
    // The old command forms cannot be written.
    for (TypeClasseFormatSerialisation mode :
         {TFSFichierCommandesPlusFormat::Classe(), TFSFichierCommandesAvantArticleNetXiSerialise::Classe()}) {
        TTampon t;
        try {
            mode->SerialiserInterface(i, t.F());
            // Reached only if writing did not throw; it records a failure without stopping, so the
            // other format is still tried.
            ADD_FAILURE() << "écriture dans un ancien format acceptée";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("L'écriture dans un ancien format n'est pas supportée"));
        }
    }
    // An object without the mode's marker is written whole.
    TTampon complet;
    // The order does not support this mode, so the bytes must equal those of the complete format,
    // written next as the reference.
    TFSFichierCommandes::Classe()->SerialiserInterface(i, complet.F());
    TTampon reference;
    TFSComplet::Classe()->SerialiserInterface(i, reference.F());
    EXPECT_EQ(complet.Octets(), reference.Octets());
}
