/*
 * Runs the dialog in which the user picks and orders a list's columns, working on a private
 * TColonnes copied from the caller's. From that copy it fills two row tables, which the cells draw
 * from, and the transfer control's two number lists; a column's position in the copy is the number
 * that links them all. Moves and reorderings come back as events that update Visible and Rang in
 * the copy. Preparer must run before Executer, and the copy goes back to the caller only when the
 * result is mrOk.
 */
#include "screens/colonnes/FicheChoixColonne.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/colonnes/AffichageChoixColonne.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/dialogues/TransfertColonnes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsChoixColonne{75, 26};

// The designed sizes of the dialog and of its lists' columns.
struct TDimensionsChoixColonne
{
    int LargeurTransfert = 448;
    int HauteurTransfert = 300;
    // The two name columns add up to the single one, 45 + 137 = 182, so a list's columns take the
    // same width with or without short names. Change the three together.
    int LargeurNomCourt = 45;
    int LargeurNomLongAvecCourt = 137;
    int LargeurNomLongSeul = 182;
};

const TDimensionsChoixColonne& DimensionsChoixColonne()
{
    static const TDimensionsChoixColonne d;
    return d;
}

// These names decide which text a column shows: InitialiserColonnesTransfert assigns them and
// TexteLigne compares them. A column with another name shows empty text.
const QString NomColonneCourt = QStringLiteral("1");
const QString NomColonneLong = QStringLiteral("2");
constexpr int32_t CouleurTexteCachee = 0x00808080;

} // namespace

// ---- TInfoColonneChoixColonne ----

TInfoColonneChoixColonne::TInfoColonneChoixColonne(const QString& ANom, int32_t ALargeur,
                                                   TAffichageChoixColonne* ATable, const QString& ANomTitre)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FTableAffichage(ATable), FNomTitre(ANomTitre)
{
    Editable = false;
}

QString TInfoColonneChoixColonne::TexteLigne(int32_t ARow) const
{
    // Row 0 is the title and has no record. A row past the last one gets an empty record from the
    // table, hence an empty text.
    if (!FTableAffichage || ARow < 1)
        return {};
    const TypeAffichageChoixColonne r = FTableAffichage->GetIndexTriAffichage(uint32_t(ARow));
    if (Nom == NomColonneCourt)
        return r.NomCourt;
    if (Nom == NomColonneLong)
        return r.NomLong;
    return {};
}

void TInfoColonneChoixColonne::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || !FTableAffichage)
        return;
    // The list has one fixed title row: line k of the table is row k.
    const TypeAffichageChoixColonne r = FTableAffichage->GetIndexTriAffichage(uint32_t(ARow));
    // Grey marks a column that the screen itself hides; it can still be listed among the displayed
    // ones, since Cachee and Visible are independent.
    if (r.Cachee)
        canevas->CouleurPolice = CouleurTexteCachee;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, TexteLigne(ARow), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    RestituerParametresCellule(ARect, cellule);
}

// LargeurTitre has three cases: positive, the title is drawn over that width; zero, over the
// cell's own rectangle; negative, nothing is drawn because the column before it already covers
// this one.
void TInfoColonneChoixColonne::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || LargeurTitre < 0)
        return;
    // One title over the list's columns: the first column draws it across both.
    QRect zone = ARect;
    if (LargeurTitre > 0)
        zone.setWidth(LargeurTitre);
    AfficherTitre(*canevas, zone, FNomTitre);
}

// ---- TFicheChoixColonne ----

TFicheChoixColonne::TFicheChoixColonne(QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FListeColonnes(FairePossede<TColonnes>()),
      FTableAffichageOrigine(FairePossede<TAffichageChoixColonne>(false)),
      FTableAffichageDestinataire(FairePossede<TAffichageChoixColonne>(true))
{
    SetCaption(Txt_(u"EcrColonneFicheEditionDesListes"));
    SetAide(true);
    SetFermer(true);
    SetIdentifiantAide(QStringLiteral("MFichePersonnaliserLaListe"));
    // Closing from the title bar counts as cancelling, so the caller's columns stay as they were.
    OnBoutonFermerTitreClick = [this] { Fermer(mrCancel); };

    // The layout is built with a Qt parent, which deletes it, so the owning pointer gives it up at
    // once. The buttons below follow the same pattern.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    OzMSelectionColonnes = CreerTransfertColonnes(Client(), DimensionsChoixColonne().LargeurTransfert,
                                                  DimensionsChoixColonne().HauteurTransfert);
    OzMSelectionColonnes->OnListeChange = [this](TSXSkinTransfert*) { ListeChange(); };
    // Up and down share one handler: exchanging two ranks gives the same result whichever way the
    // column moves.
    OzMSelectionColonnes->OnClicUp = [this](TSXSkinTransfert*, uint32_t A, uint32_t B) { PermuterRangs(A, B); };
    OzMSelectionColonnes->OnClicDown = [this](TSXSkinTransfert*, uint32_t A, uint32_t B) { PermuterRangs(A, B); };
    colonne->addWidget(OzMSelectionColonnes, 1);

    // This layout has no parent until addLayout, at the end of the constructor, hands it to the
    // main one.
    auto* boutons = FairePossede<QHBoxLayout>().release();
    LargeursParDefaut = FairePossede<TSXbsSkinButton>(Client()).release();
    LargeursParDefaut->SetCaption(Txt_(u"EcrColonneLargeursParDefaut"));
    LargeursParDefaut->OnClick = [this] { LargeursParDefautClick(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->SetCaption(Txt_(u"SupConstValider"));
    BtnFermer->SetModalResult(mrOk);
    BtnFermer->OnClick = [this] { Fermer(mrOk); };
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->SetModalResult(mrCancel);
    BtnAnnuler->OnClick = [this] { Fermer(mrCancel); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    LargeursParDefaut->setFixedSize(LargeursParDefaut->LargeurDuBouton(), KTailleBoutonsChoixColonne.height());
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnFermer})
        b->setFixedSize(KTailleBoutonsChoixColonne);
    boutons->addWidget(LargeursParDefaut);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnFermer);
    colonne->addLayout(boutons);
}

TFicheChoixColonne::~TFicheChoixColonne() = default;

void TFicheChoixColonne::Preparer(const TColonnes& AColonnes, bool AAvecNomCourt, bool AAvecLargeursParDefaut)
{
    // The copy comes first because RemplirListes walks it, and the short-name flag is set before
    // the columns that depend on it are built.
    AColonnes.CopierVers(*FListeColonnes);
    FAvecNomCourt = AAvecNomCourt;
    // Clears a click left from an earlier preparation of the same form, which would otherwise be
    // reported for this one.
    FReinitialiserLargeurs = false;
    InitialiserColonnesTransfert();
    RemplirListes();
    LargeursParDefaut->setVisible(AAvecLargeursParDefaut);
}

void TFicheChoixColonne::InitialiserColonnesTransfert()
{
    const TDimensionsChoixColonne& d = DimensionsChoixColonne();
    const std::pair<TSXSkinListe*, std::pair<TAffichageChoixColonne*, QString>> listes[] = {
        {OzMSelectionColonnes->FenetreOrigine(), {FTableAffichageOrigine.get(), Txt_(u"EcrColonneDisponibles")}},
        {OzMSelectionColonnes->FenetreDestination(),
         {FTableAffichageDestinataire.get(), Txt_(u"EcrColonneAffichees")}},
    };
    for (const auto& [liste, table] : listes) {
        // Existing columns go first, so that preparing the form again does not add a second set.
        liste->SupprimerColonnes(false);
        if (FAvecNomCourt) {
            auto court =
                FairePossede<TInfoColonneChoixColonne>(NomColonneCourt, d.LargeurNomCourt, table.first, table.second);
            // The first column's title spans both, 45 + 137 = 182, and the -1 given to the second
            // keeps it from drawing the title again.
            court->LargeurTitre = d.LargeurNomCourt + d.LargeurNomLongAvecCourt;
            auto nomLong = FairePossede<TInfoColonneChoixColonne>(NomColonneLong, d.LargeurNomLongAvecCourt,
                                                                  table.first, table.second);
            nomLong->LargeurTitre = -1;
            liste->AjouterColonne(std::move(court));
            liste->AjouterColonne(std::move(nomLong));
        } else {
            liste->AjouterColonne(FairePossede<TInfoColonneChoixColonne>(NomColonneLong, d.LargeurNomLongSeul,
                                                                         table.first, table.second));
        }
    }
    OzMSelectionColonnes->EnsembleOrigine.Vider();
    OzMSelectionColonnes->ListeDeDestination.Vider();
}

// Rebuilds both tables and both number lists from the working copy, so whatever has to show must
// be in the copy before the call.
void TFicheChoixColonne::RemplirListes()
{
    FTableAffichageOrigine->Clear();
    FTableAffichageDestinataire->Clear();
    OzMSelectionColonnes->EnsembleOrigine.Vider();
    OzMSelectionColonnes->ListeDeDestination.Vider();
    // The displayed columns go to the destination list by ascending rank (equal ranks by
    // position, as the table shows them).
    std::multimap<uint32_t, uint32_t> affichees;
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c)) {
        // This position from 1 is the number that the transfer control holds, and that ListeChange
        // and PermuterRangs use to find the column again.
        const uint32_t n = uint32_t(FListeColonnes->GetIndexDeColonne(c->NomIdent));
        if (c->Visible) {
            FTableAffichageDestinataire->Initialiser(n, c->NomCourt, c->NomLong, c->Cachee, c->Rang);
            // A multimap keeps equal keys in insertion order, and the walk goes by position. Ranks
            // 2, 1, 2 for columns 1, 2, 3 therefore give the order 2, 1, 3.
            affichees.emplace(c->Rang, n);
        } else {
            FTableAffichageOrigine->Initialiser(n, c->NomCourt, c->NomLong, c->Cachee, c->Rang);
            OzMSelectionColonnes->AjouterElement(n, TypeListeSelection::Origine, false);
        }
    }
    // Each column once: appended without the list's search for a double, which would cost the
    // square of the columns.
    for (const auto& [rang, n] : affichees)
        OzMSelectionColonnes->ListeDeDestination.Ajouter(n);
    // Refreshed once, when the tables and the number lists agree again.
    OzMSelectionColonnes->Actualiser();
}

// Takes from the destination list only which columns are shown, not their order: a column moved
// across is placed by the rank it already had.
void TFicheChoixColonne::ListeChange()
{
    // One slot more than there are columns lets the numbers index it directly, slot 0 staying
    // unused. With three columns and a destination of 3 and 1, slots 1 and 3 are set and column 2
    // becomes not shown.
    std::vector<char> affichee(size_t(FListeColonnes->NombreColonnes()) + 1, 0);
    for (uint32_t n : OzMSelectionColonnes->ListeDeDestination)
        if (n < affichee.size())
            affichee[n] = 1;
    for (int32_t i = 1; i <= FListeColonnes->NombreColonnes(); ++i)
        FListeColonnes->GetColonneDIndex(i)->Visible = affichee[size_t(i)] != 0;
    // Comes last because it empties the destination list that the loop above reads.
    RemplirListes();
}

void TFicheChoixColonne::PermuterRangs(uint32_t ANumero1, uint32_t ANumero2)
{
    // A number that names no column gives null and the exchange is dropped. Otherwise ranks 1 and
    // 4 become 4 and 1: the set of ranks stays the same, so no other column moves.
    TColonne* a = FListeColonnes->GetColonneDIndex(int32_t(ANumero1));
    TColonne* b = FListeColonnes->GetColonneDIndex(int32_t(ANumero2));
    if (a && b)
        std::swap(a->Rang, b->Rang);
}

// Only notes the request: the widths in the working copy do not change and the dialog stays open.
// The caller learns of it on validation and applies the default widths itself.
void TFicheChoixColonne::LargeursParDefautClick() { FReinitialiserLargeurs = true; }

int32_t TFicheChoixColonne::Executer()
{
    // Set before showing, so that a form closed without going through Fermer counts as cancelled.
    // The result is read as soon as Afficher returns, so this relies on Afficher waiting until the
    // form is closed.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheChoixColonne::Fermer(int32_t AResultat)
{
    // The result is stored before hiding, so it is in place when Executer reads it.
    FModalResult = AResultat;
    hide();
}

// ---- ChoisirColonnesListe ----

bool ChoisirColonnesListe(TColonnes& AColonnes, bool AAvecNomCourt, bool& ALargeursParDefaut, QWidget* AParent)
{
    Possede<TFicheChoixColonne> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheChoixColonne>(), forme);
        // A form of another class than asked is freed here.
        Possede<QWidget> possede(forme);
        // Ownership leaves the generic pointer before the typed one takes it; with both holding
        // the form, it would be deleted twice.
        if (auto* choix = dynamic_cast<TFicheChoixColonne*>(possede.get())) {
            (void)possede.release();
            fiche.reset(choix);
        }
    }
    // Reached when there is no skin manager or when it gave no form of this class; the dialog is
    // then built directly.
    if (!fiche)
        fiche = FairePossede<TFicheChoixColonne>(AParent);
    fiche->Preparer(AColonnes, AAvecNomCourt, ALargeursParDefaut);
    if (fiche->Executer() != mrOk) {
        // On entry this parameter said whether to offer the button, so it has to be overwritten on
        // both ways out: a true left in place would read as a click.
        ALargeursParDefaut = false;
        return false;
    }
    // Replaces the caller's column objects with new ones: a TColonne pointer obtained from
    // AColonnes before the call no longer points to a live column.
    fiche->Colonnes().CopierVers(AColonnes);
    ALargeursParDefaut = fiche->ReinitialiserLargeurs();
    return true;
}

} // namespace orv
