// The subject service over the relations test base: the self-incompatibility of a new subject,
// identifiers unique among subjects, setters that write only a change, rights, and the deletion
// cascade through the programme, incompatibility, family and resource services.

#include "services/referentiel/ServiceMatiereOV.h"

#include "business/programmes/ServicesProgrammes.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/xi/XiClientServeur.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "platform/rtl/Exception.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Runs the subject service against an in-test base whose neighbours are real or replaced by small
// recorders. The fixture fills one service list with the resource and subject services, adds a
// recording programme service, and keeps the concrete subject service for the cases. A deletion
// asked of it goes out through that list, so a case can check both the tables and the calls that
// the recorder received. Rights come from a switchable source shared by the services, and writes
// are counted by swapping a table's persistence for the length of a scope.
class TDroitsMatieresEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        // Starts from the complete mask so that a refusal in a case can come only from the one
        // right changed on the next line.
        TypeDroitsFonctionnels d = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
        d.SuppressionDeMatiere = Suppression;
        return d;
    }
    // Read again at each request for the rights, so a case can withdraw the right after the
    // services have been built.
    bool Suppression = true;
};

// The programme service as the subject service calls it: removes the rows of an association.
class TServiceProgrammeEssai : public TObjetInterfacable, public virtual IServiceProgramme
{
public:
    explicit TServiceProgrammeEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceProgramme)
    void Creer(uint32_t, const QString&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierDeploiement(uint32_t, bool) override {}
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { return {}; }
    void AssocierUnService(uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t) override {}
    void EnleverLeServiceAssocie(uint32_t) override {}
    void EnleverLeServiceAssocieI(uint32_t AIdentRPR) override
    {
        // Noted before the rows are looked for, so the list shows each call received, even for an
        // association that has no row.
        Enleves.push_back(AIdentRPR);
        // Several rows may carry the same IdentRPR, one per resource for instance; the loop goes
        // through the whole table and removes every match instead of stopping at the first.
        TXiRelationProgrammeRessource* t = FBase->XiRelationProgrammeRessource();
        for (uint32_t n : t->NumerosArticles())
            if (t->Get(n).IdentRPR == AIdentRPR)
                t->DetruireCS(n);
    }
    std::vector<uint32_t> Enleves;

private:
    // Plain pointer that keeps nothing alive: the base has to outlast this service.
    TBaseXiOV* FBase;
};

// Stands in for a table's persistence while a case runs: counts the modifications asked of the
// table (and applies none); the table's own persistence is put back when it goes.
class TCompteurEcritures : public TObjetInterfacable, public virtual IPersistanceXi
{
public:
    ORV_INTERFACES(TObjetInterfacable, IPersistanceXi)
    uint32_t Creer(void*) override { return 0; }
    // Only modifications count; creations and destructions asked of the table leave the figure as
    // it is.
    void Modifier(uint32_t, void*) override { ++Ecritures; }
    void Detruire(uint32_t) override {}
    QString NomDonnee() override { return {}; }
    int32_t Ecritures = 0;
};

// Scope guard around the counter: the table writes to the counter from construction to
// destruction, and the count is read in between.
class TCompterEcritures
{
public:
    // The current persistence is saved in the initialiser list, before the body replaces it; read
    // after the replacement, it would be the counter itself.
    explicit TCompterEcritures(TXiClientServeur_* ATable)
        : FTable(ATable), FAvant(ATable->GetPersistance()), FCompteur(CreerPartage<TCompteurEcritures>())
    {
        FTable->SetPersistance(IPtr<IPersistanceXi>(FCompteur.get()));
    }
    // Being in the destructor, the restoration also happens when the counted call throws, so the
    // table does not stay tied to the counter.
    ~TCompterEcritures() { FTable->SetPersistance(FAvant); }
    int32_t Ecritures() const { return FCompteur->Ecritures; }

private:
    TXiClientServeur_* FTable;
    IPtr<IPersistanceXi> FAvant;
    IPtr<TCompteurEcritures> FCompteur;
};

// Turns a refusal into its message so that a case can compare texts. An empty string means that
// nothing was thrown; an exception of another type than Exception passes through and fails the
// case.
template <class F>
QString RefusMatiere(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class ServiceMatiere : public ::testing::Test
{
protected:
    // The order matters: the rights source must exist before the two service creations that
    // receive it, and the subject service is fetched from the list only once it has been
    // registered there.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Droits = CreerPartage<TDroitsMatieresEssai>();
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        // The deletion of a subject that has programme associations needs this service in the
        // list; without it that step is refused.
        Programmes = test::EnregistrerService<IServiceProgramme>(Liste, CreerPartage<TServiceProgrammeEssai>(F.Base));
        // Cast to the concrete class because the three-argument Creer used by the cases is
        // declared there and does not override the interface's.
        Service = IPtr<TServiceMatiere>(dynamic_cast<TServiceMatiere*>(DonnerServiceMatiere(&Liste).get()));
    }
    // Lets go in the reverse order of SetUp: the service first, then the list, and last the base's
    // link to the transactions object, while the members it refers to still exist.
    void TearDown() override
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // Goes through the service, so the subject comes with its self-incompatibility. The code is
    // the first three letters in capitals: Histoire gets HIS, which the equal-code case relies on.
    uint32_t Creer(const QString& ALibelle)
    {
        uint32_t n = 0;
        // This overload takes the code before the label; the two-argument one takes the label
        // first.
        Service->Creer(ALibelle.left(3).toUpper(), ALibelle, n);
        return n;
    }
    // Counts the rows that hold the subject in first position only. A subject incompatible with
    // just itself gives 1.
    uint32_t Incompatibilites(uint32_t AMatiere) const
    {
        uint32_t c = 0;
        for (uint32_t r : Base.XiRelationMatieres()->NumerosArticles())
            if (Base.XiRelationMatieres()->Get(r).NumeroMatiere1 == AMatiere)
                ++c;
        return c;
    }
    // Builds a programme of its own, named P7 for ident 7, and links it to the subject and a
    // class. The value returned is the row's number in the table, not AIdentRPR: cases check the
    // row by the first and the programme service's calls by the second.
    uint32_t Association(uint32_t AMatiere, uint32_t AIdentRPR)
    {
        TypeProgramme p;
        Base.XiProgramme()->InitialiserArticle(p);
        p.Nom = QStringLiteral("P%1").arg(AIdentRPR);
        p.NoRessource = F.Durand;
        const uint32_t programme = Base.XiProgramme()->CreerCS(p);
        TypeRelationProgrammeRessource r;
        r.NumeroProgramme = programme;
        r.NumeroMatiere = AMatiere;
        r.NumeroRessource = F.Classe6A;
        r.IdentRPR = AIdentRPR;
        return Base.XiRelationProgrammeRessource()->CreerCS(r);
    }

    // Declared first because Base is bound to it just below, and so destroyed last, after the
    // services and list that work on its base.
    test::TBaseEssaiRelations F;
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TDroitsMatieresEssai> Droits;
    TListeProxiesServicesInvocables Liste;
    TServiceProgrammeEssai* Programmes = nullptr;
    IPtr<TServiceMatiere> Service;
};

TEST_F(ServiceMatiere, SeuleLaReservationDeSallesNAPasDIncompatibiliteAvecElleMeme)
{
    EXPECT_EQ(Incompatibilites(Creer(QStringLiteral("Réservation de salles"))), 0u);
    // The accents and their absence are part of the case: the label is the one expected to mark a
    // subject to be given later.
    EXPECT_EQ(Incompatibilites(Creer(QStringLiteral("Matière à preciser"))), 0u);
    EXPECT_EQ(Incompatibilites(Creer(QStringLiteral("Histoire"))), 1u);
}

TEST_F(ServiceMatiere, UnIdentifiantDejaPrisEstRefuseEtLEffacementNeVerifieRien)
{
    const uint32_t a = Creer(QStringLiteral("Histoire")), b = Creer(QStringLiteral("Physique"));
    Service->ModifierIdentifiant(a, QStringLiteral("ID1"));
    // The identifier is held by a, so giving it to b is refused, and b must keep its empty one.
    EXPECT_EQ(RefusMatiere([&] { Service->ModifierIdentifiant(b, QStringLiteral("ID1")); }),
              TResultatBaseIdentifiantDejaAffecte().GetStrMessage());
    EXPECT_TRUE(Base.XiMatiere()->Get(b).Identifiant.isEmpty());
    // Must not throw: the uniqueness check has to leave out the subject being changed.
    Service->ModifierIdentifiant(a, QStringLiteral("ID1"));   // its own identifier again
    // Both subjects end with the same empty identifier, which a uniqueness check would reject. A
    // null result means that there is nothing to report.
    EXPECT_EQ(Service->EffacerIdentifiantTableau({a, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur), nullptr);
    EXPECT_TRUE(Base.XiMatiere()->Get(a).Identifiant.isEmpty());
}

TEST_F(ServiceMatiere, UnCodeEgalNEcritRienUnCoefficientEgalEcrit)
{
    const uint32_t a = Creer(QStringLiteral("Histoire"));
    // Sets the coefficient before any counting, so that the later call with 3 really repeats the
    // stored value.
    Service->ModifierCoeff(a, 3);
    struct Cas
    {
        const char* Nom;
        std::function<void()> Appel;
        bool Ecrit;
    };
    const std::vector<Cas> cas = {
        {"code egal", [&] { Service->ModifierCode(a, QStringLiteral("HIS")); }, false},
        {"libelle egal", [&] { Service->ModifierLibelle(a, QStringLiteral("Histoire")); }, false},
        {"coefficient egal", [&] { Service->ModifierCoeff(a, 3); }, true},
        {"code change", [&] { Service->ModifierCode(a, QStringLiteral("HG")); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // One counter per turn, so each starts at 0 and the table has its own persistence back
        // before the next case.
        TCompterEcritures compteur(Base.XiMatiere());
        c.Appel();
        EXPECT_EQ(compteur.Ecritures(), c.Ecrit ? 1 : 0);
    }
}

TEST_F(ServiceMatiere, SansDroitRienNeSeSupprime)
{
    const uint32_t a = Creer(QStringLiteral("Histoire"));
    Droits->Suppression = false;
    // The exact text does not matter here, only that an exception was raised; the next line checks
    // that the subject survived it.
    EXPECT_FALSE(RefusMatiere([&] { Service->Supprimer(a); }).isEmpty());
    EXPECT_TRUE(Base.XiMatiere()->Existe(a));
}

TEST_F(ServiceMatiere, UneMatiereEnseigneeResteLesAutresPartent)
{
    const uint32_t a = Creer(QStringLiteral("Histoire")), b = Creer(QStringLiteral("Physique")),
                   c = Creer(QStringLiteral("Chimie"));
    // A course now teaches b, which is what blocks its deletion.
    TypeCours cours = Base.XiCours()->Get(F.MathsA);
    cours.NumeroMatiere = b;
    Base.XiCours()->ModifierCS(F.MathsA, cours);

    // The blocked subject is placed between two free ones: c must still go after b has failed,
    // which shows that the operation continues past an error.
    const IPtr<IResultat> r = Service->SupprimerTableau({a, b, c}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_FALSE(Base.XiMatiere()->Existe(a));
    EXPECT_TRUE(Base.XiMatiere()->Existe(b));
    // The refused subject keeps its own incompatibility row, so its failure left no half-done
    // cascade.
    EXPECT_EQ(Incompatibilites(b), 1u);
    EXPECT_FALSE(Base.XiMatiere()->Existe(c));
    EXPECT_EQ(Incompatibilites(a) + Incompatibilites(c), 0u);
}

// An answered booking request keeps the subject of its course in its history: the subject stays,
// refused before anything is touched, so that the history never names a subject that is gone.
TEST_F(ServiceMatiere, UneMatiereDeLHistoriqueDesDemandesReste)
{
    const uint32_t a = Creer(QStringLiteral("Histoire")), b = Creer(QStringLiteral("Physique"));
    // Gives a something to lose, so that an untouched association proves that the refusal comes
    // before the cascade.
    const uint32_t ligneA = Association(a, 7);
    TypeDemandeReservationHistoriqueCours h;
    h.DureeDemande = 2;
    h.NumeroMatiere = a;
    const uint32_t historique = Base.XiDemandeReservationHistoriqueCours()->CreerCS(h);

    const IPtr<IResultat> r = Service->SupprimerTableau({a, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->GetEstUneErreur());
    // The table result names the failures one by one: a alone, although b was handled after it.
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->Echecs(), std::vector<uint32_t>{a});
    // The deletion of a single subject reports the same obstacle by an exception, where the array
    // operation returns it in its result.
    EXPECT_EQ(RefusMatiere([&] { Service->Supprimer(a); }), TResultatBaseSuppressionElementImpossible().GetStrMessage());
    EXPECT_TRUE(Base.XiMatiere()->Existe(a));
    EXPECT_EQ(Incompatibilites(a), 1u);
    EXPECT_TRUE(Programmes->Enleves.empty());
    EXPECT_TRUE(Base.XiRelationProgrammeRessource()->Existe(ligneA));
    EXPECT_EQ(Base.XiDemandeReservationHistoriqueCours()->Get(historique).NumeroMatiere, a);
    EXPECT_FALSE(Base.XiMatiere()->Existe(b));
}

TEST_F(ServiceMatiere, LaSuppressionEnleveSesAssociationsDeProgrammeEtSesLiens)
{
    const uint32_t a = Creer(QStringLiteral("Histoire")), b = Creer(QStringLiteral("Physique"));
    // Idents 7 and 8 tell the two associations apart: only 7 may reach the programme service, and
    // only the row of a may go.
    const uint32_t ligneA = Association(a, 7), ligneB = Association(b, 8);
    F.RelationMatiere(F.Durand, a, 0);
    Service->Supprimer(a);
    EXPECT_FALSE(Base.XiMatiere()->Existe(a));
    // Equality with a one-element list also checks that the service was called once, not once per
    // step or per row.
    EXPECT_EQ(Programmes->Enleves, std::vector<uint32_t>{7});
    EXPECT_FALSE(Base.XiRelationProgrammeRessource()->Existe(ligneA));
    EXPECT_TRUE(Base.XiRelationProgrammeRessource()->Existe(ligneB));
    EXPECT_TRUE(Base.XiRelationRessourceMatiere()->NumerosArticlesDeMatiereNumero(a).empty());
}

} // namespace
} // namespace orv
