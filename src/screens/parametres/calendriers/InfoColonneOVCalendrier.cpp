/*
 * Draws and edits one column of the calendar list, the behaviour being chosen by FGenre. A click
 * or a typed name enters through EditerCellule, which filters on the creation row and on
 * consultation, then hands over to one routine per kind of column. These routines change nothing
 * themselves: they ask FMonde, then refresh the rows concerned or drop the selection. A refusal
 * comes back as a status, whose reason is shown to the user.
 */
#include "screens/parametres/calendriers/InfoColonneOVCalendrier.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"
#include "timetable/base/BaseXiOV.h"


namespace orv {

namespace {

using Col = TypeColonneCalendrier;

} // namespace

TInfoColonneOVCalendrier::TInfoColonneOVCalendrier(const TParametresColonneCalendrier& AParametres)
    : TColonneOVListeProprietaire(AParametres)
{
}

// Kinds without a case here get an empty title.
QString TInfoColonneOVCalendrier::TitreDuGenre() const
{
    switch (FGenre) {
    case Col::ColCalNom:
        return Txt_(u"SupConstLibellé2");
    case Col::ColCalDefaut:
        return Txt_(u"SupConstDéfaut2");
    default:
        return QString();
    }
}

// ---- drawing

void TInfoColonneOVCalendrier::DessinerCelluleDuGenre(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                      const TypeAffichageListeCalendrier& ALigne, bool ASelectionnee)
{
    if (FGenre != Col::ColCalDefaut)
        return;
    // The colour is set before the tick is drawn. A selected row keeps the colour it already has.
    if (!ASelectionnee && !FMonde.AdministrateurProfilServeur())
        ACanevas.CouleurPinceau = FListe.CouleurNonEditable();
    DessinerCocheVerte(ACanevas, ACellule, ALigne.Defaut);
}

// ---- editing

void TInfoColonneOVCalendrier::EditerCellule(bool ACreation, uint32_t ACalendrier, int32_t, int32_t ACol, int32_t ARow,
                                             TypeInfosEdition& AEdition)
{
    const bool consultation = FMonde.Consultation();
    switch (FGenre) {
    case Col::ColCalNom:
        if (!consultation)
            AEdition.ContinuerEdition = EditerNom(ACreation, ACalendrier, ACol, ARow, AEdition.ToucheFinale);
        break;
    case Col::ColCalDefaut:
        // The creation row has no calendar yet, so apart from the name nothing can be edited on
        // it.
        if (!ACreation && !consultation)
            EditerDefaut(ACalendrier);
        break;
    case Col::ColCalProprio:
        // The order of the tests matters: the dialog opens only once the first two have passed,
        // and the row is refreshed only if the dialog was validated.
        if (!ACreation && !consultation && FMonde.ModifierProprietaires({ACalendrier}))
            FTableAffichage.MettreAJourLignes({ACalendrier});
        break;
    case Col::ColCalOeil:
        if (!ACreation)
            EditerVisibilite(ACalendrier);
        break;
    case Col::ColCalProfil:
        break;
    }
}

// Returns true only after a creation; a rename, an unchanged name or a given-up input returns
// false.
bool TInfoColonneOVCalendrier::EditerNom(bool ACreation, uint32_t ACalendrier, int32_t ACol, int32_t ARow,
                                         TypeToucheDeValidation& ATouche)
{
    TypeCalendrier existant;
    QString texte;
    if (!ACreation && FMonde.Base().XiCalendrier()->TryGet(ACalendrier, existant))
        texte = existant.Libelle;
    // A refused name is offered again, as typed, until it is accepted or given up.
    for (;;) {
        TStatut refus;
        const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomCalendrier, true, ATouche, texte);
        // Cleaning comes before the cut, so the characters it removes do not count towards the 30.
        const QString nom = SansBlancsNiControles(texte).left(LongueurMaxNomCalendrier);
        // A name left empty by the cleaning ends the input just as giving up does.
        if (!valide || nom.isEmpty()) {
            FMonde.Bip();
            return false;
        }
        if (ACreation) {
            // Model 0 means that no existing calendar is copied.
            const TStatutOu<uint32_t> cree = FMonde.CreerCalendrier(nom, 0);
            if (cree) {
                Montrer({cree.Valeur()});
                return true;
            }
            refus = cree.Statut();
        } else {
            // An unchanged name stops here: sent on, it could be refused as already in the list,
            // by the calendar's own entry.
            if (nom == existant.Libelle)
                return false;
            refus = FMonde.ModifierLibelleCalendrier(ACalendrier, nom);
            if (refus) {
                Montrer({ACalendrier});
                return false;
            }
        }
        FMonde.Bip();
        // The service's reason, when it gave one, on its own line after the screen's text.
        const QString raison = RaisonDonnee(refus);
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")
                       + (raison.isEmpty() ? QString() : QStringLiteral("\n") + raison), QString());
        // The next input starts from the cleaned and cut name, not from the raw text.
        texte = nom;
    }
}

void TInfoColonneOVCalendrier::EditerDefaut(uint32_t ACalendrier)
{
    if (!FMonde.AdministrateurProfilServeur())
        return;
    // Read before the change, because afterwards the table would answer with the new default. If 3
    // is the default and 7 is clicked, rows 7 and 3 are both refreshed, so the old tick goes as
    // the new one appears.
    const uint32_t precedent = FMonde.Base().XiCalendrier()->NumeroDuCalendrierParDefaut();
    if (const TStatut defaut = FMonde.ModifierCalendrierParDefaut(ACalendrier); !defaut) {
        const QString raison = RaisonDonnee(defaut);
        FMonde.Message(raison.isEmpty() ? Txt_(u"EcrCalenModificationDefautImpossible") : raison, QString());
    }
    FTableAffichage.MettreAJourLignes({ACalendrier, precedent});
}

// Flips the current state. With filtering on, visibility decides which calendars are shown, so the
// selection is emptied rather than left on a row that may go.
void TInfoColonneOVCalendrier::EditerVisibilite(uint32_t ACalendrier)
{
    (void)FMonde.ModifierVisibiliteCalendrier(ACalendrier, !FMonde.CalendrierVisible(ACalendrier));
    if (FMonde.FiltrageActif())
        ViderSelection();
}

} // namespace orv
