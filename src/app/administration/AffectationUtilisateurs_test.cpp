// The assignment of users to profiles driven offscreen through the real widgets: the selection
// dialog (who it offers, where it opens, what cancelling and validating assign) and the tree of
// profiles and users (who shows, the click that opens the dialog, the drag that moves a user,
// the refusal for the administration profile, the deletion of an assignment).

#include "app/testing/AdministrationEssai.h"
#include "app/administration/EcranSelec.h"
#include "app/administration/FicheListesAffectationUtilisateurs.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/OperationsGroupesUtilisateurs.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {
namespace {

// An in-place input that is open: its loop would read the end-of-input flags.
class TSaisieEnCoursEssai : public IControleDynamiqueSaisie
{
public:
    // Ending the input needs no work here. The test that installs this stub looks only at the
    // global flags, which are set outside it.
    void TerminerSaisie(bool) override {}
    bool EstVisible() override { return true; }
};

// Each test starts from the same state: Dupont already sits in the administration profile, Martin
// is in Profs, and Durand has no profile at all. Lecteurs starts empty, which makes it the usual
// target.
class AffectationUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The last flag marks a potential administrator: Dupont and Durand have it, Martin
        // doesn't. Dupont's first flag also puts him in the administration profile from the start,
        // without a call to Affecter.
        Dupont = Monde.Utilisateur(QStringLiteral("DUPONT"), QStringLiteral("Dupont"), true, true);
        Martin = Monde.Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Martin"));
        Durand = Monde.Utilisateur(QStringLiteral("DURAND"), QStringLiteral("Durand"), false, true);
        Profs = Groupe(QStringLiteral("Professeurs"));
        Lecteurs = Groupe(QStringLiteral("Lecteurs"));
        Affecter(Martin, Profs);
    }
    void TearDown() override
    {
        // The tree is a child of the window, so it goes first. If the window were destroyed before
        // it, Qt would delete the child and FicheArbre would then delete it a second time.
        FicheArbre.reset();
        Fenetre.reset();
        // The registered control can be a local variable of the test that has just ended. The
        // pointer and the flags are global, so both are reset lest the next test reach a dead
        // object or read stale bits.
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    uint32_t Groupe(const QString& ANom)
    {
        uint32_t n = 0;
        // EXPECT is used because ASSERT can't appear in a function that returns a value. On
        // failure the test goes on with the number left in n.
        EXPECT_TRUE(CreerGroupeUtilisateurs(ANom, TypeGenreAutorisation::GA_Modif,
                                            EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif)),
                                            n, Monde.Base()));
        return n;
    }
    void Affecter(uint32_t AUtilisateur, uint32_t AGroupe)
    {
        uint32_t a = 0;
        DonnerServiceAffectationUtilisateur(Monde.Base()->ListeProxies())->Creer(Profil(), AUtilisateur, AGroupe, a);
    }
    uint32_t Profil() const { return Monde.Base()->FXiProfilServeur->FNumeroMonoProfil; }
    uint32_t Administration() const { return Monde.Base()->FXiGroupeUtilisateurs->FNumeroGroupeAdministration; }
    // The result is 0 when the user has no assignment for the profile, and the tests use that
    // value to mean unassigned.
    uint32_t GroupeDe(uint32_t AUtilisateur) const
    {
        return Monde.Base()->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, Profil());
    }
    QStringList Logins(const TEcranSelec& AEcran) const
    {
        QStringList l;
        // Dialog rows count from 1, so the loop includes size() itself.
        for (int32_t i = 1; i <= int32_t(AEcran.Lignes().size()); ++i)
            l << Monde.Utilisateurs().Get(AEcran.UtilisateurDeLigne(i)).LoginUtilisateur.EnChaine();
        return l;
    }
    // Runs AAction on the dialog once it shows (the dialog runs its own loop meanwhile).
    void QuandLeDialogueSAffiche(std::function<void(TEcranSelec&)> AAction)
    {
        // Call this before opening the dialog, because the opening call blocks until the dialog
        // closes. Hote owns the timer, so one that never finds a dialog still goes away with the
        // fixture. AAction is captured by copy since this function has returned by the time it
        // runs.
        auto* minuterie = new QTimer(&Hote);
        QObject::connect(minuterie, &QTimer::timeout, [minuterie, AAction] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = dynamic_cast<TEcranSelec*>(w); e && e->isVisible()) {
                    // The timer repeats every 5 ms and the wait below processes events, so without
                    // this stop the action could be started again while the first run is still in
                    // progress.
                    minuterie->stop();
                    // Its buttons take a click only once it is the active window.
                    e->activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(e));
                    AAction(*e);
                    return;
                }
        });
        minuterie->start(5);
    }
    static void CliquerLigne(TEcranSelec& AEcran, int32_t ALigne)
    {
        TOzMStringList* l = AEcran.ListeSelection->Liste();
        // ALigne counts data rows from 1, while grid rows count from 0 and include the fixed ones.
        // With one fixed row, data row 1 is grid row 1 + 1 - 1 = 1. The click goes to the
        // viewport, which is what receives mouse events in a Qt scroll area.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(0, ALigne + l->FixedRows() - 1).center());
    }

    void OuvrirArbre()
    {
        Fenetre = FairePossede<test::TFenetreAdministrationEssai>(Monde);
        Fenetre->Ident = Monde.Utilisateurs().NumeroEnIdent(Monde.Superviseur());
        Fenetre->resize(800, 500);
        FicheArbre.reset(FairePossede<TFicheListesAffectationUtilisateurs>(Fenetre.get(), Monde.Contexte).release());
        FicheArbre->setGeometry(0, 0, 800, 500);
        // The real dialog would block the test, so this replacement only records the requested
        // profile. Returning false acts like a cancelled dialog.
        FicheArbre->SelectionnerUtilisateurs = [this](TBaseXiUtilisateursOV*, QWidget*, uint32_t AGroupe, uint32_t AProfil) {
            Dialogues << AGroupe;
            EXPECT_EQ(AProfil, Profil());
            return false;
        };
        Fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
    }
    TOzMStringList* Arbre() const { return FicheArbre->ListeProfilsUtilEtUtil->Liste(); }
    QPoint PointDeLigne(int32_t ALigne) const { return Arbre()->CellRect(0, ALigne + Arbre()->FixedRows() - 1).center(); }
    // No mouse move is sent between press and release, so the release point alone tells the tree
    // where the user was dropped.
    void Glisser(int32_t ADe, int32_t AVers)
    {
        QTest::mousePress(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(ADe));
        QTest::mouseRelease(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(AVers));
    }

    // Members are destroyed in reverse order, so Monde, declared first, outlives the widgets that
    // work on its data.
    test::TMondeAdministrationEssai Monde;
    QWidget Hote;
    Possede<test::TFenetreAdministrationEssai> Fenetre;
    Possede<TFicheListesAffectationUtilisateurs> FicheArbre;
    QList<uint32_t> Dialogues;
    uint32_t Dupont = 0;
    uint32_t Martin = 0;
    uint32_t Durand = 0;
    uint32_t Profs = 0;
    uint32_t Lecteurs = 0;
};

TEST_F(AffectationUtilisateurs, LeDialogueNOffreQueCeuxQuiPeuventEncoreEtreAffectes)
{
    TEcranSelec e(Monde.Base());
    // Neither the supervisor, nor the guest, nor Dupont and Martin already assigned; login order.
    EXPECT_TRUE(e.Remplir(Lecteurs, Profil()));
    // Martin is missing although he belongs to Profs and not Lecteurs: an assignment to another
    // profile is enough to exclude a user.
    EXPECT_EQ(Logins(e), (QStringList{QStringLiteral("DURAND")}));
    Monde.Base()->FXiAffectationUtilisateur->Vider();
    EXPECT_TRUE(e.Remplir(Lecteurs, Profil()));
    // Users were created in the order Dupont, Martin, Durand, so finding DURAND before MARTIN
    // shows that the rows are sorted. The exact list also shows that a second Remplir replaces the
    // earlier rows.
    EXPECT_EQ(Logins(e), (QStringList{QStringLiteral("DUPONT"), QStringLiteral("DURAND"), QStringLiteral("MARTIN")}));
    // The administration profile takes only potential administrators.
    EXPECT_TRUE(e.Remplir(Administration(), Profil()));
    EXPECT_EQ(Logins(e), (QStringList{QStringLiteral("DUPONT"), QStringLiteral("DURAND")}));
}

TEST_F(AffectationUtilisateurs, SansAdministrateurPotentielLibreLeDialogueLeDitSansSOuvrir)
{
    // Durand was the last free potential administrator. Dupont is already assigned, and Martin is
    // free of neither obstacle.
    Affecter(Durand, Lecteurs);
    EXPECT_FALSE(SelectionnerUtilisateursAAffecter(Monde.Base(), nullptr, Administration(), Profil()));
    // ASSERT stops the test here if no message came, which protects the indexing below.
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Messages[0], Txt_(u"EcranSelectionAucunAdministrateurDisponible"));
    EXPECT_EQ(Monde.Titres[0], Txt_(u"EcranSelectionAffectationImpossible"));
    EXPECT_EQ(GroupeDe(Durand), Lecteurs);
}

TEST_F(AffectationUtilisateurs, AnnulerNAffecteRienValiderAffecteLaSelection)
{
    QuandLeDialogueSAffiche([](TEcranSelec& AEcran) {
        // A row is selected before cancelling, so the test shows that cancelling discards a real
        // selection. Row 1 is Durand, the sole candidate.
        CliquerLigne(AEcran, 1);
        QTest::mouseClick(AEcran.BoutonAnnuler, Qt::LeftButton, {}, AEcran.BoutonAnnuler->rect().center());
    });
    EXPECT_FALSE(SelectionnerUtilisateursAAffecter(Monde.Base(), nullptr, Lecteurs, Profil()));
    EXPECT_EQ(GroupeDe(Durand), 0u);

    // The first timer has stopped, so the second dialog needs its own. Durand is again on row 1
    // because the cancelled dialog left him unassigned.
    QuandLeDialogueSAffiche([](TEcranSelec& AEcran) {
        CliquerLigne(AEcran, 1);
        QTest::mouseClick(AEcran.BoutonValider, Qt::LeftButton, {}, AEcran.BoutonValider->rect().center());
    });
    EXPECT_TRUE(SelectionnerUtilisateursAAffecter(Monde.Base(), nullptr, Lecteurs, Profil()));
    EXPECT_EQ(GroupeDe(Durand), Lecteurs);
    EXPECT_EQ(GroupeDe(Martin), Profs) << "only the selected user";
}

TEST_F(AffectationUtilisateurs, PresDuBordDroitDeLEcranLeDialogueSOuvreAGauche)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect g = ecran->geometry();
    TEcranSelec e(Monde.Base());
    ASSERT_TRUE(e.Remplir(Lecteurs, Profil()));
    for (bool aDroite : {true, false}) {
        SCOPED_TRACE(aDroite);
        // On a screen spanning x = 0 to 1919, the first list covers 1769 to 1868 and leaves 51
        // pixels on its right, too few for the dialog. The second covers 20 to 119 and leaves
        // ample room.
        const QRect liste = aDroite ? QRect(g.right() - 150, g.top() + 100, 100, 200) : QRect(g.left() + 20, g.top() + 100, 100, 200);
        QPoint position;
        QuandLeDialogueSAffiche([&position](TEcranSelec& AEcran) {
            // The position is read while the dialog is open; setting the modal result then ends
            // its loop, and Afficher returns that value.
            position = AEcran.pos();
            AEcran.SetModalResult(mrCancel);
        });
        EXPECT_EQ(e.Afficher(liste, nullptr), mrCancel);
        // QRect::right() is the last pixel inside the rectangle, so right() + 1 is the first free
        // one: a list covering 20 to 119 puts the dialog at 120. On the other side, the dialog's
        // full width is subtracted so that it ends against the list.
        if (aDroite)
            EXPECT_EQ(position.x(), liste.left() - e.width());
        else
            EXPECT_EQ(position.x(), liste.right() + 1);
        EXPECT_EQ(position.y(), liste.top() - 12);
    }
}

TEST_F(AffectationUtilisateurs, LArbreMontreChaqueProfilSuiviDeSesUtilisateursSansSuperviseurNiInvite)
{
    OuvrirArbre();
    // Tree rows count from 1, so 0 means that the user has no row.
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Monde.Superviseur()), 0);
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Monde.Utilisateurs().FNumeroInvite), 0);
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Durand), 0) << "not assigned";
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Dupont), FicheArbre->LigneDeGroupe(Administration()) + 1);
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Martin), FicheArbre->LigneDeGroupe(Profs) + 1);
    // A profile without users is a single row: the next row is the next profile's.
    const int32_t l = FicheArbre->LigneDeGroupe(Lecteurs);
    ASSERT_GT(l, 0);
    // LigneDeGroupe counts from 1 but Arbre() is indexed from 0, so index l is the row after the
    // profile: for row 4, index 4 is the fifth row. When the profile is the last row there is
    // nothing to check.
    if (l < int32_t(FicheArbre->Arbre().size())) {
        EXPECT_TRUE(FicheArbre->Arbre()[size_t(l)].EstGroupe());
    }
    EXPECT_TRUE(FicheArbre->PanelGauche->isHidden());
    EXPECT_FALSE(FicheArbre->ProfilsServeur().empty()) << "the supervisor administers the single-workstation profile";
}

TEST_F(AffectationUtilisateurs, UnNonAdministrateurPotentielNEntreJamaisDansAdministration)
{
    OuvrirArbre();
    // Dropping on a profile's row or on a user inside it targets the same profile. Both rows are
    // computed once, which holds because a refused drag moves nothing.
    for (int32_t cible : {FicheArbre->LigneDeGroupe(Administration()), FicheArbre->LigneDUtilisateur(Dupont)}) {
        Monde.Messages.clear();
        Glisser(FicheArbre->LigneDUtilisateur(Martin), cible);
        EXPECT_EQ(Monde.Messages.size(), 1);
        // value(0) gives an empty string when the list is empty, so a missing message fails the
        // check without an out-of-range access.
        EXPECT_TRUE(Monde.Messages.value(0).startsWith(QStringLiteral("Un utilisateur doit être désigné comme administrateur")));
        EXPECT_EQ(Monde.Titres.value(0), QStringLiteral("Affectation impossible !"));
        EXPECT_EQ(GroupeDe(Martin), Profs);
    }
    // A drag released on a profile row must not count as a click on that profile.
    EXPECT_TRUE(Dialogues.isEmpty());
    // The same gesture towards an ordinary profile succeeds, which shows that the refusals above
    // come from the target and not from a drag that does nothing.
    Monde.Messages.clear();
    Glisser(FicheArbre->LigneDUtilisateur(Martin), FicheArbre->LigneDeGroupe(Lecteurs));
    EXPECT_TRUE(Monde.Messages.isEmpty());
    EXPECT_EQ(GroupeDe(Martin), Lecteurs);
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Martin), FicheArbre->LigneDeGroupe(Lecteurs) + 1);
}

TEST_F(AffectationUtilisateurs, UnClicSurUnProfilOuvreLeDialogueSaufSIlTermineUneSaisie)
{
    OuvrirArbre();
    QTest::mouseClick(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(FicheArbre->LigneDeGroupe(Lecteurs)));
    EXPECT_EQ(Dialogues, QList<uint32_t>{Lecteurs});

    TSaisieEnCoursEssai saisie;
    DefinirControleDynamiqueSaisie(&saisie);
    // The flags are cleared just before the click, so the bit checked below can come only from it.
    IndicateursSaisieDynamique() = 0;
    QTest::mouseClick(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(FicheArbre->LigneDeGroupe(Profs)));
    // The list still holds the single entry from the first click: the second one, on Profs, ended
    // the input and asked for no dialog.
    EXPECT_EQ(Dialogues, QList<uint32_t>{Lecteurs});
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieTerminee, 0u) << "the input was ended";
}

TEST_F(AffectationUtilisateurs, SupprimerUneLigneDUtilisateurRetireSeulementSonAffectation)
{
    OuvrirArbre();
    // The count is compared with this starting value, so the test doesn't depend on how many
    // assignments the fixture creates.
    const int avant = int(Monde.Base()->FXiAffectationUtilisateur->NombreArticles());
    // A profile row is never deleted.
    QTest::mouseClick(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(FicheArbre->LigneDeGroupe(Profs)));
    QTest::keyClick(Arbre(), Qt::Key_Delete);
    EXPECT_TRUE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Profs));
    EXPECT_EQ(int(Monde.Base()->FXiAffectationUtilisateur->NombreArticles()), avant);

    // The click makes Martin's row the current one, which the Delete key then acts on. Only the
    // link goes: the user and the profile must both survive.
    QTest::mouseClick(Arbre()->viewport(), Qt::LeftButton, {}, PointDeLigne(FicheArbre->LigneDUtilisateur(Martin)));
    QTest::keyClick(Arbre(), Qt::Key_Delete);
    EXPECT_EQ(GroupeDe(Martin), 0u);
    EXPECT_EQ(int(Monde.Base()->FXiAffectationUtilisateur->NombreArticles()), avant - 1);
    EXPECT_TRUE(Monde.Utilisateurs().Existe(Martin));
    EXPECT_TRUE(Monde.Base()->FXiGroupeUtilisateurs->Existe(Profs));
    EXPECT_EQ(FicheArbre->LigneDUtilisateur(Martin), 0);
}

} // namespace
} // namespace orv
