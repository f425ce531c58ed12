/*
 * Shows SMS templates in a list whose rows come from a table object, which also holds the selected
 * template as a recipient kind and a number, 0 meaning none. A click travels from the list to the
 * table through ListeSMSSurSelection and LireSelection. A rebuild goes the other way: Montrer
 * refills the table, settles the selection there, and MontrerSelection marks the row in the list.
 * FSurRafraichissement is raised during that second path so that the list's own events do not
 * overwrite the table's selection. When the selected number changes, the world is asked to refresh
 * the current display.
 */
#include "screens/messagerie/modeles/FicheListeSMS.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/composition/CompositionListe.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/FiltreGenresMessage.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/ModeleDisparu.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

constexpr int32_t LargeurColonneSMSInitiale = 50;

const TDescriptionListeModeles KDescriptionListeSMS{TFicheListeSMS::NomClasse, TypeGenreListe::GL_SMS, "PanelTitreSMS", "TitreSMS",
                                                    "CBSmsType", "ListeSMS", u"SupConstSMSTypes", u"SupConstNouveau1",
                                                    u"EcrListeSMSCliquez"};

// A row with either flag set is a title row, which can be neither selected, renamed nor deleted.
bool EstModeleDeLaListeSMS(const TypeAffSMSType& L) { return !L.LigneCumul && !L.LigneCumulModele; }

} // namespace

TFicheListeSMS::TFicheListeSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TCadreListeModeles(AProprietaire, AMonde, KDescriptionListeSMS)
{
    // Created before the callbacks below, which use the table without testing it for null.
    FTableSMSTypeOV = FairePossede<TTableAffSMSTypeOV>(FMonde, FMonde);

    FListe->SurSelection = [this](TSXSkinListe*) { ListeSMSSurSelection(); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSMSSurRequeteSelection(C.Y); };
    // Ranks start at 1: with 5 extracted rows, 1 to 5 reach the table while 0 and 6 are refused.
    // The test for a positive rank precedes the cast, since 0 would pass the upper bound.
    const auto surModele = [this](int32_t ARow) {
        TypeAffSMSType L;
        const int32_t rang = RangDeLigne(ARow);
        return rang > 0 && uint32_t(rang) <= FTableSMSTypeOV->NombreExtraits()
               && FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) && EstModeleDeLaListeSMS(L);
    };
    FListe->SurRequeteModification = [this, surModele](TSXSkinListe*, const TListCoord& C) { return Droit() && surModele(C.Y); };
    FListe->SurRequeteSuppression = [this, surModele](TSXSkinListe*, const TListCoord& C) { return Droit() && surModele(C.Y); };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return Droit(); };
    FListe->SurTerminerEdition = [this](TOzMStringList*) { MontrerSelection(); };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    // Registration comes last, once the table and the callbacks are in place.
    FMonde.DefinirListeSMS(this);
}

TFicheListeSMS::~TFicheListeSMS()
{
    // The world drops its pointer first, so it cannot reach a list that is being taken apart.
    FMonde.DefinirListeSMS(nullptr);
    // The columns reach the table: they go with the list first.
    LibererListe();
}

bool TFicheListeSMS::Droit()
{
    // The list's request callbacks ask this again each time, whereas the columns keep the answer
    // read by InitialiserColonnes until that method runs again.
    return FMonde.DroitModeles() && !FMonde.Consultation();
}

// ---- building

TypeGenresIndividuMessage TFicheListeSMS::GenresDeLigne(int32_t ALigne) const
{
    // Any other index, such as 0, falls through to the full set. That set depends on the size of
    // the combo: with 4 entries it holds three kinds, with 2 entries only GIM_Enseignant.
    if (ALigne >= 1 && ALigne <= 3)
        return GenresDuFiltre(ALigne);
    // Every kind the combo offers.
    if (FCombo->count() > 2)
        return {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent};
    return {G::GIM_Enseignant};
}

void TFicheListeSMS::RemplirCombo()
{
    RemplirFiltre(Txt_(u"EcrListeSMSTousLesSMSTypes"), FMonde.FiltreSMSTypes());
}

void TFicheListeSMS::InitialiserListe()
{
    // An already filled combo is left alone, so initialising again does not fill it twice.
    if (FCombo->count() == 0)
        RemplirCombo();
    InitialiserColonnes();
    Reconstruire();
}

void TFicheListeSMS::InitialiserColonnes()
{
    // Read once so that the editing mode, the callbacks and the columns all follow the same
    // answer.
    const bool droit = Droit();
    AutoriserModification(droit, AvecMultiSelec);
    if (droit) {
        FListe->SurSuppression = [this](TSXSkinListe*) { SupprimerSMSType(); };
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffSMSType L;
            const int32_t rang = RangDeLigne(ARow);
            if (rang <= 0 || uint32_t(rang) > FTableSMSTypeOV->NombreExtraits()
                || !FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) || !EstModeleDeLaListeSMS(L))
                return {};
            return L.Libelle + QStringLiteral(" - ") + TTableAffSMSTypeOV::TexteGenre(L.GenreDestinataire);
        };
    } else {
        // An earlier pass made with the right may have installed these two, so they are cleared
        // explicitly.
        FListe->SurSuppression = nullptr;
        FListe->SurAccederInfoFantome = nullptr;
    }

    RefaireColonnes(droit, [this](TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, bool AEditable) -> Possede<TInfoColonne> {
        // Each column receives Montrer as a callback, through which it can have the rows rebuilt
        // and a given template selected.
        return FairePossede<TInfoColonneOVListeSMS>(*FTableSMSTypeOV, *FListe, FMonde, FMonde, AGenre, AInfos,
                                                    LargeurColonneSMSInitiale, AEditable,
                                                    [this](int32_t AGenreSMS, uint32_t ANumero) { Montrer(AGenreSMS, ANumero); });
    });
}

void TFicheListeSMS::Reconstruire()
{
    Montrer(FTableSMSTypeOV->GenreDestSelection(), FTableSMSTypeOV->NumeroSelection());
}

void TFicheListeSMS::Montrer(int32_t AGenre, uint32_t ANumero)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // Read before the table changes, to tell at the end whether the world must refresh.
    const uint32_t avant = NumeroSMSTypeSelectionne();
    // Deselecting and resizing the list could otherwise run ListeSMSSurSelection, which would read
    // an empty selection and clear the one held by the table.
    FSurRafraichissement = true;
    FListe->DeselectionnerLignes();
    // The kinds must be set before Construire, and the template looked up only after it, because
    // its rank depends on the rows just extracted.
    FTableSMSTypeOV->SetGenresExtraits(GenresDeLigne(FCombo->currentIndex()));
    FTableSMSTypeOV->Construire();
    // A template no longer shown is no longer selected.
    if (FTableSMSTypeOV->NumeroLigneExtraite(AGenre, ANumero) != 0)
        FTableSMSTypeOV->DefinirSelection(AGenre, ANumero);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
    FListe->InitialiserNombreLignes(int32_t(FTableSMSTypeOV->NombreExtraits()), 2);
    FSurRafraichissement = false;
    // Runs after the row count is set, since the rank it selects belongs to the new rows.
    MontrerSelection();
    AfficherInfos();
    if (NumeroSMSTypeSelectionne() != avant)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeSMS::MontrerSelection()
{
    // The former value is put back at the end rather than false, so a caller that had already
    // raised the flag keeps it raised.
    const bool avant = std::exchange(FSurRafraichissement, true);
    FListe->DeselectionnerLignes();
    if (const uint32_t rang = FTableSMSTypeOV->NumeroLigneExtraite(FTableSMSTypeOV->GenreDestSelection(),
                                                                     FTableSMSTypeOV->NumeroSelection());
        rang != 0 && FTableSMSTypeOV->NumeroSelection() != 0)
        FListe->AjouterSelection(rang);
    FListe->Liste()->update();
    FSurRafraichissement = avant;
}

void TFicheListeSMS::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_SMS)
        AppliquerCompositionListe(
            *FListe,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    setGeometry(ARect);
    const int32_t haut = DisposerEntete(ARect.width());
    // The list takes the height left under the header, never a negative one: a header of 40 in a
    // height of 30 gives 0.
    FListe->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeSMS::GetSelection()
{
    // The table is first brought in line with the list, so this getter can change the stored
    // selection. The result holds one number at most, and is empty when several rows are selected.
    LireSelection();
    TEMPLATE_ENSEMBLE<uint32_t> r;
    if (const uint32_t n = NumeroSMSTypeSelectionne(); n != 0)
        r.AffecterValeurs(std::vector<uint32_t>{n});
    return r;
}

void TFicheListeSMS::ToutSelectionner()
{
    // Title rows are added too, then removed by ListeSMSSurSelection. If two or more templates
    // remain, the table records no single selection.
    for (uint32_t r = 1; r <= FTableSMSTypeOV->NombreExtraits(); ++r)
        FListe->AjouterSelection(r);
    ListeSMSSurSelection();
    FListe->Liste()->update();
}

void TFicheListeSMS::AjouterCommandesMenu(TSXSkinPopupMenu& AMenu)
{
    QAction* supprimer = AMenu.addAction(Txt_(u"EcrListeSMSSupprimer"));
    // Passing this as context makes Qt drop the connection if the list is destroyed before the
    // menu action.
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerSMSType(); });
}

// ---- selection

uint32_t TFicheListeSMS::NumeroSMSTypeSelectionne() const
{
    return FTableSMSTypeOV ? FTableSMSTypeOV->NumeroSelection() : 0;
}

int32_t TFicheListeSMS::GenreSMSTypeSelectionne() const
{
    return FTableSMSTypeOV ? FTableSMSTypeOV->GenreDestSelection() : 0;
}

void TFicheListeSMS::LireSelection()
{
    TypeAffSMSType L;
    // Only a lone selected row counts: with 0 or 2 rows selected, ligne is 0 and the table's
    // selection is cleared.
    const uint32_t ligne = FListe->NombreLignesSelectionnees() == 1 ? FListe->LigneSelectionnee(1) : 0;
    if (ligne != 0 && FTableSMSTypeOV->TryGetSMSTypeDeLigne(ligne, L) && EstModeleDeLaListeSMS(L) && L.EstExtrait)
        FTableSMSTypeOV->DefinirSelection(L.GenreDestinataire, L.NumeroArticle);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
}

void TFicheListeSMS::ListeSMSSurSelection()
{
    if (FSurRafraichissement)
        return;
    const uint32_t avant = NumeroSMSTypeSelectionne();
    // Title rows never stay selected.
    for (int32_t i = FListe->NombreLignesSelectionnees(); i >= 1; --i) {
        // Positions are visited from the last to the first, so removing one does not shift those
        // still to be checked.
        const uint32_t ligne = FListe->LigneSelectionnee(i);
        TypeAffSMSType L;
        if (!FTableSMSTypeOV->TryGetSMSTypeDeLigne(ligne, L) || !EstModeleDeLaListeSMS(L))
            FListe->EnleverSelection(ligne);
    }
    LireSelection();
    AfficherInfos();
    if (NumeroSMSTypeSelectionne() != avant)
        FMonde.RafraichirAffichageCourant(false);
}

bool TFicheListeSMS::ListeSMSSurRequeteSelection(int32_t ARow)
{
    TypeAffSMSType L;
    const int32_t rang = RangDeLigne(ARow);
    // A row the table does not know is accepted; the refusals below concern title rows and
    // templates that the world no longer has.
    if (rang <= 0 || !FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L))
        return true;
    if (!EstModeleDeLaListeSMS(L))
        return false;
    if (!FMonde.SMSTypeExiste(L.NumeroArticle)) {
        SignalerModeleDisparu(FMonde);
        return false;
    }
    return true;
}

void TFicheListeSMS::FiltreChange()
{
    // Stored in the world before the rebuild, which itself reads the kinds from the combo's
    // current index.
    FMonde.DefinirFiltreSMSTypes(FCombo->currentIndex());
    // The selected template stays selected while its kind is still shown.
    Reconstruire();
}

void TFicheListeSMS::AfficherInfos()
{
    // Counts templates, not rows: 3 shown out of 12 gives "3 / 12", whatever the number of title
    // rows.
    FListe->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2").arg(FTableSMSTypeOV->NombreSMSTypeExtraits()).arg(FTableSMSTypeOV->NombreSMSTypeTotal()));
    FListe->LibelleSelection().SetCaption(QString::number(NumeroSMSTypeSelectionne() != 0 ? 1 : 0));
}

// ---- commands

void TFicheListeSMS::SupprimerSMSType()
{
    // Checked here as well because the menu command and SupprimerSelection arrive without passing
    // through the list's deletion request.
    if (!Droit())
        return;
    const uint32_t numero = NumeroSMSTypeSelectionne();
    if (numero == 0)
        return;
    // Held until return, because the steps after the deletion still use the list, the table and
    // the world.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (FTableSMSTypeOV->SuppressionSMSTypeDeDestinataireAvecNumero(GenreSMSTypeSelectionne(), numero)) {
        FListe->DeselectionnerLignes();
        // Cleared before Montrer, which then finds 0 both before and after and sends no refresh of
        // its own; only the call with true below goes out. When the deletion returns false, rows
        // and selection stay as they were.
        FTableSMSTypeOV->DefinirSelection(0, 0);
        Montrer(0, 0);
        FMonde.RafraichirAffichageCourant(true);
    }
}

} // namespace orv
