/*
 * Runs a modal dialog that lists the lines of a selection table, sorted by code, by name or by a
 * subject family, with an optional box restricting them to the extracted subjects. Afficher stores
 * the caller's callbacks, sizes the window and waits in a local event loop until Terminer or
 * closeEvent sets a result. Clicks on the list go through AccederLigne, which keeps the current
 * line and the base's subject cursor together. A change of sort or of the box recomputes the
 * table's rubrics first, then the number of rows shown.
 */
#include "screens/cours/selectionmatieres/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXArrondi.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/ViderMenuPopup.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace orv {

namespace {

using TFiche = TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant;

} // namespace

// One set of dimensions, built at the first call, serves every instance of the dialog.
const TDimensionsSelectionPourMatiere& TFiche::Dimensions()
{
    static const TDimensionsSelectionPourMatiere d;
    return d;
}

// Each child widget is released to its Qt parent, which deletes it; the members are plain
// pointers. The parents are therefore created before the controls they carry.
TFiche::TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(TXiSelecPourMatiere& ATable,
                                                               TContexteSelectionPourMatiere AContexte,
                                                               QWidget* AFenetrePrincipale, TSXbsSkinData* ASkinData)
    : TSXSkinFormArrondie(nullptr, {}, ASkinData), FTable(ATable), FContexte(std::move(AContexte)), FTriPropre(TriSelectionParNom),
      FFenetrePrincipale(AFenetrePrincipale), FPanelCase(FairePossede<QWidget>(Client()).release()),
      FCheckBoxExtrait(FairePossede<TSXSkinCheckBox>(FPanelCase).release()),
      FPanelTri(FairePossede<QWidget>(Client()).release()),
      FImageMenu(FairePossede<TSXFlatBoutonImage>(FPanelTri).release()),
      FLabelMenu(FairePossede<QLabel>(FPanelTri).release()),
      FLabelTri(FairePossede<QLabel>(FPanelTri).release()),
      FListeSelection(FairePossede<TSXSkinListe>(Client()).release()),
      FPanelBoutons(FairePossede<QWidget>(Client()).release()),
      FBoutonAnnuler(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FBoutonValider(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FPopUpTri(FairePossede<TSXPopupMenu>(this).release())
{
    setWindowTitle(Txt_(u"EcrAffLstPartiesDiplomeTDOption"));
    SetAide(false);
    SetConfiguration(false);
    OnBoutonFermerTitreClick = [this] { Terminer(ResultatAnnule); };

    FCheckBoxExtrait->SetCaption(Txt_(u"EcrSelecUniquementExtraits"));
    FCheckBoxExtrait->OnClick = [this](TSXCustomCBRB&) { CheckBoxExtraitClick(); };

    if (ASkinData)
        if (const QImage* image = ASkinData->GetImageSkinnee(QStringLiteral("choixFamille")))
            FImageMenu->SetGraphic(*image);
    FImageMenu->OnClick = [this] {
        RemplirMenuTri();
        FPopUpTri->Popup(FListeSelection->mapToGlobal(QPoint(0, 0)));
    };
    FLabelMenu->setText(Txt_(u"EcrSelecTriPar"));
    FLabelTri->setText(NomDuTri(Tri()));
    // The labels cover part of the panel and would receive the press themselves, so the filter is
    // installed on them too.
    for (QWidget* w : {FPanelTri, static_cast<QWidget*>(FLabelMenu), static_cast<QWidget*>(FLabelTri)})
        w->installEventFilter(this);

    // No fixed row, editing by modification only, horizontal lines only.
    TOzMStringList* liste = FListeSelection->Liste();
    FListeSelection->SetFixedCols(0);
    FListeSelection->SetFixedRows(0);
    liste->SetOzMOptions(AvecModification);
    liste->SetOptions(goHorzLine | goThumbTracking);
    FListeSelection->LibelleExtraction().SetVisible(false);
    FListeSelection->LibelleSelection().SetVisible(false);
    FListeSelection->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord& C) { AccederLigne(C.Y); };
    FListeSelection->SurAvancer = [this](TSXSkinListe*, const TListCoord& C) { AccederLigne(C.Y); };
    FListeSelection->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return AccederLigne(C.Y); };
    // AccederLigne moves both the current line and the subject cursor, so the two are saved and
    // restored together. A saved subject of 0 means there was none, and the cursor is then left
    // where it is.
    FListeSelection->SurSauverPointeurs = [this](TSXSkinListe*) {
        FLigneSauvee = FLigneCourante;
        FMatiereSauvee = FContexte.Base ? FContexte.Base->XiMatiere()->_Courant()->Numero() : 0;
    };
    FListeSelection->SurRestaurerPointeurs = [this](TSXSkinListe*) {
        FLigneCourante = FLigneSauvee;
        if (FContexte.Base && FMatiereSauvee != 0)
            FContexte.Base->XiMatiere()->_Courant()->Acceder(FMatiereSauvee);
    };
    FListeSelection->SurSelection = [this](TSXSkinListe*) { SurSelection(); };

    FBoutonAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    FBoutonAnnuler->SetCancel(true);
    FBoutonAnnuler->SetModalResult(ResultatAnnule);
    FBoutonAnnuler->OnClick = [this] { Terminer(ResultatAnnule); };
    FBoutonValider->SetCaption(Txt_(u"SupConstValider"));
    // The validation decides alone whether the dialog closes: the button carries no result.
    FBoutonValider->OnClick = [this] { BoutonValiderClick(); };
    // Set last: resizeEvent and eventFilter use the child widgets and do nothing of their own
    // until then.
    FPret = true;
}

TFiche::~TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant() = default;

// The outcome of the search is not reported; AccederLigne looks at NoElement, where 0 stands for a
// line without a subject.
TypeSelecPourMatiere TFiche::ContenuCourant() const
{
    TypeSelecPourMatiere l;
    FTable.TryGet(FLigneCourante, l);
    return l;
}

bool TFiche::AccederLigne(int32_t ARow)
{
    const int32_t ligne = ARow - FListeSelection->FixedRows() + 1;
    FLigneCourante = ligne > 0 ? FTable.NumeroDeLigne(uint32_t(ligne)) : 0;
    if (FLigneCourante == 0)
        return false;
    const uint32_t matiere = ContenuCourant().NoElement;
    if (FContexte.Base && matiere != 0)
        FContexte.Base->XiMatiere()->_Courant()->Acceder(matiere);
    return true;
}

void TFiche::SurSelection()
{
    // The list's selected rows are counted from 1: the first is the row clicked.
    const int32_t n = FListeSelection->NombreLignesSelectionnees();
    // The line is reached before the callback runs, so the callback finds the current line and the
    // subject cursor on the clicked row. The rows are then deselected whether it ran or not.
    if (n > 0 && AccederLigne(int32_t(FListeSelection->LigneSelectionnee(1))) && FFaireSurSelection)
        FFaireSurSelection();
    FListeSelection->DeselectionnerLignes();
}

// To be called after each change of the displayed lines, since the list holds its own row count.
void TFiche::ActualiserNombreDeLigne()
{
    FListeSelection->InitialiserNombreLignes(int32_t(FTable.NombreLignesAffichees()), 0, 0);
    FListeSelection->Liste()->viewport()->update();
}

// Any value other than the two reserved sorts is read as a family number. The name is empty when
// there is no base or the family is not found.
QString TFiche::NomDuTri(int32_t ATri) const
{
    if (ATri == TriSelectionParCode)
        return Txt_(u"EcrSelecCode2");
    if (ATri == TriSelectionParNom)
        return Txt_(u"EcrSelecNom2");
    TypeFamille famille;
    return FContexte.Base && FContexte.Base->XiFamille()->TryGet(uint32_t(ATri), famille) ? famille.Nom : QString();
}

// The menu is rebuilt at each opening, so it shows the families the base holds at that moment. The
// two fixed sorts come first and remain available without a base.
void TFiche::RemplirMenuTri()
{
    ViderMenuPopup(*FPopUpTri);
    const auto ajouter = [this](const QString& ATexte, int32_t ATri) {
        QAction* a = FPopUpTri->addAction(ATexte);
        a->setData(ATri);
        QObject::connect(a, &QAction::triggered, this, [this, ATri] { ChoisirTri(ATri); });
    };
    ajouter(Txt_(u"EcrSelecCode"), TriSelectionParCode);
    ajouter(Txt_(u"EcrSelecNom"), TriSelectionParNom);
    if (FContexte.Base) {
        TXiFamille* familles = FContexte.Base->XiFamille();
        for (const uint32_t f : familles->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Matieres)) {
            TypeFamille famille;
            if (familles->TryGet(f, famille))
                ajouter(QStringLiteral("- ") + famille.Nom, int32_t(f));
        }
    }
}

void TFiche::ChoisirTri(int32_t ATri)
{
    Tri() = ATri;
    // The table is folded before its rubrics are computed for the new sort, and the rows are
    // counted after both, as either can change what is displayed.
    FTable.PloyerTout();
    if (FContexte.Base)
        RecalculerRubriquesSelection(FTable, *FContexte.Base, ATri);
    ActualiserNombreDeLigne();
    FLabelTri->setText(NomDuTri(ATri));
    FLabelTri->adjustSize();
}

void TFiche::CheckBoxExtraitClick()
{
    const bool uniquement = FCheckBoxExtrait->Checked();
    for (const uint32_t numero : FTable.NumerosArticles()) {
        TypeSelecPourMatiere l;
        if (!FTable.TryGet(numero, l) || l.NoElement == 0)
            continue;
        // With the box unticked, every subject line counts as extracted. With it ticked, the
        // caller's test decides, and without such a test no line does.
        const bool extrait =
            !uniquement || (FContexte.MatiereExtraiteEtVisible && FContexte.MatiereExtraiteEtVisible(l.NoElement));
        // Only the lines whose mark changes are written back to the table.
        if (l.EstExtrait != extrait) {
            l.EstExtrait = extrait;
            FTable.ModifierArticle(numero, l);
        }
    }
    if (FContexte.MemoriserCaseExtrait)
        FContexte.MemoriserCaseExtrait(uniquement);
    // The marks must be up to date before the rubrics are recomputed. The sort is unchanged, so
    // the table is not folded here as it is in ChoisirTri.
    if (FContexte.Base)
        RecalculerRubriquesSelection(FTable, *FContexte.Base, Tri());
    ActualiserNombreDeLigne();
}

// Without a validation callback the click is accepted directly.
void TFiche::BoutonValiderClick()
{
    // A refused validation keeps the dialog open whatever the button would have said.
    if (!FFaireSurValidation || FFaireSurValidation())
        Terminer(ResultatOk);
}

// The result is stored before the loop is told to quit, because Afficher reads it as soon as the
// loop returns. Outside that wait FBoucle is null and the dialog is merely hidden.
void TFiche::Terminer(int32_t AResultat)
{
    FResultat = AResultat;
    hide();
    if (FBoucle)
        FBoucle->quit();
}

int32_t TFiche::HauteurLigne() const { return FListeSelection->RowHeights(0); }

int32_t TFiche::PartieFixe() const
{
    const TDimensionsSelectionPourMatiere& d = Dimensions();
    // The frame and caption: what the form adds around its client area.
    const int32_t cadre = height() - Client()->height();
    // isHidden tells whether the panel itself was hidden, even while the dialog is not yet shown;
    // isVisible would be false then and the panel's height would be missed.
    const int32_t cases = FPanelCase->isHidden() ? 0 : d.HauteurCase + d.HautCase;
    return cadre + cases + d.HauteurPanelTri + d.HauteurPanelBoutons + d.MargeFixe;
}

// Each line counts for its height plus one pixel: 30 lines of 20 pixels with a fixed part of 100
// ask for 100 + 30 * 21 = 730, provided 30 is not below the minimum number of lines. The main
// window may then reduce this height, and the minimal height applies last.
void TFiche::Dimensionner()
{
    const TDimensionsSelectionPourMatiere& d = Dimensions();
    const int32_t fixe = PartieFixe();
    const int32_t ligne = HauteurLigne();
    FHauteurMinimale = ligne * d.LignesMinimales + fixe + 5;
    const int32_t lignes = std::max<int32_t>(int32_t(FTable.NombreLignesAffichees()), d.LignesMinimales);
    int32_t hauteur = fixe + lignes * (ligne + 1);
    if (FFenetrePrincipale) {
        const QRect principale = FFenetrePrincipale->frameGeometry();
        const int32_t haut = y();
        // With a main window 900 high, a dialog of 730 exceeds two thirds, 600. At y = 250 it
        // would end at 980, and since 250 + 600 stays under 900 it gets 600. At y = 300 the sum
        // reaches 900, so the height comes from the space left below.
        if (hauteur > principale.height() * 2 / 3 && haut + hauteur > principale.height()) {
            const int32_t tiers = principale.height() * 2 / 3;
            if (haut + tiers < principale.height())
                hauteur = tiers;
            else {
                const int32_t reste = principale.top() + principale.height() - d.MargeBasFenetrePrincipale - haut;
                hauteur = reste > d.HauteurMinimaleSousLeHaut ? reste : FHauteurMinimale;
            }
        }
    }
    // The columns make at least the minimal width; the first one takes what is missing.
    TOzMStringList* liste = FListeSelection->Liste();
    int32_t somme = 0;
    int32_t premiere = -1;
    for (int32_t n = 1; n <= liste->TotalColCount(); ++n)
        if (liste->ColonneAffichee(n)) {
            somme += liste->LargeurColonne(n) + 1;
            if (premiere < 0)
                premiere = n;
        }
    // If the minimum were 300 and the shown columns made 250, the first one would gain 50. The sum
    // is not updated, which is why the list width below takes the larger of the two values.
    if (somme < d.LargeurMinimaleListe && premiere > 0)
        liste->ModifierLargeurColonne(premiere, liste->LargeurColonne(premiere) + d.LargeurMinimaleListe - somme);
    const int32_t largeurListe =
        std::max(somme, d.LargeurMinimaleListe) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int32_t largeur = largeurListe + (width() - Client()->width()) + 4;
    FAutoriserTaillerLargeur = true;
    // The limits set by an earlier call, the fixed width among them, would constrain the resize,
    // so they are lifted first and set again afterwards.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(largeur, std::max(hauteur, FHauteurMinimale));
    // The user may change the height only, never below the minimum.
    setMinimumHeight(FHauteurMinimale);
    setFixedWidth(largeur);
    FAutoriserTaillerLargeur = false;
    // Arranged explicitly, because a resize to an unchanged size sends no event and a hidden
    // window receives its own only when shown.
    Disposer();
}

// Stacks the optional box, the sort panel, the list and the buttons from top to bottom. The list
// takes the height that remains, never less than 0. The sort's name is placed from the width of
// the label before it, so that label is adjusted first.
void TFiche::Disposer()
{
    const TDimensionsSelectionPourMatiere& d = Dimensions();
    const int cw = Client()->width();
    const int ch = Client()->height();
    int haut = 0;
    if (!FPanelCase->isHidden()) {
        FPanelCase->setGeometry(0, 0, cw, d.HauteurCase + d.HautCase);
        FCheckBoxExtrait->setGeometry(2, d.HautCase, std::max(0, cw - 4), d.HauteurCase);
        haut = d.HauteurCase + d.HautCase;
    }
    FPanelTri->setGeometry(0, haut, cw, d.HauteurPanelTri);
    FImageMenu->setGeometry(2, (d.HauteurPanelTri - d.TailleImageMenu) / 2, d.TailleImageMenu, d.TailleImageMenu);
    FLabelMenu->adjustSize();
    FLabelMenu->move(d.TailleImageMenu + 6, (d.HauteurPanelTri - FLabelMenu->height()) / 2);
    FLabelTri->adjustSize();
    FLabelTri->move(FLabelMenu->x() + FLabelMenu->width() + 4, FLabelMenu->y());
    haut += d.HauteurPanelTri;
    FListeSelection->setGeometry(0, haut, cw, std::max(0, ch - haut - d.HauteurPanelBoutons));
    FPanelBoutons->setGeometry(0, ch - d.HauteurPanelBoutons, cw, d.HauteurPanelBoutons);
    // The second button takes the odd pixel: a width of 301 gives 150 and 151.
    const int moitie = cw / 2;
    FBoutonAnnuler->setGeometry(0, 1, moitie, d.HauteurPanelBoutons - 2);
    FBoutonValider->setGeometry(moitie, 1, cw - moitie, d.HauteurPanelBoutons - 2);
}

// Returns only once the dialog is finished, with ResultatOk or ResultatAnnule. The row count and
// the visibility of the box come before the sizing, which depends on both, and the centring comes
// after it because it uses the final size.
int32_t TFiche::Afficher(std::function<bool()> AInitialiserPointeursSelection,
                         std::function<void()> AFaireSurSelection, std::function<bool()> AFaireSurValidation,
                         bool AAvecCBUniquementExtraits)
{
    FListeSelection->DeselectionnerLignes();
    FInitialiserPointeursSelection = std::move(AInitialiserPointeursSelection);
    FFaireSurSelection = std::move(AFaireSurSelection);
    FFaireSurValidation = std::move(AFaireSurValidation);
    ActualiserNombreDeLigne();
    FAvecCBUniquementExtraits = AAvecCBUniquementExtraits;
    FPanelCase->setVisible(FAvecCBUniquementExtraits);
    FLabelTri->setText(NomDuTri(Tri()));
    // Centred on the main window, else on the window in front.
    QWidget* devant = FFenetrePrincipale ? FFenetrePrincipale : QApplication::activeWindow();
    Dimensionner();
    if (devant && devant != this)
        move(devant->frameGeometry().center() - QPoint(width() / 2, height() / 2));

    // 0 means that no answer was given yet; it is reset before the window shows, so the result of
    // an earlier call cannot end this one.
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    FBoucle = &boucle;
    // An application that quits during the wait ends it as a cancel, otherwise this nested loop
    // could hold the exit back.
    const auto fin = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &boucle, [this] { Terminer(ResultatAnnule); });
    // An answer given while the window was being shown finds no loop to quit, so entering the loop
    // then would wait for a second one.
    if (FResultat == 0)
        boucle.exec();
    QObject::disconnect(fin);
    // The loop is a local object: the pointer is cleared before it goes out of scope, so a later
    // Terminer or closeEvent does not reach it.
    FBoucle = nullptr;
    hide();
    QApplication::processEvents();
    // A loop ended without an answer counts as a cancel.
    return FResultat == 0 ? ResultatAnnule : FResultat;
}

void TFiche::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (FPret)
        Disposer();
}

// A close that does not come through Terminer ends the wait here. A result already set is kept;
// otherwise the close is a cancel.
void TFiche::closeEvent(QCloseEvent* AEvent)
{
    if (FResultat == 0)
        FResultat = ResultatAnnule;
    if (FBoucle)
        FBoucle->quit();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

// The press is consumed once the menu has been opened; other events go on to the base class.
bool TFiche::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // A press on the sort panel or its labels opens the sort menu.
    if (FPret && AEvent->type() == QEvent::MouseButtonPress &&
        (AObjet == FPanelTri || AObjet == FLabelMenu || AObjet == FLabelTri)) {
        RemplirMenuTri();
        FPopUpTri->Popup(FListeSelection->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

} // namespace orv
