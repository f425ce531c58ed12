// The short reference lists over an empty timetable base with journalled transactions: texts
// cut to their length, deletions that hand the pointing records to their owning service or are
// refused while in use (everything left as it was), the mirror records of subject
// incompatibilities, the publication items' value and default, the web receiver.

#include "services/referentiel/ServicesListesSimples.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Famille.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The student service as the lists call it: records the civilities and admission modes it is
// asked to give, and gives them.
class TServiceElevesListesEssai : public test::TServiceElevesRetraitEssai
{
public:
    using test::TServiceElevesRetraitEssai::TServiceElevesRetraitEssai;
    // Adds one entry per call, however many students are given, so a test can compare Appels with
    // a one-element list. The write to the table is real: the student's record can be read back
    // after the deletion to see which civility it was handed.
    IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& AEleves, uint32_t ACivilite,
                                            TypeOptionOperationTableau) override
    {
        Appels << QStringLiteral("Civilite");
        for (uint32_t n : AEleves) {
            // The article is changed in a local copy; nothing reaches the table before ModifierCS
            // writes the copy back.
            TypeEleve e = Base->XiEleve()->Get(n);
            e.NumeroCivilite = ACivilite;
            Base->XiEleve()->ModifierCS(n, e);
        }
        return {};
    }
    IPtr<IResultat> ModifierModaliteAdmissionTableau(const TTableauNumeros& AEleves, uint32_t AModalite,
                                                     TypeOptionOperationTableau) override
    {
        Appels << QStringLiteral("Modalite");
        for (uint32_t n : AEleves) {
            TypeEleve e = Base->XiEleve()->Get(n);
            // The admission mode sits in the InfoAnnee part of the record, unlike the civility,
            // which is a direct field of the student.
            e.InfoAnnee.NumeroModaliteAdmission = AModalite;
            Base->XiEleve()->ModifierCS(n, e);
        }
        return {};
    }
    // Set by the fixture after registration, because the inherited constructors do not take it.
    // Both operations above go through this pointer, so it must be set before a list calls the
    // service.
    TBaseXiOV* Base = nullptr;
    // Names of the operations in call order, without their arguments. An empty list shows that
    // neither of the two operations above was called.
    QStringList Appels;
};

// The teacher service: records the call and gives the civility.
class TServiceProfesseursListesEssai : public test::TServiceProfesseurEssai
{
public:
    explicit TServiceProfesseursListesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    // Writes the civility itself, then calls the inherited version for the journal entry that the
    // tests read through Journal and Operations(). Without that last call the values would change
    // but the journal checks would fail.
    IPtr<IResultat> ModifierCiviliteDuTableau(const TTableauNumeros& AProfesseurs, uint32_t ACivilite,
                                              TypeOptionOperationTableau AOption) override
    {
        for (uint32_t n : AProfesseurs) {
            TypeRessource r = FBase->XiRessource()->Get(n);
            r.NumeroCivilite = ACivilite;
            FBase->XiRessource()->ModifierCS(n, r);
        }
        return test::TServiceProfesseurEssai::ModifierCiviliteDuTableau(AProfesseurs, ACivilite, AOption);
    }

private:
    TBaseXiOV* FBase;
};

// The parent service as the lists call it: refuses when asked to, otherwise gives the value.
class TServiceResponsablesEssai : public TObjetInterfacable, public virtual IServiceResponsable
{
public:
    explicit TServiceResponsablesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceResponsable)
    void CreerSurModele(TypeResponsable&, uint32_t&) override {}
    void Modifier(uint32_t, TypeResponsable&) override {}
    // This operation and the two below leave the tables untouched and give an empty result; they
    // are here so that the class implements its interface.
    IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros&, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierProfessionTableau(const TTableauNumeros& AParents, uint32_t AProfession,
                                              TypeOptionOperationTableau) override
    {
        // The refusal comes before the loop, so a refused call has changed no parent at all.
        if (Refuser)
            throw EInvalidOperation(QStringLiteral("refus"));
        for (uint32_t n : AParents) {
            TypeResponsable r = FBase->XiResponsable()->Get(n);
            r.NumeroProfession = AProfession;
            FBase->XiResponsable()->ModifierCS(n, r);
        }
        return {};
    }
    // A test can switch this between two calls on the same registered service, and so try a
    // refused and an accepted deletion on the same data.
    bool Refuser = false;

private:
    TBaseXiOV* FBase;
};

// Turns the outcome of a call into a string that one EXPECT can compare: a fixed word for a
// missing article, the message for any other Exception, and a null string, for which isEmpty() is
// true, when nothing is thrown. Exceptions of other types pass through.
template <class F>
QString RefusListe(F&& AAppel)
{
    try {
        AAppel();
    } catch (const EExceptionArticleInexistant&) {
        // Handlers are tried in order, so this one stands ahead of the general one; placed after
        // it, a test could get the exception's message in place of the fixed word.
        return QStringLiteral("inexistant");
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class ListesSimples : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps its own reference to the transactions beside the one given to the
        // base, so they stay alive until the base has been detached from them in TearDown.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base);
        Professeurs = test::EnregistrerService<IServiceProfesseur>(Liste, CreerPartage<TServiceProfesseursListesEssai>(F.Base));
        Eleves = test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<TServiceElevesListesEssai>(F.Base));
        Eleves->Base = F.Base;
        Parents = test::EnregistrerService<IServiceResponsable>(Liste, CreerPartage<TServiceResponsablesEssai>(F.Base));
    }
    void TearDown() override
    {
        // The services go first, while the base they work on is still whole; the base then lets go
        // of its transactions before the members are destroyed.
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // Must stay the first member: Base is bound to *F.Base during construction, and members are
    // destroyed in reverse order, so the base outlives the list and the transactions.
    test::TBaseEssaiVide F;
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    // These three pointers own nothing. They reach the registered services with their concrete
    // types and must not be used once the list has been emptied.
    TServiceProfesseursListesEssai* Professeurs = nullptr;
    TServiceElevesListesEssai* Eleves = nullptr;
    TServiceResponsablesEssai* Parents = nullptr;
};

TEST_F(ListesSimples, LesTextesCourtsSontCoupesASaTaille)
{
    uint32_t c = 0, m = 0, g = 0;
    // Each text is longer than its field so that the cut shows: the six letters of "Madame" become
    // the five of "Madam", 70 characters become 60 and 30 become 25.
    DonnerServiceCivilite(&Liste)->Creer(QStringLiteral("Madame"), c);
    DonnerServiceModaliteAdmission(&Liste)->Creer(QString(70, QLatin1Char('m')), m);
    DonnerServiceGenreEtablissement(&Liste)->Creer(QString(30, QLatin1Char('g')), g);
    EXPECT_EQ(Base.XiCivilite()->Get(c).Nom.EnChaine(), QStringLiteral("Madam"));
    EXPECT_EQ(Base.XiModaliteAdmission()->Get(m).Libelle.EnChaine(), QString(60, QLatin1Char('m')));
    EXPECT_EQ(Base.XiGenreEtablissement()->Get(g).Libelle.EnChaine(), QString(25, QLatin1Char('g')));
}

TEST_F(ListesSimples, UneCiviliteSansUtilisateurNAppelleNiProfesseursNiEleves)
{
    uint32_t c = 0;
    DonnerServiceCivilite(&Liste)->Creer(QStringLiteral("Dr"), c);
    DonnerServiceCivilite(&Liste)->Supprimer(c);
    EXPECT_FALSE(Base.XiCivilite()->Existe(c));
    // Both services log a civility change even before looking at its result, so two empty logs
    // show that the deletion of an unused civility made no such call.
    EXPECT_TRUE(Professeurs->Journal.isEmpty());
    EXPECT_TRUE(Eleves->Appels.isEmpty());
}

TEST_F(ListesSimples, UneCiviliteUtiliseeDonneLaCiviliteVideASesUtilisateurs)
{
    uint32_t c = 0;
    DonnerServiceCivilite(&Liste)->Creer(QStringLiteral("Dr"), c);
    // The links are written straight to the tables, not through the services, so the logs are
    // still empty when the deletion starts and hold just what it causes.
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TypeRessource r = Base.XiRessource()->Get(prof);
    r.NumeroCivilite = c;
    Base.XiRessource()->ModifierCS(prof, r);
    const uint32_t eleve = F.Eleve(QStringLiteral("Martin"));
    TypeEleve e = Base.XiEleve()->Get(eleve);
    e.NumeroCivilite = c;
    Base.XiEleve()->ModifierCS(eleve, e);

    DonnerServiceCivilite(&Liste)->Supprimer(c);
    EXPECT_FALSE(Base.XiCivilite()->Existe(c));
    // An ASSERT and not an EXPECT, since the next line reads the first journal entry and must not
    // run on an empty journal.
    ASSERT_EQ(Professeurs->Operations(), QStringList{QStringLiteral("ModifierCiviliteDuTableau")});
    EXPECT_TRUE(Professeurs->Journal.front().contains(QString::number(prof)));
    EXPECT_EQ(Eleves->Appels, QStringList{QStringLiteral("Civilite")});
    // The expected value is the number of the civility table's own empty article, not a literal 0.
    EXPECT_EQ(Base.XiEleve()->Get(eleve).NumeroCivilite, Base.XiCivilite()->FNumeroArticleVide);
    EXPECT_EQ(Base.XiRessource()->Get(prof).NumeroCivilite, Base.XiCivilite()->FNumeroArticleVide);
}

// A country, province or place in use is refused, and everything stays as it was.
TEST_F(ListesSimples, UnPaysUneProvinceOuUnLieuUtiliseEstRefuseSansRienChanger)
{
    uint32_t pays = 0, province = 0, lieu = 0;
    DonnerServicePays(&Liste)->Creer(QStringLiteral("France"), QStringLiteral("française"), QStringLiteral("FR"), pays);
    DonnerServiceProvince(&Liste)->Creer(QStringLiteral("Bretagne"), province);
    DonnerServiceLieu(&Liste)->Creer(QStringLiteral("Rennes"), pays, lieu);
    const uint32_t eleve = F.Eleve(QStringLiteral("Martin"));
    TypeEleve e = Base.XiEleve()->Get(eleve);
    // Completes a chain of uses: the student's birth refers to the place, the place to the
    // country, and the address to the province. Each of the three articles therefore has one user
    // when its deletion is tried.
    e.InfoNaissance.NumeroLieu = lieu;
    e.Adresse.NumeroProvince = province;
    Base.XiEleve()->ModifierCS(eleve, e);

    struct Cas
    {
        const char* Nom;
        std::function<void()> Supprimer;
        std::function<bool()> Existe;
    };
    const std::vector<Cas> cas = {
        {"pays", [&] { DonnerServicePays(&Liste)->Supprimer(pays); }, [&] { return Base.XiPays()->Existe(pays); }},
        {"province", [&] { DonnerServiceProvince(&Liste)->Supprimer(province); },
         [&] { return Base.XiProvince()->Existe(province); }},
        {"lieu", [&] { DonnerServiceLieu(&Liste)->Supprimer(lieu); }, [&] { return Base.XiLieu()->Existe(lieu); }},
    };
    // All three deletions must give the same message. The country is tried first, while the place
    // that uses it still exists, and the trace names the row that fails.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RefusListe(c.Supprimer), TResultatBaseSuppressionElementImpossible().GetStrMessage());
        EXPECT_TRUE(c.Existe());
    }
    // The records that point to the refused articles are checked too, as a deletion could fail
    // after having already cleared the links.
    EXPECT_EQ(Base.XiLieu()->Get(lieu).NumeroPays, pays);
    EXPECT_EQ(Base.XiEleve()->Get(eleve).InfoNaissance.NumeroLieu, lieu);
    // 9999 is no country created here: a missing article gives a different outcome from one in
    // use.
    EXPECT_EQ(RefusListe([&] { DonnerServicePays(&Liste)->Supprimer(9999); }), QStringLiteral("inexistant"));
}

TEST_F(ListesSimples, UnLieuAcceptLePays0EtRefuseUnPaysInconnu)
{
    uint32_t lieu = 0;
    // Country 0 stands for no country and is accepted; 4242 is looked up and must exist.
    DonnerServiceLieu(&Liste)->Creer(QStringLiteral("Ailleurs"), 0, lieu);
    EXPECT_EQ(Base.XiLieu()->Get(lieu).NumeroPays, 0u);
    // Counted after the first creation, so an equal count later shows that the refused creation
    // left no record behind.
    const uint32_t avant = Base.XiLieu()->NombreArticles();
    uint32_t autre = 0;
    EXPECT_EQ(RefusListe([&] { DonnerServiceLieu(&Liste)->Creer(QStringLiteral("Nulle part"), 4242, autre); }),
              QStringLiteral("inexistant"));
    EXPECT_EQ(Base.XiLieu()->NombreArticles(), avant);
    EXPECT_EQ(RefusListe([&] { DonnerServiceLieu(&Liste)->ModifierPays(lieu, 4242); }), QStringLiteral("inexistant"));
}

TEST_F(ListesSimples, UneProfessionSupprimeeLaisseSesParentsSansProfessionOuResteSiLeServiceRefuse)
{
    uint32_t p = 0;
    DonnerServiceProfession(&Liste)->Creer(QStringLiteral("Boulanger"), p);
    TypeResponsable r;
    Base.XiResponsable()->InitialiserArticle(r);
    r.Nom = QStringLiteral("Durand");
    r.NumeroProfession = p;
    // The parent is created directly in its table and refers to the profession, which makes the
    // deletion call the parent service.
    const uint32_t parent = Base.XiResponsable()->CreerCS(r);

    Parents->Refuser = true;
    // The exception of the parent service must come out of the deletion, and the profession must
    // survive it. The same deletion is then repeated with the refusal off, on unchanged data.
    EXPECT_FALSE(RefusListe([&] { DonnerServiceProfession(&Liste)->Supprimer(p); }).isEmpty());
    EXPECT_TRUE(Base.XiProfession()->Existe(p));
    Parents->Refuser = false;
    DonnerServiceProfession(&Liste)->Supprimer(p);
    EXPECT_FALSE(Base.XiProfession()->Existe(p));
    EXPECT_EQ(Base.XiResponsable()->Get(parent).NumeroProfession, 0u);
}

// Array deletions open no enclosing transaction: the elements before a failure stay deleted.
TEST_F(ListesSimples, UneSuppressionEnTableauGardeCeQuiEstFaitAvantLEchec)
{
    uint32_t a = 0, b = 0;
    DonnerServiceProfession(&Liste)->Creer(QStringLiteral("A"), a);
    DonnerServiceProfession(&Liste)->Creer(QStringLiteral("B"), b);
    // The unknown 9999 stands between two valid numbers: a is already gone when it fails and b is
    // not reached, even with OOT_AnnulerSiErreur.
    EXPECT_ANY_THROW(DonnerServiceProfession(&Liste)->SupprimerTableau({a, 9999, b},
                                                                       TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    EXPECT_FALSE(Base.XiProfession()->Existe(a));
    EXPECT_TRUE(Base.XiProfession()->Existe(b));
}

TEST_F(ListesSimples, LesIncompatibilitesSontDesPairesMiroirs)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths")), eps = F.Matiere(QStringLiteral("EPS"));
    IPtr<IServiceIncompatibiliteMatieres> s = Liste.DonnerInterface<IServiceIncompatibiliteMatieres>();
    const uint32_t avant = Base.XiRelationMatieres()->NombreArticles();
    uint32_t soi = 0, paire = 0;
    // A subject incompatible with itself is its own mirror and adds one record; the pair maths and
    // EPS adds two, one for each direction, hence avant + 1 and then avant + 3.
    s->Creer(maths, maths, soi);
    EXPECT_EQ(Base.XiRelationMatieres()->NombreArticles(), avant + 1);
    s->Creer(maths, eps, paire);
    EXPECT_EQ(Base.XiRelationMatieres()->NombreArticles(), avant + 3);

    s->Supprimer(paire);   // the mirror goes too
    EXPECT_EQ(Base.XiRelationMatieres()->NombreArticles(), avant + 1);
    // The pair was removed with its mirror just above, so neither direction is left: the call is
    // refused and the count does not move. The maths record is still there and can be made
    // compatible next.
    EXPECT_EQ(RefusListe([&] { s->RendreCompatible(eps, maths); }), TResultatBaseSuppressionImpossible().GetStrMessage());
    EXPECT_EQ(Base.XiRelationMatieres()->NombreArticles(), avant + 1);
    s->RendreCompatible(maths, maths);
    EXPECT_EQ(Base.XiRelationMatieres()->NombreArticles(), avant);
}

TEST_F(ListesSimples, LaValeurDUnePublicationGardeOuRemplaceSonDefaut)
{
    IPtr<IServicePublicationSurInternet> s = Liste.DonnerInterface<IServicePublicationSurInternet>();
    uint32_t n = 0;
    s->Creer(0, QStringLiteral("Titre"), 1, QStringLiteral("A"), TypeHttpVariable::TypeHttpString, n, true, false);
    struct Cas
    {
        QString Valeur;
        bool Modifie;
        QString Attendue, DefautAttendu;
    };
    const std::vector<Cas> cas = {
        {QStringLiteral("B"), true, QStringLiteral("B"), QStringLiteral("A")},    // a user's change keeps the default
        {QStringLiteral("C"), false, QStringLiteral("C"), QStringLiteral("C")},   // otherwise it becomes the default
    };
    // The rows share one article and depend on their order. It starts with value and default A;
    // the first row gives B with default A, the second gives C for both and leaves Modifie false,
    // which the checks after the loop rely on.
    for (const Cas& c : cas) {
        s->ModifierValeur(n, c.Valeur, c.Modifie);
        const TypePublicationSurInternet p = Base.XiPublicationSurInternet()->Get(n);
        EXPECT_EQ(p.Valeur, c.Attendue);
        EXPECT_EQ(p.ValeurParDefaut, c.DefautAttendu);
        EXPECT_EQ(p.Modifie, c.Modifie);
    }
    // A change of Modifie alone without a change of Publie is ignored.
    s->ModifierPublie(n, true, true);
    EXPECT_FALSE(Base.XiPublicationSurInternet()->Get(n).Modifie);
    // Publie really goes from true to false here, so this time the Modifie given with it is
    // stored.
    s->ModifierPublie(n, false, true);
    EXPECT_TRUE(Base.XiPublicationSurInternet()->Get(n).Modifie);
}

TEST_F(ListesSimples, UneSousFamilleExigeSaFamilleEtPartAvecSesAffectations)
{
    uint32_t sf = 0;
    // Unlike the country of a place, family 0 is not taken as "none": a sub-family needs an
    // existing family.
    EXPECT_EQ(RefusListe([&] { DonnerServiceSousFamille(&Liste)->Creer(QStringLiteral("X"), 0, sf); }),
              QStringLiteral("inexistant"));
    TypeFamille f;
    Base.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Niveaux");
    const uint32_t famille = Base.XiFamille()->CreerCS(f);
    DonnerServiceSousFamille(&Liste)->Creer(QStringLiteral("Seconde"), famille, sf);
    TypeRelationFamille r;
    r.NumeroElement = F.Matiere(QStringLiteral("Maths"));
    r.NumeroFamille = famille;
    r.NumeroSousFamille = sf;
    // Ties the subject to the sub-family, so that the deletion has an assignment to take along.
    const uint32_t relation = Base.XiRelationFamille()->CreerCS(r);
    DonnerServiceSousFamille(&Liste)->Supprimer(sf);
    EXPECT_FALSE(Base.XiSousFamille()->Existe(sf));
    EXPECT_FALSE(Base.XiRelationFamille()->Existe(relation));
}

TEST_F(ListesSimples, LeRecepteurWebRepondSucces)
{
    // A null result is how the receiver reports success.
    EXPECT_EQ(Liste.DonnerInterface<IServicePointNet>()->TraiterSaisiesNet(QStringLiteral("<x/>"), {}), nullptr);
}

} // namespace
} // namespace orv
