// The users-of-the-base display driven offscreen over a timetable base open beside the users
// file, with the services of its copies of users and a settings-file service that answers as
// the test says: the order and greying of the rows, the hints, the context menu for each
// selection, the deletion of a detached copy and the alerts of a reset.

#include "app/testing/AdministrationEssai.h"
#include "app/administration/FicheGestionConflitsBase.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/serialisation/Resultat.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/ServiceFichierParametreUtilisateur.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace orv {
namespace {

// The settings-file service answering what the test sets, recording the idents it was asked.
class TFichierParametresEssai : public TServicesBase, public virtual IServiceFichierParametreUtilisateur
{
public:
    TFichierParametresEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServicesBase(AListe, ABase) {}
    ORV_INTERFACES(TServicesBase, IServiceFichierParametreUtilisateur)

    IPtr<IResultat> SupprimerFichierParametreUtilisateur(uint32_t AIdent, bool& AConnecte, bool& AInexistant) override
    {
        // Recorded before the answer is worked out, so a call that ends in a refusal or an error
        // counts too.
        Idents << AIdent;
        AConnecte = Connecte;
        AInexistant = Inexistant;
        // An empty Erreur gives a null result, which stands for success; the two flags are set in
        // either case.
        return Erreur.isEmpty() ? IPtr<IResultat>() : IPtr<IResultat>(CreerPartage<TErreur>(Erreur));
    }
    IPtr<IResultat> SupprimerFichierParametreImpression(uint32_t AIdent, bool& AConnecte, bool& AInexistant) override
    {
        // Both kinds of deletion share the same answers and the same Idents list, so a test can't
        // tell them apart from the record.
        return SupprimerFichierParametreUtilisateur(AIdent, AConnecte, AInexistant);
    }

    bool Connecte = false;
    bool Inexistant = false;
    QString Erreur;
    QList<uint32_t> Idents;

protected:
    void DefinirProxies() override
    {
        EnregistrerProxy(IServiceFichierParametreUtilisateur::IID, CreerPartage<TProxyServiceLocal>(),
                         VisibiliteFichierParametreUtilisateur);
    }
};

// Holds the users world (Monde), the timetable base (F) and the services between them. A test
// creates its copies with Copie and CopieGroupe, calls Ouvrir to show the window, then selects
// rows and checks the display, the menu or what the context hooks recorded.
class GestionConflitsBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monde.Enregistrer();
        // The timetable base's queries ask the users file whether a copy's user is still there.
        Enregistrements = FairePossede<TEnregistrementsBaseUtilisateurs>(IPtr<IGestionBaseUtilisateurs>(Monde.Gestion.get()), nullptr);
        Dupont = Monde.Utilisateur(QStringLiteral("DUPONT"), QStringLiteral("Dupont"), true, true);
        Martin = Monde.Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Martin"));
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The users base and the single-profile number are passed as functions, so they are looked
        // up when a service asks for them and not during the setup.
        CreerServicesCopiesUtilisateurs(&Services, nullptr, F.Base, {},
                                        {[this] { return Monde.Base(); },
                                         [this] { return Monde.Base()->FXiProfilServeur->FNumeroMonoProfil; }});
        Fichiers = CreerPartage<TFichierParametresEssai>(&Services, F.Base);
        // These hooks are what the window sees of the application. They capture the fixture, so a
        // value changed by a test, such as NomFichier, counts from the next call on, even with the
        // window already open.
        Monde.Contexte.ServicesBaseOuverte = [this] { return &Services; };
        Monde.Contexte.BaseOuverte = [this] { return static_cast<TBaseXiOV*>(F.Base); };
        Monde.Contexte.NomFichierParametres = [this](bool, uint32_t) { return NomFichier; };
        // Keeps the path in Dossiers and reports success without opening anything on screen.
        Monde.Contexte.OuvrirDossier = [this](const QString& ADossier) {
            Dossiers << ADossier;
            return true;
        };
    }
    void TearDown() override
    {
        // The window goes first because the context it was built with hands out Services and
        // F.Base. The test service is released before its list is emptied, and the base loses its
        // transactions only once the services are gone.
        Fiche.reset();
        Fichiers = nullptr;
        Services.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        Enregistrements.reset();
    }
    // AOriginal isn't checked against the users file, which lets a test create a detached copy.
    // AGroupe is the number of a group copy, as answered by CopieGroupe, and not that of the
    // original group; 0 leaves the copy without group.
    uint32_t Copie(uint32_t AOriginal, const QString& ANom, uint32_t AGroupe = 0)
    {
        TypeCopieUtilisateur c;
        c.Ident = ++FIdent;
        c.NoOriginal = AOriginal;
        c.Nom = ANom;
        c.NoCopieGroupe = AGroupe;
        return F.Base->XiCopieUtilisateur()->CreerCS(c);
    }
    uint32_t CopieGroupe(uint32_t AOriginal, const QString& ANom)
    {
        TypeCopieGroupeUtilisateur c;
        // Shares the counter with Copie, so idents stay distinct across both kinds: a group copy
        // created first gets 1001 and the next user copy 1002.
        c.Ident = ++FIdent;
        c.NoOriginal = AOriginal;
        c.Nom = ANom;
        return F.Base->XiCopieGroupeUtilisateur()->CreerCS(c);
    }
    // Returns nothing because ASSERT_TRUE can only be used in a void function. Waiting for the
    // window to be exposed lets the simulated clicks that follow reach a list already on screen.
    void Ouvrir()
    {
        Fiche = FairePossede<TFicheGestionConflitsBase>(nullptr, Monde.Contexte);
        Fiche->resize(700, 400);
        Fiche->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fiche.get()));
    }
    // The tests read 0 as "not displayed", since the rows of data start at 1.
    int32_t Ligne(TypeGenreAdministre AGenre, uint32_t ANumero) { return Fiche->LigneDe({AGenre, ANumero}); }
    void Selectionner(std::initializer_list<int32_t> ALignes)
    {
        // The first line clicked, the others Ctrl-clicked.
        std::vector<uint32_t> lignes;
        for (int32_t l : ALignes)
            lignes.push_back(uint32_t(l));
        test::CliquerLignes(*Fiche->ListeCopiesUtilisateurs, lignes);
        // Rebuilt by hand so that the commands read next reflect this selection, without a menu
        // having to be opened.
        Fiche->ReconstruireMenu();
    }
    // A command missing from the menu counts as not visible, so a false answer doesn't tell a
    // hidden command from an absent one.
    bool Visible(const char16_t* ACle) const
    {
        QAction* a = Fiche->Commande(ACle);
        return a && a->isVisible();
    }

    test::TMondeAdministrationEssai Monde;
    test::TBaseEssaiVide F;
    // Declared after F because its initialiser reads F.Base, and members are initialised in order
    // of declaration.
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Services;
    IPtr<TFichierParametresEssai> Fichiers;
    Possede<TEnregistrementsBaseUtilisateurs> Enregistrements;
    Possede<TFicheGestionConflitsBase> Fiche;
    QString NomFichier;
    QStringList Dossiers;
    uint32_t Dupont = 0;
    uint32_t Martin = 0;

private:
    uint32_t FIdent = 1000;
};

// One copy of each kind is created, in an order that differs from the expected display, so the
// rows show the window's own sorting: supervisor 1, group 2, its member Dupont 3, the heading of
// users without group 4, then Martin 5 and Parti 6.
TEST_F(GestionConflitsBase, LesLignesSuiventLesGroupesEtGrisentLesCopiesDetachees)
{
    const uint32_t profs = CopieGroupe(Monde.Base()->FXiGroupeUtilisateurs->FNumeroGroupeAdministration, QStringLiteral("Administration"));
    const uint32_t zir = Copie(Monde.Superviseur(), QStringLiteral("Superviseur"));
    const uint32_t dupont = Copie(Dupont, QStringLiteral("Dupont"), profs);
    const uint32_t martin = Copie(Martin, QStringLiteral("Martin"));
    // No user was created under 999, which makes this copy the detached one.
    const uint32_t parti = Copie(999, QStringLiteral("Parti"));
    const uint32_t invite = Copie(Monde.Utilisateurs().FNumeroInvite, QStringLiteral("Invité"));
    Ouvrir();
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, invite), 0) << "the guest's copy never shows";
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, zir), 1) << "the supervisor first";
    EXPECT_EQ(Ligne(TypeGenreAdministre::Grp, profs), 2);
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, dupont), 3);
    // Group number 0 designates the heading row of the users without group; no group copy was
    // created for it.
    const int32_t sansGroupe = Ligne(TypeGenreAdministre::Grp, 0);
    EXPECT_EQ(sansGroupe, 4) << "the users without group after every group";
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, martin), 5);
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, parti), 6);
    // Six copies were created, one of them for a group. The guest's is left out and the heading
    // without group is added: 6 - 1 + 1 = 6 rows, the fixed ones not counted.
    EXPECT_EQ(Fiche->ListeCopiesUtilisateurs->RowCount() - Fiche->ListeCopiesUtilisateurs->FixedRows(), 6);

    // The detached copy: no tick, a hint that says why, the grey cursor, offered for deletion.
    const TypeAffichageGestionConflitsBase* r = Fiche->TableAffichage().GetIndexTriAffichage(6);
    EXPECT_FALSE(r->ExisteDansTableUtilisateur);
    EXPECT_FALSE(r->CocheReseau);
    EXPECT_TRUE(Fiche->TableAffichage().GetIndexTriAffichage(5)->CocheReseau);
    // The translated sentence carries a %s that the window fills with the copy's name, so the
    // expected text is built the same way.
    QString explication = Txt_(u"EcrGestionConflitsBaseTexteExplicatif");
    explication.replace(QStringLiteral("%s"), QStringLiteral("Parti"));
    EXPECT_EQ(Fiche->HintDeLigne(6, 250), explication);
    EXPECT_EQ(Fiche->HintDeLigne(sansGroupe, 2), Txt_(u"EcrGestionConflitsBaseExplicationSansGroupe"));
    // Same row, two values of the second argument: 250 gives no hint for Martin where it gave the
    // explanation for Parti, while 2 gives the name.
    EXPECT_EQ(Fiche->HintDeLigne(5, 250), QString()) << "a short name present in the users file has none";
    EXPECT_EQ(Fiche->HintDeLigne(5, 2), QStringLiteral("Martin"));
    EXPECT_EQ(Fiche->CurseurDeLigne(6), Qt::WhatsThisCursor);
    EXPECT_EQ(Fiche->CurseurDeLigne(5), Qt::ArrowCursor);
    Selectionner({6});
    EXPECT_TRUE(Visible(u"EcrGestionConflitsBaseSupprimer"));
    EXPECT_TRUE(Fiche->Commande(u"EcrGestionConflitsBaseSupprimer")->isEnabled());
    // The reset is checked through isEnabled and the viewing through isVisible: for a detached
    // copy one is greyed and the other isn't shown.
    EXPECT_FALSE(Fiche->Commande(u"EcrGestionConflitsBaseReinitialiserParametres")->isEnabled());
    EXPECT_FALSE(Visible(u"EcrGestionConflitsBaseVoirParametres"));
    // Martin serves as the counterpart: with his user present, the deletion disappears and the
    // viewing of settings comes back.
    Selectionner({5});
    EXPECT_FALSE(Visible(u"EcrGestionConflitsBaseSupprimer"));
    EXPECT_FALSE(Visible(u"EcrGestionConflitsBaseReporter")) << "Martin owns nothing";
    EXPECT_TRUE(Visible(u"EcrGestionConflitsBaseVoirParametres"));

    // Deleting the detached copy, after its confirmation, from the menu of its row.
    Selectionner({6});
    test::ChoisirDansLeMenuDeLaLigne(*Fiche->ListeCopiesUtilisateurs, 6, QStringLiteral("EcrGestionConflitsBaseSupprimer"));
    // Exactly one message, the confirmation; nothing before it in this test may have raised
    // another.
    EXPECT_EQ(Monde.Messages.size(), 1);
    EXPECT_FALSE(F.Base->XiCopieUtilisateur()->Existe(parti));
    // The window wasn't reopened, so finding no row here also proves that the list was refreshed
    // after the deletion.
    EXPECT_EQ(Ligne(TypeGenreAdministre::User, parti), 0);
}

// Runs the same reset four times on one selected row, changing only what the service answers. Each
// refusal has to produce its own message under a common title, and a success has to stay silent.
TEST_F(GestionConflitsBase, LaReinitialisationDitPourquoiElleNAPasEuLieu)
{
    const uint32_t martin = Copie(Martin, QStringLiteral("Martin"));
    Ouvrir();
    Selectionner({Ligne(TypeGenreAdministre::User, martin)});
    struct Cas
    {
        bool Connecte;
        bool Inexistant;
        QString Erreur;
        QString Message;
    };
    // Connected, no file, failed deletion, then success. In the third case the service's error
    // text must reach the user unchanged, which is why Erreur and Message are equal.
    const Cas cas[] = {
        {true, false, {}, QStringLiteral("Cet utilisateur est connecté, il est impossible de réinitialiser ses préférences")},
        {false, true, {}, QStringLiteral("Cet utilisateur n'a pas de fichier de préférences")},
        // A deletion that failed is not passed off as a reset.
        {false, false, QStringLiteral("Le fichier x n'a pas pu être supprimé"), QStringLiteral("Le fichier x n'a pas pu être supprimé")},
        {false, false, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Message.toStdString());
        // Without this, messages left by one case would add to those of the next and break the
        // exact comparison of the lists.
        Monde.Messages.clear();
        Monde.Titres.clear();
        Fichiers->Connecte = c.Connecte;
        Fichiers->Inexistant = c.Inexistant;
        Fichiers->Erreur = c.Erreur;
        Fiche->ReinitialiserParametres();
        EXPECT_EQ(Monde.Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
        EXPECT_EQ(Monde.Titres, c.Message.isEmpty() ? QStringList() : QStringList{QStringLiteral("Réinitialisation impossible")});
    }
    // One entry for each of the four cases, so the service is asked even when it then refuses. The
    // ident expected is that of the user's record, neither the copy's number in martin nor the
    // ident Copie gave it.
    EXPECT_EQ(Fichiers->Idents, QList<uint32_t>(4, Monde.Utilisateurs().Get(Martin).Ident)) << "by the user's ident";
}

// Calls the viewing twice with the same selection, first with a path where no file exists, then
// with a real file, to check both the alert and the folder opened.
TEST_F(GestionConflitsBase, VoirLesParametresOuvreLeDossierDuFichier)
{
    const uint32_t martin = Copie(Martin, QStringLiteral("Martin"));
    Ouvrir();
    Selectionner({Ligne(TypeGenreAdministre::User, martin)});
    // Only the path is set here; the file is never created.
    NomFichier = Monde.Dossier.filePath(QStringLiteral("absent.prm"));
    Fiche->VoirParametres();
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Cet utilisateur n'a pas de fichier de préférences")});
    EXPECT_EQ(Monde.Titres, QStringList{QStringLiteral("Visualisation impossible")});
    // The alert replaces the opening: no folder may be asked for when the file is absent.
    EXPECT_TRUE(Dossiers.isEmpty());

    NomFichier = Monde.Dossier.filePath(QStringLiteral("martin.prm"));
    // An empty file is enough, as only its presence matters to this test. Opening it for writing
    // creates it on disk.
    QFile f(NomFichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Drops the alert of the first call, so that the check below concerns the second one alone.
    Monde.Messages.clear();
    Fiche->VoirParametres();
    EXPECT_TRUE(Monde.Messages.isEmpty());
    // Dossiers was still empty after the first call, so a single entry means a single opening, on
    // the folder that holds the file and not on the file itself.
    EXPECT_EQ(Dossiers, QStringList{QFileInfo(NomFichier).absolutePath()});
}

} // namespace
} // namespace orv
