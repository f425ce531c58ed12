/*
 * Decides from the kind of list, the number of selected lines and the course sheet whether a room
 * search makes sense, and words the refusal. The first function answers a key, the second turns
 * that key into text through the table below. A key added to the first therefore needs an entry in
 * the table, or the screen shows the bare key.
 */
#include "screens/planning/libres/SelectionRechercheSalles.h"

#include "screens/planning/libres/MondeRechercheSallesLibres.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <utility>

namespace orv {

namespace {

using Etat = TypeEtatDemandeReservation;

// Each reason's key with the French text shown when no language module answers it.
const std::pair<const char16_t*, const char16_t*> TextesRaisons[] = {
    {u"EcrLibreAucuneSelectionCours", u"Sélectionnez un cours pour rechercher une salle libre."},
    {u"EcrLibreAucuneSelectionDemandeReservation",
     u"Sélectionnez une demande de réservation pour rechercher une salle libre."},
    {u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnormal",
     u"Cette demande de réservation en attente n'a pas de cours."},
    {u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnnuler", u"Cette demande de réservation est annulée."},
    {u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursValider", u"Cette demande de réservation est validée."},
    {u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser", u"Cette demande de réservation est refusée."},
    {u"EcrLibrePasDestinataireDemande", u"Vous n'êtes pas destinataire de cette demande de réservation."},
    {u"EcrLibreRechercheSalleMultiSelectionCours", u"La recherche de salle libre se fait pour un seul cours."},
    {u"EcrLibreRechercheSalleMultiSelectionDemandeReservation",
     u"La recherche de salle libre se fait pour une seule demande de réservation."},
    {u"EcrMenusRechercheSallePourSuperposable", u"La recherche de salle libre est impossible pour un cours superposable."},
    {u"EcrMenusAccesProteges", u"Vous n'avez pas accès aux salles des cours protégés."},
};

} // namespace

// The tests run from the most general to the most particular and the first that fails gives the
// reason. Three selected courses thus answer the multiple-selection key even if the first of them
// is protected.
QString CleRaisonRechercheImpossible(const IMondeRechercheSallesLibres& AMonde)
{
    const TypeGenreListe genre = AMonde.GenreListeCourant();
    const bool cours = genre == TypeGenreListe::GL_Cours;
    const bool demande = genre == TypeGenreListe::GL_DemandeReservation;
    const uint32_t n = AMonde.NombreSelectionnes();
    if (n == 0) {
        if (cours)
            return QStringLiteral("EcrLibreAucuneSelectionCours");
        if (demande)
            return QStringLiteral("EcrLibreAucuneSelectionDemandeReservation");
        // Other kinds of list are not refused for an empty selection.
        return QString();
    }
    if (demande && n == 1) {
        // A request not readable any more counts as one without course.
        const std::optional<TDemandeSelectionnee> d = AMonde.DemandeSelectionnee();
        // The waiting state only stands in when there is no request; the next test returns in that
        // case, so d is known to hold a value in all the tests after it.
        const Etat etat = d ? d->Etat : Etat::tdrDemandeAttente;
        if (!d || (etat == Etat::tdrDemandeAttente && d->NumeroCours == 0))
            return QStringLiteral("EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnormal");
        if (etat == Etat::tdrDemandeAnnulee)
            return QStringLiteral("EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnnuler");
        if (etat == Etat::tdrDemandeValidee)
            return QStringLiteral("EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursValider");
        if (etat == Etat::tdrDemandeRefusee)
            return QStringLiteral("EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser");
        // Reached only by a request in none of the refused states, so its state is reported before
        // the question of who may handle it.
        if (!d->ModifiableParUtilisateur)
            return QStringLiteral("EcrLibrePasDestinataireDemande");
    }
    const TEtatFicheCoursSalles fiche = AMonde.EtatFicheCours();
    if (n > 1 && cours)
        return QStringLiteral("EcrLibreRechercheSalleMultiSelectionCours");
    // Several requests skip the block above and are refused here, as is a single one whose sheet
    // does not hold exactly one course or has one parent course.
    if (demande && (fiche.NombreCours != 1 || fiche.NbCoursPeres == 1 || n > 1))
        return QStringLiteral("EcrLibreRechercheSalleMultiSelectionDemandeReservation");
    if (fiche.NbCoursPeres == 1 && fiche.NbCoursSuperposablesNonFils == 1)
        return QStringLiteral("EcrMenusRechercheSallePourSuperposable");
    // PremierCoursProtege counts only when the sheet has a course, hence the test on NombreCours
    // first.
    if (fiche.NombreCours != 0 && fiche.PremierCoursProtege && !AMonde.DroitSallesCoursProteges())
        return QStringLiteral("EcrMenusAccesProteges");
    return QString();
}

QString TexteRaisonRechercheImpossible(const QString& ACle)
{
    // A linear search is enough for so short a table; keys must match exactly, case included.
    for (const auto& [cle, texte] : TextesRaisons)
        if (ACle == QStringView(cle))
            return TxtOuDefaut(cle, QString::fromUtf16(texte));
    // A key absent from the table comes back unchanged, and so does the empty key of an allowed
    // search.
    return ACle;
}

} // namespace orv
