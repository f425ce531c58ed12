/*
 * Runs a modal list of classes and their parts: it builds the columns, paints the cells and turns
 * mouse events into changes of ticks, unfolding and sort. The rows live in FParties, made anew by
 * each Afficher, and painting and clicks both find a row there by its shown rank, counted from 1.
 * A click goes from the release filter to Cliquer, then to FParties, and Actualiser brings the row
 * count and the picture up to date. A sort goes through ChoisirTri, which also remembers it and
 * rewrites the line under the list. Columns are looked up by name, since the head-count column is
 * optional and shifts the margin's index.
 */
#include "screens/listes/diplomes/FicheSelectionAvecCocheEtDeploie.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/diplomes/ContexteSelectionDiplomes.h"
#include "screens/listes/diplomes/SourcePartiesDiplome.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>
#include <optional>

namespace orv {

namespace {

// The dialog's geometry and colours.
struct TMiseEnPageDiplomes
{
    int32_t LargeurCoche = 25;
    int32_t LargeurLibelle = 300;
    int32_t LargeurEffectif = 50;
    // The arrow height of a vertical scroll bar, less 3.
    int32_t LargeurMarge = 20 - 3;
    int32_t MargeTexte = 2;
    int32_t RetraitPartie = 5;
    int32_t BoitePlus = 20;
    int32_t HauteurBoitePlus = 16;
    // Colours are written 0x00BBGGRR, as the yellow below shows: red FF in the low byte, green FF
    // above it, blue 00.
    int32_t CouleurNiveau = 0x00D8D8D8;
    int32_t CouleurNonEditable = 0x00F4F4F4;
    int32_t CouleurBlanche = 0x00FFFFFF;
    int32_t CouleurMarqueDefaut = 0x0000FFFF; // yellow
};
const TMiseEnPageDiplomes KMiseEnPage;

// Calls its function on a mouse event of that type (left button), after the watched object.
class TFiltreSouris : public QObject
{
public:
    TFiltreSouris(QEvent::Type AType, std::function<void(const QMouseEvent&)> AAction)
        : FType(AType), FAction(std::move(AAction))
    {
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        // Qt reports the second press of a double click as MouseButtonDblClick but still sends two
        // releases, so the press filter acts once on a double click and the release filter twice.
        if (AEvent->type() == FType) {
            // The cast holds because the filters are built for MouseButtonPress and
            // MouseButtonRelease only, and Qt delivers both as QMouseEvent.
            const auto& souris = static_cast<const QMouseEvent&>(*AEvent);
            if (souris.button() == Qt::LeftButton)
                FAction(souris);
        }
        // The base class answers false, so the event goes on to the watched object, whose own
        // handling still runs.
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    QEvent::Type FType;
    std::function<void(const QMouseEvent&)> FAction;
};

// These names are the keys given to NumeroColonneParNom, and the tests look columns up by the same
// "1" and "2".
const QString KColonneCoche = QStringLiteral("1");
const QString KColonneLibelle = QStringLiteral("2");
const QString KColonneEffectif = QStringLiteral("3");
const QString KColonneMarge = QStringLiteral("4");

} // namespace

// FContexte is kept by reference, so the context must outlive the dialog. The form receives *this
// as its source while FParties is still null, which is why the callbacks test it.
TFicheSelectionAvecCocheEtDeploie::TFicheSelectionAvecCocheEtDeploie(TContexteSelectionDiplomes& AContexte,
                                                                     QWidget* AParent)
    : FContexte(AContexte), FFiche(FairePossede<TFicheSelectionAvecCoche>(*this, AParent))
{
    FFiche->setWindowTitle(Txt_(u"EcrAffLstPartiesDiplomeTDOption"));
    // The sort: its words, its name and the green tick when it is by assignment, under the list.
    QWidget* panel = FFiche->PanelBoutons();
    // The three labels are children of the panel, which deletes them; the members are plain
    // pointers that own nothing.
    FLabelMenu = new QLabel(Txt_(u"EcrSelecTriPar"), panel);
    FLabelTri = new QLabel(panel);
    FImageTri = new QLabel(panel);
    FImageTri->setPixmap(QPixmap::fromImage(ImageCocheVerte()));
    // A press on the sort's words, name or picture opens the sort menu.
    FFiltreMenuTri = FairePossede<TFiltreSouris>(QEvent::MouseButtonPress, [this](const QMouseEvent&) { OuvrirMenuTri(); });
    for (QLabel* l : {FLabelMenu, FLabelTri, FImageTri}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(FFiltreMenuTri.get());
    }
    FLabelMenu->move(4, 4);
    // A click on a row: the list's own click notice comes more than once for one press (the
    // selection moves, then the press ends), so the release of the button is what counts.
    TSXSkinListe* liste = FFiche->ListeSelection();
    FFiltreClic = FairePossede<TFiltreSouris>(QEvent::MouseButtonRelease, [this, liste](const QMouseEvent& ASouris) {
        TOzMStringList* l = liste->Liste();
        // The filter watches the viewport, so the event's position is already in the coordinates
        // of the visible cells.
        const TListCoord cellule = l->MouseCoord(int32_t(ASouris.position().x()), int32_t(ASouris.position().y()));
        // Leaves out clicks beyond the cells and on the heading rows.
        if (cellule.X < 0 || cellule.Y < liste->FixedRows())
            return;
        // Head-count and margin clicks go on as Autre; FParties decides what they do.
        TypeColonnePartie genre = TypeColonnePartie::Autre;
        if (cellule.X == liste->NumeroColonneParNom(KColonneCoche))
            genre = TypeColonnePartie::Coche;
        else if (cellule.X == liste->NumeroColonneParNom(KColonneLibelle))
            genre = TypeColonnePartie::Libelle;
        // Ranks start at 1 under the headings: with one fixed row, a click on grid row 3 gives 3 -
        // 1 + 1 = 3.
        Cliquer(uint32_t(cellule.Y - liste->FixedRows() + 1), genre);
    });
    // A scroll area receives its mouse events on the viewport, so a filter on the list itself
    // would miss them.
    liste->Liste()->viewport()->installEventFilter(FFiltreClic.get());
}

TFicheSelectionAvecCocheEtDeploie::~TFicheSelectionAvecCocheEtDeploie() = default;

int32_t TFicheSelectionAvecCocheEtDeploie::TriCourant() const
{
    // The caller's sort wins when there is one, so a change made there between two showings is
    // followed.
    return FContexte.TriChoisi ? *FContexte.TriChoisi : FTriLocal;
}

int32_t TFicheSelectionAvecCocheEtDeploie::Afficher(bool AAvecCBUniquementExtraits)
{
    // The count is handed over here, so NombreElementSelectionne must be set before Afficher.
    // FParties must also be assigned before Remplir, because InitialiseCoche reaches it through
    // XiPartiesAffectees.
    FParties = FairePossede<TXiPartieAffecte>(*FContexte.Source, NombreElementSelectionne);
    FParties->Remplir([this](const TClasseDiplome& AClasse) { InitialiseCoche(AClasse); });
    DefinirColonnes();
    // Mirrors the last limit given to FParties. Left true from an earlier showing, it would make
    // NombreLignes see no change and leave the new rows unlimited.
    FUniquementExtraits = false;
    FParties->Trier(TriCourant());
    FParties->DeployerClassesCochees();
    FFiche->BoutonValider()->SetCaption(Txt_(u"SupConstValider"));
    FFiche->BoutonAnnuler()->SetCaption(Txt_(u"SupConstFermer"));
    // Applies the sort already in force again, this time to fill and place the words under the
    // list.
    ChoisirTri(TriCourant());
    const int32_t resultat = FFiche->Afficher(
        {}, {},
        [this] {
            // ValidationListe returns nothing and true is answered whatever it met, so a
            // descendant has to announce its refusals itself.
            ValidationListe();
            return true;
        },
        AAvecCBUniquementExtraits);
    return resultat;
}

void TFicheSelectionAvecCocheEtDeploie::DefinirColonnes()
{
    // Columns are rebuilt at each showing; without this removal a second Afficher would add them
    // twice, and ColonneEtudiantVisible may have changed in between.
    TSXSkinListe* liste = FFiche->ListeSelection();
    (void)liste->SupprimerColonnes(false);
    const auto ajouter = [&](const QString& ANom, int32_t ALargeur, const QString& AHint = {}) {
        Possede<TInfoColonneCallbacks> c = liste->Liste()->CreerColonne(ANom, ALargeur);
        c->DefaultHint = AHint;
        c->Editable = false;
        c->ProcedureDrawCell = [this](TOzMStringList*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
            DessinerCellule(ACol, ARow, ARect, AEtat);
        };
        // Headings share the same function, which tells them apart by EtatCelluleFixe. The copy
        // has to be made before c is moved into the list.
        c->ProcedureDrawCellTitre = c->ProcedureDrawCell;
        (void)liste->AjouterColonne(std::move(c));
    };
    ajouter(KColonneCoche, KMiseEnPage.LargeurCoche);
    ajouter(KColonneLibelle, KMiseEnPage.LargeurLibelle);
    if (ColonneEtudiantVisible)
        ajouter(KColonneEffectif, KMiseEnPage.LargeurEffectif, Txt_(u"EcrAffLstPartiesHintNbEtu"));
    ajouter(KColonneMarge, KMiseEnPage.LargeurMarge);
}

// Cases go from the most general to the most particular: heading, empty row or margin, rubric,
// tick, head-count, then name. Each one fills its background before drawing and returns, so a new
// kind of row has to be placed with that order in mind.
void TFicheSelectionAvecCocheEtDeploie::DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect, int32_t AEtat)
{
    TSXSkinListe* liste = FFiche->ListeSelection();
    TCanevas* canevas = liste->Liste()->Canevas();
    if (canevas == nullptr)
        return;
    TCanevas& c = *canevas;
    const int32_t coche = liste->NumeroColonneParNom(KColonneCoche);
    const int32_t libelle = liste->NumeroColonneParNom(KColonneLibelle);
    const int32_t effectif = liste->NumeroColonneParNom(KColonneEffectif);
    const QRect texte = ARect.adjusted(KMiseEnPage.MargeTexte, KMiseEnPage.MargeTexte, -KMiseEnPage.MargeTexte, 0);
    // The canvas keeps its font from one cell to the next, so colour and italic are reset here,
    // and each branch that sets bold or italic puts it back.
    c.CouleurPolice = 0;
    c.Police.setItalic(false);
    if ((AEtat & EtatCelluleFixe) != 0) {
        c.CouleurPinceau = KMiseEnPage.CouleurBlanche;
        c.RemplirRectangle(ARect);
        c.Police.setBold(true);
        if (AColonne == coche) {
            const QImage& image = ImageCocheVerte();
            c.DessinerImage(ARect.left() + 2, ARect.top() + (ARect.height() - image.height()) / 2, image);
        } else if (AColonne == libelle)
            c.DessinerTexte(texte, DT_CENTER, Txt_(u"SupConstClasse"));
        else if (AColonne == effectif)
            c.DessinerTexte(texte, DT_CENTER, Txt_(u"SupColonEffEleveCourt"));
        c.Police.setBold(false);
        return;
    }
    // Same conversion from grid row to rank as in the click filter; the two must change together.
    // Rows past the last one give null and are painted white.
    const TypePartieAffecte* ligne = FParties ? FParties->LigneDeRang(uint32_t(ARow - liste->FixedRows() + 1)) : nullptr;
    if (ligne == nullptr || AColonne == liste->NumeroColonneParNom(KColonneMarge)) {
        c.CouleurPinceau = KMiseEnPage.CouleurBlanche;
        c.RemplirRectangle(ARect);
        return;
    }
    if (ligne->EstRubrique()) {
        c.CouleurPinceau = KMiseEnPage.CouleurNiveau;
        c.RemplirRectangle(ARect);
        // Rubric number 0 stands for the classes without a rubric and has a fixed caption instead
        // of a name from the source.
        if (AColonne == libelle)
            c.DessinerTexte(texte, DT_LEFT,
                            ligne->NumeroInfo == 0 ? Txt_(u"SupConstSans_rubrique2")
                                                   : FContexte.Source->NomRubrique(uint32_t(ligne->NumeroInfo)));
        return;
    }
    if (AColonne == coche) {
        c.CouleurPinceau = KMiseEnPage.CouleurBlanche;
        c.RemplirRectangle(ARect);
        if (ligne->EstCoche || ligne->EstGrise) {
            // Grey wins when a row is both ticked and grey.
            const QImage& image = ligne->EstGrise ? ImageCocheGrise() : ImageCocheVerte();
            c.DessinerImage(ARect.left(), ARect.top() + (ARect.height() - image.height()) / 2, image);
        }
        return;
    }
    c.CouleurPinceau = KMiseEnPage.CouleurNonEditable;
    c.RemplirRectangle(ARect);
    if (AColonne == effectif) {
        c.Police.setItalic(true);
        c.DessinerTexte(texte, DT_RIGHT, QString::number(ligne->NbEtudiant) + QLatin1Char(' '));
        c.Police.setItalic(false);
        return;
    }
    if (AColonne != libelle)
        return;
    if (ligne->EstClasse()) {
        c.DessinerTexte(texte, DT_LEFT, FContexte.Source->NomAffiche(ligne->NumeroClasse));
        // The "+" is only drawn: a click anywhere in the name column reaches Cliquer as Libelle.
        // With the cell's right edge at 324, its box covers 304 to 323.
        if (FParties->AvecPlusieursParties(*ligne)) {
            const QRect boite(ARect.right() - KMiseEnPage.BoitePlus, ARect.top(), KMiseEnPage.BoitePlus,
                              KMiseEnPage.HauteurBoitePlus);
            c.DessinerTexte(boite.adjusted(0, 5, 0, 0), DT_CENTER, QStringLiteral("+"));
        }
        return;
    }
    c.Police.setItalic(true);
    c.DessinerTexte(texte.adjusted(KMiseEnPage.RetraitPartie, 0, 0, 0), DT_LEFT,
                    QStringLiteral("     ") + FContexte.Source->NomAffiche(ligne->NumeroPartieDivision));
    c.Police.setItalic(false);
    // A part without a partition colour gets the yellow mark. It is painted after the text, from
    // 10 to 14 pixels into the cell, while the text starts at 7 (margin 2, indent 5) with five
    // spaces.
    const std::optional<uint32_t> couleur = FContexte.Source->CouleurPartition(ligne->NumeroPartieDivision);
    c.CouleurPinceau = couleur ? int32_t(*couleur) : KMiseEnPage.CouleurMarqueDefaut;
    c.RemplirRectangle(QRect(ARect.left() + 10, ARect.top() + 5, 5, 7));
}

int32_t TFicheSelectionAvecCocheEtDeploie::NombreLignes(bool AUniquementExtraits)
{
    if (!FParties)
        return 0;
    // The rows are told of the switch only when it changes, so repeated questions from the form
    // cost a count and nothing more.
    if (AUniquementExtraits != FUniquementExtraits) {
        FUniquementExtraits = AUniquementExtraits;
        FParties->DefinirUniquementExtraits(AUniquementExtraits);
    }
    return int32_t(FParties->NombreLignesVisibles());
}

bool TFicheSelectionAvecCocheEtDeploie::AccederAuRang(uint32_t ARang, bool)
{
    // The rank is kept even when no such row exists; the answer alone tells whether it does. The
    // second argument is not needed, as NombreLignes applies the switch.
    FCourant = ARang;
    return FParties && FParties->LigneDeRang(ARang) != nullptr;
}

void TFicheSelectionAvecCocheEtDeploie::RestaurerCourant()
{
    if (FPile.empty())
        return;
    // Undoes the latest SauverCourant, so nested saves come back in reverse order; with nothing
    // saved the current rank stays.
    FCourant = FPile.back();
    FPile.pop_back();
}

void TFicheSelectionAvecCocheEtDeploie::Actualiser()
{
    // Keeps the scroll position: only the row count and the picture change.
    TSXSkinListe* liste = FFiche->ListeSelection();
    liste->InitialiserNombreLignes(FParties ? int32_t(FParties->NombreLignesVisibles()) : 0, 1, 1);
    liste->Liste()->viewport()->update();
}

void TFicheSelectionAvecCocheEtDeploie::Cliquer(uint32_t ARang, TypeColonnePartie AColonne)
{
    if (!FParties)
        return;
    FParties->Cliquer(ARang, AColonne, DeselectionneTDOptionLorsDeselectionDiplome(), FContexte.Consultation());
    // Needed after each click, since folding or unfolding changes the number of rows as well as
    // the ticks.
    Actualiser();
}

QList<QPair<QString, int32_t>> TFicheSelectionAvecCocheEtDeploie::ConstruireMenuTri() const
{
    QList<QPair<QString, int32_t>> menu{{Txt_(u"FicheSelectionAvecCocheEtDeploieAffectation"), TriDiplomesParAffectation},
                                        {Txt_(u"SupColonNomLong"), TriDiplomesParNom}};
    if (ColonneEtudiantVisible)
        menu.append({Txt_(u"SupColonEffEleveCourt"), TriDiplomesParEffectif});
    const std::vector<TFamilleDiplome> familles = FContexte.Source->FamillesClasses();
    // The separator's 0 is also the value of the sort by assignment, so only its empty caption
    // tells it apart.
    if (!familles.empty())
        menu.append({QString(), 0});
    for (const TFamilleDiplome& f : familles)
        menu.append({f.Nom, f.Numero});
    return menu;
}

QString TFicheSelectionAvecCocheEtDeploie::LibelleTri() const
{
    return FLabelTri->text();
}

bool TFicheSelectionAvecCocheEtDeploie::ImageTriVisible() const
{
    // isHidden reads the label's own flag; isVisible would also be false whenever the form is not
    // on screen.
    return !FImageTri->isHidden();
}

void TFicheSelectionAvecCocheEtDeploie::ChoisirTri(int32_t ATri)
{
    if (FContexte.TriChoisi)
        *FContexte.TriChoisi = ATri;
    // Kept even when the caller holds the sort, so TriCourant has an answer for the next showing
    // without TriChoisi.
    FTriLocal = ATri;
    if (FParties) {
        FParties->Trier(ATri);
        Actualiser();
    }
    // Stays empty when the number matches neither a fixed sort nor a family of the source.
    QString libelle;
    if (ATri == TriDiplomesParAffectation)
        libelle = Txt_(u"FicheSelectionAvecCocheEtDeploieAffectation");
    else if (ATri == TriDiplomesParNom)
        libelle = Txt_(u"SupColonNomLong");
    else if (ATri == TriDiplomesParEffectif)
        libelle = Txt_(u"SupColonEffEleveCourt");
    else
        for (const TFamilleDiplome& f : FContexte.Source->FamillesClasses())
            if (f.Numero == ATri)
                libelle = f.Nom;
    FLabelTri->setText(libelle);
    // Sizes must be settled before the moves, as each label is placed from the right edge of the
    // one before. A first label at 4 and 60 wide ends at 63, so the next starts at 66.
    FLabelMenu->adjustSize();
    FLabelTri->adjustSize();
    FLabelTri->move(FLabelMenu->geometry().right() + 3, FLabelMenu->y());
    FImageTri->move(FLabelTri->geometry().right() + 3, FLabelMenu->y());
    FImageTri->setHidden(ATri != TriDiplomesParAffectation);
}

void TFicheSelectionAvecCocheEtDeploie::OuvrirMenuTri()
{
    QMenu menu;
    for (const auto& [libelle, choix] : ConstruireMenuTri()) {
        if (libelle.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        // A structured binding cannot be captured by a lambda before C++20, hence the copy.
        const int32_t tri = choix;
        QObject::connect(menu.addAction(libelle), &QAction::triggered, &menu, [this, tri] { ChoisirTri(tri); });
    }
    TSXSkinListe* liste = FFiche->ListeSelection();
    // Blocks until the menu closes, which keeps the local menu alive for its actions; it opens at
    // the list's top left corner, wherever the press was.
    menu.exec(liste->mapToGlobal(QPoint(0, 0)));
}

} // namespace orv
