/*
 * Lets the user tick the sub-families to give to the elements selected in a list, on a grid with a
 * tick column and a name column per family. DemandeChoixFamille turns the selection into a
 * request, and OuvrirChoixFamille builds the dialog around it, places it near the clicked cell and
 * runs it. Before display the dialog fills FMatrice from IMondeChoixFamille; clicks change that
 * matrix alone, and the assignment is sent to the world on validation. The last position is
 * static, so it carries over from one dialog to the next.
 */
#include "screens/parametres/familles/FicheChoixFamille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int32_t KCouleurBlanche = 0x00FFFFFF;

// The keys of one kind: the caption for one element, for several, and the no-family text.
struct TypeClesChoixFamille
{
    const char16_t* Singulier;
    const char16_t* Pluriel;
    const char16_t* AucuneFamille;
};

// Curricula, modules and courses use the same key for one element and for several; the other kinds
// have two distinct captions.
TypeClesChoixFamille ClesChoixFamille(TypeGenreFamilles AGenre)
{
    switch (AGenre) {
    case TypeGenreFamilles::GF_Matieres:
        return {u"EcrChFamFamilleDeLaMatiere", u"EcrChFamFamilleMatieres", u"EcrChFamAucuneFamillePourMatieres"};
    case TypeGenreFamilles::GF_Professeurs:
        return {u"EcrChFamFamilleDeLEnseignant", u"EcrChFamFamilleEnseignants",
                u"EcrChFamAucuneFamillePourEnseignants"};
    case TypeGenreFamilles::GF_Classes:
        return {u"EcrChFamFamilleDuDiplome", u"EcrChFamFamilleDiplomes", u"EcrChFamAucuneFamillePourDiplomes"};
    case TypeGenreFamilles::GF_Eleves:
        return {u"EcrChFamFamilleEleve", u"EcrChFamFamilleEleves", u"EcrChFamAucuneFamillePourEleves"};
    case TypeGenreFamilles::GF_Salles:
        return {u"EcrChFamFamilleDeLaSalle", u"EcrChFamFamilleSalles", u"EcrChFamAucuneFamillePourSalles"};
    case TypeGenreFamilles::GF_Cursus:
        return {u"EcrChFamFamilleCursus", u"EcrChFamFamilleCursus", u"EcrChFamAucuneFamillePourCursus"};
    case TypeGenreFamilles::GF_Modules:
        return {u"EcrChFamFamilleModules", u"EcrChFamFamilleModules", u"EcrChFamAucuneFamillePourModule"};
    case TypeGenreFamilles::GF_Cours:
        return {u"EcrChFamFamilleCours", u"EcrChFamFamilleCours", u"EcrChFamAucuneFamillePourCours"};
    }
    // Reached for a value without a case above; the subject keys serve then, so the callers still
    // get usable pointers.
    return {u"EcrChFamFamilleDeLaMatiere", u"EcrChFamFamilleMatieres", u"EcrChFamAucuneFamillePourMatieres"};
}

// Calls its function on each left press over the watched widget.
class TFiltreClic : public QObject
{
public:
    // The action is kept for the life of the filter, so whatever it captures must live at least as
    // long.
    explicit TFiltreClic(std::function<void(const QPoint&)> AAction) : FAction(std::move(AAction)) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::MouseButtonPress) {
            const auto& souris = static_cast<const QMouseEvent&>(*AEvent);
            if (souris.button() == Qt::LeftButton) {
                FAction(souris.position().toPoint());
                // Answering true consumes the press: the watched widget does not handle it itself.
                // Other buttons and events follow the normal path below.
                return true;
            }
        }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    std::function<void(const QPoint&)> FAction;
};

// Keeps one coordinate of a dialog of that extent inside [ADebut, AFin].
int32_t GarderDans(int32_t AValeur, int32_t AEtendue, int32_t ADebut, int32_t AFin)
{
    // Moves the dialog only when it lies wholly before the interval: with an extent of 300 and the
    // interval 0 to 1919, the value -500 ends at -200 and becomes 0.
    if (AValeur + AEtendue < ADebut)
        return ADebut;
    // Wholly past the end, it is brought back by its extent: 2000 becomes 1919 - 300 = 1619. A
    // dialog that still overlaps the interval keeps its coordinate.
    if (AValeur > AFin)
        return AFin - AEtendue;
    return AValeur;
}

} // namespace

TypeGenreFamilles GenreFamillesDeListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Matiere:
        return TypeGenreFamilles::GF_Matieres;
    case TypeGenreListe::GL_Module:
        return TypeGenreFamilles::GF_Modules;
    case TypeGenreListe::GL_Classe:
        return TypeGenreFamilles::GF_Classes;
    case TypeGenreListe::GL_Eleve:
        return TypeGenreFamilles::GF_Eleves;
    case TypeGenreListe::GL_Salle:
        return TypeGenreFamilles::GF_Salles;
    case TypeGenreListe::GL_Cours:
        return TypeGenreFamilles::GF_Cours;
    case TypeGenreListe::GL_Cursus:
        return TypeGenreFamilles::GF_Cursus;
    // List kinds without a case of their own take the teacher families.
    default:
        return TypeGenreFamilles::GF_Professeurs;
    }
}

// The meaning of the selected numbers depends on the kind: elements for subjects, students,
// curricula, modules and courses, but list rows to be resolved into resources for the others. For
// rows 10, 11 and 12 standing for resources 5, 5 and 7, with 7 protected, the request has Elements
// {5}, NombreProteges 1 and NombreSelectionnes 3.
TDemandeChoixFamille DemandeChoixFamille(TypeGenreListe AGenre, const std::vector<uint32_t>& ASelection,
                                         const TSourcesDemandeChoixFamille& ASources)
{
    TDemandeChoixFamille d;
    d.Genre = GenreFamillesDeListe(AGenre);
    // Counts the rows as selected, before duplicates, protected resources or courses are left out;
    // the title picks singular or plural from it.
    d.NombreSelectionnes = uint32_t(ASelection.size());
    const auto ressource = [&](uint32_t ARelation) {
        // Without the callback a row resolves to 0, which the code below treats as no resource.
        return ASources.RessourceDeRelation ? ASources.RessourceDeRelation(ARelation) : 0u;
    };
    // Serves only to find the name shown in the title; 0 stands for no element.
    uint32_t premier = ASelection.empty() ? 0 : ASelection.front();
    switch (d.Genre) {
    case TypeGenreFamilles::GF_Matieres:
    case TypeGenreFamilles::GF_Eleves:
    case TypeGenreFamilles::GF_Cursus:
    case TypeGenreFamilles::GF_Modules:
        d.Elements = ASelection;
        break;
    case TypeGenreFamilles::GF_Cours:
        // Courses for which CoursPere answers true are left out of the assignment; without that
        // callback the whole selection is kept.
        for (const uint32_t c : ASelection)
            if (!ASources.CoursPere || !ASources.CoursPere(c))
                d.Elements.push_back(c);
        break;
    default:
        // The resource lists select rows: their resource, once each, unless protected.
        for (const uint32_t relation : ASelection) {
            const uint32_t r = ressource(relation);
            // Several rows can lead to the same resource; the search keeps the order of the
            // selection while dropping repeats.
            if (r == 0 || std::find(d.Elements.begin(), d.Elements.end(), r) != d.Elements.end())
                continue;
            if (ASources.RessourceProtegee && ASources.RessourceProtegee(r))
                ++d.NombreProteges;
            else
                d.Elements.push_back(r);
        }
        // The first number is still a row here and must be turned into its resource, since
        // NomElement is asked with an element number.
        premier = premier != 0 ? ressource(premier) : 0;
        break;
    }
    if (premier != 0 && ASources.NomElement)
        d.NomElementCourant = ASources.NomElement(d.Genre, premier);
    return d;
}

QString TitreChoixFamille(const TDemandeChoixFamille& ADemande)
{
    const TypeClesChoixFamille cles = ClesChoixFamille(ADemande.Genre);
    // An empty selection takes the singular caption as well, followed by an empty name.
    if (ADemande.NombreSelectionnes < 2) {
        // A course has no name appended; the caption ends with the space alone.
        if (ADemande.Genre == TypeGenreFamilles::GF_Cours)
            return Txt_(cles.Singulier) + QLatin1Char(' ');
        return Txt_(cles.Singulier) + QLatin1Char(' ') + ADemande.NomElementCourant;
    }
    if (ADemande.Genre == TypeGenreFamilles::GF_Matieres)
        return Txt_(cles.Pluriel);
    return Txt_(cles.Pluriel) + QLatin1Char(' ');
}

QString TexteAucuneFamille(TypeGenreFamilles AGenre)
{
    return Txt_(ClesChoixFamille(AGenre).AucuneFamille);
}

// A single constant instance, built at the first call, gives the measures to the layout and
// drawing code.
const TDispositionChoixFamille& TFicheChoixFamille::Disposition()
{
    static const TDispositionChoixFamille d;
    return d;
}

// Returns a reference to a static, so Placer and Fermer write through it. PositionNonPlacee in x
// means that no dialog has been placed yet.
QPoint& TFicheChoixFamille::DernierePosition()
{
    static QPoint position(PositionNonPlacee, PositionNonPlacee);
    return position;
}

// Creates the widgets and their handlers only; the families are read later, in FormShow. AMonde is
// kept by reference and must outlive the dialog, while the request is the dialog's own.
TFicheChoixFamille::TFicheChoixFamille(IMondeChoixFamille& AMonde, TDemandeChoixFamille ADemande, QWidget* AParent)
    : TFicheValidee(AParent, QString()), FMonde(AMonde), FDemande(std::move(ADemande))
{
    QWidget* client = Client();
    // release hands the list over to its Qt parent, which deletes it; FListe is then a plain
    // observer. The label and the buttons follow the same pattern.
    FListe = FairePossede<TSXSkinListe>(client).release();
    FListe->setObjectName(QStringLiteral("ListeFamille"));
    FListe->SetFixedRows(0);
    FListe->SetFixedCols(0);
    FListe->Liste()->SetOzMOptions(SansSelection);
    FListe->Liste()->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    FListe->SetDefaultRowHeight(Disposition().HauteurLigne);
    FListe->SetDefaultColWidth(Disposition().LargeurNom);
    // Horizontal scrolling moves by whole families.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord& AAncien, const TListCoord&) {
        // Remembers the left column before the move, because the next handler needs both positions
        // to tell which way the list scrolled.
        FColonneAvantDefilement = AAncien.X;
    };
    FListe->OnTopLeftChanged = [this](TSXSkinListe* L) {
        const int32_t gauche = L->Liste()->LeftCol();
        const int32_t corrigee = ColonneApresDefilementChoixFamille(FColonneAvantDefilement, gauche);
        // Nothing is set when the column is already right, so the correction does not keep
        // triggering itself, nor when the target falls past the last column.
        if (corrigee != gauche && corrigee < L->ColCount())
            L->Liste()->SetLeftCol(corrigee);
    };
    // Presses are caught on the viewport, whose coordinates are those MouseCoord expects, then
    // passed on as a column and a row.
    auto filtre = FairePossede<TFiltreClic>([this](const QPoint& APoint) {
        const TListCoord c = FListe->Liste()->MouseCoord(APoint.x(), APoint.y());
        Cliquer(c.X, c.Y);
    });
    // The dialog becomes the owner before release gives up the pointer; the filter then lives as
    // long as the dialog its action captures.
    filtre->setParent(this);
    FListe->Liste()->viewport()->installEventFilter(filtre.release());

    FPanelAucuneFamille = FairePossede<QLabel>(client).release();
    FPanelAucuneFamille->setObjectName(QStringLiteral("PanelAucuneFamille"));
    FPanelAucuneFamille->setAlignment(Qt::AlignCenter);
    FPanelAucuneFamille->setWordWrap(true);
    FPanelAucuneFamille->hide();

    const auto bouton = [client](const char* ANom) {
        TSXbsSkinButton* b = FairePossede<TSXbsSkinButton>(client).release();
        b->setObjectName(QString::fromLatin1(ANom));
        return b;
    };
    FBtnEditionFamille = bouton("BtnEditionFamille");
    FBtnAnnuler = bouton("BtnAnnuler");
    FBtnValider = bouton("BtnValider");
    FBtnAnnuler->SetCancel(true);
    FBtnValider->SetDefault(true);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };
    FBtnAnnuler->OnClick = [this] { Fermer(false); };
    FBtnEditionFamille->OnClick = [this] { BtnEditionFamilleClick(); };
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    FBtnEditionFamille->SetCaption(Txt_(u"EcrChFamEditionDesFamilles"));
}

TFicheChoixFamille::~TFicheChoixFamille() = default;

// The caption and the no-family text depend only on the request, so they are set once here, while
// Construire can run again after the families are edited.
void TFicheChoixFamille::FormShow()
{
    SetCaption(TitreChoixFamille(FDemande));
    FPanelAucuneFamille->setText(TexteAucuneFamille(FDemande.Genre));
    Construire();
}

// Family f takes columns 2f for the tick and 2f + 1 for the name: the third family, f = 2, has
// columns 4 and 5. The old columns are removed first, so the method can be run again when the
// number of families has changed.
void TFicheChoixFamille::DefinirColonnes()
{
    const TDispositionChoixFamille& d = Disposition();
    (void)FListe->SupprimerColonnes(false);
    for (uint32_t f = 0; f < FMatrice.NombreFamilles(); ++f) {
        // The tick column must come first in the pair; the left column computed in Construire
        // counts on that order.
        for (const bool coche : {true, false}) {
            const QString nom = QString::number(f + 1) + (coche ? QStringLiteral("Coche") : QString());
            Possede<TInfoColonneCallbacks> c =
                FListe->Liste()->CreerColonne(nom, coche ? d.LargeurCoche : d.LargeurNom);
            c->Editable = false;
            // The family is captured by its index, not by reference, and is looked up in the
            // matrix at each drawing.
            c->ProcedureDrawCell = [this, f, coche](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect,
                                                    TListOzMDrawState) { DessinerCellule(f, coche, ARow, ARect); };
            // Titles share the drawing procedure, which knows them by row 0. The copy has to be
            // made before the column is moved into the list.
            c->ProcedureDrawCellTitre = c->ProcedureDrawCell;
            (void)FListe->AjouterColonne(std::move(c));
        }
    }
}

// The order matters: the matrix gives the number of families, from which the columns and the sizes
// follow; the final size is needed to place the dialog, and the columns must exist before the list
// is scrolled to the current family.
void TFicheChoixFamille::Construire()
{
    const TDispositionChoixFamille& d = Disposition();
    FMatrice.Calculer(FMonde.Familles(FDemande.Genre), FDemande.Elements,
                      [this](uint32_t AElement, uint32_t ASousFamille) {
                          return FMonde.EstClasse(FDemande.Genre, AElement, ASousFamille);
                      });
    // Ranks count from 1, so 0 matches no family when the titles are drawn.
    FRangCourant = FMonde.RangFamilleCourante(FDemande.Genre);
    DefinirColonnes();
    const int32_t familles = int32_t(FMatrice.NombreFamilles());
    const int32_t lignes = std::min<int32_t>(int32_t(FMatrice.NombreMaxSousFamilles()), d.MaxLignesVisibles);
    // Each row takes one pixel more for its grid line, and one row is added for the titles. With
    // HauteurLigne at 20 and 5 visible lines this gives 21 * 6 = 126, plus the scroll bar and one
    // pixel.
    const int32_t hauteur = (d.HauteurLigne + 1) * (lignes + 1) + d.HauteurAscenseur + 1;
    const int32_t largeur =
        std::min(familles, d.MaxFamillesVisibles) * (d.LargeurNom + d.LargeurCoche + 2) + d.HauteurAscenseur;
    FListe->setGeometry(QRect(d.OrigineListe, QSize(std::max(largeur, 1), hauteur)));
    // QRect::bottom is the last row of pixels inside the rectangle, hence the + 1 to get the edge
    // below the list; right works the same way for the width.
    const int32_t hauteurClient = std::max(FListe->geometry().bottom() + 1 + d.Bouton.height() + 8, d.HauteurMin);
    const int32_t largeurClient = std::max(FListe->geometry().right() + 1 + 5, d.LargeurMin);
    Client()->setFixedSize(largeurClient, hauteurClient);
    // Must come before Placer, which reads the width and height of the dialog.
    adjustSize();
    Placer();
    MettreEnPage();
    // The left column is capped at the tick column of the last family: with 3 families it goes no
    // further than 2 * 2 = 4. Without families the cap would be negative, hence the test.
    if (familles > 0)
        FListe->Liste()->SetLeftCol(std::min(PremiereColonneChoixFamille(FRangCourant), 2 * (familles - 1)));
}

// The first dialog opens just right of the cell, or where it stands if no cell was given; later
// ones start from the remembered position, even when another cell was clicked.
void TFicheChoixFamille::Placer()
{
    QPoint& position = DernierePosition();
    if (position.x() == PositionNonPlacee) {
        position = QPoint(FCellule.right() + 1, FCellule.top());
        if (FCellule.isNull())
            position = QPoint(x(), y());
    }
    // The zone given by the opener has priority; the available area of the screen serves when
    // there is none.
    QRect zone = FZone;
    if (zone.isNull())
        if (const QScreen* ecran = screen())
            zone = ecran->availableGeometry();
    // Works on a copy, so fitting the dialog into the zone does not itself alter the remembered
    // position.
    QPoint p = position;
    if (!zone.isNull()) {
        p.setX(GarderDans(p.x(), width(), zone.left(), zone.right()));
        p.setY(GarderDans(p.y(), height(), zone.top(), zone.bottom()));
    }
    move(p);
}

void TFicheChoixFamille::MettreEnPage()
{
    const TDispositionChoixFamille& d = Disposition();
    // One row more than the longest family, for the titles.
    FListe->SetRowCount(int32_t(FMatrice.NombreMaxSousFamilles()) + 1);
    FListe->SetFixedRows(1);
    const bool avecFamilles = FMatrice.NombreFamilles() > 0;
    if (avecFamilles) {
        FPanelAucuneFamille->hide();
        FListe->show();
    } else {
        // Replaces the size computed by Construire: without families there is no list to fit, so
        // the dialog takes its smallest size and the label fills the area above the buttons.
        Client()->setFixedSize(d.LargeurMin, d.HauteurMin);
        adjustSize();
        FListe->hide();
        FPanelAucuneFamille->setGeometry(0, 0, d.LargeurMin, d.HauteurMin - d.Bouton.height() - 2 * d.Marge);
        FPanelAucuneFamille->show();
    }
    FBtnValider->setEnabled(avecFamilles);
    // Read only now, because the branch without families has just changed it.
    const QSize client = Client()->size();
    const int32_t haut = client.height() - d.Marge - d.Bouton.height();
    // The buttons are laid out from the right edge leftwards, each placed from the x of the
    // previous one, so their order here cannot be changed freely.
    FBtnValider->setGeometry(client.width() - d.Marge - d.Bouton.width(), haut, d.Bouton.width(), d.Bouton.height());
    FBtnAnnuler->setGeometry(FBtnValider->x() - d.Bouton.width(), haut, d.Bouton.width(), d.Bouton.height());
    FBtnEditionFamille->setGeometry(FBtnAnnuler->x() - d.LargeurBoutonEdition, haut, d.LargeurBoutonEdition,
                                    d.Bouton.height());
    FListe->Liste()->viewport()->update();
}

// Draws a title on row 0 and a sub-family on the rows below, in the tick or the name column
// according to ACoche.
void TFicheChoixFamille::DessinerCellule(uint32_t AFamille, bool ACoche, int32_t ARow, QRect& ARect)
{
    TCanevas* canevas = FListe->Liste()->Canevas();
    // The matrix is emptied after display while the columns remain, so a late repaint can carry an
    // index that no longer exists; nothing is drawn then.
    if (canevas == nullptr || AFamille >= FMatrice.NombreFamilles())
        return;
    TCanevas& c = *canevas;
    const TypeFamilleChoix& famille = FMatrice.Familles()[AFamille];
    c.CouleurPolice = 0;
    if (ARow == 0) {
        // The user's current family of the kind stands out.
        const bool courante = FRangCourant == AFamille + 1;
        c.CouleurPinceau = courante ? FListe->JeuxCouleurs().CouleurMoyen2 : KCouleurBlanche;
        c.RemplirRectangle(ARect);
        if (ACoche) {
            // In the title row the green tick is a fixed heading of the column, not the state of
            // the family.
            const QImage& image = ImageCocheVerte();
            c.DessinerImage(ARect.left() + 2, ARect.top() + (ARect.height() - image.height()) / 2, image);
            return;
        }
        c.Police.setBold(true);
        c.CouleurPolice = courante ? KCouleurBlanche : 0;
        c.DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, famille.Nom);
        // The font belongs to the canvas shared by the cells, so bold is switched off again or the
        // following cells would inherit it.
        c.Police.setBold(false);
        return;
    }
    // Row 0 has returned above, so the subtraction cannot go below 0: row 1 is sub-family 0.
    const uint32_t position = uint32_t(ARow - 1);
    if (ACoche) {
        c.CouleurPinceau = KCouleurBlanche;
        c.RemplirRectangle(ARect);
        const TypeCocheFamille coche = FMatrice.Coche(AFamille, position);
        if (coche != TypeCocheFamille::Aucune)
            c.DessinerImage(ARect.left(), ARect.top(),
                            coche == TypeCocheFamille::Verte ? ImageCocheVerte() : ImageCocheGrise());
        return;
    }
    c.CouleurPinceau = FListe->CouleurNonEditable();
    c.RemplirRectangle(ARect);
    // Families differ in length: beside one of 5 sub-families, a family of 2 has rows 3 to 5
    // painted with the background only.
    if (position < famille.SousFamilles.size()) {
        const int32_t m = Disposition().MargeTexte;
        c.DessinerTexte(ARect.adjusted(m, m, -m, 0), DT_LEFT, famille.SousFamilles[position].Nom);
    }
}

void TFicheChoixFamille::Cliquer(int32_t AColonne, int32_t ALigne)
{
    // A press on the titles or outside the cells changes nothing.
    if (ALigne < 1 || AColonne < 0)
        return;
    // The matrix counts sub-families from 0, so row 3 is passed as 2. It answers whether anything
    // changed, and the list is repainted only in that case.
    if (FMatrice.Cliquer(AColonne, ALigne - 1))
        FListe->Liste()->viewport()->update();
}

// Sends both the green and the grey sub-families, so the world can treat the two states
// differently; a failure is reported, but the dialog still closes as validated.
void TFicheChoixFamille::BtnValiderClick()
{
    if (FMatrice.NombreFamilles() == 0)
        return;
    const std::vector<uint32_t> vertes = FMatrice.SousFamillesVertes();
    const std::vector<uint32_t> grises = FMatrice.SousFamillesGrises();
    TStatut statut = TStatut::Succes();
    FMonde.AvecPatience(Txt_(u"SupConstTraitement_en_cours_..."), [&] {
        // Fills a local through a reference, so the status is meaningful below only once
        // AvecPatience has run the action.
        statut = FMonde.Affecter(FDemande.Genre, FDemande.Elements, vertes, grises);
    });
    if (!statut)
        FMonde.Informer(Txt_(u"SupRessourceModificationPartielle"), statut.Message());
    // Protected resources were set aside when the request was built and were not sent to Affecter;
    // they are told here whether or not the assignment succeeded, so two boxes can follow each
    // other.
    if (FDemande.NombreProteges == 1)
        FMonde.Informer(Txt_(u"SupRessourceModificationPartielle"),
                        QStringLiteral("Une salle a un accès limité et n'a pas pu être modifiée."));
    else if (FDemande.NombreProteges > 1)
        FMonde.Informer(Txt_(u"SupRessourceModificationPartielle"),
                        QString::number(FDemande.NombreProteges) +
                            QStringLiteral(" salles ont un accès limité et n'ont pas pu être modifiées."));
    Fermer(true);
}

void TFicheChoixFamille::BtnEditionFamilleClick()
{
    FMonde.EditerFamilles();
    // Families may have been added, removed or renamed, which changes the columns and the size, so
    // the whole dialog is built again for the same request.
    Construire();
}

void TFicheChoixFamille::Fermer(bool AValide)
{
    // Both Valider and Annuler come through here, so the position is remembered whatever the
    // answer. It is read before the base class closes the dialog.
    DernierePosition() = pos();
    TFicheValidee::Fermer(AValide);
}

void TFicheChoixFamille::AvantAffichage()
{
    FormShow();
}

void TFicheChoixFamille::ApresAffichage()
{
    // The ticks were read by BtnValiderClick before closing, so the matrix is no longer needed.
    FMatrice.Vider();
}

bool OuvrirChoixFamille(QWidget* AListe, int32_t AColonne, int32_t ALigne, const TDemandeChoixFamille& ADemande,
                        IMondeChoixFamille& AMonde)
{
    // Captures the request and the world by reference, which holds because the factory is used
    // only within this function.
    const TClasseFiche classe = [&AMonde, &ADemande](QWidget* AProprietaire) {
        return FairePossede<TFicheChoixFamille>(AMonde, ADemande, AProprietaire).release();
    };
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(classe, forme);
        creee.reset(forme);
    }
    // Covers both the absence of a skin manager and a form of another type: the dialog is then
    // made directly, without a parent, and reset destroys whatever was there.
    if (!dynamic_cast<TFicheChoixFamille*>(creee.get()))
        creee.reset(classe(nullptr));
    // The test above guarantees the type, so the static cast is enough; this pointer then deletes
    // the dialog on return.
    Possede<TFicheChoixFamille> fiche(static_cast<TFicheChoixFamille*>(creee.release()));
    // With a null or different widget neither cell nor zone is given, and Placer falls back on the
    // dialog's own position and the screen.
    if (auto* liste = dynamic_cast<TSXSkinListe*>(AListe)) {
        QWidget* vue = liste->Liste()->viewport();
        const QRect cellule = liste->Liste()->CellRect(AColonne, ALigne);
        // CellRect is relative to the viewport, whereas the dialog is placed in screen
        // coordinates, hence the conversion of the corner; the size is unchanged.
        fiche->LaisserVisibleSiPossibleLaCellule(QRect(vue->mapToGlobal(cellule.topLeft()), cellule.size()));
        if (QWidget* fenetre = liste->window())
            fiche->DefinirZoneMaintien(fenetre->frameGeometry());
    }
    return fiche->Executer();
}

} // namespace orv
