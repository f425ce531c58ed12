// The list inside its form: extents stored with the form's settings, the owner form, the focus
// the form refuses, the keys the list claims from the form, the sizing and moving lines drawn by
// exclusive-or and the cursor over a title that has a hint.

#include "controls/formes/SXFrame.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/EnfantEssai.h"
#include "core/proprietes/Proprietes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace orv {

namespace {

void Souris(QWidget* ACible, QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons)
{
    QMouseEvent e(AType, APoint, ACible->mapToGlobal(APoint), ABouton, ABoutons, Qt::NoModifier);
    QApplication::sendEvent(ACible, &e);
}

QList<int32_t> Liste3(int32_t A, int32_t B, int32_t C)
{
    return {A, B, C};
}

} // namespace

// ---- Extents stored with the form ----

TEST(ExtentsStockes, EcritsSeulementQuandLaTableExisteEtDiffereDeLAncetre)
{
    TOzMStringList ancetre;
    ancetre.SetColCount(3);
    ancetre.SetRowCount(3);
    ancetre.SetColWidths(1, 80);

    struct Cas
    {
        const char* Nom;
        std::function<void(TOzMStringList&)> Preparer;
        bool AvecAncetre;
        bool LargeursEcrites;
        bool HauteursEcrites;
    };
    const std::vector<Cas> cas = {
        {"no table: nothing", [](TOzMStringList&) {}, false, false, false},
        {"widths only", [](TOzMStringList& L) { L.SetColWidths(0, 40); }, false, true, false},
        {"heights only", [](TOzMStringList& L) { L.SetRowHeights(2, 30); }, false, false, true},
        {"same widths as the ancestor", [](TOzMStringList& L) { L.SetColWidths(1, 80); }, true, false, false},
        {"widths unlike the ancestor's", [](TOzMStringList& L) { L.SetColWidths(1, 81); }, true, true, false},
        {"heights where the ancestor has none", [](TOzMStringList& L) { L.SetRowHeights(0, 10); }, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOzMStringList liste;
        liste.SetColCount(3);
        liste.SetRowCount(3);
        c.Preparer(liste);
        TProprietes props;
        liste.EcrireExtents(props, QStringLiteral("Fiche.Liste"), c.AvecAncetre ? &ancetre : nullptr);
        EXPECT_EQ(props.ProprieteExiste(QStringLiteral("Fiche.Liste.ColWidths")), c.LargeursEcrites);
        EXPECT_EQ(props.ProprieteExiste(QStringLiteral("Fiche.Liste.RowHeights")), c.HauteursEcrites);
    }
}

TEST(ExtentsStockes, RelusUnParUn)
{
    TOzMStringList source;
    source.SetColCount(3);
    source.SetRowCount(3);
    source.SetColWidths(0, 40);
    source.SetColWidths(2, 2); // raised to the minimum of 5
    source.SetRowHeights(1, 33);
    TProprietes props;
    source.EcrireExtents(props, QString());
    EXPECT_EQ(props.GetIntegers(QStringLiteral("ColWidths"), {}), Liste3(40, 64, 5));
    EXPECT_EQ(props.GetIntegers(QStringLiteral("RowHeights"), {}), Liste3(24, 33, 24));

    TOzMStringList cible;
    cible.SetColCount(3);
    cible.SetRowCount(2); // one height more than rows: the extra one is left
    int changements = 0;
    cible.OnColWidthsChanged = [&](TOzMCustomAbstractList*) { ++changements; };
    cible.LireExtents(props, QString());
    EXPECT_EQ(cible.ColWidths(0), 40);
    EXPECT_EQ(cible.ColWidths(1), 64);
    EXPECT_EQ(cible.ColWidths(2), 5);
    EXPECT_EQ(cible.RowHeights(1), 33);
    EXPECT_EQ(changements, 2) << "each width that changes is set in turn";

    // Nothing stored leaves the extents as they are.
    TProprietes vide;
    cible.LireExtents(vide, QStringLiteral("Autre"));
    EXPECT_EQ(cible.ColWidths(0), 40);
}

// ---- Owner form ----

TEST(FicheProprietaire, LaPremiereFenetreOuLePremierCadre)
{
    QWidget fenetre;
    auto* panneau = test::CreerEnfant<QWidget>(&fenetre);
    auto* cadre = test::CreerEnfant<TSXFrame>(panneau);
    auto* dansCadre = test::CreerEnfant<TOzMStringList>(cadre);
    auto* dansPanneau = test::CreerEnfant<TOzMStringList>(panneau);
    TOzMStringList seule;

    EXPECT_EQ(dansCadre->OwnerForm(), cadre);
    EXPECT_EQ(dansPanneau->OwnerForm(), &fenetre);
    EXPECT_EQ(seule.OwnerForm(), nullptr);
    EXPECT_EQ(TOzMCustomAbstractList::GetOwnerForm(dansCadre), cadre);
    EXPECT_EQ(TOzMCustomAbstractList::GetOwnerForm(panneau), nullptr) << "not a list";
    EXPECT_EQ(TOzMCustomAbstractList::GetOwnerForm(nullptr), nullptr);

    // Moved into another form, the list follows.
    dansCadre->setParent(panneau);
    EXPECT_EQ(dansCadre->OwnerForm(), &fenetre);
}

// ---- Focus refused by the form ----

TEST(FocusRefuse, LeClicNeVaPasPlusLoin)
{
    QWidget fenetre;
    auto* liste = test::CreerEnfant<TOzMStringList>(&fenetre);
    auto* ailleurs = test::CreerEnfant<QLineEdit>(&fenetre);
    liste->SetBorderStyle(TBorderStyle::bsNone);
    liste->resize(300, 150);
    liste->SetRowCount(4);
    fenetre.show();
    int clics = 0;
    liste->OnClick = [&](TOzMCustomAbstractList*) { ++clics; };

    // The form hands the list's focus to another control: the press selects nothing.
    liste->setFocusProxy(ailleurs);
    Souris(liste->viewport(), QEvent::MouseButtonPress, {100, 40}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(liste->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(clics, 0);
    Souris(liste->viewport(), QEvent::MouseButtonRelease, {100, 40}, Qt::LeftButton, Qt::NoButton);

    // Without the proxy the same press selects the row.
    liste->setFocusProxy(nullptr);
    Souris(liste->viewport(), QEvent::MouseButtonPress, {100, 40}, Qt::LeftButton, Qt::LeftButton);
    Souris(liste->viewport(), QEvent::MouseButtonRelease, {100, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(clics, 1);
}

// ---- Keys claimed from the form ----

TEST(RoutageClavier, EntreeEtTabulationSelonLesOptions)
{
    struct Cas
    {
        const char* Nom;
        TListOptions Options;
        bool EntreeAuBouton;
        bool TabulationQuitte;
    };
    const std::vector<Cas> cas = {
        {"at rest", OptionsListeParDefaut, true, true},
        {"goEditing claims Enter", OptionsListeParDefaut | goEditing, false, true},
        {"goTabs keeps Tab", OptionsListeParDefaut | goTabs, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QDialog boite;
        auto* liste = test::CreerEnfant<TOzMStringList>(&boite);
        auto* bouton = test::CreerEnfant<QPushButton>(QStringLiteral("OK"), &boite);
        liste->SetOzMOptions(AvecMultiSelec); // no creation nor modification: Enter is not swallowed for editing
        liste->SetOptions(c.Options);
        bouton->setDefault(true);
        bouton->move(0, 200);
        int clics = 0;
        QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
        boite.show();
        liste->setFocus();
        ASSERT_EQ(boite.focusWidget(), liste);

        QTest::keyClick(liste, Qt::Key_Return);
        EXPECT_EQ(clics, c.EntreeAuBouton ? 1 : 0);
        QTest::keyClick(liste, Qt::Key_Tab);
        EXPECT_EQ(boite.focusWidget() != liste, c.TabulationQuitte);
    }
}

// ---- Lines drawn by exclusive-or, title-hint cursor ----

struct ListeTitres : ::testing::Test
{
    ListeTitres()
    {
        Liste.SetBorderStyle(TBorderStyle::bsNone);
        Liste.SetFixedCols(0);
        for (const char* nom : {"Nom", "Prenom", "Classe"})
            Liste.AjouterColonne(Liste.CreerColonne(QLatin1String(nom), 60));
        Liste.SetRowCount(5);
        Liste.resize(400, 200);
        Liste.show();
    }
    QImage Image() { return Liste.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // How many pixels of the column x (or the row y) are the exact inverse of the same pixel of
    // the picture before.
    static int Inverses(const QImage& AAvant, const QImage& AApres, int AX, int AY)
    {
        int n = 0;
        if (AX >= 0)
            for (int y = 0; y < AAvant.height(); ++y)
                n += (AApres.pixel(AX, y) & 0xFFFFFF) == (~AAvant.pixel(AX, y) & 0xFFFFFF);
        else
            for (int x = 0; x < AAvant.width(); ++x)
                n += (AApres.pixel(x, AY) & 0xFFFFFF) == (~AAvant.pixel(x, AY) & 0xFFFFFF);
        return n;
    }
    TOzMStringList Liste;
};

TEST_F(ListeTitres, LaLigneDeTailleInverseLesCellulesEtSEfface)
{
    Liste.SetOptions(Liste.Options() | goColSizing);
    const QImage avant = Image();
    const int bord = 60; // the line after the first column
    Souris(Liste.viewport(), QEvent::MouseButtonPress, {bord, 5}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(Liste.EtatSouris(), TListState::gsColSizing);
    Souris(Liste.viewport(), QEvent::MouseMove, {bord + 30, 5}, Qt::LeftButton, Qt::LeftButton);
    const QImage pendant = Image();
    EXPECT_GT(Inverses(avant, pendant, bord + 30, -1), 20) << "a dotted line inverts every other pixel";
    EXPECT_EQ(Inverses(avant, pendant, bord + 30, -1) <= avant.height() / 2 + 1, true);
    Souris(Liste.viewport(), QEvent::MouseButtonRelease, {bord + 30, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Liste.ColWidths(0), 90);
    EXPECT_EQ(Liste.EtatSouris(), TListState::gsNormal);
}

TEST_F(ListeTitres, LaLigneDeDeplacementAuBordDeLaCible)
{
    struct Cas
    {
        const char* Nom;
        bool Colonnes;
        QPoint Depart, Arrivee;
        int X, Y; // where the line lies
    };
    // Columns are 60 wide with a line of 1, rows 24 high with a line of 1.
    const std::vector<Cas> cas = {
        {"column moved right: right edge of the target", true, {20, 10}, {150, 10}, 182, -1},
        {"column moved left: left edge of the target", true, {150, 10}, {20, 10}, 0, -1},
        {"row moved down: bottom edge of the target", false, {0, 30}, {0, 80}, -1, 99},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste.SetFixedCols(c.Colonnes ? 0 : 1);
        Liste.SetOptions(OptionsListeParDefaut | (c.Colonnes ? goColMoving : goRowMoving));
        const QImage avant = Image();
        Souris(Liste.viewport(), QEvent::MouseButtonPress, c.Depart, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(Liste.EtatSouris(), c.Colonnes ? TListState::gsColMoving : TListState::gsRowMoving);
        Souris(Liste.viewport(), QEvent::MouseMove, c.Arrivee, Qt::LeftButton, Qt::LeftButton);
        const QImage pendant = Image();
        EXPECT_GT(Inverses(avant, pendant, c.X, c.Y), 20);
        Souris(Liste.viewport(), QEvent::MouseButtonRelease, c.Arrivee, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Liste.EtatSouris(), TListState::gsNormal);
    }
}

TEST_F(ListeTitres, LeCurseurDuHintEtLeRetourAuCurseurNormal)
{
    Liste.ShowOzMHint = true;
    Liste.DefinirHintColonne(2, QStringLiteral("Le prénom"));
    Liste.setCursor(Qt::PointingHandCursor);
    struct Etape
    {
        QPoint Point;
        bool CurseurHint;
    };
    const std::vector<Etape> etapes = {
        {{90, 10}, true},   // title of the column with a hint
        {{30, 10}, false},  // title without hint
        {{90, 10}, true},
        {{90, 100}, false}, // a body cell of the same column
    };
    for (const Etape& e : etapes) {
        Souris(Liste.viewport(), QEvent::MouseMove, e.Point, Qt::NoButton, Qt::NoButton);
        if (e.CurseurHint) {
            EXPECT_EQ(Liste.viewport()->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(Liste.viewport()->cursor().hotSpot(), CurseurPartage(CurseurClicDroit).hotSpot());
        } else
            EXPECT_EQ(Liste.viewport()->cursor().shape(), Qt::PointingHandCursor);
    }
}

} // namespace orv
