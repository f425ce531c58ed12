/*
 * Takes the name cell through one edit: the guards first, then the input, the trimming and, on an
 * existing row, the rename through the service. The outcome goes back through the two reference
 * arguments, while the shared NomEnSaisie holds the name as it stands: the starting name, then the
 * typed one, then the old one again after an ordinary refusal. The list is refreshed after a
 * successful rename and sorted only at the very end.
 */
#include "screens/listes/edition/EditionNomRessource.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/listes/TypesListe.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/edition/ContexteEditionListes.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv {

namespace {

// The context's callbacks are optional, so each is tested before it is called.
void Biper(const TContexteEditionListes& AContexte)
{
    if (AContexte.Bip)
        AContexte.Bip();
}

void Alerter(const TContexteEditionListes& AContexte, const QString& ATexte)
{
    if (AContexte.Alerte)
        AContexte.Alerte(ATexte);
}

// The message of a room protected against the connected user, its owner named.
QString MessageSalleProtegee(const TContexteEditionListes& AContexte, const TypeRessource& ASalle, uint32_t ANumero)
{
    // Without a display-name callback the resource's own name is used, as for room "101" in the
    // tests.
    const QString nom = AContexte.NomAffiche ? AContexte.NomAffiche(ANumero) : ASalle.Nom;
    const QString proprietaire = AContexte.NomUtilisateur ? AContexte.NomUtilisateur(ASalle.Proprietaire) : QString();
    return QStringList{Txt_(u"SupConstLaccès_à_la_salle6"), nom, Txt_(u"SupConstEst_protégé._seul_lutilisateur7"),
                       proprietaire, Txt_(u"SupConstPeut_léditer_!4")}
        .join(QLatin1Char(' '));
}

// Whether the user may rename a resource of that kind: parts and classes need their right.
bool DroitRenommer(const TContexteEditionListes& AContexte, TypeGenreRessource AGenre)
{
    // Other kinds, rooms among them, pass even when DroitModification would answer false; a
    // context without that callback restricts nobody.
    const bool soumis = AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option ||
                        AGenre == TypeGenreRessource::Classe;
    return !soumis || !AContexte.DroitModification || AContexte.DroitModification(AGenre);
}

} // namespace

QString NomSaisiNettoye(const QString& ATexte)
{
    // The kept text is the half-open range [debut, fin). For "  Salle 201\t", of size 12, debut
    // stops at 2 and fin at 11, which leaves the nine characters "Salle 201"; the inner blank
    // stays.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() < 33)
        ++debut;
    // The bound fin > debut keeps the two ends from crossing: on " \t " debut has already reached
    // 3, so nothing moves here and the result is empty.
    while (fin > debut && ATexte.at(fin - 1).unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

void EditerNomRessourceCFA(const TContexteEditionListes& AContexte, const TypeLigneEditionNom& ALigne,
                           bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale)
{
    if (!AContexte.Saisie || !AContexte.Etat)
        return;
    TEtatEditionListes& etat = *AContexte.Etat;
    TypeRessource ressource;
    if (!ALigne.Creation) {
        // The member test comes first, so such a row is turned away without a look-up. TryGet also
        // fills the record that the protection message, the right check and the starting name read
        // below.
        if (ALigne.RelationMembre || !AContexte.Base->XiRessource()->TryGet(ALigne.Ressource, ressource)) {
            AContinuerEdition = false;
            return;
        }
        if (AContexte.ProtegeePourConnecte && AContexte.ProtegeePourConnecte(ALigne.Ressource)) {
            // Told only when the user started on this cell; moving into it by keyboard ends quietly.
            if (AContexte.Saisie->PremiereCellule())
                Alerter(AContexte, MessageSalleProtegee(AContexte, ressource, ALigne.Ressource));
            AContinuerEdition = false;
            return;
        }
        if (!DroitRenommer(AContexte, ressource.Genre)) {
            AContinuerEdition = false;
            return;
        }
    }

    // Set before the input opens, so that a creation row starts empty instead of with text left by
    // an earlier edit.
    etat.NomEnSaisie = ALigne.Creation ? QString() : ressource.Nom;
    QString texte = etat.NomEnSaisie;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    const TypeFinSaisie fin =
        AContexte.Saisie->SaisirTexte(AContexte.Limites.LongueurNomMax, !ALigne.Creation, true, texte, touche);
    // A click elsewhere stores the text just as a validation does; only a cancel skips this block,
    // leaving the final key as the caller passed it.
    if (fin != TypeFinSaisie::Annulee) {
        texte = NomSaisiNettoye(texte);
        if (texte.isEmpty()) {
            Biper(AContexte);
            AToucheFinale = TypeToucheDeValidation::tvAucune;
        } else {
            etat.NomEnSaisie = texte;
            if (!ALigne.Creation) {
                // The status converts to true when the service accepted the name, so the else
                // branch handles the refusals.
                if (const TStatutRefus s = ModifierNomRessourceViaService(*AContexte.Base, ALigne.Ressource, texte)) {
                    AToucheFinale = TypeToucheDeValidation::tvRetour;
                    if (AContexte.Liste)
                        AContexte.Liste->MettreAJourLignes(AContexte.Liste->Selection(), true);
                } else {
                    Biper(AContexte);
                    // Without the right, the reason alone, and the editing ends; any other
                    // refusal keeps the input going, told by the name's text alone when the service
                    // refused the name as held by another resource, else by its reason alone.
                    if (s.EstPourDroits()) {
                        Alerter(AContexte, s.Message());
                        AContinuerEdition = false;
                        return;
                    }
                    Alerter(AContexte, s.EstDoublon() ? Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10") : s.Message());
                    // The typed text was put in the shared state before the call, so a refusal has
                    // to put the stored name back.
                    etat.NomEnSaisie = ressource.Nom;
                    AToucheFinale = TypeToucheDeValidation::tvAucune;
                }
            }
        }
    }
    // A refused or empty name does not end the editing by itself: after a validation the cell
    // stays open for another try, after a click elsewhere it closes.
    if (fin != TypeFinSaisie::Validee)
        AContinuerEdition = false;
    if (AContexte.Liste && ((!AContinuerEdition && !ALigne.Creation) || ALigne.DerniereLigne))
        AContexte.Liste->Retrier();
}

} // namespace orv
