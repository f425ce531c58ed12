// The button click of the test clicks: a button on a tab page not on top is reached through its
// tab and clicked once; a hidden or disabled button fails the test and is not clicked. The row
// click of a skinned list: a row below or above the rows on show is wheeled into view and
// clicked, selecting it alone as a user's click does; a row past the end or a hidden list fails
// the test with nothing selected. A plain combo box's item is chosen in its list (a disabled
// box fails); a tree node is toggled by a click on its box, a hidden tree fails untouched; a drag
// over a week-set row's cells selects the run of weeks swept, a hidden row fails untouched. A tab
// clicked brings its page up; a disabled or hidden tab fails and the page stays. A text typed
// into an edit replaces the whole of it, each change told; a disabled or read-only edit fails
// unchanged; the same for a memo's lines and a spin box's number, which fails when out of range.
// A skinned box brought to a state is clicked only when it is not in it; a disabled
// one fails. So is a group box by its own box. A click on a list's creation row runs its walk
// of in-place inputs, each answered by the keys typed into its focused editor, the checks between
// them run in turn; a double click on a cell edits that cell, scrolled into view first by the
// list's horizontal bar; an input that never comes fails,
// and so does a click on a creation row the list does not offer or a cell not on show.
// Rows clicked with Ctrl come into a list's selection or go out of it, the others kept; a
// Shift-click selects the run from the selection; a list of one row at a time, which drops the
// others, a row past the end, a hidden list and a Shift-click with nothing selected fail; the
// same for the rows of a Qt table, where a row out of sight or a view that selects nothing fails.

#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EchecsEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/SelectionLignesEssai.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/InfoColonne.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace orv {

namespace {

struct TFenetreBoutons
{
    TFenetreBoutons()
    {
        auto* mise = new QVBoxLayout(&Fenetre);
        Onglets = new QTabWidget(&Fenetre);
        mise->addWidget(Onglets);
        Onglets->addTab(new QWidget, QStringLiteral("Premier"));
        auto* page = new QWidget;
        auto* misePage = new QVBoxLayout(page);
        Bouton = new QPushButton(QStringLiteral("Valider"), page);
        misePage->addWidget(Bouton);
        Onglets->addTab(page, QStringLiteral("Second"));
        QObject::connect(Bouton, &QPushButton::clicked, [this] { ++Clics; });
        Fenetre.resize(300, 200);
        Fenetre.show();
        QApplication::processEvents();
    }
    QWidget Fenetre;
    QTabWidget* Onglets = nullptr;
    QPushButton* Bouton = nullptr;
    int Clics = 0;
};

// Forty rows in a list that shows a few of them at once.
struct TFenetreListe
{
    TFenetreListe()
    {
        auto* mise = new QVBoxLayout(&Fenetre);
        Liste = test::CreerEnfant<TSXSkinListe>(&Fenetre);
        mise->addWidget(Liste);
        Liste->setObjectName(QStringLiteral("ListeEssai"));
        Liste->Liste()->SetFixedCols(0);
        Liste->AjouterColonne(Liste->Liste()->CreerColonne(QStringLiteral("Nom"), 120));
        Liste->InitialiserNombreLignes(40, 0);
        Liste->SurSelection = [this](TSXSkinListe*) { ++Selections; };
        Fenetre.resize(300, 200);
        Fenetre.show();
        QApplication::processEvents();
    }
    std::vector<uint32_t> Selection() const
    {
        std::vector<uint32_t> r;
        for (int32_t i = 1; i <= Liste->NombreLignesSelectionnees(); ++i)
            r.push_back(Liste->LigneSelectionnee(i));
        return r;
    }
    QWidget Fenetre;
    TSXSkinListe* Liste = nullptr;
    int Selections = 0;
};

// A list of two columns, a name and a first name, each edited by the real in-place text editor
// over its cell; a row made by the creation walk goes to Lignes once both are typed.
struct TFenetreSaisies
{
    TFenetreSaisies()
    {
        auto* mise = new QVBoxLayout(&Fenetre);
        Liste = test::CreerEnfant<TSXSkinListe>(&Fenetre);
        mise->addWidget(Liste);
        Liste->setObjectName(QStringLiteral("ListeSaisies"));
        TOzMStringList& grille = *Liste->Liste();
        grille.SetFixedCols(0);
        for (const char* nom : {"Nom", "Prenom"}) {
            auto c = grille.CreerColonne(QLatin1String(nom), 120);
            c->ProcedureEdition = [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                         bool& AContinuer) {
                const bool creation = ARow == AListe->FixedRows() - 1;
                QString& cellule = creation ? Saisie[size_t(ACol)] : Lignes[size_t(ARow - AListe->FixedRows())][size_t(ACol)];
                QString texte = cellule;
                Initiaux << texte;
                AContinuer = SaisirTexteDansCellule(AListe, ACol, ARow, 0, true, false, nullptr, ATouche, texte);
                if (AContinuer)
                    cellule = texte;
            };
            Liste->AjouterColonne(std::move(c));
        }
        grille.SurTerminerCreation = [this](TOzMStringList*) {
            Lignes.push_back(Saisie);
            Saisie = {};
            Liste->InitialiserNombreLignes(uint32_t(Lignes.size()), 0);
            return true;
        };
        Liste->InitialiserNombreLignes(uint32_t(Lignes.size()), 0);
        Fenetre.resize(300, 200);
        Fenetre.show();
        QApplication::processEvents();
    }
    void AvecCreation(bool AAvec)
    {
        Liste->Liste()->SetOzMOptions(AvecModification | (AAvec ? orv::AvecCreation : TOzMOptions(0)));
        Liste->InitialiserNombreLignes(uint32_t(Lignes.size()), 0);
    }
    QWidget Fenetre;
    TSXSkinListe* Liste = nullptr;
    std::vector<std::array<QString, 2>> Lignes{{QStringLiteral("Dupont"), QStringLiteral("Anne")},
                                               {QStringLiteral("Martin"), QStringLiteral("Paul")}};
    std::array<QString, 2> Saisie;
    // What each editor held when it opened.
    QStringList Initiaux;
};

} // namespace

TEST(ClicsEssai, LElementDUneBoiteSimpleChoisiDansSaListe)
{
    for (const bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "disabled" : "enabled");
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* boite = new QComboBox(&fenetre);
        mise->addWidget(boite);
        boite->addItems({QStringLiteral("lundi"), QStringLiteral("mardi"), QStringLiteral("mercredi")});
        boite->setEnabled(!inactive);
        QList<int> activees;
        QObject::connect(boite, &QComboBox::activated, [&](int AIndex) { activees << AIndex; });
        fenetre.resize(200, 80);
        fenetre.show();
        QApplication::processEvents();
        EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLaListe(*boite, 2); }), inactive ? 1 : 0);
        EXPECT_EQ(boite->currentIndex(), inactive ? 0 : 2);
        EXPECT_EQ(activees, inactive ? QList<int>{} : QList<int>{2});
    }
}

TEST(ClicsEssai, LeNoeudCliqueSurSaCaseOuEchoueSurUnArbreCache)
{
    QWidget fenetre;
    auto* mise = new QVBoxLayout(&fenetre);
    auto* arbre = test::CreerEnfant<TSXSkinTreeControl>(&fenetre);
    mise->addWidget(arbre);
    TNoeudArbre* tete = arbre->AjouterElement(nullptr, TypeControlNoeud::cCaseCocher, true, QStringLiteral("Tête"), 1);
    arbre->AjouterElement(tete, TypeControlNoeud::cCaseCocher, false, QStringLiteral("Salle"), 2);
    int relachements = 0;
    arbre->OnMouseUp = [&] { ++relachements; };
    fenetre.resize(260, 300);
    fenetre.show();
    QApplication::processEvents();
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerNoeud(*arbre, *arbre->GetNoeudParIdent(2)); }), 0);
    EXPECT_TRUE(arbre->GetCheckParIdent(2));
    EXPECT_EQ(relachements, 1);
    // A hidden tree: the click fails and nothing changes.
    arbre->hide();
    QApplication::processEvents();
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerNoeud(*arbre, *arbre->GetNoeudParIdent(2)); }), 1);
    EXPECT_TRUE(arbre->GetCheckParIdent(2));
    EXPECT_EQ(relachements, 1);
}

TEST(ClicsEssai, LesSemainesBalayeesSontChoisies)
{
    for (const bool cachee : {false, true}) {
        SCOPED_TRACE(cachee ? "hidden" : "on show");
        QWidget fenetre;
        auto* panneau = test::CreerEnfant<TSXSkinObjetDomaine>(&fenetre);
        panneau->setGeometry(0, 0, 800, 60);
        panneau->SetNombreDomaines(1);
        fenetre.resize(820, 80);
        fenetre.show();
        QApplication::processEvents();
        TSXSkinCustomDomaine& rangee = panneau->DonnerDomaine(1);
        rangee.setVisible(!cachee);
        EXPECT_EQ(test::EchecsDe([&] { test::TirerSurLesSemaines(rangee, 5, 10); }), cachee ? 1 : 0);
        TypeDomaine attendu;
        if (!cachee)
            attendu.AjouterIntervalle(5, 10);
        EXPECT_EQ(rangee.Domaine().EnChaine(), attendu.EnChaine());
    }
}

TEST(ClicsEssai, LaLigneCliqueeEstAmeneeEnVueEtSelectionnee)
{
    TFenetreListe f;
    const int32_t montrees = f.Liste->Liste()->VisibleRowCount();
    ASSERT_GT(montrees, 1);
    ASSERT_LT(montrees, 30) << "row 30 starts out of view";
    // Down past the rows on show, back up above them, then one on show.
    for (const uint32_t ligne : {30u, 2u, 3u}) {
        SCOPED_TRACE(ligne);
        const int selections = f.Selections;
        EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigne(*f.Liste, ligne); }), 0);
        EXPECT_EQ(f.Selection(), std::vector<uint32_t>{ligne});
        EXPECT_EQ(f.Selections, selections + 1);
        const int32_t rang = f.Liste->Liste()->FixedRows() + int32_t(ligne) - 1;
        EXPECT_GE(rang, f.Liste->Liste()->TopRow());
        EXPECT_LT(rang, f.Liste->Liste()->TopRow() + f.Liste->Liste()->VisibleRowCount());
    }
}

TEST(ClicsEssai, UneLigneHorsDeLaListeOuUneListeCacheeEchoueSansClic)
{
    struct TCas
    {
        const char* Nom;
        uint32_t Ligne;
        bool Cachee;
    };
    for (const TCas& c : {TCas{"past the end", 41, false}, TCas{"hidden list", 3, true}}) {
        SCOPED_TRACE(c.Nom);
        TFenetreListe f;
        f.Liste->setVisible(!c.Cachee);
        EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigne(*f.Liste, c.Ligne); }), 1);
        EXPECT_TRUE(f.Selection().empty());
        EXPECT_EQ(f.Selections, 0);
    }
}

TEST(ClicsEssai, LesLignesCliqueesAvecCtrlOuShiftSAjoutentALaSelection)
{
    TFenetreListe f;
    ASSERT_NE(f.Liste->Liste()->OzMOptions() & AvecMultiSelec, 0u) << "a list takes several rows unless told";
    // Row 30 starts out of view: it is wheeled in, and row 3 wheeled back.
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLignes(*f.Liste, {3, 30, 5}); }), 0);
    EXPECT_EQ(f.Selection(), (std::vector<uint32_t>{3, 5, 30}));
    EXPECT_EQ(f.Selections, 3);
    EXPECT_EQ(test::EchecsDe([&] { test::CtrlCliquerLigne(*f.Liste, 30); }), 0);
    EXPECT_EQ(f.Selection(), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(test::EchecsDe([&] { test::ShiftCliquerLigne(*f.Liste, 8); }), 0);
    EXPECT_EQ(f.Selection(), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(f.Selections, 5);
}

TEST(ClicsEssai, UneSelectionDeLignesQuiNeSuitPasLesClicsEchoue)
{
    struct TCas
    {
        const char* Nom;
        bool Multiple;
        bool Cachee;
        std::function<void(TSXSkinListe&)> Clics;
    };
    const TCas cas[] = {
        {"one row at a time", false, false, [](TSXSkinListe& l) { test::CliquerLignes(l, {2, 4}); }},
        {"past the end", true, false, [](TSXSkinListe& l) { test::CtrlCliquerLigne(l, 41); }},
        {"hidden list", true, true, [](TSXSkinListe& l) { test::CliquerLignes(l, {2, 4}); }},
        {"Shift with nothing selected", true, false, [](TSXSkinListe& l) { test::ShiftCliquerLigne(l, 4); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFenetreListe f;
        if (!c.Multiple)
            f.Liste->Liste()->SetOzMOptions(f.Liste->Liste()->OzMOptions() & ~AvecMultiSelec);
        f.Liste->setVisible(!c.Cachee);
        EXPECT_EQ(test::EchecsDe([&] { c.Clics(*f.Liste); }), 1);
        EXPECT_LE(f.Selection().size(), 1u);
    }
}

TEST(ClicsEssai, LesLignesDUneTableQtCliqueesAvecCtrlSAjoutentOuEchouentSansSelection)
{
    QTableWidget table(30, 2);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.resize(300, 200);
    table.show();
    QApplication::processEvents();
    const auto lignes = [&table] {
        std::vector<int> r;
        for (const QModelIndex& i : table.selectionModel()->selectedRows())
            r.push_back(i.row());
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 1); }), 0);
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 3, Qt::ControlModifier); }), 0);
    EXPECT_EQ(lignes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 1, Qt::ControlModifier); }), 0);
    EXPECT_EQ(lignes(), std::vector<int>{3});
    // A row below the rows on show, one past the end, and a view that selects nothing.
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 29); }), 1);
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 30); }), 1);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneVue(table, 2); }), 1);
}

TEST(ClicsEssai, LeBoutonDUnePageCacheeCliqueParSonOnglet)
{
    TFenetreBoutons f;
    ASSERT_EQ(f.Onglets->currentIndex(), 0);
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerBouton(*f.Bouton); }), 0);
    EXPECT_EQ(f.Onglets->currentIndex(), 1);
    EXPECT_EQ(f.Clics, 1);
}

TEST(ClicsEssai, LOngletCliqueMontreSaPageOuEchoueSIlEstInaccessible)
{
    struct TCas
    {
        const char* Nom;
        bool Cache;
        bool Inactif;
        int Echecs;
    };
    for (const TCas& c : {TCas{"on show", false, false, 0}, TCas{"hidden", true, false, 1}, TCas{"disabled", false, true, 1}}) {
        SCOPED_TRACE(c.Nom);
        TFenetreBoutons f;
        f.Onglets->setTabVisible(1, !c.Cache);
        f.Onglets->setTabEnabled(1, !c.Inactif);
        QApplication::processEvents();
        int changements = 0;
        QObject::connect(f.Onglets, &QTabWidget::currentChanged, [&] { ++changements; });
        EXPECT_EQ(test::EchecsDe([&] { test::CliquerOnglet(*f.Onglets, 1); }), c.Echecs);
        EXPECT_EQ(f.Onglets->currentIndex(), c.Echecs ? 0 : 1);
        EXPECT_EQ(changements, c.Echecs ? 0 : 1);
    }
}

TEST(ClicsEssai, LeTexteTapeRemplaceCeluiDeLaZoneOuEchoueSurUneZoneFermee)
{
    struct TCas
    {
        const char* Nom;
        const char* Tape;
        bool Inactive;
        bool LectureSeule;
        int Echecs;
    };
    for (const TCas& c : {TCas{"typed over", "Lycée Jean-Moulin", false, false, 0}, TCas{"emptied", "", false, false, 0},
                          TCas{"disabled", "x", true, false, 1}, TCas{"read-only", "x", false, true, 1}}) {
        SCOPED_TRACE(c.Nom);
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* zone = new QLineEdit(QStringLiteral("ancien nom"), &fenetre);
        mise->addWidget(zone);
        zone->setEnabled(!c.Inactive);
        zone->setReadOnly(c.LectureSeule);
        QStringList edites;
        QObject::connect(zone, &QLineEdit::textEdited, [&](const QString& ATexte) { edites << ATexte; });
        fenetre.resize(240, 60);
        fenetre.show();
        QApplication::processEvents();
        const QString tape = QString::fromUtf8(c.Tape);
        EXPECT_EQ(test::EchecsDe([&] { test::TaperDansLaZone(*zone, tape); }), c.Echecs);
        EXPECT_EQ(zone->text(), c.Echecs ? QStringLiteral("ancien nom") : tape);
        if (c.Echecs) {
            EXPECT_TRUE(edites.isEmpty());
        } else {
            ASSERT_FALSE(edites.isEmpty()) << "each key tells its edit";
            EXPECT_EQ(edites.last(), tape);
        }
    }
}

// A box brought to a state, skinned or a group box's own: the state before, the one wanted,
// whether the box is disabled, then the clicks it must take and the failures it must give.
struct TCasCocher
{
    const char* Nom;
    bool Avant;
    bool Voulu;
    bool Inactif;
    int Clics;
    int Echecs;
};

constexpr TCasCocher KCasCocher[] = {{"ticked", false, true, false, 1, 0},
                                     {"already ticked", true, true, false, 0, 0},
                                     {"unticked", true, false, false, 1, 0},
                                     {"disabled", false, true, true, 0, 1}};

TEST(ClicsEssai, LeGroupeAmeneASonEtatParSaCaseOuEchoueSIlEstInactif)
{
    for (const TCasCocher& c : KCasCocher) {
        SCOPED_TRACE(c.Nom);
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* groupe = new QGroupBox(QStringLiteral("Ordre n° 2"), &fenetre);
        groupe->setCheckable(true);
        groupe->setChecked(c.Avant);
        new QVBoxLayout(groupe);
        groupe->layout()->addWidget(new QLineEdit(groupe));
        mise->addWidget(groupe);
        groupe->setEnabled(!c.Inactif);
        int clics = 0;
        QObject::connect(groupe, &QGroupBox::clicked, [&] { ++clics; });
        fenetre.resize(240, 120);
        fenetre.show();
        QApplication::processEvents();
        EXPECT_EQ(test::EchecsDe([&] { test::CocherGroupe(*groupe, c.Voulu); }), c.Echecs);
        EXPECT_EQ(groupe->isChecked(), c.Echecs ? c.Avant : c.Voulu);
        EXPECT_EQ(clics, c.Clics);
    }
}

TEST(ClicsEssai, LaCaseAmeneeASonEtatNEstCliqueeQueSiBesoin)
{
    for (const TCasCocher& c : KCasCocher) {
        SCOPED_TRACE(c.Nom);
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* boite = test::CreerEnfant<TSXSkinCheckBox>(&fenetre);
        mise->addWidget(boite);
        boite->SetCaption(QStringLiteral("Par page"));
        boite->InitialiserChecked(c.Avant);
        boite->setEnabled(!c.Inactif);
        int clics = 0;
        boite->OnClick = [&](TSXCustomCBRB&) { ++clics; };
        fenetre.resize(200, 60);
        fenetre.show();
        QApplication::processEvents();
        EXPECT_EQ(test::EchecsDe([&] { test::CocherCase(*boite, c.Voulu); }), c.Echecs);
        EXPECT_EQ(boite->Checked(), c.Echecs ? c.Avant : c.Voulu);
        EXPECT_EQ(clics, c.Clics);
    }
    // A radio button of a pair: clicked, it takes the choice from the other.
    QWidget fenetre;
    auto* mise = new QVBoxLayout(&fenetre);
    auto* premier = test::CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* second = test::CreerEnfant<TSXSkinRadioButton>(&fenetre);
    mise->addWidget(premier);
    mise->addWidget(second);
    premier->InitialiserChecked(true);
    fenetre.resize(200, 80);
    fenetre.show();
    QApplication::processEvents();
    EXPECT_EQ(test::EchecsDe([&] { test::CocherCase(*second, true); }), 0);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(premier->Checked());
}

TEST(ClicsEssai, UnBoutonCacheOuInactifEchoueSansClic)
{
    struct TCas
    {
        const char* Nom;
        bool Cache;
        bool Inactif;
    };
    for (const TCas& c : {TCas{"hidden", true, false}, TCas{"disabled", false, true}}) {
        SCOPED_TRACE(c.Nom);
        TFenetreBoutons f;
        f.Bouton->setVisible(!c.Cache);
        f.Bouton->setEnabled(!c.Inactif);
        EXPECT_EQ(test::EchecsDe([&] { test::CliquerBouton(*f.Bouton); }), 1);
        EXPECT_EQ(f.Clics, 0);
    }
}

TEST(ClicsEssai, LeMemoEtLeCompteurTapesOuEchouentSurUnChampFerme)
{
    struct TCas
    {
        const char* Nom;
        const char* Memo;
        int Nombre;
        bool Inactif;
        bool LectureSeule;
        int Echecs;
    };
    for (const TCas& c : {TCas{"typed over", "Prévenir\nles familles", 40, false, false, 0}, TCas{"emptied", "", 1, false, false, 0},
                          TCas{"out of range", "x", 99, false, false, 1}, TCas{"disabled", "x", 7, true, false, 2},
                          TCas{"read-only", "x", 7, false, true, 2}}) {
        SCOPED_TRACE(c.Nom);
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* memo = new QPlainTextEdit(QStringLiteral("ancien\ntexte"), &fenetre);
        auto* compteur = new QSpinBox(&fenetre);
        compteur->setRange(1, 50);
        compteur->setValue(12);
        mise->addWidget(memo);
        mise->addWidget(compteur);
        for (QWidget* w : {static_cast<QWidget*>(memo), static_cast<QWidget*>(compteur)})
            w->setEnabled(!c.Inactif);
        memo->setReadOnly(c.LectureSeule);
        compteur->setReadOnly(c.LectureSeule);
        int changements = 0;
        QObject::connect(memo, &QPlainTextEdit::textChanged, [&] { ++changements; });
        fenetre.resize(240, 160);
        fenetre.show();
        QApplication::processEvents();
        const QString tape = QString::fromUtf8(c.Memo);
        const bool memoFerme = c.Inactif || c.LectureSeule;
        EXPECT_EQ(test::EchecsDe([&] { test::TaperDansLeMemo(*memo, tape); }), memoFerme ? 1 : 0);
        EXPECT_EQ(memo->toPlainText(), memoFerme ? QStringLiteral("ancien\ntexte") : tape);
        EXPECT_EQ(changements > 0, !memoFerme);
        EXPECT_EQ(test::EchecsDe([&] { test::TaperDansLeCompteur(*compteur, c.Nombre); }), c.Echecs - (memoFerme ? 1 : 0));
        if (memoFerme) {
            EXPECT_EQ(compteur->value(), 12);
        } else if (c.Echecs == 0) {
            EXPECT_EQ(compteur->value(), c.Nombre);
        } else {
            EXPECT_NE(compteur->value(), c.Nombre);
        }
    }
}

TEST(ClicsEssai, LaLigneDeCreationCliqueeSeSaisitAuClavierEtSeVerifieEntreLesCellules)
{
    TFenetreSaisies f;
    f.AvecCreation(true);
    bool verifieNom = false, verifieLigne = false;
    {
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("Roux"))
            .Taper(QStringLiteral("Jérôme"),
                   [&] {
                       // The name typed, the row not made yet.
                       verifieNom = true;
                       EXPECT_EQ(f.Saisie[0], QStringLiteral("Roux"));
                       EXPECT_EQ(f.Lignes.size(), 2u);
                   })
            .Echap([&] {
                // Both typed: the row made, the walk back on a new row's name.
                verifieLigne = true;
                ASSERT_EQ(f.Lignes.size(), 3u);
                EXPECT_EQ(f.Lignes[2], (std::array<QString, 2>{QStringLiteral("Roux"), QStringLiteral("Jérôme")}));
            });
        EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneDeCreation(*f.Liste, 0); }), 0);
        EXPECT_TRUE(saisies.Fini());
        EXPECT_EQ(saisies.Faites(), 3);
        EXPECT_EQ(saisies.EnTrop(), 0);
    }
    EXPECT_TRUE(verifieNom);
    EXPECT_TRUE(verifieLigne);
    EXPECT_EQ(f.Liste->Liste()->ModeState, 0u) << "the walk ended";
    EXPECT_EQ(f.Initiaux, QStringList({QString(), QString(), QString()}));
}

TEST(ClicsEssai, LaCelluleDoubleCliqueeSeRetapeAuClavier)
{
    TFenetreSaisies f;
    f.AvecCreation(false);
    {
        test::TSaisiesAuClavier saisies;
        // The first name of the last row retyped: Return there ends the walk.
        saisies.Taper(QStringLiteral("Marc"));
        EXPECT_EQ(test::EchecsDe([&] { test::DoubleCliquerCellule(*f.Liste, 1, 2); }), 0);
        EXPECT_TRUE(saisies.Fini());
    }
    EXPECT_EQ(f.Lignes[1][1], QStringLiteral("Marc"));
    EXPECT_EQ(f.Lignes[1][0], QStringLiteral("Martin"));
    ASSERT_FALSE(f.Initiaux.isEmpty());
    EXPECT_EQ(f.Initiaux.front(), QStringLiteral("Paul")) << "the editor opened on the cell's text";
}

TEST(ClicsEssai, LaColonneHorsDeVueEstAmeneeParLaBarreAvantLeDoubleClic)
{
    TFenetreSaisies f;
    f.AvecCreation(false);
    // Narrower than its two columns: the first name starts out of view.
    f.Fenetre.resize(150, 200);
    QApplication::processEvents();
    TOzMStringList& grille = *f.Liste->Liste();
    ASSERT_FALSE(grille.viewport()->rect().contains(grille.CellRect(1, grille.FixedRows())));
    {
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("Marc"));
        EXPECT_EQ(test::EchecsDe([&] { test::DoubleCliquerCellule(*f.Liste, 1, 2); }), 0);
    }
    EXPECT_EQ(f.Lignes[1][1], QStringLiteral("Marc"));
    EXPECT_GT(grille.LeftCol(), 0) << "scrolled by the bar";
}

TEST(ClicsEssai, UneSaisieQuiNeVientPasOuUneCelluleHorsDAtteinteEchoue)
{
    TFenetreSaisies f;
    f.AvecCreation(false);
    // A step no input answers.
    EXPECT_EQ(test::EchecsDe([&] {
                  test::TSaisiesAuClavier saisies;
                  saisies.Taper(QStringLiteral("Roux"));
              }),
              1);
    // No creation row to click; a row past the end.
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneDeCreation(*f.Liste, 0); }), 1);
    EXPECT_EQ(test::EchecsDe([&] { test::DoubleCliquerCellule(*f.Liste, 0, 3); }), 1);
    // A hidden list.
    f.AvecCreation(true);
    f.Liste->hide();
    EXPECT_EQ(test::EchecsDe([&] { test::CliquerLigneDeCreation(*f.Liste, 0); }), 1);
    EXPECT_EQ(test::EchecsDe([&] { test::DoubleCliquerCellule(*f.Liste, 0, 1); }), 1);
    EXPECT_TRUE(f.Initiaux.isEmpty()) << "no input opened";
    EXPECT_EQ(f.Lignes.size(), 2u);
}

} // namespace orv
