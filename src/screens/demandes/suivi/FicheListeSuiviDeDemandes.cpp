/*
 * Runs the follow-up list of requests by keeping three things in step: a table of sorted rows, the
 * visible list control, and the selection stored in the shared entry for this kind of list.
 * Building creates the table, sizes the list, then adds columns that hold references to both. User
 * selections go from the list to the table and are then published to the shared entry, the course
 * sheet and the display; selections set by the program go from the table to the list. A flag makes
 * the selection and sort handlers ignore events raised during a rebuild.
 */
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/reservations/DemandeReservation.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/commun/ListeEcranDemandes.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/lignes/SelectionEcranDemandes.h"
#include "screens/demandes/suivi/InfoColonneOVSuiviDeDemandes.h"
#include "screens/demandes/suivi/MondeSuiviDemandes.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneSuiviDeDemandes;

// The layout of the screen, in pixels.
struct TMiseEnPageSuivi
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
    // Every column is created with this width; AppliquerColonnes is called once they have all been
    // added.
    int32_t LargeurColonneInitiale = 10;
};

constexpr TMiseEnPageSuivi KPageSuivi;

// Returned by reference because the entry is both read and written: the selection lives there,
// outside the screen, and a newly built list takes it up again.
TypeInfosListe& EntreeSuivi()
{
    return InfosListes()[size_t(TypeGenreListe::GL_SuiviDeDemandes)];
}

// The columns in the order they are added: column, group (0: none), hint of the title.
struct TypeColonneSuiviAjoutee
{
    Col Genre;
    int32_t Groupe;
    const char16_t* Hint;
};
// The order here is the order in which columns are added to the list. The site entry is skipped
// when sites are not shown in lists.
constexpr TypeColonneSuiviAjoutee ColonnesSuiviAjoutees[] = {
    {Col::ColDateSD, 2, nullptr},
    {Col::ColDureeSD, 1, u"EcrListeCoursHintDuree"},
    {Col::ColPeriodeSD, 2, nullptr},
    {Col::ColCreneauSD, 1, nullptr},
    {Col::ColTypologieSD, 1, nullptr},
    {Col::ColDiplomeSD, 1, nullptr},
    {Col::ColMatiereSD, 1, nullptr},
    {Col::ColCapaciteSD, 2, nullptr},
    {Col::ColFamilleSD, 2, nullptr},
    {Col::ColSiteSD, 2, nullptr},
    {Col::ColSalleSD, 2, nullptr},
    {Col::ColCommentaireSD, 2, nullptr},
    {Col::ColValidationSD, 0, nullptr},
    {Col::ColDestinataireSD, 0, nullptr},
};

} // namespace

TFicheListeSuiviDeDemandes::TFicheListeSuiviDeDemandes(QWidget* AProprietaire, IMondeSuiviDemandes& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    // Declares this list as the current one; the destructor sets the kind back to GL_Aucune.
    DefinirGenreListeCourant(TypeGenreListe::GL_SuiviDeDemandes);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreSuiviDeDemandes"));
    FPanelTitre->SetCaption(Txt_(u"SupOngletDemandeHistorique"));

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("ListeSuiviDeDemandes"));
    PreparerListeDemandes(*FListe, KPageSuivi.HauteurLigne);
    BrancherListeDemandes(*FListe, *this);
    FListe->SurTerminerEdition = [this](TOzMStringList*) { PublierSelection(true); };
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)))
                               : QString();
    };
    FListe->SurAutoriserHint = [](TSXSkinListe*, int32_t, const QString&) { return false; };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { FMonde.EnregistrerColonnes(*FListe); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { FMonde.EnregistrerColonnes(*FListe); };
}

TFicheListeSuiviDeDemandes::~TFicheListeSuiviDeDemandes()
{
    FMonde.MasquerFicheCours();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

void TFicheListeSuiviDeDemandes::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeSuiviDeDemandes>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeSuiviDeDemandes::GardeVie()
{
    // A count of zero means that no counted reference holds the screen. Taking one here would make
    // its release the last, so an empty guard is returned instead.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

int32_t TFicheListeSuiviDeDemandes::RangDeLigne(int32_t ARow) const
{
    // Ranks start at 1: with two fixed rows, list row 2 gives 1 and row 5 gives 4. A heading row
    // gives 0 or less, which callers clamp to 0 before converting to unsigned, where -1 would
    // become 4294967295.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

TInfoColonneOVSuiviDeDemandes* TFicheListeSuiviDeDemandes::Colonne(TypeColonneSuiviDeDemandes AGenre) const
{
    TOzMStringList* grille = FListe->Liste();
    // The cast gives null when the grid returns no column or one of another class, so callers must
    // test the result, for instance for the site column.
    return dynamic_cast<TInfoColonneOVSuiviDeDemandes*>(grille->Colonne(grille->NumeroColonneParNom(NomColonneSuivi(AGenre))));
}

// ---- building

void TFicheListeSuiviDeDemandes::InitialiserListe()
{
    // While this is set, SurSelection and SurTrierColonnes return at once, so events raised by
    // resizing the list or adding columns cannot overwrite the stored selection or sort.
    FSurRafraichissement = true;
    // The table is created on the first call and reused afterwards. It must exist before
    // InitialiserColonnes, which dereferences it for each column.
    if (!FTableAffichage)
        FTableAffichage = FairePossede<TAffichageListeSuiviDeDemandes>(
            TBaseSuiviDemandes{FMonde.Demandes(), [this](uint32_t ADemande) { return FMonde.DansMesDemandesExtraites(ADemande); }},
            FMonde.Textes(), FMonde.ColonneTri(), FMonde.ColonnesVisibles());
    FTableAffichage->Initialiser(FMonde.MesDemandes());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    InitialiserColonnes();
    const std::vector<uint32_t> selection = EntreeSuivi().Selection.CopierVersTableau();
    // The selection is restored by request number, since ranks may differ after the rows were read
    // and sorted again.
    FTableAffichage->SetSelectionSelonDemandes(selection);
    MettreAJourSelection(false);
    FSurRafraichissement = false;
    FMonde.ChargerFicheCours(CoursDesDemandes(selection));
    FMonde.MontrerFicheCours();
}

void TFicheListeSuiviDeDemandes::InitialiserColonnes()
{
    // Only the profile's administrator, outside consultation, may drag rows out; nothing is
    // deleted from the follow-up whoever asks.
    const bool administrateur = FMonde.Acces() != TypeAcces::Consultation && FMonde.EstAdministrateurDuProfil();
    TOzMStringList* grille = FListe->Liste();
    TOzMOptions options = grille->OzMOptions() & ~AvecSuppression;
    if (administrateur)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    FListe->SurSuppression = nullptr;
    if (administrateur)
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeSuiviDeDemandes L;
            // The table may be absent, or the rank may match no row; both give an empty text.
            if (!FTableAffichage || !FTableAffichage->GetIndexTri(uint32_t(std::max(0, RangDeLigne(ARow))), L))
                return {};
            return L.StrCreneau;
        };
    else
        FListe->SurAccederInfoFantome = nullptr;

    // Held in a local until the method returns, so it is released only after the columns are added
    // and the sort is set.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    const bool avecSite = FMonde.AvecColonneSite();
    for (const TypeColonneSuiviAjoutee& c : ColonnesSuiviAjoutees) {
        if (c.Genre == Col::ColSiteSD && !avecSite)
            continue;
        TypeInfosColonne infos;
        infos.Liste = TypeEnumereListe::ListeAffichageSuiviDeDemandes;
        infos.NomColonne = NomColonneSuivi(c.Genre);
        // The catalogue's titles of the column, in the current language.
        (void)TitresColonneParNom(infos.NomColonne, infos);
        FListe->AjouterColonne(FairePossede<TInfoColonneOVSuiviDeDemandes>(TParametresColonneSuivi{
            *FTableAffichage, *FListe, FMonde, c.Genre, infos, KPageSuivi.LargeurColonneInitiale,
            c.Hint ? Txt_(c.Hint) : QString(), c.Groupe}));
    }
    MettreAJourColonnesListe();
    FListe->SetNombreTris(0);
    // This must follow MettreAJourColonnesListe, which may have replaced a hidden sort column by
    // the date; the setting read here is then the corrected one.
    FListe->DefinirColonneTri(1, NomColonneSuivi(FMonde.ColonneTri()));
    FListe->SetNombreTris(1);
}

void TFicheListeSuiviDeDemandes::MettreAJourColonnesListe()
{
    FMonde.AppliquerColonnes(*FListe);
    const TEnsembleColonnesLignes visibles = FMonde.ColonnesVisibles();
    // A sort column the user hid gives way to the date.
    if (!visibles.Contient(FMonde.ColonneTri())) {
        // The replacement goes to the user's setting, the table and the list heading alike;
        // missing one would leave the shown sort mark and the real row order in disagreement.
        FMonde.DefinirColonneTri(Col::ColDateSD);
        if (FTableAffichage)
            FTableAffichage->SetColTri(Col::ColDateSD);
        FListe->DefinirColonneTri(1, NomColonneSuivi(Col::ColDateSD));
    }
    if (FTableAffichage)
        FTableAffichage->SetColSuiviDeDemandesVisibles(visibles);
}

// ---- refreshing

void TFicheListeSuiviDeDemandes::ActualiserListeSuivi(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    // Kept until the end because publishing the selection can refresh the current display, which
    // may let go of this screen while the method is still running.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    FTableAffichage->Initialiser(FMonde.MesDemandes());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // Initialiser has just read the rows again, so the table's selection is set anew from the
    // shared entry before it is shown in the list.
    FTableAffichage->SetSelectionSelonDemandes(EntreeSuivi().Selection.CopierVersTableau());
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

void TFicheListeSuiviDeDemandes::MettreAJourLignes()
{
    if (!FTableAffichage)
        return;
    // Lighter than ActualiserListeSuivi: only the selected requests are handed over for updating.
    // The row count is still set again, as an updated request may enter or leave the visible rows.
    FTableAffichage->MettreAJourLignes(EntreeSuivi().Selection.CopierVersTableau());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeSuiviDeDemandes::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), KPageSuivi.HauteurTitre);
    FMonde.AppliquerColonnes(*FListe);
    const int32_t haut = KPageSuivi.HauteurTitre + KPageSuivi.EcartTitre;
    // The title and the gap take 22 + 6 = 28 pixels: a height of 500 leaves 472 for the list, and
    // a height under 28 gives 0 instead of a negative size.
    FListe->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeSuiviDeDemandes::GetSelection()
{
    if (!FTableAffichage)
        return {};
    return EnsembleDemandes(FTableAffichage->GetDemandesSelectionnees());
}

void TFicheListeSuiviDeDemandes::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    ReprendreSelectionDemandes(*FListe, *FTableAffichage, ASelection.CopierVersTableau());
    // Passing false publishes the selection without asking the current display to refresh, unlike
    // a selection made by the user.
    MettreAJourSelection(false);
}

void TFicheListeSuiviDeDemandes::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    SelectionnerToutesLignes(*FListe, *FTableAffichage);
    // Takes the same path as a user's selection, so selecting everything also publishes and
    // refreshes, and does nothing during a rebuild.
    SurSelection();
}

void TFicheListeSuiviDeDemandes::CreerDefautPopupListe()
{
    FListe->AjouterMenuGeneral({4});
}

// ---- selection

void TFicheListeSuiviDeDemandes::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    // Goes from the table to the list, the opposite of SurSelection, which reads the list into the
    // table. Mixing up the two would overwrite the newer selection with the older one.
    MontrerSelectionTable(*FListe, *FTableAffichage);
    PublierSelection(AGererSelection);
}

std::vector<uint32_t> TFicheListeSuiviDeDemandes::CoursDesDemandes(const std::vector<uint32_t>& ADemandes) const
{
    return CoursDesDemandesExistantes(*FMonde.Demandes(), ADemandes);
}

void TFicheListeSuiviDeDemandes::PublierSelection(bool ARafraichir)
{
    if (!FTableAffichage)
        return;
    // The shared entry is written first, so that code run by the refresh below already finds the
    // new selection there. The numbers returned also serve to load the course sheet before it is
    // shown.
    const std::vector<uint32_t> demandes = PublierDemandesSelectionnees(EntreeSuivi(), *FTableAffichage);
    FMonde.ChargerFicheCours(CoursDesDemandes(demandes));
    if (ARafraichir)
        FMonde.RafraichirAffichageCourant(false);
    FMonde.MontrerFicheCours();
    SurAfficherInfos();
}

void TFicheListeSuiviDeDemandes::SurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    PrendreSelectionListe(*FListe, *FTableAffichage);
    PublierSelection(true);
}

bool TFicheListeSuiviDeDemandes::SurRequeteSelection(int32_t ARow)
{
    if (!FTableAffichage)
        return true;
    const uint32_t demande = FTableAffichage->NumeroDuRang(uint32_t(std::max(0, RangDeLigne(ARow))));
    // The selection is accepted when the row carries no request or when its request still exists.
    // False is returned only for a request that has disappeared, after an alert and a rebuild of
    // the list.
    if (demande == 0 || FMonde.Demandes()->Existe(demande))
        return true;
    // Taken before the alert, because the box processes events during which the screen could lose
    // its last reference.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
    ActualiserListeSuivi(true);
    return false;
}

void TFicheListeSuiviDeDemandes::SurMouseUp()
{
    const std::vector<uint32_t> selection = EntreeSuivi().Selection.CopierVersTableau();
    if (DemandesToutesPresentes(*FMonde.Demandes(), selection))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The message speaks of a single item, so it is shown only for a selection of one. If one
    // request out of three has vanished, the list is rebuilt without any message.
    if (selection.size() == 1)
        FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
    ActualiserListeSuivi(true);
}

void TFicheListeSuiviDeDemandes::SurTrierColonnes()
{
    (void)TerminerSaisieDynamique(false);
    if (FSurRafraichissement || !FTableAffichage)
        return;
    Col colonne = Col::ColBidonSD;
    // A sort column whose name is not recognised leaves the table and the stored setting as they
    // were.
    if (!ColonneSuiviDeNom(FListe->NomColonneTri(1), colonne))
        return;
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    // Sorting moves the selected requests to other ranks, so the selection is shown again from the
    // table, without refreshing the display.
    MettreAJourSelection(false);
}

void TFicheListeSuiviDeDemandes::SurAfficherInfos()
{
    FPanelTitre->SetCaption(Txt_(u"SupOngletDemandeHistorique"));
    if (!FTableAffichage)
        return;
    // Shows the visible rows over the total, for example "12 / 40" when 12 of 40 requests are
    // displayed.
    FListe->LibelleExtraction().SetCaption(QString::number(FTableAffichage->NombreArticlesVisibles())
                                           + QStringLiteral(" / ")
                                           + QString::number(FTableAffichage->NombreExtraitEtNonExtrait()));
}

void TFicheListeSuiviDeDemandes::BoutonColonnesClick()
{
    // A true result from ending the current input abandons the click: the customisation dialog
    // does not open.
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    // The user may just have hidden the sort column, so the columns are applied again and the
    // fallback to the date gets its chance.
    MettreAJourColonnesListe();
}

} // namespace orv
