/*
 * Checks the civility wrappers, the deletion message and the in-place edit at two levels. The
 * first tests use a service that applies the name rules to an in-memory table and a scripted list
 * that answers as if the user had typed; the later ones derive from the same fixture but open a
 * real window, with keys sent to the real editor. In both, the service's call log shows what was
 * asked of it and the table shows what came of it. The keyboard tests depend on process-wide input
 * state, which is reset before and after each of them.
 */
#include "business/civilites/EnveloppesCivilites.h"
#include "business/civilites/ListeCivilitesSkinnee.h"

#include "business/testing/DialoguesEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/serialisation/Erreur.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace orv;

namespace {

// The civility service over the in-memory table: a name already there (case ignored) or the
// blank civility's is refused, as the real service does.
class TServiceCiviliteOutils : public TObjetInterfacable, public virtual IServiceCivilite
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceCivilite)

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override
    {
        // Logged before the checks, so a refused call appears in Appels too; this is how a test
        // tells a refusal by the service from a name stopped before any call.
        Appels << QStringLiteral("Creer ") + ANom;
        VerifierNom(ANom);
        TypeCivilite c;
        Table->InitialiserArticle(c);
        c.Nom.DepuisChaine(ANom);
        ANumeroCree = Table->CreerCS(c);
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        Appels << QStringLiteral("ModifierNom %1 %2").arg(ANumero).arg(ANom);
        // Checked ahead of the name, so a civility that cannot be modified gives its own reason
        // whatever name is proposed.
        if (!Table->EstModifiable(ANumero))
            throw Exception(QStringLiteral("civilité par défaut"));
        // The look-up covers the whole table, the civility being renamed included: proposing its
        // present name again would be refused as well.
        VerifierNom(ANom);
        TypeCivilite c = Table->Get(ANumero);
        c.Nom.DepuisChaine(ANom);
        Table->ModifierCS(ANumero, c);
    }
    IPtr<IResultat> SupprimerTableau(const TNumeros& ACivilites, TOption AOption) override
    {
        QStringList n;
        for (uint32_t c : ACivilites)
            n << QString::number(c);
        Appels << QStringLiteral("SupprimerTableau %1 %2").arg(n.join(QLatin1Char(','))).arg(int(AOption));
        // Set, this makes a deletion raise; left off, the deletion answers the prepared result
        // without removing anything from the table.
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        return ResultatSuppression;
    }
    void VerifierNom(const QString& ANom)
    {
        // The name is put into the table's own short form, since that is what the look-up takes;
        // any number other than 0 means it is already there.
        TypeChaineCourte<5> nom;
        nom.DepuisChaine(ANom);
        if (Echouer || Table->NumeroArticleDeNom(nom) != 0)
            throw Exception(QStringLiteral("nom refusé"));
    }

    TXiCivilite* Table = nullptr;
    bool Echouer = false;
    // What a deletion answers: null by default, or an error or plain result placed here by a test.
    IPtr<IResultat> ResultatSuppression;
    QStringList Appels;
};

// The civility list: its mode, its current row and an in-place editor typing Saisie.
class TListeCivilitesEssai : public IListeCivilites
{
public:
    bool EnCreation() override { return Creation; }
    uint32_t NumeroLigneCourante() override { return Numero; }
    bool SaisirTexteDansCellule(int32_t, QString& ATexte, int ALongueurMax) override
    {
        // Kept before the text is overwritten, so a test can see what the editor was opened with.
        TexteInitial = ATexte;
        LongueurMax = ALongueurMax;
        // Leaves the text as received, as an abandoned input should, and Saisie is ignored.
        if (Abandon)
            return false;
        ATexte = Saisie;
        return true;
    }

    bool Creation = false;
    uint32_t Numero = 0;
    bool Abandon = false;
    QString Saisie;
    QString TexteInitial;
    int LongueurMax = 0;
};

// Base with relations, service and four civilities: the blank one, M, Mme and Pr. F comes before
// Liste and Service in the declarations, so it outlives them.
class EnveloppesCivilites : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Traductions.Charger({
            {"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"},
            {"SupAffCiviliteSuppressionLaCivilite", "la civilité ?"},
            {"SupAffCiviliteSuppressionLesCivilites", "les civilités ?"},
            {"SupAffCiviliteUneCiviliteSur", "Une civilité sur"},
            {"SupAffCiviliteCivilitesSur", "civilités sur"},
            {"SupConstEst_utilisée_!4", "est utilisée !"},
            {"SupConstSont_utilisées_!4", "sont utilisées !"},
            {"SupConstVoulez-vous_supprimer_les_autres_?7", "Voulez-vous supprimer les autres ?"},
            {"SupConstSuppression_impossible_:4", "Suppression impossible :"},
            {"SupAffCiviliteLaCiviliteEstUtilisee", "la civilité est utilisée."},
            {"SupAffCiviliteCesCivilitesSontUtilisees", "ces civilités sont utilisées."},
            {"SupConstCe_nom_est_déjà_dans_la_liste.10", "Ce nom est déjà dans la liste."},
            {"SupAffCiviliteCiviliteParDefaut", "La civilité par défaut ne peut pas être modifiée."},
            {"SupEditeModificationImpossible", "Modification impossible"},
        });
        // The service works on the very table the wrappers read, which is what lets a created
        // civility be found by its number.
        Service->Table = B().XiCivilite();
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceCivilite::IID);
        p->SetServiceImpl(static_cast<IServiceCivilite*>(Service.get()));
        Liste.DefinirProxy(IServiceCivilite::IID, p.get());
        Vide = Civilite("");
        // Can be done only once the article exists, as its number comes from the creation. The
        // tests below expect this civility to be unmodifiable and to count as in use.
        B().XiCivilite()->FNumeroArticleVide = Vide;
        M = Civilite("M");
        Mme = Civilite("Mme");
        Pr = Civilite("Pr");
    }
    // The base must let go of the list before Liste is destroyed, which happens ahead of the base
    // itself.
    void TearDown() override { TSetupBaseXi::SetListeProxies(F.Base, nullptr); }

    TBaseXiOV& B() { return *F.Base; }
    // Writes to the table directly, bypassing the service and its checks, so set-up adds nothing
    // to Appels.
    uint32_t Civilite(const QString& ANom)
    {
        TypeCivilite c;
        B().XiCivilite()->InitialiserArticle(c);
        c.Nom.DepuisChaine(ANom);
        return B().XiCivilite()->CreerCS(c);
    }
    // A teacher of that civility makes it used.
    void Utiliser(uint32_t ACivilite)
    {
        // The same teacher is rewritten at each call, so after two calls only the civility given
        // last is used by it.
        TypeRessource r = B().XiRessource()->Get(F.Durand);
        r.NumeroCivilite = ACivilite;
        B().XiRessource()->ModifierCS(F.Durand, r);
    }
    QString NomCourant() { return B().XiCivilite()->_Courant()->Contenu.Nom.EnChaine(); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations F;
    test::TDialoguesEssai Dialogues;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceCiviliteOutils> Service{CreerPartage<TServiceCiviliteOutils>()};
    uint32_t Vide = 0, M = 0, Mme = 0, Pr = 0;
};

TEST_F(EnveloppesCivilites, EnveloppesDuService)
{
    ASSERT_TRUE(CreerCivilite(B(), TypeChaineCourte<5>(QStringLiteral("Dr"))).EstSucces());
    EXPECT_EQ(NomCourant(), "Dr") << "the table is on the new civility";
    // The difference in case matters: "dr" has to be recognised as the "Dr" just created.
    const TStatut doublon = CreerCivilite(B(), TypeChaineCourte<5>(QStringLiteral("dr")));
    EXPECT_FALSE(doublon.EstSucces()) << "a refusal is answered, not raised";
    EXPECT_EQ(doublon.Message(), QStringLiteral("nom refusé")) << "with the service's reason";

    EXPECT_TRUE(ModifierNomCivilite(B(), Pr, TypeChaineCourte<5>(QStringLiteral("Prof"))).EstSucces());
    EXPECT_EQ(ModifierNomCivilite(B(), Vide, TypeChaineCourte<5>(QStringLiteral("X"))).Message(),
              QStringLiteral("civilité par défaut"));
    // ModifierNomCiviliteCourante takes its target from the cursor, which the earlier creation
    // left elsewhere.
    ASSERT_TRUE(B().XiCivilite()->_Courant()->Acceder(Mme));
    EXPECT_TRUE(ModifierNomCiviliteCourante(B(), TypeChaineCourte<5>(QStringLiteral("Mad"))).EstSucces());
    EXPECT_EQ(B().XiCivilite()->Get(Mme).Nom.EnChaine(), "Mad");

    Service->Appels.clear();
    EXPECT_TRUE(SupprimerCivilites(B(), {}).EstSucces());
    EXPECT_TRUE(Service->Appels.isEmpty()) << "nothing to delete asks nothing";
    EXPECT_TRUE(SupprimerCivilites(B(), {M, Pr}).EstSucces());
    EXPECT_EQ(Service->Appels.join("|"), QString("SupprimerTableau %1,%2 %3")
                                             .arg(M)
                                             .arg(Pr)
                                             .arg(int(TypeOptionOperationTableau::OOT_ContinuerSiErreur)));
    // A failure can also arrive as a returned error instead of an exception. Together with the
    // null result before it, the plain result after it and the exception that follows, this covers
    // each way a deletion can end.
    Service->ResultatSuppression = CreerPartage<TErreur>(QStringLiteral("non supprimée"));
    const TStatut refus = SupprimerCivilites(B(), {M});
    EXPECT_FALSE(refus.EstSucces());
    EXPECT_EQ(refus.Message(), QStringLiteral("non supprimée")) << "the error result's reason";
    Service->ResultatSuppression = CreerPartage<TResultat>();
    EXPECT_TRUE(SupprimerCivilites(B(), {M}).EstSucces());
    Service->Echouer = true;
    EXPECT_FALSE(SupprimerCivilites(B(), {M}).EstSucces());

    // With no list on the base, the service cannot be reached at all; the wrapper must still
    // answer a status with a message.
    TSetupBaseXi::SetListeProxies(F.Base, nullptr);
    const TStatut sansService = CreerCivilite(B(), TypeChaineCourte<5>(QStringLiteral("Sr")));
    EXPECT_FALSE(sansService.EstSucces()) << "no service list: a failure";
    EXPECT_FALSE(sansService.Message().isEmpty());
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "the wrappers open no dialog";
}

TEST_F(EnveloppesCivilites, LaSuppressionEcarteLesCivilitesUtilisees)
{
    // Mme is now in use through the teacher and the blank civility counts as in use by itself,
    // which leaves M and Pr free to delete.
    Utiliser(Mme);
    struct Cas
    {
        std::vector<uint32_t> Civilites;
        QString Texte;
        bool Question;
        QString Suppression; // the service call once the user said yes, empty when none
    };
    const QString option = QString::number(int(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    // In the fourth case two of the three are in use, so the text takes the plural with its number
    // and only M goes to the service. With one of two in use the text is singular and shows only
    // the total.
    const Cas cas[] = {
        {{M}, "Voulez-vous supprimer la civilité ?", true, QString("SupprimerTableau %1 ").arg(M) + option},
        {{M, Pr}, "Voulez-vous supprimer les civilités ?", true,
         QString("SupprimerTableau %1,%2 ").arg(M).arg(Pr) + option},
        {{M, Mme}, "Une civilité sur 2 est utilisée !\r\nVoulez-vous supprimer les autres ?", true,
         QString("SupprimerTableau %1 ").arg(M) + option},
        {{Mme, Vide, M}, "2 civilités sur 3 sont utilisées !\r\nVoulez-vous supprimer les autres ?", true,
         QString("SupprimerTableau %1 ").arg(M) + option},
        {{Mme}, "Suppression impossible : \r\nla civilité est utilisée.", false, ""},
        {{Mme, Vide}, "Suppression impossible : \r\nces civilités sont utilisées.", false, ""},
    };
    for (const Cas& c : cas) {
        Service->Appels.clear();
        const TypeMessageSuppressionCivilites m = MessageSuppressionCivilites(B(), c.Civilites);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
        // Plays the user who answers yes: the set from the message is handed on unchanged. When
        // the message is an alert nothing is sent, and the set must be empty.
        if (m.Question)
            EXPECT_TRUE(SupprimerCivilites(B(), m.ASupprimer).EstSucces()) << c.Texte.toStdString();
        else
            EXPECT_TRUE(m.ASupprimer.empty()) << c.Texte.toStdString();
        EXPECT_EQ(Service->Appels.join("|"), c.Suppression);
    }
    // An empty selection is neither a question nor an alert: the text stays empty.
    EXPECT_TRUE(MessageSuppressionCivilites(B(), {}).Texte.isEmpty()) << "an empty set asks nothing";
}

TEST_F(EnveloppesCivilites, EditionEnPlace)
{
    struct Cas
    {
        const char* Nom;
        bool Creation;
        // A pointer to the fixture's number, read when the case runs; the creation cases point at
        // a zero because no existing row is edited.
        uint32_t* Ligne;
        bool Abandon;
        QString Saisie;
        bool Accepte;
        const char* Deplace; // "+" set, "-" cleared, "=" left as it was
        QString Appel;       // the service call, empty when none
        QString Alerte;      // the alert answered for the screen to show, empty when none
    };
    uint32_t aucune = 0;
    // In name order the list is M, Mme, Pr. "Abbé" takes Pr to the top, "Sr" takes M past the
    // other two, and "Mmes" stays between M and Pr, so its row does not move. "Madame" has six
    // characters against a limit of five: no call is made, and the alert has no second line. "PR"
    // and "mme" collide with existing names despite their case.
    const Cas cas[] = {
        {"creation", true, &aucune, false, " Dr ", true, "=", "Creer Dr", ""},
        {"creation abandoned", true, &aucune, true, "Dr", false, "=", "", ""},
        {"creation of blanks", true, &aucune, false, "   ", true, "=", "", ""},
        {"creation of a name there", true, &aucune, false, "mme", true, "-", "Creer mme",
         "Ce nom est déjà dans la liste.\nnom refusé"},
        {"six characters", true, &aucune, false, "Madame", true, "-", "", "Ce nom est déjà dans la liste."},
        {"renamed up", false, &Pr, false, "Abbé", false, "+", QString("ModifierNom %1 Abbé").arg(Pr), ""},
        {"renamed down", false, &M, false, "Sr", false, "-", QString("ModifierNom %1 Sr").arg(M), ""},
        {"renamed in place", false, &Mme, false, "Mmes", false, "=", QString("ModifierNom %1 Mmes").arg(Mme), ""},
        {"renamed to a name there", false, &M, false, "PR", false, "-", QString("ModifierNom %1 PR").arg(M),
         "Ce nom est déjà dans la liste.\nnom refusé"},
        {"blank civility", false, &Vide, false, "X", false, "-", QString("ModifierNom %1 X").arg(Vide),
         "La civilité par défaut ne peut pas être modifiée.\ncivilité par défaut"},
        {"rename abandoned", false, &M, true, "Sr", false, "=", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh list each time: the civilities as set up.
        for (auto [n, nom] : {std::pair{M, "M"}, std::pair{Mme, "Mme"}, std::pair{Pr, "Pr"}}) {
            // Undoes the renamings of the previous case, so that every expected move is measured
            // from the same order.
            TypeCivilite v = B().XiCivilite()->Get(n);
            v.Nom.DepuisChaine(QString::fromUtf8(nom));
            B().XiCivilite()->ModifierCS(n, v);
        }
        // Taken after the names are restored and before the edit, so the difference measures this
        // case alone.
        const uint32_t nombre = B().XiCivilite()->NombreArticles();
        Service->Appels.clear();
        Dialogues.Textes.clear();
        Dialogues.Titres.clear();
        TListeCivilitesEssai liste;
        liste.Creation = c.Creation;
        liste.Numero = *c.Ligne;
        liste.Abandon = c.Abandon;
        liste.Saisie = c.Saisie;
        if (!c.Creation) {
            // Renaming reads its starting text from the civility under the cursor, so the cursor
            // must be on the edited row.
            ASSERT_TRUE(B().XiCivilite()->_Courant()->Acceder(*c.Ligne));
        }
        // The flags start opposite to what is expected ("=": set, to show it is left).
        bool accepte = !c.Accepte, deplace = c.Deplace[0] != '+';
        // A value no case expects: finding the title empty afterwards proves it was cleared.
        QString titre = QStringLiteral("?");
        const TStatut edition = EditerNomCivilite(B(), liste, 3, accepte, deplace, &titre);
        EXPECT_EQ(accepte, c.Accepte);
        if (c.Deplace[0] == '+')
            EXPECT_TRUE(deplace);
        else if (c.Deplace[0] == '-')
            EXPECT_FALSE(deplace);
        else
            EXPECT_TRUE(deplace) << "left as it was";
        EXPECT_EQ(liste.LongueurMax, 5);
        EXPECT_EQ(Service->Appels.join("|"), c.Appel);
        EXPECT_EQ(edition.EstSucces(), c.Alerte.isEmpty());
        EXPECT_EQ(edition.Message(), c.Alerte);
        EXPECT_EQ(titre, c.Alerte.startsWith("La civilité par défaut") ? "Modification impossible" : "");
        EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "the edit opens no dialog: the screen tells";
        // A civility is created when the mode is creation, a call was made and no alert came back;
        // this leaves out the abandoned, blank and refused inputs.
        const bool cree = c.Creation && c.Alerte.isEmpty() && !c.Appel.isEmpty();
        EXPECT_EQ(B().XiCivilite()->NombreArticles(), nombre + (cree ? 1 : 0));
        // Restoring the names at the top of the loop does not remove an added row, so it is
        // deleted here, through the cursor that creation left on it.
        if (cree)
            B().XiCivilite()->DetruireCS(B().XiCivilite()->_Courant()->Numero());
    }
}

TEST_F(EnveloppesCivilites, TexteInitialDeLEdition)
{
    TListeCivilitesEssai liste;
    // Abandoning is enough: the opening text is recorded before the input ends, and nothing gets
    // changed.
    liste.Abandon = true;
    liste.Numero = Mme;
    ASSERT_TRUE(B().XiCivilite()->_Courant()->Acceder(Mme));
    bool accepte = true, deplace = false;
    EXPECT_TRUE(EditerNomCivilite(B(), liste, 0, accepte, deplace).EstSucces());
    EXPECT_EQ(liste.TexteInitial, "Mme");
    EXPECT_FALSE(accepte);
    // The cursor is still on Mme, so an empty opening text shows that creation does not read the
    // current civility.
    liste.Creation = true;
    EXPECT_TRUE(EditerNomCivilite(B(), liste, 0, accepte, deplace).EstSucces());
    EXPECT_EQ(liste.TexteInitial, "") << "creation starts empty";
}

// The civility screen's real list: a skinned list of one name column whose rows show M, Mme
// and Pr, and the in-place editor typed into while EditerNomCivilite waits.
class ListeCivilitesReelle : public EnveloppesCivilites
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the row numbers filled in below are those of the
        // civilities it creates.
        EnveloppesCivilites::SetUp();
        // The open editor and its flags belong to the process, not to the fixture; anything left
        // by an earlier test would be taken for an input in progress.
        Reinitialiser();
        Skin = test::CreerEnfant<TSXSkinListe>(&Fenetre);
        Skin->Liste()->SetFixedCols(0);
        Skin->AjouterColonne(Skin->Liste()->CreerColonne(QStringLiteral("Nom"), 120));
        Skin->setGeometry(0, 0, 300, 200);
        Skin->InitialiserNombreLignes(3, 0);
        Numeros = {M, Mme, Pr};
        Fenetre.resize(320, 220);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        // Key events need an active window; going on without one would let the keys get lost and
        // the edit wait until the guard timer fires.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
        // A test whose input is never ended fails instead of waiting for ever.
        Garde.setSingleShot(true);
        // The edit blocks its caller while events keep running, so a timer can still step in. It
        // records a failure, then raises the cancel flag so that the wait ends and the run goes
        // on.
        QObject::connect(&Garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        Garde.start(5000);
    }
    void TearDown() override
    {
        Reinitialiser();
        EnveloppesCivilites::TearDown();
    }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    // Types the keys into the editor once it is open, then ends the input with AFin.
    static void Taper(const QString& ATexte, Qt::Key AFin)
    {
        // Queued before the editor exists and run once the edit processes events. The text and the
        // key are captured by value because Taper has returned by then.
        QTimer::singleShot(0, [ATexte, AFin] {
            // The open editor is known through its input interface; the cast reaches the widget
            // behind it, which the key functions need. It gives null when no editor is open.
            QWidget* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
            // Leaves only this function, not the test: the edit would then still be waiting, and
            // the guard timer is what ends it.
            ASSERT_NE(editeur, nullptr);
            QTest::keyClicks(editeur, ATexte);
            QTest::keyClick(editeur, AFin);
        });
    }
    // Edits the name on grid row ARow (the current row) through the real editor.
    // Answers the alert the edit leaves for the screen, empty when none.
    QString Editer(int32_t ARow, const QString& ATexte, Qt::Key AFin, bool& AAccepte, bool& ADeplace)
    {
        // Grid rows start at 1 and Numeros at 0, so row 3 is Numeros[2], Pr. The list's row and
        // the table's cursor are set together, since the edit reads the number from one and the
        // opening text from the other.
        Skin->Liste()->SetRow(ARow);
        EXPECT_TRUE(B().XiCivilite()->_Courant()->Acceder(Numeros[ARow - 1]));
        TListeCivilitesSkinnee liste(*Skin, 0, [this](int32_t ARowCourante) { return Numeros[ARowCourante - 1]; });
        // Must precede the edit, which does not return until the input has ended.
        Taper(ATexte, AFin);
        return EditerNomCivilite(B(), liste, ARow, AAccepte, ADeplace).Message();
    }

    QWidget Fenetre;
    TSXSkinListe* Skin = nullptr;
    std::vector<uint32_t> Numeros;
    QTimer Garde;
};

TEST_F(ListeCivilitesReelle, EditerNomCiviliteAuClavier)
{
    struct Cas
    {
        const char* Nom;
        int32_t Row;
        QString Frappe;
        Qt::Key Fin;
        QString Appel;
        QString Alerte;
        QString NomApres;
    };
    // The editor opens with the name selected: typed keys replace it.
    const std::vector<Cas> cas = {
        {"renamed", 3, "Dr", Qt::Key_Return, QString("ModifierNom %1 Dr").arg(Pr), "", "Dr"},
        {"a name already there refused", 1, "Mme", Qt::Key_Return, QString("ModifierNom %1 Mme").arg(M),
         "Ce nom est déjà dans la liste.\nnom refusé", "M"},
        {"at most 5 characters typed", 2, "Madame", Qt::Key_Return, QString("ModifierNom %1 Madam").arg(Mme), "",
         "Madam"},
        {"Escape abandons", 1, "Sr", Qt::Key_Escape, "", "", "M"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (auto [n, nom] : {std::pair{M, "M"}, std::pair{Mme, "Mme"}, std::pair{Pr, "Pr"}}) {
            TypeCivilite v = B().XiCivilite()->Get(n);
            v.Nom.DepuisChaine(QString::fromUtf8(nom));
            B().XiCivilite()->ModifierCS(n, v);
        }
        Service->Appels.clear();
        Dialogues.Textes.clear();
        // Both flags start set, so a false AAccepte afterwards has been written by the edit.
        bool accepte = true, deplace = true;
        const QString alerte = Editer(c.Row, c.Frappe, c.Fin, accepte, deplace);
        EXPECT_FALSE(accepte) << "not in creation";
        EXPECT_EQ(Service->Appels.join("|"), c.Appel);
        EXPECT_EQ(alerte, c.Alerte);
        EXPECT_TRUE(Dialogues.Textes.isEmpty());
        // Read from the table, not from the list, so a refused name must be seen to have left the
        // stored one intact.
        EXPECT_EQ(B().XiCivilite()->Get(Numeros[c.Row - 1]).Nom.EnChaine(), c.NomApres);
        // The global pointer must be back to null, or the next case would type into an editor
        // already closed.
        EXPECT_EQ(ControleDynamiqueSaisie(), nullptr) << "the editor is gone";
    }
}

TEST_F(ListeCivilitesReelle, ModeEtLigneCouranteDeLaListe)
{
    TListeCivilitesSkinnee liste(*Skin, 0, [this](int32_t ARow) { return Numeros[ARow - 1]; });
    // Row 2 maps to Numeros[1], which is Mme; the number comes through the function given to the
    // list.
    Skin->Liste()->SetRow(2);
    EXPECT_EQ(liste.NumeroLigneCourante(), Mme);
    EXPECT_FALSE(liste.EnCreation());
    // The mode is read from the grid at each question, so changing it after the list object was
    // built is enough to switch the answer.
    Skin->Liste()->ModeState = AvecCreation;
    EXPECT_TRUE(liste.EnCreation());
    Skin->Liste()->ModeState = 0;
    // An empty function means the rows have no numbers; the answer is then 0 and the function is
    // not called.
    TListeCivilitesSkinnee sansLignes(*Skin, 0, {});
    EXPECT_EQ(sansLignes.NumeroLigneCourante(), 0u);
}

} // namespace
