/*
 * Shows, for the chosen resources, a grid of their curricula: foldable heading rows with subject
 * rows beneath, and a column per course type whose tick boxes can be changed. FTableAffichage
 * holds the rows and the selection, the grid draws them, and FListeColonnes carries order, width
 * and visibility between the grid and the layout kept by FMonde. Actualiser rebuilds everything in
 * a fixed order: table, columns, row count, then geometry. Edits go to the service returned by
 * FMonde, after which rows are read again whatever the outcome. FSurRafraichissement is raised
 * around these refreshes so that the grid's selection events do not overwrite the table's
 * selection.
 */
#include "screens/cursus/apports/EcrAffApportMatiere.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesCursus.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "screens/cursus/apports/InfoColonneOVAffCursusDePromo.h"
#include "screens/cursus/apports/MondeApportMatiere.h"
#include "screens/cursus/detail/CreationSuppressionListe.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QLabel>

#include <algorithm>

namespace orv {

namespace {

// Goes with each service call made below. A call that reports failure may therefore have changed
// part of the data, so the callers refresh the rows even then.
constexpr auto OptionContinuerApports = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// The name is built from the type's Ident, not from its article number: Ident 12 gives "12".
// EstNomColonneType recognises such names, so a fixed column must never be named with digits
// alone.
QString NomColonneType(uint32_t AIdent)
{
    return QString::number(AIdent);
}

// A column name that reads as an integer is a course type's column.
bool EstNomColonneType(const QString& ANom)
{
    // toUInt reads base 10 and clears ok on empty or non-numeric text: "12" gives true, while
    // "Matiere" and "ECTS" give false.
    bool ok = false;
    (void)ANom.toUInt(&ok);
    return ok;
}

// The width the frame asks for in each width class of its zone.
constexpr TLargeursParClasse LargeursApportMatiere{400, 540, 700, 850, 950, 1050, 1300};

} // namespace

TFicheAffichageApportMatiere::TFicheAffichageApportMatiere(QWidget* AProprietaire, IMondeApportMatiere& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursApportMatiere, true), FMonde(AMonde),
      FTableAffichage(FairePossede<TAffichageCursusDePromo>(AMonde.Cursus())), FListeColonnes(FairePossede<TColonnes>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    // Gives the mouse in the viewport's coordinates, the ones AppliquerEdition compares with the
    // cell's rectangle. Being a stored function, it can be replaced or left empty, and
    // AppliquerEdition tests for the latter.
    PositionSouris = [this] { return FListe->Liste()->viewport()->mapFromGlobal(QCursor::pos()); };

    FTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the frame
    FTitre->setObjectName(QStringLiteral("TitreApportMatiere"));
    FTitre->SetIdentifiantAide(QStringLiteral("MFicheCreerCoursCursus"));
    FTitre->SetSurClic(EnumBoutonTitre::Configuration, [this] { BtnParamClick(); });
    FTitre->SetBouton(EnumBoutonTitre::Configuration, false);
    FTitre->SetBoutonEnabled(EnumBoutonTitre::Configuration, false);
    FTitre->SetCaption(Txt_(u"SupConstApport_matière_par_diplôme6"));

    FLabelMessageAucuneSelection = FairePossede<QLabel>(this).release(); // owned by the frame
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanel = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanel->setObjectName(QStringLiteral("PanelAffichageApportMatiere"));
    FListe = FairePossede<TSXSkinListe>(FPanel).release(); // owned by its panel
    FListe->setObjectName(QStringLiteral("ListeApportMatiere"));
    FBtnCreationCours = FairePossede<TSXbsSkinButton>(FPanel).release(); // owned by its panel
    FBtnCreationCours->setObjectName(QStringLiteral("BtnCreationCours"));
    FBtnCreationCours->SetCaption(Txt_(u"EcrAffApportMatiereCreerCours"));
    FBtnCreationCours->OnClick = [this] { BtnCreationCoursClick(); };

    TOzMStringList* grille = FListe->Liste();
    // The user sizes and moves the columns by their titles; the column list keeps both.
    grille->SetOptions(grille->Options() | goColSizing | goColMoving);
    // With no fixed column, grid column 0 is the first shown one. The handlers below rely on this
    // when they turn ACol into the shown position ACol + 1.
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListe->SetDefaultRowHeight(FParametres.HauteurLigne);
    // Both captions are written by MettreAJourCompteurs from the table's own counts, so the list
    // must not fill them itself.
    FListe->LibelleSelection().Automatique = false;
    FListe->LibelleExtraction().Automatique = false;
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetAvecBouton(TBoutonListe::Deploiement, true);
    // Headings are unfolded at first.
    if (TSXFlatBoutonImage* deploiement = FListe->PanelDroite()->Bouton(TBoutonListe::Deploiement))
        deploiement->SetDown(true);
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { ListeApportMatiereBoutonCleClick(); };
    FListe->OnBoutonDeploiementClick = [this](TSXSkinListe* L) { ListeApportMatiereBoutonDeploiementClick(L->EstDeployee()); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeApportMatiereColumnMoved(); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { ListeApportMatiereSurTailleColonneChangee(); };
    FListe->SurSelection = [this](TSXSkinListe*) { ListeApportMatiereSurSelection(); };
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeApportMatiereSurRequeteModification(C.X, C.Y);
    };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return !Consultation(); };
    FListe->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeApportMatiereSurRequeteSuppression(C.Y);
    };
    // ALigne is used directly as a rank in the table, whereas the C.Y of the requests above is a
    // grid row that first goes through RangDeRangee.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString&, int32_t&) {
        return FTableAffichage->GetHint(ALigne);
    };
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString&) {
        // A row number may match no element, hence the null test. Hints are allowed on heading
        // rows and nowhere else.
        const TypeAffichageCursusDePromo* L = FTableAffichage->GetElementDeLigne(ALigne);
        return L && L->EstLigneCumulCursusPeriode;
    };
    // AppliquerEdition does not update the creation button itself; this handler does it once the
    // edit is over.
    FListe->SurTerminerEdition = [this](TOzMStringList*) { MettreAJourBoutonCreation(); };
    // The menu is emptied and filled again at each opening, since its entries depend on the access
    // and on the rows selected at that moment.
    FListe->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) {
        AMenu->clear();
        for (const TEntreeMenuApportMatiere& e : EntreesMenu()) {
            if (e.SousEntrees.empty()) {
                QAction* a = AMenu->addAction(e.Texte);
                a->setEnabled(e.Actif);
                // AMenu is the context object of the connection, so the stored action can no
                // longer be called once the menu is destroyed.
                QObject::connect(a, &QAction::triggered, AMenu, e.Action);
                continue;
            }
            QMenu* sous = AMenu->addMenu(e.Texte);
            for (const TEntreeMenuApportMatiere& s : e.SousEntrees) {
                QAction* a = sous->addAction(s.Texte);
                a->setEnabled(s.Actif);
                QObject::connect(a, &QAction::triggered, AMenu, s.Action);
            }
        }
        AMenu->MenuAdded();
    };

    // A choice above the three the settings form offers falls back on the diploma.
    if (FMonde.ChoixCumul() > 2)
        FMonde.DefinirChoixCumul(1);
    // The table must be filled before the columns are built, because InitialiserListeApportMatiere
    // asks it which course types have elements. The row count is not set here; Actualiser does
    // that.
    FTableAffichage->Initialiser(FListe->EstDeployee(), FMonde.RessourcesSelectionnees());
    InitialiserListeApportMatiere();
}

// The list is a child of FPanel, and deleting a Qt child removes it from its parent, so the panel
// does not delete it a second time. FListe is set to null before the deletion starts.
TFicheAffichageApportMatiere::~TFicheAffichageApportMatiere()
{
    // The columns reach the table: the list goes first.
    Possede<TSXSkinListe>(std::exchange(FListe, nullptr)).reset();
}

void TFicheAffichageApportMatiere::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageApportMatiere>(ARegistre, NomClasse, AMonde);
}

// Access is asked of FMonde at each call and never cached, so the handlers wired once in the
// constructor follow a change of access.
bool TFicheAffichageApportMatiere::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// Converts a grid row into the table's rank, which counts from 1. With 2 fixed rows, grid row 2
// gives rank 1, and the creation row, grid row 1, gives 0, which is no data row.
int32_t TFicheAffichageApportMatiere::RangDeRangee(int32_t ARow) const
{
    return ARow - FListe->FixedRows() + 1;
}

bool TFicheAffichageApportMatiere::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last of the fixed rows, under the titles. With 2 fixed rows it is
    // row 1; with a single fixed row there are titles only and the answer is false.
    const TOzMStringList* grille = FListe->Liste();
    return (grille->OzMOptions() & AvecCreation) != 0 && grille->FixedRows() > 1 && ARow == grille->FixedRows() - 1;
}

// ---- filling

void TFicheAffichageApportMatiere::Actualiser()
{
    // Raised until the end because deselecting and refilling the grid can trigger
    // ListeApportMatiereSurSelection, which would copy a half-built state into the table.
    FSurRafraichissement = true;
    const std::vector<uint32_t> ressources = FMonde.RessourcesSelectionnees();
    if (!ressources.empty()) {
        FListe->DeselectionnerLignes();
        const QString suite = QStringLiteral(" - ") + Txt_(u"EcrAffApportMatiereApportMatiereDe");
        // One resource is shown by its name, several by a text giving their number; the same
        // suffix follows in both cases.
        FTitre->SetCaption(ressources.size() == 1 ? FMonde.NomRessource(ressources.front()) + suite
                                                  : FMonde.TexteNombreRessources(ressources) + suite);
        FLabelMessageAucuneSelection->hide();
        FTitre->show();
        FPanel->show();
        FBtnCreationCours->show();
    } else {
        // With no resource chosen, the message replaces title, panel and button. The list is still
        // rebuilt further down, from an empty choice, so it keeps no rows of the former one.
        FTitre->hide();
        FPanel->hide();
        FBtnCreationCours->hide();
        FLabelMessageAucuneSelection->setText(Txt_(u"EcrAffApportMatiereAucuneSelection"));
        FLabelMessageAucuneSelection->show();
    }
    // font() returns a copy, so the changed font has to be set back on the list to take effect.
    QFont police = FListe->font();
    police.setPointSize(FParametres.TaillePolice);
    FListe->setFont(police);
    FListe->SetDefaultRowHeight(FParametres.HauteurLigne);
    // Disposer comes after this call because it reads the total width of the columns, known only
    // once they are rebuilt.
    ActualiserListeApportMatiere();
    MettreAJourBoutonCreation();
    Disposer();
    FSurRafraichissement = false;
}

void TFicheAffichageApportMatiere::ActualiserListeApportMatiere()
{
    // The order matters: the table is read first, the columns are then built from what it
    // contains, and the row count comes last, when both are ready to be drawn.
    FTableAffichage->Initialiser(FListe->EstDeployee(), FMonde.RessourcesSelectionnees());
    FListe->DeselectionnerLignes();
    InitialiserListeApportMatiere();
    FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
}

void TFicheAffichageApportMatiere::InitialiserListeApportMatiere()
{
    // Rebuilds all columns from the base's course types, then lays the saved layout over them.
    // Needs a table already filled for the current resources.
    const bool consultation = Consultation();
    FNomsColonnesCachees.clear();
    FListe->DeselectionnerLignes();
    // The creation label stays empty in consultation or without the right to change curricula. The
    // row callback returns the curriculum and period for a heading row, and an empty text for any
    // other.
    PreparerCreationSuppressionListe(
        *FListe, consultation, [this] { ListeApportMatiereSurSuppression(); },
        [this](int32_t ARow) {
            const TypeAffichageCursusDePromo* L = FTableAffichage->GetElementDeLigne(RangDeRangee(ARow));
            return L && L->EstLigneCumulCursusPeriode ? L->CursusEtPeriode : QString();
        },
        consultation || !FMonde.DroitModificationCursus() ? QString() : Txt_(u"EcrAffApportMatiereAffecterUnCursus"));
    const TOzMStringList* grille = FListe->Liste();

    // Hidden while its columns are removed and added, and shown again at the end. The object
    // returned by SupprimerColonnes is kept in a local variable, so it lives until the method
    // returns.
    FListe->hide();
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    TBaseXiOV& base = FMonde.Cursus().Base;
    // The success flag goes no further than this lambda: AppliquerEdition has already shown its
    // messages and refreshed the rows. AContinuer is set to false in every case.
    const auto edition = [this](int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        bool valide = false;
        AppliquerEdition(ACol, ARow, valide);
        AContinuer = false;
    };
    const auto clicEntete = [this](uint32_t ATypologie) { CocheEnteteClick(ATypologie); };
    // These names are also the ones ListeApportMatiereBoutonCleClick compares to restore default
    // widths, so both places must change together. The columns carry type 0, which
    // AppliquerEdition takes as having nothing to tick.
    const struct
    {
        const char* Nom;
        const char16_t* Titre;
        int32_t Largeur;
    } fixes[] = {{"Matiere", u"SupConstMatière2", FParametres.LargeurMatiere},
                 {"Nature", u"SupConstNature", FParametres.LargeurNature},
                 {"ECTS", u"SupConstECTS", FParametres.LargeurECTS}};
    for (const auto& c : fixes)
        FListe->AjouterColonne(FairePossede<TInfoColonneOVAffCursusDePromo>(TParametresColonneAffCursusDePromo{
            *FTableAffichage, base, QString::fromLatin1(c.Nom), Txt_(c.Titre), 0, c.Largeur, true, edition, clicEntete}));
    // Two identifiers are in play: the column's name comes from Ident and is the key of the saved
    // layout, while the article number t is what the table, the service calls and the header click
    // receive.
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucun()) {
        TypeTypologieCours typologie;
        if (!base.XiTypologieCours()->TryGet(t, typologie))
            continue;
        const QString nom = NomColonneType(typologie.Ident);
        const QString titre = base.RequetesVisuTypologieCours() ? base.RequetesVisuTypologieCours()->StrTypologieNumero(t, false)
                                                                : typologie.Nom;
        FListe->AjouterColonne(FairePossede<TInfoColonneOVAffCursusDePromo>(TParametresColonneAffCursusDePromo{
            *FTableAffichage, base, nom, titre, t, FParametres.LargeurTypologie, true, edition, clicEntete}));
        // The column of a type without elements is created all the same and only hidden. It thus
        // keeps its place and width in the layout, and shows again when the selected resources
        // have that type.
        if (!FTableAffichage->ContientDesElementsDeType(t))
            FNomsColonnesCachees.push_back(nom);
    }

    // The settings of the columns: as the list defines them, then the user's saved layout.
    FListeColonnes->SupprimerColonnes();
    // Grid columns are numbered from 1. That number becomes the default rank, so without a saved
    // layout the order is the one in which the columns were just added.
    for (int32_t n = 1; n <= grille->TotalColCount(); ++n) {
        const auto* colonne = dynamic_cast<const TInfoColonneOVAffCursusDePromo*>(grille->Colonne(n));
        const QString nom = grille->NomColonne(n);
        const bool cachee = std::find(FNomsColonnesCachees.begin(), FNomsColonnesCachees.end(), nom) != FNomsColonnesCachees.end();
        (void)FListeColonnes->AjouterColonne(nom, colonne ? colonne->Titre() : nom, QString(), uint32_t(n), true, cachee,
                                             uint32_t(grille->LargeurColonne(n)));
    }
    // The saved layout is applied after the loop, so that it finds the columns already defined and
    // overrides their default settings.
    FListeColonnes->SetTProprietesPourSauvegarde(FMonde.DispositionColonnes());
    AppliquerColonnes();
    // The frame's room follows the shown columns.
    FMonde.RetaillerAffichageCourant();
    MettreAJourCompteurs();
    FListe->show();
}

void TFicheAffichageApportMatiere::AppliquerColonnes()
{
    TOzMStringList* grille = FListe->Liste();
    // Gathers the columns, sorts them by rank and sends each to its final position from left to
    // right, so that placing one does not shift those already placed before it.
    std::vector<TColonne*> colonnes;
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        colonnes.push_back(c);
    // The stable sort keeps list order for equal ranks. Columns A, B, C with ranks 2, 1, 1 end up
    // as B, C, A, and a repeated call gives the same result.
    std::stable_sort(colonnes.begin(), colonnes.end(), [](const TColonne* A, const TColonne* B) { return A->Rang < B->Rang; });
    int32_t position = 1;
    for (const TColonne* colonne : colonnes) {
        grille->DeplacerColonneParNom(colonne->NomIdent, position++);
        // A width of 0 means none is known, and the grid's current width is kept.
        if (colonne->Largeur > 0)
            grille->ModifierLargeurColonneParNom(colonne->NomIdent, int32_t(colonne->Largeur));
        // Cachee wins over Visible: a column the user wants shown stays hidden while its type has
        // no elements.
        grille->AfficherColonneParNom(colonne->NomIdent, colonne->Visible && !colonne->Cachee);
    }
}

void TFicheAffichageApportMatiere::SauverColonnes()
{
    // Writes into the same layout object that InitialiserListeApportMatiere reads. A change not
    // saved here is lost at the next rebuild of the columns.
    FListeColonnes->GetTProprietesPourSauvegarde(FMonde.DispositionColonnes());
}

void TFicheAffichageApportMatiere::MettreAJourCompteurs()
{
    // Both numbers come from the table, not from the grid, so the table's selection must be up to
    // date before this call.
    FListe->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreLignesSelectionnees()));
    FListe->LibelleExtraction().SetCaption(QString::number(FTableAffichage->NombreMatieresCursus()));
}

void TFicheAffichageApportMatiere::MettreAJourBoutonCreation()
{
    const std::vector<uint32_t> ressources = FMonde.RessourcesSelectionnees();
    // Creating courses needs exactly one selected resource, the right to do so and at least one
    // subject in its curricula. When the base offers no curriculum requests, the button is
    // disabled.
    bool actif = ressources.size() == 1 && FMonde.DroitCreationCours();
    if (actif) {
        TBaseXiOV& base = FMonde.Cursus().Base;
        actif = base.RequetesCursus() && !base.RequetesCursus()->NumerosMatieresDesCursusDeLaRessource(ressources.front()).EstVide();
    }
    FBtnCreationCours->setEnabled(actif);
}

void TFicheAffichageApportMatiere::MontrerSelection()
{
    // Copies the table's selection to the grid, the reverse of ListeApportMatiereSurSelection. The
    // table is the reference here, since its ranks have just been computed again.
    FListe->DeselectionnerLignes();
    for (const int32_t l : FTableAffichage->GetSelection())
        FListe->AjouterSelection(uint32_t(l));
    FListe->Liste()->update();
    MettreAJourCompteurs();
}

// ---- edits

void TFicheAffichageApportMatiere::AppliquerEdition(int32_t ACol, int32_t ARow, bool& AValide)
{
    // Handles every cell edit, and the order of the tests counts: vanished records first, then the
    // creation row, then folding a heading, which consultation allows, and last the tick box,
    // which it does not.
    AValide = false;
    const bool creation = EstLigneCreation(ARow);
    TBaseXiOV& base = FMonde.Cursus().Base;
    const int32_t rang = RangDeRangee(ARow);
    // The creation row has no element in the table, so L stays null for it. For any other row,
    // null means there is nothing to edit.
    const TypeAffichageCursusDePromo* L = creation ? nullptr : FTableAffichage->GetElementDeLigne(rang);
    // The row may have been drawn before its subject or label was deleted. The current data is
    // therefore checked, and a stale row leads to a message and a full refresh instead of a call
    // on a missing record.
    if (!creation && L
        && ((L->EstLigneMatiere() && !base.XiMatiereCursus()->Existe(L->NumeroMatiereCursus))
            || (L->EstLigneLibelleAuChoix && !base.XiLibelleMatiereCursus()->Existe(L->NumeroLibelle)))) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    if (creation) {
        if (Consultation())
            return;
        // AffecterCursus takes one calendar number for all the resources, so the assignment is
        // offered only when they share the same calendar. The display is refreshed on both paths.
        if (FTableAffichage->MemeCalendrier())
            FMonde.AffecterCursus(FTableAffichage->PromosSelectionnees(), FTableAffichage->NumeroCalendrier());
        else
            FMonde.Message(Txt_(u"EcrAffApportMatiereAffectationImpossible"), Txt_(u"SupConstAffectationImpossible"));
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    if (!L)
        return;
    if (L->EstLigneCumulCursusPeriode) {
        // Folding changes how many rows are visible, so the grid's row count must be set again at
        // once; otherwise it would ask for ranks that no longer match.
        FTableAffichage->PloyerOuDeployerLElementDeRang(rang);
        FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
        AValide = true;
        return;
    }
    if (Consultation())
        return;
    TOzMStringList* grille = FListe->Liste();
    // ACol is a position on screen. NumeroColonneAffichee turns it into the column's real number,
    // needed because columns can be moved or hidden. A null cast gives type 0 and ends the edit.
    const auto* colonne =
        dynamic_cast<const TInfoColonneOVAffCursusDePromo*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
    const uint32_t type = colonne ? colonne->Typologie() : 0;
    if (type == 0 || !L->EstLigneMatiere())
        return;
    // Only the strip at the left of the cell acts as a tick box: for a cell starting at 200 and a
    // strip of width w, x counts from 200 to 200 + w - 1. Without a mouse function x is -1, to the
    // left of any cell starting at 0 or more. A missing or zero contribution has nothing to tick.
    const QRect cellule = grille->CellRect(ACol, ARow);
    const int32_t x = PositionSouris ? PositionSouris().x() : -1;
    const TypeAffichageCursusDePromo::TypeApportTypologie* apport = L->ApportDeType(type);
    if (x < cellule.left() || x >= cellule.left() + LargeurZoneCocheApport || !apport || apport->ValeurApport == 0)
        return;
    if (!base.XiTypologieCours()->Existe(type)) {
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    // The clicked row is the one read again afterwards.
    if (const std::vector<int32_t> selection = FTableAffichage->GetSelection();
        std::find(selection.begin(), selection.end(), rang) == selection.end())
        FTableAffichage->SetSelection({rang});
    IServiceRessourceCursus* service = FMonde.ServiceRessourceCursus();
    // The call works on copies of the row's numbers, so it does not depend on L, which belongs to
    // a table that is refreshed right after. A missing service counts as a refusal without a
    // reason.
    const std::vector<uint32_t> liens = L->NumerosRessourceCursus;
    const uint32_t entree = L->NumeroMatiereCursus;
    // The click reverses the current state: a green tick is removed, any other state becomes
    // ticked.
    const bool coche = !apport->EstCocheVerte;
    const TIssueServiceCursus issue =
        service ? AppelerServiceCursus(
                      [&] { return service->PersonnaliserTableauCursus(liens, entree, type, coche, OptionContinuerApports); })
                : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi)
        FMonde.Message(TexteAvecRaison(Txt_(u"SupEditeModificationImpossible"), issue.Raison), QString());
    else
        AValide = true;
    // Runs after a refusal too, so the boxes show the stored state and not the one asked for. The
    // row count is set before MontrerSelection, which selects by rank.
    FSurRafraichissement = true;
    FTableAffichage->MettreAJourAffichageSelection();
    FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
    MontrerSelection();
    FSurRafraichissement = false;
}

void TFicheAffichageApportMatiere::CocheEnteteClick(uint32_t ATypologie)
{
    if (Consultation())
        return;
    TBaseXiOV& base = FMonde.Cursus().Base;
    if (!base.XiTypologieCours()->Existe(ATypologie)) {
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    IServiceRessourceCursus* service = FMonde.ServiceRessourceCursus();
    const std::vector<uint32_t> ressources = FTableAffichage->PromosSelectionnees();
    // A partly ticked column is completed first: with 3 of 5 elements ticked the click ticks all,
    // and the next click, finding all 5 ticked, clears them.
    const bool coche = !FTableAffichage->TousLesElementsDeTypeSontCoches(ATypologie);
    const TIssueServiceCursus issue =
        service ? AppelerServiceCursus([&] {
            return service->PersonnaliserCursusDeRessourcesEtTypeTableau(ressources, ATypologie, coche, OptionContinuerApports);
        })
                : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi)
        FMonde.Message(TexteAvecRaison(Txt_(u"SupEditeModificationImpossible"), issue.Raison), QString());
    FSurRafraichissement = true;
    FTableAffichage->MettreAJourAffichage();
    FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
    FListe->Liste()->update();
    MettreAJourCompteurs();
    FSurRafraichissement = false;
    // A header click does not go through a cell edit, so SurTerminerEdition cannot be counted on
    // to update the button.
    MettreAJourBoutonCreation();
}

void TFicheAffichageApportMatiere::ListeApportMatiereSurSuppression()
{
    if (Consultation())
        return;
    const std::vector<const TypeAffichageCursusDePromo*> selection = FTableAffichage->LignesSelectionnees();
    // The first selected row decides: unless it is a heading, nothing is removed. Further selected
    // rows are not looked at.
    if (selection.empty() || !selection.front()->EstLigneCumulCursusPeriode)
        return;
    // Copied before the question and the call, because Actualiser rebuilds the table and the
    // pointers in selection must not be used after that.
    const std::vector<uint32_t> ressources = selection.front()->NumerosRessources;
    const uint32_t cursus = selection.front()->NumeroCursus;
    if (!FMonde.QuestionOuiNon(Txt_(u"SupAffApportMatiereSuppressionCursusDeLaPromo")))
        return;
    IServiceRessourceCursus* service = FMonde.ServiceRessourceCursus();
    const TIssueServiceCursus issue =
        service ? AppelerServiceCursus(
                      [&] { return service->EnleverCursusAuxRessourcesTableau(ressources, cursus, OptionContinuerApports); })
                : TIssueServiceCursus{false, false, 0, QString()};
    Actualiser();
    // The rebuilt rows show what the base holds; the user is told what was refused.
    if (!issue.Reussi)
        FMonde.Message(TexteAvecRaison(Txt_(u"EcrAffApportMatiereCursusNonEnleve"), issue.Raison),
                       Txt_(u"SupEditeModificationImpossible"));
}

bool TFicheAffichageApportMatiere::ListeApportMatiereSurRequeteModification(int32_t ACol, int32_t ARow)
{
    const TypeAffichageCursusDePromo* L = FTableAffichage->GetElementDeLigne(RangDeRangee(ARow));
    if (!L)
        return false;
    // Answers true even in consultation, since folding a heading is carried out as an edit by
    // AppliquerEdition and changes no data.
    if (L->EstLigneCumulCursusPeriode)
        return true;
    if (Consultation())
        return false;
    // Among subject rows, only course type columns accept an edit; subject, nature and ECTS are
    // read only.
    return EstNomColonneType(FListe->Liste()->NomColonneAffichee(ACol + 1));
}

bool TFicheAffichageApportMatiere::ListeApportMatiereSurRequeteSuppression(int32_t ARow)
{
    const TypeAffichageCursusDePromo* L = FTableAffichage->GetElementDeLigne(RangDeRangee(ARow));
    return L && L->EstLigneCumulCursusPeriode;
}

void TFicheAffichageApportMatiere::ListeApportMatiereSurSelection()
{
    // While the code refreshes the grid, its events reflect intermediate states. Taking them in
    // would erase the selection that MontrerSelection is about to restore.
    if (FSurRafraichissement)
        return;
    std::vector<int32_t> lignes;
    // The list numbers its selected rows from 1, hence the inclusive bound.
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        lignes.push_back(int32_t(FListe->LigneSelectionnee(i)));
    FTableAffichage->SetSelection(lignes);
    MettreAJourCompteurs();
}

void TFicheAffichageApportMatiere::ListeApportMatiereBoutonDeploiementClick(bool ADeploye)
{
    // Ranks change when headings fold, so the selection is remembered by element and not by
    // number. With three headings of two rows each, the second heading is at rank 4 unfolded and
    // at rank 2 folded.
    const std::vector<const TypeAffichageCursusDePromo*> avant = FTableAffichage->LignesSelectionnees();
    FTableAffichage->ToutDeployer(ADeploye);
    FSurRafraichissement = true;
    FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
    // The selected rows that still show stay selected.
    std::vector<int32_t> lignes;
    for (int32_t l = 1; l <= FTableAffichage->NombreArticlesVisibles(); ++l)
        if (std::find(avant.begin(), avant.end(), FTableAffichage->GetElementDeLigne(l)) != avant.end())
            lignes.push_back(l);
    FTableAffichage->SetSelection(lignes);
    MontrerSelection();
    FSurRafraichissement = false;
}

void TFicheAffichageApportMatiere::ListeApportMatiereBoutonCleClick()
{
    // The settings window opens only if no cell entry remains to be ended; a true result stops
    // here, as it does in EntreesMenu.
    if (TerminerSaisieDynamique(false))
        return;
    bool largeurs = true;
    if (!FMonde.ChoisirColonnes(*FListeColonnes, largeurs))
        return;
    // largeurs starts as true and can be changed by the window. If still true on return, all
    // widths go back to their defaults, with the course type width for any name other than the
    // three fixed ones.
    if (largeurs) {
        TColonne* c = nullptr;
        for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
            c->Largeur = uint32_t(c->NomIdent == QLatin1String("Matiere")  ? FParametres.LargeurMatiere
                                  : c->NomIdent == QLatin1String("Nature") ? FParametres.LargeurNature
                                  : c->NomIdent == QLatin1String("ECTS")   ? FParametres.LargeurECTS
                                                                           : FParametres.LargeurTypologie);
    }
    // Saving must precede the rebuild, which reads the layout back from FMonde; in the other order
    // the choice just made would be replaced by the old one.
    AppliquerColonnes();
    SauverColonnes();
    ActualiserListeApportMatiere();
}

void TFicheAffichageApportMatiere::ListeApportMatiereColumnMoved()
{
    const TOzMStringList* grille = FListe->Liste();
    TColonne* c = nullptr;
    // The grid has already moved the column, so every rank is read back from it, not just the
    // moved one. The bound at 0 matters as Rang is unsigned: -1 would become 4294967295 and send
    // the column to the end.
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        c->Rang = uint32_t(std::max(0, grille->PositionOrdreColonneParNom(c->NomIdent)));
    SauverColonnes();
}

void TFicheAffichageApportMatiere::ListeApportMatiereSurTailleColonneChangee()
{
    const TOzMStringList* grille = FListe->Liste();
    TColonne* c = nullptr;
    // Negative widths are brought to 0 before the unsigned conversion. AppliquerColonnes ignores a
    // 0, so such a column takes its default width at the next rebuild.
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        c->Largeur = uint32_t(std::max(0, grille->LargeurColonneParNom(c->NomIdent)));
    // The list is as wide as its columns when they fit, so its frame and the button aligned to its
    // right edge must follow the new width.
    Disposer();
    SauverColonnes();
}

void TFicheAffichageApportMatiere::ToutSelectionner()
{
    // Heading rows are left out, so the selection holds just the rows that the tick and untick
    // entries can act on. Rows folded away have no visible rank and are not selected.
    std::vector<int32_t> lignes;
    for (int32_t l = 1; l <= FTableAffichage->NombreArticlesVisibles(); ++l)
        if (!FTableAffichage->GetElementDeLigne(l)->EstLigneCumulCursusPeriode)
            lignes.push_back(l);
    FTableAffichage->SetSelection(lignes);
    MontrerSelection();
}

std::vector<TEntreeMenuApportMatiere> TFicheAffichageApportMatiere::EntreesMenu()
{
    std::vector<TEntreeMenuApportMatiere> entrees;
    // An empty result gives an empty menu: nothing is offered in consultation, nor while a cell
    // entry is still open.
    if (Consultation() || TerminerSaisieDynamique(false))
        return entrees;
    entrees.push_back({Txt_(u"SupConstToutSelectionner"), true, [this] { ToutSelectionner(); }, {}});
    const std::vector<const TypeAffichageCursusDePromo*> selection = FTableAffichage->LignesSelectionnees();
    // A lone heading gets the removal entry and no tick entries. This agrees with
    // ListeApportMatiereSurSuppression, which acts on the first selected row.
    if (selection.size() == 1 && selection.front()->EstLigneCumulCursusPeriode) {
        entrees.push_back({Txt_(u"EcrAffApportMatiereEnleverCursus"), true, [this] { ListeApportMatiereSurSuppression(); }, {}});
        return entrees;
    }
    // Collects without duplicates the types found in the selected rows. The loop below then
    // follows the base's order, so the menu's order does not depend on which row was selected
    // first.
    std::vector<uint32_t> types;
    for (const TypeAffichageCursusDePromo* L : selection)
        for (const uint32_t t : L->TypesPresents())
            if (std::find(types.begin(), types.end(), t) == types.end())
                types.push_back(t);
    TBaseXiOV& base = FMonde.Cursus().Base;
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucun()) {
        TypeTypologieCours typologie;
        if (std::find(types.begin(), types.end(), t) == types.end() || !base.XiTypologieCours()->TryGet(t, typologie))
            continue;
        TEntreeMenuApportMatiere type{typologie.Nom, true, {}, {}};
        // An entry is enabled only if it would change something. With one row ticked and one not,
        // both are enabled; with all ticked, only the untick entry is.
        type.SousEntrees.push_back({Txt_(u"SupConstCocherSelection"), FTableAffichage->AuMoinsUnEltSelectionneEstDecoche(t),
                                    [this, t] { CocherSelection(t, true); }, {}});
        type.SousEntrees.push_back({Txt_(u"SupConstDecocherSelection"), FTableAffichage->AuMoinsUnEltSelectionneEstCoche(t),
                                    [this, t] { CocherSelection(t, false); }, {}});
        entrees.push_back(std::move(type));
    }
    return entrees;
}

void TFicheAffichageApportMatiere::CocherSelection(uint32_t ATypologie, bool AEstCoche)
{
    if (Consultation())
        return;
    IServiceRessourceCursus* service = FMonde.ServiceRessourceCursus();
    int32_t refus = 0;
    QString raison;
    // The lambda fills refus and raison by reference, and they are read after the wait ends. The
    // table is not refreshed inside the loop, because the row pointers being walked through belong
    // to it.
    FMonde.ExecuterAvecAttente([&] {
        for (const TypeAffichageCursusDePromo* L : FTableAffichage->LignesSelectionnees()) {
            // Headings and choice labels may be part of the selection but have no contribution to
            // change, so they are passed over without counting as refusals.
            if (!L->EstLigneMatiere())
                continue;
            const std::vector<uint32_t> liens = L->NumerosRessourceCursus;
            const uint32_t entree = L->NumeroMatiereCursus;
            const TIssueServiceCursus issue =
                service ? AppelerServiceCursus([&] {
                    return service->PersonnaliserTableauCursus(liens, entree, ATypologie, AEstCoche, OptionContinuerApports);
                })
                        : TIssueServiceCursus{false, false, 0, QString()};
            if (!issue.Reussi) {
                ++refus;
                // The first non-empty reason is kept. Three refusals with reasons "", "A" and "B"
                // count as 3 and show "A" in a single message.
                if (raison.isEmpty())
                    raison = issue.Raison;
            }
        }
    });
    FSurRafraichissement = true;
    FTableAffichage->MettreAJourAffichageSelection();
    FListe->InitialiserNombreLignes(FTableAffichage->NombreArticlesVisibles(), 0);
    MontrerSelection();
    FSurRafraichissement = false;
    MettreAJourBoutonCreation();
    // The rows show what the base holds; one message tells that part of the change was refused.
    if (refus > 0)
        FMonde.Message(TexteAvecRaison(Txt_(u"EcrAffApportMatiereCertainsApportsNonModifies"), raison),
                       Txt_(u"SupEditeModificationImpossible"));
}

void TFicheAffichageApportMatiere::BtnCreationCoursClick()
{
    const std::vector<uint32_t> ressources = FMonde.RessourcesSelectionnees();
    // Checked again at the click, since the button's state dates from the last refresh and the
    // selected resources are read anew here.
    if (ressources.size() != 1)
        return;
    FMonde.CreerCoursDuCursus(ressources.front(), Txt_(u"EcrAffApportMatiereCreerCoursDuCursus") + QLatin1Char(' ')
                                                      + FMonde.NomRessource(ressources.front()));
}

void TFicheAffichageApportMatiere::BtnParamClick()
{
    FMonde.AfficherParametres();
    // Refreshes whatever was done in the settings window, so font, row height and rows are all set
    // again.
    Actualiser();
}

// ---- display frame

void TFicheAffichageApportMatiere::Disposer()
{
    // Places everything from the frame's current size. It has to be called again whenever the
    // columns' total width changes, because the list's width depends on it.
    const TParametresApportMatiere& P = FParametres;
    FTitre->setGeometry(0, 0, width(), P.HauteurTitre);
    const int32_t haut = P.HauteurTitre + P.EcartTitre;
    FPanel->setGeometry(0, haut, width(), std::max(0, height() - haut));
    const int32_t totale = FListe->LargeurTotale();
    // The list shrinks to its columns when they fit: in a frame of 900, a total of 600 gives 600,
    // while 1000 gives 900. A total of 0, with no column shown, also gives the full width.
    const int32_t largeur = totale > 0 && totale < width() ? totale : width();
    // The 4 pixels are the margins around the button, 2 above and 2 below. With a panel of 400 and
    // a button of 24, the list takes 372 and the button starts at 374. A panel too small gives a
    // height of 0, never a negative one.
    const int32_t hauteurListe = std::max(0, FPanel->height() - P.HauteurBouton - 4);
    FListe->setGeometry(0, 0, largeur, hauteurListe);
    FBtnCreationCours->setGeometry(std::max(0, largeur - P.LargeurBouton), hauteurListe + 2, P.LargeurBouton, P.HauteurBouton);
    FLabelMessageAucuneSelection->setGeometry(0, (height() - haut) / 2, width(), P.HauteurTitre * 2);
}

} // namespace orv
