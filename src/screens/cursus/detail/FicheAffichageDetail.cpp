/*
 * Shows the subject lines of the selected records in a list where the user can edit, add and
 * remove them, with one body of code for both kinds of record. The kind class TGenre supplies
 * texts, sizes, columns and record operations; the world object gives selection, rights and saved
 * settings; the table holds the lines the columns draw. ActualiserDetail is the central path: it
 * reloads the table, rebuilds the columns, restores the selection and lays out the frame.
 * FSurRafraichissement is set meanwhile, so that the refresh is not taken for user actions.
 */
#include "screens/cursus/detail/FicheAffichageDetail.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/ChoixColonnesDetail.h"
#include "screens/cursus/detail/CreationSuppressionListe.h"
#include "screens/cursus/detail/EcrAffCursus.h"
#include "screens/cursus/detail/EcrAffModule.h"
#include "screens/cursus/detail/InfoColonneOVAffCursus.h"
#include "screens/cursus/detail/InfoColonneOVAffModule.h"
#include "screens/cursus/detail/ModificationsSelectionDetail.h"
#include "screens/cursus/detail/MondeDetailCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/detail/SelectionLignesDetail.h"
#include "timetable/base/BaseXiOV.h"

#include <QFont>
#include <QLabel>

#include <algorithm>
#include <array>
#include <utility>

namespace orv {

namespace {

constexpr int32_t HauteurTitreDetail = 24;
constexpr int32_t EcartTitreListeDetail = 6;
constexpr int32_t HauteurMessageDetail = 32;
constexpr int32_t LargeurCaseTypesUtilises = 260;
// The width the frame asks for in each width class of its zone.
constexpr TLargeursParClasse LargeursDetail = {400, 540, 700, 850, 950, 1050, 1300};

} // namespace

// Builds the widgets and wires the callbacks, but adds no column and loads no line: that waits for
// Entrer or ActualiserDetail. The world is kept by reference, so it must outlive the frame.
template <class TGenre>
TFicheAffichageDetail<TGenre>::TFicheAffichageDetail(QWidget* AProprietaire, TMonde& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursDetail, false), FMonde(AMonde),
      FTable(FairePossede<TTable>(AMonde.Cursus())), FChoixColonnes(FairePossede<TChoixColonnesDetail>())
{
    setObjectName(QString::fromLatin1(TGenre::Faits().NomClasse));
    const QString suffixe = QString::fromLatin1(TGenre::Faits().SuffixeObjets);
    FLabelMessageAucuneSelection = new QLabel(Txt_(TGenre::Faits().CleMessageAucuneSelection), this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelFenetre = new QWidget(this);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetre") + suffixe);
    FTitreListe = new QWidget(FPanelFenetre);
    FTitreListe->setObjectName(QStringLiteral("TitreListe") + suffixe);
    FTitre = new QLabel(FTitreListe);
    FTitre->setObjectName(QStringLiteral("Titre") + suffixe);
    FCBUniquementTypesUtilises = FairePossede<TSXSkinCheckBox>(FTitreListe).release(); // owned by its panel
    FCBUniquementTypesUtilises->setObjectName(QStringLiteral("CBUniquementTypesUtilises"));
    FCBUniquementTypesUtilises->SetCaption(Txt_(u"EcrAffCursusUniquementTypesUtilises"));
    // A click stores the setting and calls ActualiserDetail, which itself sets the box. The flag
    // keeps such a change from starting a second refresh inside the first.
    FCBUniquementTypesUtilises->OnClick = [this](TSXCustomCBRB&) {
        if (!FSurRafraichissement)
            CBUniquementTypesUtilisesClick();
    };

    QWidget* parentListe = FPanelFenetre;
    // Only some kinds put the list in a panel of its own. Disposer tests FPanelListe to know which
    // of the two it has to place.
    if (TGenre::Faits().AvecPanelListe) {
        FPanelListe = new QWidget(FPanelFenetre);
        FPanelListe->setObjectName(QStringLiteral("PanelListe") + suffixe);
        parentListe = FPanelListe;
    }
    FListe = FairePossede<TSXSkinListe>(parentListe).release(); // owned by its panel
    FListe->setObjectName(QStringLiteral("Liste") + suffixe);
    TOzMStringList* grille = FListe->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListe->SetDefaultRowHeight(TGenre::Faits().HauteurLigne);
    if (TGenre::Faits().LargeurColonneParDefaut > 0)
        FListe->SetDefaultColWidth(TGenre::Faits().LargeurColonneParDefaut);

    FListe->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSurRequeteModification(C.X, C.Y);
    };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeSurRequeteCreation(); };
    // The list names the row by its rank.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARang, QString&, int32_t&) {
        return FTable->GetHint(ARang);
    };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { ListeSurTailleColonneChangee(); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeColumnMoved(); };
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { ListeBoutonCleClick(); };
    FListe->SurTerminerEdition = [this](TOzMStringList*) { MettreAJourLignesListe(); };
    // The entries are computed anew at each opening, so they follow the selection and the rights
    // of that moment.
    FListe->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) { RemplirMenuDetail(*AMenu, EntreesMenu()); };
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
}

template <class TGenre>
TFicheAffichageDetail<TGenre>::~TFicheAffichageDetail()
{
    // The columns reach the table: the list goes first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // The list was released to its Qt parent, so it is taken back to be deleted here. Left to the
    // parent, it would go with the QWidget base, after the members and thus after FTable. Qt
    // detaches a deleted child, so it is not deleted twice.
    liste.reset();
}

template <class TGenre>
bool TFicheAffichageDetail<TGenre>::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// True means that an input in place is still open: the callers then give up without changing
// anything.
template <class TGenre>
bool TFicheAffichageDetail<TGenre>::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

template <class TGenre>
int32_t TFicheAffichageDetail<TGenre>::RangDeRangee(int32_t ARow) const
{
    // Ranks start at 1 on the first line below the fixed rows. With two fixed rows, row 2 gives
    // rank 1 and row 1, the creation row, gives rank 0; in consultation there is one fixed row,
    // and row 1 gives rank 1.
    return ARow - FListe->FixedRows() + 1;
}

// Has the record list outside this frame redraw the records shown here, whose totals may have
// changed. It runs when an edit ends, after a removal and after the menu's changes.
template <class TGenre>
void TFicheAffichageDetail<TGenre>::MettreAJourLignesListe()
{
    TGenre::MettreAJourLignes(FMonde, TGenre::Affiches(*FTable));
}

// ---- set-up

template <class TGenre>
void TFicheAffichageDetail<TGenre>::InitialiserListe()
{
    // Runs at each ActualiserDetail, not once: a change of access or of rights is thus taken up by
    // the creation row, the invitation text and the editable columns.
    const bool consultation = Consultation();
    PreparerCreationSuppressionListe(
        *FListe, consultation, [this] { ListeSurSuppression(); },
        [this](int32_t ARow) {
            const auto* L = FTable->GetElementDeLigne(RangDeRangee(ARow));
            return L ? TGenre::TexteFantome(*L) : QString();
        },
        consultation || !FMonde.DroitModificationCursus() ? QString() : Txt_(TGenre::Faits().CleInvitation));
    MettreAJourColonnes();
}

// Throws the columns away and makes them again: the kind's fixed ones first, then one per course
// type. The saved choice comes last because it is laid over columns that must already be in the
// list.
template <class TGenre>
void TFicheAffichageDetail<TGenre>::MettreAJourColonnes()
{
    using TGenreColonne = typename TGenre::TGenreColonne;
    using TParametres = TParametresColonneAffDetail<TGenreColonne>;
    const bool consultation = Consultation();
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    // Shared by the columns, so that an edit in any of them ends in ApresEdition.
    const auto apres = [this](bool AValideeParTouche) { return ApresEdition(AValideeParTouche); };
    for (const TColonneFixeDetail& c : TGenre::Faits().ColonnesFixes)
        FListe->AjouterColonne(FairePossede<TInfoColonneOVAffDetail<TGenreColonne>>(TParametres{
            *FTable, FMonde, QString::fromLatin1(c.Nom), 0, c.Largeur, c.Editable && !consultation, apres}));
    FNomsColonnesCachees = AjouterColonnesTypologiesDetail(
        *FListe, TParametres{*FTable, FMonde, QString(), 0, TGenre::Faits().LargeurTypologie, !consultation, apres},
        FMonde.AfficherUniquementTypesUtilises());
    TBaseXiOV& base = FMonde.Cursus().Base;
    // The settings from the list, then the user's saved choice over them.
    FChoixColonnes->Construire(*FListe->Liste(), base, FNomsColonnesCachees, FMonde.ReglagesColonnes());
}

// A name that is not among the fixed columns is taken for a course type's, as those columns are
// named after their type and share one width.
template <class TGenre>
int32_t TFicheAffichageDetail<TGenre>::LargeurParDefautColonne(const QString& ANom) const
{
    for (const TColonneFixeDetail& c : TGenre::Faits().ColonnesFixes)
        if (ANom == QLatin1String(c.Nom))
            return c.Largeur;
    return TGenre::Faits().LargeurTypologie;
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ListeSurTailleColonneChangee()
{
    // The new widths are saved first; the layout then follows because the list is made as wide as
    // its columns.
    FChoixColonnes->ReporterLargeurs(*FListe->Liste(), FMonde.ReglagesColonnes());
    Disposer();
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ListeColumnMoved()
{
    // Moving a column leaves the total width as it was, so no new layout is needed here.
    FChoixColonnes->ReporterRangs(*FListe->Liste(), FMonde.ReglagesColonnes());
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ListeBoutonCleClick()
{
    if (TerminerSaisie())
        return;
    bool largeursParDefaut = true;
    if (!FMonde.ChoisirColonnes(FChoixColonnes->Colonnes(), largeursParDefaut))
        return;
    if (largeursParDefaut)
        FChoixColonnes->LargeursParDefaut([this](const QString& ANom) { return LargeurParDefautColonne(ANom); });
    // The order matters: the choice is applied to the list and saved before ActualiserDetail,
    // which rebuilds the columns from the saved settings and would otherwise bring the former
    // choice back. A cancelled dialog has returned earlier with nothing applied.
    FChoixColonnes->Appliquer(*FListe->Liste());
    FChoixColonnes->Enregistrer(FMonde.ReglagesColonnes());
    ActualiserDetail();
}

// ---- display frame

template <class TGenre>
void TFicheAffichageDetail<TGenre>::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // A size of 0 leaves the list's font alone. isHidden() tells whether the list itself was
    // hidden; isVisible() would also be false when only its panel is, and the list would then stay
    // hidden for good.
    if (const int32_t taille = TGenre::Faits().TaillePolice; taille > 0) {
        // The list's font and row height, the same in every size class.
        const bool visible = !FListe->isHidden();
        FListe->hide();
        QFont police = FListe->font();
        police.setPointSize(taille);
        FListe->setFont(police);
        FListe->SetDefaultRowHeight(TGenre::Faits().HauteurLigne);
        FListe->setVisible(visible);
    }
    Disposer();
}

// Places everything from the frame's current size. For 700 by 300, the box takes min(260, 350) =
// 260 from x = 440, the title runs from 4 for 432, the message starts at y = (300 - 32) / 2 = 134,
// and the list starts at y = 24 + 6 = 30 with a height of 270. In a frame narrower than 520 the
// box takes half the width.
template <class TGenre>
void TFicheAffichageDetail<TGenre>::Disposer()
{
    FLabelMessageAucuneSelection->setGeometry(0, (height() - HauteurMessageDetail) / 2,
                                              std::max(0, width() - TGenre::Faits().MargeMessage), HauteurMessageDetail);
    FPanelFenetre->setGeometry(rect());
    FTitreListe->setGeometry(0, 0, width(), HauteurTitreDetail);
    const int32_t largeurCase = std::min(LargeurCaseTypesUtilises, width() / 2);
    FTitre->setGeometry(4, 0, std::max(0, width() - largeurCase - 8), HauteurTitreDetail);
    FCBUniquementTypesUtilises->setGeometry(width() - largeurCase, 0, largeurCase, HauteurTitreDetail);
    const int32_t haut = HauteurTitreDetail + EcartTitreListeDetail;
    // As wide as its columns, or the frame when they are wider.
    const int32_t largeur = std::min(width(), FListe->LargeurTotale() > 0 ? FListe->LargeurTotale() : width());
    const QRect place(0, haut, std::max(0, largeur), std::max(0, height() - haut));
    if (FPanelListe) {
        FPanelListe->setGeometry(place);
        FListe->setGeometry(FPanelListe->rect());
    } else {
        FListe->setGeometry(place);
    }
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::Entrer()
{
    // Sortir left the table empty, so the lines are read again on each entry.
    ActualiserDetail();
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::Sortir()
{
    // The columns hold the table: it is emptied, not freed.
    FTable->Initialiser({});
}

// Reloads lines, columns, selection, title and visibility. The flag is raised for the whole run
// and lowered on the last line, so an early return added in between would leave the used-types box
// without effect.
template <class TGenre>
void TFicheAffichageDetail<TGenre>::ActualiserDetail()
{
    FSurRafraichissement = true;
    // The selection is remembered by entry and label numbers, not by rank, since a line may change
    // rank or vanish in the reload. It must be read before the list is deselected and the table
    // refilled.
    const std::vector<uint32_t> entrees = FTable->GetMatiereCursusSelectionnes();
    const std::vector<uint32_t> libelles = FTable->GetLibellesMatiereCursusSelectionnes();
    FListe->DeselectionnerLignes();
    FTable->Initialiser(TGenre::Selectionnes(FMonde));
    InitialiserListe();
    FListe->InitialiserNombreLignes(FTable->NombreLignes(), 0);
    FTable->SetSelectionSelonMatiereCursus(entrees, libelles);
    MontrerSelection();
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
    const std::vector<uint32_t>& elements = TGenre::Affiches(*FTable);
    const QString suite = QStringLiteral(" - ") + Txt_(TGenre::Faits().CleTitre);
    // One record gives its name, as in "Algèbre - Matières", and several give their count, as in
    // "2 modules - Matières". With none, the title is set too but its panel is hidden and the
    // message shows instead.
    FTitre->setText(elements.size() == 1 ? TGenre::NomElement(FMonde, elements.front()) + suite
                                         : TGenre::TexteNombre(FMonde, int32_t(elements.size())) + suite);
    FPanelFenetre->setVisible(!elements.empty());
    FLabelMessageAucuneSelection->setVisible(elements.empty());
    Disposer();
    FSurRafraichissement = false;
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::MontrerSelection()
{
    MontrerSelectionDetail(*FTable, *FListe);
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::RafraichirLignesSelectionnees()
{
    RafraichirLignesSelectionneesDetail(*FTable, *FListe, FSurRafraichissement);
}

// Called by a column after an edit in place; the result tells whether the input goes on to the
// next line. For modules it does so after an accepted value when one module is shown, but not past
// the last line.
template <class TGenre>
bool TFicheAffichageDetail<TGenre>::ApresEdition(bool AValideeParTouche)
{
    return ApresEditionDetail(*FTable, *FListe, FSurRafraichissement, AValideeParTouche);
}

// ---- handlers

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ListeSurSelection()
{
    LireSelectionDetail(*FTable, *FListe, FSurRafraichissement);
}

template <class TGenre>
bool TFicheAffichageDetail<TGenre>::ListeSurRequeteModification(int32_t ACol, int32_t ARow)
{
    if (Consultation())
        return false;
    // Only the subject column is asked: the others decide in their own editing.
    const int32_t numero = FListe->NumeroColonneParNom(QStringLiteral("Matiere"));
    // The displayed position counts from 1 and ACol from 0: a subject column shown second has
    // position 2 and matches ACol 1. The position is asked each time because the user can move
    // columns.
    if (numero < 1 || FListe->Liste()->PositionAfficheeColonne(numero) - 1 != ACol)
        return true;
    return TGenre::RenommableEnPlace(*FTable, RangDeRangee(ARow));
}

template <class TGenre>
bool TFicheAffichageDetail<TGenre>::ListeSurRequeteCreation()
{
    return !Consultation() && FMonde.DroitModificationCursus();
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ListeSurSuppression()
{
    if (TerminerSaisie() || Consultation() || !FMonde.DroitModificationCursus())
        return;
    // When the kind reports that nothing was removed, neither the lines nor the record list are
    // touched.
    if (!TGenre::Enlever(FMonde, *FTable))
        return;
    if (TGenre::Faits().RelireApresEnlevement) {
        FListe->DeselectionnerLignes();
        // ActualiserDetail restores the selection it finds in the table, so the selection is
        // emptied first: the removed entries must not be looked for again.
        FTable->SetSelection({});
        ActualiserDetail();
    } else {
        RafraichirLignesSelectionnees();
    }
    MettreAJourLignesListe();
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::CBUniquementTypesUtilisesClick()
{
    // The setting is stored before the refresh, which reads it back both to choose the type
    // columns and to set the box.
    FMonde.DefinirAfficherUniquementTypesUtilises(FCBUniquementTypesUtilises->Checked());
    ActualiserDetail();
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ToutSelectionner()
{
    std::vector<int32_t> lignes;
    for (int32_t l = 1; l <= FTable->NombreLignes(); ++l)
        lignes.push_back(l);
    FTable->SetSelection(lignes);
    MontrerSelection();
}

// Builds the commands for the current selection. The list is empty while an input stays open, and
// also without a selection unless the kind allows a menu then. In consultation the commands are
// present but inactive.
template <class TGenre>
std::vector<TEntreeMenuDetail> TFicheAffichageDetail<TGenre>::EntreesMenu()
{
    std::vector<TEntreeMenuDetail> entrees;
    if (TerminerSaisie())
        return entrees;
    const std::vector<int32_t> selection = FTable->GetSelection();
    if (selection.empty() && !TGenre::Faits().MenuSansSelection)
        return entrees;
    const bool actif = !Consultation();
    entrees.push_back({u"SupConstToutSelectionner", actif, [this] { ToutSelectionner(); }});
    entrees.push_back({nullptr, false, {}});
    // The menu changes the lines the kind lets it change; the label choice needs one label line.
    bool unModifiable = false;
    // Stays true only while each selected line is a label line that may be changed. One such label
    // gets the subject choice and credits; two get credits only; a label with a changeable subject
    // gets credits and duration.
    bool tousLibellesModifiables = !selection.empty();
    for (const int32_t rang : selection)
        if (const auto* L = FTable->GetElementDeLigne(rang)) {
            const bool modifiable = TGenre::ModifiableParMenu(*L);
            unModifiable = unModifiable || modifiable;
            tousLibellesModifiables = tousLibellesModifiables && L->EstLigneLibelleAuChoix && modifiable;
        }
    if (unModifiable) {
        if (tousLibellesModifiables && selection.size() == 1)
            entrees.push_back({u"SupConstModifierAffectationsMatieres", actif, [this] {
                                   // The records and labels are read when the command runs, not
                                   // when the menu is built.
                                   FMonde.ChoisirMatieresDesLibelles(TGenre::Affiches(*FTable),
                                                                     TGenre::LibellesModifiables(*FTable));
                               }});
        entrees.push_back({u"EcrAffModuleModifierECTS", actif, [this] { ModifierECTSSelection(); }});
        // Durations belong to subject entries, and ModifierDureeSelection passes no labels, so a
        // selection of labels alone is not offered the command.
        if (!tousLibellesModifiables)
            entrees.push_back({u"EcrAffModuleModifierDuree", actif, [this] { ModifierDureeSelection(); }});
    }
    entrees.push_back({TGenre::Faits().CleEnlever, actif, [this] { ListeSurSuppression(); }});
    return entrees;
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ModifierECTSSelection()
{
    // Checked here as well as in the menu, because the method can be called without going through
    // it.
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierECTSSelectionDetail(
        FMonde, TGenre::EntreesModifiables(*FTable), TGenre::LibellesModifiables(*FTable));
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    // A refusal may concern only part of the selection, so the lines are refreshed in that case
    // too; only an abandoned change skips it.
    RafraichirLignesSelectionnees();
    MettreAJourLignesListe();
    // The lines show what was stored; the user is told, once, that some kept their credits.
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
}

template <class TGenre>
void TFicheAffichageDetail<TGenre>::ModifierDureeSelection()
{
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierDureeSelectionDetail(FMonde, TGenre::EntreesModifiables(*FTable));
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    // A full reload, unlike for credits: a duration can make a course type used or unused, and the
    // columns must follow when only used types are shown.
    ActualiserDetail();
    // The records' total durations in the list follow; then the user is told of a refusal.
    MettreAJourLignesListe();
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
}

// The member bodies exist only in this file, so each kind has to be instantiated here. These lines
// stay at the end because an explicit instantiation covers only the members already defined above
// it.
template class TFicheAffichageDetail<TGenreFicheAffCursus>;
template class TFicheAffichageDetail<TGenreFicheAffModule>;

} // namespace orv
