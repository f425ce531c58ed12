/*
 * Shows the weightings in a one-column list whose rows follow the ranks of the table's index by
 * value. The column holds no data: it calls the page back to draw or edit a row, and the page
 * turns the row into a rank, then into a weighting number. Creation and changes go through the
 * entry dialog, deletion through the page's world, and each then recounts the rows. Drawing and
 * editing share the table's current article, so drawing has to put it back.
 */
#include "screens/parametres/ponderations/FicheParametresListePonderations.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/socle/Canevas.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/DessinPonderation.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/ponderations/MondeListePonderations.h"
#include "screens/parametres/ponderations/ValeurPonderationEditee.h"

#include <QAction>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

constexpr int32_t LargeurColonnePonderations = 180;
constexpr int32_t HauteurLignePonderations = 19;
constexpr int32_t HauteurTitrePage = 24;
constexpr int32_t MargePage = 10;
// Pixels by which the heading text is lowered inside the title cell.
constexpr int32_t DecalageTitreColonne = 2;

// The one column: its drawing and its edit go back to the page.
class TColonnePonderations : public TSXInfoColonneClientGraphique
{
public:
    using TDessin = std::function<void(int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)>;
    using TEdition = std::function<void(int32_t ARow, bool& AContinuer)>;

    // The callbacks capture the page, so the column must not be used after it. The list may hold
    // the column as a plain client column, knowing nothing of weightings.
    TColonnePonderations(TDessin ALigne, TDessin ATitre, TEdition AEdition)
        : TSXInfoColonneClientGraphique(QStringLiteral("1"), LargeurColonnePonderations), FLigne(std::move(ALigne)),
          FTitre(std::move(ATitre)), FEdition(std::move(AEdition))
    {
        // Tests the member, since the parameter has already been moved from. An empty callback, as
        // in consultation, makes the column read-only.
        Editable = bool(FEdition);
    }

    void DessinerCellule(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        FLigne(ARow, ARect, AEtat);
    }
    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        FTitre(ARow, ARect, AEtat);
    }
    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // The answer is false unless the callback changes it, which also covers a column without
        // one.
        AContinuer = false;
        if (FEdition)
            FEdition(ARow, AContinuer);
    }

private:
    TDessin FLigne;
    TDessin FTitre;
    TEdition FEdition;
};

// The list as the weighting edit sees it: the row being created or the weighting of the row.
class TLignePonderationEditee : public IListePonderations
{
public:
    // A fixed answer for the time of one edit: ANumero is 0 for a creation, otherwise the number
    // of the weighting clicked.
    TLignePonderationEditee(bool ACreation, uint32_t ANumero) : FCreation(ACreation), FNumero(ANumero) {}
    bool EnCreation() override { return FCreation; }
    uint32_t NumeroLigneCourante() override { return FNumero; }

private:
    bool FCreation;
    uint32_t FNumero;
};

} // namespace

// The access read here settles the options, the fixed rows and the column's edit callback. Editing
// and deletion ask the world again when they run.
TFicheParametresListePonderations::TFicheParametresListePonderations(QWidget* AProprietaire,
                                                                     IMondeListePonderations& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde), FConsultation(AMonde.Consultation())
{
    setObjectName(QString::fromLatin1(NomClasse));
    (void)TerminerSaisieDynamique(true);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the page
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(QLatin1Char(' ') + Txt_(u"SupConstPondérations2"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFichePonderation"));

    FListePonderations = FairePossede<TSXSkinListe>(this).release(); // owned by the page
    FListePonderations->setObjectName(QStringLiteral("ListePonderations"));
    TOzMStringList* liste = FListePonderations->Liste();
    liste->LibelleCreationCourt = Txt_(u"EcrParametresListePonderationsCreationPonderation");
    liste->LibelleCreationLong = liste->LibelleCreationCourt;
    liste->SetFixedCols(0);
    FListePonderations->SetDefaultRowHeight(HauteurLignePonderations);
    if (!FConsultation) {
        liste->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
        // Row 0 is the title and row 1 the creation row, so the first weighting is on row 2. In
        // consultation there is one fixed row and the first weighting is on row 1.
        FListePonderations->SetFixedRows(2);
        FListePonderations->SurSuppression = [this](TSXSkinListe*) { ListePonderationsSurSuppression(); };
        // Gives the full label of the weighting under the given row, or an empty text where the
        // row has none.
        FListePonderations->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const uint32_t numero = NumeroDeLigne(ARow);
            return numero == 0 ? QString()
                               : LibellePonderation(FMonde.Base(), numero, TypeFormatPonderationStr::FPDefaut, false);
        };
    } else {
        liste->SetOzMOptions(0);
        FListePonderations->SetFixedRows(1);
    }
    FListePonderations->SurRequeteModification = [](TSXSkinListe*, const TListCoord&) { return true; };
    // A finished creation may have added a weighting, so the rows are counted again from the
    // table.
    FListePonderations->SurTerminerCreation = [this](TOzMStringList*) {
        ActualiserListe(2);
        return true;
    };
    FListePonderations->DeselectionnerLignes();
    // Needs FConsultation and the list to be set, as it chooses the edit callback from the one and
    // adds the column to the other.
    DefinirColonne();
    ActualiserListe(2);
    CreerMenu();
}

TFicheParametresListePonderations::~TFicheParametresListePonderations()
{
    // The column calls back into the page: it goes with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListePonderations, nullptr));
    // The member is already null here, so a drawing or refresh request made while the list is
    // being destroyed returns at once.
    liste.reset();
}

void TFicheParametresListePonderations::DefinirColonne()
{
    // Left empty in consultation, which is how the column learns that it cannot be edited.
    TColonnePonderations::TEdition edition;
    if (!FConsultation)
        edition = [this](int32_t ARow, bool& AContinuer) { EditerLigne(ARow, AContinuer); };
    auto colonne = FairePossede<TColonnePonderations>(
        [this](int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) { DessinerLigne(ARow, ARect, AEtat); },
        [this](int32_t ARow, QRect& ARect, TListOzMDrawState) { DessinerTitre(ARow, ARect); }, std::move(edition));
    // The plain pointer is taken before the move below empties colonne. It stays valid as long as
    // the list keeps the column.
    FColonne = colonne.get();
    const uint32_t numero = FListePonderations->AjouterColonne(std::move(colonne));
    FListePonderations->Liste()->DefinirOrdreCreation(int32_t(numero), 1);
}

void TFicheParametresListePonderations::CreerMenu()
{
    TMenuContextuel* menu = FListePonderations->MenuContextuel();
    FActionToutSelectionner = menu->AjouterMenuItem(1, 1);
    FActionToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    // The page is the context object of the connection, so Qt drops the connection when the page
    // is destroyed.
    QObject::connect(FActionToutSelectionner, &QAction::triggered, this, [this] { ToutSelectionner(); });
    FActionSupprimer = menu->AjouterMenuItem(1, 2);
    FActionSupprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
    // Runs the same method as the list's own deletion, so both ask for the access and refresh the
    // list alike.
    QObject::connect(FActionSupprimer, &QAction::triggered, this, [this] { ListePonderationsSurSuppression(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenuPonderations(); };
}

void TFicheParametresListePonderations::PreparerMenuPonderations()
{
    // A right click that only ended an input in progress opens an empty menu.
    const bool vide = TerminerSaisieDynamique(false);
    // Read again at each opening, so the commands follow the present access rather than the one
    // found at construction.
    FConsultation = FMonde.Consultation();
    for (QAction* action : {FActionToutSelectionner, FActionSupprimer}) {
        // When the click ended an input both commands are hidden; otherwise they are shown, greyed
        // in consultation.
        action->setVisible(!vide);
        action->setEnabled(!FConsultation);
    }
}

uint32_t TFicheParametresListePonderations::NumeroDeLigne(int32_t ARow) const
{
    // Ranks start at 1. With two fixed rows, row 2 gives 2 - 2 + 1 = rank 1, and the creation row
    // gives rank 0, hence no weighting.
    const int32_t rang = ARow - FListePonderations->FixedRows() + 1;
    TXiPonderation& table = FMonde.TablePonderations();
    // The lower bound is tested before the conversion to unsigned, which would turn a negative
    // rank into a huge one.
    if (rang < 1 || uint32_t(rang) > table.FIndexParPONParValeur->NombreArticles())
        return 0;
    return table.FIndexParPONParValeur->NumeroDuRang(uint32_t(rang));
}

std::vector<uint32_t> TFicheParametresListePonderations::PonderationsSelectionnees() const
{
    std::vector<uint32_t> numeros;
    const int32_t fixes = FListePonderations->FixedRows();
    for (int32_t i = 1; i <= FListePonderations->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = NumeroDeLigne(int32_t(FListePonderations->LigneSelectionnee(i)) + fixes - 1))
            numeros.push_back(n);
    return numeros;
}

void TFicheParametresListePonderations::ActualiserListe(int32_t AModeAffichage)
{
    if (!FListePonderations)
        return;
    // The count excludes the title and creation rows, which belong to the fixed rows.
    const int32_t nombre = int32_t(FMonde.TablePonderations().FIndexParPONParValeur->NombreArticles());
    FListePonderations->InitialiserNombreLignes(nombre, AModeAffichage);
    FListePonderations->Liste()->viewport()->update();
}

void TFicheParametresListePonderations::ToutSelectionner()
{
    const uint32_t nombre = FMonde.TablePonderations().FIndexParPONParValeur->NombreArticles();
    // Selection lines are the ranks themselves, from 1 to the number of articles, so no fixed row
    // is added.
    for (uint32_t ligne = 1; ligne <= nombre; ++ligne)
        FListePonderations->AjouterSelection(ligne);
    FListePonderations->Liste()->viewport()->update();
}

void TFicheParametresListePonderations::ListePonderationsSurSuppression()
{
    if (FMonde.Consultation())
        return;
    const std::vector<uint32_t> selection = PonderationsSelectionnees();
    if (selection.empty() || !FMonde.SupprimerPonderations(selection))
        return;
    // The weightings that stay are selected again at their new ranks.
    TXiPonderation& table = FMonde.TablePonderations();
    // The old lines are cleared first, since after the deletion they may stand for other
    // weightings.
    FListePonderations->DeselectionnerLignes();
    for (uint32_t n : selection)
        if (table.Existe(n))
            FListePonderations->AjouterSelection(table.FIndexParPONParValeur->RangDuNumero(n));
    ActualiserListe(2);
}

void TFicheParametresListePonderations::EditerLigne(int32_t ARow, bool& AContinuer)
{
    // Stays false on every path: the edit is complete when this method returns, the dialog having
    // done the work.
    AContinuer = false;
    if (FMonde.Consultation())
        return;
    TOzMStringList* liste = FListePonderations->Liste();
    // The creation row is the last fixed row, row 1 of two. Requiring more than one fixed row
    // keeps the title row from being taken for it.
    const bool creation = (liste->OzMOptions() & AvecCreation) != 0 && liste->FixedRows() > 1
                          && ARow == liste->FixedRows() - 1;
    TXiPonderation& table = FMonde.TablePonderations();
    uint32_t numero = 0;
    if (!creation) {
        numero = NumeroDeLigne(ARow);
        if (numero == 0)
            return;
        // The row's weighting is made current before the entry starts. A creation skips this and
        // passes number 0.
        table._Courant()->Acceder(numero);
    }
    TLignePonderationEditee ligne(creation, numero);
    bool accepte = false, deplace = false;
    EditerValeurPonderation(FMonde.Base(), DonnerDialoguesApplication(), FMonde.SaisiePonderation(), ligne, accepte,
                            deplace);
    // Done whatever the two result flags say. The rows are in value order, so a changed value can
    // move its weighting to another row and a creation can shift those after it.
    ActualiserListe(2);
}

void TFicheParametresListePonderations::DessinerLigne(int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TOzMStringList* liste = FListePonderations ? FListePonderations->Liste() : nullptr;
    TCanevas* canevas = liste ? liste->Canevas() : nullptr;
    // The list is null once the destructor has taken it, and the column is null until
    // DefinirColonne has run.
    if (!canevas || !FColonne)
        return;
    TypeInfosCelluleListe cellule;
    TSXInfoColonneClientGraphique::InitialiserParametresCellule(cellule, 0, ARow, ARect, AEtat);
    // The cell is drawn with an empty text first, and the weighting goes over it. A row without a
    // weighting keeps just this empty cell.
    FColonne->AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
    const uint32_t numero = NumeroDeLigne(ARow);
    if (numero == 0)
        return;
    // The row's weighting is drawn from the table's current article, put back afterwards.
    TGestionCourant<TypePonderation>* courant = FMonde.TablePonderations()._Courant();
    // Painting can come between two uses of the table, so code relying on the current article must
    // find it unchanged.
    const uint32_t avant = courant->Numero();
    courant->Acceder(numero);
    // Saving the painter keeps the font and other settings changed here from reaching the cells
    // drawn next.
    canevas->Peintre().save();
    canevas->Peintre().setFont(canevas->Police);
    DessinerCellulePonderation(FMonde.Base(), canevas->Peintre(), ARect);
    canevas->Peintre().restore();
    if (avant != 0)
        courant->Acceder(avant);
}

void TFicheParametresListePonderations::DessinerTitre(int32_t ARow, QRect& ARect)
{
    TOzMStringList* liste = FListePonderations ? FListePonderations->Liste() : nullptr;
    TCanevas* canevas = liste ? liste->Canevas() : nullptr;
    // Only row 0 carries the heading; the creation row is also fixed but gets no title.
    if (!canevas || !FColonne || ARow != 0)
        return;
    // Fills the whole cell, including the strip above the lowered text.
    canevas->RemplirRectangle(ARect);
    FColonne->AfficherTitre(*canevas, ARect.adjusted(0, DecalageTitreColonne, 0, 0), Txt_(u"SupConstCoefficient1"));
}

void TFicheParametresListePonderations::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageParametre::resizeEvent(AEvenement);
    FPanelTitre->setGeometry(0, 0, width(), HauteurTitrePage);
    // The list is no wider than its columns need, nor than the page less both margins. On a page
    // 780 by 400 it starts at (10, 34), is at most 760 wide and is 400 - 24 - 20 = 356 high. A
    // page smaller than the margins gives 0 instead of a negative size.
    const int32_t largeur = std::min(FListePonderations->LargeurTotale(), width() - 2 * MargePage);
    FListePonderations->setGeometry(MargePage, HauteurTitrePage + MargePage, std::max(0, largeur),
                                    std::max(0, height() - HauteurTitrePage - 2 * MargePage));
}

} // namespace orv
