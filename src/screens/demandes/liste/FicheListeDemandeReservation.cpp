/*
 * Runs the booking-request list screen by keeping three things in step: the skinned list, the row
 * table and the selection stored in the user's list entry. The constructor builds the controls and
 * handlers, and InitialiserListe creates the table, so code that may run earlier tests
 * FTableAffichage. A user's selection goes from the list to the table and then to the entry; a
 * rebuild reads the entry back into the table and the list. FSurRafraichissement silences the
 * selection and sort handlers during a rebuild. Settings, course sheet and dialogs go through
 * FMonde, and handlers that show a box first hold a GardeVie reference.
 */
#include "screens/demandes/liste/FicheListeDemandeReservation.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/Skinnable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/reservations/DemandeReservation.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/commun/ListeEcranDemandes.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/SelectionEcranDemandes.h"
#include "screens/demandes/liste/InfoColonneOVDemandeReservation.h"
#include "screens/demandes/liste/MondeListeDemandes.h"
#include "screens/dialogues/ControleNomme.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;

// With the gap below, the list starts 22 + 6 = 28 pixels from the top.
constexpr int32_t HauteurTitreDemandes = 22;
constexpr int32_t EcartTitreDemandes = 6;
// The state boxes' text colour, as stored (0x00BBGGRR): white.
constexpr int32_t CouleurCasesEtat = 0x00FFFFFF;
constexpr int32_t HauteurLigneDemandes = 19;
constexpr int32_t LargeurColonneDemandeInitiale = 10;
// The state boxes in the title: the first at 180 pixels, each 10 pixels after the previous
// one; they are shown only when 50 pixels remain after the last.
constexpr int32_t GaucheCasesEtat = 180;
constexpr int32_t EcartCasesEtat = 10;
constexpr int32_t MargeDroiteCasesEtat = 50;

// Returned by reference: PublierSelection writes the selection through it, and the rebuilds read
// it back.
TypeInfosListe& EntreeDemandes()
{
    return InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)];
}

// The columns in the order they are added: column, editable unless consultation, group, hint
// of the title.
struct TypeColonneAjoutee
{
    Col Genre;
    bool Editable;
    int32_t Groupe;
    // A dictionary key, not the text; null for no hint. It is translated when the columns are
    // added, so the hint follows the language in use then.
    const char16_t* Hint;
};
// ColBidonDR has no row here, so it never becomes a column; ColSiteDR is skipped when FMonde wants
// no site column.
constexpr TypeColonneAjoutee ColonnesAjoutees[] = {
    {Col::ColDateDR, false, 1, nullptr},
    {Col::ColEnseignantDR, false, 1, nullptr},
    {Col::ColDureeDR, false, 3, u"EcrListeCoursHintDuree"},
    {Col::ColPlaceDR, false, 3, nullptr},
    {Col::ColTypologieDR, false, 3, nullptr},
    {Col::ColDiplomeDR, false, 3, nullptr},
    {Col::ColMatiereDR, false, 3, nullptr},
    {Col::ColCapaciteDR, false, 1, nullptr},
    {Col::ColFamilleDR, false, 1, nullptr},
    {Col::ColSiteDR, false, 1, nullptr},
    {Col::ColCalendrierEtPeriodeDR, false, 1, nullptr},
    {Col::ColSalleDR, false, 1, nullptr},
    {Col::ColCompareSalleDR, false, 2, u"EcrListeDemandeHintComparaison"},
    {Col::ColSalleAffecteesDR, false, 2, nullptr},
    {Col::ColDestinataireDR, true, 2, nullptr},
    {Col::ColEtatDR, true, 2, nullptr},
    {Col::ColDateTraitement, true, 2, nullptr},
    {Col::ColTraiterPar, true, 2, nullptr},
    {Col::ColCommentaireDemandeur, false, 1, nullptr},
    {Col::ColMotifTransfert, false, 2, nullptr},
    {Col::ColTransfererPar, false, 2, nullptr},
};

} // namespace

// No table exists at this point, which is why the list's handlers below test FTableAffichage
// before they read it.
TFicheListeDemandeReservation::TFicheListeDemandeReservation(QWidget* AProprietaire, IMondeListeDemandes& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_DemandeReservation);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreDemandeReservation"));
    FPanelTitre->SetCaption(Txt_(u"SupConstDemandeReservation"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFicheDemandeReservation"));
    FPanelTitre->SetBouton(EnumBoutonTitre::Aide, true);
    FPanelTitre->SetBouton(EnumBoutonTitre::Configuration, true);
    FPanelTitre->SetHintBouton(EnumBoutonTitre::Configuration, Txt_(u"EcrParametresDemandeReservationTitre"));
    FPanelTitre->SetSurClic(EnumBoutonTitre::Configuration, [this] { BoutonConfigurationClick(); });

    const auto creerCase = [this](const char* ANom, E AEtat) {
        auto* c = ControleNomme<TSXSkinCheckBox>(FPanelTitre, ANom); // owned by the title
        // White on the title's own background, in their own font rather than the skin's (which
        // would bring its colour back).
        c->SetTransparent(true);
        c->SXSkinInformations().SetUseSkinFont(false);
        c->SetCouleurPolice(CouleurCasesEtat);
        // The state is captured by value because the handler runs long after creerCase has
        // returned.
        c->OnClick = [this, AEtat](TSXCustomCBRB& ACase) { CaseEtatClick(AEtat, ACase.Checked()); };
        return c;
    };
    FCases.Validees = creerCase("SXSkinCheckBox1Validees", E::tdrDemandeValidee);
    FCases.Annulees = creerCase("SXSkinCheckBox2Annulees", E::tdrDemandeAnnulee);
    FCases.EnAttente = creerCase("SXSkinCheckBox4EnAttente", E::tdrDemandeAttente);
    FCases.Refusees = creerCase("SXSkinCheckBox5Refusee", E::tdrDemandeRefusee);

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("ListeDemandeReservation"));
    PreparerListeDemandes(*FListe, HauteurLigneDemandes);
    BrancherListeDemandes(*FListe, *this);
    // Access is read again at each request, whereas the editable flag of a column is fixed when
    // InitialiserColonnes adds it.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) {
        return FMonde.Acces() != TypeAcces::Consultation;
    };
    // The edit may have changed which rows are shown, so the row count is given again.
    // PublierSelection tests the table itself; the count needs its own test.
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        PublierSelection(true);
        if (FTableAffichage)
            FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    };
    // The row is signed and the table takes an unsigned rank: without the clamp, -1 would become
    // 4294967295. The same holds for the other clamped ranks.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)))
                               : QString();
    };
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        return FTableAffichage && FTableAffichage->AutoriserHint(ANomCol, uint32_t(std::max(0, ALigne)));
    };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { FMonde.EnregistrerColonnes(*FListe); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        FMonde.EnregistrerLargeurColonne(*FListe, ANumero);
    };
    FListe->SurSauverPointeurs = [this](TSXSkinListe*) { FMonde.SauverArticlesCourants(); };
    FListe->SurRestaurerPointeurs = [this](TSXSkinListe*) { FMonde.RestaurerArticlesCourants(); };
}

TFicheListeDemandeReservation::~TFicheListeDemandeReservation()
{
    FMonde.MasquerFicheCours();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // Members are destroyed only after this body, and Qt deletes child widgets later still, in the
    // base destructor. Left to its parent, the list would outlive FTableAffichage, and its columns
    // would reach a table already gone.
    liste.reset();
}

void TFicheListeDemandeReservation::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeDemandeReservation>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeDemandeReservation::GardeVie()
{
    // With a count of 0 nobody holds the screen by reference; taking one and dropping it would
    // bring the count back to 0, so an empty pointer is returned instead.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

int32_t TFicheListeDemandeReservation::RangDeLigne(int32_t ARow) const
{
    // With one fixed row, grid row 1 gives rank 1 and the title row gives 0. With two, row 0 gives
    // -1, hence the clamp in the callers.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

TSXSkinCheckBox* TFicheListeDemandeReservation::CaseEtat(TypeEtatDemandeReservation AEtat) const
{
    return FCases.Case(AEtat);
}

TInfoColonneOVDemandeReservation* TFicheListeDemandeReservation::Colonne(TypeColonneDemandeReservation AGenre) const
{
    TOzMStringList* grille = FListe->Liste();
    // Null when the grid gives no column or one of another class, so a caller must test the
    // result.
    return dynamic_cast<TInfoColonneOVDemandeReservation*>(grille->Colonne(grille->NumeroColonneParNom(NomColonneDemande(AGenre))));
}

// The connected user in the form the table expects, passed to Initialiser beside the recipient
// filter.
TypeAdministre TFicheListeDemandeReservation::Destinataire() const
{
    return TypeAdministre{TypeGenreAdministre::User, FMonde.CopieUtilisateurConnecte()};
}

// ---- building

void TFicheListeDemandeReservation::InitialiserListe()
{
    // While this is set, SurSelection and SurTrierColonnes return at once; otherwise filling the
    // list could overwrite the stored selection before it has been restored.
    FSurRafraichissement = true;
    // Created once and kept by later calls. It must exist before InitialiserColonnes, since
    // AjouterColonne dereferences it.
    if (!FTableAffichage)
        FTableAffichage = FairePossede<TAffichageListeDemandeReservation>(FMonde.BaseTable(), FMonde.Textes(),
                                                                          FMonde.ColonneTri(), FMonde.ColonnesVisibles());
    CocherCases();
    FTableAffichage->Initialiser(FMonde.EtatsAffiches(), FMonde.AffichageDestinataire(), Destinataire(), false);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    InitialiserColonnes();
    // Copied now because MettreAJourSelection rewrites the entry with what the table has selected.
    const std::vector<uint32_t> selection = EntreeDemandes().Selection.CopierVersTableau();
    FTableAffichage->SetSelectionSelonDemandes(selection);
    MettreAJourSelection(false);
    FSurRafraichissement = false;
    // Loaded from the selection as it was read above, less the requests that no longer exist, in
    // place of what PublierSelection has just loaded.
    FMonde.ChargerFicheCours(CoursDesDemandes(selection));
    FMonde.MontrerFicheCours();
}

void TFicheListeDemandeReservation::AjouterColonne(TypeColonneDemandeReservation AGenre, bool AEditable, int32_t AGroupe,
                                                   const QString& AHint)
{
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageDemandeReservation;
    infos.NomColonne = NomColonneDemande(AGenre);
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    // The callback lets a column have rows refreshed after it changed their requests. It may hold
    // this, because the columns go with the list in the destructor.
    FListe->AjouterColonne(FairePossede<TInfoColonneOVDemandeReservation>(TParametresColonneDemande{
        {*FTableAffichage, *FListe, FMonde, AGenre, infos, LargeurColonneDemandeInitiale, AHint, AGroupe}, AEditable,
        [this](const std::vector<uint32_t>& ADemandes) { MettreAJourLignesDe(ADemandes, true); }}));
}

void TFicheListeDemandeReservation::InitialiserColonnes()
{
    // Only the profile's administrator, outside consultation, deletes requests or drags them out.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    const bool suppression = !consultation && FMonde.EstAdministrateurDuProfil();
    TOzMStringList* grille = FListe->Liste();
    // The option is cleared first and set again only when deletion is allowed, so a later call can
    // also withdraw it.
    TOzMOptions options = grille->OzMOptions() & ~AvecSuppression;
    if (suppression)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    if (suppression) {
        FListe->SurSuppression = [this](TSXSkinListe*) { SupprimerDemandesSelectionnees(); };
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeDemandeReservation L;
            // The grid row becomes a rank, then a table row, whose request number gives the slot
            // text. A rank the table refuses gives an empty text.
            if (!FTableAffichage || !FTableAffichage->GetIndexTri(uint32_t(std::max(0, RangDeLigne(ARow))), L))
                return {};
            return FMonde.Textes().CreneauDemande(L.Numero);
        };
    } else {
        // Handlers set by an earlier call must go too, or deletion would stay wired after the
        // right to it was lost.
        FListe->SurSuppression = nullptr;
        FListe->SurAccederInfoFantome = nullptr;
    }
    PlacerCases();

    // Held until the method ends, so that whatever its release restores comes after the columns
    // and the sort are in place.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    const bool avecSite = FMonde.AvecColonneSite();
    for (const TypeColonneAjoutee& c : ColonnesAjoutees)
        if (c.Genre != Col::ColSiteDR || avecSite)
            AjouterColonne(c.Genre, c.Editable && !consultation, c.Groupe, c.Hint ? Txt_(c.Hint) : QString());
    // Must come before the sort is set: it may replace a hidden sort column, and the ColonneTri
    // read just below is then the replacement.
    MettreAJourColonnesListe(false);
    FListe->SetNombreTris(0);
    FListe->DefinirColonneTri(1, NomColonneDemande(FMonde.ColonneTri()));
    FListe->SetNombreTris(1);
}

void TFicheListeDemandeReservation::PlacerCases()
{
    int32_t gauche = GaucheCasesEtat;
    const std::pair<TSXSkinCheckBox*, const char16_t*> cases[] = {
        {FCases.Validees, u"EcrListeDemandeReservationValidee"},
        {FCases.Annulees, u"EcrListeDemandeReservationAnnulee"},
        {FCases.EnAttente, u"EcrListeDemandeReservationEnAttente"},
        {FCases.Refusees, u"EcrListeDemandeReservationEnAttenteRefusee"}};
    for (const auto& [c, cle] : cases) {
        c->SetCaption(Txt_(cle));
        // The width follows the translated caption, plus 24 pixels. A 60-pixel caption gives 84,
        // so the second box starts at 180 + 84 + 10 = 274.
        const int32_t largeur = c->fontMetrics().horizontalAdvance(c->Caption()) + 24;
        c->setGeometry(gauche, 2, largeur, HauteurTitreDemandes - 4);
        gauche += largeur + EcartCasesEtat;
    }
}

void TFicheListeDemandeReservation::CocherCases()
{
    FCases.Cocher(FMonde.EtatsAffiches());
}

void TFicheListeDemandeReservation::MettreAJourColonnesListe(bool AUniquementLeTri)
{
    // With AUniquementLeTri the list's columns are left alone, but both sort columns are still
    // checked against the visible ones.
    if (!AUniquementLeTri)
        FMonde.AppliquerColonnes(*FListe);
    const TEnsembleColonnesLignes visibles = FMonde.ColonnesVisibles();
    // A sort column the user hid gives way to the requester's.
    if (!visibles.Contient(FMonde.ColonneTri())) {
        // The sort column is held in three places, FMonde, the table and the list; all must change
        // together or the title would show another sort than the rows have.
        FMonde.DefinirColonneTri(Col::ColEnseignantDR);
        if (FTableAffichage)
            FTableAffichage->SetColTri(Col::ColEnseignantDR);
        FListe->DefinirColonneTri(1, NomColonneDemande(Col::ColEnseignantDR));
    }
    // The print sort is a separate setting with the same fallback; it touches neither the table
    // nor the list.
    if (!visibles.Contient(FMonde.ColonneTriImpression()))
        FMonde.DefinirColonneTriImpression(Col::ColEnseignantDR);
    if (FTableAffichage)
        FTableAffichage->SetColDemandesReservationsVisibles(visibles);
}

// ---- refreshing

void TFicheListeDemandeReservation::ActualiserListeDemandes(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    // Held to the end, since publishing the selection may refresh the current display and so
    // release this screen.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    CocherCases();
    FTableAffichage->Initialiser(FMonde.EtatsAffiches(), FMonde.AffichageDestinataire(), Destinataire(), false);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // Initialiser has just rebuilt the rows, so the selection comes from the user's entry, by
    // request number, not from the former ranks.
    FTableAffichage->SetSelectionSelonDemandes(EntreeDemandes().Selection.CopierVersTableau());
    // Lowered before publishing, so that the handlers work again when the display is refreshed.
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

void TFicheListeDemandeReservation::MettreAJourLignes()
{
    // Only the requests selected in the entry are brought up to date, not the whole list.
    MettreAJourLignesDe(EntreeDemandes().Selection.CopierVersTableau(), true);
}

void TFicheListeDemandeReservation::MettreAJourLignesDe(const std::vector<uint32_t>& ADemandes,
                                                        bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ADemandes);
    // Read after the update, which may change how many rows are visible; the selection is then
    // shown on the new ranks.
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
}

void TFicheListeDemandeReservation::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitreDemandes);
    // The boxes are shown or hidden together, judged by the last one as PlacerCases put it. If it
    // ends at pixel 560, the width must exceed 610.
    const bool cases = FCases.Refusees->geometry().right() + MargeDroiteCasesEtat < ARect.width();
    for (TSXSkinCheckBox* c : {FCases.Validees, FCases.Annulees, FCases.EnAttente, FCases.Refusees})
        c->setVisible(cases);
    FMonde.AppliquerColonnes(*FListe);
    const int32_t haut = HauteurTitreDemandes + EcartTitreDemandes;
    // A height of 300 leaves 272 for the list; below 28 the result is held at 0 instead of going
    // negative.
    FListe->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeDemandeReservation::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // Not a plain read: the selected rows are refreshed first, then the selection is read again,
    // so the set returned is what the table still selects after the update.
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetDemandesSelectionnees());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    return EnsembleDemandes(FTableAffichage->GetDemandesSelectionnees());
}

void TFicheListeDemandeReservation::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    ReprendreSelectionDemandes(*FListe, *FTableAffichage, ASelection.CopierVersTableau());
    // Writes the entry and the course sheet without refreshing the current display.
    MettreAJourSelection(false);
}

void TFicheListeDemandeReservation::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    // This fills only the list's selection; SurSelection then carries it to the table and the
    // entry, as it does for a selection made by the user.
    SelectionnerToutesLignes(*FListe, *FTableAffichage);
    SurSelection();
}

void TFicheListeDemandeReservation::CreerDefautPopupListe()
{
    FListe->AjouterMenuGeneral({4});
}

// ---- selection

void TFicheListeDemandeReservation::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    // The table is the reference here: the list is redrawn from it, then the same selection is
    // published.
    MontrerSelectionTable(*FListe, *FTableAffichage);
    PublierSelection(AGererSelection);
}

std::vector<uint32_t> TFicheListeDemandeReservation::CoursDesDemandes(const std::vector<uint32_t>& ADemandes) const
{
    return CoursDesDemandesExistantes(*FMonde.BaseTable().Demandes, ADemandes);
}

void TFicheListeDemandeReservation::PublierSelection(bool ARafraichir)
{
    if (!FTableAffichage)
        return;
    // The entry is written before anything else, because a refresh that leads back to
    // ActualiserListeDemandes reads the selection from it.
    const std::vector<uint32_t> demandes = PublierDemandesSelectionnees(EntreeDemandes(), *FTableAffichage);
    // Loaded before the refresh and shown after it. Requests deleted meanwhile are left out of the
    // course query, though they stay in the entry until the rows are updated.
    FMonde.ChargerFicheCours(CoursDesDemandes(demandes));
    if (ARafraichir)
        FMonde.RafraichirAffichageCourant(false);
    FMonde.MontrerFicheCours();
    SurAfficherInfos();
}

void TFicheListeDemandeReservation::SurSelection()
{
    // Changes made during a rebuild come from the code, not the user, and must not be published.
    if (FSurRafraichissement || !FTableAffichage)
        return;
    PrendreSelectionListe(*FListe, *FTableAffichage);
    PublierSelection(true);
}

bool TFicheListeDemandeReservation::SurRequeteSelection(int32_t ARow)
{
    if (!FTableAffichage)
        return true;
    const uint32_t demande = FTableAffichage->NumeroDuRang(uint32_t(std::max(0, RangDeLigne(ARow))));
    // A row without a request (number 0) is let through, as is a request that still exists; only a
    // vanished one goes further.
    if (demande == 0 || FMonde.BaseTable().Demandes->Existe(demande))
        return true;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
    ActualiserListeDemandes(true);
    // Refused because the list has just been rebuilt: the row asked for may now hold another
    // request.
    return false;
}

void TFicheListeDemandeReservation::SurMouseUp()
{
    const std::vector<uint32_t> selection = EntreeDemandes().Selection.CopierVersTableau();
    // An empty selection counts as all present and ends here.
    if (DemandesToutesPresentes(*FMonde.BaseTable().Demandes, selection))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The alert speaks of one article, so it is shown for a single selected request; with several,
    // the list is rebuilt without a word.
    if (selection.size() == 1)
        FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
    ActualiserListeDemandes(true);
}

void TFicheListeDemandeReservation::SurTrierColonnes()
{
    (void)TerminerSaisieDynamique(false);
    if (FSurRafraichissement || !FTableAffichage)
        return;
    Col colonne = Col::ColBidonDR;
    // A title whose name is no known column leaves the sort as it was.
    if (!ColonneDemandeDeNom(FListe->NomColonneTri(1), colonne))
        return;
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    // Sorting moves the selected requests to other ranks, from 2 to 7 for instance, so the list's
    // selection is drawn again from the table.
    MettreAJourSelection(false);
}

void TFicheListeDemandeReservation::SurAfficherInfos()
{
    FPanelTitre->SetCaption(Txt_(u"SupConstDemandeReservation"));
    if (!FTableAffichage)
        return;
    // Rows shown, then rows in all: 12 shown of 40 reads "12 / 40".
    FListe->LibelleExtraction().SetCaption(QString::number(FTableAffichage->NombreArticlesVisibles())
                                           + QStringLiteral(" / ")
                                           + QString::number(FTableAffichage->NombreExtraitEtNonExtrait()));
}

// ---- deletion, filters and columns

void TFicheListeDemandeReservation::SupprimerDemandesSelectionnees()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // A copy, so the numbers are still at hand after the deletion, when their rows have to be
    // updated.
    const std::vector<uint32_t> demandes = EntreeDemandes().Selection.CopierVersTableau();
    if (demandes.empty())
        return;
    // When FMonde answers false, the rows and the selection stay untouched.
    if (FMonde.SupprimerDemandes(demandes))
        MettreAJourLignesDe(demandes, true);
}

void TFicheListeDemandeReservation::CaseEtatClick(TypeEtatDemandeReservation AEtat, bool ACoche)
{
    // Starts from the stored states and changes only the one clicked, so the other boxes keep
    // their effect.
    TypeEnsembleEtatDemandeReservation etats = FMonde.EtatsAffiches();
    if (ACoche)
        etats.Inclure(AEtat);
    else
        etats.Exclure(AEtat);
    // Stored first, because ActualiserListeDemandes reads the states back from FMonde, both for
    // the boxes and for the rows.
    FMonde.DefinirEtatsAffiches(etats);
    ActualiserListeDemandes(true);
}

void TFicheListeDemandeReservation::BoutonConfigurationClick()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeEnsembleEtatDemandeReservation etats = FMonde.EtatsAffiches();
    TypeAffichageDestinataireDemandeReservation destinataire = FMonde.AffichageDestinataire();
    // The two locals take the current filter into the dialog and bring the chosen one back.
    FMonde.EditerFiltre(etats, destinataire);
    // Whatever closed the dialog, its values are the user's.
    FMonde.DefinirEtatsAffiches(etats);
    FMonde.DefinirAffichageDestinataire(destinataire);
    ActualiserListeDemandes(true);
}

void TFicheListeDemandeReservation::BoutonColonnesClick()
{
    // A true result ends the click here, before the column dialog opens.
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    // The full update is needed, not the sort alone: the user may have hidden the sort column,
    // which then gives way to the requester's.
    MettreAJourColonnesListe(false);
}

} // namespace orv
