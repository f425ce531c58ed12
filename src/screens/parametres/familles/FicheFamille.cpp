/*
 * Shows the families on the left and the sub-families of the selected one on the right, and lets
 * the user create, rename, delete, hide and publish them. The family rows come from
 * FTableAffichage, and ReconstruireListe carries its selection over to the list widget. A
 * selection of exactly one family sets FFamilleSelectionnee, from which AfficherRubriques reloads
 * FRubriques, the vector the right-hand list draws and edits by index. Changes go through
 * IMondeFamilles first and the lists are then refreshed from it. The destructor writes the
 * remembered current families back as ranks.
 */
#include "screens/parametres/familles/FicheFamille.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/ClicLigneCreation.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/principal/BoutonOeil.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/familles/InfoColonneOVFamille.h"
#include "screens/parametres/familles/MondeFamilles.h"
#include "users/visibilite/AffichageListeFamille.h"
#include "users/visibilite/Visibilites.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

namespace {

const QString KColonneRubrique = QStringLiteral("1");

// Describes one column of the family list. Hint is a dictionary key, translated when the columns
// are made; null gives an empty hint.
struct TypeColonneFamille
{
    const char* Nom;
    int32_t Largeur; // 0: the list's default width
    const char16_t* Hint;
};

// The columns are added in this order. "Nom" and "Genre" have no width here because Disposer looks
// them up by name and shares the free width between them, so renaming either one means changing
// Disposer as well.
constexpr TypeColonneFamille KColonnes[] = {
    {"Nom", 0, nullptr},
    {"Genre", 0, nullptr},
    {"Publiable", 40, u"SupColonPubliableLong"},
    {"Oeil", 20, u"EcrParametresFamillesOeilHint"},
    {"Proprietaire", 100, u"EcrParametresFamillesProprioHint"},
    {"Profil", 100, u"EcrParametresFamillesProfilHint"},
};

// The kinds the page goes through to remember current families and to gather all families. A kind
// absent from this table would keep no current family, and families holding only that kind would
// be missed by the commands that act on all of them.
constexpr TypeGenreFamilles KGenresFamilles[] = {
    TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Professeurs, TypeGenreFamilles::GF_Classes,
    TypeGenreFamilles::GF_Eleves,   TypeGenreFamilles::GF_Salles,      TypeGenreFamilles::GF_Cursus,
    TypeGenreFamilles::GF_Modules,  TypeGenreFamilles::GF_Cours,
};

// The entries of the context menus: a command, a sub-menu.
TEntreeMenuFamille Commande(const char* ACle, bool AActif, std::function<void()> AAction, QString AImage = {})
{
    // The sub-entries stay empty, which is how OuvrirMenu recognises a command. The key is read as
    // UTF-8 because some keys contain accented letters.
    return {QString::fromUtf8(ACle), AActif, {}, std::move(AAction), std::move(AImage)};
}

TEntreeMenuFamille SousMenu(const char* ACle, bool AActif, std::vector<TEntreeMenuFamille> AEntrees, QString AImage = {})
{
    // There must be at least one entry: OuvrirMenu takes an entry without sub-entries for a
    // command, and this one has no action to run.
    return {QString::fromUtf8(ACle), AActif, std::move(AEntrees), {}, std::move(AImage)};
}

} // namespace

// Tab names are compared exactly, capitals included. Any other name, an empty one too, falls back
// to the subjects; "MODULESCURSUS" covers two kinds and AModulesOuverts decides between them.
TypeGenreFamilles GenreFamillesDeOnglet(const QString& AOnglet, bool AModulesOuverts)
{
    if (AOnglet == u"PROFESSEURS")
        return TypeGenreFamilles::GF_Professeurs;
    if (AOnglet == u"CLASSES")
        return TypeGenreFamilles::GF_Classes;
    if (AOnglet == u"SALLES")
        return TypeGenreFamilles::GF_Salles;
    if (AOnglet == u"ETUDIANTS")
        return TypeGenreFamilles::GF_Eleves;
    if (AOnglet == u"COURS")
        return TypeGenreFamilles::GF_Cours;
    if (AOnglet == u"MODULESCURSUS")
        return AModulesOuverts ? TypeGenreFamilles::GF_Modules : TypeGenreFamilles::GF_Cursus;
    return TypeGenreFamilles::GF_Matieres;
}

const TDispositionFicheFamille& TFicheFamille::Disposition()
{
    static const TDispositionFicheFamille d;
    return d;
}

TFicheFamille::TFicheFamille(QWidget* AProprietaire, IMondeFamilles& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    const TDispositionFicheFamille& d = Disposition();
    resize(d.Taille);
    // Read once: the options, the fixed rows and the columns below are all chosen from it, so a
    // later change of mode needs a new page.
    FConsultation = FMonde.Consultation();
    // Without visibilities the table stays null. The family list then has no columns and
    // ReconstruireListe does nothing, which is why the other methods test the pointer.
    if (TVisibilites* v = FMonde.Visibilites())
        FTableAffichage = FairePossede<TAffichageListeFamille>(*v);

    // The parent given to the constructor owns the widget, so the smart pointer lets go of it at
    // once; the lists and the label below are made the same way.
    FPanelTitre = FairePossede<QLabel>(Txt_(u"EcrFamilEditeurFamilles"), this).release();
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->setProperty("IdentifiantAide", QStringLiteral("MFicheFamille"));

    // The family remembered for each kind, to keep the user's current rank on it.
    for (const TypeGenreFamilles g : KGenresFamilles) {
        // The family's number is kept rather than its rank, because creating, deleting or renaming
        // families can move ranks while the page is open. Ranks start at 1: rank 2 in {5, 9, 12}
        // keeps 9, and a rank of 0 or 4 keeps 0, meaning none.
        const std::vector<uint32_t> familles = FMonde.FamillesDuGenre(g);
        const uint32_t rang = FMonde.RangFamilleCourante(g);
        FTabFamillesCourantesParGenre[size_t(g)] = rang >= 1 && rang <= familles.size() ? familles[rang - 1] : 0;
    }
    // Must be read before DefinirColonnesFamilles, which hands it to the columns.
    FGenreNouvelles = FMonde.GenreNouvellesFamilles();

    FListeFamilles = FairePossede<TSXSkinListe>(this).release();
    FListeFamilles->setObjectName(QStringLiteral("ListeFamilles"));
    TOzMStringList* grille = FListeFamilles->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationLong = Txt_(u"EcrFamilNouvelleFamille");
    grille->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
    // Modification stays on in consultation because the eye column can still be changed there. The
    // sub-family list has no such column and keeps only the selection.
    grille->SetOzMOptions(FConsultation ? (AvecMultiSelec | AvecModification)
                                        : (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification));
    FListeFamilles->SetDefaultRowHeight(d.HauteurLigne);
    // The title row, plus the creation row when families can be created. The callbacks turn a grid
    // row into a data row by subtracting this count, so it must agree with the options.
    FListeFamilles->SetFixedRows(FConsultation ? 1 : 2);
    // The settings window is not refreshed with the main window: the filter's change rebuilds the
    // list here.
    FBoutonOeil = FMonde.CreerBoutonOeil(*FListeFamilles, [this] { ReconstruireListe(); });

    FLabelMessageAucuneSelection = FairePossede<QLabel>(Txt_(u"EcrFamilAucuneSelection"), this).release();
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);

    FListeRubriques = FairePossede<TSXSkinListe>(this).release();
    FListeRubriques->setObjectName(QStringLiteral("ListeRubriques"));
    TOzMStringList* rubriques = FListeRubriques->Liste();
    rubriques->SetFixedCols(0);
    rubriques->LibelleCreationLong = Txt_(u"EcrFamilNouvelleRubrique");
    rubriques->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
    rubriques->SetOzMOptions(FConsultation ? AvecMultiSelec
                                           : (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification));
    FListeRubriques->SetDefaultRowHeight(d.HauteurLigne);
    FListeRubriques->SetFixedRows(FConsultation ? 1 : 2);

    DefinirColonnesFamilles();
    DefinirColonneRubriques();

    FListeFamilles->SurSelection = [this](TSXSkinListe*) { ListeFamillesSurSelection(); };
    FListeFamilles->SurTerminerCreation = [this](TOzMStringList*) { return ListeFamillesSurTerminerCreation(); };
    // An edit touches a single family, so its line alone is recomputed and the list repainted,
    // without a rebuild that would touch the selection.
    FListeFamilles->SurTerminerEdition = [this](TOzMStringList*) {
        if (FTableAffichage && FFamilleSelectionnee != 0)
            FTableAffichage->MettreAJourLignes({FFamilleSelectionnee});
        FListeFamilles->Liste()->viewport()->update();
    };
    // In consultation the deletion callbacks are not installed at all; the handlers check the mode
    // again because the menus call them directly.
    if (!FConsultation) {
        FListeFamilles->SurSuppression = [this](TSXSkinListe*) { ListeFamillesSurSuppression(); };
        FListeRubriques->SurSuppression = [this](TSXSkinListe*) { ListeRubriquesSurSuppression(); };
    }
    FListeFamilles->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        // Table ranks start at 1 after the fixed rows: with two fixed rows, grid row 2 is rank 1.
        const auto l = FTableAffichage ? FTableAffichage->GetElementDeRang(ARow - FListeFamilles->FixedRows() + 1)
                                       : std::nullopt;
        return l ? l->Nom : QString();
    };
    FListeFamilles->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage && ALigne > 0 ? FTableAffichage->GetHint(ANomCol, ALigne) : QString();
    };
    FListeFamilles->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeRubriques->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        // FRubriques counts from 0: with two fixed rows, grid row 2 is index 0, and the title and
        // creation rows give negative values, hence the lower bound.
        const int32_t i = ARow - FListeRubriques->FixedRows();
        return i >= 0 && size_t(i) < FRubriques.size() ? FRubriques[size_t(i)].Nom : QString();
    };

    // The context menus, built again before each opening.
    FListeFamilles->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu*) {
        // The entries are computed as the menu opens, so what is greyed reflects the selection and
        // the visibility at that moment.
        OuvrirMenu(FListeFamilles, PreparerMenuFamilles(), {});
    };
    FListeRubriques->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu*) {
        OuvrirMenu(FListeRubriques, PreparerMenuRubriques(), {});
    };

    // The rows are filled before the first layout; the columns, whose widths Disposer sets, were
    // made above.
    ReconstruireListe();
    Disposer();
}

TFicheFamille::~TFicheFamille()
{
    // The ranks are written before the world refreshes its display, so that the refresh finds the
    // final ones.
    MettreAJourRangsFamillesCourantes();
    FMonde.MettreAJourAffichageApresFamilles();
    // The eye button was made on the family list, so it goes before that list does.
    FBoutonOeil.reset();
    // The columns reach the table: they go with the lists first.
    Possede<TSXSkinListe> familles(std::exchange(FListeFamilles, nullptr));
    // Both members are null before either list is destroyed, so a layout asked for meanwhile stops
    // at the test in Disposer. Left to the parent widget, the lists would be deleted after the
    // table, which is a member, while their columns still refer to it.
    Possede<TSXSkinListe> rubriques(std::exchange(FListeRubriques, nullptr));
    familles.reset();
    rubriques.reset();
}

void TFicheFamille::Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeFamilles*()> AMonde)
{
    EnregistrerEcranMonde<TFicheFamille>(ARegistre, NomClasse, std::move(AMonde));
}

// Turns the remembered numbers back into ranks for each kind. If 9 was remembered and the families
// are now {5, 7, 9}, the rank becomes 3; if 9 is gone, it becomes 1, and 0 when the kind has no
// family left.
void TFicheFamille::MettreAJourRangsFamillesCourantes()
{
    for (const TypeGenreFamilles g : KGenresFamilles) {
        const std::vector<uint32_t> familles = FMonde.FamillesDuGenre(g);
        const uint32_t retenue = FTabFamillesCourantesParGenre[size_t(g)];
        const auto it = std::find(familles.begin(), familles.end(), retenue);
        if (retenue != 0 && it != familles.end())
            FMonde.DefinirRangFamilleCourante(g, uint32_t(it - familles.begin()) + 1);
        else
            FMonde.DefinirRangFamilleCourante(g, familles.empty() ? 0 : 1);
        // The family the totals of the kind are counted by must still be one of the kind.
        const uint32_t cumul = FMonde.FamilleDIdent(FMonde.IdentFamillePourCumul(g));
        // The totals family is stored as an identifier, so it is resolved to a number first. When
        // it no longer exists or no longer has this kind, the first family of the kind replaces
        // it, or 0 when there is none.
        if (cumul == 0 || std::find(familles.begin(), familles.end(), cumul) == familles.end())
            FMonde.DefinirIdentFamillePourCumul(g, familles.empty() ? 0 : FMonde.IdentFamille(familles.front()));
    }
}

// ---- columns

void TFicheFamille::DefinirColonnesFamilles()
{
    (void)FListeFamilles->SupprimerColonnes(false);
    // Without the table there is nothing for a column to read, so the list is left without any.
    if (!FTableAffichage)
        return;
    for (const TypeColonneFamille& c : KColonnes) {
        const QString nom = QString::fromLatin1(c.Nom);
        // The eye is the one column that stays editable in consultation.
        const bool editable = nom == QLatin1String("Oeil") || !FConsultation;
        (void)FListeFamilles->AjouterColonne(FairePossede<TInfoColonneOVFamille>(TParametresColonneFamille{
            *FTableAffichage, *FListeFamilles, FMonde, nom, c.Largeur, c.Hint ? Txt_(c.Hint) : QString(), editable,
            FGenreNouvelles}));
    }
    // A new family is created by its name alone.
    FListeFamilles->Liste()->DefinirOrdreCreation(1, 1);
    FListeFamilles->Liste()->DefinirOrdreCreation(0, 2);
}

void TFicheFamille::DefinirColonneRubriques()
{
    (void)FListeRubriques->SupprimerColonnes(false);
    // The column is set up completely while it is still owned here, then moved into the list; c
    // must not be used after that.
    Possede<TInfoColonneCallbacks> c =
        FListeRubriques->Liste()->CreerColonne(KColonneRubrique, Disposition().LargeurRubriques);
    c->Editable = !FConsultation;
    c->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerRubrique(ARow, ARect, false);
    };
    c->ProcedureDrawCellTitre = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerRubrique(ARow, ARect, true);
    };
    c->ProcedureDrawCellCreation = [](TOzMStringList*, int32_t, int32_t, QRect&, TListOzMDrawState) {};
    c->ProcedureEdition = [this](TOzMStringList*, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                 bool& AContinuer) { EditerRubrique(ACol, ARow, ATouche, AContinuer); };
    (void)FListeRubriques->AjouterColonne(std::move(c));
}

void TFicheFamille::DessinerRubrique(int32_t ARow, QRect& ARect, bool ATitre)
{
    TCanevas* canevas = FListeRubriques->Liste()->Canevas();
    if (!canevas)
        return;
    if (ATitre) {
        // The title area can have two fixed rows, the second being the creation row; the heading
        // belongs to row 0 alone.
        if (ARow != 0)
            return;
        canevas->RemplirRectangle(ARect);
        canevas->Police.setBold(true);
        canevas->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Txt_(u"SupConstRubriques1"));
        // The font belongs to the canvas, which other cells draw with, so the bold must be taken
        // off again.
        canevas->Police.setBold(false);
        return;
    }
    const int32_t i = ARow - FListeRubriques->FixedRows();
    // A repaint can ask for a row that FRubriques does not hold, such as a fixed row or one past
    // the end; nothing is drawn then.
    if (i < 0 || size_t(i) >= FRubriques.size())
        return;
    canevas->RemplirRectangle(ARect);
    canevas->DessinerTexte(ARect.adjusted(2, 2, -2, 0), DT_LEFT, FRubriques[size_t(i)].Nom);
}

// ---- layout

void TFicheFamille::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageParametre::resizeEvent(AEvent);
    Disposer();
}

void TFicheFamille::Disposer()
{
    // A resize can arrive while the lists are being destroyed; the destructor has emptied both
    // pointers by then.
    if (!FListeFamilles || !FListeRubriques)
        return;
    const TDispositionFicheFamille& d = Disposition();
    const int32_t haut = d.HauteurTitre + d.Marge;
    const int32_t hauteur = std::max(0, height() - haut - d.Marge);
    // The sub-family list keeps a fixed width and the family list takes what is left, down to 0 in
    // a very narrow window.
    const int32_t largeurRubriques = d.LargeurRubriques + TSXSkinListe::Dimensions().LargeurPanelDroite + 2;
    const int32_t largeurFamilles = std::max(0, width() - largeurRubriques - 2 * d.Marge - d.Ecart);
    FPanelTitre->setGeometry(d.Marge, 0, std::max(0, width() - 2 * d.Marge), d.HauteurTitre);
    FListeFamilles->setGeometry(d.Marge, haut, largeurFamilles, hauteur);
    const QRect droite(d.Marge + largeurFamilles + d.Ecart, haut, largeurRubriques, hauteur);
    FListeRubriques->setGeometry(droite);
    // The message takes exactly the place of the sub-family list, because AfficherRubriques shows
    // one and hides the other.
    FLabelMessageAucuneSelection->setGeometry(droite);
    // The name and kind columns share what the fixed columns leave.
    const int32_t largeur =
        std::max(40, (largeurFamilles - TSXSkinListe::Dimensions().LargeurPanelDroite - d.RetraitColonnes) / 2);
    // Each of the two columns gets half of the remaining width and never less than 40. If the list
    // is 600 wide, with 20 for its right panel and 300 for the other columns, each gets (600 - 20
    // - 300) / 2 = 140. The columns do not exist when there is no table, hence the test on the
    // number.
    for (const char* nom : {"Nom", "Genre"}) {
        const int32_t n = FListeFamilles->NumeroColonneParNom(QString::fromLatin1(nom));
        if (n > 0)
            FListeFamilles->ModifierLargeurColonne(n, largeur);
    }
    FListeRubriques->ModifierLargeurColonne(1, std::max(
        40, largeurRubriques - TSXSkinListe::Dimensions().LargeurPanelDroite - 2));
}

// ---- the family list

void TFicheFamille::Actualiser()
{
    ReconstruireListe();
}

void TFicheFamille::ReconstruireListe()
{
    if (!FTableAffichage)
        return;
    // The selection is saved as family numbers because Initialiser may change the ranks: a family
    // selected at rank 3 that moves to rank 5 is found again there.
    const std::set<uint32_t> selection = FTableAffichage->GetFamillesSelectionnes();
    FTableAffichage->Initialiser();
    FTableAffichage->SetSelectionSelonFamilles({selection.begin(), selection.end()});
    FListeFamilles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // The list widget keeps its own selection by row. It is emptied and filled again from the
    // table, since the old rows may now stand for other families.
    FListeFamilles->DeselectionnerLignes();
    for (const int32_t r : FTableAffichage->GetSelection())
        (void)FListeFamilles->AjouterSelection(uint32_t(r));
    // The family whose sub-families are shown may have been deleted; keeping its number would load
    // sub-families for a family that no longer exists.
    if (FFamilleSelectionnee != 0 && !FMonde.FamilleExiste(FFamilleSelectionnee))
        FFamilleSelectionnee = 0;
    AfficherRubriques();
}

// Goes from the rows selected in the widget, counted from 1, to family numbers through the table.
// A row for which the table gives 0 is skipped, so the result can be shorter than the selection.
std::vector<uint32_t> TFicheFamille::FamillesSelectionnees() const
{
    std::vector<uint32_t> familles;
    if (!FTableAffichage)
        return familles;
    for (int32_t i = 1; i <= FListeFamilles->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = FTableAffichage->NumeroDuRang(int32_t(FListeFamilles->LigneSelectionnee(i))); n != 0)
            familles.push_back(n);
    return familles;
}

void TFicheFamille::ListeFamillesSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<int32_t> rangs;
    for (int32_t i = 1; i <= FListeFamilles->NombreLignesSelectionnees(); ++i)
        rangs.push_back(int32_t(FListeFamilles->LigneSelectionnee(i)));
    // The table must follow the widget, because ReconstruireListe and the context menu read the
    // selection from the table.
    FTableAffichage->SetSelection(rangs);
    const std::vector<uint32_t> familles = FamillesSelectionnees();
    // Sub-families are shown for a single family; with none or several selected the value is 0 and
    // the message appears instead.
    FFamilleSelectionnee = familles.size() == 1 ? familles.front() : 0;
    // Selected rows are turned into sub-families by their index in FRubriques. Kept across a
    // change of family, row 3 would designate the third sub-family of another family.
    FListeRubriques->DeselectionnerLignes();
    AfficherRubriques();
}

// Reloads the sub-families from the world and picks what the right side shows. It is called after
// each change of family and after each change to the sub-families, so FRubriques and the number of
// rows stay in step.
void TFicheFamille::AfficherRubriques()
{
    FRubriques = FFamilleSelectionnee != 0 ? FMonde.SousFamilles(FFamilleSelectionnee) : std::vector<TypeSousFamilleChoix>();
    TOzMStringList* grille = FListeRubriques->Liste();
    if (FFamilleSelectionnee != 0) {
        FLabelMessageAucuneSelection->hide();
        FListeRubriques->show();
        if (!FConsultation)
            grille->SetOzMOptions(grille->OzMOptions() | AvecCreation);
        FListeRubriques->SetFixedRows(FConsultation ? 1 : 2);
    } else {
        FLabelMessageAucuneSelection->show();
        // A sub-family needs a family to belong to, so creation is withdrawn while none is chosen.
        // The branch above gives it back, except in consultation.
        grille->SetOzMOptions(grille->OzMOptions() & ~AvecCreation);
        FListeRubriques->hide();
    }
    FListeRubriques->InitialiserNombreLignes(int32_t(FRubriques.size()), 2);
    grille->viewport()->update();
}

// Chains the creation of a family to that of its first sub-family. It relies on the new family
// being the one selected row; with any other selection it returns true and leaves the sub-family
// list alone.
bool TFicheFamille::ListeFamillesSurTerminerCreation()
{
    const std::vector<uint32_t> familles = FamillesSelectionnees();
    if (familles.size() != 1)
        return true;
    FFamilleSelectionnee = familles.front();
    // One line is recomputed instead of rebuilding, as the family list is still ending its
    // creation.
    if (FTableAffichage)
        FTableAffichage->MettreAJourLignes({FFamilleSelectionnee});
    AfficherRubriques();
    // The first sub-family is typed at once: a click on the sub-family list's creation row, once
    // the family list has ended its own creation.
    CliquerLigneCreationPlusTard(*FListeRubriques->Liste());
    return false;
}

void TFicheFamille::ListeFamillesSurSuppression()
{
    const std::vector<uint32_t> familles = FamillesSelectionnees();
    // The context menu reaches this method directly, so an empty selection and consultation are
    // both stopped here.
    if (familles.empty() || FConsultation)
        return;
    // When the world answers false, the selection and the list are left as they were.
    if (FMonde.SupprimerFamilles(familles)) {
        FListeFamilles->DeselectionnerLignes();
        // The table's selection has to be emptied before the rebuild, which would otherwise carry
        // the numbers of the deleted families over.
        if (FTableAffichage)
            FTableAffichage->SetSelection({});
        FFamilleSelectionnee = 0;
        ReconstruireListe();
    }
}

// ---- the sub-family list

std::vector<uint32_t> TFicheFamille::RubriquesSelectionnees() const
{
    std::vector<uint32_t> rubriques;
    for (int32_t i = 1; i <= FListeRubriques->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeRubriques->LigneSelectionnee(i);
        // Selected rows count from 1, so row 1 is FRubriques[0]; a row past the end is skipped.
        if (ligne >= 1 && ligne <= FRubriques.size())
            rubriques.push_back(FRubriques[ligne - 1].Numero);
    }
    return rubriques;
}

void TFicheFamille::ListeRubriquesSurSuppression()
{
    const std::vector<uint32_t> rubriques = RubriquesSelectionnees();
    // The order of the tests matters: the deletion itself comes last and is attempted only with a
    // selection and outside consultation.
    if (rubriques.empty() || FConsultation || !FMonde.SupprimerSousFamilles(rubriques))
        return;
    AfficherRubriques();
    // The sub-families that are still there stay selected.
    FListeRubriques->DeselectionnerLignes();
    // The numbers were taken before the deletion, so they can be looked for in the reloaded list.
    // If 21, 22 and 23 were selected and {20, 22} remain, index 1 matches and row 2 is selected
    // again.
    for (size_t i = 0; i < FRubriques.size(); ++i)
        if (std::find(rubriques.begin(), rubriques.end(), FRubriques[i].Numero) != rubriques.end())
            (void)FListeRubriques->AjouterSelection(uint32_t(i + 1));
}

// Handles the input of one cell, either a new sub-family on the creation row or a new name for an
// existing one. FRubriques is read before the input and reloaded after a call to the world.
void TFicheFamille::EditerRubrique(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition)
{
    // Set first so that each early return below also ends the series of inputs.
    AContinuerEdition = false;
    if (FConsultation || FFamilleSelectionnee == 0)
        return;
    TOzMStringList* grille = FListeRubriques->Liste();
    // The creation row is the last fixed row: row 1 when there are two. The option is tested too,
    // because without creation that row is only a title.
    const bool creation = (grille->OzMOptions() & AvecCreation) != 0 && ARow == grille->FixedRows() - 1;
    const int32_t i = ARow - grille->FixedRows();
    uint32_t rubrique = 0;
    QString texte;
    if (!creation) {
        if (i < 0 || size_t(i) >= FRubriques.size())
            return;
        rubrique = FRubriques[size_t(i)].Numero;
        // Checked before the input opens, so the user is not left to type a name that would be
        // refused.
        if (!FMonde.SousFamilleModifiable(rubrique)) {
            FMonde.Message(Txt_(u"EcrFamilleRubriqueNonEditable"), QString());
            return;
        }
        texte = FRubriques[size_t(i)].Nom;
    }
    // Kept to recognise an input that changes nothing: "Nord" typed again with spaces around it is
    // trimmed back to "Nord" and no rename is sent.
    const QString avant = texte;
    const bool valide = FMonde.SaisirTexte(grille, ACol, ARow, LongueurMaxNomFamille, AToucheFinale, texte);
    texte = texte.trimmed();
    // An empty name is dropped without a message: nothing is created, and an existing sub-family
    // keeps its name.
    if (valide && !texte.isEmpty() && (creation || texte != avant)) {
        const TStatut statut = creation ? FMonde.CreerSousFamille(FFamilleSelectionnee, texte)
                                        : FMonde.RenommerSousFamille(rubrique, texte);
        if (!statut)
            FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        // Done after a refusal as well, so the list shows the names the world really holds.
        AfficherRubriques();
    }
    // The input goes on with a further row unless it was cancelled or left by a click elsewhere.
    AContinuerEdition = valide && AToucheFinale != TypeToucheDeValidation::tvAucune;
}

// ---- context menus

void TFicheFamille::SelectionnerTout()
{
    if (!FTableAffichage)
        return;
    FListeFamilles->DeselectionnerLignes();
    // The ranks are collected beside the widget's selection because ReconstruireListe restores
    // from the table; without the SetSelection below, the rebuild would bring the previous
    // selection back.
    std::vector<int32_t> rangs;
    for (int32_t r = 1; r <= int32_t(FTableAffichage->NombreArticlesVisibles()); ++r) {
        (void)FListeFamilles->AjouterSelection(uint32_t(r));
        rangs.push_back(r);
    }
    FTableAffichage->SetSelection(rangs);
    // The sub-family side goes back to its message, as it does for a selection of several
    // families.
    FFamilleSelectionnee = 0;
    ReconstruireListe();
}

// Tries each selected family even when one is refused. The refusals are gathered and shown in one
// message, one per line, after the list has been rebuilt with the changes that did succeed.
void TFicheFamille::ModifierPublicationSelection(bool APubliee)
{
    QStringList refus;
    for (const uint32_t f : FamillesSelectionnees())
        if (const TStatut s = FMonde.ModifierPublication(f, APubliee); !s)
            refus << s.Message();
    ReconstruireListe();
    if (!refus.isEmpty())
        FMonde.Message(refus.join(QLatin1Char('\n')), QString());
}

void TFicheFamille::ModifierProprietaireSelection()
{
    // The rebuild is skipped when the world reports no change, for instance if the user gave up.
    if (FMonde.ModifierProprietaires(FListeFamilles, FamillesSelectionnees()))
        ReconstruireListe();
}

// The list has to be rebuilt and not just repainted, since a family whose visibility changes may
// enter or leave it.
void TFicheFamille::DefinirVisibiliteSelection(bool AVisible)
{
    FMonde.DefinirVisibilite(FamillesSelectionnees(), AVisible);
    ReconstruireListe();
}

std::vector<uint32_t> TFicheFamille::ToutesLesFamilles() const
{
    // Every family holds one kind at least.
    std::set<uint32_t> toutes;
    // A family can hold several kinds and would come up once for each; the set keeps it once and
    // gives the numbers in increasing order.
    for (const TypeGenreFamilles g : KGenresFamilles)
        for (const uint32_t f : FMonde.FamillesDuGenre(g))
            toutes.insert(f);
    return {toutes.begin(), toutes.end()};
}

void TFicheFamille::RendreToutesVisibles()
{
    // Works from all the families and not from the rows, because hidden ones may be absent from
    // the list.
    FMonde.DefinirVisibilite(ToutesLesFamilles(), true);
    ReconstruireListe();
}

// Builds the entries of the family menu and decides which are active. It changes nothing itself;
// the actions run later, on the selection as it is when the user picks one.
std::vector<TEntreeMenuFamille> TFicheFamille::PreparerMenuFamilles()
{
    bool selectionCachee = false, selectionVisible = false, uneCachee = false;
    if (FTableAffichage) {
        const std::set<uint32_t> selection = FTableAffichage->GetFamillesSelectionnes();
        for (int32_t r = 1; r <= int32_t(FTableAffichage->NombreArticlesVisibles()); ++r)
            if (const auto l = FTableAffichage->GetElementDeRang(r); l && selection.count(l->NumeroFamille) != 0) {
                // Both flags can be set together: with one hidden and one visible family selected,
                // showing and hiding the selection are both offered.
                selectionCachee = selectionCachee || !l->EstVisible;
                selectionVisible = selectionVisible || l->EstVisible;
            }
    }
    // A hidden family may be out of the list (the data filter): every family is looked at.
    if (const TVisibilites* v = FMonde.Visibilites())
        for (const uint32_t f : ToutesLesFamilles())
            uneCachee = uneCachee || !v->EstVisible(TypeArticleVisible::Famille, f);
    const bool modification = !FConsultation;
    // The visibility entries show the eye (the hide entry the barred eye), greyed when disabled.
    const auto oeil = [](bool AActif, bool ABarre) {
        if (AActif)
            return ABarre ? QStringLiteral("OeilBarre") : QStringLiteral("Oeil");
        return ABarre ? QStringLiteral("OeilBarrePourMenuInactif") : QStringLiteral("OeilPourMenuInactif");
    };
    // Changes of publication and owner and the deletion follow the consultation mode. The list
    // reduction does not: its entries depend on what is hidden or visible, as the eye column stays
    // usable there too.
    return {
        Commande("SupConstToutSelectionner", true, [this] { SelectionnerTout(); }),
        SousMenu("EcrMenusModifierLaSelection", modification,
                 {SousMenu("EcrMenusModifierPublication", modification,
                           {Commande("EcrMenusModifierPublicationOui", modification,
                                     [this] { ModifierPublicationSelection(true); }, QStringLiteral("Publiable")),
                            Commande("EcrMenusModifierPublicationNon", modification,
                                     [this] { ModifierPublicationSelection(false); })}),
                  Commande("EcrMenusModifierProprio", modification, [this] { ModifierProprietaireSelection(); })}),
        SousMenu("SupConstReductionListe", true,
                 {Commande("EcrMenusAfficherSelection", selectionCachee, [this] { DefinirVisibiliteSelection(true); },
                           oeil(selectionCachee, false)),
                  Commande("EcrMenusTousVisible", uneCachee, [this] { RendreToutesVisibles(); }, oeil(uneCachee, false)),
                  Commande("EcrMenusNePasAfficherSelection", selectionVisible,
                           [this] { DefinirVisibiliteSelection(false); }, oeil(selectionVisible, true))},
                 QStringLiteral("Oeil")),
        Commande("SupConstSupprimer_la_sélection4", modification, [this] { ListeFamillesSurSuppression(); }),
    };
}

std::vector<TEntreeMenuFamille> TFicheFamille::PreparerMenuRubriques()
{
    const bool modification = !FConsultation;
    // Selecting all is greyed in consultation like the deletion, which is what this page uses the
    // sub-family selection for.
    return {
        Commande("SupConstToutSelectionner", modification,
                 [this] {
                     FListeRubriques->DeselectionnerLignes();
                     // Rows count from 1: index 0 of FRubriques is row 1.
                     for (size_t i = 0; i < FRubriques.size(); ++i)
                         (void)FListeRubriques->AjouterSelection(uint32_t(i + 1));
                 }),
        Commande("SupConstSupprimer_la_sélection4", modification, [this] { ListeRubriquesSurSuppression(); }),
    };
}

void TFicheFamille::OuvrirMenu(TSXSkinListe* AListe, const std::vector<TEntreeMenuFamille>& AEntrees, const QPoint&)
{
    TSXSkinPopupMenu* menu = AListe->PopupContextuel();
    // The list keeps the same menu from one opening to the next, so the old entries must go or
    // they would pile up.
    menu->clear();
    // Opening the menu ends an in-place input: the menu is then left empty.
    if (TerminerSaisieDynamique(false))
        return;
    // A named std::function captured by reference lets the lambda call itself for sub-menus. It is
    // used only while this method runs, so the reference stays valid.
    const std::function<void(QMenu*, const std::vector<TEntreeMenuFamille>&)> remplir =
        [&remplir](QMenu* AMenu, const std::vector<TEntreeMenuFamille>& AListeEntrees) {
            for (const TEntreeMenuFamille& e : AListeEntrees) {
                const QString texte = Txt_(e.Cle);
                const QIcon image =
                    e.Image.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(DonnerImageDepuisCache(e.Image)));
                // Having sub-entries is what makes a sub-menu; its own action, if any, is not
                // connected.
                if (!e.SousEntrees.empty()) {
                    QMenu* sous = AMenu->addMenu(image, texte);
                    sous->setEnabled(e.Actif);
                    remplir(sous, e.SousEntrees);
                    continue;
                }
                QAction* a = AMenu->addAction(image, texte);
                a->setEnabled(e.Actif);
                // The connection keeps a copy of the action, so it still works once AEntrees, a
                // temporary of the caller, is gone. The menu as context ends the connection with
                // the menu.
                QObject::connect(a, &QAction::triggered, AMenu, e.Action);
            }
        };
    remplir(menu, AEntrees);
    // Called once the menu is complete, sub-menus included.
    menu->MenuAdded();
}

} // namespace orv
