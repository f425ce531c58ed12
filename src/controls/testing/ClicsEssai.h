#pragma once
// For tests: a user's clicks on the controls of a window on show, each where a user clicks it: a
// box or a radio button on its indicator, a button in its middle, an item of a combo box (skinned
// or plain) in its drop-down list (the box clicked open first, the item clicked once the list is
// up longer than a double-click), a tab of a tab bar or of a tabbed pages control, a row of a skinned list in its first scrolled cell (the list
// wheeled until the row is wholly on show), a node of a tree of choices on its box, a drag over
// the week cells of a week-set row, a text typed over the whole of an edit or of a text of
// several lines clicked first, a cell of a list's creation row clicked and a cell of a row
// double-clicked, whose in-place inputs are answered by keys typed into the focused editor.
// A group box's own box is clicked beside its title.
// The tab pages that hold the control are brought up first by a click on their tabs. A control
// not on show then fails the test, so an option the user cannot reach fails.
//
//   test::CliquerCase(*fiche.CBAvecPromos);
//   test::CocherCase(*fiche.CBParPage, true);
//   test::CocherGroupe(*fenetre.Ordres[1].Groupe, true);
//   test::CliquerBouton(*fiche.BtnValider());
//   test::ChoisirDansLaListe(*fiche.CBHauteurLigneEnMm, 7);
//   test::CliquerLigne(*fiche.ListeSelection(), 3);
//   test::CliquerOnglet(*fiche.PageControl1, 2);
//   test::TaperDansLaZone(*fiche.EditURL, QStringLiteral("ldap://127.0.0.1:3389"));
//   test::CliquerNoeud(*fiche.VCLTreeControl, *fiche.VCLTreeControl->GetNoeudParIdent(12));
//   test::TirerSurLesSemaines(cadre.DomaineImp().DonnerDomaine(1), 1, 52);
//   test::TaperDansLeMemo(*fiche.MemoCommentaire, QStringLiteral("Prévenir\nles familles"));
//   test::TaperDansLeCompteur(*fiche.ComboBoxNombreRessourcesParGrille, 40);
//   test::TSaisiesAuClavier saisies;
//   saisies.Taper(QStringLiteral("Roux")).Echap();
//   test::CliquerLigneDeCreation(*ecran.Liste(), colonneNom);
//   test::DoubleCliquerCellule(*ecran.Liste(), colonneCode, 2);

#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/composants/SXSkinTreeControlFixe.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace orv::test {

// For a failure's message: the widget and the first of its ancestors that is hidden, so a control
// not on show says why.
inline std::string NomEtCache(const QWidget& AControle)
{
    std::string r = AControle.objectName().toStdString() + " (" + AControle.metaObject()->className() + ")";
    for (const QWidget* w = &AControle; w; w = w->parentWidget())
        if (w->isHidden()) {
            r += w == &AControle ? std::string(" hidden")
                                 : " under hidden " + w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
            break;
        }
    return r;
}

// Each tab page that holds AControle brought up by a click on its tab, the outermost first.
inline void MontrerPagesDe(QWidget& AControle)
{
    std::vector<std::pair<QTabWidget*, int>> pages;
    for (QWidget* w = AControle.parentWidget(); w; w = w->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(&AControle))
                    pages.emplace_back(onglets, i);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        auto [onglets, page] = *it;
        if (onglets->currentIndex() == page)
            continue;
        ASSERT_TRUE(onglets->isVisible() && onglets->isTabVisible(page)) << AControle.objectName().toStdString();
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(page).center());
        QApplication::processEvents();
        ASSERT_EQ(onglets->currentIndex(), page) << AControle.objectName().toStdString();
    }
}

// A click in the middle of the tab of that rank, which must be on show and enabled; the bar then
// shows that tab.
inline void CliquerOnglet(QTabBar& ABarre, int AOnglet)
{
    MontrerPagesDe(ABarre);
    ASSERT_TRUE(ABarre.isVisible()) << NomEtCache(ABarre);
    ASSERT_GE(AOnglet, 0);
    ASSERT_LT(AOnglet, ABarre.count()) << ABarre.objectName().toStdString() << ": no tab " << AOnglet;
    ASSERT_TRUE(ABarre.isTabVisible(AOnglet)) << ABarre.objectName().toStdString() << ": tab " << AOnglet << " is hidden";
    ASSERT_TRUE(ABarre.isTabEnabled(AOnglet)) << ABarre.objectName().toStdString() << ": tab " << AOnglet << " is disabled";
    const QRect onglet = ABarre.tabRect(AOnglet) & ABarre.rect();
    ASSERT_FALSE(onglet.isEmpty()) << ABarre.objectName().toStdString() << ": tab " << AOnglet << " is not on show";
    QTest::mouseClick(&ABarre, Qt::LeftButton, {}, onglet.center());
    QApplication::processEvents();
    ASSERT_EQ(ABarre.currentIndex(), AOnglet) << ABarre.objectName().toStdString();
}

// The page of that rank brought up by a click on its tab.
inline void CliquerOnglet(QTabWidget& APages, int APage)
{
    MontrerPagesDe(APages);
    ASSERT_TRUE(APages.isVisible()) << NomEtCache(APages);
    CliquerOnglet(*APages.tabBar(), APage);
}

// A click on the indicator of a box or radio button (its left end, half-way down).
inline void CliquerCase(QWidget& ACase)
{
    MontrerPagesDe(ACase);
    ASSERT_TRUE(ACase.isVisible()) << NomEtCache(ACase);
    QTest::mouseClick(&ACase, Qt::LeftButton, {}, QPoint(qMin(8, ACase.width() / 2), ACase.height() / 2));
    QApplication::processEvents();
}

// A skinned box or radio button (one with Checked()) brought to ACoche by a click on its
// indicator when it is not so already; it must then be so, so a disabled box fails.
template <class TCase>
    requires requires(const TCase& ACase) { ACase.Checked(); }
void CocherCase(TCase& ACase, bool ACoche)
{
    if (ACase.Checked() != ACoche)
        CliquerCase(ACase);
    ASSERT_EQ(ACase.Checked(), ACoche) << ACase.objectName().toStdString();
}

// The same for Qt's own boxes and radio buttons.
inline void CocherCase(QAbstractButton& ACase, bool ACoche)
{
    if (ACase.isChecked() != ACoche)
        CliquerCase(ACase);
    ASSERT_EQ(ACase.isChecked(), ACoche) << ACase.objectName().toStdString();
}

// A group box with a box of its own brought to ACoche by a click on that box (beside its title)
// when it is not so already; it must then be so, so a disabled group fails.
inline void CocherGroupe(QGroupBox& AGroupe, bool ACoche)
{
    MontrerPagesDe(AGroupe);
    ASSERT_TRUE(AGroupe.isVisible()) << NomEtCache(AGroupe);
    ASSERT_TRUE(AGroupe.isCheckable()) << AGroupe.objectName().toStdString() << ": the group has no box";
    if (AGroupe.isChecked() != ACoche) {
        // Where the group's style draws its box, as the group itself finds it on a press.
        QStyleOptionGroupBox option;
        option.initFrom(&AGroupe);
        option.text = AGroupe.title();
        option.lineWidth = 1;
        option.textAlignment = AGroupe.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox;
        if (!AGroupe.title().isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        option.features = AGroupe.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        option.state |= AGroupe.isChecked() ? QStyle::State_On : QStyle::State_Off;
        const QRect boite =
            AGroupe.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &AGroupe) & AGroupe.rect();
        ASSERT_FALSE(boite.isEmpty()) << AGroupe.objectName().toStdString() << ": its box is not on show";
        QTest::mouseClick(&AGroupe, Qt::LeftButton, {}, boite.center());
        QApplication::processEvents();
    }
    ASSERT_EQ(AGroupe.isChecked(), ACoche) << AGroupe.objectName().toStdString();
}

// A click in the middle of a button, which must be on show, with room to click in, and enabled.
inline void CliquerBouton(QWidget& ABouton)
{
    MontrerPagesDe(ABouton);
    ASSERT_TRUE(ABouton.isVisible()) << NomEtCache(ABouton);
    ASSERT_FALSE(ABouton.rect().isEmpty()) << ABouton.objectName().toStdString() << ": the button has no room ("
                                           << ABouton.width() << "x" << ABouton.height() << ")";
    ASSERT_TRUE(ABouton.isEnabled()) << ABouton.objectName().toStdString() << ": the button is disabled";
    QTest::mouseClick(&ABouton, Qt::LeftButton, {}, ABouton.rect().center());
    QApplication::processEvents();
}

// The window of AControle brought to the front, as a user's click on it does; false, the test
// failed, when it does not come up. A window that kept the platform's focus while the
// application lost its active window (a window of the test closed over it) gets no new
// activation from the offscreen platform: it is made the active one, as the click would.
inline bool AmenerFenetreDevant(QWidget& AControle)
{
    QWidget& fenetre = *AControle.window();
    if (fenetre.isActiveWindow())
        return true;
    fenetre.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenetre)) {
        ADD_FAILURE() << AControle.objectName().toStdString() << ": its window does not come up";
        return false;
    }
    if (!fenetre.isActiveWindow())
        QApplication::setActiveWindow(&fenetre);
    if (fenetre.isActiveWindow())
        return true;
    ADD_FAILURE() << AControle.objectName().toStdString() << ": its window does not come up";
    return false;
}

// For a failure's message: why a field clicked has no focus (its window not the active one, the
// focus kept by another widget, a focus policy that refuses clicks).
inline std::string RaisonSansFocus(const QWidget& AZone)
{
    std::string r;
    const QWidget* fenetre = AZone.window();
    if (!fenetre->isActiveWindow())
        r += ", its window " + NomEtCache(*fenetre) + " is not the active one";
    if (const QWidget* active = QApplication::activeWindow(); active && active != fenetre)
        r += ", the active window is " + NomEtCache(*active);
    if (const QWidget* focus = QApplication::focusWidget(); focus && focus != &AZone)
        r += ", the focus is on " + NomEtCache(*focus);
    if (!(AZone.focusPolicy() & Qt::ClickFocus))
        r += ", its focus policy refuses clicks";
    if (const QWidget* modale = QApplication::activeModalWidget(); modale && !modale->isAncestorOf(&AZone) && modale != fenetre)
        r += ", a modal window above it: " + NomEtCache(*modale);
    return r;
}

// A click in the middle of the edit, which must be on show, enabled and writable, then its whole
// text selected and ATexte typed over it (an empty one deletes it), as a user retypes a field.
// The field must then read ATexte, so a refused character fails. A character outside ASCII
// comes as a key that carries its text, as a keyboard layout sends it.
inline void TaperDansLaZone(QLineEdit& AZone, const QString& ATexte)
{
    MontrerPagesDe(AZone);
    ASSERT_TRUE(AZone.isVisible()) << NomEtCache(AZone);
    ASSERT_TRUE(AZone.isEnabled() && !AZone.isReadOnly()) << AZone.objectName().toStdString() << ": the field is not writable";
    // The click brings the window to the front, as it does for a user; the field then has the
    // focus, which windows that follow their fields' focus (a file dialog's name) rely on.
    if (!AmenerFenetreDevant(AZone))
        return;
    QTest::mouseClick(&AZone, Qt::LeftButton, {}, AZone.rect().center());
    ASSERT_TRUE(AZone.hasFocus()) << AZone.objectName().toStdString() << ": the click gave it no focus" << RaisonSansFocus(AZone);
    QTest::keyClick(&AZone, Qt::Key_A, Qt::ControlModifier);
    if (ATexte.isEmpty())
        QTest::keyClick(&AZone, Qt::Key_Delete);
    else
        for (const QChar c : ATexte) {
            if (c.unicode() < 0x80)
                QTest::keyClick(&AZone, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, &AZone, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    QApplication::processEvents();
    ASSERT_EQ(AZone.text(), ATexte) << AZone.objectName().toStdString();
}

// The box clicked open, then its item of that rank clicked in the list it drops down (ALaListe
// gives that list once it is up).
template <class TDonnerListe>
void ChoisirDansLaListeDeroulee(QComboBox& ABoite, int AIndex, TDonnerListe ALaListe)
{
    MontrerPagesDe(ABoite);
    ASSERT_TRUE(ABoite.isVisible()) << NomEtCache(ABoite);
    ASSERT_TRUE(ABoite.isEnabled()) << ABoite.objectName().toStdString() << ": the box is disabled";
    // The click brings the window to the front first, as it does for a user.
    if (QWidget& fenetre = *ABoite.window(); !fenetre.isActiveWindow()) {
        fenetre.activateWindow();
        (void)QTest::qWaitForWindowActive(&fenetre);
    }
    QTest::mouseClick(&ABoite, Qt::LeftButton, {}, ABoite.rect().center());
    QApplication::processEvents();
    QAbstractItemView& liste = ALaListe();
    // Where the program turns the combo effect on, the list rolls down for a moment first.
    (void)QTest::qWaitFor([&liste] { return liste.isVisible(); }, 1000);
    const QWidget* recu = ABoite.window()->childAt(ABoite.mapTo(ABoite.window(), ABoite.rect().center()));
    ASSERT_TRUE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list did not drop down"
                                   << (QApplication::activeModalWidget() && !QApplication::activeModalWidget()->isAncestorOf(&ABoite)
                                           ? ", a modal window above it"
                                           : "")
                                   << (recu && recu != &ABoite && !ABoite.isAncestorOf(recu)
                                           ? ", the click went to " + NomEtCache(*recu)
                                           : std::string())
                                   << (QApplication::activePopupWidget() && QApplication::activePopupWidget() != liste.window()
                                           ? ", a pop-up was open: " + NomEtCache(*QApplication::activePopupWidget())
                                           : std::string());
    ASSERT_GE(AIndex, 0);
    ASSERT_LT(AIndex, ABoite.count());
    // The list ignores a release that follows its opening within a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex racine = liste.model() == ABoite.model() ? ABoite.rootModelIndex() : QModelIndex();
    const QModelIndex item = liste.model()->index(AIndex, ABoite.modelColumn(), racine);
    liste.scrollTo(item);
    // The item's part on show: a list narrower than its items cuts their right end off.
    const QRect montre = liste.visualRect(item) & liste.viewport()->rect();
    ASSERT_FALSE(montre.isEmpty()) << ABoite.objectName().toStdString() << ": item " << AIndex << " is not on show";
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, montre.center());
    QApplication::processEvents();
    ASSERT_FALSE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list stayed open";
}

// The skinned box: its own drop-down list.
inline void ChoisirDansLaListe(TSXbsSkinComboBox& ABoite, int AIndex)
{
    ChoisirDansLaListeDeroulee(ABoite, AIndex, [&ABoite]() -> QAbstractItemView& { return ABoite.ListBox(); });
}

// The plain box: Qt's drop-down list.
inline void ChoisirDansLaListe(QComboBox& ABoite, int AIndex)
{
    ChoisirDansLaListeDeroulee(ABoite, AIndex, [&ABoite]() -> QAbstractItemView& { return *ABoite.view(); });
}

// The node of the tree clicked on its box (the left end of its row, half-way down), the tree
// turned by its wheel first until the row is wholly on show. A node under a folded branch fails.
inline void CliquerNoeud(TSXSkinTreeControl& AArbre, TNoeudArbre& ANoeud)
{
    MontrerPagesDe(AArbre);
    ASSERT_TRUE(AArbre.isVisible()) << NomEtCache(AArbre);
    TSXSkinTreeControlFixe& arbre = *AArbre.TreeControl();
    QWidget& vue = *arbre.viewport();
    const std::string nom = ANoeud.text(0).toStdString();
    for (QTreeWidgetItem* pere = ANoeud.parent(); pere; pere = pere->parent())
        ASSERT_TRUE(pere->isExpanded()) << nom << ": its branch is folded";
    const QPoint dansLaVue(vue.width() / 2, vue.height() / 2);
    for (;;) {
        const QRect ligne = arbre.visualItemRect(&ANoeud);
        ASSERT_FALSE(ligne.isEmpty()) << nom << ": not on show";
        if (ligne.top() >= 0 && ligne.bottom() < vue.height())
            break;
        const int avant = ligne.top();
        QWheelEvent roulette(dansLaVue, vue.mapToGlobal(dansLaVue), QPoint(), QPoint(0, ligne.top() < 0 ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vue, &roulette);
        QApplication::processEvents();
        ASSERT_NE(arbre.visualItemRect(&ANoeud).top(), avant) << nom << ": does not scroll into view";
    }
    const QRect ligne = arbre.visualItemRect(&ANoeud);
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(ligne.left() + 6, ligne.center().y()));
    QApplication::processEvents();
}

// The left button pressed on the cell of week ADe of the row, dragged to the cell of week AA and
// released there, as a user sweeps a run of weeks. A row not on show, or cells too narrow to
// hold the weeks, fails the test untouched.
inline void TirerSurLesSemaines(TSXSkinCustomDomaine& ARangee, int32_t ADe, int32_t AA)
{
    TSXSkinCustomPanelDomaine& cellules = ARangee.PanelDomaine();
    MontrerPagesDe(cellules);
    ASSERT_TRUE(cellules.isVisible()) << ARangee.objectName().toStdString();
    ASSERT_TRUE(cellules.isEnabled()) << ARangee.objectName().toStdString() << ": the weeks are disabled";
    ASSERT_FALSE(cellules.RectSemaine(ADe).isEmpty()) << ARangee.objectName().toStdString() << ": the weeks have no width";
    const auto souris = [&cellules](QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, APoint, cellules.mapToGlobal(APoint), ABouton, ABoutons, {});
        QApplication::sendEvent(&cellules, &e);
    };
    const QPoint depart = cellules.RectSemaine(ADe).center();
    const QPoint arrivee = cellules.RectSemaine(AA).center();
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// The data row of that rank (from 1) of the list turned by its wheel, a notch at a time, until
// it is wholly on show; false, the test failed, for a row past the list's end, a list not on show
// or a row the wheel cannot bring up.
inline bool AmenerLigneEnVue(TSXSkinListe& AListe, uint32_t ALigne)
{
    MontrerPagesDe(AListe);
    if (!AListe.isVisible()) {
        ADD_FAILURE() << NomEtCache(AListe);
        return false;
    }
    TOzMStringList& liste = *AListe.Liste();
    if (!liste.isVisible() || !liste.isEnabled()) {
        ADD_FAILURE() << AListe.objectName().toStdString() << ": the rows are not on show";
        return false;
    }
    const int32_t rang = liste.FixedRows() + int32_t(ALigne) - 1;
    if (ALigne < 1 || rang >= liste.RowCount()) {
        ADD_FAILURE() << AListe.objectName().toStdString() << ": no row " << ALigne;
        return false;
    }
    QWidget& vue = *liste.viewport();
    const QPoint dansLaVue(vue.width() / 2, vue.height() / 2);
    for (;;) {
        const int32_t haut = liste.TopRow();
        const int32_t bas = haut + liste.VisibleRowCount() - 1;
        if (rang >= haut && rang <= bas)
            return true;
        QWheelEvent roulette(dansLaVue, vue.mapToGlobal(dansLaVue), QPoint(), QPoint(0, rang < haut ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vue, &roulette);
        QApplication::processEvents();
        if (liste.TopRow() == haut) {
            ADD_FAILURE() << AListe.objectName().toStdString() << ": row " << ALigne << " does not scroll into view";
            return false;
        }
    }
}

// The list's column of that place (from 0) brought wholly on show by clicks on the arrows of the
// list's horizontal scroll bar, as a user scrolls it; false, the test failed, for a column past
// the list's end or one the arrows cannot bring up.
inline bool AmenerColonneEnVue(TSXSkinListe& AListe, int32_t AColonne)
{
    TOzMStringList& liste = *AListe.Liste();
    if (AColonne < 0 || AColonne >= liste.ColCount()) {
        ADD_FAILURE() << AListe.objectName().toStdString() << ": no column " << AColonne;
        return false;
    }
    QWidget& vue = *liste.viewport();
    for (;;) {
        const QRect cellule = liste.CellRect(AColonne, liste.FixedRows() - 1);
        const bool aGauche = AColonne < liste.LeftCol() && AColonne >= liste.FixedCols();
        if (!aGauche && !cellule.isEmpty() && vue.rect().contains(QRect(cellule.left(), 0, cellule.width(), 1)))
            return true;
        QScrollBar* barre = AListe.PanelBas() ? AListe.PanelBas()->ScrollBar() : nullptr;
        if (!barre || !barre->isVisible() || !barre->isEnabled()) {
            ADD_FAILURE() << AListe.objectName().toStdString() << ": column " << AColonne
                          << " is not on show and the list has no horizontal scroll bar to bring it up";
            return false;
        }
        // The arrow where the bar's style puts it.
        QStyleOptionSlider option;
        option.initFrom(barre);
        option.orientation = barre->orientation();
        option.minimum = barre->minimum();
        option.maximum = barre->maximum();
        option.sliderPosition = barre->sliderPosition();
        option.sliderValue = barre->value();
        option.singleStep = barre->singleStep();
        option.pageStep = barre->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect fleche = barre->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, aGauche ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, barre);
        const int32_t avant = liste.LeftCol();
        QTest::mouseClick(barre, Qt::LeftButton, {}, fleche.center());
        QApplication::processEvents();
        if (liste.LeftCol() == avant) {
            ADD_FAILURE() << AListe.objectName().toStdString() << ": column " << AColonne << " does not scroll into view";
            return false;
        }
    }
}

// The data row of that rank (from 1) of the list clicked in the middle of its first scrolled
// cell, the list first turned by its wheel, a notch at a time, until the row is wholly on show.
// A row past the list's end, or one the wheel cannot bring up, fails the test unclicked.
inline void CliquerLigne(TSXSkinListe& AListe, uint32_t ALigne)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const int32_t rang = liste.FixedRows() + int32_t(ALigne) - 1;
    const QRect cellule = liste.CellRect(liste.LeftCol(), rang) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
    QTest::mouseClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

// The cell of the list's column of that place (from 0) on its creation row clicked in its
// middle, the list's window brought to the front first; the list must offer a creation row and
// the cell be on show. The click runs the list's creation walk, whose inputs wait for keys in
// their own loops: a TSaisiesAuClavier made before answers them.
inline void CliquerLigneDeCreation(TSXSkinListe& AListe, int32_t AColonne)
{
    MontrerPagesDe(AListe);
    ASSERT_TRUE(AListe.isVisible()) << NomEtCache(AListe);
    TOzMStringList& liste = *AListe.Liste();
    ASSERT_TRUE(liste.isVisible() && liste.isEnabled()) << AListe.objectName().toStdString() << ": the rows are not on show";
    ASSERT_NE(liste.OzMOptions() & AvecCreation, 0u) << AListe.objectName().toStdString() << ": no creation row";
    ASSERT_GE(AColonne, 0);
    ASSERT_LT(AColonne, liste.ColCount());
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(AColonne, liste.FixedRows() - 1) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": column " << AColonne
                                    << " of the creation row is not on show";
    if (!AmenerFenetreDevant(AListe))
        return;
    QTest::mouseClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

// The cell of the list's column of that place (from 0) on the data row of that rank (from 1)
// double-clicked in its middle, the row wheeled into view first, the column scrolled into view
// by the horizontal bar's arrows and the list's window brought to the front; the cell must be on show. The double click opens the row's edit walk on that
// cell: a TSaisiesAuClavier made before answers its inputs.
inline void DoubleCliquerCellule(TSXSkinListe& AListe, int32_t AColonne, uint32_t ALigne)
{
    if (!AmenerLigneEnVue(AListe, ALigne) || !AmenerColonneEnVue(AListe, AColonne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(AColonne, liste.FixedRows() + int32_t(ALigne) - 1) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": column " << AColonne << " of row " << ALigne
                                    << " is not on show";
    if (!AmenerFenetreDevant(AListe))
        return;
    QTest::mouseDClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

// The keys of ATexte typed into the widget that has the focus: a line break as the Return key, a
// character outside ASCII as a key that carries its text, as a keyboard layout sends it.
inline void TaperLesTouches(QWidget& AZone, const QString& ATexte)
{
    for (const QChar c : ATexte) {
        if (c == u'\n')
            QTest::keyClick(&AZone, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(&AZone, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &AZone, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// The window of AZone brought to the front, ACible (AZone or the part of it that takes clicks)
// clicked in its middle, AZone then having the focus (it must be on show and enabled), and its
// whole text selected, as a user starts to retype it; false, the test failed, when it cannot.
inline bool CliquerPourRetaper(QWidget& AZone, QWidget& ACible)
{
    MontrerPagesDe(AZone);
    if (!AZone.isVisible()) {
        ADD_FAILURE() << NomEtCache(AZone);
        return false;
    }
    if (!AZone.isEnabled()) {
        ADD_FAILURE() << AZone.objectName().toStdString() << ": the field is disabled";
        return false;
    }
    if (!AmenerFenetreDevant(AZone))
        return false;
    QTest::mouseClick(&ACible, Qt::LeftButton, {}, ACible.rect().center());
    if (!AZone.hasFocus()) {
        ADD_FAILURE() << AZone.objectName().toStdString() << ": the click gave it no focus" << RaisonSansFocus(AZone);
        return false;
    }
    QTest::keyClick(&AZone, Qt::Key_A, Qt::ControlModifier);
    return true;
}

// A text of several lines typed over the whole of a memo clicked first (it must be writable); the
// memo must then read ATexte, so a refused key fails.
inline void TaperDansLeMemo(QPlainTextEdit& AMemo, const QString& ATexte)
{
    ASSERT_FALSE(AMemo.isReadOnly()) << AMemo.objectName().toStdString() << ": the memo is read-only";
    if (!CliquerPourRetaper(AMemo, *AMemo.viewport()))
        return;
    QTest::keyClick(&AMemo, Qt::Key_Delete);
    TaperLesTouches(AMemo, ATexte);
    ASSERT_EQ(AMemo.toPlainText(), ATexte) << AMemo.objectName().toStdString();
}

// A number typed over the whole of a spin box's field, clicked first (it must be enabled); the box
// must then hold it, so a value outside its range fails.
inline void TaperDansLeCompteur(QSpinBox& ACompteur, int AValeur)
{
    ASSERT_FALSE(ACompteur.isReadOnly()) << ACompteur.objectName().toStdString() << ": the box is read-only";
    if (!CliquerPourRetaper(ACompteur, ACompteur))
        return;
    TaperLesTouches(ACompteur, QString::number(AValeur));
    ASSERT_EQ(ACompteur.value(), AValeur) << ACompteur.objectName().toStdString();
}

// The in-place inputs a list runs after a click or a double click, answered as a user types:
// each step waits for the next input of the list's editor, which must have the focus, runs its
// check of what the keys before did, then selects the editor's whole text (Ctrl+A), types its
// own and ends the input with its key (Return by default; Escape leaves it). An input that opens
// with no step left is left with Escape and counted (EnTrop); a step still waiting when this
// ends, or ten seconds after the previous one, fails the test (the open input is cancelled), so
// no check is skipped and no test waits for ever.
//
//   test::TSaisiesAuClavier saisies;
//   saisies.Taper(QStringLiteral("Roux"))
//       .Taper(QStringLiteral("Jean"), [&] { EXPECT_EQ(Table().ProfSaisi().Nom, "Roux"); })
//       .Echap([&] { EXPECT_TRUE(Lignes().contains("Roux")); });
//   test::CliquerLigneDeCreation(*ecran.Liste(), colonneNom);
class TSaisiesAuClavier
{
public:
    TSaisiesAuClavier()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Examiner(); });
        FGarde.setSingleShot(true);
        FGarde.setInterval(10000);
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            ADD_FAILURE() << "in-place input " << FFaites + 1 << " never came";
            FEtapes.clear();
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        // With no step given, every input that opens is left and counted.
        FTimer.start();
    }
    TSaisiesAuClavier(const TSaisiesAuClavier&) = delete;
    TSaisiesAuClavier& operator=(const TSaisiesAuClavier&) = delete;
    ~TSaisiesAuClavier()
    {
        if (!FEtapes.empty())
            ADD_FAILURE() << FEtapes.size() << " in-place input(s) never came after " << FFaites;
    }

    // The next input: AVerifier first, then ATexte typed over the editor's text and AFin.
    TSaisiesAuClavier& Taper(const QString& ATexte, std::function<void()> AVerifier = {}, Qt::Key AFin = Qt::Key_Return)
    {
        FEtapes.push_back({ATexte, AFin, std::move(AVerifier)});
        if (!FGarde.isActive())
            FGarde.start();
        return *this;
    }
    // The next input left with Escape, after AVerifier.
    TSaisiesAuClavier& Echap(std::function<void()> AVerifier = {})
    {
        FEtapes.push_back({QString(), Qt::Key_Escape, std::move(AVerifier)});
        if (!FGarde.isActive())
            FGarde.start();
        return *this;
    }
    int Faites() const { return FFaites; }
    int EnTrop() const { return FEnTrop; }
    bool Fini() const { return FEtapes.empty(); }

private:
    struct TEtape
    {
        QString Texte;
        Qt::Key Fin;
        std::function<void()> Verifier;
    };
    void Examiner()
    {
        // An input runs while its editor is on show; a new one starts with no end-of-input flag,
        // and the ending key sets one at once.
        auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
        if (FOccupe || !editeur || !editeur->isVisible() || IndicateursSaisieDynamique() != 0)
            return;
        if (FEtapes.empty()) {
            ++FEnTrop;
            QTest::keyClick(editeur, Qt::Key_Escape);
            return;
        }
        const TEtape e = std::move(FEtapes.front());
        FEtapes.pop_front();
        ++FFaites;
        FGarde.stop();
        // The check may open a nested loop in which this timer goes on.
        FOccupe = true;
        EXPECT_TRUE(editeur->hasFocus()) << "in-place input " << FFaites << ": its editor has no focus";
        if (e.Verifier)
            e.Verifier();
        // The check may have ended the input (a failed test cancels it).
        if (ControleDynamiqueSaisie() == dynamic_cast<IControleDynamiqueSaisie*>(editeur) && IndicateursSaisieDynamique() == 0) {
            if (e.Fin != Qt::Key_Escape) {
                QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
                if (e.Texte.isEmpty())
                    QTest::keyClick(editeur, Qt::Key_Delete);
                else
                    TaperLesTouches(*editeur, e.Texte);
            }
            QTest::keyClick(editeur, e.Fin);
        }
        FOccupe = false;
        if (!FEtapes.empty())
            FGarde.start();
    }

    QTimer FTimer, FGarde;
    std::deque<TEtape> FEtapes;
    int FFaites = 0;
    int FEnTrop = 0;
    bool FOccupe = false;
};

} // namespace orv::test
