/*
 * Lets the user pick one row of a shared programme table and hands back its number. The
 * constructor wires the list's callbacks to the methods below, and the list itself holds no rows:
 * its cells, hints and searches read FTable through ranks that start at 1. A change to the
 * displayed rows is therefore followed by ActualiserListe, which gives the list its new row count.
 * The choice travels from the selection to FNumeroProgramme and FModalResult, which
 * AfficherSelectionProgramme returns once the dialog is hidden.
 */
#include "screens/programmes/EcrSelectionProgramme.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/programmes/InfoColonneOVAffProgramme.h"
#include "screens/programmes/MondeProgrammes.h"
#include "screens/programmes/SupAffProgramme.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

constexpr int32_t HauteurLigneSelectionProgramme = 19;
constexpr int32_t HauteurPanelBoutonsSelection = 32;
constexpr int32_t LargeurBoutonSelection = 90;
constexpr int32_t LargeurColonneDeployer = 10;
constexpr int32_t LargeurColonneLibelleSelection = 290;
constexpr int32_t HauteurTitreSelection = 24;
constexpr int32_t LargeurAscenseurSelection = 16;

} // namespace

TFicheSelectionProgramme::TFicheSelectionProgramme(TXiAffichageProgramme& ATable, IMondeProgrammes& AMonde,
                                                   QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FTable(ATable), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheSelectionProgramme"));
    SetCaption(Txt_(u"EcrSelectionProgrammeCaption"));
    SetFermer(true);
    SetAide(false);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { Fermer(mrCancel); };

    FListeSelection = FairePossede<TSXSkinListe>(Client()).release(); // owned by the client zone
    FListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    FListeSelection->SetDefaultRowHeight(HauteurLigneSelectionProgramme);
    FListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    FListeSelection->Liste()->ShowOzMHint = true;
    FPanelBoutons = new QWidget(Client());
    FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    FBtnValider = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnValider->SetModalResult(mrOk);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };
    // Stays off until ListeSelectionSurSelection finds a single row that may be chosen.
    FBtnValider->setEnabled(false);
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->SetModalResult(mrCancel);
    FBtnAnnuler->OnClick = [this] { Fermer(mrCancel); };

    FListeSelection->SurSelection = [this](TSXSkinListe*) { ListeSelectionSurSelection(); };
    FListeSelection->OnMouseUp = [this](TSXSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                        int32_t AY) {
        if (ABouton == Qt::LeftButton)
            ListeSelectionMouseUp(AListe->Liste()->MouseCoord(AX, AY).Y, false);
    };
    // The search starts from the current row's rank. The table answers with a rank from 1, and the
    // list is given an index from 0: rank 4 becomes 3, and no match becomes -1.
    FListeSelection->SurParseur = [this](TSXSkinListe* AListe, const QString& ATexte) {
        const int32_t rang = FTable.RangDuProgrammeSaisi(FMonde.Base(), ATexte, RangDeRangee(AListe->Liste()->Row()));
        return rang > 0 ? rang - 1 : -1;
    };
    // Only the Libelle column has a hint. Of the three kinds of row, a programme row alone adds
    // its services after the name.
    FListeSelection->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString& ANomCol, int32_t&) -> QString {
        const TypeAffichageProgramme* L = FTable.Ligne(RangDeRangee(FListeSelection->LigneGrilleDuHint(ARow)));
        if (!L || ANomCol != QLatin1String("Libelle"))
            return {};
        if (L->EstLigneContenu())
            return L->NomContenu;
        if (L->EstLigneSansProgramme())
            return L->NomProgramme;
        return L->NomProgramme + QLatin1Char(' ')
               + TexteServicesDuProgramme(FMonde.Base(), L->NumeroProgramme, true, FMonde.Noms());
    };

    // The choice changes nothing in the base: only the rows can be chosen.
    TOzMStringList* grille = FListeSelection->Liste();
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    grille->SetOzMOptions(consultation ? TOzMOptions{} : TOzMOptions(AvecSuppression | AvecModification));
    grille->SetFixedCols(0);
    // The title row. RangDeRangee subtracts it and Dimensionner counts it in the height, so both
    // follow if this number changes.
    FListeSelection->SetFixedRows(1);
    if (!consultation)
        FListeSelection->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            const TypeAffichageProgramme* L = FTable.Ligne(RangDeRangee(ARow));
            return L ? L->NomProgramme : QString();
        };
    // These names select the drawing branch inside TInfoColonneOVAffProgramme and must match its
    // own constants letter for letter.
    for (const auto& [nom, largeur] : {std::pair{QStringLiteral("Deployer"), LargeurColonneDeployer},
                                       std::pair{QStringLiteral("Libelle"), LargeurColonneLibelleSelection}})
        FListeSelection->AjouterColonne(FairePossede<TInfoColonneOVAffProgramme>(
            TParametresColonneAffProgramme{FTable, *FListeSelection, FMonde, true, nom, largeur, QString()}));
    // The columns and the fixed row must be in place by now, because Dimensionner adds up the
    // column widths and the row count.
    ActualiserListe();
    Dimensionner(true);
}

TFicheSelectionProgramme::~TFicheSelectionProgramme()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeSelection, nullptr));
    liste.reset();
}

int32_t TFicheSelectionProgramme::RangDeRangee(int32_t ARow) const
{
    // With one fixed row, grid row 1 is rank 1 and grid row 0 gives 0. A row below the last
    // displayed line gives 0 as well, which callers pass on to FTable.Ligne as no row.
    const int32_t rang = ARow - FListeSelection->FixedRows() + 1;
    return rang >= 1 && rang <= FTable.NombreLignesAffichees() ? rang : 0;
}

void TFicheSelectionProgramme::ActualiserListe()
{
    // Comes before the count is read, so that the no-programme row is counted too.
    FTable.MontrerLigneSansProgramme();
    FListeSelection->InitialiserNombreLignes(FTable.NombreLignesAffichees(), 1);
}

// Computes the size and lays out the children. With AOuverture the height follows the number of
// rows; without it the current height is kept, raised to the minimum if it is lower.
void TFicheSelectionProgramme::Dimensionner(bool AOuverture)
{
    const int32_t hauteurLigne = HauteurLigneSelectionProgramme + 1;
    const int32_t cadre = HauteurTitreSelection + HauteurPanelBoutonsSelection + 11;
    // With 10 rows: 190 + 67 + 10 = 267, the same height as 10 rows of 20 plus the frame of 67
    // used at opening.
    FHauteurMinimale = NombreLignesMinSelectionProgramme * HauteurLigneSelectionProgramme + cadre + 10;
    int32_t hauteur = height();
    if (AOuverture) {
        const int32_t lignes = std::max(FTable.NombreLignesAffichees() + FListeSelection->FixedRows(),
                                        NombreLignesMinSelectionProgramme);
        hauteur = lignes * hauteurLigne + cadre;
        // Two thirds of the main window (of the screen without one) at most.
        const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
        const int32_t hauteurPrincipale = principale ? principale->height()
                                          : QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().height()
                                                                          : 0;
        // Example: 40 rows and the title row ask for 41 * 20 + 67 = 887. A main window 900 high
        // limits that to 600; one 300 high would give 200, so the minimum of 267 is used instead.
        if (hauteurPrincipale > 0 && hauteur > hauteurPrincipale * 2 / 3)
            hauteur = std::max(hauteurPrincipale * 2 / 3, FHauteurMinimale);
    }
    hauteur = std::max(hauteur, FHauteurMinimale);
    // Each column counts one pixel more than its width. With widths 10 and 290 this gives 11 + 291
    // = 302, and 320 once the scroll bar and 2 pixels are added.
    int32_t colonnes = 0;
    for (int32_t c = 0; c < FListeSelection->ColCount(); ++c)
        colonnes += FListeSelection->ColWidths(c) + 1;
    const int32_t largeur = colonnes + LargeurAscenseurSelection + 2;
    // Minimum and maximum width differ only by the borders, so resizing acts on the height.
    setMinimumSize(largeur, FHauteurMinimale);
    setMaximumWidth(largeur + 2 * BorderWidth());
    resize(largeur + 2 * BorderWidth(), hauteur);
    const int32_t hauteurListe = hauteur - cadre;
    FListeSelection->setGeometry(0, 0, largeur, hauteurListe);
    FPanelBoutons->setGeometry(0, hauteurListe, largeur, HauteurPanelBoutonsSelection);
    // For a width of 320, Valider starts at 226 and Annuler at 132, which leaves 4 pixels between
    // them and 4 at the right edge.
    FBtnValider->setGeometry(largeur - LargeurBoutonSelection - 4, 4, LargeurBoutonSelection, 24);
    FBtnAnnuler->setGeometry(largeur - 2 * LargeurBoutonSelection - 8, 4, LargeurBoutonSelection, 24);
}

int32_t TFicheSelectionProgramme::AfficherSelectionProgramme(uint32_t& ANumeroProgramme)
{
    FListeSelection->DeselectionnerLignes();
    ActualiserListe();
    Dimensionner(true);
    // Set before showing, so a dialog that goes away without passing through Fermer counts as
    // cancelled.
    FModalResult = mrCancel;
    Afficher();
    // Written whatever the result: after a cancel it holds the last validated number, or 0.
    // Callers must test for mrOk before using it.
    ANumeroProgramme = FNumeroProgramme;
    return FModalResult;
}

void TFicheSelectionProgramme::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

void TFicheSelectionProgramme::ListeSelectionSurSelection()
{
    bool valide = false;
    // The selection holds table ranks, not grid rows, so it goes to FTable.Ligne without
    // RangDeRangee. The no-programme row passes the test, as it is not a content row.
    if (FListeSelection->NombreLignesSelectionnees() == 1)
        if (const TypeAffichageProgramme* L = FTable.Ligne(int32_t(FListeSelection->LigneSelectionnee(1))))
            valide = !L->EstLigneContenu();
    FBtnValider->setEnabled(valide);
}

void TFicheSelectionProgramme::ListeSelectionMouseUp(int32_t ARow, bool ADoubleClic)
{
    if (ADoubleClic)
        return;
    const TypeAffichageProgramme* L = FTable.Ligne(RangDeRangee(ARow));
    if (!L || !L->EstLigneProgramme())
        return;
    // Copied before the toggle, because L points into the table whose rows are about to change.
    const uint32_t programme = L->NumeroProgramme;
    FTable.BasculerDeploiementLocal(programme);
    // Selected ranks lose their meaning when rows appear or vanish: if a programme at rank 2 folds
    // away 3 contents, rank 6 becomes rank 3. The selection is cleared, then the clicked programme
    // is found again by its number.
    FListeSelection->DeselectionnerLignes();
    ActualiserListe();
    if (const int32_t rang = FTable.RangDe(programme, 0); rang > 0)
        FListeSelection->AjouterSelection(uint32_t(rang));
    ListeSelectionSurSelection();
}

void TFicheSelectionProgramme::BtnValiderClick()
{
    // Checks again what the button's state already reflects, since this method is public and can
    // be called without the button.
    if (FListeSelection->NombreLignesSelectionnees() < 1)
        return;
    const TypeAffichageProgramme* L = FTable.Ligne(int32_t(FListeSelection->LigneSelectionnee(1)));
    if (!L || L->EstLigneContenu())
        return;
    FNumeroProgramme = L->NumeroProgramme;
    Fermer(mrOk);
}

} // namespace orv
