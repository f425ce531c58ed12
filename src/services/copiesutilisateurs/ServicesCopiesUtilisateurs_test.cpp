// The copies of users and groups in a timetable base built here, against a users base built
// here: synchronisation by number, by name and by login, the hand-over of a copy's data, and
// the deletions that references refuse.

#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "services/copiesutilisateurs/OperationsCopiesUtilisateurs.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/TypeVersion.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "platform/rtl/Exception.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

// The subjects' hand-over refuses the articles it is told to, moves the others.
class TServiceMatiereEssai : public TObjetInterfacable, public virtual IServiceMatiere
{
public:
    explicit TServiceMatiereEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere)
    uint32_t Creer(const QString&, const QString&) override { return 0; }
    // Writes the new owner straight into the table and skips the refused subjects without raising.
    // The code under test can thus learn of the refusal only from what the old copy still owns.
    IPtr<IResultat> ModifierProprioTableau(const TNumeros& AMatieres, uint32_t AProprietaire, TOption) override
    {
        for (uint32_t m : AMatieres) {
            if (Refusees.count(m))
                continue;
            TypeMatiere matiere = FBase->XiMatiere()->Get(m);
            matiere.Proprietaire = AProprietaire;
            FBase->XiMatiere()->ModifierCS(m, matiere);
        }
        return {};
    }
    // Numbers of the subjects to refuse, filled and cleared by the test between two hand-overs.
    std::set<uint32_t> Refusees;

private:
    TBaseXiOV* FBase;
};

// The calendars' hand-over raises as a whole when told to.
class TServiceCalendrierEssai : public TObjetInterfacable, public virtual IServiceCalendrier
{
public:
    explicit TServiceCalendrierEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCalendrier)
    void Creer(const QString&, uint32_t, bool, uint32_t&) override {}
    IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& ACalendriers, uint32_t AProprietaire, TOption) override
    {
        if (Refuser)
            throw Exception(QStringLiteral("refusé"));
        for (uint32_t c : ACalendriers) {
            TypeCalendrier calendrier = FBase->XiCalendrier()->Get(c);
            calendrier.Proprietaire = AProprietaire;
            FBase->XiCalendrier()->ModifierCS(c, calendrier);
        }
        return {};
    }
    bool Refuser = false;

private:
    TBaseXiOV* FBase;
};

class CopiesUtilisateurs : public ::testing::Test
{
protected:
    // Only the services under test and two neighbours are registered. The hand-over still runs
    // over its other kinds, because it asks for a service only when the copy owns an article of
    // that kind.
    void SetUp() override
    {
        // The base gets a transaction object before any service is used, so the synchronisation
        // takes its transactional path and a failed deletion can be rolled back.
        Transactions = CreerPartage<test::TBaseTransEssai>(B);
        TSetupBaseXi::SetBaseTrans(B, IPtr<IBaseTrans>(Transactions.get()));
        // The source is two lambdas over the fixture's users base, read at each synchronisation,
        // so users added or removed by a test are seen at the next call.
        CreerServicesCopiesUtilisateurs(&Liste, nullptr, B, {},
                                        {[this] { return U.Base.get(); }, [this] { return U.Profil; }});
        Matieres = test::EnregistrerService<IServiceMatiere>(Liste, CreerPartage<TServiceMatiereEssai>(B));
        Calendriers = test::EnregistrerService<IServiceCalendrier>(Liste, CreerPartage<TServiceCalendrierEssai>(B));
        Profs = U.Groupe(QStringLiteral("Professeurs"), TypeGenreAutorisation::GA_Modif,
                         DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
        // The supervisor is given a group on purpose: his copy must end up without one because he
        // is a super user, not because he lacks an assignment.
        U.Affecter(U.Superviseur, U.Administration, U.Profil);
    }
    void TearDown() override
    {
        // The services are released while the base still has its transactions, which are detached
        // afterwards.
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(B, nullptr);
    }

    void Synchroniser(TypeVersion AVersion = TypeVersion::FaireVersion(9, 0, 0, 0))
    {
        DonnerServiceAdministreUtilisateur(&Liste)->Synchroniser(AVersion);
    }
    TXiCopieUtilisateur* Copies() const { return B->XiCopieUtilisateur(); }
    TXiCopieGroupeUtilisateur* CopiesGroupes() const { return B->XiCopieGroupeUtilisateur(); }
    // Gives 0 when no copy carries this user's number, hence the checks against 0 in the tests
    // before the copy is read.
    uint32_t CopieDe(uint32_t AUtilisateur) const { return Copies()->GetCopieUtilisateurDeNoOriginal(AUtilisateur); }
    void Renommer(uint32_t AUtilisateur, const QString& ANom)
    {
        TypeUtilisateur u = U.Utilisateurs()->Get(AUtilisateur);
        u.NomUtilisateur = ANom;
        U.Utilisateurs()->ModifierCS(AUtilisateur, u);
    }
    // Goes through the service, as a client would. The default original of 0 gives a detached
    // copy, which the synchronisation can attach by name or by login.
    uint32_t UneCopie(const QString& ANom, uint32_t AOriginal = 0)
    {
        uint32_t n = 0;
        DonnerServiceCopieUtilisateur(&Liste)->Creer(AOriginal, ANom, n);
        return n;
    }
    uint32_t UneMatiere(const QString& ALibelle, uint32_t AProprietaire)
    {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Proprietaire = AProprietaire;
        return B->XiMatiere()->CreerCS(m);
    }

    // F must stay declared before B, since members are initialised in order and B takes its value
    // from F.
    test::TBaseEssaiVide F;
    TBaseXiOV* B = F.Base;
    test::TBaseUtilisateursEssai U;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TServiceMatiereEssai* Matieres = nullptr;
    TServiceCalendrierEssai* Calendriers = nullptr;
    uint32_t Profs = 0;
};

// The number ties the copy to its user. After the renaming no copy bears the new name, so a match
// by name would create a second copy and leave the subject with the first.
TEST_F(CopiesUtilisateurs, UnUtilisateurRenommeGardeSaCopie)
{
    const uint32_t dupont = U.Utilisateur(QStringLiteral("dupont"), Profs);
    Synchroniser();
    const uint32_t copie = CopieDe(dupont);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Copies()->Get(copie).Nom, QStringLiteral("dupont"));
    // The user copy must hold the number of the group's copy, not that of the group in the users
    // base.
    const uint32_t copieProfs = CopiesGroupes()->GetCopieGroupeUtilisateurDeNoOriginal(Profs);
    ASSERT_NE(copieProfs, 0u);
    EXPECT_EQ(Copies()->Get(copie).NoCopieGroupe, copieProfs);
    const uint32_t matiere = UneMatiere(QStringLiteral("Chimie"), copie);

    Renommer(dupont, QStringLiteral("Jean Dupont"));
    Synchroniser();
    EXPECT_EQ(CopieDe(dupont), copie);
    EXPECT_EQ(Copies()->Get(copie).Nom, QStringLiteral("Jean Dupont"));
    EXPECT_EQ(B->XiMatiere()->Get(matiere).Proprietaire, copie);
    // Synchronising again changes nothing.
    const uint32_t nombre = Copies()->NombreArticles();
    // The count would grow if a second run failed to recognise the copies made by the first.
    Synchroniser();
    EXPECT_EQ(Copies()->NombreArticles(), nombre);
}

TEST_F(CopiesUtilisateurs, LaCopieDuSuperviseurNAPasDeGroupe)
{
    Synchroniser();
    const uint32_t copie = CopieDe(U.Superviseur);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Copies()->Get(copie).NoCopieGroupe, 0u);
    // The group he is assigned to has its copy all the same.
    EXPECT_NE(CopiesGroupes()->GetCopieGroupeUtilisateurDeNoOriginal(U.Administration), 0u);
}

TEST_F(CopiesUtilisateurs, UnUtilisateurSupprimeLaisseUneCopieDetacheeQueReprendUnHomonyme)
{
    // Created without a group and assigned on the next line, so that the assignment's number is
    // known and can be destroyed before the user and the group.
    const uint32_t martin = U.Utilisateur(QStringLiteral("martin"));
    const uint32_t affectation = U.Affecter(martin, Profs, U.Profil);
    Synchroniser();
    const uint32_t copie = CopieDe(martin);
    const uint32_t matiere = UneMatiere(QStringLiteral("Latin"), copie);
    U.Affectations()->DetruireCS(affectation);
    U.Utilisateurs()->DetruireCS(martin);
    U.Groupes()->DetruireCS(Profs);
    // Looked up before the synchronisation that detaches it, and by name, which detaching leaves
    // unchanged.
    const uint32_t copieProfs = CopiesGroupes()->GetCopieGroupeUtilisateurDeNom(QStringLiteral("Professeurs"));
    Synchroniser();
    ASSERT_TRUE(Copies()->Existe(copie));
    // Detaching clears the original only. The copy keeps its number, so the subject still has a
    // valid owner.
    EXPECT_EQ(Copies()->Get(copie).NoOriginal, 0u);
    EXPECT_EQ(B->XiMatiere()->Get(matiere).Proprietaire, copie);
    // The group copy stays too, detached.
    ASSERT_TRUE(CopiesGroupes()->Existe(copieProfs));
    EXPECT_EQ(CopiesGroupes()->Get(copieProfs).NoOriginal, 0u);

    // The new user is found by name because the detached copy no longer carries an original.
    const uint32_t nouveau = U.Utilisateur(QStringLiteral("martin"));
    Synchroniser();
    EXPECT_EQ(CopieDe(nouveau), copie);
    // The old copy had kept its group, since the group's copy still exists. Taking it over clears
    // the link, as the new user has no assignment.
    EXPECT_EQ(Copies()->Get(copie).NoCopieGroupe, 0u);
}

TEST_F(CopiesUtilisateurs, UneBaseAncienneRetrouveSesCopiesParLeLogin)
{
    const uint32_t copie = UneCopie(QStringLiteral("DURAND"));
    TypeUtilisateur u;
    u.NomUtilisateur = QStringLiteral("Paul Durand");
    u.LoginUtilisateur.Affecter(QStringLiteral("durand"));
    const uint32_t durand = U.CreerUtilisateur(u);

    Synchroniser(TypeVersion::FaireVersion(7, 9, 9, 9));
    EXPECT_EQ(CopieDe(durand), copie);
    // Found by login, the copy takes the user's name, so later synchronisations find a number and
    // a name that agree.
    EXPECT_EQ(Copies()->Get(copie).Nom, QStringLiteral("Paul Durand"));
}

TEST_F(CopiesUtilisateurs, UneBaseRecenteNeCherchePasParLeLogin)
{
    const uint32_t copie = UneCopie(QStringLiteral("DURAND"));
    TypeUtilisateur u;
    u.NomUtilisateur = QStringLiteral("Paul Durand");
    u.LoginUtilisateur.Affecter(QStringLiteral("durand"));
    const uint32_t durand = U.CreerUtilisateur(u);

    Synchroniser();
    EXPECT_NE(CopieDe(durand), copie);
    // The old copy has no original and no group to clear, so the synchronisation leaves it exactly
    // as it was.
    EXPECT_EQ(Copies()->Get(copie).Nom, QStringLiteral("DURAND"));
}

TEST_F(CopiesUtilisateurs, UnTransfertRefuseEnPartieGardeCeQuiABouge)
{
    const uint32_t ancien = UneCopie(QStringLiteral("Ancien"));
    const uint32_t nouveau = UneCopie(QStringLiteral("Nouveau"));
    const uint32_t gardee = UneMatiere(QStringLiteral("Gardée"), ancien);
    const uint32_t cedee = UneMatiere(QStringLiteral("Cédée"), ancien);
    TypeCalendrier c;
    B->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Calendrier");
    c.Proprietaire = ancien;
    const uint32_t calendrier = B->XiCalendrier()->CreerCS(c);
    // One of the two subjects is refused, so the first hand-over moves the other subject and the
    // calendar, then raises at its closing query.
    Matieres->Refusees.insert(gardee);

    // Caught by hand rather than with EXPECT_THROW, because the message has to be that of the
    // closing query and not of some other failure.
    try {
        DonnerServiceCopieUtilisateur(&Liste)->TransfererLesDonneesProprietairesA(ancien, nouveau);
        FAIL() << "the hand-over should be refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Modification impossible"))) << e.Message().toStdString();
    }
    EXPECT_EQ(B->XiMatiere()->Get(gardee).Proprietaire, ancien);
    EXPECT_EQ(B->XiMatiere()->Get(cedee).Proprietaire, nouveau);
    EXPECT_EQ(B->XiCalendrier()->Get(calendrier).Proprietaire, nouveau);

    // A kind that raises does not stop the kinds after it.
    Matieres->Refusees.clear();
    Calendriers->Refuser = true;
    // The calendar moved in the first round, so it is given back to the old copy for the second.
    // The variable still holds the fields it was created with.
    c.Proprietaire = ancien;
    B->XiCalendrier()->ModifierCS(calendrier, c);
    // The calendars' exception is swallowed along the way; the one seen here comes from the end,
    // where the old copy still owns the calendar. The subject refused earlier moves this time.
    EXPECT_THROW(DonnerServiceCopieUtilisateur(&Liste)->TransfererLesDonneesProprietairesA(ancien, nouveau), Exception);
    EXPECT_EQ(B->XiMatiere()->Get(gardee).Proprietaire, nouveau);
    EXPECT_EQ(B->XiCalendrier()->Get(calendrier).Proprietaire, ancien);

    Calendriers->Refuser = false;
    // The third call has just the calendar left to move and must not raise, which shows that an
    // interrupted hand-over can be resumed.
    DonnerServiceCopieUtilisateur(&Liste)->TransfererLesDonneesProprietairesA(ancien, nouveau);
    EXPECT_EQ(B->XiCalendrier()->Get(calendrier).Proprietaire, nouveau);
}

TEST_F(CopiesUtilisateurs, SupprimerUneCopieEnleveSesProtectionsEnUneTransaction)
{
    // Registers the resource services, since the deletion removes the resource protection through
    // them. No booking-request service is registered, and the first attempt counts on that.
    CreerServicesRessources(&Liste, nullptr, B);
    const uint32_t copie = UneCopie(QStringLiteral("Partant"));
    const uint32_t salle = F.Salle(QStringLiteral("Salle 12"));
    TypeProtectionRessource p;
    B->XiProtectionRessource()->InitialiserArticle(p);
    p.GenreRessource = TypeGenreRessource::Salle;
    p.NumeroRessource = salle;
    p.Administre = {TypeGenreAdministre::User, copie};
    const uint32_t protection = B->XiProtectionRessource()->CreerCS(p);

    // A recipient relation whose service is missing: the deletion fails and everything stays.
    TypeDemandeReservation demande;
    B->XiDemandeReservation()->InitialiserArticle(demande);
    demande.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
    // The requester is another copy, so the copy being deleted is tied to the request only as its
    // recipient, a reference that deletion removes rather than refuses.
    demande.NumeroDemandeur = UneCopie(QStringLiteral("Demandeur"));
    TypeRelationDemandeReservationDestinataire d;
    B->XiRelationDemandeReservationDestinataire()->InitialiserArticle(d);
    d.NumeroDemandeReservation = B->XiDemandeReservation()->CreerCS(demande);
    d.Destinataire = {TypeGenreAdministre::User, copie};
    const uint32_t destinataire = B->XiRelationDemandeReservationDestinataire()->CreerCS(d);
    // The protection is removed before the missing booking service is noticed. Finding it again
    // below proves that the rollback restored it, not that the deletion stopped early.
    EXPECT_FALSE(SupprimerCopieUtilisateur(&Liste, copie));
    EXPECT_TRUE(Copies()->Existe(copie));
    EXPECT_TRUE(B->XiProtectionRessource()->Existe(protection));

    // With the relation gone the recipient list is empty, the missing service is not asked for,
    // and the same deletion goes through.
    B->XiRelationDemandeReservationDestinataire()->DetruireCS(destinataire);
    EXPECT_TRUE(SupprimerCopieUtilisateur(&Liste, copie));
    EXPECT_FALSE(Copies()->Existe(copie));
    EXPECT_FALSE(B->XiProtectionRessource()->Existe(protection));
}

TEST_F(CopiesUtilisateurs, UneCopieReferenceeNeSeSupprimePas)
{
    const uint32_t copie = UneCopie(QStringLiteral("Propriétaire"));
    // Owning a subject is enough to refuse the deletion; unlike a protection, it isn't removed
    // with the copy.
    UneMatiere(QStringLiteral("Possédée"), copie);
    EXPECT_THROW(DonnerServiceCopieUtilisateur(&Liste)->Supprimer(copie), Exception);
    EXPECT_TRUE(Copies()->Existe(copie));
    // A number that names no copy raises too, rather than passing for a deletion already done.
    EXPECT_THROW(DonnerServiceCopieUtilisateur(&Liste)->Supprimer(9999), Exception);
}

TEST_F(CopiesUtilisateurs, UneCopieDeGroupeReferenceeEstRefuseeSansMessage)
{
    uint32_t groupe = 0;
    DonnerServiceCopieGroupeUtilisateur(&Liste)->Creer(0, QStringLiteral("Surveillants"), groupe);
    // The service's Creer takes no group, so the membership is written straight into the table.
    const uint32_t membre = UneCopie(QStringLiteral("Membre"));
    TypeCopieUtilisateur m = Copies()->Get(membre);
    m.NoCopieGroupe = groupe;
    Copies()->ModifierCS(membre, m);

    // The client operation turns the service's exception into false, where calling Supprimer
    // directly would raise.
    EXPECT_FALSE(SupprimerCopieGroupeUtilisateur(&Liste, groupe));
    EXPECT_TRUE(CopiesGroupes()->Existe(groupe));
    // Having a member blocks the deletion only; the group copy can still be renamed.
    DonnerServiceCopieGroupeUtilisateur(&Liste)->ModifierNom(groupe, QStringLiteral("Vie scolaire"));
    EXPECT_EQ(CopiesGroupes()->Get(groupe).Nom, QStringLiteral("Vie scolaire"));

    // Once its only member has left, the same group copy can be deleted.
    m.NoCopieGroupe = 0;
    Copies()->ModifierCS(membre, m);
    EXPECT_TRUE(SupprimerCopieGroupeUtilisateur(&Liste, groupe));
    EXPECT_FALSE(CopiesGroupes()->Existe(groupe));
}

} // namespace
} // namespace orv
