/*
 * Turns a list of request numbers into sorted, displayable rows for the follow-up of the user's
 * own requests. Initialiser keeps the numbers in FDemandes, RemplirLignes makes a row for those in
 * the user's extraction, and CalculerColonne then works in two modes: the sort key alone when a
 * row enters the index, the cell texts when it is read. A row has a single text key, CleTri, which
 * belongs to the current sort column, so SetColTri has to compute it again for each row.
 * Comparison and keyboard search both rely on that same key or on the raw values beside it.
 */
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"

#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/lignes/CellulesDemandes.h"


#include <algorithm>

namespace orv {

namespace {

using ColSD = TypeColonneSuiviDeDemandes;
using E = TypeEtatDemandeReservation;

// The columns sorted on the collation key CleTri. This list has to agree with the cases of
// CalculerColonne that set cle and with the default branch of CompareIndexTriSelonColonne: a text
// column left out here would get no key and its rows would compare equal.
bool EstColonneTexteSuivi(ColSD AColonne)
{
    switch (AColonne) {
    case ColSD::ColTypologieSD:
    case ColSD::ColDiplomeSD:
    case ColSD::ColMatiereSD:
    case ColSD::ColFamilleSD:
    case ColSD::ColSiteSD:
    case ColSD::ColSalleSD:
    case ColSD::ColCommentaireSD:
    case ColSD::ColValidationSD:
    case ColSD::ColDestinataireSD:
        return true;
    default:
        return false;
    }
}

} // namespace

// The base class is initialised before the members, so ABase.Demandes is read before ABase is
// moved into FBase.
TAffichageListeSuiviDeDemandes::TAffichageListeSuiviDeDemandes(TBaseSuiviDemandes ABase, ITextesListeDemandes& ATextes,
                                                               C AColTri, const TEnsembleColonnesLignes& AColonnesVisibles)
    : TMere(ABase.Demandes, AColTri, ColSD::ColBidonSD, AColonnesVisibles, NombreColonnesSuiviDeDemandes), FBase(std::move(ABase)),
      FTextes(ATextes)
{
}

// With no extraction function set, no request counts as the user's own and the filling makes no
// rows.
bool TAffichageListeSuiviDeDemandes::EstMienne(uint32_t ANumero) const
{
    return FBase.DansMesDemandesExtraites && FBase.DansMesDemandesExtraites(ANumero);
}

// ---- filling

void TAffichageListeSuiviDeDemandes::Initialiser(const std::vector<uint32_t>& ADemandes)
{
    // Stored before the base class starts the filling, because RemplirLignes reads FDemandes.
    FDemandes = ADemandes;
    TMere::Initialiser(false);
}

// The total is the size of the list as given, including requests that have gone, are out of the
// extraction or appear twice. For {5, 5} with 5 in the extraction, the total is 2 and there is one
// row, since the second 5 already finds its row.
void TAffichageListeSuiviDeDemandes::RemplirLignes()
{
    DefinirNombreExtraitEtNonExtrait(uint32_t(FDemandes.size()));
    // The index stays off while rows are added and is turned on once after the last of them.
    IndexTri->SetEnabled(false);
    for (uint32_t n : FDemandes)
        if (FBase.Demandes->Existe(n) && EstMienne(n) && ArticlesDuNumero(n).empty())
            AjouterLigne(n);
    IndexTri->SetEnabled(true);
}

// Neither FDemandes nor EstMienne is consulted, so a selection can hold requests outside the
// user's extraction.
void TAffichageListeSuiviDeDemandes::InitialiserSelection(const std::vector<uint32_t>& ANumeros)
{
    RemplirSelection(ANumeros);
}

// Splits the numbers given to Initialiser in two: with true those in the extraction, with false
// the others. The order given is kept, and existence in the request table is not checked.
std::vector<uint32_t> TAffichageListeSuiviDeDemandes::NumerosArticlesMetier(bool AExtraits)
{
    std::vector<uint32_t> r;
    for (uint32_t n : FDemandes)
        if (EstMienne(n) == AExtraits)
            r.push_back(n);
    return r;
}

bool TAffichageListeSuiviDeDemandes::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    // Starts from a blank row, so that no text, key or computed mark of an earlier use survives.
    // The result is false when the request is no longer in the table.
    ALigne = T();
    ALigne.Numero = ANumero;
    return FBase.Demandes->TryGet(ANumero, ALigne.DemandeReservation);
}

void TAffichageListeSuiviDeDemandes::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    TMere::MettreAJourLignes(ANumeros);
}

// The extraction is tested again at each update, so a request that has left it loses its row even
// though it still exists. What remains goes to the ordinary update of the base class.
void TAffichageListeSuiviDeDemandes::MettreAJourLignesNumero(uint32_t ANumero)
{
    if (!ArticleExiste(ANumero) || !EstMienne(ANumero)) {
        RetirerLignesDe(ANumero);
        return;
    }
    TMere::MettreAJourLignesNumero(ANumero);
}

// ---- columns

void TAffichageListeSuiviDeDemandes::SetColTri(C AColonne)
{
    // The previous state is restored at the end instead of always turning the index on, so a
    // caller that had it off keeps it off.
    const bool actif = IndexTri->Enabled();
    IndexTri->SetEnabled(false);
    SetColTri1(AColonne);
    // While this loop runs, some rows hold the key of the old column and some that of the new one.
    // They cannot be compared with each other, which is why the index is off.
    for (uint32_t n : this->NumerosArticles()) {
        T ligne;
        if (this->TryGet(n, ligne)) {
            // Forces the displayed cells to be computed again at the next read; the call below
            // prepares only the sort value.
            ligne.EstCalcule = false;
            CalculerColonne(ligne, AColonne, false);
            this->ModifierArticle(n, ligne);
        }
    }
    if (actif)
        IndexTri->SetEnabled(true);
}

void TAffichageListeSuiviDeDemandes::InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne)
{
    if (AColonne != ColSD::ColBidonSD)
        CalculerColonne(ALigne, AColonne, false);
}

// Reads the request again before the cells are computed, since CalculerColonne takes dates, state,
// capacity, site and comment from this copy.
void TAffichageListeSuiviDeDemandes::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    (void)FBase.Demandes->TryGet(ALigne.Numero, ALigne.DemandeReservation);
}

void TAffichageListeSuiviDeDemandes::InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne)
{
    CalculerColonne(ALigne, AColonne, true);
}

// With APourAffichage false, only what sorting needs is computed; with true, the text of the cell
// as well. Text columns build their text in both modes because their key is made from it.
void TAffichageListeSuiviDeDemandes::CalculerColonne(T& L, C AColonne, bool APourAffichage)
{
    const TypeDemandeReservation& d = L.DemandeReservation;
    const uint32_t n = L.Numero;
    // False for a pending request without course. The course-based texts below are then not asked
    // for, and the cells stay empty.
    const bool cours = CoursDeDemandeLisible(d);
    QString cle;
    switch (AColonne) {
    case ColSD::ColBidonSD:
        break;
    case ColSD::ColDateSD:
        if (APourAffichage)
            L.StrDate = DateToStr(d.DateDemande.PartieDate(), FormatSettingsFrancais());
        break;
    case ColSD::ColDureeSD:
        // Zero stands for "no duration": it sorts before the real durations and is shown as an
        // empty cell rather than as a zero length.
        L.Duree = cours ? FTextes.Duree(n) : 0;
        if (APourAffichage)
            L.StrDuree = L.Duree == 0 ? QString() : FTextes.TexteDuree(L.Duree);
        break;
    case ColSD::ColPeriodeSD:
        L.PremiereSemaine = d.DomaineDemande.PremiereSemaine();
        if (APourAffichage)
            L.StrPeriode = FTextes.CalendrierEtPeriode(n);
        break;
    case ColSD::ColCreneauSD:
        // The places are appended, so those of an earlier computation have to go first or they
        // would be doubled.
        L.PlaceDemande.clear();
        if (cours)
            for (const TypePlaceEtDuree& p : FTextes.PlacesEtDurees(n))
                L.PlaceDemande.push_back(p.Place);
        if (APourAffichage)
            L.StrCreneau = cours ? FTextes.CreneauDemande(n) : QString();
        break;
    case ColSD::ColTypologieSD:
        L.StrTypologie = cours ? FTextes.Typologie(n).Nom : QString();
        cle = L.StrTypologie;
        break;
    case ColSD::ColDiplomeSD:
        L.StrPromotions = JoindreNomsCellule(FTextes.Diplomes(n));
        cle = L.StrPromotions;
        break;
    case ColSD::ColMatiereSD:
        L.StrMatiere = cours ? FTextes.Matiere(n).Nom : QString();
        cle = L.StrMatiere;
        break;
    case ColSD::ColCapaciteSD:
        // A capacity of 0 is shown as blank, but sorting still uses the number 0 from the request.
        if (APourAffichage)
            L.StrCapacite = d.Effectif != 0 ? QString::number(d.Effectif) : QString();
        break;
    case ColSD::ColFamilleSD:
        L.StrFamilles = FTextes.SousFamilles(n);
        cle = L.StrFamilles;
        break;
    case ColSD::ColSiteSD:
        L.StrSite = d.NumeroSite != 0 ? FTextes.Site(d.NumeroSite).Nom : QString();
        cle = L.StrSite;
        break;
    case ColSD::ColSalleSD:
        L.StrSalles = JoindreNomsCellule(FTextes.SallesDemandees(n));
        cle = L.StrSalles;
        break;
    case ColSD::ColCommentaireSD: {
        L.StrCommentaire = PremiereLigneCellule(d.CommentaireDemandeur, L.CommentaireTronque);
        cle = L.StrCommentaire;
        break;
    }
    case ColSD::ColValidationSD:
        L.StrValidation = FTextes.TexteEtat(d.EtatDemande);
        // Any state other than pending has an answer date, which is added after the state: the
        // state text, then " le 09/12/2025" for example. The key includes that date as text, so
        // equal states are then ordered by day before month.
        if (d.EtatDemande != E::tdrDemandeAttente)
            L.StrValidation += QStringLiteral(" ") + Txt_(u"SupConstLe") + QStringLiteral(" ")
                               + DateToStr(d.DateReponse.PartieDate(), FormatSettingsFrancais());
        cle = L.StrValidation;
        break;
    case ColSD::ColDestinataireSD:
        L.ListeDestinataires = FTextes.Destinataires(n);
        L.StrDestinataire = JoindreNomsDestinataires(L.ListeDestinataires);
        cle = L.StrDestinataire;
        break;
    }
    // When another column is computed for display, CleTri must not change. With the list sorted on
    // the subject, showing the site would otherwise replace the subject key by a site key and
    // break the order.
    if ((!APourAffichage || AColonne == ColTri()) && EstColonneTexteSuivi(AColonne))
        L.CleTri = CleTriTexte(cle);
}

// A result of 0 leaves two rows in the order they were added. The numeric columns compare raw
// values rather than the displayed text, so 10 comes after 9.
int32_t TAffichageListeSuiviDeDemandes::CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const
{
    switch (AColonne) {
    case ColSD::ColBidonSD:
        return 0;
    case ColSD::ColDateSD:
        // The whole date value is compared, including the time, although the cell shows only the
        // day. Two requests of the same day are thus ordered by hour.
        return ComparerValeursCellules(A.DemandeReservation.DateDemande.Valeur(), B.DemandeReservation.DateDemande.Valeur());
    case ColSD::ColDureeSD:
        return ComparerValeursCellules(A.Duree, B.Duree);
    case ColSD::ColPeriodeSD:
        return ComparerValeursCellules(A.PremiereSemaine, B.PremiereSemaine);
    case ColSD::ColCreneauSD: {
        // A request without places sorts first.
        const double a = A.PlaceDemande.empty() ? -1.0 : double(A.PlaceDemande.front());
        const double b = B.PlaceDemande.empty() ? -1.0 : double(B.PlaceDemande.front());
        return ComparerValeursCellules(a, b);
    }
    case ColSD::ColCapaciteSD:
        return ComparerValeursCellules(A.DemandeReservation.Effectif, B.DemandeReservation.Effectif);
    default:
        return ComparerClesTri(A.CleTri, B.CleTri);
    }
}

bool TAffichageListeSuiviDeDemandes::ColonneDeNom(const QString& ANom, C& AColonne) const
{
    return ColonneSuiviDeNom(ANom, AColonne);
}

// ---- rows, search and hints

int32_t TAffichageListeSuiviDeDemandes::GetRangPourParseur(const QString& AChaine)
{
    const C colonne = ColTri();
    if (int32_t(colonne) >= NombreColonnesSuiviDeDemandes)
        return -1;
    const uint32_t nombre = NombreArticlesVisibles();
    if (colonne == ColSD::ColPeriodeSD || colonne == ColSD::ColCreneauSD) {
        // The key of these columns is a number the typed text does not give: the rows are read
        // in order, by the text they show.
        for (uint32_t r = 1; r <= nombre; ++r) {
            T ligne;
            // Reading through the index also computes the row, which fills the text compared
            // below.
            if (!GetIndexTri(r, ligne))
                continue;
            const QString& texte = colonne == ColSD::ColPeriodeSD ? ligne.StrPeriode : ligne.StrCreneau;
            if (texte.startsWith(AChaine, Qt::CaseInsensitive))
                return int32_t(r);
        }
        return -1;
    }
    // The remaining columns are searched by value in the sorted rows. MasqueRecherche supplies the
    // record to compare with, and a typed text it cannot use gives -1.
    return RangParMoities(AChaine, colonne);
}

bool TAffichageListeSuiviDeDemandes::MasqueRecherche(const QString& AChaine, C AColonne, T& AMasque) const
{
    if (EstColonneTexteSuivi(AColonne)) {
        // Made by the same function as the keys of the rows, which is what makes the two
        // comparable.
        AMasque.CleTri = CleTriTexte(AChaine);
        return true;
    }
    switch (AColonne) {
    case ColSD::ColBidonSD:
    case ColSD::ColDateSD:
        // The search record stays empty.
        return true;
    case ColSD::ColDureeSD: {
        uint32_t places = 0;
        // The typed duration is turned into places, the unit of Duree. A text that is not a
        // duration makes the search fail instead of looking for zero.
        if (!FTextes.DureeTapee(AChaine, places))
            return false;
        AMasque.Duree = places;
        return true;
    }
    case ColSD::ColCapaciteSD:
        return EffectifTape(AChaine, AMasque.DemandeReservation.Effectif);
    // Period and slot end here; GetRangPourParseur has already handled them by scanning the
    // displayed texts.
    default:
        return false;
    }
}

// Returns stored texts and computes nothing, so the row has to come from GetIndexTri; on a row
// holding only its sort value, most cells would be empty.
QString TAffichageListeSuiviDeDemandes::TexteColonne(const T& L, C AColonne) const
{
    switch (AColonne) {
    case ColSD::ColBidonSD:
        return {};
    case ColSD::ColDateSD:
        return L.StrDate;
    case ColSD::ColDureeSD:
        return L.StrDuree;
    case ColSD::ColPeriodeSD:
        return L.StrPeriode;
    case ColSD::ColCreneauSD:
        return L.StrCreneau;
    case ColSD::ColTypologieSD:
        return L.StrTypologie;
    case ColSD::ColDiplomeSD:
        return L.StrPromotions;
    case ColSD::ColMatiereSD:
        return L.StrMatiere;
    case ColSD::ColCapaciteSD:
        return L.StrCapacite;
    case ColSD::ColFamilleSD:
        return L.StrFamilles;
    case ColSD::ColSiteSD:
        return L.StrSite;
    case ColSD::ColSalleSD:
        return L.StrSalles;
    case ColSD::ColCommentaireSD:
        return L.StrCommentaire;
    case ColSD::ColValidationSD:
        return L.StrValidation;
    case ColSD::ColDestinataireSD:
        return L.StrDestinataire;
    }
    return {};
}

} // namespace orv
