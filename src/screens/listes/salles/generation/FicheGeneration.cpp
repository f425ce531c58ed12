/*
 * Fills the slots of one room group with real rooms and starts the distribution of its courses. A
 * refresh looks at the selected rooms; when exactly one is chosen and it is a group, the editing
 * opens through FMonde and the three lists are filled from vectors of room numbers, line n showing
 * element n - 1. Buttons, double-clicks and drops all end in AjouterSalleAuGroupe or
 * RetirerSalleDuGroupe, which act on the selected line, change the state held by FMonde, then save
 * and refresh. FEnEdition is true between EntrerGestion and SortirGestion, and the methods that
 * read or change the group's state depend on it.
 */
#include "screens/listes/salles/generation/FicheGeneration.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/MimeGlisserListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/listes/salles/generation/MondeGenerationGroupeSalles.h"
#include "screens/listes/salles/generation/ObjetFantome.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Widths of the whole display for IndiceLargeur 1, 2 and 3; the index is clamped to that range
// before it is used here.
constexpr int32_t KLargeursGeneration[3] = {400, 540, 700};
constexpr int32_t KHauteurTitreGeneration = 23;
constexpr int32_t KHauteurLabelGeneration = 16;
constexpr int32_t KHauteurBoutonGeneration = 23;
// An upper bound: the gutter leaves (76 - 24 - 6) / 2 = 23 pixels for each arrow button, so
// Disposer uses 23 and this value counts only if the gutter is widened.
constexpr int32_t KLargeurBoutonFleche = 52;
constexpr int32_t KLargeurBoutonGenerer = 140;
constexpr int32_t KEcartGeneration = 6;
// The space between the group's column and the free rooms' column. It holds two arrow buttons side
// by side: 12 + 23 + 6 + 23 + 12 = 76.
constexpr int32_t KGoutiereGeneration = 76;
constexpr int32_t KHauteurLigneGeneration = 19;
constexpr int32_t KTaillePoliceGeneration = 9;
constexpr int32_t KMargeTexteGeneration = 3;
constexpr int32_t KTaillePoliceAcces = 8;
// Colours of the cell texts as stored in the base (0x00BBGGRR: blue in the high byte).
constexpr int32_t KCouleurManquante = 0x000000FF;
// Its three colour bytes are equal, so this grey reads the same in either byte order; the red
// above does not, since its FF must stay in the low byte.
constexpr int32_t KCouleurProtegee = 0x00C0C0C0;
constexpr int32_t KCouleurTexte = 0x00000000;

// A column of the room lists: name, width at creation, title key, hint key.
struct TColonneGeneration
{
    // The key by which CreerListe, TexteCellule and DessinerCellule recognise a column: "1" name,
    // "2" capacity, "3" occupation, "4" access. A change here must be made in those methods too.
    const char* Nom;
    // Holds until the first layout, when AppliquerCompositionListes replaces it by a share of the
    // list's real width.
    int32_t Largeur;
    const char16_t* Titre;
    // May be null, which gives the column an empty title hint.
    const char16_t* Hint;
};

TSXbsSkinButton* CreerBouton(QWidget* AParent, const char* ANom, const QString& ACaption)
{
    auto* bouton = ControleNomme<TSXbsSkinButton>(AParent, ANom);
    bouton->SetCaption(ACaption);
    return bouton;
}

} // namespace

// Builds every control once, then wires the lists and hides the group panels until a refresh finds
// a group. AMonde is kept by reference and is still called from the destructor, so it must outlive
// the screen. The objects released from FairePossede are left to their Qt parent.
TFicheGeneration::TFicheGeneration(QWidget* AProprietaire, IMondeGenerationGroupeSalles& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    PanelNomGroupe = FairePossede<TSXSkinPanelTitre>(this).release();
    PanelNomGroupe->setObjectName(QStringLiteral("PanelNomGroupe"));
    ImageProtection = ControleNomme<QLabel>(PanelNomGroupe, "ImageProtection");
    ImageProtection->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(QStringLiteral("PointRougeEnRelief"))));
    PanelProtection = ControleNomme<QLabel>(PanelNomGroupe, "PanelProtection");
    PanelProtection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelMessageAucuneSelection = ControleNomme<QLabel>(this, "LabelMessageAucuneSelection");
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->setText(Txt_(u"EcrGenerSelectionnezUnGroupeDeSalles"));

    PanelGenererSalle = ControleNomme<QWidget>(this, "PanelGenererSalle");
    PanelSallesDuGroupe = ControleNomme<QWidget>(PanelGenererSalle, "PanelSallesDuGroupe");
    PanelTitreListeSallesDuGroupe = FairePossede<TSXSkinPanelTitre>(PanelSallesDuGroupe).release();
    PanelTitreListeSallesDuGroupe->setObjectName(QStringLiteral("PanelTitreListeSallesDuGroupe"));
    PanelTitreListeSallesDuGroupe->SetCaption(QLatin1Char(' ') + Txt_(u"EcrGenerAffecteesAuGroupe"));
    ListeSallesDuGroupe = FairePossede<TSXSkinListe>(PanelSallesDuGroupe).release();
    ListeSallesDuGroupe->setObjectName(QStringLiteral("ListeSallesDuGroupe"));

    PanelTitreDispo = FairePossede<TSXSkinPanelTitre>(PanelGenererSalle).release();
    PanelTitreDispo->setObjectName(QStringLiteral("PanelTitreDispo"));
    PanelTitreDispo->SetCaption(QLatin1Char(' ') + Txt_(u"SupConstDisponibles1"));
    CheckBoxSallesExtraites = FairePossede<TSXSkinCheckBox>(PanelTitreDispo).release();
    CheckBoxSallesExtraites->setObjectName(QStringLiteral("CheckBoxSallesExtraites"));
    CheckBoxSallesExtraites->SetCaption(Txt_(u"EcrGenerSallesExtraites"));
    // The starting state is set before OnClick is connected, so no click handler can run while the
    // lists are still missing.
    CheckBoxSallesExtraites->InitialiserChecked(false);
    CheckBoxSallesExtraites->OnClick = [this](TSXCustomCBRB&) { CheckBoxSallesExtraitesClick(); };

    PanelSallesTotales = ControleNomme<QWidget>(PanelGenererSalle, "PanelSallesTotales");
    LabelLibreTotal = ControleNomme<QLabel>(PanelSallesTotales, "LabelLibreTotal");
    LabelLibreTotal->setText(Txt_(u"EcrGenerSallesCouvrantTotalement"));
    ListeSallesTotales = FairePossede<TSXSkinListe>(PanelSallesTotales).release();
    ListeSallesTotales->setObjectName(QStringLiteral("ListeSallesTotales"));
    PanelSallesPartielles = ControleNomme<QWidget>(PanelGenererSalle, "PanelSallesPartielles");
    LabelLibrePartiel = ControleNomme<QLabel>(PanelSallesPartielles, "LabelLibrePartiel");
    LabelLibrePartiel->setText(Txt_(u"EcrGenerSallesCouvrantPartiellement"));
    ListeSallesPartielles = FairePossede<TSXSkinListe>(PanelSallesPartielles).release();
    ListeSallesPartielles->setObjectName(QStringLiteral("ListeSallesPartielles"));

    // The distribution button and the arrows share one parent, PanelGenererSalle, so Disposer
    // gives their positions in that panel's coordinates.
    BtnGenerer = CreerBouton(PanelGenererSalle, "BtnGenerer", Txt_(u"SupConstRépartir_les_cours4"));
    BtnSupprimerSalleTotale = CreerBouton(PanelGenererSalle, "BtnSupprimerSalleTotale", QStringLiteral(">>"));
    BtnAjouterSalleTotale = CreerBouton(PanelGenererSalle, "BtnAjouterSalleTotale", QStringLiteral("<<"));
    BtnAjouterSallePartielle = CreerBouton(PanelGenererSalle, "BtnAjouterSallePartielle", QStringLiteral("<<"));
    BtnGenerer->OnClick = [this] { BtnGenererClick(); };
    BtnSupprimerSalleTotale->OnClick = [this] { BtnSupprimerSalleTotaleClick(); };
    // Both "add" buttons share one handler; the captured list tells it where the room comes from.
    BtnAjouterSalleTotale->OnClick = [this] { BtnAjouterClick(ListeSallesTotales); };
    BtnAjouterSallePartielle->OnClick = [this] { BtnAjouterClick(ListeSallesPartielles); };

    // All three lists must exist by now: CreerListe compares its argument with ListeSallesTotales
    // to choose the columns.
    CreerListe(ListeSallesTotales, false);
    CreerListe(ListeSallesPartielles, false);
    CreerListe(ListeSallesDuGroupe, true);

    // The ghost goes over everything of the panel; it never takes the mouse.
    LabelFantome = FairePossede<TObjetFantome>(PanelGenererSalle).release();
    LabelFantome->hide();
    LabelFantome->raise();

    // Between the lists the ghost goes on following a drag, which no drop ends there.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelGenererSalle, PanelSallesDuGroupe, PanelTitreListeSallesDuGroupe,
                                                      PanelTitreDispo, PanelSallesTotales, LabelLibreTotal,
                                                      PanelSallesPartielles, LabelLibrePartiel}) {
        // Qt sends drag events just to widgets that accept drops, so without this the filter would
        // see no drag between the lists.
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }

    PanelGenererSalle->hide();
    PanelNomGroupe->hide();
    // Comes last because the layout uses nearly every control created above without testing the
    // pointers.
    Disposer();
}

// Closes an editing still open, then deletes the lists ahead of the other children. Each pointer
// is set to null before its list is destroyed, so a Disposer called after that finds no group list
// and returns.
TFicheGeneration::~TFicheGeneration()
{
    if (FEnEdition)
        FMonde.SortirGestion();
    // The columns' procedures reach this screen: the lists go first.
    for (TSXSkinListe** liste : {&ListeSallesTotales, &ListeSallesPartielles, &ListeSallesDuGroupe})
        Possede<TSXSkinListe>(std::exchange(*liste, nullptr)).reset();
}

void TFicheGeneration::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheGeneration>(ARegistre, NomClasse, AMonde);
}

// ---- the lists

void TFicheGeneration::CreerListe(TSXSkinListe* AListe, bool AGroupe)
{
    // The four widths keep the proportions that AppliquerCompositionListes applies later, roughly
    // 16, 3, 4 and 5 parts out of 28.
    static const TColonneGeneration KColonnesTotales[] = {
        {"1", 162, u"SupConstNom", nullptr},
        {"2", 30, u"SupConstCap.2", u"EcrGenerHintCapacite"},
        {"3", 40, u"SupConstOcc.2", u"EcrGenerHintOccupation"},
        {"4", 52, u"SupConstAccès2", u"EcrGenerHintProtection"}};
    static const TColonneGeneration KColonnesPartielles[] = {{"1", 112, u"SupConstNom", nullptr},
                                                             {"2", 30, u"SupConstCap.2", nullptr},
                                                             {"3", 40, u"SupConstOcc.2", nullptr},
                                                             {"4", 52, u"SupConstAccès2", nullptr}};
    // The group's list has no access column, so column "4" is drawn for the free rooms alone.
    static const TColonneGeneration KColonnesGroupe[] = {{"1", 217, u"SupConstNom", nullptr},
                                                         {"2", 30, u"SupConstCap.2", nullptr},
                                                         {"3", 56, u"SupConstOcc.2", nullptr}};
    // The first column and, just below, the end of the same table are chosen by the same two
    // tests; a new kind of list must be added to both, or the loop would run from one array
    // towards the end of another.
    const TColonneGeneration* debut = AGroupe ? std::begin(KColonnesGroupe)
                                      : AListe == ListeSallesTotales ? std::begin(KColonnesTotales)
                                                                     : std::begin(KColonnesPartielles);
    const TColonneGeneration* fin = AGroupe ? std::end(KColonnesGroupe)
                                    : AListe == ListeSallesTotales ? std::end(KColonnesTotales)
                                                                   : std::end(KColonnesPartielles);
    TOzMStringList* grille = AListe->Liste();
    // One room at a time; the double-click that moves a room needs the list's modification.
    grille->SetOzMOptions((grille->OzMOptions() & ~(AvecMultiSelec | AvecCreation | AvecSuppression)) | AvecModification);
    for (const TColonneGeneration* c = debut; c != fin; ++c) {
        const QString nom = QString::fromLatin1(c->Nom);
        auto colonne = grille->CreerColonne(nom, c->Largeur, 0, c->Hint ? Txt_(c->Hint) : QString());
        const QString titre = Txt_(c->Titre);
        // The title is captured by value because the procedure is called long after this loop has
        // ended. The canvas is shared with the other cells, so the bold font is put back after the
        // text is drawn.
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* G, int32_t, int32_t, QRect& R, TListOzMDrawState) {
            TCanevas* canevas = G ? G->Canevas() : nullptr;
            if (!canevas)
                return;
            canevas->RemplirRectangle(R);
            const QFont avant = canevas->Police;
            canevas->Police.setBold(true);
            canevas->DessinerTexte(R.adjusted(KMargeTexteGeneration, 2, -KMargeTexteGeneration, 0),
                                   DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre);
            canevas->Police = avant;
        };
        // The name is copied and the list pointer kept, which ties the procedure to this screen
        // and its list; that is why the destructor removes the lists first.
        colonne->ProcedureDrawCell = [this, AListe, nom](TOzMStringList*, int32_t, int32_t ARow, QRect& R,
                                                         TListOzMDrawState AEtat) {
            DessinerCellule(AListe, nom, ARow, R, (AEtat & EtatCelluleSelectionnee) != 0);
        };
        // Double-click or Enter moves the room; no in-place input ever opens.
        colonne->Editable = true;
        colonne->ProcedureEdition = [this, AListe](TOzMStringList* G, int32_t, int32_t ARow, TypeToucheDeValidation&,
                                                   bool& AContinuer) {
            AContinuer = false;
            ValiderLigne(AListe, ARow - G->FixedRows() + 1);
        };
        // Ownership of the column goes to the list here, so its procedures must be set before this
        // line.
        AListe->AjouterColonne(std::move(colonne));
    }
    AListe->SetDefaultRowHeight(KHauteurLigneGeneration);
    AListe->SetScrollBars(TScrollStyle::ssVertical);
    AListe->SurSauverPointeurs = [this](TSXSkinListe*) { FMonde.SauverArticlesCourants(); };
    AListe->SurRestaurerPointeurs = [this](TSXSkinListe*) { FMonde.RestaurerArticlesCourants(); };
    AListe->SurSelection = [this](TSXSkinListe* L) { AFaireSurSelection(L); };
    AListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    AListe->OnMouseDown = [this](TSXSkinListe* L, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t, int32_t AY) {
        // A press below the title row starts a drag once the mouse moves past the threshold.
        if (ABouton != Qt::LeftButton || IgnorerProchainGlisser)
            return;
        if (AY > L->RowHeights(0))
            L->CommencerGlisser(false);
    };
    AListe->OnDragOver = [this](TSXSkinListe* L, QObject* ASource, int32_t AX, int32_t AY, bool& AAccepte) {
        // The pointer position is given in the list's coordinates, while the ghost is a child of
        // PanelGenererSalle; without the mapping it would appear shifted by the list's own
        // position.
        AAccepte = SurvolerListe(L, ASource, L->mapTo(PanelGenererSalle, QPoint(AX, AY)));
    };
    AListe->OnDragDrop = [this](TSXSkinListe* L, QObject* ASource, int32_t, int32_t) { DeposerSurListe(L, ASource); };
    // Runs when a drag begun in this list ends, wherever it ends, so the ghost does not stay on
    // the panel after a cancelled drag.
    AListe->OnEndDrag = [this](TSXSkinListe*, QObject*, int32_t, int32_t) { LabelFantome->hide(); };
    AListe->SurAccederHint = [this](TSXSkinListe* L, int32_t AColonne, int32_t ALigne, QString& ANomCol,
                                    int32_t&) -> QString {
        TOzMStringList* G = L->Liste();
        const TInfoColonne* colonne = G->Colonne(G->NumeroColonneAffichee(AColonne));
        if (!colonne)
            return {};
        ANomCol = colonne->Nom;
        // Just the occupation column shows its full text as a hint; the other cells answer with an
        // empty string.
        if (ANomCol != QStringLiteral("3"))
            return {};
        return TexteCellule(L, ANomCol, L->LigneGrilleDuHint(ALigne) - G->FixedRows() + 1);
    };
}

// Ties each list to the vector it displays, so the other methods need not know which list they
// work on. The result points into the screen's own members and its content changes at the next
// refresh. An unknown list gives null.
const std::vector<uint32_t>* TFicheGeneration::RangsDe(const TSXSkinListe* AListe) const
{
    if (AListe == ListeSallesTotales)
        return &FTableauRangsSallesCouvrantTotalement;
    if (AListe == ListeSallesPartielles)
        return &FTableauRangsSallesCouvrantPartiellement;
    if (AListe == ListeSallesDuGroupe)
        return &FEmplacements;
    return nullptr;
}

uint32_t TFicheGeneration::SalleDeLigne(const TSXSkinListe* AListe, int32_t ALigne) const
{
    const std::vector<uint32_t>* salles = RangsDe(AListe);
    // The test for less than 1 has to stay: LigneSelectionnee gives 0 when nothing is selected,
    // and ALigne - 1 would then index before the start of the vector.
    if (!salles || ALigne < 1 || size_t(ALigne) > salles->size())
        return 0;
    return (*salles)[size_t(ALigne - 1)];
}

// Separates the two meanings of 0 from SalleDeLigne: true for a slot of the group that has no room
// yet, false for a line past the end.
bool TFicheGeneration::LigneManquante(int32_t ALigne) const
{
    return ALigne >= 1 && size_t(ALigne) <= FEmplacements.size() && FEmplacements[size_t(ALigne - 1)] == 0;
}

// The text of a cell, used for both drawing and hints. A room number of 0 gives an empty text,
// except for the name of a missing slot, which says that a room is needed.
QString TFicheGeneration::TexteCellule(const TSXSkinListe* AListe, const QString& AColonne, int32_t ALigne) const
{
    const uint32_t salle = SalleDeLigne(AListe, ALigne);
    if (salle == 0)
        return AListe == ListeSallesDuGroupe && AColonne == QStringLiteral("1") && LigneManquante(ALigne)
                   ? Txt_(u"EcrGenerSalleNecessaire")
                   : QString();
    const TSalleGeneration s = FMonde.Salle(salle);
    // A room that belongs to a group carries the group's name: room "B12" of group "Labos" reads
    // "B12 (Labos)".
    if (AColonne == QStringLiteral("1"))
        return s.NomGroupe.isEmpty() ? s.Nom : s.Nom + QStringLiteral(" (") + s.NomGroupe + QLatin1Char(')');
    // A capacity of 0 is shown as an empty cell, not as the digit 0.
    if (AColonne == QStringLiteral("2"))
        return s.Capacite == 0 ? QString() : QString::number(s.Capacite);
    if (AColonne == QStringLiteral("3"))
        return s.Occupation;
    // Reached for column "4", and for any other name that the tests above do not know.
    return s.Proprietaire;
}

// Paints one cell in three steps: background, choice of colour and font, text. Text colour and
// font are saved first and restored at the end, because the same canvas paints the next cells.
void TFicheGeneration::DessinerCellule(TSXSkinListe* AListe, const QString& AColonne, int32_t ARow, QRect& ARect,
                                       bool ASelectionnee)
{
    TOzMStringList* G = AListe->Liste();
    TCanevas* canevas = G->Canevas();
    if (!canevas)
        return;
    const int32_t ligne = ARow - G->FixedRows() + 1;
    // A selected row keeps the brush colour already set on the canvas, so the highlight remains
    // visible.
    if (!ASelectionnee)
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(G);
    canevas->RemplirRectangle(ARect);
    const int32_t couleur = canevas->CouleurPolice;
    const QFont police = canevas->Police;
    QRect texte = ARect.adjusted(KMargeTexteGeneration, 0, -KMargeTexteGeneration, 0);
    const uint32_t salle = SalleDeLigne(AListe, ligne);
    if (salle == 0) {
        // An empty slot gets its message in red italics in the name column; its other cells stay
        // blank, as does a line outside the vector.
        if (AColonne == QStringLiteral("1") && AListe == ListeSallesDuGroupe && LigneManquante(ligne)) {
            canevas->CouleurPolice = KCouleurManquante;
            canevas->Police.setItalic(true);
            canevas->DessinerTexte(texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Txt_(u"EcrGenerSalleNecessaire"));
        }
    } else {
        const TSalleGeneration s = FMonde.Salle(salle);
        // Protection wins over selection: a protected room is grey even on the selected row.
        // Otherwise a selected row keeps the canvas's text colour and the rest is black.
        canevas->CouleurPolice = s.Protegee ? KCouleurProtegee : ASelectionnee ? couleur : KCouleurTexte;
        if (AColonne == QStringLiteral("4")) {
            // The point appears just when access is restricted: red if the room is protected for
            // this user's display, green if not. A missing image leaves the owner's name at the
            // normal margin.
            if (s.AccesProtege) {
                const QImage& image = DonnerImageDepuisCache(s.Protegee ? QStringLiteral("PointRougeEnRelief")
                                                                        : QStringLiteral("PointVertEnRelief"));
                if (!image.isNull()) {
                    // Centred on the row height: an image 11 pixels high in a row of 19 starts (19
                    // - 11) / 2 = 4 pixels down.
                    canevas->DessinerImage(texte.left(), ARect.top() + (ARect.height() - image.height()) / 2, image);
                    texte.setLeft(texte.left() + image.width() + 2);
                }
            }
            canevas->Police.setPointSize(KTaillePoliceAcces);
            // A single room that belongs to a room group shows its owner in italics.
            canevas->Police.setItalic(!s.NomGroupe.isEmpty() && s.NombreSalles <= 1);
        }
        const uint32_t alignement = AColonne == QStringLiteral("2") ? DT_CENTER : DT_LEFT;
        canevas->DessinerTexte(texte, alignement | DT_VCENTER | DT_SINGLELINE, TexteCellule(AListe, AColonne, ligne));
    }
    canevas->CouleurPolice = couleur;
    canevas->Police = police;
}

// The first selected line, counted from 1, or 0 when the list is null or has no selection. The
// list's own method of the same name takes the rank within the selection instead, hence the
// argument 1.
int32_t TFicheGeneration::LigneSelectionnee(const TSXSkinListe* AListe) const
{
    return AListe && AListe->NombreLignesSelectionnees() > 0 ? int32_t(AListe->LigneSelectionnee(1)) : 0;
}

// Replaces the selection. A line of 0, the result of a search that found nothing, leaves the list
// with no selection.
void TFicheGeneration::SelectionnerLigne(TSXSkinListe* AListe, int32_t ALigne)
{
    AListe->DeselectionnerLignes();
    if (ALigne >= 1)
        (void)AListe->AjouterSelection(uint32_t(ALigne));
}

// ---- the display frame

void TFicheGeneration::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    // The index is clamped so that a value outside 1 to 3 cannot read past the table: 0 gives 400
    // and 5 gives 700. The width is remembered because Disposer computes both columns from it, not
    // from width().
    FLargeur = KLargeursGeneration[std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 3) - 1];
    ATaille.setX(FLargeur);
    AAffichageFixe = true;
}

// FLargeur is set before setGeometry, since that call may trigger resizeEvent and thus a layout.
// The explicit Disposer covers the case where the size stays the same and Qt sends no resize
// event.
void TFicheGeneration::RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint, TRectangle ARect)
{
    FLargeur = KLargeursGeneration[std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 3) - 1];
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    Disposer();
}

void TFicheGeneration::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

// Places every control from FLargeur and the current size: the group on the left, the free rooms
// on the right, the arrows in the gutter. Called on construction and at each resize, it must give
// valid sizes for a tiny widget too, hence the many max(0, ...).
void TFicheGeneration::Disposer()
{
    if (!ListeSallesDuGroupe)
        return;
    const int32_t w = width(), h = height();
    const int32_t W = FLargeur;
    // Two equal columns around the gutter: a width of 540 gives (540 - 76) / 2 = 232, and the
    // right column starts at 232 + 76 = 308.
    const int32_t C = (W - KGoutiereGeneration) / 2;
    PanelNomGroupe->setGeometry(0, 0, w, KHauteurTitreGeneration);
    const int32_t image = ImageProtection->pixmap().isNull() ? 0 : ImageProtection->pixmap().width();
    ImageProtection->setGeometry(std::max(0, w - image - 4), (KHauteurTitreGeneration - image) / 2, image, image);
    PanelProtection->setGeometry(std::max(0, w / 2), 0, std::max(0, w / 2 - image - 8), KHauteurTitreGeneration);
    const int32_t hm = std::max(LabelMessageAucuneSelection->sizeHint().height(), 40);
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - hm) / 2), w, hm);

    const int32_t haut = KHauteurTitreGeneration + KEcartGeneration;
    PanelGenererSalle->setGeometry(0, haut, w, std::max(0, h - haut));
    const int32_t H = PanelGenererSalle->height();
    // Ends level with the lower free list: for H = 464 the panel is 435 high from 6, so it ends at
    // 441, where the distribution button begins.
    const int32_t hauteurGroupe = std::max(0, H - KHauteurBoutonGeneration - KEcartGeneration);
    PanelSallesDuGroupe->setGeometry(0, KEcartGeneration, C, hauteurGroupe);
    PanelTitreListeSallesDuGroupe->setGeometry(0, 0, C, KHauteurTitreGeneration);
    ListeSallesDuGroupe->setGeometry(0, KHauteurTitreGeneration + KEcartGeneration, C,
                                     std::max(0, hauteurGroupe - KHauteurTitreGeneration - KEcartGeneration));

    const int32_t droite = C + KGoutiereGeneration;
    PanelTitreDispo->setGeometry(droite, KEcartGeneration, C, KHauteurTitreGeneration);
    CheckBoxSallesExtraites->setGeometry(std::max(0, C / 2), 3, std::max(0, C / 2 - 4), KHauteurTitreGeneration - 6);
    // The two free panels share what remains after the title, the button and three gaps of 6. For
    // H = 464, hp = (464 - 23 - 23 - 18) / 2 = 200: the first runs from 35 to 235, the second from
    // 241 to 441, and the button fills the last 23 pixels.
    const int32_t hp =
        std::max(0, (H - KHauteurBoutonGeneration - KHauteurTitreGeneration - 18) / 2);
    const int32_t hautTotales = KEcartGeneration + KHauteurTitreGeneration + KEcartGeneration;
    PanelSallesTotales->setGeometry(droite, hautTotales, C, hp);
    PanelSallesPartielles->setGeometry(droite, hautTotales + hp + KEcartGeneration, C, hp);
    for (auto [label, liste] : {std::pair{LabelLibreTotal, ListeSallesTotales}, std::pair{LabelLibrePartiel, ListeSallesPartielles}}) {
        label->setGeometry(0, 0, C, KHauteurLabelGeneration);
        liste->setGeometry(0, KHauteurLabelGeneration + KEcartGeneration, C,
                           std::max(0, hp - KHauteurLabelGeneration - KEcartGeneration));
    }

    // QRect::bottom() is the last pixel inside the rectangle, so 1 is added to obtain the first
    // free one.
    const int32_t basPartielles = PanelSallesPartielles->geometry().bottom() + 1;
    BtnGenerer->setGeometry(std::max(0, W - KEcartGeneration - KLargeurBoutonGenerer), basPartielles, KLargeurBoutonGenerer,
                            KHauteurBoutonGeneration);
    const int32_t basTotales = PanelSallesTotales->geometry().bottom() + 1;
    const int32_t gaucheFleches = C + 12;
    const int32_t largeurFleche = std::min(KLargeurBoutonFleche, (KGoutiereGeneration - 24 - KEcartGeneration) / 2);
    // The remove arrow stands in the left half of the gutter, level with the top of the lower
    // list; the two add arrows share the right half, one beside each free list.
    BtnSupprimerSalleTotale->setGeometry(gaucheFleches, PanelSallesPartielles->y(), largeurFleche, KHauteurBoutonGeneration);
    const int32_t gaucheAjout = gaucheFleches + largeurFleche + KEcartGeneration;
    BtnAjouterSalleTotale->setGeometry(gaucheAjout, basTotales - KHauteurBoutonGeneration, largeurFleche,
                                       KHauteurBoutonGeneration);
    BtnAjouterSallePartielle->setGeometry(gaucheAjout, basTotales + KHauteurTitreGeneration + 12, largeurFleche,
                                          KHauteurBoutonGeneration);
    // The column widths depend on the list widths just set, so this has to follow the layout.
    AppliquerCompositionListes();
}

// Sets font, row height and column widths of the three lists. Each column receives a share of the
// list's width, less the scroll bar, so that a bar appearing does not cover the last column.
void TFicheGeneration::AppliquerCompositionListes()
{
    const int32_t ascenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto largeurs = [&](TSXSkinListe* L, std::initializer_list<int32_t> AParts, int32_t ATotal) {
        const int32_t d = std::max(0, L->width() - ascenseur);
        int32_t i = 0;
        // Integer division rounds down: with 216 pixels to share, the parts 16, 3, 4 and 5 of 28
        // give 123, 23, 30 and 38, which is 214. The maximum keeps a column at least 1 pixel wide
        // in a very narrow list.
        for (int32_t part : AParts)
            L->ModifierLargeurColonne(++i, std::max(1, d * part / ATotal));
    };
    for (TSXSkinListe* L : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe}) {
        QFont police = L->Liste()->font();
        police.setPointSize(KTaillePoliceGeneration);
        L->Liste()->setFont(police);
        L->SetDefaultRowHeight(KHauteurLigneGeneration);
    }
    // The last argument must equal the sum of the parts, otherwise the columns would overflow the
    // list or leave a gap.
    largeurs(ListeSallesTotales, {16, 3, 4, 5}, 28);
    largeurs(ListeSallesPartielles, {16, 3, 4, 5}, 28);
    largeurs(ListeSallesDuGroupe, {21, 3, 6}, 30);
}

// Opens the editing of the selected group and fills the lists. With no group it leaves FEnEdition
// false and disables the buttons.
void TFicheGeneration::Entrer()
{
    // Entered again without having left: the editing restarts.
    if (FEnEdition)
        Sortir();
    FTableauRangsSallesCouvrantTotalement.clear();
    FTableauRangsSallesCouvrantPartiellement.clear();
    const uint32_t groupe = GroupeSelectionne();
    if (groupe == 0) {
        MettreAJourBoutons();
        return;
    }
    FMonde.EntrerGestion(groupe);
    // Set before the lists are refreshed: ActualiserListesSalles returns at once while this is
    // false.
    FEnEdition = true;
    ActualiserListesSalles(0, true);
    MettreAJourBoutons();
}

// Can be called at any time: SortirGestion is called once for each EntrerGestion, thanks to the
// flag. The grids keep their row counts, but SalleDeLigne gives 0 for each line once the vectors
// are empty, so a repaint shows blank rows.
void TFicheGeneration::Sortir()
{
    if (FEnEdition) {
        FMonde.SortirGestion();
        FEnEdition = false;
    }
    FTableauRangsSallesCouvrantTotalement.clear();
    FTableauRangsSallesCouvrantPartiellement.clear();
    FEmplacements.clear();
}

// The whole refresh, including closing and reopening the editing, runs inside the wait message.
void TFicheGeneration::ActualiserCadre(bool)
{
    FMonde.ExecuterAvecPatience(Txt_(u"SupConstTraitement_en_cours...6"), [this] { ActualiserAffichageGroupesSalles(); });
}

// The number of the selected group, or 0. The selection must hold exactly one entry and that entry
// must count more than one room; a plain room or a multiple selection gives 0.
uint32_t TFicheGeneration::GroupeSelectionne()
{
    const std::vector<uint32_t> salles = FMonde.SallesSelectionnees();
    if (salles.size() != 1)
        return 0;
    return FMonde.Salle(salles.front()).NombreSalles > 1 ? salles.front() : 0;
}

// Matches the screen to the current selection: either the group panels with a fresh editing, or
// the message asking for a group.
void TFicheGeneration::ActualiserAffichageGroupesSalles()
{
    const std::vector<uint32_t> salles = FMonde.SallesSelectionnees();
    const uint32_t courante = salles.empty() ? 0 : salles.front();
    // The selected lines are dropped when another room becomes current. A refresh on the same
    // group keeps them, so the user does not lose the row in hand.
    if (courante != FNoGroupeDeSalles)
        for (TSXSkinListe* L : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe})
            L->DeselectionnerLignes();
    // Must be set before Entrer, because the state of the buttons depends on GroupeProtege, which
    // reads it. It may hold a plain room; FEnEdition then stays false and blocks the moves.
    FNoGroupeDeSalles = courante;
    const TSalleGeneration salle = courante ? FMonde.Salle(courante) : TSalleGeneration{};
    const bool groupe = GroupeSelectionne() != 0;
    LabelMessageAucuneSelection->setVisible(!groupe);
    PanelGenererSalle->setVisible(groupe);
    PanelNomGroupe->setVisible(groupe);
    if (groupe) {
        // Leaving first also empties FEmplacements, and the group's state is then read again from
        // a new editing.
        Sortir();
        Entrer();
    } else {
        Sortir();
        MettreAJourBoutons();
    }
    PanelNomGroupe->SetCaption(salle.Nom + QStringLiteral(" - ") + Txt_(u"EcrGenerTitreGestionGroupeSalle"));
    PanelProtection->setText(salle.Proprietaire.isEmpty() ? QString() : salle.Proprietaire + QLatin1Char(' '));
    ImageProtection->setVisible(salle.Protegee);
}

// Reads the free rooms and the slots again, resizes the lists, then selects ASalle where it now
// stands. ADansLeGroupe says which side to search; an ASalle of 0 selects nothing new, and the
// second argument then has no effect.
void TFicheGeneration::ActualiserListesSalles(uint32_t ASalle, bool ADansLeGroupe)
{
    if (!FEnEdition)
        return;
    FMonde.SallesDisponibles(CheckBoxSallesExtraites->Checked(), FTableauRangsSallesCouvrantTotalement,
                             FTableauRangsSallesCouvrantPartiellement);
    FEmplacements = FMonde.Etat().Emplacements;
    const auto indice = [](const std::vector<uint32_t>& ASalles, uint32_t ACherchee) -> int32_t {
        const auto it = std::find(ASalles.begin(), ASalles.end(), ACherchee);
        return it == ASalles.end() ? 0 : int32_t(it - ASalles.begin()) + 1;
    };
    // Row counts come before any selection, so that the line to select exists in the grid.
    ListeSallesTotales->InitialiserNombreLignes(int32_t(FTableauRangsSallesCouvrantTotalement.size()), 2);
    ListeSallesPartielles->InitialiserNombreLignes(int32_t(FTableauRangsSallesCouvrantPartiellement.size()), 2);
    ListeSallesDuGroupe->InitialiserNombreLignes(int32_t(FEmplacements.size()), 2);
    // Room 0 must not be searched for: it would match the first empty slot of the group.
    if (ASalle != 0) {
        if (ADansLeGroupe) {
            // In the other branch, the list of full matches is searched before the partial one. A
            // room that the "extracted" box filters out is in neither, and nothing is selected.
            SelectionnerLigne(ListeSallesDuGroupe, indice(FEmplacements, ASalle));
        } else if (const int32_t t = indice(FTableauRangsSallesCouvrantTotalement, ASalle)) {
            SelectionnerLigne(ListeSallesTotales, t);
        } else if (const int32_t p = indice(FTableauRangsSallesCouvrantPartiellement, ASalle)) {
            SelectionnerLigne(ListeSallesPartielles, p);
        }
    }
    // A selection left on a row that went away is dropped.
    for (TSXSkinListe* L : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe}) {
        const int32_t l = LigneSelectionnee(L);
        const std::vector<uint32_t>* rangs = RangsDe(L);
        if (l > 0 && (!rangs || size_t(l) > rangs->size()))
            L->DeselectionnerLignes();
        L->Liste()->update();
    }
    AfficherInfos();
    AppliquerCompositionListes();
}

// Writes the counters of the three lists. The group shows filled slots over its size, so 2 members
// and 1 added room in a group of 5 read "3 / 5"; each free list shows its rows over the number of
// visible rooms.
void TFicheGeneration::AfficherInfos()
{
    if (!FEnEdition)
        return;
    const TEtatGroupeSalles etat = FMonde.Etat();
    ListeSallesDuGroupe->LibelleExtraction().SetCaption(QString::number(etat.NbSallesMembres + etat.NbSallesAjoutees) +
                                                        QStringLiteral(" / ") +
                                                        QString::number(etat.NombreSallesDuGroupe));
    const uint32_t visibles = FMonde.NombreSallesVisibles(CheckBoxSallesExtraites->Checked());
    ListeSallesTotales->LibelleExtraction().SetCaption(QString::number(FTableauRangsSallesCouvrantTotalement.size()) +
                                                       QStringLiteral(" / ") + QString::number(visibles));
    ListeSallesPartielles->LibelleExtraction().SetCaption(
        QString::number(FTableauRangsSallesCouvrantPartiellement.size()) + QStringLiteral(" / ") +
        QString::number(visibles));
}

// ---- rights and buttons

bool TFicheGeneration::GroupeProtege()
{
    return FNoGroupeDeSalles != 0 && FMonde.Salle(FNoGroupeDeSalles).Protegee;
}

// The single condition for any move, by button, double-click or drop. FEnEdition is tested first,
// so FMonde is not questioned when no group is open.
bool TFicheGeneration::PeutDeplacer()
{
    return FEnEdition && !FMonde.Consultation() && FMonde.DroitModificationSalle() && !GroupeProtege();
}

// Recomputes the four buttons from the editing state, the rights and the selected lines; to be
// called after any change to one of these.
void TFicheGeneration::MettreAJourBoutons()
{
    if (!FEnEdition || FMonde.Consultation()) {
        for (TSXbsSkinButton* b : {BtnGenerer, BtnSupprimerSalleTotale, BtnAjouterSalleTotale, BtnAjouterSallePartielle})
            b->setEnabled(false);
        return;
    }
    const TEtatGroupeSalles etat = FMonde.Etat();
    // Independent of PeutDeplacer: distributing has its own right. It also needs courses to
    // distribute and a room in every slot, so one missing room disables it.
    BtnGenerer->setEnabled(FMonde.DroitRepartirSalles() && !etat.AucunCoursARepartir && etat.NbSallesManquantes == 0);
    const bool deplacer = PeutDeplacer();
    // Having a selected line is not enough here, as it may be an empty slot; the line must hold a
    // room.
    BtnSupprimerSalleTotale->setEnabled(deplacer && SalleDeLigne(ListeSallesDuGroupe, LigneSelectionnee(ListeSallesDuGroupe)) != 0);
    BtnAjouterSalleTotale->setEnabled(deplacer && LigneSelectionnee(ListeSallesTotales) > 0);
    BtnAjouterSallePartielle->setEnabled(deplacer && LigneSelectionnee(ListeSallesPartielles) > 0);
}

// ---- moves

void TFicheGeneration::BtnAjouterClick(TSXSkinListe* ASource)
{
    AjouterSalleAuGroupe(ASource);
}

void TFicheGeneration::BtnSupprimerSalleTotaleClick()
{
    RetirerSalleDuGroupe();
}

// Puts the room selected in ASource into the group, then saves. Nothing happens without the right
// to move, without a selected room, or when FMonde refuses the room.
void TFicheGeneration::AjouterSalleAuGroupe(TSXSkinListe* ASource)
{
    if (!PeutDeplacer())
        return;
    const TEtatGroupeSalles etat = FMonde.Etat();
    // Members and added rooms together fill the slots: at 5 of 5 the user is told that the group
    // is full, and the display is still saved and refreshed.
    if (etat.NbSallesMembres + etat.NbSallesAjoutees >= int32_t(etat.NombreSallesDuGroupe)) {
        FMonde.Alerte(Txt_(u"EcrGenerDepassementNBSalles") + QStringLiteral("\r\n") +
                      Txt_(u"EcrGenerInserablesDansGroupe"));
        EnregistrerEtActualiser();
        return;
    }
    const uint32_t salle = SalleDeLigne(ASource, LigneSelectionnee(ASource));
    if (salle == 0)
        return;
    if (!FMonde.AjouterSalle(salle))
        return;
    // The source is cleared before the refresh: once the room has left it, the same line number
    // would designate the next room.
    ASource->DeselectionnerLignes();
    // Selects the room in its new place first, since EnregistrerEtActualiser reads the group's
    // selection in order to restore it after the save.
    ActualiserListesSalles(salle, true);
    MettreAJourBoutons();
    EnregistrerEtActualiser();
}

// Empties the selected slot and shows the room among the free ones. When the line has no room, or
// FMonde refuses, the lists are left alone but the save and refresh still take place.
void TFicheGeneration::RetirerSalleDuGroupe()
{
    if (!PeutDeplacer())
        return;
    const int32_t ligne = LigneSelectionnee(ListeSallesDuGroupe);
    if (ligne <= 0)
        return;
    const uint32_t salle = SalleDeLigne(ListeSallesDuGroupe, ligne);
    // FMonde is given the line, that is the slot, while the room's number is kept to find it again
    // in the free lists.
    if (salle != 0 && FMonde.RetirerSalle(ligne)) {
        ListeSallesDuGroupe->DeselectionnerLignes();
        ActualiserListesSalles(salle, false);
        MettreAJourBoutons();
    }
    EnregistrerEtActualiser();
}

// Saves the group, refreshes the current display and restores the selection in the group's list. A
// refused save is told to the user and the refresh follows all the same.
void TFicheGeneration::EnregistrerEtActualiser()
{
    if (!FEnEdition)
        return;
    if (const TStatut s = FMonde.Enregistrer(); !s)
        FMonde.Alerte(Txt_(u"EcrGenerEnregistrementRefuse") + QLatin1Char('\n') + s.Message());
    // The rooms selected in the group's list are selected again once the display is refreshed:
    // the refresh restarts the editing from the base.
    std::vector<uint32_t> selection;
    // Room numbers are kept rather than lines, because a refresh may change the order of the
    // slots. Empty slots are skipped.
    for (int32_t i = 1; i <= ListeSallesDuGroupe->NombreLignesSelectionnees(); ++i)
        if (const uint32_t s = SalleDeLigne(ListeSallesDuGroupe, int32_t(ListeSallesDuGroupe->LigneSelectionnee(i))))
            selection.push_back(s);
    FMonde.RafraichirAffichageCourant(true);
    FMonde.RafraichirAffichageCourant(false);
    for (uint32_t s : selection) {
        // A room that is no longer in the group after the refresh is simply not selected again.
        const auto it = std::find(FEmplacements.begin(), FEmplacements.end(), s);
        if (it != FEmplacements.end())
            (void)ListeSallesDuGroupe->AjouterSelection(uint32_t(it - FEmplacements.begin()) + 1);
    }
    MettreAJourBoutons();
}

// The box changes which free rooms are listed, so the lists, the counters and then the buttons are
// computed again.
void TFicheGeneration::CheckBoxSallesExtraitesClick()
{
    ActualiserListesSalles(0, true);
    MettreAJourBoutons();
}

// Distributes the courses after the user has confirmed the period. The right is checked again
// here, apart from the button's state.
void TFicheGeneration::BtnGenererClick()
{
    if (!FEnEdition || !FMonde.DroitRepartirSalles())
        return;
    const QString question =
        Txt_(u"EcrGenerVoulezVousRepartirCours") + QLatin1Char(' ') + FMonde.PeriodeTraitement() + QStringLiteral(" ?");
    if (!FMonde.Confirmer(question))
        return;
    if (const TStatut s = FMonde.Repartir(); !s)
        FMonde.Alerte(Txt_(u"EcrGenerEnregistrementRefuse") + QLatin1Char('\n') + s.Message());
    // The sort and the refreshes run after a refusal too, once the user has read the reason.
    FMonde.TrierSalles();
    FMonde.RafraichirAffichageCourant(true);
    FMonde.ReactualiserFicheCours();
    FMonde.RafraichirAffichageCourant(false);
}

// ---- selection, double-click, drag and drop

void TFicheGeneration::AFaireSurSelection(TSXSkinListe* AListe)
{
    if (AListe == ListeSallesDuGroupe) {
        const int32_t ligne = LigneSelectionnee(AListe);
        // A line of 0 means that nothing is selected, which is not the same as an empty slot; the
        // first test keeps the two apart.
        if (ligne > 0 && SalleDeLigne(AListe, ligne) == 0) {
            // A missing room's line is no room: nothing to move nor to drag.
            AListe->DeselectionnerLignes();
            AListe->Liste()->update();
            MettreAJourBoutons();
            // Stops the press on an empty slot from starting a drag. The flag is cleared by the
            // next valid selection or by the first hover it refuses.
            IgnorerProchainGlisser = true;
            return;
        }
        if (const uint32_t salle = SalleDeLigne(AListe, ligne))
            LabelFantome->SetCaption(FMonde.Salle(salle).Nom);
        ListeSallesTotales->DeselectionnerLignes();
        ListeSallesPartielles->DeselectionnerLignes();
    } else {
        if (const uint32_t salle = SalleDeLigne(AListe, LigneSelectionnee(AListe)))
            LabelFantome->SetCaption(FMonde.Salle(salle).Nom);
        (AListe == ListeSallesTotales ? ListeSallesPartielles : ListeSallesTotales)->DeselectionnerLignes();
        ListeSallesDuGroupe->DeselectionnerLignes();
    }
    for (TSXSkinListe* L : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe})
        L->Liste()->update();
    IgnorerProchainGlisser = false;
    MettreAJourBoutons();
}

// Double-click or Enter on a line: moves its room to the other side. The modification right is not
// tested here but in the move methods, through PeutDeplacer.
void TFicheGeneration::ValiderLigne(TSXSkinListe* AListe, int32_t ALigne)
{
    if (!FEnEdition || FMonde.Consultation() || GroupeProtege())
        return;
    // The moves work on the selected line, not on ALigne, so the line must be selected first if it
    // is not yet.
    if (ALigne >= 1 && LigneSelectionnee(AListe) != ALigne) {
        SelectionnerLigne(AListe, ALigne);
        AFaireSurSelection(AListe);
    }
    if (AListe == ListeSallesDuGroupe)
        RetirerSalleDuGroupe();
    else
        AjouterSalleAuGroupe(AListe);
    // Set after the move, since AFaireSurSelection above clears it: a press that follows without a
    // new selection starts no drag.
    IgnorerProchainGlisser = true;
}

// Answers whether ACible would take the dragged room and moves the ghost along, showing the same
// answer. The early refusals leave the ghost as it was.
bool TFicheGeneration::SurvolerListe(TSXSkinListe* ACible, QObject* ASource, const QPoint& APoint)
{
    // The flag serves once: this hover is refused and the following ones are judged normally.
    if (IgnorerProchainGlisser) {
        IgnorerProchainGlisser = false;
        return false;
    }
    // Without the right, in consultation or on a protected group, drags are ignored.
    if (!PeutDeplacer())
        return false;
    const QObject* source = TSXSkinListe::SourceGlissement(ASource);
    const bool depuisLibres = source == ListeSallesTotales || source == ListeSallesPartielles;
    // A room travels between the group and a free list, in either direction. From one free list to
    // the other, or back onto the group's own list, the drop is refused.
    const bool accepte = (depuisLibres && ACible == ListeSallesDuGroupe) ||
                         (source == ListeSallesDuGroupe && ACible != ListeSallesDuGroupe);
    // A small offset keeps the ghost beside the pointer instead of under it.
    LabelFantome->move(APoint + QPoint(2, 2));
    LabelFantome->SetAccepte(accepte);
    LabelFantome->show();
    LabelFantome->raise();
    return accepte;
}

// Shows the ghost in its refused state at a point given in the coordinates of PanelGenererSalle.
void TFicheGeneration::InterdireDragDrop(const QPoint& APoint)
{
    LabelFantome->move(APoint + QPoint(2, 2));
    LabelFantome->SetAccepte(false);
    LabelFantome->show();
    LabelFantome->raise();
}

// Follows the drags over the panels, titles and labels around the lists, where nothing can be
// dropped. Returning true stops the event there; false lets the widget handle it as usual.
bool TFicheGeneration::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    const QEvent::Type type = AEvenement->type();
    auto* widget = qobject_cast<QWidget*>(AObjet);
    if (!widget || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
    // Valid for the three types let through above: in Qt the drag-enter and drag-move events
    // derive from QDropEvent.
    auto* e = static_cast<QDropEvent*>(AEvenement);
    const QPoint point = e->position().toPoint();
    // Only the drags of the screen's lists; over a list, the list answers (a drag it refused
    // reaches its panel too).
    const auto* mime = dynamic_cast<const TMimeGlisserListe*>(e->mimeData());
    // A drag from elsewhere has no such mime data, which leaves the source null; the comparison
    // below then lets the event pass.
    const QObject* source = mime ? TSXSkinListe::SourceGlissement(mime->Source()) : nullptr;
    if (source != ListeSallesTotales && source != ListeSallesPartielles && source != ListeSallesDuGroupe)
        return false;
    // childAt gives the child under the pointer, or null on the bare panel. When that child
    // belongs to a list, the list's own OnDragOver has already placed the ghost.
    if (QWidget* dessous = widget->childAt(point);
        dessous && dynamic_cast<TSXSkinListe*>(TSXSkinListe::SourceGlissement(dessous)))
        return false;
    // A drop between the lists moves nothing: the ghost goes away and the event is consumed.
    if (type == QEvent::Drop) {
        LabelFantome->hide();
        e->ignore();
        return true;
    }
    InterdireDragDrop(widget->mapTo(PanelGenererSalle, point));
    // The entry is taken so that the moves over the widget come to it; each move refuses the drop.
    if (type == QEvent::DragEnter)
        e->acceptProposedAction();
    else
        e->ignore();
    return true;
}

// Ends a drag by calling the same moves as the buttons. They use the line selected in the source
// list, so the row on which the room is dropped does not matter.
void TFicheGeneration::DeposerSurListe(TSXSkinListe* ACible, QObject* ASource)
{
    // Hidden before the rights are tested, so that the ghost disappears after a refused drop too.
    LabelFantome->hide();
    if (!PeutDeplacer())
        return;
    const QObject* source = TSXSkinListe::SourceGlissement(ASource);
    // The lists are compared after SourceGlissement has turned the dragged object into its list; a
    // pair that matches none of the three cases changes nothing.
    if (source == ListeSallesTotales && ACible == ListeSallesDuGroupe)
        AjouterSalleAuGroupe(ListeSallesTotales);
    else if (source == ListeSallesPartielles && ACible == ListeSallesDuGroupe)
        AjouterSalleAuGroupe(ListeSallesPartielles);
    else if (source == ListeSallesDuGroupe && (ACible == ListeSallesTotales || ACible == ListeSallesPartielles))
        RetirerSalleDuGroupe();
}

} // namespace orv
