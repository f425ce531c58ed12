// The calendars page offscreen on the real list and week panel, over a small base and a recording
// world: the periods of one selected calendar, names typed in place, the period that may not be
// emptied, the default mark, hiding, duplication, rights, data filtering, a vanished calendar and
// the deletion that forgets the user's current calendar only once it is gone.

#include "screens/parametres/calendriers/FicheCalendrier.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/calendriers/testing/MondeCalendriersEssai.h"
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"
#include "screens/testing/ListeArticlesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QTest>

#include <memory>
#include <set>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;
using TV = TypeToucheDeValidation;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    return test::TBaseEssaiVide::Semaines(ADebut, AFin);
}

// The order of the data members matters: the world is built on the base, so the base comes before
// it, and the window comes last so that it is destroyed first, while the world and base that its
// pages refer to still exist. SetUp stores three calendars but builds no page, which leaves each
// test free to alter rights, filtering or hidden calendars beforehand.
class PageCalendriers : public ::testing::Test,
                        protected test::TListeArticlesEssai<TFicheCalendrier, &TFicheCalendrier::ListeCalendrier,
                                                            &TFicheCalendrier::ListeCalendrierSurSelection>
{
protected:
    void SetUp() override
    {
        // These texts reappear word for word in the expected journals, titles and period names, so
        // a changed translation here has to be changed there too. A failed load ends SetUp at
        // once, before any calendar is created.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstCopieDe"), QStringLiteral("Copie de")},
                                         {QStringLiteral("SupConstPériode2"), QStringLiteral("Période")},
                                         {QStringLiteral("EcrCalenPeriodes"), QStringLiteral(": périodes")},
                                         {QStringLiteral("EcrCalenCalendrierVideInterdit"), QStringLiteral("Vide interdit.")},
                                         {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus.")},
                                         {QStringLiteral("EcrCalenImpressionNonDisponible"),
                                          QStringLiteral("Pas dans cette version.")},
                                         {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"),
                                          QStringLiteral("Nom déjà pris.")},
                                         {QStringLiteral("EcrCalenModificationDefautImpossible"),
                                          QStringLiteral("Défaut impossible.")}}));
        // Annuel is the one default calendar, which the hiding, default mark and deletion tests
        // rely on. The three names are created in alphabetical order, so the page's name order
        // equals the order of creation.
        Annuel = Calendrier(QStringLiteral("Annuel"), true, {Semaines(1, 52)});
        // Period names are given from period 1 on: the first is left empty and the second is
        // "Hiver". Period 2 is therefore the one named period, and the others show the page's
        // fallback name.
        Semestres = Calendrier(QStringLiteral("Semestres"), false, {Semaines(1, 52), Semaines(1, 26), Semaines(27, 52)},
                               {QString(), QStringLiteral("Hiver")});
        Trimestres = Calendrier(QStringLiteral("Trimestres"), false, {Semaines(1, 52)});
    }

    // Writes straight to the base instead of going through the world, so nothing lands in the
    // journal the tests compare. The result is the number of the new calendar.
    uint32_t Calendrier(const QString& ANom, bool ADefaut, std::vector<TypeDomaine> APeriodes,
                        std::vector<QString> ALibelles = {})
    {
        TypeCalendrier c;
        c.Libelle = ANom;
        c.EstParDefaut = ADefaut;
        // All five slots are assigned: a calendar given three periods gets empty week sets in
        // slots 3 and 4, and a sixth period would be ignored.
        for (size_t p = 0; p < 5; ++p)
            c.Calendrier[p] = p < APeriodes.size() ? APeriodes[p] : TypeDomaine();
        for (size_t p = 0; p < ALibelles.size() && p < 5; ++p)
            c.LibPeriodes[p] = ALibelles[p];
        return F.Base->XiCalendrier()->CreerCS(c);
    }
    // The page is built but not shown. Tests that change Edition, Filtrage or AccesSession do so
    // before this call; Administrateur, Refus and ImpressionDisponible are also changed on a page
    // that already exists.
    TFicheCalendrier* Creer()
    {
        auto* page = TImplFrameAffichage::Construire<TFicheCalendrier>(&Fenetre, Monde);
        page->resize(900, 600);
        return page;
    }
    // The page on show in its window, as the settings dialog shows the page it displays.
    void Montrer(TFicheCalendrier& APage)
    {
        // Clicks and focus changes need a window really on screen, hence the wait for exposure. A
        // failed ASSERT leaves this helper alone; the calling test goes on running.
        APage.show();
        Fenetre.resize(900, 600);
        Fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    // Reads the record from the base itself, so the checks made with it tell what was stored, not
    // what the page displays.
    TypeCalendrier Lire(uint32_t C) { return F.Base->XiCalendrier()->Get(C); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    test::TMondeCalendriersEssai Monde{*F.Base};
    QWidget Fenetre;
    uint32_t Annuel = 0, Semestres = 0, Trimestres = 0;
};

// Goes from no selection to one calendar, then to two, on the same page, so the last step also
// proves that the weeks, title and enabled state of the single calendar are taken away again.
TEST_F(PageCalendriers, UnCalendrierSelectionneMontreSesPeriodes)
{
    TFicheCalendrier* page = Creer();
    EXPECT_EQ(Lignes(*page), (Numeros{Annuel, Semestres, Trimestres})) << "name order";
    EXPECT_FALSE(page->PanelCalendrier()->isEnabled()) << "nothing selected";

    Selectionner(*page, {Semestres});
    // Editor e shows period 6 - e.
    EXPECT_EQ(page->DomaineEditeur(5), Semaines(1, 52));
    // Semestres has its second period on weeks 1 to 26, and 6 - 4 = 2, so editor 4 shows it;
    // editor 3 shows period 3 in the same way. Editor 1 would show period 5, which was left empty.
    EXPECT_EQ(page->DomaineEditeur(4), Semaines(1, 26));
    EXPECT_EQ(page->DomaineEditeur(3), Semaines(27, 52));
    EXPECT_TRUE(page->DomaineEditeur(1).EstVide());
    // The list runs from editor 1 to editor 5, hence from period 5 down to period 1. "Hiver" is at
    // index 3, which is editor 4 and period 2; an unnamed period shows the word "Période" and its
    // number.
    EXPECT_EQ(page->DomainesCalendrier()->LibelleDomaines(),
              (QStringList{QStringLiteral("Période 5"), QStringLiteral("Période 4"), QStringLiteral("Période 3"),
                           QStringLiteral("Hiver"), QStringLiteral("Période 1")}));
    EXPECT_EQ(page->GroupNomCalendrier()->title(), QStringLiteral("Semestres : périodes"));
    EXPECT_TRUE(page->PanelCalendrier()->isEnabled());
    EXPECT_TRUE(page->BtnDupliquer()->isEnabled());

    Selectionner(*page, {Semestres, Trimestres});
    for (int32_t e = 1; e <= 5; ++e)
        EXPECT_TRUE(page->DomaineEditeur(e).EstVide()) << e;
    EXPECT_FALSE(page->PanelCalendrier()->isEnabled());
    EXPECT_FALSE(page->BtnDupliquer()->isEnabled());
    EXPECT_TRUE(page->GroupNomCalendrier()->title().isEmpty());
}

TEST_F(PageCalendriers, LesNomsSaisisEnPlace)
{
    // One run of typing in the name column. Saisies holds the successive answers, Journal the
    // exact calls, beeps and messages in order. NomStocke is the name the base must hold
    // afterwards; null means that no calendar may have been created.
    struct Cas
    {
        const char* Nom;
        std::vector<QString> Saisies;
        // 0: the creation row.
        bool Creation;
        const char* NomStocke;
        QStringList Journal;
        // Not empty: the service refuses with this reason.
        QString Refus;
    };
    // Up to the last word this text takes 26 characters, and "lang" brings it to the limit of 30,
    // so the final "ue" is what gets cut before the service is called.
    const QString trenteEtUn = QStringLiteral("Calendrier des groupes de langue");
    // Blank input is stopped with a beep and reaches no service. A refused creation asks again, so
    // "Annuel" can be followed by "Mensuel"; a refused rename stops after one attempt and leaves
    // the old name. The 0 ending a "Creer" entry stands where a duplication has the number of its
    // source calendar.
    const Cas cas[] = {
        {"des blancs autour", {QStringLiteral("  Quinzaines  ")}, true, "Quinzaines",
         {QStringLiteral("Creer Quinzaines 0")}, {}},
        {"rien que des blancs", {QStringLiteral("   ")}, true, nullptr, {QStringLiteral("Bip")}, {}},
        {"un nom pris puis un autre", {QStringLiteral("Annuel"), QStringLiteral("Mensuel")}, true, "Mensuel",
         {QStringLiteral("Creer Annuel 0"), QStringLiteral("Bip"),
          QStringLiteral("Message Nom déjà pris.\nlibellé en double"), QStringLiteral("Creer Mensuel 0")}, {}},
        {"31 caractères", {trenteEtUn}, true, "Calendrier des groupes de lang",
         {QStringLiteral("Creer Calendrier des groupes de lang 0")}, {}},
        {"renommer", {QStringLiteral("Semestriel")}, false, "Semestriel", {QStringLiteral("Renommer Semestriel")}, {}},
        {"renommer en un nom pris", {QStringLiteral("Annuel")}, false, "Trimestres",
         {QStringLiteral("Renommer Annuel"), QStringLiteral("Bip"), QStringLiteral("Message Nom déjà pris."),
          QStringLiteral("Bip")}, {}},
        // The service's reason on its own line after the page's text, as for a creation.
        {"renommer refusé avec une raison", {QStringLiteral("Semestriel")}, false, "Trimestres",
         {QStringLiteral("Renommer Semestriel"), QStringLiteral("Bip"),
          QStringLiteral("Message Nom déjà pris.\nCalendrier verrouillé."), QStringLiteral("Bip")},
         QStringLiteral("Calendrier verrouillé.")},
    };
    // Each case gets a new page and cleared records, and Refus is assigned again even when the
    // case has none, so a refusal cannot carry over to the following case.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFicheCalendrier* page = Creer();
        Monde.Journal.clear();
        Monde.Longueurs.clear();
        Monde.Saisies.assign(c.Saisies.begin(), c.Saisies.end());
        Monde.Refus = c.Refus;
        const size_t avant = F.Base->XiCalendrier()->NumerosArticles().size();
        // Number 0 aims the edit at the creation row; the rename cases edit the row of Trimestres.
        Editer(*page, "Nom", c.Creation ? 0 : Trimestres);
        EXPECT_EQ(Monde.Journal, c.Journal);
        // This has to be an ASSERT: calling front() on an empty vector in the next check would be
        // undefined behaviour.
        ASSERT_FALSE(Monde.Longueurs.empty());
        EXPECT_EQ(Monde.Longueurs.front(), 30) << "a 31st character is refused";
        if (c.Creation) {
            EXPECT_EQ(F.Base->XiCalendrier()->NumerosArticles().size(), avant + (c.NomStocke ? 1 : 0));
            if (c.NomStocke) {
                // The lookup by name gives 0 when no calendar has that name, so the check for a
                // nonzero number must come before the number is used to compare the selection or
                // to delete.
                const uint32_t cree = F.Base->XiCalendrier()->NumeroArticleDeLibelle(QString::fromUtf8(c.NomStocke));
                ASSERT_NE(cree, 0u);
                EXPECT_EQ(page->CalendriersSelectionnes(), Numeros{cree}) << "the new calendar is selected";
                EXPECT_TRUE(page->TableAffichage().RangDuNumero(cree) != 0);
                // Removes the created calendar so that the next case starts from the same three
                // and no leftover name collides.
                F.Base->XiCalendrier()->DetruireCS(cree);
            }
        } else {
            EXPECT_EQ(Lire(Trimestres).Libelle, QString::fromUtf8(c.NomStocke));
            // The whole record is read and just its name put back, so the periods and other fields
            // of Trimestres are written as they were.
            TypeCalendrier t = Lire(Trimestres);
            t.Libelle = QStringLiteral("Trimestres");
            F.Base->XiCalendrier()->ModifierCS(Trimestres, t);
        }
        // Takes ownership of the page and destroys it now, so that pages of earlier cases do not
        // pile up in the shared window.
        Possede<TFicheCalendrier>(page).reset();
    }
}

// Trimestres has weeks in period 1 alone, so emptying editor 5 would leave the calendar without
// any week. The tests set the editor's value and then run the handler themselves, in that order,
// because the handler works on what the editor holds.
TEST_F(PageCalendriers, LaDernierePeriodeNonVideRevient)
{
    TFicheCalendrier* page = Creer();
    Selectionner(*page, {Trimestres});
    Monde.Journal.clear();
    page->DefinirDomaineEditeur(5, TypeDomaine());
    page->DomainesCalendrierSurPostModification(5);
    EXPECT_EQ(page->DomaineEditeur(5), Semaines(1, 52));
    // The journal holds the message and no "Modifier" entry: the page refuses by itself and puts
    // the weeks back without asking the service.
    EXPECT_EQ(Monde.Journal, QStringList{QStringLiteral("Message Vide interdit.")});
    EXPECT_EQ(Lire(Trimestres).Calendrier[0], Semaines(1, 52));

    // A period changed among others that have weeks is written at once.
    Monde.Journal.clear();
    // Editor 2 is period 6 - 2 = 4, stored at index 3 of the calendar's array.
    page->DefinirDomaineEditeur(2, Semaines(40, 52));
    page->DomainesCalendrierSurPostModification(2);
    EXPECT_EQ(Monde.Journal, QStringList{QStringLiteral("Modifier %1").arg(Trimestres)});
    EXPECT_EQ(Lire(Trimestres).Calendrier[3], Semaines(40, 52));
    EXPECT_EQ(page->CalendriersSelectionnes(), Numeros{Trimestres});

    // The service's refusal is told once, with its reason; the stored weeks stay.
    Monde.Refus = QStringLiteral("Calendrier verrouillé.");
    Monde.Journal.clear();
    page->DefinirDomaineEditeur(2, Semaines(30, 52));
    page->DomainesCalendrierSurPostModification(2);
    // Unlike the emptied period, this change does reach the service, so "Modifier" comes before
    // the message. The base keeps weeks 40 to 52 although 30 to 52 were entered.
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Modifier %1").arg(Trimestres),
                                          QStringLiteral("Message Calendrier verrouillé.")}));
    EXPECT_EQ(Lire(Trimestres).Calendrier[3], Semaines(40, 52));
}

TEST_F(PageCalendriers, LaMarqueParDefaut)
{
    TFicheCalendrier* page = Creer();
    // The default calendar's own mark: the service's reason.
    Editer(*page, "Defaut", Annuel);
    // The journal was not cleared after the page was built, so this exact comparison also shows
    // that building the page calls nothing that is recorded.
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("ParDefaut %1").arg(Annuel),
                                          QStringLiteral("Message C'est déjà le calendrier par défaut.")}));
    // Another calendar becomes the default one; both rows follow.
    Monde.Journal.clear();
    Editer(*page, "Defaut", Semestres);
    EXPECT_EQ(Monde.Journal, QStringList{QStringLiteral("ParDefaut %1").arg(Semestres)});
    TypeAffichageListeCalendrier L;
    // The row is found by calendar number, then read by its rank. Both the old and the new default
    // are checked because one change has to update two rows.
    ASSERT_TRUE(page->TableAffichage().GetElementDeRang(page->TableAffichage().RangDuNumero(Annuel), false, L));
    EXPECT_FALSE(L.Defaut);
    ASSERT_TRUE(page->TableAffichage().GetElementDeRang(page->TableAffichage().RangDuNumero(Semestres), false, L));
    EXPECT_TRUE(L.Defaut);
    // Without the administration of the server profile the mark does nothing.
    Monde.Administrateur = false;
    // The right is withdrawn while the page is open and the next edit already obeys it, so it is
    // consulted at the moment of the edit and not kept from construction.
    Monde.Journal.clear();
    Editer(*page, "Defaut", Trimestres);
    EXPECT_TRUE(Monde.Journal.isEmpty());
}

TEST_F(PageCalendriers, LaMarqueParDefautRefuseeSansRaisonDitLeTexteDeLaPage)
{
    TFicheCalendrier* page = Creer();
    // This value stands for a failure that carries no reason. The page must recognise it and show
    // its own text in place of the marker.
    Monde.RaisonParDefaut = MsgEchecSansRaison();
    Editer(*page, "Defaut", Annuel);
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("ParDefaut %1").arg(Annuel),
                                          QStringLiteral("Message Défaut impossible.")}));
}

TEST_F(PageCalendriers, MasquerLaSelectionLaisseLeDefautVisible)
{
    TFicheCalendrier* page = Creer();
    page->ToutSelectionner();
    // The commands' enabled states are computed by this call, so it has to be repeated after each
    // change of visibility before the menu is inspected.
    page->PreparerMenuCalendriers();
    EXPECT_TRUE(page->Menu().NePasAfficherSelection->isEnabled());
    EXPECT_FALSE(page->Menu().AfficherSelection->isEnabled());
    // Nothing is hidden yet, so there is nothing to make visible again, neither in the selection
    // nor in the whole list.
    EXPECT_FALSE(page->Menu().TousVisibles->isEnabled());
    page->RendreNonVisibleSelection();
    EXPECT_EQ(Monde.Masques, (std::set<uint32_t>{Semestres, Trimestres}));
    EXPECT_EQ(page->CalendriersSelectionnes(), (Numeros{Annuel, Semestres, Trimestres}));
    page->PreparerMenuCalendriers();
    EXPECT_FALSE(page->Menu().NePasAfficherSelection->isEnabled()) << "only the default one is visible";
    EXPECT_TRUE(page->Menu().AfficherSelection->isEnabled());
    EXPECT_TRUE(page->Menu().TousVisibles->isEnabled());
    page->RendreToutVisible();
    EXPECT_TRUE(Monde.Masques.empty());
}

TEST_F(PageCalendriers, LaDuplicationPrendLeCandidatLibre)
{
    // Takes the first name a duplication would try, which forces the page on to its second
    // candidate.
    const uint32_t copie = Calendrier(QStringLiteral("Semestres - Copie de"), false, {Semaines(1, 52)});
    TFicheCalendrier* page = Creer();
    Selectionner(*page, {Semestres});
    Montrer(*page);
    Monde.Journal.clear();
    test::CliquerBouton(*page->BtnDupliquer());
    // The first creation is refused because the name exists, and no message is shown since the
    // second succeeds. The two blanks before "(2)" belong to the expected name, and the lookup
    // below needs them too.
    EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Creer Semestres - Copie de %1").arg(Semestres),
                                          QStringLiteral("Creer Semestres - Copie de  (2) %1").arg(Semestres)}));
    const uint32_t cree = F.Base->XiCalendrier()->NumeroArticleDeLibelle(QStringLiteral("Semestres - Copie de  (2)"));
    ASSERT_NE(cree, 0u);
    EXPECT_NE(cree, copie);
    EXPECT_EQ(Lire(cree).Calendrier[1], Semaines(1, 26)) << "made from the source";
    EXPECT_EQ(page->CalendriersSelectionnes(), Numeros{Semestres}) << "the source stays selected";
    // After a duplication the panel shows default periods, although Semestres stays selected: the
    // full year in period 1, then four quarters of 52 / 4 = 13 weeks. Read from editor 5 down to
    // editor 1 they are 1-52, 1-13, 14-26, 27-39 and 40-52.
    const TypeDomaine attendus[] = {Semaines(40, 52), Semaines(27, 39), Semaines(14, 26), Semaines(1, 13),
                                    Semaines(1, 52)};
    for (int32_t e = 1; e <= 5; ++e)
        EXPECT_EQ(page->DomaineEditeur(e), attendus[e - 1]) << e;
}

// A period's name typed is written when its field is left; a field left as it was writes nothing
// (a click on a button of the page takes the focus from it).
TEST_F(PageCalendriers, LeNomDUnePeriodeEstEcritSeulementQuandIlChange)
{
    TFicheCalendrier* page = Creer();
    Selectionner(*page, {Semestres});
    Montrer(*page);
    Monde.Journal.clear();
    TSXSkinObjetDomaine& editeurs = *page->DomainesCalendrier();
    test::TaperDansLaZone(editeurs.DonnerDomaine(2).EditLibelle(), QStringLiteral("Printemps"));
    // Period 3 of Semestres has no stored name, so the field holds the fallback "Période 3".
    // Leaving it unchanged must not write that fallback as if the user had chosen it.
    test::TaperDansLaZone(editeurs.DonnerDomaine(3).EditLibelle(), editeurs.DonnerDomaine(3).EditLibelle().text());
    EXPECT_EQ(Monde.Journal, QStringList{QStringLiteral("Modifier %1").arg(Semestres)});
    EXPECT_EQ(Lire(Semestres).LibPeriodes[3], QStringLiteral("Printemps"));
    Monde.Journal.clear();
    test::CliquerBouton(*page->ButtonImprimerDetaille());
    // Filtered because the click also records the print request; just the absence of a write
    // matters here.
    EXPECT_EQ(Monde.Journal.filter(QStringLiteral("Modifier ")), QStringList()) << "the untouched name is not written";
}

TEST_F(PageCalendriers, UneDuplicationRefuseeLeDitUneFois)
{
    TFicheCalendrier* page = Creer();
    Selectionner(*page, {Semestres});
    const uint32_t avant = F.Base->XiCalendrier()->NombreArticles();
    // The refusal applies to each candidate name, so the page runs through its attempts before it
    // can tell that none will succeed.
    Monde.Refus = QStringLiteral("Droits insuffisants");
    Montrer(*page);
    Monde.Journal.clear();
    test::CliquerBouton(*page->BtnDupliquer());
    EXPECT_EQ(Monde.Journal.filter(QStringLiteral("Message ")),
              QStringList{QStringLiteral("Message Droits insuffisants")})
        << "the names are tried in turn, the refusal told once at the end";
    EXPECT_GT(Monde.Journal.filter(QStringLiteral("Creer ")).size(), 1);
    EXPECT_EQ(F.Base->XiCalendrier()->NombreArticles(), avant);
}

TEST_F(PageCalendriers, SansLeDroitDEditerLesCalendriers)
{
    Monde.Edition = false;
    TFicheCalendrier* page = Creer();
    TSXSkinListe* liste = page->ListeCalendrier();
    EXPECT_EQ(liste->FixedRows(), 1);
    // Either option bit left set would make the masked value nonzero, so this one check covers
    // both creation and deletion.
    EXPECT_EQ(liste->Liste()->OzMOptions() & (AvecCreation | AvecSuppression), 0u);
    EXPECT_FALSE(bool(liste->SurSuppression)) << "the deletion key does nothing";
    // The page has not been shown, so isVisible() would be false for its other children as well;
    // isHidden() tells that this button was hidden explicitly.
    EXPECT_TRUE(page->BtnDupliquer()->isHidden());
    EXPECT_FALSE(page->DomainesCalendrier()->isEnabled());
    EXPECT_EQ(Lignes(*page).front(), Annuel) << "the first row is a calendar";
    // The menu's deletion still asks; the service decides.
    Selectionner(*page, {Trimestres});
    Monde.SuppressionConfirmee = false;
    page->ListeCalendrierSurSuppression();
    EXPECT_EQ(Monde.Journal.back(), QStringLiteral("Supprimer 1"));
}

TEST_F(PageCalendriers, LeFiltrageDesDonnees)
{
    // Both settings are needed: the mask hides Trimestres for the user, and the filtering turns
    // hidden into not listed.
    Monde.Masques = {Trimestres};
    Monde.Filtrage = true;
    TFicheCalendrier* page = Creer();
    EXPECT_EQ(Lignes(*page), (Numeros{Annuel, Semestres}));
    page->ToutSelectionner();
    EXPECT_EQ(page->CalendriersSelectionnes(), (Numeros{Annuel, Semestres}));
    // Hiding a listed calendar by its eye drops its row and the selection.
    Editer(*page, "Oeil", Semestres);
    EXPECT_EQ(Lignes(*page), Numeros{Annuel});
    // Annuel was selected too and is still listed, yet the selection is dropped as a whole, not
    // just the row that left.
    EXPECT_TRUE(page->CalendriersSelectionnes().empty());
}

TEST_F(PageCalendriers, UnCalendrierDisparuArreteLAction)
{
    TFicheCalendrier* page = Creer();
    // The rank is taken while the calendar still exists. The deletion then goes straight to the
    // base, so the page keeps a row whose calendar is gone.
    const int32_t rang = int32_t(page->TableAffichage().RangDuNumero(Trimestres));
    F.Base->XiCalendrier()->DetruireCS(Trimestres);
    for (const char* colonne : {"Nom", "Defaut", "Proprio", "Oeil"}) {
        SCOPED_TRACE(colonne);
        Monde.Journal.clear();
        // A name is ready for the name column, so the missing "Renommer" entry shows that the page
        // stopped before the service, not that it had nothing to send.
        Monde.Saisies = {QStringLiteral("Autre")};
        TOzMStringList* liste = page->ListeCalendrier()->Liste();
        TInfoColonne* c = liste->Colonne(liste->NumeroColonneParNom(QString::fromLatin1(colonne)));
        TV touche = TV::tvRetour;
        bool continuer = false;
        // The column's edit procedure is run directly on the row of the saved rank, for a calendar
        // the base no longer knows. Each of the four columns must give the message first and then
        // the refresh.
        c->AppliquerProcedureEdition(0, LigneDuRang(*page, uint32_t(rang)), touche, continuer);
        EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Message N'existe plus."), QStringLiteral("Rafraichir")}));
        EXPECT_TRUE(Monde.Masques.empty());
    }
}

TEST_F(PageCalendriers, LaSuppressionEtLeCalendrierCourant)
{
    struct Cas
    {
        const char* Nom;
        bool Confirmer;
    };
    const Cas cas[] = {{"l'utilisateur répond non", false}, {"il confirme", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Created anew on each pass, since the confirmed pass deletes it and the other removes it
        // at its end.
        const uint32_t juillet = Calendrier(QStringLiteral("Juillet"), false, {Semaines(44, 48)});
        Monde.Courant = juillet;
        Monde.SuppressionConfirmee = c.Confirmer;
        TFicheCalendrier* page = Creer();
        // Annuel is the default calendar and survives even a confirmed deletion, which is how the
        // selection can end as Annuel alone.
        Selectionner(*page, {Annuel, juillet});
        page->ListeCalendrierSurSuppression();
        EXPECT_EQ(Monde.Courants.back(), juillet) << "asked before anything changed";
        // The user's current calendar becomes 0 when Juillet is really deleted; after a "no" it
        // must still be Juillet.
        EXPECT_EQ(Monde.Courant, c.Confirmer ? 0u : juillet);
        EXPECT_EQ(F.Base->XiCalendrier()->Existe(juillet), !c.Confirmer);
        // What could not go stays selected.
        EXPECT_EQ(page->CalendriersSelectionnes(), c.Confirmer ? Numeros{Annuel} : (Numeros{Annuel, juillet}));
        if (F.Base->XiCalendrier()->Existe(juillet))
            F.Base->XiCalendrier()->DetruireCS(juillet);
        Possede<TFicheCalendrier>(page).reset();
    }
}

// The detailed print asks the print catalogue for its entry with the page's selection; without
// the entry the page says the print is not available.
TEST_F(PageCalendriers, LImpressionDetailleePasseParLeCatalogue)
{
    TFicheCalendrier* page = Creer();
    // Two calendars disable the period panel but not this print, which takes the whole selection.
    Selectionner(*page, {Semestres, Trimestres});
    EXPECT_FALSE(page->ButtonImprimerDetaille()->isHidden());
    Montrer(*page);
    // The same page serves both passes, so the availability of the entry must be asked again at
    // each click.
    for (const bool disponible : {false, true}) {
        SCOPED_TRACE(disponible);
        Monde.ImpressionDisponible = disponible;
        Monde.Journal.clear();
        test::CliquerBouton(*page->ButtonImprimerDetaille());
        QStringList attendu{QStringLiteral("Imprimer SPECIAL.CALENDRIER")};
        if (!disponible)
            attendu << QStringLiteral("Message Pas dans cette version.");
        EXPECT_EQ(Monde.Journal, attendu);
        EXPECT_EQ(Monde.CalendriersImprimes, page->CalendriersSelectionnes());
        // Without this count the comparison above would also hold if both lists were empty.
        EXPECT_EQ(Monde.CalendriersImprimes.size(), 2u);
    }
}

// In consultation the user changes nothing of the base; his own eye stays his to change.
TEST_F(PageCalendriers, EnConsultationSeulLOeilChange)
{
    Monde.AccesSession = TypeAcces::Consultation;
    TFicheCalendrier* page = Creer();
    EXPECT_EQ(page->ListeCalendrier()->FixedRows(), 1);
    for (int32_t e = 1; e <= 5; ++e)
        EXPECT_TRUE(page->DomainesCalendrier()->DonnerDomaine(e).MaskDomaine().EstVide()) << e;
    Selectionner(*page, {Trimestres});
    EXPECT_FALSE(page->PanelCalendrier()->isEnabled());
    EXPECT_FALSE(page->BtnDupliquer()->isEnabled());
    Monde.Saisies = {QStringLiteral("Autre nom")};
    Editer(*page, "Nom", Trimestres);
    Editer(*page, "Defaut", Trimestres);
    Editer(*page, "Proprio", Trimestres);
    // Three edits were tried with a name waiting to be typed, and the journal was not cleared
    // since construction: an empty one means that no call, beep or message came from any of them.
    EXPECT_TRUE(Monde.Journal.isEmpty()) << Monde.Journal.join(QLatin1Char('|')).toStdString();
    Editer(*page, "Oeil", Trimestres);
    EXPECT_EQ(Monde.Masques, std::set<uint32_t>{Trimestres});
    page->PreparerMenuCalendriers();
    EXPECT_FALSE(page->Menu().Modifier->isEnabled());
    EXPECT_FALSE(page->Menu().Supprimer->isEnabled());
    // Trimestres has just been hidden by its eye, so showing the selection has something to do and
    // stays allowed in consultation.
    EXPECT_TRUE(page->Menu().AfficherSelection->isEnabled());
}

} // namespace
} // namespace orv
