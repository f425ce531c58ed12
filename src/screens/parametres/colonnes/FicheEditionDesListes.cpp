/*
 * Lets the user choose which columns a list shows and in what order, moving catalogue entries
 * between a window of available columns and a window of shown ones. The windows hold entry
 * numbers, and Remplir rebuilds them from the catalogue after a move, so the catalogue stays the
 * reference. The handlers write to the catalogue and pass the change on to the list controls when
 * there are any. The catalogue transaction opens in the constructor and ends once, in Terminer.
 * The family choice and the sorts lie outside that transaction, so they are saved on opening and
 * put back by a cancel.
 */
#include "screens/parametres/colonnes/FicheEditionDesListes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/dialogues/TransfertColonnes.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "screens/parametres/colonnes/TriEditionDesListes.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace orv {

namespace {

using A = TypeAttributColonne;
using F = TypeFamilleServiceProf;

// The designed sizes of the dialog and of its windows' columns.
struct TDimensionsEditionDesListes
{
    int LargeurClient = 467;
    int HauteurClient = 453;
    int LargeurTransfert = 448;
    int HauteurTransfert = 328;
    int LargeurBouton = 90;
    // The button row needs 250 + 90 + 90 = 430 of the 467 pixels of client width, margins and
    // spacing not counted; a wider button must fit in the rest.
    int LargeurBoutonLargeurs = 250;
    int HauteurBouton = 25;
    // A window's two columns take 45 + 137 = 182 pixels, so both windows use 364 of the 448 of the
    // transfer control.
    int LargeurLibelleCourt = 45;
    int LargeurLibelleLong = 137;
};

const TDimensionsEditionDesListes& Dimensions()
{
    static const TDimensionsEditionDesListes d;
    return d;
}

// Red sits in the low byte, the reverse of the usual 0xRRGGBB order: 0x00FF0000 would be blue
// here.
constexpr int32_t CouleurColonneFixe = 0x000000FF; // red

// The visibility columns of the lists show the eye instead of their titles.
bool EstColonneVisibilite(const QString& ANom)
{
    // Names are compared exactly, case included. A new visibility column must be added here, with
    // the array size, or its label is drawn as text.
    static const std::array<const char*, 8> noms{"ColMatiereVisible", "ColProfVisible",   "ColClasseVisible",
                                                 "ColEleveVisible",   "ColGroupeVisible", "ColSalleVisible",
                                                 "ColModuleVisible",  "ColCursusVisible"};
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return ANom == QLatin1String(n); });
}

TSXSkinCheckBox* CreerCase(QWidget* AParent, const char* ANom, const QString& ALibelle)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(AParent, ANom);
    c->SetCaption(ALibelle);
    c->setMinimumHeight(20);
    return c;
}

} // namespace

// ---- TInfoColonneEditionDesListes ----

TInfoColonneEditionDesListes::TInfoColonneEditionDesListes(const QString& ANom, int32_t ALargeur,
                                                           TFicheEditionDesListes& AFiche, bool AOrigine,
                                                           bool ALibelleCourt, const QString& ATitre,
                                                           const QString& ANomPartenaire)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche), FOrigine(AOrigine), FLibelleCourt(ALibelleCourt),
      FTitre(ATitre), FNomPartenaire(ANomPartenaire)
{
    // The windows display catalogue labels; nothing is typed into their cells.
    Editable = false;
}

// The text is not stored in the window: each drawing goes from the row to the entry number and
// then to the catalogue, so a changed entry shows at the next paint. Rows without an entry are
// left undrawn.
void TInfoColonneEditionDesListes::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const uint32_t element = FFiche.ElementDeLigne(FOrigine, ARow);
    if (!canevas || element == 0)
        return;
    const TypeInfosColonne e = FFiche.Entree(element);
    TypeInfosCelluleListe cellule;
    // This call is paired with RestituerParametresCellule at the end. The early returns stand
    // before it, so the pair is never left half done.
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (EstColonneVisibilite(e.NomColonne)) {
        DessinerIconeOeil(*canevas, cellule, true);
    } else {
        // Red marks a column that cannot be taken out, which matters in the window of shown
        // columns alone; the other window keeps the normal colour.
        if (!FOrigine && !e.Attributs.Contient(A::ColSupprimable))
            canevas->CouleurPolice = CouleurColonneFixe;
        AfficherChaine(*canevas, cellule, false, FLibelleCourt ? e.LibelleCourt : e.LibelleLong,
                       DT_LEFT | DT_SINGLELINE);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneEditionDesListes::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    // One title over both columns: each cell draws its part of it, clipped to itself.
    const int32_t autre = OzmStringList->LargeurColonneParNom(FNomPartenaire);
    // Both cells work out the same rectangle. With widths 45 and 137, the short cell extends its
    // own to 45 + 137 = 182; the long cell starts 45 further left and is 137 + 45 = 182 wide. The
    // title therefore joins at the border, even after a column is resized.
    QRect zone = ARect;
    if (FLibelleCourt) {
        zone.setWidth(ARect.width() + autre);
    } else {
        zone.moveLeft(ARect.left() - autre);
        zone.setWidth(ARect.width() + autre);
    }
    // The clip would otherwise stay on the shared painter and cut off the cells drawn next.
    canevas->Peintre().save();
    canevas->Peintre().setClipRect(ARect);
    AfficherTitre(*canevas, zone, FTitre);
    canevas->Peintre().restore();
}

// ---- TFicheEditionDesListes ----

TFicheEditionDesListes::TFicheEditionDesListes(const TContexteEditionDesListes& AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(AContexte)
{
    setObjectName(QStringLiteral("FicheEditionDesListes"));
    SetCaption(Txt_(u"EcrColonneFicheEditionDesListes"));
    SetAide(true);
    SetFermer(true);
    SetMaximiser(false);
    SetIdentifiantAide(QStringLiteral("MFichePersonnaliserLaListe"));
    // The title bar's cross has to follow the cancel path, so that the family choice is put back
    // as well as the catalogue.
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };
    const TDimensionsEditionDesListes& d = Dimensions();
    Client()->setMinimumSize(d.LargeurClient, d.HauteurClient);

    // Widgets and layouts made with a parent are released to it: Qt deletes them with the dialog.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    OzMSelectionColonnes = CreerTransfertColonnes(Client(), d.LargeurTransfert, d.HauteurTransfert);
    OzMSelectionColonnes->setObjectName(QStringLiteral("OzMSelectionColonnes"));
    OzMSelectionColonnes->OnListeChange = [this](TSXSkinTransfert*) { ListeChange(); };
    OzMSelectionColonnes->SurRequetePassage = [this](TSXSkinTransfert*, uint32_t AElement) {
        return PassageAutorise(AElement);
    };
    OzMSelectionColonnes->OnClicUp = [this](TSXSkinTransfert*, uint32_t AHaut, uint32_t ABas) {
        ColonnesPermutees(AHaut, ABas);
    };
    // Up and down both end as one element above another, so they share a handler. The function is
    // copied here, so this line must follow the assignment of OnClicUp.
    OzMSelectionColonnes->OnClicDown = OzMSelectionColonnes->OnClicUp;
    OzMSelectionColonnes->SurAutoriserBoutonHaut = [this](TSXSkinTransfert*) { return AutoriserBoutonHaut(); };
    OzMSelectionColonnes->SurAutoriserBoutonBas = [this](TSXSkinTransfert*) { return AutoriserBoutonBas(); };
    colonne->addWidget(OzMSelectionColonnes, 1);

    // The family boxes: the teachers' services only.
    PanelBouton = FairePossede<QWidget>(Client()).release();
    auto* familles = FairePossede<QVBoxLayout>(PanelBouton).release();
    familles->setContentsMargins(0, 0, 0, 0);
    CheckBoxMatiere = CreerCase(PanelBouton, "CheckBoxMatiere", Txt_(u"EcrColonneAjoutParFamMat"));
    CheckBoxClasse = CreerCase(PanelBouton, "CheckBoxClasse", Txt_(u"EcrColonneAjoutParFamDipl"));
    // The numbers 1 and 2 tell CheckBoxFamilleClick which box was clicked: 1 for the subject
    // families, 2 for the diploma families.
    CheckBoxMatiere->OnClick = [this](TSXCustomCBRB&) { CheckBoxFamilleClick(1); };
    CheckBoxClasse->OnClick = [this](TSXCustomCBRB&) { CheckBoxFamilleClick(2); };
    familles->addWidget(CheckBoxMatiere);
    familles->addWidget(CheckBoxClasse);
    colonne->addWidget(PanelBouton);

    PanelListePromotions = FairePossede<QWidget>(Client()).release();
    auto* promotions = FairePossede<QVBoxLayout>(PanelListePromotions).release();
    promotions->setContentsMargins(0, 0, 0, 0);
    CBAfficherPartitionDsListePromo = CreerCase(PanelListePromotions, "CBAfficherPartitionDsListePromo",
                                                Txt_(u"EcrParametresListeClassesAfficherPartition"));
    CBAfficherPartitionDsListePromo->OnClick = [this](TSXCustomCBRB&) { PartitionClick(); };
    promotions->addWidget(CBAfficherPartitionDsListePromo);
    colonne->addWidget(PanelListePromotions);

    // This layout has no parent until addLayout hands it to the column below.
    auto* boutons = FairePossede<QHBoxLayout>().release();
    LargeursParDefaut = FairePossede<TSXbsSkinButton>(Client()).release();
    LargeursParDefaut->SetCaption(Txt_(u"EcrColonneLargeursParDefaut"));
    LargeursParDefaut->OnClick = [this] { LargeursParDefautClick(); };
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { BtnAnnulerClick(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->SetCaption(Txt_(u"SupConstValider"));
    BtnFermer->OnClick = [this] { BtnFermerClick(); };
    LargeursParDefaut->setFixedSize(d.LargeurBoutonLargeurs, d.HauteurBouton);
    BtnAnnuler->setFixedSize(d.LargeurBouton, d.HauteurBouton);
    BtnFermer->setFixedSize(d.LargeurBouton, d.HauteurBouton);
    boutons->addWidget(LargeursParDefaut);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnFermer);
    colonne->addLayout(boutons);

    const bool services = FContexte.AffichageServicesActif;
    PanelBouton->setVisible(ServicesProf());
    LireCasesFamilles();
    PanelListePromotions->setVisible(!services && FContexte.ListeClassesCourante);
    CBAfficherPartitionDsListePromo->InitialiserChecked(FContexte.PartitionDansListe && FContexte.PartitionDansListe());
    // Default widths are offered for ordinary lists; the button is disabled while the services
    // display is active.
    LargeursParDefaut->setEnabled(!services);

    InitialiserColonnesFenetres();
    // Opened before the first Remplir, so the columns withdrawn there belong to the transaction
    // too and come back on a cancel.
    if (FContexte.Catalogue)
        FContexte.Catalogue->CommencerModificationCatalogue();
    // The transaction does not cover the user's settings. These copies must be taken before any
    // box or column can change them.
    if (FContexte.FamilleServiceProf)
        FSauvFamilleServiceProf = FContexte.FamilleServiceProf();
    if (FContexte.Tri)
        FSauvTri = *FContexte.Tri;
}

// A dialog destroyed without having been validated or cancelled counts as cancelled; otherwise the
// catalogue's transaction would stay open. The context's catalogue, lists and callbacks must
// therefore outlive the dialog.
TFicheEditionDesListes::~TFicheEditionDesListes()
{
    if (!FTermine) {
        FAnnulerConfiguration = true;
        Terminer();
    }
}

bool TFicheEditionDesListes::ServicesProf() const
{
    // The kind of services has a default value even for other displays, so it means something only
    // together with the active flag.
    return FContexte.AffichageServicesActif && FContexte.GenreService == TypeGenreService::ServiceProf;
}

void TFicheEditionDesListes::LireCasesFamilles()
{
    // The boxes are set from the stored choice, not from each other, so at most one is ticked;
    // without a reader function both are clear.
    const F f = FContexte.FamilleServiceProf ? FContexte.FamilleServiceProf() : F::SansFamille;
    CheckBoxMatiere->InitialiserChecked(f == F::AvecFamilleMatiere);
    CheckBoxClasse->InitialiserChecked(f == F::AvecFamilleClasse);
}

void TFicheEditionDesListes::InitialiserColonnesFenetres()
{
    const TDimensionsEditionDesListes& d = Dimensions();
    // Each window has a short and a long label column, and each column is given the other's name
    // to lay out the common title: "1" with "2", "3" with "4".
    const struct
    {
        TSXSkinListe* Liste;
        bool Origine;
        const char* Court;
        const char* Long;
        QString Titre;
    } fenetres[] = {{OzMSelectionColonnes->FenetreOrigine(), true, "1", "2", Txt_(u"EcrColonneDisponibles")},
                    {OzMSelectionColonnes->FenetreDestination(), false, "3", "4", Txt_(u"EcrColonneAffichees")}};
    for (const auto& f : fenetres) {
        // Remplir calls this method again each time, so the old columns must go first or they
        // would pile up.
        f.Liste->SupprimerColonnes(false);
        f.Liste->AjouterColonne(FairePossede<TInfoColonneEditionDesListes>(
            QString::fromLatin1(f.Court), d.LargeurLibelleCourt, *this, f.Origine, true, f.Titre, QString::fromLatin1(f.Long)));
        f.Liste->AjouterColonne(FairePossede<TInfoColonneEditionDesListes>(
            QString::fromLatin1(f.Long), d.LargeurLibelleLong, *this, f.Origine, false, f.Titre, QString::fromLatin1(f.Court)));
    }
}

// Returns a copy, or a blank entry when there is no catalogue, the number is 0 or the entry has
// gone. Callers recognise the blank one by its empty column name.
TypeInfosColonne TFicheEditionDesListes::Entree(uint32_t AElement) const
{
    TypeInfosColonne e;
    if (!FContexte.Catalogue || AElement == 0 || !FContexte.Catalogue->Table().TryGet(AElement, e))
        return TypeInfosColonne();
    return e;
}

// The whole entry is replaced, so the caller must start from a fresh copy from Entree; an older
// copy would undo changes made since.
void TFicheEditionDesListes::EcrireEntree(uint32_t AElement, const TypeInfosColonne& AInfos)
{
    if (FContexte.Catalogue && AElement != 0)
        (void)FContexte.Catalogue->Table().ModifierArticle(AElement, AInfos);
}

uint32_t TFicheEditionDesListes::ElementDeLigne(bool AOrigine, int32_t ARow) const
{
    // Row 0 is the title and elements start at row 1. With two elements, row 2 gives index 1 and
    // row 3 gives 0, meaning none. Past this test the row is positive, so the conversion to size_t
    // below cannot wrap.
    if (ARow < 1)
        return 0;
    if (AOrigine) {
        const std::vector<uint32_t> elements = OzMSelectionColonnes->EnsembleOrigine.CopierVersTableau();
        return size_t(ARow) <= elements.size() ? elements[size_t(ARow) - 1] : 0;
    }
    const ListeCardinal& destination = OzMSelectionColonnes->ListeDeDestination;
    return ARow <= destination.Count() ? destination[ARow - 1] : 0;
}

std::vector<QString> TFicheEditionDesListes::NomsOrigine() const
{
    // An entry that has gone gives an empty name instead of being skipped, so the names stay
    // aligned with the window's rows.
    std::vector<QString> r;
    for (uint32_t e : OzMSelectionColonnes->EnsembleOrigine.CopierVersTableau())
        r.push_back(Entree(e).NomColonne);
    return r;
}

std::vector<QString> TFicheEditionDesListes::NomsDestination() const
{
    std::vector<QString> r;
    for (uint32_t e : OzMSelectionColonnes->ListeDeDestination)
        r.push_back(Entree(e).NomColonne);
    return r;
}

void TFicheEditionDesListes::Remplir()
{
    if (!FContexte.Catalogue)
        return;
    // Must come before the loop, which reads the attributes this callback may change.
    if (FContexte.RetirerColonnesNonProposees)
        FContexte.RetirerColonnesNonProposees();
    InitialiserColonnesFenetres();
    OzMSelectionColonnes->EnsembleOrigine.Vider();
    OzMSelectionColonnes->ListeDeDestination.Vider();
    // Entries come in rank order, so the shown window lists its columns in the order of the list
    // itself.
    for (uint32_t n : FContexte.Catalogue->NumerosParRang(FContexte.Genre)) {
        const TypeInfosColonne e = Entree(n);
        // The dummy first column of a list is never offered, whatever the base says of it.
        if (!e.Attributs.Contient(A::ColAutorise) || FContexte.Catalogue->EstColonneBidon(e))
            continue;
        OzMSelectionColonnes->AjouterElement(
            n, e.Attributs.Contient(A::ColVisible) ? TypeListeSelection::Destination : TypeListeSelection::Origine, false);
    }
    OzMSelectionColonnes->Actualiser();
}

bool TFicheEditionDesListes::PassageAutorise(uint32_t AElement) const
{
    // This is the attribute that DessinerCellule turns into red: a fixed column can neither leave
    // the shown window nor, in the services display, be moved.
    return Entree(AElement).Attributs.Contient(A::ColSupprimable);
}

// Changes the list controls alone; ListeChange writes the catalogue. A family entry stands for
// several list columns and goes through the family object, while a renamed family counts 0 columns
// and is handled as an ordinary one.
void TFicheEditionDesListes::AfficherColonne(const TypeInfosColonne& AInfos, bool AAfficher)
{
    if (FContexte.Familles && AInfos.NumeroFamille != 0 && FContexte.Familles->NombreColonnesFamille(AInfos) != 0) {
        FContexte.Familles->AfficherColonnesFamille(AInfos, AAfficher);
        return;
    }
    // The catalogue may know columns that the list on screen does not have, hence the test before
    // the call.
    if (FContexte.Liste && FContexte.Liste->AColonne(AInfos.NomColonne))
        FContexte.Liste->AfficherColonneParNom(AInfos.NomColonne, AAfficher);
    if (ServicesProf() && FContexte.ListeTotaux && FContexte.ListeTotaux->AColonne(AInfos.NomColonne))
        FContexte.ListeTotaux->AfficherColonneParNom(AInfos.NomColonne, AAfficher);
}

void TFicheEditionDesListes::ListeChange()
{
    if (!FContexte.Catalogue)
        return;
    // The list is hidden while its columns change one by one, then shown again below.
    if (FContexte.Liste)
        FContexte.Liste->DefinirVisible(false);
    auto appliquer = [this](uint32_t AElement, bool AAfficher) {
        TypeInfosColonne e = Entree(AElement);
        // An entry deleted meanwhile comes back blank; it is skipped so that no blank entry is
        // written.
        if (e.NomColonne.isEmpty())
            return;
        AfficherColonne(e, AAfficher);
        if (AAfficher)
            e.Attributs.Inclure(A::ColVisible);
        else
            e.Attributs.Exclure(A::ColVisible);
        EcrireEntree(AElement, e);
    };
    // The event does not say which elements moved, so the state of both windows is applied in
    // full: everything on the left hidden, everything on the right shown.
    for (uint32_t e : OzMSelectionColonnes->EnsembleOrigine.CopierVersTableau())
        appliquer(e, false);
    for (uint32_t e : OzMSelectionColonnes->ListeDeDestination.CopierVersTableau())
        appliquer(e, true);
    if (FContexte.Liste)
        FContexte.Liste->DefinirVisible(true);
    // Rebuilding puts a column that was just added at the place its rank gives it. The sorts are
    // checked after this because they depend on the visible attributes written above.
    Remplir();
    // A sort whose column is no longer shown goes back to the list's default column.
    if (FContexte.Tri)
        for (const TTriReinitialise& t : ReinitialiserTrisMasques(*FContexte.Catalogue, FContexte.Genre, *FContexte.Tri))
            if (t.Curseur == 1 && FContexte.Liste)
                FContexte.Liste->DefinirColonneTri(t.Colonne);
    if (FContexte.AffichageServicesActif && FContexte.RetaillerServices)
        FContexte.RetaillerServices();
}

// Moves one entry to APosition and leaves APosition at the next free place, so successive calls
// lay entries side by side: an ordinary column advances it by 1, a family by its number of
// sub-families.
void TFicheEditionDesListes::DeplacerColonne(const TypeInfosColonne& AInfos, int32_t& APosition)
{
    if (FContexte.Familles && FContexte.Familles->NombreColonnesFamille(AInfos) != 0) {
        FContexte.Familles->DeplacerColonnesFamille(AInfos, APosition);
        return;
    }
    // The totals list has no key columns: its column goes to the matching place.
    int32_t decalage = 0;
    if (FContexte.Liste && FContexte.ListeTotaux) {
        // Both places are read before the first move, which would change them. A column at 4 in
        // the services list and 1 in the totals list has an offset of 3, so moving it to 6 puts it
        // at 3 in the totals. If either list lacks it, the offset is 0.
        const int32_t services = FContexte.Liste->PositionOrdreColonneParNom(AInfos.NomColonne);
        const int32_t totaux = FContexte.ListeTotaux->PositionOrdreColonneParNom(AInfos.NomColonne);
        decalage = services >= 0 && totaux >= 0 ? services - totaux : 0;
    }
    if (FContexte.Liste && FContexte.Liste->AColonne(AInfos.NomColonne))
        FContexte.Liste->DeplacerColonneParNom(AInfos.NomColonne, APosition);
    if (ServicesProf() && FContexte.ListeTotaux && FContexte.ListeTotaux->AColonne(AInfos.NomColonne))
        FContexte.ListeTotaux->DeplacerColonneParNom(AInfos.NomColonne, APosition - decalage);
    ++APosition;
}

// AHaut is the element that must now stand above ABas, whichever button was used. The windows
// already show the new order; this method brings the ranks, and the list, into line with it.
void TFicheEditionDesListes::ColonnesPermutees(uint32_t AHaut, uint32_t ABas)
{
    if (!FContexte.Catalogue)
        return;
    TypeInfosColonne haut = Entree(AHaut);
    TypeInfosColonne bas = Entree(ABas);
    if (haut.NomColonne.isEmpty() || bas.NomColonne.isEmpty())
        return;
    if (FContexte.AffichageServicesActif) {
        // The columns move in the services list from the place of the one that was higher, then
        // the catalogue takes the list's order.
        int32_t position = int32_t(bas.Rang);
        // The rank of the lower element serves as a list position. If it was 4, the upper one goes
        // to 4 and the lower one to 5; if the upper one is a family of two columns, it takes 4 and
        // 5 and the other goes to 6.
        DeplacerColonne(haut, position);
        DeplacerColonne(bas, position);
        if (FContexte.Liste)
            FContexte.Catalogue->ReporterOrdreColonnes(*FContexte.Liste, FContexte.Genre);
    } else {
        // Ranks only, keeping the shown order strict: two ranks in the wrong order are exchanged;
        // equal ranks push the lower element and every shown one after it down by one.
        if (haut.Rang > bas.Rang) {
            // With ranks 6 above and 5 below, the exchange gives 5 and 6. Ranks already in the
            // right order match neither branch and are not written.
            std::swap(haut.Rang, bas.Rang);
            EcrireEntree(AHaut, haut);
            EcrireEntree(ABas, bas);
        } else if (haut.Rang == bas.Rang) {
            // With ranks 4, 4 and 5 from the upper element on, the lower one becomes 5 and the
            // next 6. Pushing the lower one alone would create a new tie with its neighbour.
            const std::vector<uint32_t> affiches = OzMSelectionColonnes->ListeDeDestination.CopierVersTableau();
            auto it = std::find(affiches.begin(), affiches.end(), ABas);
            for (; it != affiches.end(); ++it) {
                TypeInfosColonne e = Entree(*it);
                ++e.Rang;
                EcrireEntree(*it, e);
            }
        }
        if (FContexte.MettreAJourColonnes)
            FContexte.MettreAJourColonnes();
    }
    Remplir();
    if (FContexte.AffichageServicesActif && FContexte.RetaillerServices)
        FContexte.RetaillerServices();
}

// Gives 0 unless exactly one row is selected, so a multiple selection allows no move in the
// services display. An offset of -1 on the first row leads to row 0, the title, and gives 0 too.
uint32_t TFicheEditionDesListes::ElementSelectionneDestination(int32_t ADecalage) const
{
    TSXSkinListe* liste = OzMSelectionColonnes->FenetreDestination();
    if (liste->NombreLignesSelectionnees() != 1)
        return 0;
    return ElementDeLigne(false, int32_t(liste->LigneSelectionnee(1)) + ADecalage);
}

bool TFicheEditionDesListes::AutoriserBoutonHaut() const
{
    if (!FContexte.AffichageServicesActif)
        return true;
    // Fixed columns stay first: neither the column nor the one above it may be fixed.
    const uint32_t element = ElementSelectionneDestination(0);
    const uint32_t dessus = ElementSelectionneDestination(-1);
    // A 0 for the row above means the column is already first, so moving up is refused there.
    return element != 0 && dessus != 0 && PassageAutorise(element) && PassageAutorise(dessus);
}

bool TFicheEditionDesListes::AutoriserBoutonBas() const
{
    if (!FContexte.AffichageServicesActif)
        return true;
    const uint32_t element = ElementSelectionneDestination(0);
    // As long as fixed columns come first, those under a movable column are movable too, so its
    // own attribute is enough.
    return element != 0 && PassageAutorise(element);
}

void TFicheEditionDesListes::LargeursParDefautClick()
{
    if (!FContexte.Catalogue)
        return;
    // The default widths are those of a catalogue built afresh.
    TCatalogueColonnes defauts;
    defauts.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    for (uint32_t n : FContexte.Catalogue->NumerosParRang(FContexte.Genre)) {
        TypeInfosColonne e = Entree(n);
        TypeInfosColonne d;
        // A column the fresh catalogue does not know has no default and keeps its present widths.
        if (defauts.Table().ChercherColonne(FContexte.Genre, e.NomColonne, d) == 0)
            continue;
        // The entry takes the widths of all the resolution classes, while the list on screen takes
        // the one for the context's resolution.
        e.Taille = d.Taille;
        EcrireEntree(n, e);
        if (FContexte.Liste && FContexte.Liste->AColonne(e.NomColonne))
            FContexte.Liste->ModifierLargeurColonneParNom(e.NomColonne, int32_t(e.Taille[size_t(FContexte.Resolution)]));
    }
}

// The order matters: old family entries are deleted, the choice is stored, the services display
// builds its entries for the new choice, then the windows are read again. Entries left in place
// would survive the rebuild, since adding families keeps what it finds, and both sorts of family
// would be offered together.
void TFicheEditionDesListes::CheckBoxFamilleClick(int ATag)
{
    if (!FContexte.Catalogue)
        return;
    TColonnesFamillesServices::SupprimerColonnesFamilles(*FContexte.Catalogue, TypeEnumereListe::ListeAffichageServiceProf);
    TColonnesFamillesServices::SupprimerColonnesFamilles(*FContexte.Catalogue, TypeEnumereListe::ListeAffichageServiceClasse);
    // Each box toggles its choice; the two are exclusive.
    const F actuelle = FContexte.FamilleServiceProf ? FContexte.FamilleServiceProf() : F::SansFamille;
    const F choisie = ATag == 1 ? F::AvecFamilleMatiere : F::AvecFamilleClasse;
    // With the subject families in use, clicking box 1 gives no family and clicking box 2 gives
    // the diploma families.
    if (FContexte.DefinirFamilleServiceProf)
        FContexte.DefinirFamilleServiceProf(actuelle == choisie ? F::SansFamille : choisie);
    // Choosing one kind must untick the other box, so both are read again from the setting.
    LireCasesFamilles();
    if (FContexte.RafraichirServices)
        FContexte.RafraichirServices();
    Remplir();
}

void TFicheEditionDesListes::PartitionClick()
{
    // The setting is stored before the refresh, so that the list is shown again with the new
    // choice.
    if (FContexte.DefinirPartitionDansListe)
        FContexte.DefinirPartitionDansListe(CBAfficherPartitionDsListePromo->Checked());
    if (FContexte.ListeClassesCourante && FContexte.RafraichirListeClasses)
        FContexte.RafraichirListeClasses();
}

void TFicheEditionDesListes::Terminer()
{
    if (FTermine)
        return;
    // Set before any callback runs, so a nested call or the destructor cannot end the transaction
    // a second time.
    FTermine = true;
    // The transaction ends before the displays are refreshed, because they take their columns from
    // the catalogue and must find the restored one.
    if (FContexte.Catalogue)
        FContexte.Catalogue->TerminerModificationCatalogue(FAnnulerConfiguration);
    if (!FAnnulerConfiguration)
        return;
    // The list shows the catalogue as it was again. The services display's columns changed too:
    // it is built again from the restored catalogue so that a cancel leaves nothing behind.
    if (FContexte.AffichageServicesActif) {
        if (FContexte.RafraichirServices)
            FContexte.RafraichirServices();
    } else if (FContexte.MettreAJourColonnes) {
        FContexte.MettreAJourColonnes();
    } else if (FContexte.RafraichirServices) {
        // Reached outside the services display when no column callback was given; the services
        // callback is then the one way left to show the restored state.
        FContexte.RafraichirServices();
    }
    // A sort reset because its column was hidden comes back with its column, once the list
    // shows that column again.
    if (FContexte.Tri)
        for (const TTriReinitialise& t : RestaurerTris(FContexte.Genre, *FContexte.Tri, FSauvTri))
            if (t.Curseur == 1 && FContexte.Liste)
                FContexte.Liste->DefinirColonneTri(t.Colonne);
}

void TFicheEditionDesListes::BtnFermerClick()
{
    // Terminer reads this flag to choose between commit and rollback, so it has to be set first.
    FAnnulerConfiguration = false;
    hide();
    Terminer();
    // The display is laid out once the changes are committed and the dialog is hidden.
    if (FContexte.Retailler)
        FContexte.Retailler();
}

void TFicheEditionDesListes::BtnAnnulerClick()
{
    // The family choice goes back before Terminer, whose refresh builds the services columns from
    // the choice in use. An unchanged choice is not written again.
    if (FContexte.DefinirFamilleServiceProf && FContexte.FamilleServiceProf
        && FContexte.FamilleServiceProf() != FSauvFamilleServiceProf)
        FContexte.DefinirFamilleServiceProf(FSauvFamilleServiceProf);
    FAnnulerConfiguration = true;
    hide();
    Terminer();
}

void TFicheEditionDesListes::Executer()
{
    // The dialog is a local variable of its caller, so this call has to last until the dialog is
    // closed.
    Afficher();
}

// ---- OuvrirPersonnalisationDesListes ----

void OuvrirPersonnalisationDesListes(const TContexteEditionDesListes& AContexte)
{
    if (!AContexte.Catalogue)
        return;
    // Being local, the dialog is destroyed on leaving this function, and its destructor ends the
    // transaction if no button did.
    TFicheEditionDesListes fiche(AContexte);
    // The dialog takes the application's skin, as the forms the skin manager makes.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        gestion->AppliquerSkinData(&fiche, 1);
    // Filling comes after construction, when the transaction is open, and before showing, so the
    // windows never appear empty at first.
    fiche.Remplir();
    fiche.Executer();
}

} // namespace orv
