// The letter, mail and SMS services over a small timetable base with a temporary base folder:
// templates and sent letters with their documents on the disk, the protections each setter
// checks or not, the clean-ups before a deletion, and the clearing of a person who disappears.

#include "services/messages/ServiceMailTypeOV.h"
#include "services/messages/ServicesMessagesOV.h"
#include "services/messages/ServicesServeurMessages.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/messages/ServicesMessages.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace essai_messages {

using G = TypeGenreIndividuMessage;
// The same option as the services' own constant, which is protected in TServiceMessagesBase and
// out of reach here.
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// A minimal control for the external-file service: it reports that changes are to be saved,
// whatever was set before.
class TControleBaseMessagesEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    // The value is dropped, so GetSauverModifications keeps answering true.
    void SetSauverModifications(bool) override {}
};

// The label a test template gets: its file name (two templates never share a label).
struct TServiceMessagesEssai
{
    // "absence.rtf" gives "Modèle absence.rtf". The extension stays in, which lets the rename test
    // tell this label from the one derived from a file name.
    static QString Libelle(const QString& ANomFichier) { return QStringLiteral("Modèle ") + ANomFichier; }
};

// Builds a new base, folder and service list for each test, since GoogleTest makes a fresh fixture
// every time. The tests act through the service interfaces and then read the tables directly
// through B, so a result is checked in the stored record and not only in what a service returns.
class ServicesMessages : public ::testing::Test
{
protected:
    // The base gets its transactions and its folder first, then the file service, then the message
    // services. The interfaces are asked for last, once CreerServicesMessages has filled the list.
    void SetUp() override
    {
        Transactions = CreerPartage<TBaseTransEssai>(F.Base);
        // The base receives its own counted reference; the fixture keeps another in Transactions.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Dossier.Configurer(*B.XiFichierExterne(), F.Base);
        (void)CreerPartage<TServiceFichierExterne>(&Liste, F.Base, Controle.get(), B.XiFichierExterne());
        CreerServicesMessages(&Liste, F.Base);
        Lettres = Liste.DonnerInterface<IServiceLettreTypeOV>();
        Envoyees = Liste.DonnerInterface<IServiceLettreEnvoyeeOV>();
        SMSTypes = Liste.DonnerInterface<IServiceSMSTypeOV>();
        SMSEnvoyes = Liste.DonnerInterface<IServiceSMSEnvoyeOV>();
        Mails = Liste.DonnerInterface<IServiceMailTypeOV>();
    }
    // Undoes SetUp in reverse: the interfaces held by the fixture go first, then the list and its
    // proxies, and the transactions are taken from the base last, when the services no longer need
    // them.
    void TearDown() override
    {
        Lettres = {};
        Envoyees = {};
        SMSTypes = {};
        SMSEnvoyes = {};
        Mails = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // Turns a refusal into a value: the message of the exception, or an empty string when the call
    // passes. Other exception types are not caught and make the test fail.
    template <class F_>
    static QString Refus(F_&& AAppel)
    {
        try {
            AAppel();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Takes the message from the result class itself, so the tests follow a change of its wording.
    static QString Contexte() { return CreerPartage<TResultatBaseContexteIncorrect>()->GetStrMessage(); }

    // Creates a letter template through the service and returns its number. The label comes from
    // the file name, so a test that needs two templates must give two names.
    uint32_t Modele(const QString& ANomFichier, const QByteArray& AContenu = QByteArrayLiteral("{\\rtf1 modele}"))
    {
        // Set to 0 first, so that a creation that does not fill its output cannot return a stray
        // number.
        uint32_t n = 0;
        Lettres->Creer(ANomFichier, FluxDe(AContenu).get(), TypeOrigineCreationLettreType::OCLT_Utilisateur,
                       TServiceMessagesEssai::Libelle(ANomFichier), TypeCategorieMessage::CM_Divers, 46000.0, G::GIM_Etudiant,
                       G::GIM_Etudiant, {}, n);
        return n;
    }
    // The defaults describe a letter to a parent about a pupil, with no person and no template
    // attached (numbers at 0). A test names just the links it wants to see cleared or kept.
    uint32_t Envoyee(const QString& ANomFichier, double ADate, G AGenreDestinataire = G::GIM_Parent,
                     uint32_t ADestinataire = 0, G AGenreCible = G::GIM_Etudiant, uint32_t ACible = 0,
                     uint32_t AModele = 0)
    {
        uint32_t n = 0;
        Envoyees->Creer(ANomFichier, FluxDe(QByteArrayLiteral("lettre")).get(), AGenreDestinataire,
                        QStringLiteral("Dupont"), ADestinataire, AGenreCible, QStringLiteral("Léa"),
                        QStringLiteral("6A"), ACible, TypeCategorieMessage::CM_Absence, ADate,
                        QStringLiteral("Modèle"), AModele, n);
        return n;
    }
    // Takes the addressee before the target, as Envoyee does, although the SMS service wants them
    // the other way round; the call below puts them back in the service's order.
    uint32_t SMS(const QString& ATel, G AGenreDestinataire = G::GIM_Parent, uint32_t ADestinataire = 0,
                 G AGenreCible = G::GIM_Etudiant, uint32_t ACible = 0, uint32_t AModele = 0)
    {
        uint32_t n = 0;
        SMSEnvoyes->Creer(QStringLiteral("id"), 46000.0, AGenreCible, QStringLiteral("Léa"), QStringLiteral("6A"), ACible,
                          AGenreDestinataire, QStringLiteral("Dupont"), ATel, ADestinataire, QStringLiteral("Rappel"),
                          AModele, QStringLiteral("Texte"), n);
        return n;
    }
    // Reads the path from the file record, so it must be called while that record exists. Tests
    // that delete a letter keep the path beforehand.
    QString CheminFichier(uint32_t AFichier) { return B.XiFichierExterne()->CheminComplet(AFichier); }

    // The order of the members matters: B refers into F and must come after it, and the list and
    // the interfaces, declared later, are destroyed before the base they work on.
    TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    TDossierBaseEssai Dossier;
    IPtr<TBaseTransEssai> Transactions;
    // Handed to the file service as a plain pointer; this member keeps it alive for the whole
    // test.
    IPtr<TControleBaseMessagesEssai> Controle = CreerPartage<TControleBaseMessagesEssai>();
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceLettreTypeOV> Lettres;
    IPtr<IServiceLettreEnvoyeeOV> Envoyees;
    IPtr<IServiceSMSTypeOV> SMSTypes;
    IPtr<IServiceSMSEnvoyeOV> SMSEnvoyes;
    IPtr<IServiceMailTypeOV> Mails;
};

// Checks both sides of a creation: the flags in the record and the bytes in the file, then reads
// the document again through the server interface of the same list.
TEST_F(ServicesMessages, UnModeleGardeSonDocumentSurLeDisque)
{
    const uint32_t m = Modele(QStringLiteral("absence.rtf"), QByteArrayLiteral("contenu"));
    const TypeLettreType l = B.XiLettreType()->Get(m);
    EXPECT_TRUE(l.FichierPresent);
    EXPECT_TRUE(l.EstExtrait);
    EXPECT_TRUE(l.ProduitsUtilisateurs.Contient(TypeProduitMessage::PSX_OV));
    // The path is found from the file number in the record, so this also proves that the template
    // is linked to the right file.
    EXPECT_EQ(TDossierBaseEssai::Lire(CheminFichier(l.NumeroFichierExterne)), QByteArrayLiteral("contenu"));

    Possede<TFluxSerialisable> flux;
    Liste.DonnerInterface<IServiceLettreTypeServeur>()->RecupererStreamFichier(m, flux);
    // An assertion that stops the test: the call passes its result through the parameter, and an
    // empty one means that no document was delivered.
    ASSERT_TRUE(flux);

    // Without a name or a stream: refused, nothing created.
    const uint32_t avant = B.XiLettreType()->NombreArticles();
    // The stream is valid and the name is empty, so the refusal comes from the name. Comparing the
    // message tells this refusal from any other.
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] {
                  Lettres->Creer(QString(), FluxDe("x").get(), TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                 QStringLiteral("L"), TypeCategorieMessage::CM_Divers, 0, G::GIM_Etudiant,
                                 G::GIM_Etudiant, {}, n);
              }),
              Contexte());
    // The count proves that the refusal came without leaving a half-made template.
    EXPECT_EQ(B.XiLettreType()->NombreArticles(), avant);
}

// A rename through the service changes the label as well as the file. The name has two points to
// show that just the last extension goes: in "relance.v2.rtf" the last point is at 10, which
// leaves "relance.v2".
TEST_F(ServicesMessages, LeLibelleSuitLeNomDuFichierSansSonExtension)
{
    const uint32_t m = Modele(QStringLiteral("absence.rtf"));
    Lettres->ModifierNomFichier(m, QStringLiteral("relance.v2.rtf"));
    EXPECT_EQ(B.XiLettreType()->Get(m).Libelle, QStringLiteral("relance.v2"));
    EXPECT_TRUE(CheminFichier(B.XiLettreType()->Get(m).NumeroFichierExterne).endsWith(QStringLiteral("relance.v2.rtf")));
}

// AjouterPreExistants puts the template under protection. The default flag and the link to the
// next template still pass, while the label and the deletion are refused.
TEST_F(ServicesMessages, UnModeleProtegeAccepteSeulementLesReglagesSansControle)
{
    const uint32_t m = Modele(QStringLiteral("absence.rtf"));
    B.XiLettreType()->AjouterPreExistants(m);
    Lettres->ModifierProposeeParDefaut(m, true);
    // The link between templates uses Ident, not the record number, so the second template is
    // created and its Ident read from the table.
    const uint32_t suivant = B.XiLettreType()->Get(Modele(QStringLiteral("relance.rtf"))).Ident;
    Lettres->ModifierIdentLettreTypeSuivante(m, suivant);
    EXPECT_TRUE(B.XiLettreType()->Get(m).ProposeeParDefaut);
    EXPECT_EQ(B.XiLettreType()->Get(m).IdentLettreTypeSuivante, suivant);
    EXPECT_FALSE(Refus([&] { Lettres->ModifierLibelle(m, QStringLiteral("Autre")); }).isEmpty());
    // After the refusal the stored label is read again: a message alone would not prove that
    // nothing was written.
    EXPECT_EQ(B.XiLettreType()->Get(m).Libelle, TServiceMessagesEssai::Libelle(QStringLiteral("absence.rtf")));
    EXPECT_FALSE(Refus([&] { Lettres->Supprimer(m); }).isEmpty());
    EXPECT_TRUE(B.XiLettreType()->Existe(m));
}

// Sets up the two kinds of reference a template can have here, a template that follows with it and
// a sent letter made from it, then loses its file before the deletion.
TEST_F(ServicesMessages, UnModeleDontLeFichierADisparuSeSupprime)
{
    const uint32_t m = Modele(QStringLiteral("absence.rtf"));
    const uint32_t suivant = Modele(QStringLiteral("relance.rtf"));
    // The other template points to m by Ident; the sent letter below points to it by record
    // number. Both must be at 0 in the end.
    Lettres->ModifierIdentLettreTypeSuivante(suivant, B.XiLettreType()->Get(m).Ident);
    const uint32_t e = Envoyee(QStringLiteral("e1.rtf"), 46000.0, G::GIM_Parent, 0, G::GIM_Etudiant, 0, m);
    // Kept now, because the template record that holds this number is gone when the file table is
    // checked.
    const uint32_t fichier = B.XiLettreType()->Get(m).NumeroFichierExterne;
    // Removed directly from the disk, so the tables still believe that the file is there.
    ASSERT_TRUE(QFile::remove(CheminFichier(fichier)));

    // Reading the missing file marks the template absent.
    Possede<TFluxSerialisable> flux;
    EXPECT_FALSE(Refus([&] { Liste.DonnerInterface<IServiceLettreTypeServeur>()->RecupererStreamFichier(m, flux); })
                     .isEmpty());
    // The mark is stored even though the read raised an exception.
    EXPECT_FALSE(B.XiLettreType()->Get(m).FichierPresent);

    // The missing file must not block the deletion: the template and its file record both go.
    Lettres->Supprimer(m);
    EXPECT_FALSE(B.XiLettreType()->Existe(m));
    EXPECT_FALSE(B.XiFichierExterne()->Existe(fichier));
    EXPECT_EQ(B.XiLettreType()->Get(suivant).IdentLettreTypeSuivante, 0u);
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(e).NumeroLettreType, 0u);
}

// The first call has no original to restore and must be refused with its own message, not the
// general context one.
TEST_F(ServicesMessages, LOriginalRemplaceLeDocumentQuandIlExiste)
{
    const uint32_t m = Modele(QStringLiteral("absence.rtf"), QByteArrayLiteral("modifie"));
    EXPECT_EQ(Refus([&] { Lettres->RestaurerLettreOriginale(m); }),
              CreerPartage<TResultatLettreOriginaleInexistante>()->GetStrMessage());
    const QString originaux = B.XiFichierExterne()->GetRepertoireRacineOriginauxPourGenre(TXiLettreType::GenreFichierExterne);
    // The original is found by the file name, in the folder of originals for this kind of file, so
    // it is written under the name given to the template.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(QDir(originaux).filePath(QStringLiteral("absence.rtf")), "original"));
    Lettres->RestaurerLettreOriginale(m);
    // The path is the one of the template's own file: its content was "modifie" and must now be
    // that of the original.
    EXPECT_EQ(TDossierBaseEssai::Lire(CheminFichier(B.XiLettreType()->Get(m).NumeroFichierExterne)),
              QByteArrayLiteral("original"));
}

// Three letters around the limit of 46000.0: 45999.5 is before it and goes, 46000.0 is equal and
// stays, 46001.0 is later and stays. The comparison is therefore strict.
TEST_F(ServicesMessages, UneLettreEnvoyeeALaDateLimiteEstGardee)
{
    const uint32_t avant = Envoyee(QStringLiteral("a.rtf"), 45999.5);
    const uint32_t limite = Envoyee(QStringLiteral("b.rtf"), 46000.0);
    const uint32_t apres = Envoyee(QStringLiteral("c.rtf"), 46001.0);
    // An empty result is expected when nothing went wrong.
    EXPECT_FALSE(Envoyees->SupprimerToutesAvant(46000.0, Continuer));
    EXPECT_FALSE(B.XiLettreEnvoyee()->Existe(avant));
    EXPECT_TRUE(B.XiLettreEnvoyee()->Existe(limite));
    EXPECT_TRUE(B.XiLettreEnvoyee()->Existe(apres));
}

// Deletes one letter with the mode on and one with it off. Both paths are read first, since they
// can no longer be found from the records after the deletions.
TEST_F(ServicesMessages, LeFichierDUneLettreResteQuandLeModeEstCoupe)
{
    const uint32_t a = Envoyee(QStringLiteral("a.rtf"), 46000.0);
    const uint32_t b = Envoyee(QStringLiteral("b.rtf"), 46000.0);
    const QString cheminA = CheminFichier(B.XiLettreEnvoyee()->Get(a).NumeroFichierExterne);
    const QString cheminB = CheminFichier(B.XiLettreEnvoyee()->Get(b).NumeroFichierExterne);
    Envoyees->Supprimer(a);
    EXPECT_FALSE(QFile::exists(cheminA));

    // Starts at false, so the true expected below must come from the service: it is the mode in
    // force before the change.
    bool precedent = false;
    Envoyees->ChangeModeSuppressionFichierExterne(false, precedent);
    EXPECT_TRUE(precedent);
    const uint32_t fichierB = B.XiLettreEnvoyee()->Get(b).NumeroFichierExterne;
    Envoyees->Supprimer(b);
    EXPECT_TRUE(QFile::exists(cheminB));
    // With the mode off just the file on the disk stays; its record in the file table is deleted
    // all the same.
    EXPECT_FALSE(B.XiFichierExterne()->Existe(fichierB));
}

// The first letter and the SMS have the same pupil on both sides, the case where clearing one side
// could bring the other back. The second letter goes to another pupil and shows that his number is
// not touched.
TEST_F(ServicesMessages, UnePersonneDestinataireEtCibleEstEffaceeDesDeuxCotes)
{
    const uint32_t e = F.Eleve(QStringLiteral("Léa"));
    const uint32_t autre = F.Eleve(QStringLiteral("Paul"));
    const uint32_t lettre = Envoyee(QStringLiteral("a.rtf"), 46000.0, G::GIM_Etudiant, e, G::GIM_Etudiant, e);
    const uint32_t autreLettre = Envoyee(QStringLiteral("b.rtf"), 46000.0, G::GIM_Etudiant, autre, G::GIM_Etudiant, e);
    const uint32_t sms = SMS(QStringLiteral("0601"), G::GIM_Etudiant, e, G::GIM_Etudiant, e);
    // Letters and SMS are cleared by two separate services; neither call does the work of the
    // other.
    Envoyees->GererSuppressionCibleOuDestinataire(G::GIM_Etudiant, e);
    SMSEnvoyes->GererSuppressionCibleOuDestinataire(G::GIM_Etudiant, e);
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(lettre).NumeroDestinataire, 0u);
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(lettre).NumeroCible, 0u);
    // Just the number is cleared; the name stays readable in the archive.
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(lettre).NomCible, QStringLiteral("Léa"));
    // This letter matches as target but not as addressee, so one side changes and the other keeps
    // its number.
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(autreLettre).NumeroDestinataire, autre);
    EXPECT_EQ(B.XiLettreEnvoyee()->Get(autreLettre).NumeroCible, 0u);
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).NumeroDestinataire, 0u);
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).NumeroCible, 0u);
}

// A null QString counts as empty, so Creer refuses before it prepares a record. The archive must
// have the same count after the call, and a real number must then be accepted.
TEST_F(ServicesMessages, UnSMSSansNumeroEstRefuse)
{
    const uint32_t avant = B.XiSMSEnvoye()->NombreArticles();
    EXPECT_EQ(Refus([&] { SMS(QString()); }), Contexte());
    EXPECT_EQ(B.XiSMSEnvoye()->NombreArticles(), avant);
    const uint32_t s = SMS(QStringLiteral("0601020304"));
    EXPECT_EQ(B.XiSMSEnvoye()->Get(s).ProduitEnvoyeur, TypeProduitMessage::PSX_OV);
}

// The template is protected, the SMS is not. The text passes because ModifierTexte skips the check
// in Ecrire; the label goes through the check and is refused.
TEST_F(ServicesMessages, LesSMSProtegesAcceptentSeulementLesReglagesSansControle)
{
    uint32_t modele = 0;
    SMSTypes->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, G::GIM_Parent, TypeCategorieMessage::CM_Divers,
                    QStringLiteral("Rappel"), QStringLiteral("Texte"), {}, modele);
    // Created without a template, so the number read after ModifierSMSType can come from that call
    // alone.
    const uint32_t sms = SMS(QStringLiteral("0601"));
    B.XiSMSType()->AjouterPreExistants(modele);
    SMSTypes->ModifierTexte(modele, QStringLiteral("Nouveau"));
    EXPECT_EQ(B.XiSMSType()->Get(modele).Texte, QStringLiteral("Nouveau"));
    EXPECT_FALSE(Refus([&] { SMSTypes->ModifierLibelle(modele, QStringLiteral("X")); }).isEmpty());
    SMSEnvoyes->ModifierSMSType(sms, modele);
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).NumeroSMSType, modele);
    // The sender's report: the three fields together.
    SMSEnvoyes->ModifierEtat(sms, 3, QStringLiteral("erreur"), 0.5);
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).CodeStatut, 3);
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).Erreur, QStringLiteral("erreur"));
    // 0.5 is exact in binary, so a plain equality is enough here.
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).Cout, 0.5);
}

// The deletion finds the sent SMS through the archive and clears it through the service in the
// same list. The SMS itself stays, with its template number at 0.
TEST_F(ServicesMessages, UnModeleDeSMSSupprimeQuitteLesSMSEnvoyes)
{
    uint32_t modele = 0;
    SMSTypes->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, G::GIM_Parent, TypeCategorieMessage::CM_Divers,
                    QStringLiteral("Rappel"), QStringLiteral("Texte"), {}, modele);
    // The template number is the last parameter, so the persons before it are written out with
    // their default values.
    const uint32_t sms = SMS(QStringLiteral("0601"), G::GIM_Parent, 0, G::GIM_Etudiant, 0, modele);
    SMSTypes->Supprimer(modele);
    EXPECT_FALSE(B.XiSMSType()->Existe(modele));
    EXPECT_EQ(B.XiSMSEnvoye()->Get(sms).NumeroSMSType, 0u);
}

// Follows a mail template from creation to deletion, with one field changed on the way, and checks
// that the letter templates keep their count.
TEST_F(ServicesMessages, UnModeleDeMailSeSupprimeSansRienToucherDAutre)
{
    uint32_t m = 0;
    Mails->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_Divers,
                 QStringLiteral("Rappel"), QStringLiteral("Objet"), QStringLiteral("Texte"), {}, m);
    EXPECT_TRUE(B.XiMailType()->Get(m).ProduitsUtilisateurs.Contient(TypeProduitMessage::PSX_OV));
    Mails->ModifierObjet(m, QStringLiteral("Autre objet"));
    EXPECT_EQ(B.XiMailType()->Get(m).Objet, QStringLiteral("Autre objet"));
    // Counted just before the deletion, so the comparison below covers that call alone.
    const uint32_t lettres = B.XiLettreType()->NombreArticles();
    Mails->Supprimer(m);
    EXPECT_FALSE(B.XiMailType()->Existe(m));
    EXPECT_EQ(B.XiLettreType()->NombreArticles(), lettres);
}

} // namespace essai_messages
} // namespace orv::test
