/*
 * Keeps a two-column list of subject pairs in step with the world's subject selection.
 * ActualiserCadre refills FTable from that selection and then gives the list its row count;
 * drawing, hints and ghost texts later look pairs up in FTable by rank, counted from 1, so the
 * table and the row count have to change together. Ajouter and SupprimerSelection write to the
 * base, not to FTable, and the new state reaches the list through a refresh. Refused pairs are
 * gathered during a run and reported once, after that refresh.
 */
#include "screens/matieres/FicheAffichageContraintesMatiere.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/matieres/DessinMatieres.h"
#include "screens/matieres/MondeMatieres.h"

#include <QAction>
#include <QStringList>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KLargeurColonneContraintes = 184;
constexpr int32_t KHauteurLigneContraintes = 19;
constexpr int32_t KHauteurTitreContraintes = 24;
constexpr int32_t KEcartContraintes = 6;
constexpr int32_t KLargeurAscenseurContraintes = 17;
// The same width for each class, so the width asked for does not vary with the class.
constexpr TLargeursParClasse KLargeursNecessairesContraintes = {400, 400, 400, 400, 400, 400, 400};

} // namespace

TFicheAffichageContraintesMatiere::TFicheAffichageContraintesMatiere(QWidget* AProprietaire, IMondeMatieres& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesContraintes, true), FMonde(AMonde)
{
    // The parent passed to the constructor owns the widget once release() lets go of it; the
    // member is a plain pointer that must not be deleted while the parent still holds the widget.
    TitreListeContraintesMatiere = FairePossede<TSXSkinPanelTitre>(this).release();
    TitreListeContraintesMatiere->setObjectName(QStringLiteral("TitreListeContraintesMatiere"));
    TitreListeContraintesMatiere->SetCaption(Txt_(u"EcrAffContraintesMatiereIncompatiblesMemeJournee"));
    ListeContraintesMatiere = FairePossede<TSXSkinListe>(this).release();
    ListeContraintesMatiere->setObjectName(QStringLiteral("ListeContraintesMatiere"));
    LabelMessageAucuneSelection =
        FairePossede<QLabel>(Txt_(u"EcrAffContraintesMatiereAucuneSelection"), this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->hide();

    TSXSkinListe* L = ListeContraintesMatiere;
    L->SetDefaultRowHeight(KHauteurLigneContraintes);
    // The hint handler receives the data line (from 1) and the column's name.
    L->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString&, int32_t&) {
        return HintLigne(ALigne);
    };
    // Access and selection are asked at the moment of the request, so the answer follows a change
    // in either without the handler being set again.
    L->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) {
        return !Consultation() && !MatieresSelectionnees().empty();
    };
    L->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord&) { return !Consultation(); };

    TMenuContextuel* menu = L->MenuContextuel();
    MenuToutSelectionner = menu->AjouterMenuItem(1, 1);
    MenuToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(MenuToutSelectionner, &QAction::triggered, this, [this] { ToutSelectionner(); });
    MenuSupprimer = menu->AjouterMenuItem(1, 2);
    MenuSupprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
    QObject::connect(MenuSupprimer, &QAction::triggered, this, [this] { SupprimerSelection(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenu(); };

    // The columns have to exist before the first refresh, because ActualiserCadre ends in
    // Disposer, which sets the widths of columns 1 and 2.
    DefinirColonnes();
    ActualiserCadre(false);
    SuivreHauteurLigne({ListeContraintesMatiere});
}

// FTable is destroyed after this body and child widgets later still, in the QWidget destructor, so
// without the explicit reset the list would outlive the table its handlers read. The exchange
// clears the member before the list is deleted, so a Disposer call arriving meanwhile finds null
// and returns.
TFicheAffichageContraintesMatiere::~TFicheAffichageContraintesMatiere()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe>(std::exchange(ListeContraintesMatiere, nullptr)).reset();
}

bool TFicheAffichageContraintesMatiere::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

std::vector<uint32_t> TFicheAffichageContraintesMatiere::MatieresSelectionnees() const
{
    return FMonde.Selection(TypeGenreListe::GL_Matiere);
}

// ---- columns

void TFicheAffichageContraintesMatiere::DefinirColonnes()
{
    TSXSkinListe* L = ListeContraintesMatiere;
    const bool consultation = Consultation();
    (void)L->SupprimerColonnes(false);
    TOzMStringList* grille = L->Liste();
    // Both bits are cleared before being set again below, so that a grid that already carried them
    // loses them in consultation.
    TOzMOptions options = (grille->OzMOptions() | AvecMultiSelec) & ~(AvecSuppression | AvecCreation);
    if (!consultation)
        options |= AvecCreation | AvecSuppression;
    grille->SetOzMOptions(options);
    if (consultation) {
        L->SurSuppression = nullptr;
        L->SurAccederInfoFantome = nullptr;
    } else {
        L->SurSuppression = [this](TSXSkinListe*) { SupprimerSelection(); };
        // Grid rows count the fixed title rows, table ranks do not: with one fixed row, grid row 1
        // is rank 1 and grid row 4 is rank 4.
        L->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            return InfoFantome(ARow - ListeContraintesMatiere->FixedRows() + 1);
        };
        grille->LibelleCreationCourt = Txt_(u"SupAffRessourceAjouter");
        grille->LibelleCreationLong = Txt_(u"EcrAffContraintesMatiereAjouter");
    }
    // One pass per column: the pass with premiere true draws NumeroMatiere1 and can open the
    // subject choice, the other draws NumeroMatiere2 and has no edit handler.
    for (const bool premiere : {true, false}) {
        auto colonne = grille->CreerColonne(premiere ? QStringLiteral("1") : QStringLiteral("2"), KLargeurColonneContraintes);
        const QString titre = Txt_(premiere ? u"SupConstMatière_sélection4" : u"SupConstMatière_incompatible3");
        // The title is captured by value because the handler runs long after this pass of the loop
        // has ended.
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* G, int32_t, int32_t, QRect& R, TListOzMDrawState) {
            DessinerTitreCelluleMatieres(G, R, titre);
        };
        colonne->ProcedureDrawCell = [this, premiere](TOzMStringList* G, int32_t, int32_t ARow, QRect& R,
                                                      TListOzMDrawState AEtat) {
            // A grid row with no pair behind it gives null, and the cell is then left undrawn.
            const TypeAffichageContrainte* l = FTable.Ligne(ARow - G->FixedRows() + 1);
            if (!l)
                return;
            const bool selectionnee = (AEtat & EtatCelluleSelectionnee) != 0;
            TypeStyleCelluleMatiere style;
            style.FondNonEditable = !selectionnee && !Consultation();
            style.Selectionnee = selectionnee;
            // The test depends on the pair and not on the column, so both cells of an ignored
            // self-constraint are struck out. HintLigne uses the same condition; change the two
            // together, or a struck row would lose its explanation.
            style.Barre = l->EstAutoContrainte() && AutoContrainteIgnoree(FMonde.Base(), l->NumeroMatiere1);
            DessinerMatiereCellule(FMonde.Base(), G, R, premiere ? l->NumeroMatiere1 : l->NumeroMatiere2, FMonde.ChampsMatieres(), style);
        };
        if (premiere) {
            colonne->Editable = !consultation;
            if (!consultation)
                colonne->ProcedureEdition = [this](TOzMStringList* G, int32_t ACol, int32_t ARow, TypeToucheDeValidation&,
                                                   bool& AContinuer) {
                    // The subject choice replaces typing in the cell, so the edit is told not to
                    // go on.
                    AContinuer = false;
                    // The rectangle starts at the cell's top left corner in screen coordinates but
                    // takes the size of the whole grid, which leaves the choice more room than one
                    // cell.
                    const QRect cellule = G->CellRect(ACol, ARow);
                    const QPoint origine = G->viewport()->mapToGlobal(cellule.topLeft());
                    Ajouter(QRect(origine, QSize(G->width(), G->height())));
                };
        }
        L->AjouterColonne(std::move(colonne));
    }
}

// ---- refresh

void TFicheAffichageContraintesMatiere::ActualiserCadre(bool)
{
    // The selection is held as row ranks. Kept across the refill, rank 2 could come to mean
    // another pair, and a deletion would then hit that one.
    ListeContraintesMatiere->DeselectionnerLignes();
    FTable.Remplir(FMonde.Base(), MatieresSelectionnees(), [this](uint32_t AMatiere) { return FMonde.ValeurTriMatiere(AMatiere); });
    ListeContraintesMatiere->InitialiserNombreLignes(int32_t(FTable.Lignes().size()), 2, 0);
    // Visibility follows the list kind that is current in the world, while the rows above come
    // from GL_Matiere; both ask for the same selection when the subjects list is the current one.
    const bool selection = !FMonde.Selection(FMonde.GenreListeCourante()).empty();
    ListeContraintesMatiere->setVisible(selection);
    TitreListeContraintesMatiere->setVisible(selection);
    LabelMessageAucuneSelection->setVisible(!selection);
    AfficherInfos();
    Disposer();
}

void TFicheAffichageContraintesMatiere::AfficherInfos()
{
    const std::vector<uint32_t> matieres = MatieresSelectionnees();
    // One subject is named, otherwise the count is shown: {Maths} starts the caption with its
    // name, three subjects start it with 3 and the translated word.
    const QString tete = matieres.size() == 1
                             ? FMonde.NomMatiere(matieres.front())
                             : QString::number(matieres.size()) + QLatin1Char(' ') + Txt_(u"EcrImportMatieresP");
    TitreListeContraintesMatiere->SetCaption(tete + QStringLiteral(" - ") + Txt_(u"EcrAffContraintesMatieresIncompatibles")
                                             + QLatin1Char(' ') + Txt_(u"EcrAffContraintesMatieresDansLaMemeJournee"));
}

QString TFicheAffichageContraintesMatiere::HintLigne(int32_t ARang) const
{
    const TypeAffichageContrainte* l = FTable.Ligne(ARang);
    if (l && l->EstAutoContrainte() && AutoContrainteIgnoree(FMonde.Base(), l->NumeroMatiere1))
        return Txt_(u"EcrAffContraintesMatiereContrainteIgnoree");
    return QString();
}

QString TFicheAffichageContraintesMatiere::InfoFantome(int32_t ARang) const
{
    const TypeAffichageContrainte* l = FTable.Ligne(ARang);
    return l ? FMonde.NomMatiere(l->NumeroMatiere1) + QStringLiteral(" - ") + FMonde.NomMatiere(l->NumeroMatiere2)
             : QString();
}

// ---- changes

void TFicheAffichageContraintesMatiere::Ajouter(const QRect& ARect)
{
    if (Consultation())
        return;
    std::vector<uint32_t> selection = MatieresSelectionnees();
    if (selection.empty())
        return;
    const std::vector<uint32_t> choisies = FMonde.ChoisirMatieres(true, ARect);
    // An empty choice means the dialog was cancelled. The current subject is tested only after the
    // dialog, so having none does not keep the dialog from opening.
    if (choisies.empty() || FMonde.MatiereCouranteDeLaListe() == 0)
        return;
    // std::unique drops only neighbouring equals, hence the sort first: {5, 3, 5} becomes {3, 5}.
    // Without this a subject given twice would be asked for the same pair twice, and the second
    // request could come back as a refusal.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    QStringList refusees;
    // Two chosen and three selected subjects make six requests. The selected subject goes first in
    // the pair, since the list shows pairs by their first subject. A refusal is noted and the run
    // goes on; pairs already created stay.
    for (const uint32_t choisie : choisies)
        for (const uint32_t s : selection)
            if (!CreerIncompatibiliteMatieres(FMonde.Base(), s, choisie))
                refusees << FMonde.NomMatiere(s) + QStringLiteral(" - ") + FMonde.NomMatiere(choisie);
    ActualiserCadre(false);
    // The service's refusals would otherwise go unnoticed: the list only shows what is stored.
    if (!refusees.isEmpty())
        FMonde.Alerte(Txt_(u"EcrAffContraintesMatiereEchecCreation") + QLatin1Char('\n') + refusees.join(QLatin1Char('\n')));
}

void TFicheAffichageContraintesMatiere::SupprimerSelection()
{
    if (Consultation())
        return;
    TSXSkinListe* L = ListeContraintesMatiere;
    std::vector<int32_t> rangs;
    // Selected lines count from 1, and a selected line without a pair in FTable is dropped here,
    // so the ranks kept can be looked up again below.
    for (int32_t i = 1; i <= L->NombreLignesSelectionnees(); ++i)
        if (FTable.Ligne(int32_t(L->LigneSelectionnee(i))))
            rangs.push_back(int32_t(L->LigneSelectionnee(i)));
    if (rangs.empty())
        return;
    std::sort(rangs.begin(), rangs.end());
    // The singular wording is kept for a lone self-constraint: Maths with Maths gets it, while a
    // single row Maths with Physique already gets the plural.
    const bool uneSeule = rangs.size() == 1 && FTable.Ligne(rangs.front())->EstAutoContrainte();
    const QString question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                             + Txt_(uneSeule ? u"SupAffContraintesMatiereSuppressionLaContrainte"
                                             : u"SupAffContraintesMatiereSuppressionDesContraintes");
    if (!FMonde.Confirmer(question))
        return;
    // The rows are read before the first change: each removal changes the relation table.
    std::vector<TypeAffichageContrainte> lignes;
    for (const int32_t r : rangs)
        lignes.push_back(*FTable.Ligne(r));
    QStringList refusees;
    for (const TypeAffichageContrainte& l : lignes)
        if (!RendreMatieresCompatibles(FMonde.Base(), l.NumeroMatiere1, l.NumeroMatiere2))
            refusees << FMonde.NomMatiere(l.NumeroMatiere1) + QStringLiteral(" - ") + FMonde.NomMatiere(l.NumeroMatiere2);
    // The world is asked to refresh the current display, whereas Ajouter refreshes this frame
    // directly. It comes before the message, so the message appears over the new state.
    FMonde.RafraichirAffichageCourant(false);
    if (!refusees.isEmpty())
        FMonde.Alerte(Txt_(u"EcrAffContraintesMatiereEchecSuppression") + QLatin1Char('\n')
                      + refusees.join(QLatin1Char('\n')));
}

void TFicheAffichageContraintesMatiere::ToutSelectionner()
{
    // Ranks run from 1 to the size included; an empty table selects nothing. One repaint is asked
    // for after the loop instead of one per row.
    for (size_t l = 1; l <= FTable.Lignes().size(); ++l)
        ListeContraintesMatiere->AjouterSelection(uint32_t(l));
    ListeContraintesMatiere->Liste()->update();
}

void TFicheAffichageContraintesMatiere::PreparerMenu()
{
    // A right click that only ended an input in progress opens no menu.
    const bool vide = TerminerSaisieDynamique(false);
    // The items are hidden when an input was just ended, and merely greyed in consultation. An
    // empty selection does not grey the deletion: SupprimerSelection returns by itself when no
    // rank is left.
    for (QAction* a : {MenuToutSelectionner, MenuSupprimer}) {
        a->setVisible(!vide);
        a->setEnabled(!Consultation());
    }
}

// ---- layout

void TFicheAffichageContraintesMatiere::Disposer()
{
    if (!ListeContraintesMatiere)
        return;
    const int32_t w = width(), h = height();
    TitreListeContraintesMatiere->setGeometry(0, 0, w, KHauteurTitreContraintes);
    // The title and the gap take 24 + 6 = 30 pixels, so a frame 400 high leaves 370 to the list; a
    // frame lower than 30 gives it height 0, not a negative one.
    const int32_t haut = KHauteurTitreContraintes + KEcartContraintes;
    ListeContraintesMatiere->setGeometry(0, haut, w, std::max(0, h - haut));
    const int32_t hl = std::max(LabelMessageAucuneSelection->sizeHint().height(), 20);
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - KHauteurTitreContraintes + KEcartContraintes) / 2), w, hl);
    // The usable width is shared between the two columns, the second taking the odd pixel.
    const int32_t utile = std::max(2, w - KLargeurAscenseurContraintes);
    // At width 600 the usable width is 600 - 17 = 583, shared as 291 and 292. The minimum of 2
    // leaves each column at least one pixel in a very narrow frame.
    ListeContraintesMatiere->ModifierLargeurColonne(1, utile / 2);
    ListeContraintesMatiere->ModifierLargeurColonne(2, utile - utile / 2);
}

} // namespace orv
