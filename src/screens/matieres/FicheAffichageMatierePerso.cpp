/*
 * Lists subjects beside their personal subject for the selected classes, and sets or removes that
 * personal subject for all of those classes at once. ActualiserCadre rebuilds the columns, hands
 * the world's filters and sort values to FTable, fills it and then sizes the list; the handlers
 * afterwards find their row in FTable by a rank counted from 1. Changes apply to the subjects
 * selected in this list and to the classes FTable was filled with, go through
 * TEnveloppesRessource, and are followed by a refresh asked of the world. FSurRafraichissement
 * keeps the check box from starting a second refresh while the first one is setting it.
 */
#include "screens/matieres/FicheAffichageMatierePerso.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/SourceEquipeBase.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/matieres/DessinMatieres.h"
#include "screens/matieres/MondeMatieres.h"
#include "screens/matieres/SupAffMatierePerso.h"

#include <QAction>
#include <QStringList>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KLargeurColonneMatierePerso = 400;
constexpr int32_t KHauteurLigneMatierePerso = 19;
constexpr int32_t KHauteurTitreMatierePerso = 24;
constexpr int32_t KEcartMatierePerso = 6;
constexpr int32_t KLargeurAscenseurMatierePerso = 17;
constexpr int32_t KLargeurCaseDiplome = 220;
// The needed width grows with the class, from 400 to 900, and stays at 900 for the last three.
constexpr TLargeursParClasse KLargeursNecessairesMatierePerso = {400, 540, 700, 850, 900, 900, 900};

} // namespace

// FTable is built from *FSource. Members are initialised in the order of their declaration,
// whatever the order written here, so FSource has to stay declared before FTable.
TFicheAffichageMatierePerso::TFicheAffichageMatierePerso(QWidget* AProprietaire, IMondeMatieres& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesMatierePerso, true), FMonde(AMonde), FSource(FairePossede<TSourceEquipeBase>(AMonde.Base())),
      FTable(FairePossede<TTableMatierePerso>(FMonde.Base(), *FSource))
{
    TitreMatierePerso = FairePossede<TSXSkinPanelTitre>(this).release();
    TitreMatierePerso->setObjectName(QStringLiteral("TitreMatierePerso"));
    TitreMatierePerso->SetCaption(Txt_(u"SupConstLibelleslongsMatieres"));
    // The box is a child of the title panel, so it is hidden along with it and its position is
    // counted from that panel's corner.
    CheckBoxMatiereDuDiplome = FairePossede<TSXSkinCheckBox>(TitreMatierePerso).release();
    CheckBoxMatiereDuDiplome->setObjectName(QStringLiteral("CheckBoxMatiereDuDiplome"));
    CheckBoxMatiereDuDiplome->SetCaption(Txt_(u"EcrAffLibelleMatiereUDuDiplome"));
    CheckBoxMatiereDuDiplome->OnClick = [this](TSXCustomCBRB&) { CheckBoxMatiereDuDiplomeClick(); };
    PanelAffichageMatierePerso = FairePossede<QWidget>(this).release();
    PanelAffichageMatierePerso->setObjectName(QStringLiteral("PanelAffichageMatierePerso"));
    // The list sits inside the panel: showing or hiding the panel is enough for both, and
    // ActualiserCadre never touches the list's own visibility.
    ListeMatierePerso = FairePossede<TSXSkinListe>(PanelAffichageMatierePerso).release();
    ListeMatierePerso->setObjectName(QStringLiteral("ListeMatierePerso"));
    LabelMessageAucuneSelection =
        FairePossede<QLabel>(Txt_(u"EcrAffLibelleMatiereAucuneSelection"), this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);

    TSXSkinListe* L = ListeMatierePerso;
    L->SetDefaultRowHeight(KHauteurLigneMatierePerso);
    // The hint handler receives the data line (from 1) and the column's name.
    L->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return HintLigne(ALigne, ANomCol);
    };
    // Deletion here means removing personal subjects, so it is offered only when at least one
    // selected subject has one.
    L->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord&) {
        return !Consultation() && FTable->AuMoinsUneMatierePersonnalisee(MatieresSelectionnees());
    };

    TMenuContextuel* menu = L->MenuContextuel();
    MenuToutSelectionner = menu->AjouterMenuItem(1, 1);
    MenuToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(MenuToutSelectionner, &QAction::triggered, this, [this] { ToutSelectionner(); });
    MenuPersonnaliser = menu->AjouterMenuItem(1, 2);
    MenuPersonnaliser->setText(Txt_(u"EcrAffMatiereMenusPersonnalisation"));
    // Rank 0 names no row, ranks starting at 1, so Personnaliser works on the selection as it
    // stands. The rectangle is the whole list in screen coordinates, there being no clicked cell
    // to start from.
    QObject::connect(MenuPersonnaliser, &QAction::triggered, this, [this] {
        const QPoint origine = ListeMatierePerso->mapToGlobal(QPoint(0, 0));
        (void)Personnaliser(0, QRect(origine, ListeMatierePerso->size()));
    });
    MenuDepersonnaliser = menu->AjouterMenuItem(1, 3);
    MenuDepersonnaliser->setText(Txt_(u"EcrAffMatiereMenusDepersonnalisation"));
    QObject::connect(MenuDepersonnaliser, &QAction::triggered, this, [this] { Depersonnaliser(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenu(); };

    // This first refresh also creates the columns, which is why the constructor does not define
    // them itself.
    ActualiserCadre(false);
    SuivreHauteurLigne({ListeMatierePerso});
}

// The list's handlers read FTable, a member that disappears after this body, while the list as a
// grandchild widget would last until the QWidget destructor. With the member already null during
// the delete, Disposer does nothing if it is called then.
TFicheAffichageMatierePerso::~TFicheAffichageMatierePerso()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe>(std::exchange(ListeMatierePerso, nullptr)).reset();
}

bool TFicheAffichageMatierePerso::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// These are the subjects selected in this frame's own list, not in the world's subjects list.
// Ranks are translated through FTable, so the result holds only while the rows match the table.
// The order is by subject number, not by display.
std::vector<uint32_t> TFicheAffichageMatierePerso::MatieresSelectionnees() const
{
    std::vector<uint32_t> matieres;
    for (int32_t i = 1; i <= ListeMatierePerso->NombreLignesSelectionnees(); ++i)
        if (const TypeAffichageMatierePerso* l = FTable->Ligne(int32_t(ListeMatierePerso->LigneSelectionnee(i))))
            matieres.push_back(l->NoMatiere);
    std::sort(matieres.begin(), matieres.end());
    return matieres;
}

// ---- columns, at each refresh: the session access may have changed

void TFicheAffichageMatierePerso::DefinirColonnes()
{
    TSXSkinListe* L = ListeMatierePerso;
    const bool consultation = Consultation();
    (void)L->SupprimerColonnes(false);
    TOzMStringList* grille = L->Liste();
    // The creation bit is cleared and not set again: the rows come from FTable alone, and the user
    // edits a row but does not add one.
    TOzMOptions options = (grille->OzMOptions() | AvecMultiSelec | AvecModification) & ~(AvecSuppression | AvecCreation);
    if (!consultation)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    // These handlers belong to the list and not to its columns, so removing the columns leaves
    // them in place; they must be cleared for a refresh that finds the access changed to
    // consultation.
    if (consultation) {
        L->SurSuppression = nullptr;
        L->SurAccederInfoFantome = nullptr;
    } else {
        L->SurSuppression = [this](TSXSkinListe*) { Depersonnaliser(); };
        L->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            return TextePerso(ARow - ListeMatierePerso->FixedRows() + 1);
        };
    }
    auto matiere = grille->CreerColonne(QStringLiteral("1"), KLargeurColonneMatierePerso);
    const QString titreMatiere = Txt_(u"SupConstMatieres1");
    matiere->ProcedureDrawCellTitre = [titreMatiere](TOzMStringList* G, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        DessinerTitreCelluleMatieres(G, R, titreMatiere);
    };
    matiere->ProcedureDrawCell = [this](TOzMStringList* G, int32_t, int32_t ARow, QRect& R, TListOzMDrawState AEtat) {
        const TypeAffichageMatierePerso* l = FTable->Ligne(ARow - G->FixedRows() + 1);
        if (!l)
            return;
        TypeStyleCelluleMatiere style;
        // The subject column cannot be edited, so its cells take the non-editable background,
        // except when selected or in consultation.
        style.FondNonEditable = !(AEtat & EtatCelluleSelectionnee) && !Consultation();
        DessinerMatiereCellule(FMonde.Base(), G, R, l->NoMatiere, FMonde.ChampsMatieres(), style);
    };
    L->AjouterColonne(std::move(matiere));

    auto perso = grille->CreerColonne(QStringLiteral("2"), KLargeurColonneMatierePerso);
    const QString titrePerso = Txt_(u"EcrAffLibelleLongMatiereTitreLibelle");
    perso->ProcedureDrawCellTitre = [titrePerso](TOzMStringList* G, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        DessinerTitreCelluleMatieres(G, R, titrePerso);
    };
    perso->ProcedureDrawCell = [this](TOzMStringList* G, int32_t, int32_t ARow, QRect& R, TListOzMDrawState AEtat) {
        const int32_t rang = ARow - G->FixedRows() + 1;
        const TypeAffichageMatierePerso* l = FTable->Ligne(rang);
        if (!l)
            return;
        TypeStyleCelluleMatiere style;
        // Unlike the first column, this one turns grey row by row, only where PersoGrisee finds
        // that the personal subject may not be set.
        style.FondNonEditable = !(AEtat & EtatCelluleSelectionnee) && !Consultation() && PersoGrisee(rang);
        // NoMatierePerso is signed and has three cases: 12 draws subject 12, 0 leaves the cell
        // empty, and a negative value draws XXX. The cast to unsigned is valid only under the test
        // for a positive value.
        if (l->NoMatierePerso > 0)
            DessinerMatiereCellule(FMonde.Base(), G, R, uint32_t(l->NoMatierePerso), FMonde.ChampsMatieres(), style);
        else
            DessinerTexteCelluleMatieres(G, R, l->NoMatierePerso < 0 ? QStringLiteral("XXX") : QString(), DT_LEFT, style);
    };
    perso->Editable = !consultation;
    if (!consultation)
        perso->ProcedureEdition = [this](TOzMStringList* G, int32_t ACol, int32_t ARow, TypeToucheDeValidation&,
                                         bool& AContinuer) {
            // No typing takes place in the cell; the subject choice opens instead, placed at the
            // cell's corner. Personnaliser also gets the clicked row's rank, which may lie outside
            // the selection.
            AContinuer = false;
            const QRect cellule = G->CellRect(ACol, ARow);
            const QPoint origine = G->viewport()->mapToGlobal(cellule.topLeft());
            (void)Personnaliser(ARow - G->FixedRows() + 1, QRect(origine, QSize(G->width(), G->height())));
        };
    L->AjouterColonne(std::move(perso));
}

// ---- refresh

void TFicheAffichageMatierePerso::ActualiserCadre(bool)
{
    // Setting the check box below may raise its click handler. While this flag is up the handler
    // returns at once, so it neither writes the setting back nor enters this method again.
    FSurRafraichissement = true;
    DefinirColonnes();
    const std::vector<uint32_t> ressources = FMonde.RessourcesSelectionnees(TypeGenreListe::GL_Classe);
    const bool selection = !ressources.empty();
    // With no class selected, the caption and the box keep their former content, which does no
    // harm since the title panel holding them is hidden just below.
    if (selection) {
        const QString tete = ressources.size() == 1
                                 ? FMonde.NomRessource(ressources.front())
                                 : FMonde.TexteNombreElements(TypeGenreListe::GL_Classe, ressources);
        TitreMatierePerso->SetCaption(tete + QStringLiteral(" - ") + Txt_(u"SupConstLibelleslongsMatieres"));
        CheckBoxMatiereDuDiplome->InitialiserChecked(FMonde.UniquementMatieresDesDiplomes());
    }
    TitreMatierePerso->setVisible(selection);
    PanelAffichageMatierePerso->setVisible(selection);
    LabelMessageAucuneSelection->setVisible(!selection);
    TypeParametresMatierePerso parametres;
    parametres.UniquementMatieresDesDiplomes = FMonde.UniquementMatieresDesDiplomes();
    parametres.FiltrageDonneesActif = FMonde.FiltrageDonneesActif();
    parametres.MatiereVisible = [this](uint32_t AMatiere) { return FMonde.MatiereVisible(AMatiere); };
    parametres.ValeurTri = [this](uint32_t AMatiere) { return FMonde.ValeurTriMatiere(AMatiere); };
    // The source is set before the fill because FTable was built on it; set afterwards, it would
    // count only for the next refresh.
    FSource->CompterCoursNonPlaces = FMonde.CompterCoursNonPlaces();
    // The lambda captures locals by reference and the row count is read right after, so
    // ExecuterSousAttente has to run it before returning.
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"),
                               [&] { FTable->Remplir(ressources, parametres); });
    // Selected ranks refer to the former rows and are dropped before the list takes the new count,
    // so that no later change is applied to a subject that moved into an old rank.
    ListeMatierePerso->DeselectionnerLignes();
    ListeMatierePerso->InitialiserNombreLignes(int32_t(FTable->Lignes().size()), 0);
    FSurRafraichissement = false;
    // The columns were recreated with their default width of 400, so the layout has to fit them to
    // the frame again.
    Disposer();
}

QString TFicheAffichageMatierePerso::TextePerso(int32_t ARang) const
{
    // Gives the same three cases as the drawing of the second column, as text: nothing for 0, XXX
    // for a negative number, otherwise the subject's name. A rank without a row also gives an
    // empty text.
    const TypeAffichageMatierePerso* l = FTable->Ligne(ARang);
    if (!l || l->NoMatierePerso == 0)
        return QString();
    return l->NoMatierePerso < 0 ? QStringLiteral("XXX") : FMonde.NomMatiere(uint32_t(l->NoMatierePerso));
}

bool TFicheAffichageMatierePerso::PersoGrisee(int32_t ARang) const
{
    // The table's question is a negative one: true means nothing stands in the way, so the cell is
    // grey when it answers false. A rank without a row is not grey.
    const TypeAffichageMatierePerso* l = FTable->Ligne(ARang);
    return l && !FTable->IlNYAPasUneMatierePersonnaliseeParLaMatiere(l->NoMatiere);
}

// The hint goes on the personal-subject cell: that is the cell the greying and the refusal
// concern.
QString TFicheAffichageMatierePerso::HintLigne(int32_t ARang, const QString& AColonne) const
{
    // The column is recognised by the name given to CreerColonne in DefinirColonnes; renaming it
    // there without changing it here would silence the hint.
    if (AColonne == QStringLiteral("2") && PersoGrisee(ARang))
        return Txt_(u"EcrAffMatierePersoDejaMatierePerso");
    return QString();
}

// ---- changes

bool TFicheAffichageMatierePerso::Personnaliser(int32_t ARang, const QRect& ARect)
{
    // True is returned only when each subject was changed. Consultation, a refused selection, a
    // cancelled choice and a single failed subject all give false.
    if (Consultation())
        return false;
    std::vector<uint32_t> matieres = MatieresSelectionnees();
    // A row edited outside the selection replaces it: with {3, 5} selected, editing subject 7
    // works on {7}, while editing subject 5 keeps {3, 5}.
    if (const TypeAffichageMatierePerso* l = FTable->Ligne(ARang))
        if (std::find(matieres.begin(), matieres.end(), l->NoMatiere) == matieres.end())
            matieres = {l->NoMatiere};
    const std::vector<uint32_t> ressources = FTable->Ressources();
    // The refusal comes before the dialog opens, so the user does not choose a subject for
    // nothing. One subject that cannot be personalised is enough to refuse the whole set.
    if (matieres.empty() || ressources.empty() || !FTable->IlNYAPasUneMatierePersonnaliseeParLesMatieres(matieres)) {
        FMonde.Bip();
        return false;
    }
    const std::vector<uint32_t> choisies = FMonde.ChoisirMatieres(false, ARect);
    if (choisies.empty())
        return false;
    // One personal subject serves the whole set, so only the first chosen number is used.
    const uint32_t choisie = choisies.front();
    const bool uniquement = FMonde.UniquementMatieresDesDiplomes();
    QStringList refusees;
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
        // Choosing a subject as its own replacement passes 0, the value shown as no personal
        // subject: with 12 chosen for {12, 15}, subject 12 gets 0 and subject 15 gets 12. A
        // failure is noted by name and the next subject is still tried.
        for (const uint32_t m : matieres)
            if (!TEnveloppesRessource::ModifierMatierePersoDuTableau(FMonde.Base(), ressources, m, choisie == m ? 0 : choisie, uniquement))
                refusees << FMonde.NomMatiere(m);
    });
    FMonde.RafraichirAffichageCourant(false);
    if (!refusees.isEmpty())
        FMonde.Alerte(Txt_(u"EcrAffMatierePersoEchec") + QLatin1Char('\n') + refusees.join(QLatin1Char('\n')));
    return refusees.isEmpty();
}

void TFicheAffichageMatierePerso::Depersonnaliser()
{
    if (Consultation())
        return;
    const std::vector<uint32_t> matieres = MatieresSelectionnees();
    const std::vector<uint32_t> ressources = FTable->Ressources();
    // The question is asked only when there is something to work on; the && stops before Confirmer
    // when either list is empty.
    if (!matieres.empty() && !ressources.empty() && FMonde.Confirmer(Txt_(u"EcrAffMatiereConfirmationSuppression"))) {
        TStatut reussi;
        FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
            // All subjects go in a single call with a single status, so the message gives one
            // reason and not a list of names as in Personnaliser.
            reussi = TEnveloppesRessource::EnleverMatieresAuTableau(FMonde.Base(), ressources, matieres);
        });
        // The screen's text, then the service's reason on its own line.
        if (!reussi)
            FMonde.Alerte(Txt_(u"EcrAffMatierePersoEchecSuppression") + QLatin1Char('\n') + reussi.Message());
    }
    // Reached after a No or an empty selection as well, not only after a removal; consultation
    // alone returns before it.
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheAffichageMatierePerso::CheckBoxMatiereDuDiplomeClick()
{
    if (FSurRafraichissement)
        return;
    // The world takes the new setting first, because ActualiserCadre reads it back for both the
    // box and the table's filter. In the other order the refresh would put the former state back
    // into the box.
    FMonde.DefinirUniquementMatieresDesDiplomes(CheckBoxMatiereDuDiplome->Checked());
    ActualiserCadre(false);
}

void TFicheAffichageMatierePerso::ToutSelectionner()
{
    // The loop stops at the number of rows in the table, so each rank added has a subject behind
    // it.
    for (size_t l = 1; l <= FTable->Lignes().size(); ++l)
        ListeMatierePerso->AjouterSelection(uint32_t(l));
    ListeMatierePerso->Liste()->update();
}

void TFicheAffichageMatierePerso::PreparerMenu()
{
    const bool vide = TerminerSaisieDynamique(false);
    for (QAction* a : {MenuToutSelectionner, MenuPersonnaliser, MenuDepersonnaliser})
        a->setVisible(!vide);
    const std::vector<uint32_t> matieres = MatieresSelectionnees();
    MenuToutSelectionner->setEnabled(!Consultation());
    // The same table test as in Personnaliser, so the item is greyed where the command would only
    // beep. The command tests again, because the cell edit reaches it without passing through this
    // menu.
    MenuPersonnaliser->setEnabled(!Consultation() && !matieres.empty()
                                  && FTable->IlNYAPasUneMatierePersonnaliseeParLesMatieres(matieres));
    MenuDepersonnaliser->setEnabled(!Consultation() && FTable->AuMoinsUneMatierePersonnalisee(matieres));
}

// ---- layout

void TFicheAffichageMatierePerso::Disposer()
{
    if (!ListeMatierePerso)
        return;
    const int32_t w = width(), h = height();
    TitreMatierePerso->setGeometry(0, 0, w, KHauteurTitreMatierePerso);
    // At width 600 the box starts at 600 - 220 - 30 = 350 and ends at 570, 30 pixels from the
    // right edge. Below 250 it stays at 0 and does not go off to the left. Its height of 20 leaves
    // 2 pixels above and below in the title.
    CheckBoxMatiereDuDiplome->setGeometry(std::max(0, w - KLargeurCaseDiplome - 30), 2, KLargeurCaseDiplome,
                                          KHauteurTitreMatierePerso - 4);
    const int32_t haut = KHauteurTitreMatierePerso + KEcartMatierePerso;
    PanelAffichageMatierePerso->setGeometry(0, haut, w, std::max(0, h - haut));
    // Coordinates are relative to the panel, which already sits below the title, so the list
    // starts at 0.
    ListeMatierePerso->setGeometry(0, 0, w, std::max(0, h - haut));
    const int32_t hl = std::max(LabelMessageAucuneSelection->sizeHint().height(), 20);
    // The label is centred on its own height: 400 high with a label of 20 puts it at 190. A frame
    // lower than the label keeps it at the top.
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - hl) / 2), w, hl);
    // The personal subject takes what the subject column leaves.
    const int32_t premiere = std::min(KLargeurColonneMatierePerso, std::max(1, (w - KLargeurAscenseurMatierePerso) / 2));
    // At width 600 the first column gets min(400, 583 / 2) = 291 and the second 600 - 17 - 291 - 2
    // = 290. At width 1000 the first stops at 400 and the second takes 581. Both keep at least one
    // pixel.
    ListeMatierePerso->ModifierLargeurColonne(1, premiere);
    ListeMatierePerso->ModifierLargeurColonne(2, std::max(1, w - KLargeurAscenseurMatierePerso - premiere - 2));
}

} // namespace orv
