// The client routines against the real letter, sent-letter and mail services, over the
// reference base of the program's files read into memory and made the open base, its documents
// in a temporary folder: what each routine answers, that a creation leaves the cursors where they
// were, and that an empty array calls nothing.

#include "mail/modeles/ClientLettresEnvoyees.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/modeles/ClientMailsTypes.h"
#include "mail/modeles/ClientSMSTypes.h"

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/Enveloppes.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSType.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "services/messages/ServicesMessagesOV.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;

// Answers that changes are to be saved, whatever it was last told: the setter ignores its
// argument. SetUp hands it to the external-file service.
class TControleBaseModelesEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    void SetSauverModifications(bool) override {}
};

// What the stand-in services of a creation answer: every creation raises with Raison when there
// is one, else gives Numero (0: no number).
class TCreationEssai : public TObjetInterfacable
{
public:
    QString Raison;
    // Starts at 0, so a test service left untouched already plays the one that gives no number.
    uint32_t Numero = 0;

protected:
    void Repondre(uint32_t& ANumeroCree) const
    {
        // The refusal is tested first, so a set Raison wins over Numero, and the exception leaves
        // ANumeroCree as the caller had it.
        if (!Raison.isEmpty())
            throw EInvalidOperation(Raison);
        ANumeroCree = Numero;
    }
};

// Overrides only Creer. The class is instantiated, so the interface's other methods have bodies of
// their own, and the creation test never reaches them through this object.
class TLettresTypesEssai : public TCreationEssai, public virtual IServiceLettreTypeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreTypeOV)
    void Creer(const QString&, TFluxSerialisable*, TypeOrigineCreationLettreType, const QString&, TypeCategorieMessage, double,
               TypeGenreIndividuMessage, TypeGenreIndividuMessage, const TypeOptionsVisibiliteMessage&, uint32_t& n) override
    {
        Repondre(n);
    }
};

class TSMSTypesEssai : public TCreationEssai, public virtual IServiceSMSTypeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceSMSTypeOV)
    void Creer(TypeOrigineCreationSMSType, TypeGenreIndividuMessage, TypeCategorieMessage, const QString&, const QString&,
               const TypeOptionsVisibiliteMessage&, uint32_t& n) override
    {
        Repondre(n);
    }
};

class TLettresEnvoyeesEssai : public TCreationEssai, public virtual IServiceLettreEnvoyeeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreEnvoyeeOV)
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage, uint32_t) override {}
    void Creer(const QString&, TFluxSerialisable*, TypeGenreIndividuMessage, const QString&, uint32_t, TypeGenreIndividuMessage,
               const QString&, const QString&, uint32_t, TypeCategorieMessage, double, const QString&, uint32_t,
               uint32_t& n) override
    {
        Repondre(n);
    }
};

// Here the changes and the deletion are given empty bodies beside Creer. They succeed without
// effect, and the test that uses this class calls creation alone.
class TMailsTypesEssai : public TCreationEssai, public virtual IServiceMailTypeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMailTypeOV)
    void ModifierLibelle(uint32_t, const QString&) override {}
    void ModifierObjet(uint32_t, const QString&) override {}
    void ModifierTexte(uint32_t, const QString&) override {}
    void Supprimer(uint32_t) override {}
    void Creer(TypeOrigineCreationMailType, TypeCategorieModeleMail, const QString&, const QString&, const QString&,
               const TypeOptionsVisibiliteMessage&, uint32_t& n) override
    {
        Repondre(n);
    }
    void Modifier(uint32_t, TypeOrigineCreationMailType, TypeCategorieModeleMail, const QString&, const QString&,
                  const QString&, const TypeOptionsVisibiliteMessage&) override
    {
    }
};

// Registers the stand-in under the GUID of I in a list of its own.
template <class I, class S>
void Enregistrer(TListeProxiesServicesInvocables& AListe, const IPtr<S>& AService)
{
    const IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
    p->SetService(I::IID);
    // The conversion to I* is made while the type S is still known, so the pointer handed over is
    // that of the interface part of the object, which may lie at another address than the object
    // itself.
    p->SetServiceImpl(static_cast<I*>(AService.get()));
    AListe.DefinirProxy(I::IID, p.get());
}

// Counts the calls of the array operations, over the real service.
class ClientsModeles : public ::testing::Test
{
protected:
    // Builds the open base in order: the module, the base image, the globals, the transactions,
    // the document folder, then the services. The list of services is attached last, once the base
    // has what they work on.
    void SetUp() override
    {
        InitialiserModule_storage_baseov();
        // The image is found relative to the folder named by ORV_TEST_DATA, so the tests need that
        // variable set.
        const QByteArray image = test::LireFichierEssai(QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                                            .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv")));
        // A failed ASSERT leaves SetUp at once. Globales is then still null, which is how TearDown
        // knows that there is nothing to undo.
        ASSERT_FALSE(image.isEmpty());
        // LireImage answers something that tests false when the reading succeeded, hence
        // ASSERT_FALSE.
        ASSERT_FALSE(Source.LireImage(image));
        TBaseXiOV& b = *Source.BaseXi;
        Globales = CreerPartage<TMajGlobalesTablesXiOV>();
        Globales->MettreAJourGlobales(0, &b);
        Transactions = CreerPartage<test::TBaseTransEssai>(&b);
        TSetupBaseXi::SetBaseTrans(&b, IPtr<IBaseTrans>(Transactions.get()));
        Dossier.Configurer(*b.XiFichierExterne(), &b);
        // The open base's own service list, with the real services the routines reach.
        (void)CreerPartage<TServiceFichierExterne>(&Liste, &b, Controle.get(), b.XiFichierExterne());
        CreerServicesMessages(&Liste, &b);
        // From here the routines under test find their services in Liste instead of in the list
        // that came with Source.
        TSetupBaseXi::SetListeProxies(&b, &Liste);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the state has to be
        // checked before the base is touched.
        if (Globales) {
            TBaseXiOV& b = *Source.BaseXi;
            // The base gets its first list back before Liste is emptied, so it never refers to a
            // list being cleared. Transactions and globals are then detached while the objects
            // behind them still exist.
            TSetupBaseXi::SetListeProxies(&b, &Source.Liste);
            Liste.Vider();
            TSetupBaseXi::SetBaseTrans(&b, nullptr);
            Globales->MettreAJourGlobales(0, nullptr);
        }
    }
    TBaseXiOV& B() { return *Source.BaseXi; }

    // Creates a letter template whose label is "Modèle " followed by the file name, so two
    // different names give two different labels. The answer is 0 on failure, and the status is
    // copied out when the caller passes AStatut.
    uint32_t Modele(const QString& ANom, TStatut* AStatut = nullptr)
    {
        // The stream is a temporary and only its raw pointer is passed. It lives until the end of
        // this full expression, which covers the whole creation call.
        const TStatutOu<uint32_t> cree = CreerLettreType(B(), ANom, test::FluxDe(QByteArrayLiteral("{\\rtf1 lettre}")).get(),
                                                         TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                                         QStringLiteral("Modèle ") + ANom, TypeCategorieMessage::CM_Absence,
                                                         46000.0, G::GIM_Parent, G::GIM_Etudiant, {});
        if (AStatut) {
            *AStatut = cree.Statut();
        }
        return cree.ValeurOu(0);
    }

    test::TGlobalesBaseOVEssai FGlobales;
    // Members are destroyed in reverse order of declaration. Source stands before the
    // transactions, the folder and the list, so the base outlives them all.
    test::TBaseOVNetEssai Source;
    IPtr<TMajGlobalesTablesXiOV> Globales;
    test::TDossierBaseEssai Dossier;
    IPtr<test::TBaseTransEssai> Transactions;
    // Made with the fixture itself, so it is ready when SetUp passes its raw pointer to the
    // external-file service, and it lasts as long as the test.
    IPtr<TControleBaseModelesEssai> Controle = CreerPartage<TControleBaseModelesEssai>();
    TListeProxiesServicesInvocables Liste;
};

// Follows one template through its life: created, read back, changed by the single and the array
// routines, renamed and deleted.
TEST_F(ClientsModeles, UnModeleCreeSeRelitAvecSonDocument)
{
    TStatut s;
    const uint32_t n = Modele(QStringLiteral("relance.rtf"), &s);
    ASSERT_TRUE(s) << s.Message().toStdString();
    ASSERT_NE(n, 0u);
    EXPECT_EQ(B().XiLettreType()->Get(n).Libelle, QStringLiteral("Modèle relance.rtf"));

    Possede<TFluxSerialisable> flux;
    ASSERT_TRUE(RecupererStreamLettreType(B(), n, flux));
    ASSERT_TRUE(flux);
    // The bytes must come back exactly as they were given, which shows that the document was
    // stored and not just the table row.
    EXPECT_EQ(flux->Donnees(), QByteArrayLiteral("{\\rtf1 lettre}"));

    EXPECT_TRUE(ModifierLettreTypeProposeeParDefaut(B(), n, true));
    EXPECT_TRUE(B().XiLettreType()->Get(n).ProposeeParDefaut);
    // The flag was set to true by the single routine just before, so reading false afterwards
    // proves that the array call did the work and not that the flag had kept a default.
    EXPECT_TRUE(ModifierLettresTypesProposeesParDefaut(B(), {n}, false));
    EXPECT_FALSE(B().XiLettreType()->Get(n).ProposeeParDefaut);
    EXPECT_TRUE(ModifierNomFichierLettreType(B(), n, QStringLiteral("rappel.rtf")));
    EXPECT_TRUE(SupprimerLettreType(B(), n));
    EXPECT_FALSE(B().XiLettreType()->GetArticle(n));
}

// The current row is put on a known template first; the refused creation must then leave the
// cursor, the row count and the table's content as they were.
TEST_F(ClientsModeles, UneCreationRefuseeLaisseLArticleCourantEtDonneLaRaisonDuService)
{
    const uint32_t courant = Modele(QStringLiteral("premier.rtf"));
    ASSERT_NE(courant, 0u);
    ASSERT_TRUE(enveloppes::RendreCourant(B(), QStringLiteral("TXiLettreType"), courant));
    const int avant = static_cast<int>(B().XiLettreType()->NombreArticles());
    TStatut s;
    // Modele turns the failure into 0 through ValeurOu(0), and the reason is read from s.
    EXPECT_EQ(Modele(QString(), &s), 0u) << "a template without file name is refused";
    EXPECT_FALSE(s);
    // The expected text is taken from the result class itself, so the test holds if the wording of
    // that message changes.
    EXPECT_EQ(s.Message(), CreerPartage<TResultatBaseContexteIncorrect>()->GetStrMessage());
    EXPECT_EQ(enveloppes::NumeroCourant(B(), QStringLiteral("TXiLettreType")), courant);
    EXPECT_EQ(static_cast<int>(B().XiLettreType()->NombreArticles()), avant);

    // A refusal of another routine carries its reason too.
    const TStatut r = SupprimerLettreType(B(), 987654);
    // The test relies on the base holding no template numbered 987654. Only the presence of a
    // reason is checked, not its wording.
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.Message().isEmpty());
}

TEST_F(ClientsModeles, LettresEnvoyeesEtTableauxVides)
{
    // Empty arrays: success without a call, even with no service at all.
    TSetupBaseXi::SetListeProxies(&B(), nullptr);
    // Both array routines succeed while the base has no service list, so they cannot have looked
    // for a service.
    EXPECT_TRUE(SupprimerLettresEnvoyees(B(), {}));
    EXPECT_TRUE(ModifierLettresTypesProposeesParDefaut(B(), {}, true));
    EXPECT_FALSE(SupprimerLettreEnvoyee(B(), 1)) << "the look-up itself fails without a service list";
    // The list is put back before the creations below, which need the services.
    TSetupBaseXi::SetListeProxies(&B(), &Liste);

    uint32_t e1 = 0, e2 = 0;
    // Goes over the two variables by address: the first pass writes envoi1.rtf and fills e1, the
    // second writes envoi2.rtf and fills e2.
    for (uint32_t* e : {&e1, &e2}) {
        const TStatutOu<uint32_t> cree = CreerLettreEnvoyee(B(), QStringLiteral("envoi%1.rtf").arg(e == &e1 ? 1 : 2),
                                                            test::FluxDe(QByteArrayLiteral("envoyée")).get(), G::GIM_Parent,
                                                            QStringLiteral("Dupont"), 0, G::GIM_Etudiant, QStringLiteral("Léa"),
                                                            QStringLiteral("6A"), 0, TypeCategorieMessage::CM_Absence, 46001.0,
                                                            QStringLiteral("Relevé"), 0);
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        *e = cree.Valeur();
    }
    EXPECT_NE(e1, e2);
    Possede<TFluxSerialisable> flux;
    ASSERT_TRUE(RecupererStreamLettreEnvoyee(B(), e1, flux));
    EXPECT_EQ(flux->Donnees(), QByteArrayLiteral("envoyée"));
    // Both letters go in one array call, and each number is then looked up, so an operation that
    // handled only the first would show.
    EXPECT_TRUE(SupprimerLettresEnvoyees(B(), {e1, e2}));
    EXPECT_FALSE(B().XiLettreEnvoyee()->GetArticle(e1));
    EXPECT_FALSE(B().XiLettreEnvoyee()->GetArticle(e2));
}

TEST_F(ClientsModeles, ModelesDeCourriel)
{
    const TStatutOu<uint32_t> cree = CreerMailType(B(), TypeCategorieModeleMail::CMM_FicheCours, QStringLiteral("Changement de salle"));
    ASSERT_TRUE(cree) << cree.Message().toStdString();
    const uint32_t n = cree.Valeur();
    // A copy of the row as it was created. The checks on the empty subject, text and options read
    // this copy, while those after the changes fetch the row again.
    const TypeMailType m = B().XiMailType()->Get(n);
    EXPECT_TRUE(m.Objet.isEmpty());
    EXPECT_TRUE(m.Texte.isEmpty());
    EXPECT_EQ(m._OptionsVisibilite, 0u);
    EXPECT_TRUE(ModifierObjetMailType(B(), n, QStringLiteral("Salle")));
    EXPECT_TRUE(ModifierTexteMailType(B(), n, QStringLiteral("Le cours change de salle.")));
    EXPECT_TRUE(ModifierLibelleMailType(B(), n, QStringLiteral("Salle changée")));
    EXPECT_EQ(B().XiMailType()->Get(n).Objet, QStringLiteral("Salle"));
    EXPECT_EQ(B().XiMailType()->Get(n).Libelle, QStringLiteral("Salle changée"));
    EXPECT_EQ(B().XiMailType()->Get(n).Texte, QStringLiteral("Le cours change de salle."));
    // The category is stored as a plain integer, hence the cast. It is checked after three
    // changes, so it also shows that they left it alone.
    EXPECT_EQ(B().XiMailType()->Get(n)._Categorie, int32_t(TypeCategorieModeleMail::CMM_FicheCours));
    // The deletion takes that template alone.
    const TStatutOu<uint32_t> autre = CreerMailType(B(), TypeCategorieModeleMail::CMM_FicheCours, QStringLiteral("Report"));
    ASSERT_TRUE(autre) << autre.Message().toStdString();
    // A second template in the same category must survive this call with its label, which a
    // deletion by category would not allow.
    EXPECT_TRUE(SupprimerMailType(B(), n));
    EXPECT_FALSE(B().XiMailType()->GetArticle(n));
    ASSERT_TRUE(B().XiMailType()->GetArticle(autre.Valeur()));
    EXPECT_EQ(B().XiMailType()->Get(autre.Valeur()).Libelle, QStringLiteral("Report"));
}

TEST_F(ClientsModeles, ModelesDeSMS)
{
    using CM = TypeCategorieMessage;
    using O = TypeOrigineCreationSMSType;
    // Created with an empty text, which the service accepts; the text is set further down. Both
    // templates are for the same recipient kind, which the label check below depends on.
    const TStatutOu<uint32_t> sa = CreerSMSType(B(), O::OCSMST_Utilisateur, G::GIM_Parent, CM::CM_Divers, QStringLiteral("Sortie"),
                                                QString(), {TypeOptionVisibiliteMessage::OVM_Etudiants});
    ASSERT_TRUE(sa) << sa.Message().toStdString();
    const TStatutOu<uint32_t> sb = CreerSMSType(B(), O::OCSMST_Utilisateur, G::GIM_Parent, CM::CM_Divers, QStringLiteral("Réunion"),
                                                QStringLiteral("Réunion ce soir"), {});
    ASSERT_TRUE(sb) << sb.Message().toStdString();
    const uint32_t a = sa.Valeur(), b = sb.Valeur();
    EXPECT_NE(a, b);

    EXPECT_TRUE(ModifierTexteSMSType(B(), a, QStringLiteral("Sortie annulée")));
    EXPECT_TRUE(ModifierLibelleSMSType(B(), a, QStringLiteral("Sortie 2")));
    EXPECT_TRUE(ModifierProposeParDefautSMSType(B(), a, true));
    EXPECT_EQ(B().XiSMSType()->Get(a).Texte, QStringLiteral("Sortie annulée"));
    EXPECT_EQ(B().XiSMSType()->Get(a).Libelle, QStringLiteral("Sortie 2"));
    EXPECT_TRUE(B().XiSMSType()->Get(a).ProposeParDefaut);
    // Template a had been switched on just before, so false after this call is a real change.
    EXPECT_TRUE(ModifierProposeParDefautSMSTypes(B(), {a, b}, false));
    EXPECT_FALSE(B().XiSMSType()->Get(a).ProposeParDefaut);

    // The label is unique in its recipient kind: the service's refusal comes with its reason.
    const TStatut r = ModifierLibelleSMSType(B(), b, QStringLiteral("Sortie 2"));
    // Template a took the label "Sortie 2" above, so giving it to b is refused, and b must still
    // read "Réunion".
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.Message().isEmpty());
    EXPECT_EQ(B().XiSMSType()->Get(b).Libelle, QStringLiteral("Réunion"));

    EXPECT_TRUE(SupprimerSMSTypeService(B(), a));
    EXPECT_FALSE(B().XiSMSType()->GetArticle(a));
    // The list is detached only after the deletion above, which needed its service; the empty
    // array then needs none.
    TSetupBaseXi::SetListeProxies(&B(), nullptr);
    EXPECT_TRUE(ModifierProposeParDefautSMSTypes(B(), {}, true)) << "an empty array calls nothing";
    TSetupBaseXi::SetListeProxies(&B(), &Liste);
}

// Each creator answers the new article's number and leaves its table's cursor on the article it
// was on; a refusal answers the service's reason, and a service that gives no number is a failure,
// the cursor unmoved either way.
TEST_F(ClientsModeles, ChaqueCreationRepondLeNumeroSansBougerLeCurseur)
{
    using CM = TypeCategorieMessage;
    using TCreer = std::function<TStatutOu<uint32_t>(TBaseXiOV&, int)>;
    using TEssai = std::function<IPtr<TCreationEssai>(TListeProxiesServicesInvocables&)>;
    // A lambda with template parameters that cannot be deduced, which is why the rows call
    // operator() explicitly. Each call gives a maker for one pair of interface and test service.
    const auto essai = []<class I, class S>() -> TEssai {
        return [](TListeProxiesServicesInvocables& AListe) {
            const IPtr<S> s = CreerPartage<S>();
            Enregistrer<I>(AListe, s);
            // The caller and the list reach the same object, so setting Raison or Numero on the
            // returned pointer changes what the routine under test will meet.
            return IPtr<TCreationEssai>(s.get());
        };
    };
    const struct
    {
        // Names the case in failure messages.
        const char* Nom;
        // The table whose cursor is watched; it has to be the one that the row's creator adds to.
        QString Table;
        // The integer goes into the names and labels, so successive calls in one case do not ask
        // for the same label.
        TCreer Creer;
        TEssai Essai;
    } cas[] = {
        {"modèle de lettre", QStringLiteral("TXiLettreType"),
         [](TBaseXiOV& ABase, int i) {
             return CreerLettreType(ABase, QStringLiteral("modele%1.rtf").arg(i), test::FluxDe(QByteArrayLiteral("{\\rtf1}")).get(),
                                    TypeOrigineCreationLettreType::OCLT_Utilisateur, QStringLiteral("Modèle %1").arg(i),
                                    CM::CM_Divers, 46000.0, G::GIM_Parent, G::GIM_Etudiant, {});
         },
         essai.operator()<IServiceLettreTypeOV, TLettresTypesEssai>()},
        {"modèle de SMS", QStringLiteral("TXiSMSType"),
         [](TBaseXiOV& ABase, int i) {
             return CreerSMSType(ABase, TypeOrigineCreationSMSType::OCSMST_Utilisateur, G::GIM_Parent, CM::CM_Divers,
                                 QStringLiteral("SMS %1").arg(i), QStringLiteral("Texte"), {});
         },
         essai.operator()<IServiceSMSTypeOV, TSMSTypesEssai>()},
        {"lettre envoyée", QStringLiteral("TXiLettreEnvoyee"),
         [](TBaseXiOV& ABase, int i) {
             return CreerLettreEnvoyee(ABase, QStringLiteral("envoi%1.rtf").arg(i), test::FluxDe(QByteArrayLiteral("envoyée")).get(),
                                       G::GIM_Parent, QStringLiteral("Dupont"), 0, G::GIM_Etudiant, QStringLiteral("Léa"),
                                       QStringLiteral("6A"), 0, CM::CM_Divers, 46001.0, QStringLiteral("Relevé"), 0);
         },
         essai.operator()<IServiceLettreEnvoyeeOV, TLettresEnvoyeesEssai>()},
        {"modèle de courriel", QStringLiteral("TXiMailType"),
         [](TBaseXiOV& ABase, int i) {
             return CreerMailType(ABase, TypeCategorieModeleMail::CMM_Divers, QStringLiteral("Courriel %1").arg(i));
         },
         essai.operator()<IServiceMailTypeOV, TMailsTypesEssai>()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TStatutOu<uint32_t> premier = c.Creer(B(), 1);
        ASSERT_TRUE(premier) << premier.Message().toStdString();
        // The cursor is parked on the first article. If the second creation moved it, the number
        // read below would be that of the second.
        ASSERT_TRUE(enveloppes::RendreCourant(B(), c.Table, premier.Valeur()));
        const TStatutOu<uint32_t> second = c.Creer(B(), 2);
        ASSERT_TRUE(second) << second.Message().toStdString();
        EXPECT_NE(second.Valeur(), premier.Valeur());
        EXPECT_EQ(enveloppes::NumeroCourant(B(), c.Table), premier.Valeur()) << "the cursor stays where it was";

        // The stand-in service in a list of its own, then the open base's list again.
        TListeProxiesServicesInvocables autre;
        // Starts with neither reason nor number, so the two refusals below are chosen by setting
        // the fields between calls.
        const IPtr<TCreationEssai> service = c.Essai(autre);
        TSetupBaseXi::SetListeProxies(&B(), &autre);
        // With a reason set, the service throws EInvalidOperation, and the routine must answer
        // that text as a failed status and let no exception out.
        service->Raison = QStringLiteral("refusé par le service");
        const TStatutOu<uint32_t> refus = c.Creer(B(), 3);
        service->Raison.clear();
        // With no reason and number 0 the service returns normally, yet the routine must fail, and
        // with the general message of MsgEchecSansRaison since the service gave none.
        service->Numero = 0;
        const TStatutOu<uint32_t> sansNumero = c.Creer(B(), 4);
        // The open base's list returns before any check is made and before autre ends with this
        // pass of the loop, so the base is not left pointing at a destroyed list.
        TSetupBaseXi::SetListeProxies(&B(), &Liste);
        EXPECT_FALSE(refus);
        EXPECT_EQ(refus.Message(), QStringLiteral("refusé par le service"));
        EXPECT_FALSE(sansNumero);
        EXPECT_EQ(sansNumero.Message(), MsgEchecSansRaison());
        EXPECT_EQ(enveloppes::NumeroCourant(B(), c.Table), premier.Valeur());
        // Runs after the cursor checks because it moves the cursor itself: making the second
        // article current succeeds only if the number answered exists in the table.
        ASSERT_TRUE(enveloppes::RendreCourant(B(), c.Table, second.Valeur())) << "the answered article is in the table";
    }
}

// Needs no base, so it runs outside the fixture.
TEST(LibellesOrigines, TexteDeChaqueOrigine)
{
    using O = TypeOrigineCreationLettreType;
    const std::pair<O, const char*> cas[] = {
        {O::OCLT_Utilisateur, "Utilisateur"},        {O::OCLT_Pre_EnsMotDePasse, "Mot de passe"},
        {O::OCLT_Pre_EtuReleveAbs, "Relevé d'absences"}, {O::OCLT_Pre_ParReleveAbs, "Relevé d'absences"},
        {O::OCLT_Pre_EtuMotDePasse, "Mot de passe"},
    };
    for (const auto& [origine, texte] : cas) {
        // The expected labels contain accented letters in plain char strings, so they are decoded
        // as UTF-8 before the comparison.
        EXPECT_EQ(LibelleOrigineCreationLettreType(origine), QString::fromUtf8(texte));
    }
    // The value 9 stands outside the origins listed above and checks the path that follows the
    // switch.
    EXPECT_EQ(LibelleOrigineCreationLettreType(static_cast<O>(9)), QString());
    EXPECT_EQ(LibelleOrigineCreationMailType(TypeOrigineCreationMailType::OCMT_Utilisateur), QStringLiteral("Utilisateur"));
}

} // namespace
} // namespace orv
