/*
 * Gives the shared resource list screen what is particular to teachers. The static hooks of the
 * kind are called by the shared screen and pass its requests on to the teacher table and to the
 * world, which holds the rights, the labels and the base. The screen class lays out the columns
 * according to the mode and the rights, then decides again, cell by cell, which ones accept an
 * edit. It also deletes the selected relations through the world and sets the pointer's shape over
 * the cells.
 */
#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include "business/parcours/Parcours.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/InfoColonne.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

// After the kind's headers: the screen's members, instantiated below for the teachers.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

namespace orv {

// The header declares this instantiation extern, so the units that include it link to the code
// produced here. The included body must come before this line, or the template's members would
// have no definition to instantiate.
template class TFicheListeRessource<TGenreListeProfesseur>;

using CP = TypeColonneProf;

// ---- the kind

QString TGenreListeProfesseur::NomColonne(TCol AColonne)
{
    return NomColonneProf(AColonne);
}

void TGenreListeProfesseur::Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate)
{
    ATable.Initialiser(AMonde.IdentFamillePourCumul(), AMonde.RangFamilleCourante(), AParCumul, false, ADate);
}

void TGenreListeProfesseur::DefinirColonnesVisibles(TTable& ATable, TMonde&, const TEnsembleColonnesLignes& AColonnes)
{
    ATable.SetColProfsVisibles(AColonnes);
}

void TGenreListeProfesseur::SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources)
{
    ATable.SetSelectionSelonProfesseurs(ARessources);
}

QString TGenreListeProfesseur::Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t&, bool& AToujours)
{
    return ATable.GetHint(ANomCol, ARang, AToujours);
}

void TGenreListeProfesseur::SelectionPubliee(TMonde& AMonde)
{
    // Only with the apprenticeship option on do the weeks depend on the selection; otherwise
    // publishing a selection signals nothing here.
    if (AMonde.ActivationCFA())
        AMonde.SignalerSemainesARafraichir();
}

QString TGenreListeProfesseur::NomFantome(TMonde& AMonde, const TLigne& ALigne)
{
    // The world's label comes first; the name kept in the row serves when the world returns an
    // empty text, so the line still shows the name it was loaded with.
    const QString nom = AMonde.NomProfesseurSelonLibelles(ALigne.Numero);
    return nom.isEmpty() ? ALigne.Professeur.Nom : nom;
}

QString TGenreListeProfesseur::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreProfesseursSelectionnes());
}

QString TGenreListeProfesseur::TexteExtraction(const TTable& ATable, TMonde& AMonde)
{
    // The total is counted in the base and not in the table, so extracting does not shrink it: 12
    // teachers extracted out of 80 read "12 / 80".
    const uint32_t tous = NombreRessourcesDeGenre(AMonde.Base(), TypeGenreRessource::Professeur, 1);
    return QStringLiteral("%1 / %2").arg(ATable.NombreExtrait()).arg(tous);
}

// ---- the screen

TFicheListeProfesseur::TFicheListeProfesseur(QWidget* AProprietaire, IMondeListeProfesseur& AMonde)
    : TFicheListeRessource(AProprietaire, AMonde)
{
    // The base class is already constructed, so FListe can take the handler here. The handler
    // captures this, so the list must not call it after the screen is gone.
    FListe->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) { ListeMouseMove(AX, AY); };
}

// Adds the columns one by one with their width, title hint and editability. Presence keeps the
// identity columns up to the connection identifier, the count of days and the weeks strip; the
// other displays get the rest. A column left out here is absent from the list, whatever the user's
// column choices.
void TFicheListeProfesseur::PoserColonnes(bool AConsultation, bool APresence)
{
    // "yes": editable outside consultation; "always": editable even in consultation.
    const bool oui = !AConsultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString enseignant = t(u"SupConstEnseignantMin");
    const bool occupation = Monde().Droit(TypeDroitListeProfesseur::OccupationConsultation);
    // The period columns need both the occupancy right and the apprenticeship option, so
    // withdrawing the right removes them together with the quota and occupancy columns.
    const bool cfa = occupation && Monde().ActivationCFA();
    const QString calcul = Monde().TexteCalculOccupation();

    AjouterColonne(CP::ColProfCivilite, 42, t(u"SupConstCivilité2"), oui);
    AjouterColonne(CP::ColProfCode, 62, QString(), oui);
    AjouterColonne(CP::ColProfNom, 92, QString(), oui);
    AjouterColonne(CP::ColProfPrenom, 92, QString(), oui);
    // The translated hint carries a %s mark, filled by a plain text replacement with the word for
    // a teacher.
    AjouterColonne(CP::ColProfIdentifiant, 62, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), enseignant),
                   false);
    AjouterColonne(CP::ColProfIdentifiantCAS, 62,
                   t(u"SupConstHintListeIdentifiantCAS").replace(QStringLiteral("%s"), enseignant), false);
    AjouterColonne(CP::ColProfIdentifiantConnexion, 62, t(u"SupConstHintIdentifiantConnexion"), oui);
    if (!APresence) {
        // The password is for the administrators of the current server profile only.
        if (Monde().Droit(TypeDroitListeProfesseur::AdministrateurProfil))
            AjouterColonne(CP::ColProfMotDePasse, 92, t(u"EcrProfesseurHintMdP"), oui);
        AjouterColonne(CP::ColProfEmail, 92, QString(), oui);
        AjouterColonne(CP::ColProfFamille, 92, AConsultation ? QString() : t(u"EcrProfesseurHintFamilleRessource"), oui);
        if (cfa) {
            AjouterColonne(CP::ColProfT1Periode, 42, QString(), true);
            AjouterColonne(CP::ColProfT2ThPeriode, 42, t(u"EcrListeProfesseurHintT2Conventionnel"), false);
            AjouterColonne(CP::ColProfT2ThRealisePeriode, 42, QString(), true);
            AjouterColonne(CP::ColProfT3RealisePeriode, 42, QString(), true);
        }
        if (occupation) {
            AjouterColonne(CP::ColProfMHJ, 42, t(u"EcrProfesseurHintMH"), oui);
            AjouterColonne(CP::ColProfMHH, 42, t(u"EcrProfesseurHintMHH"), oui);
            AjouterColonne(CP::ColProfApportAnnuel, 42,
                           t(u"EcrProfesseurHintQuotite3") + QLatin1Char(' ') + t(u"EcrProfesseurDansAnnee"), oui);
            AjouterColonne(CP::ColProfOccAnnuel, 42, t(u"EcrProfesseurHintOcc1") + QStringLiteral("\r\n") + calcul, false);
            AjouterColonne(CP::ColProfPond, 42, t(u"EcrProfesseurHintPond"), false);
            AjouterColonne(CP::ColProfOccPond, 42, t(u"EcrProfesseurHintTotal"), false);
            AjouterColonne(CP::ColProfEcartAnnuel, 42, t(u"EcrProfesseurHintEcart1"), false);
            AjouterColonne(CP::ColProfOccPeriode, 42, t(u"EcrProfesseurHintOcc2") + QStringLiteral("\r\n") + calcul, false);
        }
    }
    // Present in both layouts: in the presence display, a sort asked on the weeks strip becomes a
    // sort on this number.
    AjouterColonne(CP::ColProfNbJoursPresent, 42, t(u"SupConstNombre_de_jours_de_présence6"), false);
    if (!APresence) {
        AjouterColonne(CP::ColProfProprietaire, 50, t(u"EcrListeProfesseurHintProprietaire"), oui);
        AjouterColonne(CP::ColProfProfil, 250, t(u"EcrListeProfesseurHintProfilUtilisation"), false);
        AjouterColonne(CP::ColProfMatiere, 50, t(u"EcrListeProfesseurHintMatiere"), oui);
        AjouterColonne(CP::ColProfVisible, 42, t(u"EcrProfesseurHintColProfVisible"), true);
        AjouterColonne(CP::ColProfPubliable, 42, t(u"EcrProfesseurHintColProfPublie"), oui);
        AjouterColonne(CP::ColProfJoursParAnMaximum, 42, t(u"EcrListeProfesseurJoursParAnMaximum"), oui);
        AjouterColonne(CP::ColProfJoursParSemaineMaximum, 42, t(u"EcrListeProfesseurJoursParSemaineMaximum"), oui);
        AjouterColonne(CP::ColProfDemiJoursParSemaineMaximum, 42, t(u"EcrListeProfesseurDemiJoursParSemaineMaximum"),
                       oui);
        AjouterColonne(CP::ColProfDiplomes, 92, t(u"EcrListeProfesseurDiplome"), oui);
        AjouterColonne(CP::ColProfSMS, 42, t(u"EcrProfesseurHintColProfSMS"), oui);
    } else {
        AjouterColonne(CP::ColProfPresents, 480, t(u"SupConstSemainesDePresenceAnnuelle"), false);
    }
}

// The eye and the apprenticeship period's own columns change in consultation too.
bool TFicheListeProfesseur::ColonneModifiable(const TInfoColonneOVListeProfesseur* AColonne)
{
    // A null column is not an error: it skips the exceptions and gets the general answer, which
    // needs both a session outside consultation and the modification right. The listed columns
    // return before either is read.
    if (AColonne) {
        switch (AColonne->Genre()) {
        case CP::ColProfVisible:
        case CP::ColProfT1Periode:
        case CP::ColProfT2ThPeriode:
        case CP::ColProfT2ThRealisePeriode:
        case CP::ColProfT3RealisePeriode: return true;
        default: break;
        }
    }
    return !EnConsultation() && Monde().Droit(TypeDroitListeProfesseur::Modification);
}

void TFicheListeProfesseur::SupprimerSelectionConfirmee()
{
    // The selection is copied before anything is deleted, because the same relations are needed
    // again to update their lines. An empty selection stops here without calling the world.
    const std::vector<uint32_t> relations = fiche_liste_ressource::VersVecteur(GetSelection());
    if (relations.empty())
        return;
    // The lines change only when the world reports the deletion as done; a refusal leaves the list
    // as it was.
    if (Monde().SupprimerProfesseurs(relations))
        MettreAJourLignesDe(relations, true);
}

// Works in the grid's own coordinates and sets the cursor on its viewport, the widget the pointer
// is really over. A position outside the cells leaves the cursor unchanged.
void TFicheListeProfesseur::ListeMouseMove(int32_t AX, int32_t AY)
{
    TOzMStringList* grille = FListe->Liste();
    QWidget* zone = grille->viewport();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    if (cellule.X < 0 || cellule.Y < 0)
        return;
    // MouseCoord counts columns from 0 and the displayed places count from 1: the first column
    // under the pointer, X = 0, is asked for as place 1.
    const QString nom = grille->NomColonneAffichee(cellule.X + 1);
    if (cellule.Y >= grille->FixedRows()) {
        // The period's T1 and realised T3 cells open the courses of those hours on a double click.
        const bool ouvreLesCours = nom == NomColonneProf(CP::ColProfT1Periode) || nom == NomColonneProf(CP::ColProfT3RealisePeriode);
        zone->setCursor(ouvreLesCours ? CurseurPartage(CurseurDoubleClic) : QCursor(Qt::ArrowCursor));
        return;
    }
    const TInfoColonne* colonne = grille->Colonne(grille->NumeroColonneAffichee(cellule.X + 1));
    if (!colonne || colonne->HintCelluleTitre().isEmpty())
        zone->setCursor(QCursor(Qt::ArrowCursor));
}

// Only the sort column is set again once the dialog closed.
void TFicheListeProfesseur::BoutonColonnesClick()
{
    // The pending input is dealt with first: the dialog opens only when TerminerSaisie returns
    // false. The column update and the hiding of the panels run in both cases.
    if (!TerminerSaisie())
        Monde().PersonnaliserColonnes(*FListe);
    MettreAJourColonnesListe(true);
    MasquerPanels();
}

} // namespace orv
