/*
 * Shows the links of the one selected resource in two lists, its promotion's parts above and other
 * promotions below, and lets the user add or remove them. Actualiser drives everything: it reads
 * the selection from FMonde, fills FSelection, FPromotion and FTables, sets the row counts and
 * ends with Disposer for the layout. The column callbacks draw from those fields while painting,
 * but look the link itself up in the base. Clicks, menus and the pencil dialog change links
 * through FMonde, then call Actualiser again. The flag AAutres, passed almost everywhere, says
 * which list is meant: false for the upper one, true for the lower.
 */
#include "screens/parties/appartenances/FicheAffichageLiens.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/noms/NomsRessources.h"
#include "rules/traitement/LiensRessourcesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parties/appartenances/FicheParamLiens.h"
#include "screens/parties/appartenances/FicheSaisieLien.h"
#include "screens/parties/appartenances/MondeLiens.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KHauteurTitreLiens = 24;
constexpr int32_t KEcartLiens = 6;
constexpr int32_t KHauteurLigneLiens = 14;
// Both list titles have this height, the one inside PanelFenetreLiens as well as the one placed
// directly on the frame.
constexpr int32_t KHauteurTitreAutres = 20;
constexpr int32_t KHauteurListeAutres = 194;
constexpr int32_t KLargeurCrayonLiens = 22;
// The pencil's distance from the top of the second title row.
constexpr int32_t KMargeCrayonLiens = 2;
constexpr int32_t KTailleImageLiens = 16;
constexpr int32_t KEcartImageLiens = 5;
constexpr int32_t KLargeurAscenseurLiens = 17;
constexpr int32_t KLargeurColonneEtatLiens = 20;
// The room the frame needs, by size class 1 to 7.
constexpr TLargeursParClasse KLargeursNecessairesLiens = {400, 540, 600, 700, 700, 700, 700};

// Writes one line of text, centred in height and kept 2 pixels away from the left and right edges.
// Without a canvas it draws nothing.
void DessinerTexteLien(TOzMStringList* L, const QRect& ARect, const QString& ATexte, uint32_t AAlignement)
{
    if (TCanevas* canevas = L->Canevas())
        canevas->DessinerTexte(ARect.adjusted(2, 0, -2, 0), AAlignement | DT_VCENTER | DT_SINGLELINE, ATexte);
}

} // namespace

// Every child widget gets a Qt parent here and release() leaves it to that parent, so the members
// are plain pointers. The order matters: Actualiser and the Disposer it calls use the labels,
// buttons, lists and columns, so all of them must exist before that call.
TFicheAffichageLiens::TFicheAffichageLiens(QWidget* AProprietaire, IMondeLiens& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesLiens, true), FMonde(AMonde)
{
    TitreListeLiens = FairePossede<TSXSkinPanelTitre>(this).release();
    TitreListeLiens->setObjectName(QStringLiteral("TitreListeLiens"));
    TitreListeLiens->SetCaption(QLatin1Char(' ') + Txt_(u"EcrAffLiensTitreBandeJaune"));
    LabelMessageAucuneSelection = FairePossede<QLabel>(Txt_(u"EcrAffLiensAucuneSelection"), this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->hide();
    PanelFenetreLiens = FairePossede<QWidget>(this).release();
    TitreListeClasses = FairePossede<QLabel>(PanelFenetreLiens).release();
    ListeLiens = FairePossede<TSXSkinListe>(PanelFenetreLiens).release();
    ListeLiens->setObjectName(QStringLiteral("ListeLiens"));
    TitreListeAutresClasses =
        FairePossede<QLabel>(QLatin1Char(' ') + Txt_(u"EcrAffLiensTitreAutresClasses"), this).release();
    ListePartiesAutresClasses = FairePossede<TSXSkinListe>(this).release();
    ListePartiesAutresClasses->setObjectName(QStringLiteral("ListePartiesAutresClasses"));
    BtnCrayonClasse = FairePossede<TSXFlatBoutonImage>(PanelFenetreLiens).release();
    BtnCrayonAutre = FairePossede<TSXFlatBoutonImage>(this).release();
    BtnParametres = FairePossede<TSXbsSkinButton>(this).release();
    BtnParametres->setObjectName(QStringLiteral("BtnParametres"));
    BtnParametres->SetCaption(QStringLiteral("..."));
    BtnParametres->setToolTip(Txt_(u"EcrParamLiensParametresDesLiens"));
    BtnParametres->OnClick = [this] { OuvrirParametres(); };
    // Both pencils are enabled or disabled once, here, from the access mode at construction.
    // OuvrirSaisieLien tests Consultation again when it is called.
    for (TSXFlatBoutonImage* crayon : {BtnCrayonClasse, BtnCrayonAutre}) {
        crayon->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
        crayon->setToolTip(Txt_(u"EcrAffLiensSaisieLienHint"));
        crayon->setEnabled(!Consultation());
    }
    BtnCrayonClasse->OnClick = [this] { OuvrirSaisieLien(false); };
    BtnCrayonAutre->OnClick = [this] { OuvrirSaisieLien(true); };
    Image2 = FairePossede<TSXFlatBoutonImage>(PanelFenetreLiens).release();
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = FairePossede<TSXFlatBoutonImage>(this).release();
    Image3->setObjectName(QStringLiteral("Image3"));
    for (TSXFlatBoutonImage* image : {Image2, Image3}) {
        image->setToolTip(Txt_(u"EcrParamLiensParametresDesLiens"));
        image->OnClick = [this] { OuvrirParametres(); };
    }

    // The drawing code accepts a null picture: DessinerEtat writes a letter instead, and the title
    // cell is simply left without a picture.
    FImageLien = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEntrePartie"));
    FImageLienAvecEleveEnCommun = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienAvecEtudiants"));
    FImageEleveEnCommunSansLien = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEtudiantsSansLien"));
    FImageEleveEnCommunSansLienBlanc =
        ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEtudiantsSansLienBlanc"));

    DefinirColonnes(*ListeLiens, false);
    DefinirColonnes(*ListePartiesAutresClasses, true);
    CreerMenu(*ListeLiens, false, MenuLiens);
    CreerMenu(*ListePartiesAutresClasses, true, MenuAutres);
    Actualiser();
    SuivreHauteurLigne({ListeLiens, ListePartiesAutresClasses});
}

// Qt would otherwise delete the lists in the base class destructor, when FTables, the pictures and
// the other members that the column callbacks read through this are already destroyed. The
// exchange also leaves both pointers null.
TFicheAffichageLiens::~TFicheAffichageLiens()
{
    // The columns reach the tables: they go with the lists first.
    for (TSXSkinListe** liste : {&ListeLiens, &ListePartiesAutresClasses})
        Possede<TSXSkinListe>(std::exchange(*liste, nullptr)).reset();
}

bool TFicheAffichageLiens::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// ---- columns and rows

void TFicheAffichageLiens::DefinirColonnes(TSXSkinListe& AListe, bool AAutres)
{
    TOzMStringList* grille = AListe.Liste();
    // Rows can be selected together and edited, but not created or deleted from the grid: they
    // come from FTables alone.
    grille->SetOzMOptions((grille->OzMOptions() | AvecMultiSelec | AvecModification) & ~(AvecCreation | AvecSuppression));
    AListe.SetDefaultRowHeight(KHauteurLigneLiens);
    // The row count is raised to 3 first, so that one row remains below the two title rows when
    // they are fixed. Row 0 holds the column titles, row 1 the pencil.
    if (AListe.RowCount() <= 2)
        AListe.SetRowCount(3);
    AListe.SetFixedRows(2);
    (void)AListe.SupprimerColonnes(false);
    // A click on a cell of any column toggles the link of its row. AContinuer is set to false
    // because the toggle is the whole edit and no text input follows.
    const auto clic = [this, AAutres](TOzMStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        AContinuer = false;
        CliquerLigne(AAutres, ARow);
    };
    // Turns a grid row into an index in FTables. With two fixed rows, grid row 5 gives 3, while
    // title rows 0 and 1 give -2 and -1, which the callers reject.
    const auto ligne = [&AListe](int32_t ARow) { return ARow - AListe.FixedRows(); };
    // "1": the selected resource; "2": the link state; "3": the other resource.
    for (const auto& [nom, largeur] : {std::pair{"1", 50}, std::pair{"2", KLargeurColonneEtatLiens}, std::pair{"3", 70}}) {
        auto colonne = grille->CreerColonne(QString::fromLatin1(nom), largeur);
        // The draw callbacks keep their own copy of the column name, since they run long after
        // this loop has ended.
        const QString n = QString::fromLatin1(nom);
        colonne->ProcedureEdition = clic;
        colonne->ProcedureDrawCellTitre = [this, n, AAutres](TOzMStringList* L, int32_t, int32_t ARow, QRect& R,
                                                            TListOzMDrawState) {
            // The whole title is drawn in row 0; the call for row 1 returns at once.
            TCanevas* canevas = L->Canevas();
            if (!canevas || ARow != 0)
                return;
            canevas->RemplirRectangle(R);
            if (n == QLatin1String("2")) {
                // The link picture centred in the top title row; the list's pencil sits over the
                // second (Disposer).
                if (!FImageLien.isNull()) {
                    // Taking the smaller height keeps the picture in row 0 even if R covers both
                    // title rows.
                    const int32_t haut = std::min(R.height(), L->RowHeights(0));
                    canevas->DessinerImage(R.left() + (R.width() - FImageLien.width()) / 2,
                                           R.top() + (haut - FImageLien.height()) / 2, FImageLien);
                }
                return;
            }
            // Bold is switched on for the title and off again after it, because the canvas font
            // stays as it is left for the next cell drawn.
            canevas->Police.setBold(true);
            QString texte;
            // The title is chosen at paint time from FDiplomeSelectionne and FPromotion, so a new
            // selection changes it without the columns being defined again.
            if (n == QLatin1String("1"))
                texte = Txt_(FDiplomeSelectionne ? u"EcrAffLiensDiplomeSelectionne" : u"EcrAffLiensTDSelectionne");
            else if (n == QLatin1String("3"))
                texte = AAutres ? Txt_(u"EcrAffLiensListeDePartieOuDiplome")
                                : Txt_(u"EcrAffLiensAutresTDDe") + QLatin1Char(' ')
                                      + TNomsRessources(FMonde.Base(), FMonde.ParametresClient())
                                            .NomClasse(FPromotion, true, TypeGenreAffichage::GA_Liste);
            canevas->DessinerTexte(R.adjusted(2, 0, -2, 0), DT_CENTER | DT_VCENTER | DT_WORDBREAK, texte);
            canevas->Police.setBold(false);
        };
        colonne->ProcedureDrawCell = [this, n, AAutres, ligne](TOzMStringList* L, int32_t, int32_t ARow, QRect& R,
                                                              TListOzMDrawState E) {
            // A painted grid row may have no entry in FTables. With an empty table, grid row 2
            // gives index 0, which is not below NombreLignes, so nothing is read or drawn. The
            // code below relies on this test when it indexes the tables.
            const int32_t l = ligne(ARow);
            if (l < 0 || size_t(l) >= NombreLignes(AAutres) || !L->Canevas())
                return;
            const bool selectionnee = (E & EtatCelluleSelectionnee) != 0;
            if (n == QLatin1String("2")) {
                DessinerEtat(L, AAutres, ARow, R, selectionnee);
                return;
            }
            L->Canevas()->RemplirRectangle(R);
            const TNomsRessources noms(FMonde.Base(), FMonde.ParametresClient());
            // The first column repeats the selected resource on each row, aligned right so that it
            // sits against the link state, with the other resource aligned left on the far side.
            if (n == QLatin1String("1")) {
                const QString s = FDiplomeSelectionne ? noms.NomClasse(FSelection, true, TypeGenreAffichage::GA_Liste)
                                                      : noms.NomClasseSelonGenre(FSelection);
                DessinerTexteLien(L, R, s, DT_RIGHT);
                return;
            }
            const uint32_t autre = AutreRessource(AAutres, size_t(l));
            if (AAutres) {
                DessinerTexteLien(L, R, noms.NomClasse(autre, true, TypeGenreAffichage::GA_Liste), DT_LEFT);
            } else if (FDiplomeSelectionne) {
                DessinerTexteLien(L, R, noms.NomClasse(autre, true, TypeGenreAffichage::GA_Liste), DT_LEFT);
            } else {
                // The other part after the swatch of its partition.
                TCanevas* canevas = L->Canevas();
                // RemplirRectangle paints with the current brush colour, so the colour is saved
                // and put back; otherwise the following cells would be filled with the partition's
                // colour.
                const int32_t fond = canevas->CouleurPinceau;
                canevas->CouleurPinceau = FTables.Liens[size_t(l)].Couleur;
                // The swatch covers pixels 10 to 14 from the cell's left edge. The text area
                // starts at 20 and DessinerTexteLien adds its 2 pixel margin, so the name begins
                // at 22.
                canevas->RemplirRectangle(QRect(R.left() + 10, R.top() + 5, 5, 7));
                canevas->CouleurPinceau = fond;
                DessinerTexteLien(L, R.adjusted(20, 0, 0, 0), noms.NomClasseSelonGenre(autre), DT_LEFT);
            }
        };
        AListe.AjouterColonne(std::move(colonne));
    }
    grille->DefinirOrdreCreation(2, 1);
    // Only the link column, at position 1, has a hint. Other columns, title rows and rows beyond
    // the table give an empty string. The list is captured by reference, which holds because the
    // callback is stored in that same list.
    AListe.SurAccederHint = [this, &AListe, AAutres, ligne](TSXSkinListe*, int32_t ACol, int32_t ARow, QString&, int32_t&) {
        const int32_t l = ligne(AListe.LigneGrilleDuHint(ARow));
        return ACol == 1 && l >= 0 && size_t(l) < NombreLignes(AAutres) ? HintLien(AAutres, size_t(l)) : QString();
    };
}

// Each bounds test on a row goes through this count, so it must follow the same table as
// AutreRessource does.
size_t TFicheAffichageLiens::NombreLignes(bool AAutres) const
{
    return AAutres ? FTables.AutresClasses.size() : FTables.Liens.size();
}

// The index is not checked: callers must already have compared it with NombreLignes for the same
// AAutres.
uint32_t TFicheAffichageLiens::AutreRessource(bool AAutres, size_t ALigne) const
{
    return AAutres ? FTables.AutresClasses[ALigne].NumeroRessource : FTables.Liens[ALigne].NoRessource2;
}

// Read from the base, not from the rows: a toggle shows at once.
bool TFicheAffichageLiens::LienDeLigne(bool AAutres, size_t ALigne, bool& AObligatoire) const
{
    // LienEntreRessources gives 0 when the two resources have no link; Get is then not called and
    // AObligatoire is false. AObligatoire is thus set in both cases, and true returned with
    // AObligatoire false means a link that may be removed.
    TBaseXiOV& base = FMonde.Base();
    const uint32_t n = LienEntreRessources(base, FSelection, AutreRessource(AAutres, ALigne));
    AObligatoire = n != 0 && base.XiLiensPartie()->Get(n).Obligatoire;
    return n != 0;
}

bool TFicheAffichageLiens::ElevesEnCommunLigne(bool AAutres, size_t ALigne) const
{
    // A row of the other promotions is there because they share students.
    return FGestionParEleves && (AAutres || FTables.Liens[ALigne].ElevesEnCommun);
}

// Tells whether a toggle would leave the row as it is: either its link is mandatory, or it has no
// link and TesterLienPartie does not allow one. An optional link is never fixed, whatever that
// test would answer.
bool TFicheAffichageLiens::LigneFixe(bool AAutres, size_t ALigne) const
{
    bool obligatoire = false;
    if (LienDeLigne(AAutres, ALigne, obligatoire))
        return obligatoire;
    // The link check walks the courses: asked once per row until the next refresh, not at each
    // paint.
    std::vector<int8_t>& possibles = AAutres ? FLiensPossiblesAutres : FLiensPossibles;
    // Each entry is -1 while not yet asked, then 1 for allowed or 0 for refused. Actualiser
    // empties the vectors, so the first question after a refresh finds a wrong size and refills
    // them with -1. This const method writes to them as a cache.
    if (possibles.size() != NombreLignes(AAutres))
        possibles.assign(NombreLignes(AAutres), -1);
    if (possibles[ALigne] < 0)
        possibles[ALigne] = TLiensRessourcesCours::TesterLienPartie(FMonde.Base(), FSelection, AutreRessource(AAutres, ALigne))
                                    == TypeCodeLienPartie::Autorise
                                ? 1
                                : 0;
    return possibles[ALigne] == 0;
}

QString TFicheAffichageLiens::HintLien(bool AAutres, size_t ALigne) const
{
    bool obligatoire = false;
    const bool lien = LienDeLigne(AAutres, ALigne, obligatoire);
    // A mandatory link is explained first, even if the row also has shared students. An optional
    // link without shared students gets no hint.
    if (lien && obligatoire)
        return Txt_(AAutres ? u"EcrAffLiensCommentaire4" : u"EcrAffLiensCommentaire2");
    if (ElevesEnCommunLigne(AAutres, ALigne))
        return Txt_(AAutres ? u"EcrAffLiensCommentaire5" : u"EcrAffLiensCommentaire3");
    return QString();
}

// Paints the link state of one row. The caller must have checked that ARow matches an entry of the
// table, since the index is used directly.
void TFicheAffichageLiens::DessinerEtat(TOzMStringList* L, bool AAutres, int32_t ARow, QRect& ARect, bool ASelectionnee)
{
    TCanevas* canevas = L->Canevas();
    const size_t l = size_t(ARow - L->FixedRows());
    bool obligatoire = false;
    const bool lien = LienDeLigne(AAutres, l, obligatoire);
    const int32_t fond = canevas->CouleurPinceau;
    // The non-editable colour marks rows that a click cannot change, except selected ones, which
    // keep the selection colour. When a link exists, AObligatoire already gives the answer, so
    // LigneFixe and its cached course check serve only rows without a link.
    if (!ASelectionnee && (lien ? obligatoire : LigneFixe(AAutres, l)))
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(L);
    canevas->RemplirRectangle(ARect);
    canevas->CouleurPinceau = fond;
    const bool communs = ElevesEnCommunLigne(AAutres, l);
    const QImage* image = nullptr;
    QString repli;
    // Four cases: a link with shared students, a link alone, shared students without a link, and
    // neither, which leaves the cell blank. Only the third has a white variant, for selected rows.
    if (lien) {
        image = communs ? &FImageLienAvecEleveEnCommun : &FImageLien;
        repli = QStringLiteral("X");
    } else if (communs) {
        image = ASelectionnee ? &FImageEleveEnCommunSansLienBlanc : &FImageEleveEnCommunSansLien;
        repli = QStringLiteral("o");
    }
    // If the chosen picture could not be loaded, a letter stands in for it: X for a link, o for
    // shared students without one.
    if (image && !image->isNull())
        canevas->DessinerImage(ARect.left() + (ARect.width() - image->width()) / 2,
                               ARect.top() + (ARect.height() - image->height()) / 2, *image);
    else if (!repli.isEmpty())
        canevas->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, repli);
}

// ---- refresh

void TFicheAffichageLiens::ActualiserCadre(bool)
{
    Actualiser();
}

void TFicheAffichageLiens::EtatSansSelection()
{
    // Zero stands for no selection; the click, menu and dialog handlers test it before they act.
    // Emptying FTables with it makes the draw callbacks skip every row.
    FSelection = 0;
    FTables = {};
    for (QWidget* w : {static_cast<QWidget*>(TitreListeLiens), PanelFenetreLiens, static_cast<QWidget*>(BtnCrayonAutre),
                       static_cast<QWidget*>(BtnParametres), static_cast<QWidget*>(TitreListeAutresClasses),
                       static_cast<QWidget*>(ListePartiesAutresClasses), static_cast<QWidget*>(Image2),
                       static_cast<QWidget*>(Image3)})
        w->hide();
    LabelMessageAucuneSelection->show();
    ListeLiens->InitialiserNombreLignes(0, 0);
    ListePartiesAutresClasses->InitialiserNombreLignes(0, 0);
}

void TFicheAffichageLiens::Actualiser()
{
    // The selection is dropped before the tables are rebuilt, because it is held by line position
    // and the same position may soon stand for another resource.
    ListeLiens->DeselectionnerLignes();
    ListePartiesAutresClasses->DeselectionnerLignes();
    TBaseXiOV& base = FMonde.Base();
    FGestionParEleves = base.ParametresConfiguration() && base.ParametresConfiguration()->FGestionParEleves;
    LabelMessageAucuneSelection->setText(
        Txt_(FGestionParEleves ? u"EcrAffLiensAucuneSelection" : u"EcrAffLiensAucuneSelectionSansDiplome"));
    PanelFenetreLiens->hide();
    TitreListeLiens->show();
    BtnParametres->setVisible(FGestionParEleves);
    BtnCrayonAutre->setVisible(FGestionParEleves);
    const std::vector<uint32_t> relations = FMonde.RelationsSelectionnees();
    TypeRelationRessources r;
    // Links are shown for exactly one selected relation that is still found in the base. With
    // none, with several or with a deleted one, the frame falls back to its message.
    if (relations.size() != 1 || !base.XiRelationRessources()->TryGet(relations.front(), r)) {
        EtatSansSelection();
        Disposer();
        return;
    }
    TypeRessource s;
    FDiplomeSelectionne = base.XiRessource()->TryGet(r.NumeroRessource2, s) && s.Genre == TypeGenreRessource::Classe;
    // A promotion has links only with other promotions, and that list is shown only when students
    // are managed. Without them there is nothing to display, so this counts as no selection.
    if (FDiplomeSelectionne && !FGestionParEleves) {
        EtatSansSelection();
        Disposer();
        return;
    }
    // The relation joins a promotion, in NumeroRessource1, with the selected resource, in
    // NumeroRessource2. The links shown and changed are those of the second.
    FSelection = r.NumeroRessource2;
    FPromotion = r.NumeroRessource1;
    const TNomsRessources noms(base, FMonde.ParametresClient());
    PanelFenetreLiens->setVisible(!FDiplomeSelectionne);
    BtnCrayonClasse->setVisible(!FDiplomeSelectionne);
    TitreListeClasses->setText(QLatin1Char(' ') + Txt_(u"EcrAffLiensTitreClasses") + QLatin1Char(' ')
                               + noms.NomClasse(FPromotion, true, TypeGenreAffichage::GA_Liste));
    TitreListeAutresClasses->setVisible(FGestionParEleves);
    ListePartiesAutresClasses->setVisible(FGestionParEleves);
    // The student or the hand: whether links follow the students, for the promotion's parts and
    // for the other promotions.
    TypeRessource promotion;
    // Stays false if the promotion is not found, which gives the picture of the hand.
    const bool selonEleves = base.XiRessource()->TryGet(FPromotion, promotion) && promotion.LiensSelonEleves;
    Image2->AffecterGlyphDepuisRessourcePng(selonEleves ? QStringLiteral("EtudiantQuiGonfle")
                                                        : QStringLiteral("PetiteMainQuiGonfle"));
    Image2->setVisible(!FDiplomeSelectionne && FGestionParEleves);
    const bool selonAutres = base.ParametresConfiguration() && base.ParametresConfiguration()->FLienSelonAutresClasses;
    Image3->AffecterGlyphDepuisRessourcePng(selonAutres ? QStringLiteral("EtudiantQuiGonfle")
                                                        : QStringLiteral("PetiteMainQuiGonfle"));
    Image3->setVisible(FGestionParEleves);
    LabelMessageAucuneSelection->hide();
    FTables = ConstruireTablesLiens(base, noms, FSelection, FGestionParEleves);
    // The cached link checks must go even when the number of rows is unchanged: adding or removing
    // a link can alter the answers, and LigneFixe notices only a change of size.
    FLiensPossibles.clear();
    FLiensPossiblesAutres.clear();
    ListeLiens->InitialiserNombreLignes(int32_t(FTables.Liens.size()), 0);
    ListePartiesAutresClasses->InitialiserNombreLignes(int32_t(FTables.AutresClasses.size()), 0);
    // The layout comes last because it depends on the two flags and on the title texts set above,
    // whose width places Image2 and Image3.
    Disposer();
}

// ---- changes

void TFicheAffichageLiens::Signaler(const TStatut& AStatut)
{
    // A declined question fails without a message: nothing to tell.
    if (!AStatut && !AStatut.Message().isEmpty())
        FMonde.Alerte(Txt_(u"EcrAffLiensLienImpossible"), AStatut.Message());
}

// Toggles the link of one grid row, then refreshes even if the change was refused. Title rows give
// a negative index and are ignored, as is any click in consultation.
void TFicheAffichageLiens::CliquerLigne(bool AAutres, int32_t ARow)
{
    const int32_t l = ARow - Liste(AAutres).FixedRows();
    if (Consultation() || FSelection == 0 || l < 0 || size_t(l) >= NombreLignes(AAutres))
        return;
    BasculerLien(FSelection, AutreRessource(AAutres, size_t(l)));
    Actualiser();
}

void TFicheAffichageLiens::BasculerLien(uint32_t S, uint32_t C)
{
    TBaseXiOV& base = FMonde.Base();
    // The rights needed depend on the kinds of both ends. Linking a part to a promotion, for
    // instance, sets both flags and requires both rights; a resource of another kind adds no
    // requirement.
    bool promotion = false, partie = false;
    for (const uint32_t n : {S, C}) {
        const TypeGenreRessource g = base.XiRessource()->GenreRessourceNumero(n);
        promotion |= g == TypeGenreRessource::Classe;
        partie |= g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
    }
    if ((promotion && !FMonde.DroitModificationDiplome()) || (partie && !FMonde.DroitModificationTD())) {
        FMonde.Information(Txt_(u"SupRessourceModificationImpossible"),
                           Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"));
        return;
    }
    // An existing link is handled before TesterLienPartie is asked, so removing one does not
    // depend on whether it would be allowed today.
    if (const uint32_t n = LienEntreRessources(base, S, C); n != 0) {
        // A mandatory link stays.
        if (!base.XiLiensPartie()->Get(n).Obligatoire)
            Signaler(FMonde.SupprimerLien(S, C));
        return;
    }
    // The test tells why a link is refused, so the user gets the matching message. Any code not
    // listed here changes nothing and says nothing.
    switch (TLiensRessourcesCours::TesterLienPartie(FMonde.Base(), S, C)) {
    case TypeCodeLienPartie::Autorise:
        Signaler(FMonde.AjouterLien(S, C));
        break;
    case TypeCodeLienPartie::AffiliationIncompatible:
        FMonde.Alerte(Txt_(u"EcrAffLiensLienImpossible"), Txt_(u"SupConstLien_impossible_:_les_ressources_apparti7"));
        break;
    case TypeCodeLienPartie::EmploisDuTempsIncompatibles:
        FMonde.Alerte(Txt_(u"EcrAffLiensLienImpossible"), Txt_(u"EcrAffLiensCoursCommun"));
        break;
    default:
        break;
    }
}

void TFicheAffichageLiens::AjouterLiensAvecMessages(uint32_t S, const std::vector<uint32_t>& ARessources)
{
    if (ARessources.empty())
        return;
    // AjouterLiens returns how many links were made, and any shortfall is reported once for the
    // whole batch. With 3 asked, 2 made gives the title about certain links and 0 made the plural
    // one; a single refused link gets the singular title.
    const uint32_t faits = FMonde.AjouterLiens(S, ARessources);
    if (faits == ARessources.size())
        return;
    const char16_t* titre = ARessources.size() == 1 ? u"EcrAffLiensLienImpossible"
                            : faits > 0              ? u"EcrAffLiensCertainsLiensImpossibles"
                                                     : u"EcrAffLiensLiensImpossibles";
    FMonde.Alerte(Txt_(titre), Txt_(u"EcrSaisieLiensCoursCommunOuMemeRegroupement"));
}

std::vector<uint32_t> TFicheAffichageLiens::RessourcesDesLignes(bool AAutres, bool ATous) const
{
    std::vector<uint32_t> ressources;
    TSXSkinListe& liste = Liste(AAutres);
    if (ATous) {
        for (size_t l = 0; l < NombreLignes(AAutres); ++l)
            ressources.push_back(AutreRessource(AAutres, l));
        return ressources;
    }
    for (int32_t i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
        const uint32_t l = liste.LigneSelectionnee(i);
        if (l >= 1 && l <= NombreLignes(AAutres))
            ressources.push_back(AutreRessource(AAutres, l - 1));
    }
    return ressources;
}

void TFicheAffichageLiens::AjouterLiensSelection(bool AAutres)
{
    if (Consultation() || FSelection == 0)
        return;
    // The resource numbers are copied out before any change, because the refresh at the end
    // replaces the tables and clears the selection.
    const std::vector<uint32_t> ressources = RessourcesDesLignes(AAutres, false);
    AjouterLiensAvecMessages(FSelection, ressources);
    FMonde.MettreAJourLignesPromotions();
    Actualiser();
}

void TFicheAffichageLiens::EnleverLiensSelection(bool AAutres)
{
    if (Consultation() || FSelection == 0)
        return;
    Signaler(FMonde.SupprimerLiens(FSelection, RessourcesDesLignes(AAutres, false)));
    FMonde.MettreAJourLignesPromotions();
    Actualiser();
}

// Called back by the link dialog. AMettre chooses between adding and removing, ATous between all
// rows of the list and the selected ones. With no row to treat, it returns without a refresh.
void TFicheAffichageLiens::AppliquerSaisieLien(bool AAutres, bool AMettre, bool ATous)
{
    if (Consultation() || FSelection == 0)
        return;
    const std::vector<uint32_t> ressources = RessourcesDesLignes(AAutres, ATous);
    if (ressources.empty())
        return;
    if (AMettre)
        AjouterLiensAvecMessages(FSelection, ressources);
    else
        Signaler(FMonde.SupprimerLiens(FSelection, ressources));
    Actualiser();
}

void TFicheAffichageLiens::OuvrirSaisieLien(bool AAutres)
{
    if (Consultation() || FSelection == 0)
        return;
    // The dialog is a local object and its callback captures this, so ExecuterSaisieLien must be
    // finished with both when it returns. The second argument tells the dialog whether any row is
    // selected.
    TFicheSaisieLien fiche(AAutres ? 1 : 0, Liste(AAutres).NombreLignesSelectionnees() > 0,
                           [this, AAutres](bool AMettre, bool ATous) { AppliquerSaisieLien(AAutres, AMettre, ATous); },
                           this);
    FMonde.ExecuterSaisieLien(fiche);
    Actualiser();
}

void TFicheAffichageLiens::OuvrirParametres()
{
    // Unlike the link dialog, this one also opens in consultation. It needs a selection because
    // FPromotion is set together with FSelection.
    if (FSelection == 0)
        return;
    TFicheParamLiens fiche(FMonde, FPromotion, this);
    FMonde.ExecuterParamLiens(fiche);
    Actualiser();
}

// ---- menus

void TFicheAffichageLiens::CreerMenu(TSXSkinListe& AListe, bool AAutres, TypeMenuLiens& AMenu)
{
    TMenuContextuel* menu = AListe.MenuContextuel();
    AMenu.ToutSelectionner = menu->AjouterMenuItem(1, 1);
    AMenu.ToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(AMenu.ToutSelectionner, &QAction::triggered, this, [this, AAutres] {
        // Lines are numbered from 1 for AjouterSelection. The grid is repainted once, after all of
        // them are added.
        for (size_t l = 1; l <= NombreLignes(AAutres); ++l)
            Liste(AAutres).AjouterSelection(uint32_t(l));
        Liste(AAutres).Liste()->update();
    });
    AMenu.Modifier = menu->AjouterMenuItem(1, 2);
    AMenu.Modifier->setText(Txt_(u"EcrAffLiensModifierLesLiens"));
    // QAction::setMenu does not take ownership of the submenu, so a member holds it for as long as
    // the frame may open it.
    Possede<QMenu>& sousMenu = AAutres ? FSousMenuAutres : FSousMenuLiens;
    sousMenu = FairePossede<QMenu>();
    AMenu.Ajouter = sousMenu->addAction(Txt_(u"EcrAffLiensAjouterLiens"));
    QObject::connect(AMenu.Ajouter, &QAction::triggered, this, [this, AAutres] { AjouterLiensSelection(AAutres); });
    AMenu.Enlever = sousMenu->addAction(Txt_(u"EcrAffLiensEnleverLesLiens"));
    QObject::connect(AMenu.Enlever, &QAction::triggered, this, [this, AAutres] { EnleverLiensSelection(AAutres); });
    AMenu.Modifier->setMenu(sousMenu.get());
    // The entries are shown and enabled anew before each opening, since the selection and the
    // links may have changed since the last one.
    menu->OnBeforePopup = [this, AAutres](TMenuContextuel*) { PreparerMenu(AAutres); };
}

void TFicheAffichageLiens::PreparerMenu(bool AAutres)
{
    TypeMenuLiens& menu = AAutres ? MenuAutres : MenuLiens;
    // A right click that only ended an input in progress opens no menu.
    const bool vide = TerminerSaisieDynamique(false);
    menu.ToutSelectionner->setVisible(!vide);
    menu.Modifier->setVisible(!vide);
    bool sansLien = false, avecLien = false;
    TSXSkinListe& liste = Liste(AAutres);
    // Fixed rows count for neither command. With a mandatory link, an optional link and an allowed
    // but absent link selected, the last two enable Enlever and Ajouter respectively, so a mixed
    // selection can offer both.
    for (int32_t i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
        const uint32_t l = liste.LigneSelectionnee(i);
        if (l < 1 || l > NombreLignes(AAutres) || LigneFixe(AAutres, l - 1))
            continue;
        bool obligatoire = false;
        (LienDeLigne(AAutres, l - 1, obligatoire) ? avecLien : sansLien) = true;
    }
    menu.Ajouter->setEnabled(!Consultation() && sansLien);
    menu.Enlever->setEnabled(!Consultation() && avecLien);
}

// ---- layout

void TFicheAffichageLiens::showEvent(QShowEvent* AEvent)
{
    TCadreLargeurParClasse::showEvent(AEvent);
    // The lists get their own size only when shown, after the frame's resize laid them out.
    Disposer();
}

// The pencil over the second title row of the list's link column, centred across it and 2 pixels
// below the row's top, in front of the list.
void TFicheAffichageLiens::PlacerCrayon(TSXFlatBoutonImage& ACrayon, TSXSkinListe& AListe)
{
    TOzMStringList* grille = AListe.Liste();
    // The second title row is as high as the pencil's whole picture needs, 2 pixels in.
    const int32_t hauteurTitre = std::max(grille->DefaultRowHeight(), KTailleImageLiens + 2 * KMargeCrayonLiens);
    if (grille->RowCount() > 1 && grille->RowHeights(1) != hauteurTitre)
        grille->SetRowHeights(1, hauteurTitre);
    // The link column "2" is shown second (position 1); the second title row is row 1.
    const QRect cellule = grille->CellRect(1, 1);
    // The cell may have no visible area, for example in a list of zero size. The pencil is then
    // shrunk to nothing rather than hidden, since Actualiser decides its visibility.
    if (cellule.isEmpty()) {
        ACrayon.setGeometry(0, 0, 0, 0);
        return;
    }
    // The pencil is a sibling of the list, not its child, so the cell's corner is converted from
    // the grid's viewport to the parent they share.
    const QPoint coin = grille->viewport()->mapTo(AListe.parentWidget(), cellule.topLeft());
    const int32_t largeur = std::min(KTailleImageLiens, cellule.width());
    // In a cell of 20 by 20, the height is 18 limited to 16 and the width 16, so the pencil starts
    // 2 pixels from the left and 2 from the top. The lower bound of 1 keeps the height positive in
    // a very low row.
    const int32_t hauteur = std::clamp(cellule.height() - KMargeCrayonLiens, 1, KTailleImageLiens);
    ACrayon.setGeometry(coin.x() + (cellule.width() - largeur) / 2, coin.y() + KMargeCrayonLiens, largeur, hauteur);
    ACrayon.raise();
}

void TFicheAffichageLiens::Disposer()
{
    const int32_t w = width(), h = height();
    TitreListeLiens->setGeometry(0, 0, std::max(0, w - KLargeurCrayonLiens - 2), KHauteurTitreLiens);
    BtnParametres->setGeometry(std::max(0, w - KLargeurCrayonLiens), 0, KLargeurCrayonLiens, KHauteurTitreLiens);
    LabelMessageAucuneSelection->setGeometry(4, std::max(0, (h - 32) / 2), std::max(0, w - 8), 32);
    int32_t haut = KHauteurTitreLiens + KEcartLiens;
    if (FGestionParEleves) {
        // A part: its promotion's parts above, the other promotions' below; a promotion: the
        // other promotions only.
        const int32_t hLiens = FDiplomeSelectionne ? 0 : std::max(0, h - haut - 227);
        PanelFenetreLiens->setGeometry(0, haut, w, hLiens);
        haut += hLiens + (FDiplomeSelectionne ? 0 : KEcartLiens);
        TitreListeAutresClasses->setGeometry(0, haut, w, KHauteurTitreAutres);
        haut += KHauteurTitreAutres + KEcartLiens;
        ListePartiesAutresClasses->setGeometry(0, haut, w,
                                               FDiplomeSelectionne ? std::max(0, h - haut) : KHauteurListeAutres);
    } else {
        // Without student management the upper panel takes all the height but 3 pixels, and the
        // lower list is parked below the bottom edge with no height.
        PanelFenetreLiens->setGeometry(0, haut, w, std::max(0, h - haut - 3));
        ListePartiesAutresClasses->setGeometry(0, h, w, 0);
    }
    // A picture sits 5 pixels after its title's text.
    const auto apresTexte = [](const QLabel* ATitre) {
        // Reads the title's current position and text, so a title must be placed before the
        // picture that follows it.
        return ATitre->x() + ATitre->fontMetrics().horizontalAdvance(ATitre->text()) + KEcartImageLiens;
    };
    const int32_t hautImage = (KHauteurTitreAutres - KTailleImageLiens) / 2;
    Image3->setGeometry(apresTexte(TitreListeAutresClasses), TitreListeAutresClasses->y() + hautImage, KTailleImageLiens,
                        KTailleImageLiens);
    const int32_t wp = PanelFenetreLiens->width(), hp = PanelFenetreLiens->height();
    TitreListeClasses->setGeometry(0, 0, wp, KHauteurTitreAutres);
    // Image2 is a child of PanelFenetreLiens, so its position is relative to the panel, whose
    // title starts at 0. Image3 lies on the frame and has to add its title's y.
    Image2->setGeometry(apresTexte(TitreListeClasses), hautImage, KTailleImageLiens, KTailleImageLiens);
    ListeLiens->setGeometry(0, KHauteurTitreAutres + KEcartLiens, wp,
                            std::max(0, hp - KHauteurTitreAutres - KEcartLiens));
    for (TSXSkinListe* liste : {ListeLiens, ListePartiesAutresClasses}) {
        // The scroll bar and the link column are set aside, and the two name columns share the
        // rest, less 1 pixel each. A list 338 wide leaves 301, giving 149 and 150: the odd pixel
        // goes to the third column.
        const int32_t utile = std::max(0, liste->width() - KLargeurAscenseurLiens - KLargeurColonneEtatLiens);
        // ModifierLargeurColonne counts columns from 1, whereas CellRect in PlacerCrayon counts
        // from 0: the link column is 2 here and 1 there.
        liste->ModifierLargeurColonne(1, std::max(1, utile / 2 - 1));
        liste->ModifierLargeurColonne(2, KLargeurColonneEtatLiens);
        liste->ModifierLargeurColonne(3, std::max(1, utile - utile / 2 - 1));
    }
    // The pencils come last because they follow the cell positions, which depend on the list sizes
    // and column widths set just above.
    PlacerCrayon(*BtnCrayonClasse, *ListeLiens);
    PlacerCrayon(*BtnCrayonAutre, *ListePartiesAutresClasses);
}

} // namespace orv
