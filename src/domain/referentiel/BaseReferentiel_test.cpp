// The reference tables and the parameter blocks in an in-memory base, as the timetable base
// will hold them: references declared by the base, changes undone by a base transaction, block
// changes published through the base's publisher.

#include "data/testing/BaseXiEssai.h"
#include "data/basexi/PublisherBaseXi.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Test base with the real tables and parameter blocks. It builds nothing in its constructor: the
// two overrides below fill it, and the tests reach the results through the public pointers. Those
// pointers own nothing, since AjouterTable receives the owning handle, so they are valid no longer
// than the base itself.
class TBaseReferentielEssai : public TBaseXi
{
public:
    TBaseReferentielEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte) : TBaseXi(ARang), FConnecte(AConnecte) {}

    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutsEns = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiPays* Pays = nullptr;
    TXiLieu* Lieux = nullptr;
    TXiSite* Sites = nullptr;
    TXiCalendrier* Calendriers = nullptr;
    TXiStatutProfesseur* Statuts = nullptr;

protected:
    void InstancierParametresBase() override
    {
        // AjouterParametresBase hands back a more general pointer, so each result is cast to the
        // type just created on the same statement. Cast type and created type must stay the same,
        // because static_cast checks nothing at run time.
        Temps = static_cast<TParametresTemps*>(
            AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(
            AjouterParametresBase(Creer<TParametresConfiguration>()));
        StatutsEns = static_cast<TParametresStatutProfesseur*>(
            AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    void InstancierTables() override
    {
        // Each table after those it points to.
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        Pays = AjouterTable(FairePossede<TXiPays>());
        // Pays is passed by value as a pointer, so it must already be assigned: with these two
        // lines swapped, the places would receive the null the member starts with.
        Lieux = AjouterTable(FairePossede<TXiLieu>(Pays));
        AjouterTable(FairePossede<TXiCivilite>());
        AjouterTable(FairePossede<TXiModaliteAdmission>());
        AjouterTable(FairePossede<TXiProvince>());
        AjouterTable(FairePossede<TXiProfession>());
        AjouterTable(FairePossede<TXiLienParente>());
        Sites = AjouterTable(FairePossede<TXiSite>());
        // The calendars need the copies for two things: to check their owner and to propose the
        // connected user's copy as owner of a new calendar.
        Calendriers = AjouterTable(FairePossede<TXiCalendrier>(Copies));
        Statuts = AjouterTable(FairePossede<TXiStatutProfesseur>());
        // Runs after the last AjouterTable, so that a table added above is covered without a line
        // of its own here.
        for (int32_t i = 0; i < NombreTables(); ++i)
            NumeroterIdents(*Table(i));
    }

private:
    IGestionUtilisateurConnecte* FConnecte;
};

class BaseReferentiel : public ::testing::Test
{
protected:
    // The order matters: the connected user exists before the base because the tables receive it
    // while the base is being made, and the transaction object is built on the finished base.
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FBase = TBaseXi::CreerBase<TBaseReferentielEssai>(0, FConnecte.get());
        FTrans = CreerPartage<test::TBaseTransEssai>(FBase.get());
        TSetupBaseXi::SetBaseTrans(FBase.get(), IPtr<IBaseTrans>(FTrans.get()));
        // The blocks get their initial values here; the checks on Configuration and StatutsEns in
        // the last test read them without setting anything first.
        for (int32_t i = 0; i < FBase->NombreParametresBase(); ++i)
            FBase->ParametresBase(i)->Initialiser();
    }
    // The base and the test transaction refer to each other, so the link is cut before the members
    // go. They are destroyed in reverse order of declaration: FTrans, then FBase, then FConnecte.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr); }

    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TBaseReferentielEssai> FBase;
    IPtr<test::TBaseTransEssai> FTrans;
};

// Subscriber that keeps the date of each notification in order of arrival, so a test can check how
// many came as well as what they carried.
class TAbonnePremiereDate
{
public:
    // The cast from void* is unchecked: this method may be subscribed just to a key whose
    // notification passes a TDateTime.
    void Recevoir(TPublisher*, const QStringList&, void* AArg) { Dates.append(static_cast<TDateTime*>(AArg)->Valeur()); }
    QList<double> Dates;
};

} // namespace

TEST_F(BaseReferentiel, TablesEtReferencesDeLaBase)
{
    // Twelve is the number of AjouterTable calls in InstancierTables; a table added or removed
    // there changes this figure.
    EXPECT_EQ(FBase->NombreTables(), 12);
    EXPECT_EQ(FBase->DonnerTable<TXiSite>(), FBase->Sites);
    EXPECT_EQ(FBase->DonnerTable<TXiStatutProfesseur>(), FBase->Statuts);

    // The base declared the references: a place needs an existing country, a copy that owns a
    // calendar cannot go.
    TypeLieu nullePart{0, 9, QStringLiteral("Nulle part")};
    EXPECT_THROW(FBase->Lieux->CreerCS(nullePart), EExceptionReferencementInvalide);
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = FBase->Copies->CreerCS(alice);
    // Must come before InitialiserArticle, which reads the connected number at that moment: 12
    // leads to the copy whose NoOriginal is 12, and that copy becomes the owner. With the number
    // left at 0 the calendar would have no owner and the deletion below would not be refused.
    FConnecte->Numero = 12;
    TypeCalendrier c;
    FBase->Calendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Année");
    FBase->Calendriers->CreerCS(c);
    EXPECT_THROW(FBase->Copies->DetruireCS(copie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(BaseReferentiel, TransactionAnnuleeRestaureLesTables)
{
    TypeSite s;
    FBase->Sites->InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QStringLiteral("Nord"));
    // Created before the transaction opens, so the rollback must leave this site in place and undo
    // just what follows.
    const uint32_t nord = FBase->Sites->CreerCS(s);

    IPtr<ITransactionBase> t = FBase->CreerTransaction(false);
    s.EstParDefaut = true;
    FBase->Sites->ModifierCS(nord, s);
    TypeStatutProfesseur statut;
    FBase->Statuts->InitialiserArticle(statut);
    statut.Nom = TypeChaineCourte<30>(QStringLiteral("PEG"));
    FBase->Statuts->CreerCS(statut);
    // Shows that the change was in force before the rollback; without this check, the 0 expected
    // afterwards would also be met by a modification that never took effect.
    EXPECT_EQ(FBase->Sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), nord);
    t->Rollback();

    EXPECT_EQ(FBase->Sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), 0u);
    EXPECT_EQ(FBase->Statuts->NombreArticles(), 0u);
    // The search by name goes beyond the article count: it also fails if the rollback removed the
    // article but left its name findable.
    EXPECT_EQ(FBase->Statuts->NumeroArticleDeNom(TypeChaineCourte<30>(QStringLiteral("PEG"))), 0u);
}

TEST_F(BaseReferentiel, BlocsPubliesParLaBase)
{
    TAbonnePremiereDate abonne;
    // The callback holds the address of a local object, so it must be unsubscribed before the test
    // ends. The call at the end repeats the same callback, block, key and operation to name the
    // same subscription.
    const auto rappel = TypeCallbackNotification::De<&TAbonnePremiereDate::Recevoir>(&abonne);
    ASSERT_TRUE(FBase->Publisher()->GestionAbonnementParametreBase(true, rappel, FBase->Temps,
                                                                     TParametresTemps::ClePremiereDate(),
                                                                     TypeOperation::cNotifApresModification));
    const TDateTime lundi = EncodeDate(2024, 9, 2);
    FBase->Temps->SetPremiereDate(lundi);
    // Sets the date already held, which must publish nothing. The next call changes another
    // property, not covered by the subscribed key. Three calls thus leave a single date in the
    // list.
    FBase->Temps->SetPremiereDate(lundi);
    FBase->Temps->SetPlacesParJour(24);
    EXPECT_EQ(abonne.Dates, QList<double>{lundi.Valeur()});
    FBase->Publisher()->GestionAbonnementParametreBase(false, rappel, FBase->Temps, TParametresTemps::ClePremiereDate(),
                                                       TypeOperation::cNotifApresModification);

    // The blocks of a new base, with no link to a stored base: handled locally.
    EXPECT_EQ(FBase->Temps->PlacesParSemaine(), 144u);
    EXPECT_EQ(FBase->Configuration->FIndicatifSMSDefaut, QStringLiteral("33"));
    EXPECT_EQ(FBase->StatutsEns->SeuilHSA(), 143500);
}
