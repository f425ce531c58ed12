/*
 * Builds and runs the dialog in which cumulation levels are moved between a left list of unused
 * ones and a right list of chosen ones. Both lists belong to one transfer control, whose elements
 * are the numeric values of the column kinds; the list columns read them from it and turn them
 * into text when drawing. ExecuterParametresCoursManques drives the whole: it obtains the form,
 * has Preparer fill both sides, waits in Executer for the modal result, and on validation reads
 * the right list back through Niveaux.
 */
#include "screens/coursmanques/ecran/FicheParametresCoursManques.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

// The designed sizes of the dialog.
struct TDimensionsParametresCoursManques
{
    int LargeurTransfert = 448;
    int HauteurTransfert = 207;
    int LargeurOrigine = 188;
    int LargeurColonne = 200;
    int LargeurClient = 471;
    int HauteurClient = 258;
    int LargeurBouton = 75;
    int HauteurBouton = 26;
};

const TDimensionsParametresCoursManques& DimensionsParametres()
{
    static const TDimensionsParametresCoursManques d;
    return d;
}

} // namespace

// ---- TInfoColonneParametresCoursManques ----

TInfoColonneParametresCoursManques::TInfoColonneParametresCoursManques(const QString& ATitre, TSXSkinTransfert& AOwner,
                                                                       TypeListeSelection AListe)
    : TInfoColonneOVClientGraphique(QStringLiteral("Cumul"), DimensionsParametres().LargeurColonne), FTitre(ATitre),
      FOwner(AOwner), FListe(AListe)
{
    Editable = false;
}

// ARow counts from 1, so row 1 shows element 0. Title rows and rows past the last element give an
// empty text, which keeps the element access within its bounds.
QString TInfoColonneParametresCoursManques::TexteLigne(int32_t ARow) const
{
    if (ARow < 1)
        return {};
    const int32_t i = ARow - 1;
    // The side is fixed for each column object: the left one reads the set of unused levels, the
    // right one the ordered list of chosen levels.
    if (FListe == TypeListeSelection::Origine)
        return i < FOwner.EnsembleOrigine.Count() ? DonnerTexteTriCoursManques(C(FOwner.EnsembleOrigine[i])) : QString();
    return i < FOwner.ListeDeDestination.Count() ? DonnerTexteTriCoursManques(C(FOwner.ListeDeDestination.GetElement(i)))
                                                 : QString();
}

void TInfoColonneParametresCoursManques::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        // Turns the grid row into a rank from 1: with one title row, grid row 1 gives 1.
        AfficherChaine(canevas, cellule, false, TexteLigne(ARow - OzmStringList->FixedRows() + 1),
                       DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    });
}

void TInfoColonneParametresCoursManques::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                              TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        canevas.Police.setBold(true);
        AfficherChaine(canevas, cellule, false, FTitre, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    });
}

// ---- TFicheParametresCoursManques ----

TFicheParametresCoursManques::TFicheParametresCoursManques(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    SetCaption(TxtOuDefaut(u"EcrCoursManquesParametres", QStringLiteral("Paramètres des cours manqués")));
    SetAide(true);
    SetFermer(true);
    SetIdentifiantAide(QStringLiteral("MFicheDefinitionCumul"));
    // The title bar's close button counts as a cancel, so the caller's levels stay unchanged.
    OnBoutonFermerTitreClick = [this] { Annuler(); };

    const TDimensionsParametresCoursManques& d = DimensionsParametres();
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    OzMSelectionColonnes = FairePossede<TSXSkinTransfert>(Client()).release();
    OzMSelectionColonnes->setMinimumSize(d.LargeurTransfert, d.HauteurTransfert);
    OzMSelectionColonnes->SetPanelUpDownVisible(true);
    OzMSelectionColonnes->SetAvecRetaillage(false);
    OzMSelectionColonnes->SetFenetreOrigineWidth(d.LargeurOrigine);
    OzMSelectionColonnes->BtnAjouter()->SetCaption(QStringLiteral(">>"));
    OzMSelectionColonnes->BtnEnlever()->SetCaption(QStringLiteral("<<"));
    // Moving all five levels to the right, or all of them back, would break the range of one to
    // four, so these two buttons are not offered.
    OzMSelectionColonnes->BtnTous()->hide();
    OzMSelectionColonnes->BtnAucun()->hide();
    OzMSelectionColonnes->SurRequetePassage = [this](TSXSkinTransfert*, uint32_t AElement) {
        return PassageAutorise(AElement);
    };
    // A batch that would leave the right list empty or past four levels is refused whole.
    OzMSelectionColonnes->SurRequeteTransfert = [this](TSXSkinTransfert*, uint32_t, uint32_t AAccordes) {
        return AAccordes <= 1 || OzMSelectionColonnes->ListeDeDestination.Count() + int32_t(AAccordes) <=
                                     int32_t(NombreMaxNiveauxCoursManques);
    };
    // Each list is paired with its side and its title, so that one loop sets up both.
    const std::pair<TSXSkinListe*, std::pair<TypeListeSelection, QString>> listes[] = {
        {OzMSelectionColonnes->FenetreOrigine(),
         {TypeListeSelection::Origine, TxtOuDefaut(u"EcrCoursManquesSansCumul", QStringLiteral("Sans cumul"))}},
        {OzMSelectionColonnes->FenetreDestination(),
         {TypeListeSelection::Destination, TxtOuDefaut(u"EcrCoursManquesCumulMaxi", QStringLiteral("Cumul (4 maxi)"))}},
    };
    for (const auto& [liste, genre] : listes) {
        liste->SetScrollBars(TScrollStyle::ssVertical);
        liste->SetFixedRows(1);
        liste->SupprimerColonnes(false);
        // The column keeps a reference to the transfer control and copies no element, so a moved
        // level shows in its new list at the next drawing.
        liste->AjouterColonne(
            FairePossede<TInfoColonneParametresCoursManques>(genre.second, *OzMSelectionColonnes, genre.first));
    }
    colonne->addWidget(OzMSelectionColonnes, 1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->SetModalResult(mrCancel);
    BtnAnnuler->OnClick = [this] { Annuler(); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    BtnValider->SetModalResult(mrOk);
    BtnValider->OnClick = [this] { Valider(); };
    // A skinned button asks its layout for no size of its own.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(d.LargeurBouton, d.HauteurBouton);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    SetTailleClient(d.LargeurClient, d.HauteurClient);
}

TFicheParametresCoursManques::~TFicheParametresCoursManques() = default;

// Fills both sides from the given levels, emptying them first so that the form can be prepared
// again. The levels go through the stored form and back, which drops repeats and turns an empty
// list into the four defaults. Given teacher then promotion, the right list holds those two in
// that order and the left one student, subject and type.
void TFicheParametresCoursManques::Preparer(const TColonnesCumulCoursManques& ANiveaux)
{
    OzMSelectionColonnes->EnsembleOrigine.Vider();
    OzMSelectionColonnes->ListeDeDestination.Vider();
    for (C niveau : ColonnesCumulDepuisReglage(ReglageDepuisColonnesCumul(ANiveaux)))
        OzMSelectionColonnes->AjouterElement(uint32_t(niveau), TypeListeSelection::Destination, false);
    // Relies on the level kinds having consecutive values from student to promotion; a kind placed
    // outside that range would not be offered.
    for (uint32_t n = uint32_t(C::ColCoursManquesEtudiant); n <= uint32_t(C::ColCoursManquesPromotion); ++n)
        if (!OzMSelectionColonnes->ListeDeDestination.Contient(n))
            OzMSelectionColonnes->AjouterElement(n, TypeListeSelection::Origine, false);
    // Refreshed once, after both sides are complete.
    OzMSelectionColonnes->Actualiser();
}

// Judges one element by the side it is on now. A chosen level may leave while another remains, and
// an unused one may enter while fewer than four are chosen: with four on the right a fifth is
// refused, with one it cannot go back.
bool TFicheParametresCoursManques::PassageAutorise(uint32_t AElement) const
{
    const int32_t destination = OzMSelectionColonnes->ListeDeDestination.Count();
    if (OzMSelectionColonnes->ListeDeDestination.Contient(AElement))
        return destination > 1;
    return destination < int32_t(NombreMaxNiveauxCoursManques);
}

// The order of the right list is kept, because it becomes the nesting of the groups, the first
// level being the outermost.
TColonnesCumulCoursManques TFicheParametresCoursManques::Niveaux() const
{
    TColonnesCumulCoursManques r;
    for (uint32_t n : OzMSelectionColonnes->ListeDeDestination.CopierVersTableau())
        r.push_back(C(n));
    return r;
}

// The levels are taken before the form is hidden, and cut to the maximum.
void TFicheParametresCoursManques::Valider()
{
    FResultat = Niveaux();
    if (FResultat.size() > NombreMaxNiveauxCoursManques)
        FResultat.resize(NombreMaxNiveauxCoursManques);
    Fermer(mrOk);
}

void TFicheParametresCoursManques::Annuler()
{
    Fermer(mrCancel);
}

int32_t TFicheParametresCoursManques::Executer()
{
    // Starts as a cancel, so that a dialog closed without passing through Fermer counts as
    // cancelled. The result is read as soon as Afficher returns, so Afficher has to last as long
    // as the dialog is open.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheParametresCoursManques::Fermer(int32_t AResultat)
{
    // Set before hiding, so that the result is in place when Executer reads it. The form is only
    // hidden here, not destroyed.
    FModalResult = AResultat;
    hide();
}

// Returns true only when the user validated; otherwise ANiveaux is left untouched.
bool ExecuterParametresCoursManques(TColonnesCumulCoursManques& ANiveaux, QWidget* AParent)
{
    Possede<TFicheParametresCoursManques> fiche;
    // The skin manager is asked for the form first. Without a manager, or when it yields no form
    // of this class, the dialog is created directly below.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheParametresCoursManques>(), forme);
        // A form of another class than asked is freed here.
        Possede<QWidget> possede(forme);
        // Ownership moves from the general holder to the typed one. The release must come first,
        // or both would free the same form.
        if (auto* choix = dynamic_cast<TFicheParametresCoursManques*>(possede.get())) {
            (void)possede.release();
            fiche.reset(choix);
        }
    }
    if (!fiche)
        fiche = FairePossede<TFicheParametresCoursManques>(AParent);
    fiche->Preparer(ANiveaux);
    if (fiche->Executer() != mrOk)
        return false;
    // Read after the dialog has closed: the form lives until this function returns, so its right
    // list still holds the choice.
    ANiveaux = fiche->Niveaux();
    if (ANiveaux.size() > NombreMaxNiveauxCoursManques)
        ANiveaux.resize(NombreMaxNiveauxCoursManques);
    return true;
}

} // namespace orv
