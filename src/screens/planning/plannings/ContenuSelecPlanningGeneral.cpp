/*
 * Supplies the selection box with its rows, texts, drawing and reactions, in one of two modes. In
 * flat mode the rows are FNumerosRessources, filtered and sorted on each recalculation, and the
 * box keeps the ticks. In tree mode the same list feeds FTableAff, which holds the ticks and folds
 * itself; FAvecInit tells RecalculerChoix when to fill it again. Box rows count from 0 and table
 * ranks from 1, hence the + 1 at each crossing. A sort exists both as its rank among the labels,
 * which is remembered, and as a sort number, which the comparisons use.
 */
#include "screens/planning/plannings/ContenuSelecPlanningGeneral.h"

#include "screens/planning/plannings/RelationsPlanningGeneral.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Skin.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QFont>
#include <QImage>

#include <algorithm>

namespace orv {

namespace {

// The indent of a part or of a room of a group under its parent, in pixels.
constexpr int RetraitEnfant = 10;

bool SitesActifs(TBaseXiOV& ABase)
{
    return ABase.ParametresSite() != nullptr && ABase.ParametresSite()->SitesActifs();
}

QString NomSiteDe(TBaseXiOV& ABase, const TypeRessource& ARessource)
{
    TypeSite s;
    if (ARessource.NumeroSite != 0 && ABase.XiSite() && ABase.XiSite()->TryGet(ARessource.NumeroSite, s))
        return s.Nom;
    return {};
}

// True only when both resources can be read and the relation between them exists, is extracted and
// can be displayed. The same number twice asks for the relation of a resource with itself.
bool RelationExtraiteEtVisualisable(TBaseXiOV& ABase, uint32_t AR1, uint32_t AR2)
{
    TypeRessource r1, r2;
    if (!ABase.XiRessource()->TryGet(AR1, r1) || !ABase.XiRessource()->TryGet(AR2, r2))
        return false;
    const uint32_t n = ABase.RequetesRessources()->NumeroRelationRessources(AR1, AR2);
    TypeRelationRessources rel;
    return n != 0 && ABase.XiRelationRessources()->TryGet(n, rel) && rel.EstExtrait && rel.EstVisualisable;
}

// The width, from the cell's left edge, of a class's or room group's fold picture that a click
// folds or unfolds.
constexpr int LargeurZoneDeploiement = 15;

} // namespace

// Notes where the last press on the box's list happened, so that a click can be told on the fold
// picture of its cell or elsewhere.
class TGuetteurClicSelec : public QObject
{
public:
    explicit TGuetteurClicSelec(QWidget* AVue) : FVue(AVue) { AVue->installEventFilter(this); }
    ~TGuetteurClicSelec() override
    {
        // The pointer is a QPointer, which turns null if the view is destroyed first; the filter
        // is then gone with it.
        if (FVue)
            FVue->removeEventFilter(this);
    }
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        // Both event types are carried by a QMouseEvent, which makes the cast valid. The position
        // is relative to the view, as the cell rectangles it is compared with.
        if (AObjet == FVue && (AEvent->type() == QEvent::MouseButtonPress || AEvent->type() == QEvent::MouseButtonDblClick))
            DernierClic = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
        // The event is only observed; returning true would keep the list from receiving its own
        // clicks.
        return false;
    }
    QWidget* Vue() const { return FVue; }
    // Outside any cell until a first press is seen.
    QPoint DernierClic{-1, -1};

private:
    QPointer<QWidget> FVue;
};

// The order of the labels is a contract with NoTriSauvEnNoTri, which turns a position in this list
// into a sort number. A label added or moved before the families needs the same change there.
QStringList LibellesTrisPlanningGeneral(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    QStringList l{Txt_(u"SupConstNom")};
    if (AGenre == TypeGenreRessource::Salle) {
        l << Txt_(u"SupConstCapacité2") << Txt_(u"SupConstTauxDOccupation");
        if (SitesActifs(ABase))
            l << Txt_(u"SupConstSite1");
    }
    TXiFamille* familles = ABase.XiFamille();
    if (familles != nullptr)
        for (uint32_t f : familles->NumerosArticlesDuGenre(GenreFamilleDeGenre(AGenre))) {
            TypeFamille famille;
            if (familles->TryGet(f, famille))
                l << famille.Nom;
        }
    return l;
}

// Moves the first family label to 11 whatever stands before it. For rooms with sites the labels 0
// to 3 are fixed and rank 4 gives 4 + 7; without sites rank 3 gives 3 + 8; for the other kinds
// rank 1 gives 1 + 10.
int32_t NoTriSauvEnNoTri(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t ARang)
{
    if (AGenre == TypeGenreRessource::Salle) {
        if (SitesActifs(ABase))
            return ARang <= 3 ? ARang : ARang + 7;
        return ARang <= 2 ? ARang : ARang + 8;
    }
    return ARang <= 0 ? cTriSelecNom : ARang + 10;
}

// TDs and options fall in the default case and share the families of the classes.
TypeGenreFamilles GenreFamilleDeGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreFamilles::GF_Professeurs;
    case TypeGenreRessource::Salle: return TypeGenreFamilles::GF_Salles;
    default: return TypeGenreFamilles::GF_Classes;
    }
}

bool RessourceExtraitePlanningGeneral(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    if (ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return false;
    // A part is judged by its relation with its class, any other resource by its relation with
    // itself. A part without a class is never extracted.
    if (!EstGenrePartie(r.Genre))
        return RelationExtraiteEtVisualisable(ABase, ARessource, ARessource);
    const uint32_t classe = ABase.RequetesRessources()->NumeroMere(ARessource);
    return classe != 0 && classe != ARessource && RelationExtraiteEtVisualisable(ABase, classe, ARessource);
}

TContenuSelecPlanningGeneral::TContenuSelecPlanningGeneral(TContexteSelecPlanningGeneral AContexte, TypeGenreRessource AGenre,
                                                           std::set<uint32_t> ARelationsAffichees,
                                                           const TMemoireSelecPlanningGeneral& AMemoire)
    : FContexte(std::move(AContexte)), FTableAff(FairePossede<TAffichageSelecPlanningGeneral>(FContexte.Base)),
      FGenre(AGenre), FQueLesExtraits(AMemoire.QueLesExtraits), FNoTriSauv(std::max(AMemoire.NoTri, 0)),
      FCaptionTri(AMemoire.CaptionTri), FRessourcesAffichees(std::move(ARelationsAffichees))
{
    // The rank is kept as it is for Memoire, while the number derived from it drives the mode and
    // the order. AContexte has been moved from by now, so the base is taken from FContexte.
    FNoTri = NoTriSauvEnNoTri(FContexte.Base, FGenre, FNoTriSauv);
    FAvecInit = EstModeArbre();
}

TContenuSelecPlanningGeneral::~TContenuSelecPlanningGeneral() = default;

void TContenuSelecPlanningGeneral::GuetterClics(TSXSelec* ABoite)
{
    QWidget* vue = ABoite != nullptr && ABoite->ListeChoix() != nullptr && ABoite->ListeChoix()->Liste() != nullptr
                       ? ABoite->ListeChoix()->Liste()->viewport()
                       : nullptr;
    // Called on every recalculation, so the watcher is replaced only when the list's view has
    // changed; a new one each time would forget the last press.
    if (vue != nullptr && (!FGuetteur || FGuetteur->Vue() != vue))
        FGuetteur = FairePossede<TGuetteurClicSelec>(vue);
}

// Tells whether the last press fell on the left strip of its cell. Without a box, a list or a
// watcher the answer is no, and the click then ticks the row.
bool TContenuSelecPlanningGeneral::ClicSurDeploiement(TSXSelec* ABoite) const
{
    if (ABoite == nullptr || !FGuetteur || ABoite->ListeChoix() == nullptr || ABoite->ListeChoix()->Liste() == nullptr)
        return false;
    TOzMStringList& liste = *ABoite->ListeChoix()->Liste();
    const QPoint p = FGuetteur->DernierClic;
    const TListCoord cellule = liste.MouseCoord(p.x(), p.y());
    if (cellule.X < 0 || cellule.Y < 0)
        return false;
    const QRect r = liste.CellRect(cellule.X, cellule.Y);
    // The strip is 15 pixels wide: in a cell starting at 20, positions 20 to 34 fold and 35 does
    // not.
    return p.x() >= r.left() && p.x() < r.left() + LargeurZoneDeploiement;
}

// Only teachers under a sort other than by family use the flat list; classes and rooms are a tree
// under every sort.
bool TContenuSelecPlanningGeneral::EstModeArbre() const
{
    return FNoTri >= cTriSelecPremiereFamille || FGenre == TypeGenreRessource::Classe || FGenre == TypeGenreRessource::Salle;
}

TMemoireSelecPlanningGeneral TContenuSelecPlanningGeneral::Memoire() const
{
    return {FCaptionTri, FNoTriSauv, FQueLesExtraits};
}

// Decides whether a resource is offered. Visibility and what is already shown exclude it in every
// case; the extraction test applies only when the strip asks for it.
bool TContenuSelecPlanningGeneral::Filtrer(uint32_t ARessource) const
{
    TBaseXiOV& base = FContexte.Base;
    // The visibility function is optional; without one, no resource is refused here.
    if (FContexte.RessourceVisible && !FContexte.RessourceVisible(ARessource))
        return false;
    if (FRessourcesAffichees.count(RelationDeRessource(base, ARessource)))
        return false;
    if (!FQueLesExtraits || RessourceExtraitePlanningGeneral(base, ARessource))
        return true;
    TypeRessource r;
    if (!base.XiRessource()->TryGet(ARessource, r))
        return false;
    // A part of an extracted class, a room of an extracted group.
    const uint32_t mere = base.RequetesRessources()->NumeroMere(ARessource);
    // A mother that is 0 or the resource itself has just been covered by the test above, so only a
    // real parent is asked.
    if ((EstGenrePartie(r.Genre) || r.Genre == TypeGenreRessource::Salle) && mere != 0 && mere != ARessource)
        return RessourceExtraitePlanningGeneral(base, mere);
    return false;
}

// Rebuilds FNumerosRessources, which is both the flat list on display and the set of candidates
// given to the tree. The order matters only for the first use, as the tree sorts its own rows.
void TContenuSelecPlanningGeneral::CalculerCandidats()
{
    TBaseXiOV& base = FContexte.Base;
    struct TCandidat
    {
        uint32_t Numero;
        TypeRessource Ressource;
        QString Site;
    };
    std::vector<TCandidat> candidats;
    for (uint32_t n : base.XiRessource()->NumerosArticlesDeGenre(FGenre, false, FGenre == TypeGenreRessource::Classe)) {
        if (!Filtrer(n))
            continue;
        // Record and site are read once per candidate, so that the sort below compares them
        // without going back to the base.
        TCandidat c{n, {}, {}};
        if (!base.XiRessource()->TryGet(n, c.Ressource))
            continue;
        c.Site = NomSiteDe(base, c.Ressource);
        candidats.push_back(std::move(c));
    }
    // A family sort orders the flat list by name.
    const int32_t tri = FNoTri >= cTriSelecPremiereFamille ? cTriSelecNom : FNoTri;
    std::stable_sort(candidats.begin(), candidats.end(), [tri](const TCandidat& A, const TCandidat& B) {
        const int32_t r = ComparerRessourcesSelonTri(A.Ressource, A.Site, B.Ressource, B.Site, tri);
        // Resources equal on every criterion are ordered by number, which keeps their rows in the
        // same place from one recalculation to the next.
        return r != 0 ? r < 0 : A.Numero < B.Numero;
    });
    FNumerosRessources.clear();
    for (const TCandidat& c : candidats)
        FNumerosRessources.push_back(c.Numero);
}

// Prepares the rows and gives their number. The flat list is computed afresh on each call, whereas
// the tree is filled only when FAvecInit asks for it, because filling it loses its ticks and
// folds.
bool TContenuSelecPlanningGeneral::RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus,
                                                   TTableauEntiers& ASelectionMoins, int32_t& ANbChoix,
                                                   bool AConserverSelection)
{
    GuetterClics(ASender);
    if (!AConserverSelection) {
        ASelectionPlus.clear();
        ASelectionMoins.clear();
        FSelection.clear();
    }
    if (!EstModeArbre()) {
        CalculerCandidats();
        ANbChoix = int32_t(FNumerosRessources.size());
        return false;
    }
    if (FAvecInit) {
        CalculerCandidats();
        // The family is found again by the label of the sort, not by its rank. With no family
        // found the number is 0, and the tree is then built without headings.
        const uint32_t famille = FNoTri >= cTriSelecPremiereFamille && FContexte.Base.XiFamille() != nullptr
                                     ? FContexte.Base.XiFamille()->NumeroArticleDeNom(FCaptionTri)
                                     : 0;
        FTableAff->Initialiser(FNumerosRessources, GenreFamilleDeGenre(FGenre), FNoTri, famille);
        FAvecInit = false;
    }
    // The rows keep their own ticks: the box's change sets stay empty and show them.
    ASelectionPlus.clear();
    ASelectionMoins.clear();
    // Only the rows that are not folded away count, so this number changes with every fold.
    ANbChoix = int32_t(FTableAff->NombreArticlesVisibles());
    return false;
}

// Turns the ticks into resource numbers. The tree is asked directly, ticked rows under a closed
// heading included; the flat list translates the positions kept by the box.
bool TContenuSelecPlanningGeneral::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers&)
{
    FSelection.clear();
    if (EstModeArbre()) {
        FSelection = FTableAff->GetRessourcesCochees();
        return true;
    }
    // Positions outside the present list are skipped.
    for (int32_t i : ASelectionPlus)
        if (i >= 0 && size_t(i) < FNumerosRessources.size())
            FSelection.insert(FNumerosRessources[size_t(i)]);
    return true;
}

// In flat mode no row starts ticked. Headings and positions without a row also read as unticked,
// since their flag is never set.
TypeEtatCoche TContenuSelecPlanningGeneral::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    if (ARow < 0 || !EstModeArbre())
        return TypeEtatCoche::cEtatDecoche;
    return FTableAff->GetElementDeRang(uint32_t(ARow) + 1).EstCoche ? TypeEtatCoche::cEtatCoche : TypeEtatCoche::cEtatDecoche;
}

// Flat mode returns true and does nothing itself. In tree mode the click is handled here and false
// is returned: a heading folds or unfolds, a parent does so on its picture only, and everything
// else ticks the row.
bool TContenuSelecPlanningGeneral::OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol)
{
    if (!EstModeArbre() || ARow < 0)
        return true;
    const uint32_t rang = uint32_t(ARow) + 1;
    const TypeAffichageSelecPlanningGeneral ligne = FTableAff->GetElementDeRang(rang);
    if (ligne.FNiveauCumul == 1)
        FTableAff->PloyerOuDeployerLaRubriqueDeRang(rang);
    else if (ligne.NombreFils > 0 && ACol == 0 && ClicSurDeploiement(ASender))
        FTableAff->PloyerOuDeployerLaRessourceDeRang(rang);
    else
        FTableAff->CocherOuDecocherElementDuRang(rang);
    if (ASender)
        ASender->MettreAJour(true);
    return false;
}

// Keeps rank, sort number and label together: the rank for the next opening, the number for the
// order, the label to find the family. A tree is marked for refilling, which drops its ticks.
void TContenuSelecPlanningGeneral::ChoisirTri(int32_t ARang, const QString& ACaption)
{
    FNoTriSauv = std::max(ARang, 0);
    FNoTri = NoTriSauvEnNoTri(FContexte.Base, FGenre, FNoTriSauv);
    FCaptionTri = ACaption;
    FAvecInit = EstModeArbre();
}

int32_t TContenuSelecPlanningGeneral::OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri)
{
    // The label is read from the box, which must already show the new sort. Without a box it is
    // empty.
    ChoisirTri(ANoOptionTri, ASender ? ASender->LibelleTri() : QString());
    if (ASender)
        ASender->MettreAJour(false);
    return 0;
}

void TContenuSelecPlanningGeneral::SetAvecNonExtraits(bool AQueLesExtraits)
{
    FQueLesExtraits = AQueLesExtraits;
    // The candidates change, so the tree must be filled again. In flat mode the mark has no
    // effect, as that list is recomputed each time.
    FAvecInit = true;
}

// Finds the row to reach for a typed text, in flat mode only; -1 means none.
int32_t TContenuSelecPlanningGeneral::OnParseur(TSXSelec*, const QString& AChaine)
{
    if (EstModeArbre())
        return -1;
    TBaseXiOV& base = FContexte.Base;
    for (size_t i = 0; i < FNumerosRessources.size(); ++i) {
        TypeRessource r;
        if (!base.XiRessource()->TryGet(FNumerosRessources[i], r))
            continue;
        const QString nom = r.Nom.trimmed();
        // By name, the first name not before the text is taken: with Bernard, Dupont and Martin,
        // typing E gives row 2. Under another sort the names are not in order, so only a name that
        // begins with the text will do.
        const bool atteint = FNoTri == cTriSelecNom ? AnsiCompareText(nom, AChaine) >= 0
                                                     : nom.startsWith(AChaine, Qt::CaseInsensitive);
        if (atteint)
            return int32_t(i);
    }
    // When no name matches, the last row is given, and -1 for an empty list.
    return FNumerosRessources.empty() ? -1 : int32_t(FNumerosRessources.size()) - 1;
}

// Returns a cell's text and adjusts font, background and rectangle on the way. The mode decides
// where the resource number comes from; the rest is common to both.
QString TContenuSelecPlanningGeneral::GetTexte(TSXSelec*, int32_t ACol, int32_t ARow, bool, QFont& AFont, int32_t& ABrush,
                                               QRect& ARect, uint32_t& AFormat, int32_t)
{
    if (ARow < 0)
        return {};
    TBaseXiOV& base = FContexte.Base;
    uint32_t ressource = 0;
    if (EstModeArbre()) {
        const TypeAffichageSelecPlanningGeneral ligne = FTableAff->GetElementDeRang(uint32_t(ARow) + 1);
        if (ligne.FNiveauCumul == 1) {
            // Set before the column is tested, so that the heading's colour covers all its columns
            // while its label appears in the first alone.
            ABrush = CouleurClaireSkinCourant();
            if (ACol != 0)
                return {};
            AFont.setBold(true);
            return ligne.Rubrique;
        }
        ressource = ligne.NumeroRessource;
        if (ACol == 0) {
            // Parts and rooms of a group are indented even when their parent has no row in the
            // box.
            if (ligne.FNumeroArticlePere != 0 || EstGenrePartie(ligne.GenreRessource) || ligne.EstDansUnGroupeDeSalles)
                ARect.setLeft(ARect.left() + RetraitEnfant);
            if (EstGenrePartie(ligne.GenreRessource))
                AFont.setItalic(true);
        }
    } else if (size_t(ARow) < FNumerosRessources.size()) {
        ressource = FNumerosRessources[size_t(ARow)];
    }
    // Number 0 comes from a position beyond the rows, in either mode.
    if (ressource == 0)
        return {};
    if (ACol == 1) {
        TypeRessource r;
        AFormat |= DT_CENTER;
        // A capacity of 0 is left blank and not written as a figure.
        return base.XiRessource()->TryGet(ressource, r) && r.EffectifSaisi != 0 ? QString::number(r.EffectifSaisi) : QString();
    }
    return base.RequetesVisuRessources()->StrNomRessource(ressource);
}

// Draws a cell itself and returns true, or returns false to leave it to the box. It takes over the
// check column of headings, the parts, and the resources that have children.
bool TContenuSelecPlanningGeneral::DessinerCellule(TSXSelec*, int32_t ACol, int32_t ARow, bool ASelectionne,
                                                   TCanevas& ACanevas, const QRect& ARect)
{
    if (!EstModeArbre() || ARow < 0)
        return false;
    const TypeAffichageSelecPlanningGeneral ligne = FTableAff->GetElementDeRang(uint32_t(ARow) + 1);
    if (ligne.FNiveauCumul == 1) {
        // A heading has no check mark.
        if (ACol != -1)
            return false;
        ACanevas.CouleurPinceau = CouleurClaireSkinCourant();
        ACanevas.RemplirRectangle(ARect);
        return true;
    }
    // A selected row keeps the box's own colours.
    if (ACol != 0 || ASelectionne)
        return false;
    const QString nom = FContexte.Base.RequetesVisuRessources()->StrNomRessource(ligne.NumeroRessource);
    const bool partie = EstGenrePartie(ligne.GenreRessource);
    // A resource without children has neither colour nor fold picture to show.
    if (!partie && ligne.NombreFils == 0)
        return false;
    ACanevas.CouleurPinceau = 0x00FFFFFF;
    ACanevas.RemplirRectangle(ARect);
    ACanevas.CouleurPolice = 0x00000000;
    QRect texte = ARect;
    if (partie) {
        // In a cell starting at 0, a part under its parent has its colour mark at 15 and its text
        // at 30; a part on its own has them at 5 and 20.
        const int gauche = ARect.left() + (ligne.FNumeroArticlePere != 0 ? RetraitEnfant : 0);
        ACanevas.CouleurPinceau = int32_t(ligne.CouleurPartie);
        ACanevas.RemplirRectangle(QRect(gauche + RetraitEnfant - 5, ARect.top() + 5, 5, 7));
        texte.setLeft(gauche + 2 * RetraitEnfant);
        ACanevas.Police.setItalic(true);
    } else {
        // The fold picture of the skin; a sign without one.
        const QImage* image = nullptr;
        if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
            image = gestion->GetImageSkinnee(ligne.FEstDeploye ? QStringLiteral("DeployerDetailLigneOuvert")
                                                               : QStringLiteral("DeployerDetailLigneFerme"),
                                             0);
        int apres = ARect.left() + 2;
        if (image != nullptr && !image->isNull()) {
            // Centred in height: a picture of 10 pixels in a row of 20 starts 5 below the top. The
            // text follows 4 pixels after its right edge.
            ACanevas.DessinerImage(apres, ARect.top() + (ARect.height() - image->height()) / 2, *image);
            apres += image->width() + 4;
        } else {
            // The sign takes a box of 10 pixels, so the text starts at 16 from the cell's left
            // edge: 2 before the sign, 10 for it and 4 after.
            ACanevas.DessinerTexte(QRect(apres, ARect.top(), 10, ARect.height()), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                   ligne.FEstDeploye ? QStringLiteral("-") : QStringLiteral("+"));
            apres += 10 + 4;
        }
        texte.setLeft(apres);
    }
    ACanevas.DessinerTexte(texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom);
    return true;
}

} // namespace orv
