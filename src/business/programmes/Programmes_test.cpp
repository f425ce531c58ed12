/*
 * Checks the programme queries, service wrappers, walks and duplication against a small base whose
 * services are played by local fakes. The fixture puts the fakes in a proxy list attached to that
 * base, so a wrapper reaches them as it would reach the real services, and they write to the same
 * tables the queries read. One state object shared by the fakes holds the journal and the switches
 * that make calls fail. The tests mostly fill the tables through fixture helpers, which bypass the
 * services and their name checks. The list must be attached before the first wrapper call and
 * detached before it is destroyed.
 */
#include "business/documents/ServicesDocuments.h"
#include "business/programmes/Programmes.h"
#include "business/programmes/ServicesProgrammes.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Erreur.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace orv {

namespace {

// What the test services share: the base they change, the journal of calls and the answers.
struct TEtatServicesEssai
{
    // Base is borrowed: the fixture owns it and declares it before this state, so it is ready when
    // the pointer is taken and outlives it.
    explicit TEtatServicesEssai(TBaseXiOV* ABase) : Base(ABase) {}
    TBaseXiOV* Base;
    // One entry per noted call, oldest first, with its arguments. Tests clear it before counting
    // calls.
    QStringList Journal;
    // While set, each call that goes through Noter raises. ModifierDescription and
    // ModifierNbSeance of the content fake do not note, so they still work.
    bool Lever = false;
    // The creations give no number.
    bool SansNumero = false;
    // Answer of both SupprimerTableau fakes. Null stands for success, and a test stores a TErreur
    // here to play a refused deletion.
    IPtr<IResultat> Resultat;

    // The entry is added before the raise, so refused calls are counted too. The check of the 100
    // duplication tries depends on this order.
    void Noter(const QString& A)
    {
        Journal << A;
        if (Lever)
            throw EInvalidOperation(QStringLiteral("refusé"));
    }
};

// The services carry the operations out on the open base's tables and note each call.
class TServiceProgrammeEssai : public TObjetInterfacable, public virtual IServiceProgramme
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceProgramme)
    explicit TServiceProgrammeEssai(TEtatServicesEssai* AEtat) : E(AEtat) {}

    // Plays the creation rules the wrappers have to cope with: an empty name or one the resource
    // already uses raises, otherwise the article is written to the table and its number goes back
    // through ANumeroCree.
    void Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree) override
    {
        E->Noter(QStringLiteral("CreerProgramme(%1,%2)").arg(ANumeroRessource).arg(ANom));
        // Tested before the name check, so a name already taken does not raise in this mode.
        // ANumeroCree keeps the value the caller gave it, and the wrapper must turn that into a
        // failure.
        if (E->SansNumero)
            return;
        if (ANom.isEmpty() || E->Base->XiProgramme()->NumeroArticleDeRessourceEtNom(ANumeroRessource, ANom) != 0)
            throw EInvalidOperation(QStringLiteral("nom pris"));
        TypeProgramme p;
        E->Base->XiProgramme()->InitialiserArticle(p);
        p.NoRessource = ANumeroRessource;
        p.Nom = ANom;
        ANumeroCree = E->Base->XiProgramme()->CreerCS(p);
    }
    // Only notes the call; the name in the table stays as it was.
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        E->Noter(QStringLiteral("ModifierNom(%1,%2)").arg(ANumero).arg(ANom));
    }
    void ModifierDeploiement(uint32_t, bool) override {}
    // Deletes nothing, so a test can use the same number again after a successful answer. The
    // answer is whatever Resultat holds.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableau, TypeOptionOperationTableau) override
    {
        E->Noter(QStringLiteral("SupprimerTableau(%1)").arg(ATableau.size()));
        return E->Resultat;
    }
    void AssocierUnService(uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t) override {}
    void EnleverLeServiceAssocie(uint32_t) override {}
    void EnleverLeServiceAssocieI(uint32_t) override {}

private:
    TEtatServicesEssai* E;
};

// Unlike the programme fake, this one applies the changes of order, lesson count and description
// to the table, because the shifts and the duplication are checked by reading them back.
class TServiceProgrammeContenuEssai : public TObjetInterfacable, public virtual IServiceProgrammeContenu
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceProgrammeContenu)
    explicit TServiceProgrammeContenuEssai(TEtatServicesEssai* AEtat) : E(AEtat) {}

    void Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree) override
    {
        E->Noter(QStringLiteral("CreerContenu(%1,%2)").arg(ANumeroProgramme).arg(ANom));
        if (E->SansNumero)
            return;
        // A name must be unique within its programme only. Two programmes may hold contents of the
        // same name, which lets a duplicated programme keep "Fractions" for its own copy.
        if (ANom.isEmpty() || E->Base->XiProgrammeContenu()->NumeroArticleDeNoProgrammeEtNom(ANumeroProgramme, ANom) != 0)
            throw EInvalidOperation(QStringLiteral("nom pris"));
        TypeProgrammeContenu c;
        // Order, lesson count and description keep what InitialiserArticle gives them until a
        // later Modifier call sets them, so whoever copies a content has to send those values
        // separately.
        E->Base->XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = ANumeroProgramme;
        c.Nom = ANom;
        ANumeroCree = E->Base->XiProgrammeContenu()->CreerCS(c);
    }
    void CreerXNouveaux(uint32_t ANumeroProgramme, int32_t ANombre, const QString& ATexte,
                        std::vector<uint32_t>& ANumeros) override
    {
        // The size noted last is that of the array on entry, which shows whether the wrapper
        // passes an empty one.
        E->Noter(QStringLiteral("CreerXNouveaux(%1,%2,%3,%4)").arg(ANumeroProgramme).arg(ANombre).arg(ATexte).arg(ANumeros.size()));
        // A fixed number, whatever ANombre asks, and no article behind it: only the passing back
        // of the array is checked, so 77 must not be looked up in the table.
        ANumeros.push_back(77);
    }
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierDescription(uint32_t ANumero, const QString& AValeur) override
    {
        Changer(ANumero, [&](TypeProgrammeContenu& c) { c.Description = AValeur; });
    }
    // AAvecInversion is noted but has no effect: no other content takes the old order in exchange.
    // Nothing here prevents two contents of a programme from having the same order, so a shift
    // must touch each content exactly once.
    void ModifierNoOrdre(uint32_t ANumero, int32_t AOrdre, bool AAvecInversion) override
    {
        E->Noter(QStringLiteral("ModifierNoOrdre(%1,%2,%3)").arg(ANumero).arg(AOrdre).arg(AAvecInversion));
        Changer(ANumero, [&](TypeProgrammeContenu& c) { c.NoOrdre = AOrdre; });
    }
    void ModifierNbSeance(uint32_t ANumero, int32_t ANombre) override
    {
        Changer(ANumero, [&](TypeProgrammeContenu& c) { c.NbSeance = ANombre; });
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableau, TypeOptionOperationTableau) override
    {
        E->Noter(QStringLiteral("SupprimerTableauContenus(%1)").arg(ATableau.size()));
        return E->Resultat;
    }

private:
    // Reads the article into a local copy, lets AChangement edit it and writes the whole copy
    // back. The table changes only at ModifierArticle; an edit of the copy alone would be lost.
    // ANumero must be an existing content.
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement)
    {
        TypeProgrammeContenu c = E->Base->XiProgrammeContenu()->Get(ANumero);
        AChangement(c);
        E->Base->XiProgrammeContenu()->ModifierArticle(ANumero, c);
    }
    TEtatServicesEssai* E;
};

// Only the attachment to a content does real work, since it is what duplication needs to carry the
// documents over. The other operations answer null, which counts as success, and change nothing.
class TServiceDocumentJointEssai : public TObjetInterfacable, public virtual IServiceDocumentJoint
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDocumentJoint)
    explicit TServiceDocumentJointEssai(TEtatServicesEssai* AEtat) : E(AEtat) {}

    IPtr<IResultat> Creer(uint32_t, const QString&, const QString&, TFluxSerialisable*, uint32_t, uint32_t&) override
    {
        return nullptr;
    }
    IPtr<IResultat> Modifier(uint32_t, const QString&, TFluxSerialisable*) override { return nullptr; }
    IPtr<IResultat> ModifierNom(uint32_t, const QString&) override { return nullptr; }
    // Adds one relation row per call without looking for an existing one, so attaching the same
    // document twice would give two rows.
    IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override
    {
        TypeRelationDocumentJoint r;
        E->Base->XiRelationDocumentJoint()->InitialiserArticle(r);
        r.NumeroDocumentJoint = ADocument;
        r.NumeroProgrammeContenu = AContenu;
        E->Base->XiRelationDocumentJoint()->CreerCS(r);
        return nullptr;
    }
    IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t, uint32_t) override { return nullptr; }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { return nullptr; }

private:
    TEtatServicesEssai* E;
};

template <class I>
void EnregistrerService(TListeProxiesServicesInvocables& AListe, I* AService)
{
    IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
    p->SetService(I::IID);
    p->SetServiceImpl(AService);
    AListe.DefinirProxy(I::IID, p.get());
}

class ProgrammesTest : public ::testing::Test
{
protected:
    // Loads the two texts the expectations are written with: "S" gives lesson labels such as "S1 -
    // S2", and "Copie de" gives the names of the copies. Without the proxies registered here the
    // wrappers would not find the fakes.
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstCopieDe"), QStringLiteral("Copie de")},
                                         {QStringLiteral("SupProgrammeContenuNumeroSeance"), QStringLiteral("S")}}));
        TSetupBaseXi::SetListeProxies(&b(), &Liste);
        EnregistrerService<IServiceProgramme>(Liste, ServiceProgramme.get());
        EnregistrerService<IServiceProgrammeContenu>(Liste, ServiceContenu.get());
        EnregistrerService<IServiceDocumentJoint>(Liste, ServiceDocument.get());
    }
    // Liste is declared after Base and is therefore destroyed first, so the base must let go of
    // its address here.
    void TearDown() override { TSetupBaseXi::SetListeProxies(&b(), nullptr); }

    TBaseXiOV& b() { return *Base.Base; }
    // Writes straight to the table: no journal entry, no name check, and it works even while Lever
    // is set.
    uint32_t Programme(uint32_t ARessource, const QString& ANom)
    {
        TypeProgramme p;
        b().XiProgramme()->InitialiserArticle(p);
        p.NoRessource = ARessource;
        p.Nom = ANom;
        return b().XiProgramme()->CreerCS(p);
    }
    // Takes the order as given, so tests can create contents out of order, and accepts an empty
    // name, which the service fake would refuse.
    uint32_t Contenu(uint32_t AProgramme, const QString& ANom, int32_t AOrdre, int32_t ANbSeance,
                     const QString& ADescription = QString())
    {
        TypeProgrammeContenu c;
        b().XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = AProgramme;
        c.Nom = ANom;
        c.NoOrdre = AOrdre;
        c.NbSeance = ANbSeance;
        c.Description = ADescription;
        return b().XiProgrammeContenu()->CreerCS(c);
    }
    // The external file is created first because the document stores its number. The name lies in
    // the relative path, behind a folder part that NomsDocumentsJointsDuContenu is expected to
    // leave out.
    uint32_t Document(uint32_t ARessource, const QString& ANom)
    {
        TypeFichierExterne f;
        b().XiFichierExterne()->InitialiserArticle(f);
        f.Genre = TXiDocumentJoint::GenreFichierExterne;
        f.CheminRelatif = QStringLiteral("1\\") + ANom;
        TypeDocumentJoint d;
        b().XiDocumentJoint()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.NumeroFichierExterne = b().XiFichierExterne()->CreerCS(f);
        return b().XiDocumentJoint()->CreerCS(d);
    }
    void Attacher(uint32_t ADocument, uint32_t AContenu) { (void)ServiceDocument->AjouterAuProgrammeContenu(ADocument, AContenu); }
    uint32_t Matiere(const QString& ALibelle)
    {
        TypeMatiere m;
        b().XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ALibelle.left(4);
        return b().XiMatiere()->CreerCS(m);
    }
    // Writes one row per resource, all with the same AGroupe. Those rows together form one
    // associated service, so a different group number on the same programme makes a second,
    // separate service.
    void Associer(uint32_t AProgramme, uint32_t AMatiere, uint32_t AGroupe, std::initializer_list<uint32_t> ARessources)
    {
        for (uint32_t r : ARessources) {
            TypeRelationProgrammeRessource rel;
            b().XiRelationProgrammeRessource()->InitialiserArticle(rel);
            rel.NumeroProgramme = AProgramme;
            rel.NumeroMatiere = AMatiere;
            rel.NumeroRessource = r;
            rel.IdentRPR = AGroupe;
            b().XiRelationProgrammeRessource()->CreerCS(rel);
        }
    }

    test::TTraductionsEssai Traductions;
    // The order of these members matters: Etat takes the base's pointer, the fakes take the
    // address of Etat, and the resources at the end are created in the base, so each needs the
    // ones above it already built.
    test::TBaseEssaiVide Base;
    TListeProxiesServicesInvocables Liste;
    TEtatServicesEssai Etat{Base.Base};
    TEtatServicesEssai* Services = &Etat;
    IPtr<TServiceProgrammeEssai> ServiceProgramme = CreerPartage<TServiceProgrammeEssai>(&Etat);
    IPtr<TServiceProgrammeContenuEssai> ServiceContenu = CreerPartage<TServiceProgrammeContenuEssai>(&Etat);
    IPtr<TServiceDocumentJointEssai> ServiceDocument = CreerPartage<TServiceDocumentJointEssai>(&Etat);
    uint32_t Durand = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Martin = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    uint32_t Classe6A = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
};

TEST_F(ProgrammesTest, SeancesDesContenusSelonLeurOrdre)
{
    // The orders give c1 two lessons (1 and 2), c2 one (3) and c3 three (4 to 6), although c3 is
    // created first.
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    // Created out of order: the lessons follow the orders, not the numbers.
    const uint32_t c3 = Contenu(p, QStringLiteral("Trois"), 3, 3);
    const uint32_t c1 = Contenu(p, QStringLiteral("Un"), 1, 2);
    const uint32_t c2 = Contenu(p, QStringLiteral("Deux"), 2, 1);
    // A content without lessons has no numbers to list, yet its label still names the lesson where
    // it would begin, hence an empty text beside "S1".
    const uint32_t vide = Contenu(Programme(Durand, QStringLiteral("Vide")), QStringLiteral("Rien"), 1, 0);

    struct Cas
    {
        uint32_t Contenu;
        QString Numeros;
        QString Libelle;
    };
    const Cas cas[] = {
        {c1, QStringLiteral("1, 2"), QStringLiteral("S1 - S2")},
        {c2, QStringLiteral("3"), QStringLiteral("S3")},
        {c3, QStringLiteral("4 - 6"), QStringLiteral("S4 - S6")},
        {vide, QString(), QStringLiteral("S1")},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NumerosSeancesContenu(b(), c.Contenu), c.Numeros);
        EXPECT_EQ(LibelleSeancesContenu(b(), c.Contenu), c.Libelle);
    }
    // The variant without a number reads the content under the cursor, so the cursor is placed
    // first.
    ASSERT_TRUE(b().XiProgrammeContenu()->_Courant()->Acceder(c3));
    EXPECT_EQ(NumerosSeancesContenuCourant(b()), QStringLiteral("4 - 6"));

    // Covers both edges of each content and one lesson outside each end: lesson 0 comes before the
    // first, and lesson 7 follows the total of 2 + 1 + 3 = 6.
    const std::pair<int32_t, uint32_t> seances[] = {{0, 0}, {1, c1}, {2, c1}, {3, c2}, {4, c3}, {5, c3}, {6, c3}, {7, 0}};
    for (const auto& [seance, contenu] : seances)
        EXPECT_EQ(ContenuDeLaSeance(b(), seance, p), contenu) << seance;
    EXPECT_EQ(ContenuDeLaSeance(b(), 1, 0), 0u);

    EXPECT_EQ(NombreContenusDuProgramme(b(), p), 3u);
    EXPECT_EQ(NombreSeancesDuProgramme(b(), p), 6);
    // The highest order is 3, so the next is 4; a programme without contents starts at 1.
    EXPECT_EQ(NoOrdreSuivantDuProgramme(b(), p), 4);
    EXPECT_EQ(NoOrdreSuivantDuProgramme(b(), Programme(Martin, QStringLiteral("Neuf"))), 1);
    EXPECT_EQ(NumeroContenuDeProgrammeEtOrdre(b(), 2, p), c2);
    EXPECT_EQ(NumeroContenuDeProgrammeEtOrdre(b(), 9, p), 0u);
    EXPECT_EQ(ProgrammeDuContenu(b(), c2), p);
    EXPECT_TRUE(NomContenuProgramme(b(), 0).isEmpty());
}

TEST_F(ProgrammesTest, DecalagesDesOrdres)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    const uint32_t c1 = Contenu(p, QStringLiteral("Un"), 1, 1);
    const uint32_t c2 = Contenu(p, QStringLiteral("Deux"), 2, 1);
    const uint32_t c3 = Contenu(p, QStringLiteral("Trois"), 3, 1);
    // Orders 1, 2, 3 become 1, 3, 4: the content at the given order moves too, which frees order 2
    // for an insertion.
    DecalerOrdresContenusAPartirDe(b(), p, 2);
    EXPECT_EQ((std::vector<int32_t>{NoOrdreContenuProgramme(b(), c1), NoOrdreContenuProgramme(b(), c2),
                                    NoOrdreContenuProgramme(b(), c3)}),
              (std::vector<int32_t>{1, 3, 4}));
    // Closes the gap again: orders 3 and 4 lie after 1 and drop to 2 and 3, while order 1 itself
    // stays.
    DecalerOrdresContenusApres(b(), p, 1);
    EXPECT_EQ((std::vector<int32_t>{NoOrdreContenuProgramme(b(), c1), NoOrdreContenuProgramme(b(), c2),
                                    NoOrdreContenuProgramme(b(), c3)}),
              (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ProgrammesTest, EnveloppesDesServices)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    const TStatutOu<uint32_t> cree = CreerContenuProgramme(b(), p, QStringLiteral("Un"));
    ASSERT_TRUE(cree);
    const uint32_t n = cree.Valeur();
    ASSERT_TRUE(b().XiProgrammeContenu()->_Courant()->Acceder(n));
    EXPECT_TRUE(ModifierNbSeanceContenuProgrammeCourant(b(), 4));
    EXPECT_EQ(NbSeanceContenuProgramme(b(), n), 4);
    // A name already taken: the service raises, the wrapper answers its reason.
    EXPECT_FALSE(CreerContenuProgramme(b(), p, QStringLiteral("Un")));

    // Three contents are asked for and a single number comes back, and this is still a success:
    // the wrapper passes the service's array on without comparing its size with the request.
    const TStatutOu<std::vector<uint32_t>> crees = CreerXNouveauxContenusProgramme(b(), p, 3, QStringLiteral("Séance"));
    ASSERT_TRUE(crees);
    EXPECT_EQ(crees.Valeur(), std::vector<uint32_t>{77});
    EXPECT_EQ(Services->Journal.last(), QStringLiteral("CreerXNouveaux(%1,3,Séance,0)").arg(p)) << "handed an empty array";

    Services->Journal.clear();
    // An empty array must succeed without reaching the service, which the empty journal proves.
    EXPECT_TRUE(SupprimerProgrammes(b(), {}));
    EXPECT_TRUE(SupprimerContenusProgramme(b(), {}));
    EXPECT_TRUE(Services->Journal.isEmpty());
    EXPECT_TRUE(SupprimerProgrammes(b(), {p}));
    // Here the service reports its refusal by its result, without raising. Both deletion wrappers
    // must turn that into a failure.
    Services->Resultat = IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("refus")));
    EXPECT_FALSE(SupprimerProgrammes(b(), {p}));
    EXPECT_FALSE(SupprimerContenusProgramme(b(), {n}));
    Services->Resultat = nullptr;
    // From here on each noted call raises, and the wrappers must catch it and hand over the text
    // of the exception.
    Services->Lever = true;
    EXPECT_FALSE(ModifierNomProgramme(b(), p, QStringLiteral("X")));
    EXPECT_FALSE(SupprimerContenusProgramme(b(), {n}));
    const TStatutOu<uint32_t> leve = CreerProgramme(b(), Durand, QStringLiteral("Géométrie"));
    EXPECT_FALSE(leve);
    EXPECT_EQ(leve.Message(), QStringLiteral("refusé"));
    const TStatutOu<std::vector<uint32_t>> xLeve = CreerXNouveauxContenusProgramme(b(), p, 2, QStringLiteral("Séance"));
    EXPECT_FALSE(xLeve);
    EXPECT_EQ(xLeve.Message(), QStringLiteral("refusé"));
}

// A creator answers the new article's number and leaves both tables' cursors on the articles they
// were on; a refusal answers the service's reason, and a service that gives no number is a failure.
TEST_F(ProgrammesTest, LesCreateursRepondentLeNumeroSansDeplacerLesCurseurs)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    const uint32_t autre = Contenu(p, QStringLiteral("Autre"), 1, 1);
    // Both cursors start on articles the creations do not touch, so a creator that leaves a cursor
    // on its new article is caught.
    ASSERT_TRUE(b().XiProgramme()->_Courant()->Acceder(p));
    ASSERT_TRUE(b().XiProgrammeContenu()->_Courant()->Acceder(autre));
    const struct
    {
        const char* Cas;
        std::function<TStatutOu<uint32_t>()> Creer;
        std::function<QString(uint32_t)> Lire;
        QString Attendu;
    } cas[] = {
        {"a programme", [&] { return CreerProgramme(b(), Martin, QStringLiteral("Géométrie")); },
         [&](uint32_t n) { return QStringLiteral("%1 %2").arg(RessourceDuProgramme(b(), n)).arg(NomProgramme(b(), n)); },
         QStringLiteral("%1 Géométrie").arg(Martin)},
        {"a content", [&] { return CreerContenuProgramme(b(), p, QStringLiteral("Un")); },
         [&](uint32_t n) { return QStringLiteral("%1 %2").arg(ProgrammeDuContenu(b(), n)).arg(NomContenuProgramme(b(), n)); },
         QStringLiteral("%1 Un").arg(p)},
    };
    // Each case calls the same creation three times: the first succeeds, the second finds the name
    // taken, and the third gets no number.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const TStatutOu<uint32_t> cree = c.Creer();
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        EXPECT_EQ(c.Lire(cree.Valeur()), c.Attendu);
        EXPECT_EQ(b().XiProgramme()->_Courant()->Numero(), p);
        EXPECT_EQ(b().XiProgrammeContenu()->_Courant()->Numero(), autre);

        const TStatutOu<uint32_t> refus = c.Creer();
        EXPECT_FALSE(refus) << "the name is taken now";
        EXPECT_EQ(refus.Message(), QStringLiteral("nom pris"));

        // The switch is dropped right after the call, because the next case begins with a creation
        // that must succeed.
        Services->SansNumero = true;
        const TStatutOu<uint32_t> sansNumero = c.Creer();
        Services->SansNumero = false;
        EXPECT_FALSE(sansNumero);
        EXPECT_EQ(sansNumero.Message(), MsgEchecSansRaison());
    }
}

TEST_F(ProgrammesTest, ProgrammesDUneRessourceEtAccesParNom)
{
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t b1 = Programme(Durand, QStringLiteral("B"));
    const uint32_t a1 = Programme(Durand, QStringLiteral("A"));
    const uint32_t a2 = Programme(Martin, QStringLiteral("A"));
    // Group 1 ties b1 to Durand and 6A, group 2 ties a1 to the same pair, and group 3 ties a1 to
    // Durand alone. So a1 is reached through two groups, and one pair of resources leads to two
    // programmes.
    Associer(b1, maths, 1, {Durand, Classe6A});
    Associer(a1, maths, 2, {Durand, Classe6A});
    Associer(a1, maths, 3, {Durand});

    // The result follows the numbers, not the names, so b1 comes before a1. Although a1 belongs to
    // two groups, it appears once.
    EXPECT_EQ(ProgrammesDeRessource(b(), Durand, true), (std::vector<uint32_t>{b1, a1}));
    EXPECT_TRUE(ProgrammesDeRessource(b(), Durand, false).empty());
    EXPECT_EQ(ProgrammesDeRessource(b(), Classe6A, false), (std::vector<uint32_t>{b1, a1}));
    EXPECT_TRUE(ProgrammesDeRessource(b(), Classe6A, true).empty());
    EXPECT_TRUE(ProgrammeAUnServiceAssocie(b(), a1));
    EXPECT_FALSE(ProgrammeAUnServiceAssocie(b(), a2));

    EXPECT_EQ(RessourcesDuServiceAssocie(b(), a1, 2, maths, true), std::vector<uint32_t>{Durand});
    EXPECT_EQ(RessourcesDuServiceAssocie(b(), a1, 2, maths, false), std::vector<uint32_t>{Classe6A});
    EXPECT_EQ(ProgrammesDuService(b(), maths, {Classe6A}, {Durand}), (std::vector<uint32_t>{b1, a1}));
    // The sets must match exactly: without other resources only group 3 fits. Below, asking for 6A
    // without teachers finds nothing, because Durand is in each group that has 6A.
    EXPECT_EQ(ProgrammesDuService(b(), maths, {}, {Durand}), std::vector<uint32_t>{a1});
    EXPECT_TRUE(ProgrammesDuService(b(), maths, {Classe6A}, {}).empty());
    // Groups 1 and 2 both match, and the answer is the first: programme b1, group 1. Martin
    // belongs to no group, so he gets 0 even though the sets asked for exist.
    EXPECT_EQ(ProgrammeDuServiceDeRessource(b(), Durand, {Durand}, maths, {Classe6A}), b1);
    EXPECT_EQ(ProgrammeDuServiceDeRessource(b(), Martin, {Durand}, maths, {Classe6A}), 0u);
    EXPECT_EQ(IdentServiceDeRessource(b(), Durand, {Durand}, maths, {Classe6A}), 1u);
    EXPECT_EQ(IdentServiceDeRessource(b(), Durand, {Durand}, maths, {}), 3u);

    struct Cas
    {
        QString Nom;
        uint32_t Ressource;
        uint32_t Attendu;
    };
    // The programmes in order of resource and name are Durand A, Durand B, Martin A. The search
    // may leave the resource asked for, so a caller must check the programme it lands on and not
    // rely on the answer, which is true in each case.
    const Cas cas[] = {
        {QStringLiteral("B"), Durand, b1},
        {QStringLiteral("A"), Durand, a1},
        {QStringLiteral("AA"), Durand, b1}, // the next name of the resource
        {QStringLiteral("Z"), Durand, a2},  // past the resource: the next resource's first
        {QStringLiteral("Z"), Martin, a2},  // past the end: the last programme
    };
    for (const Cas& c : cas) {
        EXPECT_TRUE(AccederProgrammeParNom(b(), c.Nom, c.Ressource));
        EXPECT_EQ(b().XiProgramme()->_Courant()->Numero(), c.Attendu) << c.Nom.toStdString();
    }
}

TEST_F(ProgrammesTest, ParcoursDesContenus)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    const uint32_t c3 = Contenu(p, QStringLiteral("Trois"), 3, 1);
    const uint32_t c1 = Contenu(p, QStringLiteral("Un"), 1, 1);
    const uint32_t c2 = Contenu(p, QStringLiteral("Deux"), 2, 1);
    const uint32_t autre = Contenu(Programme(Martin, QStringLiteral("X")), QStringLiteral("Autre"), 1, 1);
    ASSERT_TRUE(b().XiProgrammeContenu()->_Courant()->Acceder(autre));
    std::vector<uint32_t> vus;
    auto noter = [&](void*) {
        vus.push_back(b().XiProgrammeContenu()->_Courant()->Numero());
        return false;
    };
    // The method answers false each time, so the walk goes to its end and answers false itself.
    // The contents come by number, c3 first, not by order.
    EXPECT_FALSE(ParcourirContenusDuProgramme(b(), p, 0, noter, nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{c3, c1, c2}));
    vus.clear();
    // The bound is exclusive: with 3, orders 1 and 2 are visited and c3 is left out.
    EXPECT_FALSE(ParcourirContenusDuProgramme(b(), p, 3, noter, nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(b().XiProgrammeContenu()->_Courant()->Numero(), autre);
}

TEST_F(ProgrammesTest, DuplicationSousDesNomsDeCopie)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Programme de mathématiques de sixième"));
    const uint32_t c1 = Contenu(p, QStringLiteral("Nombres décimaux"), 1, 2, QStringLiteral("desc 1"));
    const uint32_t c2 = Contenu(p, QStringLiteral("Fractions"), 2, 3, QStringLiteral("desc 2"));
    const uint32_t doc = Document(Durand, QStringLiteral("fiche.pdf"));
    Attacher(doc, c1);
    ASSERT_TRUE(b().XiProgrammeContenu()->_Courant()->Acceder(c2));

    // The same content twice asks for two copies. The second finds the first copy's name taken and
    // must go on to a numbered one.
    std::vector<uint32_t> contenus{c1, c1};
    EXPECT_EQ(DupliquerContenusProgramme(b(), contenus), 0u);
    ASSERT_EQ(contenus.size(), 2u);
    // The original name is cut to make room for the suffix. The first copy keeps 8 characters and
    // adds 11, 19 in all; the longer numbered suffix leaves only 4, for exactly 20.
    EXPECT_EQ(NomContenuProgramme(b(), contenus[0]), QStringLiteral("Nombres  - Copie de"));
    EXPECT_EQ(NomContenuProgramme(b(), contenus[1]), QStringLiteral("Nomb - Copie de  (2)"));
    for (uint32_t c : contenus) {
        EXPECT_LE(NomContenuProgramme(b(), c).size(), 20);
        EXPECT_EQ(DescriptionContenuProgramme(b(), c), QStringLiteral("desc 1"));
        EXPECT_EQ(NbSeanceContenuProgramme(b(), c), 2);
        EXPECT_EQ(DocumentsJointsDuContenu(b(), c), std::vector<uint32_t>{doc});
        EXPECT_EQ(ProgrammeDuContenu(b(), c), p);
    }
    // The cursor was put on c2, which is not copied, so finding it there shows that the
    // duplication restored it.
    EXPECT_EQ(b().XiProgrammeContenu()->_Courant()->Numero(), c2);
    EXPECT_EQ(NomsDocumentsJointsDuContenu(b(), c1), QStringLiteral("fiche.pdf"));

    std::vector<uint32_t> programmes{p};
    EXPECT_EQ(DupliquerProgrammes(b(), programmes), 0u);
    ASSERT_EQ(programmes.size(), 1u);
    const uint32_t copie = programmes[0];
    EXPECT_EQ(NomProgramme(b(), copie), QStringLiteral("Programme de mathématiques d - Copie de"));
    EXPECT_LE(NomProgramme(b(), copie).size(), 40);
    EXPECT_EQ(RessourceDuProgramme(b(), copie), Durand);
    // By now the source also holds the two copies of c1, so four contents are carried over, with 2
    // + 3 + 2 + 2 = 9 lessons on both sides.
    EXPECT_EQ(NombreContenusDuProgramme(b(), copie), 4u);
    EXPECT_EQ(NombreSeancesDuProgramme(b(), copie), NombreSeancesDuProgramme(b(), p));
    // Within the copied programme this content keeps its order, its full name and its description;
    // only the programme itself takes a copy name.
    const uint32_t fractions = NumeroContenuDeProgrammeEtOrdre(b(), 2, copie);
    EXPECT_EQ(NomContenuProgramme(b(), fractions), QStringLiteral("Fractions"));
    EXPECT_EQ(DescriptionContenuProgramme(b(), fractions), QStringLiteral("desc 2"));
}

TEST_F(ProgrammesTest, UnElementSansCopieEstSauteEtCompte)
{
    const uint32_t p = Programme(Durand, QStringLiteral("Algèbre"));
    const uint32_t sansNom = Contenu(p, QString(), 1, 1);
    const uint32_t c = Contenu(p, QStringLiteral("Un"), 2, 1);
    // One content has an empty name, and 9999 is the number of no content here. Both are left out
    // and counted, and neither prevents the copy of the valid one between them.
    std::vector<uint32_t> contenus{sansNom, c, 9999};
    EXPECT_EQ(DupliquerContenusProgramme(b(), contenus), 2u);
    ASSERT_EQ(contenus.size(), 1u);
    EXPECT_EQ(NomContenuProgramme(b(), contenus[0]), QStringLiteral("Un - Copie de"));

    // Every creation refused: all 100 tries are spent, then the item is left out.
    Services->Lever = true;
    Services->Journal.clear();
    std::vector<uint32_t> programmes{p};
    EXPECT_EQ(DupliquerProgrammes(b(), programmes), 1u);
    EXPECT_TRUE(programmes.empty());
    // The journal holds the 100 refused creations and nothing else, so no content is sent to the
    // service for a programme that got no copy.
    EXPECT_EQ(Services->Journal.size(), 100);
}

} // namespace

} // namespace orv
