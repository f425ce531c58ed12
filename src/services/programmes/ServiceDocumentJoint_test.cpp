// The attached-document service over a small timetable base and an external-files service that
// keeps its rows in the base's table and records what it is asked: the stored name, the ties to
// contents, a protected owner, and a deletion taking ties, row and file together; then a
// teacher's deletion through the resource service taking his programmes and documents along.

#include "services/programmes/ServiceDocumentJoint.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/ResultatsBaseOV.h"
#include "business/programmes/ServicesProgrammes.h"
#include "data/acces/ServiceRessource.h"
#include "services/programmes/CreationServicesProgrammes.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_documents {

// Rows of the external files made and removed in the base's table; the contents kept here.
class TFichiersEssai : public TObjetInterfacable, public virtual IServiceFichierExterne
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
    explicit TFichiersEssai(TBaseXiOV* ABase) : FBase(ABase) {}

    // Relative paths in the order of deletion, so a test can check both which files went and that
    // no other did.
    QStringList Supprimes;
    // Bytes by external-file number, the same key the document row holds in NumeroFichierExterne.
    QMap<uint32_t, QByteArray> Contenus;

    // The row goes through the real table, so the number handed back can be read again through the
    // base by the service and by the tests.
    void CreerFichier(const QString& ANom, uint32_t AGenre, TFluxSerialisable* AStream, uint32_t& ANumero) override
    {
        TypeFichierExterne f;
        FBase->XiFichierExterne()->InitialiserArticle(f);
        f.CheminRelatif = ANom;
        f.Genre = AGenre;
        ANumero = FBase->XiFichierExterne()->CreerCS(f);
        // A null stream is kept as empty contents, so the entry exists for each file created here.
        Contenus[ANumero] = AStream ? AStream->Donnees() : QByteArray();
    }
    // The operations with an empty body, this one included, record nothing and leave their output
    // number as the caller set it.
    void CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&, uint32_t&) override {}
    void CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void ModifierNomFichier(uint32_t ANumero, const QString& ANom) override
    {
        // The row is read whole and written back with the new path, so Genre and the other fields
        // keep their values; the stored bytes are untouched.
        TypeFichierExterne f = FBase->XiFichierExterne()->Get(ANumero);
        f.CheminRelatif = ANom;
        FBase->XiFichierExterne()->ModifierCS(ANumero, f);
    }
    // Replaces the bytes under the same number, leaving row and path alone. The stream is read
    // directly, so it must not be null here, whereas CreerFichier accepts null.
    void ModifierFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool) override
    {
        Contenus[ANumero] = AStream->Donnees();
    }
    bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override { return true; }
    bool RenommerFichierPhysique(const QString&, const QString&, uint32_t) override { return true; }
    void GestionFichierPhysiqueAbsent(uint32_t) override {}
    void SupprimerFichier(uint32_t ANumero, bool) override
    {
        // The path has to be noted before DetruireCS, since it lives in the row that is about to
        // go.
        Supprimes << FBase->XiFichierExterne()->Get(ANumero).CheminRelatif;
        FBase->XiFichierExterne()->DetruireCS(ANumero);
    }
    bool SupprimerFichierPhysique(uint32_t) override { return true; }
    void SupprimerArticle(uint32_t) override {}
    void SupprimerFichiersObsoletes() override {}
    void SupprimerRollBackInformations() override {}
    void RollBack() override {}

private:
    // A plain pointer that is not owned; the fixture's base must outlive this service.
    TBaseXiOV* FBase;
};

// Gives the connected user the full mask of rights, so the resource service used by the teacher's
// deletion gets every functional right from its source.
class TDroitsComplets : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Turns a refusal into its message so that tests can compare it with a result's own text. An empty
// string means no Exception was raised; an exception of another type passes through and fails the
// test.
template <class F>
QString Refus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Teacher Durand with a programme of three contents.
class ServiceDocumentJoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction base is attached before the services are created, because their changes
        // run inside transactions on this base.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // Both families of services go into the same list. The last test needs this: deleting a
        // teacher makes the resource service look up the programme and document services there.
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsComplets>()));
        CreerServicesProgrammes(&Liste, nullptr, F.Base);
        // Registered in the same list, where the document service finds it. The raw pointer kept
        // here only lets the tests read what was recorded.
        Fichiers = test::EnregistrerService<IServiceFichierExterne>(Liste, CreerPartage<TFichiersEssai>(F.Base));
        // The cast reaches the class itself instead of its interface, as the tests also set the
        // protection test on it.
        Service = IPtr<TServiceDocumentJoint>(dynamic_cast<TServiceDocumentJoint*>(DonnerServiceDocumentJoint(&Liste).get()));

        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        // The folder name comes from the Ident field of the teacher's row, not from the row number
        // Prof, and the two may differ.
        Ident = QString::number(B.XiRessource()->Get(Prof).Ident);
        TypeProgramme p;
        B.XiProgramme()->InitialiserArticle(p);
        p.NoRessource = Prof;
        p.Nom = QStringLiteral("Histoire");
        const uint32_t programme = B.XiProgramme()->CreerCS(p);
        // The contents are written straight into the table, so these tests do not depend on the
        // content service. They are C1, C2 and C3 with orders 1, 2 and 3.
        for (int i = 1; i <= 3; ++i) {
            TypeProgrammeContenu c;
            B.XiProgrammeContenu()->InitialiserArticle(c);
            c.NoProgramme = programme;
            c.Nom = QStringLiteral("C%1").arg(i);
            c.NoOrdre = i;
            Contenus.push_back(B.XiProgrammeContenu()->CreerCS(c));
        }
    }
    void TearDown() override
    {
        // The service is released first, then the list is emptied, and only then is the
        // transaction base detached, so no service is left when the base loses its transactions.
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // Creates a document owned by Durand with the bytes "%PDF". A content of 0 means no tie. The
    // result is dropped because a refusal raises, and Refus catches it where a test expects one.
    uint32_t Creer(const QString& ANom, uint32_t AContenu = 0)
    {
        TFluxSerialisable flux;
        flux.SetDonnees(QByteArrayLiteral("%PDF"));
        uint32_t n = 0;
        (void)Service->Creer(Prof, ANom, QStringLiteral("C:\\cours\\") + ANom, &flux, AContenu, n);
        return n;
    }
    QString NomStocke(uint32_t ADocument) const
    {
        return B.XiFichierExterne()->Get(B.XiDocumentJoint()->Get(ADocument).NumeroFichierExterne).CheminRelatif;
    }
    // Counts the ties of the whole base, not those of one document.
    size_t Liens() const { return B.XiRelationDocumentJoint()->IndexParIdent()->NumerosArticles().size(); }

    // Declared first because B is initialised from it, and so destroyed last, after the list and
    // the services that use the base.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TFichiersEssai* Fichiers = nullptr;
    IPtr<TServiceDocumentJoint> Service;
    uint32_t Prof = 0;
    QString Ident; // the teacher's stable ident, the folder of his files
    std::vector<uint32_t> Contenus;
};

TEST_F(ServiceDocumentJoint, CreerRangeLeFichierSousLIdentDuProfesseur)
{
    // With no content given the document must exist on its own: row, file and bytes, but zero
    // ties.
    const uint32_t sansLien = Creer(QStringLiteral("a.pdf"));
    ASSERT_NE(sansLien, 0u);
    EXPECT_EQ(NomStocke(sansLien), Ident + QStringLiteral("\\a.pdf"));
    const TypeDocumentJoint d = B.XiDocumentJoint()->Get(sansLien);
    EXPECT_EQ(d.NumeroRessource, Prof);
    EXPECT_EQ(d.PathOriginalSurClient, QStringLiteral("C:\\cours\\a.pdf"));
    EXPECT_EQ(B.XiFichierExterne()->Get(d.NumeroFichierExterne).Genre, TXiDocumentJoint::GenreFichierExterne);
    EXPECT_EQ(Fichiers->Contenus.value(d.NumeroFichierExterne), QByteArrayLiteral("%PDF"));
    EXPECT_EQ(Liens(), 0u);

    // The same call with a content also creates the tie, here to C2.
    const uint32_t lie = Creer(QStringLiteral("b.pdf"), Contenus[1]);
    EXPECT_NE(B.XiRelationDocumentJoint()->NumeroArticleDeDocumentJointEtProgrammeContenu(lie, Contenus[1]), 0u);
}

TEST_F(ServiceDocumentJoint, UnProprietaireProtegeOuAbsentEstRefuse)
{
    // Every resource is declared protected, so the refusal must carry the message of a protected
    // row.
    Service->DefinirTestProtection([](uint32_t) { return true; });
    EXPECT_EQ(Refus([&] { (void)Creer(QStringLiteral("a.pdf")); }), TResultatBaseArticleProtege().GetStrMessage());
    // The protection test is cleared so that the next refusal can only come from the owner 0,
    // which names no resource.
    Service->DefinirTestProtection({});
    TFluxSerialisable flux;
    uint32_t n = 0;
    EXPECT_FALSE(Refus([&] { (void)Service->Creer(0, QStringLiteral("a.pdf"), {}, &flux, 0, n); }).isEmpty());
    // Neither refused call may leave anything behind, be it a document row or an external file
    // without a document.
    EXPECT_TRUE(B.XiDocumentJoint()->IndexParIdent()->NumerosArticles().empty());
    EXPECT_TRUE(B.XiFichierExterne()->IndexParIdent()->NumerosArticles().empty());
}

TEST_F(ServiceDocumentJoint, LesLiensAuxContenus)
{
    const uint32_t d = Creer(QStringLiteral("a.pdf"), Contenus[0]);
    // The tie to C1 was made at creation, so asking for it again is refused and the count stays at
    // 1.
    EXPECT_EQ(Refus([&] { (void)Service->AjouterAuProgrammeContenu(d, Contenus[0]); }),
              TResultatBaseCreationImpossible().GetStrMessage());
    EXPECT_EQ(Liens(), 1u);
    // C3 was never tied to this document, and removing an absent tie is a refusal rather than a
    // silent success.
    EXPECT_EQ(Refus([&] { (void)Service->EnleverAuProgrammeContenu(d, Contenus[2]); }),
              TResultatBaseArticleInexistant().GetStrMessage());
    EXPECT_FALSE(Refus([&] { (void)Service->AjouterAuProgrammeContenu(d, 0); }).isEmpty());
    (void)Service->EnleverAuProgrammeContenu(d, Contenus[0]);
    EXPECT_EQ(Liens(), 0u);
}

TEST_F(ServiceDocumentJoint, ModifierEtRenommer)
{
    const uint32_t d = Creer(QStringLiteral("a.pdf"));
    TFluxSerialisable flux;
    flux.SetDonnees(QByteArrayLiteral("v2"));
    (void)Service->Modifier(d, QStringLiteral("D:\\a2.pdf"), &flux);
    EXPECT_EQ(B.XiDocumentJoint()->Get(d).PathOriginalSurClient, QStringLiteral("D:\\a2.pdf"));
    // The new bytes are looked up through the document's current external file, so the check holds
    // whichever file number the row carries.
    EXPECT_EQ(Fichiers->Contenus.value(B.XiDocumentJoint()->Get(d).NumeroFichierExterne), QByteArrayLiteral("v2"));
    (void)Service->ModifierNom(d, QStringLiteral("plan.pdf"));
    // Only the name is passed to ModifierNom; the service must put the teacher's folder in front
    // of it again.
    EXPECT_EQ(NomStocke(d), Ident + QStringLiteral("\\plan.pdf"));
}

TEST_F(ServiceDocumentJoint, SupprimerEnleveLesLiensLArticleEtLeFichier)
{
    const uint32_t d = Creer(QStringLiteral("a.pdf"), Contenus[0]);
    (void)Service->AjouterAuProgrammeContenu(d, Contenus[1]);
    (void)Service->AjouterAuProgrammeContenu(d, Contenus[2]);
    // A second document shares C1 with the first, to show that deleting one leaves the other's tie
    // to the same content. The ties are then 1 + 2 + 1 = 4.
    const uint32_t autre = Creer(QStringLiteral("b.pdf"), Contenus[0]);
    ASSERT_EQ(Liens(), 4u);

    // A null result means success, hence EXPECT_FALSE.
    EXPECT_FALSE(Service->SupprimerTableau({d}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    EXPECT_FALSE(B.XiDocumentJoint()->Existe(d));
    // Three of the four ties belonged to the deleted document; the one left is b.pdf on C1.
    EXPECT_EQ(Liens(), 1u);
    EXPECT_EQ(Fichiers->Supprimes, QStringList{Ident + QStringLiteral("\\a.pdf")});
    EXPECT_TRUE(B.XiDocumentJoint()->Existe(autre));
}

// The resource service reaches these services by their GUIDs: a teacher's deletion deletes his
// programmes (their contents and associations) and his documents (ties, rows and files).
TEST_F(ServiceDocumentJoint, LaSuppressionDuProfesseurEmporteProgrammesEtDocuments)
{
    uint32_t prof = 0, programme = 0;
    DonnerServiceRessource(&Liste)->CreerRessource(uint8_t(TypeGenreRessource::Professeur), QStringLiteral("MAR"),
                                                   QStringLiteral("Martin"), QString(), 0, true, 0, false, 0, prof);
    DonnerServiceProgramme(&Liste)->Creer(prof, QStringLiteral("Maths"), programme);
    std::vector<uint32_t> contenus;
    // Creates "Séance (1)" and "Séance (2)"; the document is tied to both below, so its deletion
    // has two ties to clear.
    DonnerServiceProgrammeContenu(&Liste)->CreerXNouveaux(programme, 2, QStringLiteral("Séance"), contenus);
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // One class and one teacher give two association rows sharing one ident. Both must go with the
    // programme, although the class itself is not deleted.
    DonnerServiceProgramme(&Liste)->AssocierUnService(programme, {classe}, {prof}, F.Matiere(QStringLiteral("Maths")));
    TFluxSerialisable flux;
    uint32_t d = 0;
    (void)Service->Creer(prof, QStringLiteral("a.pdf"), QString(), &flux, contenus[0], d);
    (void)Service->AjouterAuProgrammeContenu(d, contenus[1]);
    // The path is read before the deletion, because the document and file rows it comes from no
    // longer exist afterwards.
    const QString fichier = NomStocke(d);

    DonnerServiceRessource(&Liste)->Supprimer(prof);
    EXPECT_FALSE(B.XiRessource()->Existe(prof));
    EXPECT_FALSE(B.XiProgramme()->Existe(programme));
    for (uint32_t c : contenus)
        EXPECT_FALSE(B.XiProgrammeContenu()->Existe(c));
    EXPECT_FALSE(B.XiDocumentJoint()->Existe(d));
    EXPECT_EQ(Liens(), 0u);
    // The list holds exactly one path, so the file was deleted once even though the document was
    // tied to two contents.
    EXPECT_EQ(Fichiers->Supprimes, QStringList{fichier});
    EXPECT_TRUE(B.XiRelationProgrammeRessource()->IndexParIdent()->NumerosArticles().empty());
    // The other teacher's programme is left alone.
    EXPECT_TRUE(B.XiProgrammeContenu()->Existe(Contenus[0]));
}

} // namespace essai_documents
} // namespace orv
