/*
 * Turns the rectangle of a finished drag into write requests and turns the services' counters into
 * the message shown afterwards. EcritureEnGrille maps the rectangle directly, while
 * EcrituresEnPlanning first separates weeks from places and then cuts the places at the day
 * boundaries. The functions keep no state and call no service: the caller sends the writes, adds
 * up the answers and asks for the text.
 */
#include "screens/planning/jourshoraires/EcritureDisponibilites.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>

namespace orv {

namespace {

QString TxtEcriture(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

const QString SautDeLigne = QStringLiteral("\r\n");

} // namespace

TEcritureDisponibilite EcritureEnGrille(const TRectangleGrille& ARect, const TypeDomaine& ASemainesTraitement)
{
    // The coordinates become unsigned here, so the rectangle must hold no negative column or row.
    return {ASemainesTraitement, uint32_t(ARect.HautGauche.Colonne), uint32_t(ARect.BasDroite.Colonne),
            uint32_t(ARect.HautGauche.Ligne), uint32_t(ARect.BasDroite.Ligne)};
}

std::vector<TEcritureDisponibilite> EcrituresEnPlanning(const TRectangleGrille& ARect, bool AJoursVerticaux,
                                                        uint32_t APlacesParJour, uint32_t APremierJourGrille,
                                                        const TypeDomaine& ASemainesAffichage,
                                                        const TypeDomaine& ASemainesVerrouillees)
{
    std::vector<TEcritureDisponibilite> ecritures;
    // The places are divided by this number below, so zero ends the work with no write.
    if (APlacesParJour == 0)
        return ecritures;
    // From here on the two axes are named by meaning, weeks and places, and the rest of the
    // function is the same for both orientations.
    const int debutSemaines = AJoursVerticaux ? ARect.HautGauche.Colonne : ARect.HautGauche.Ligne;
    const int finSemaines = AJoursVerticaux ? ARect.BasDroite.Colonne : ARect.BasDroite.Ligne;
    const int debutPlaces = AJoursVerticaux ? ARect.HautGauche.Ligne : ARect.HautGauche.Colonne;
    const int finPlaces = AJoursVerticaux ? ARect.BasDroite.Ligne : ARect.BasDroite.Colonne;
    TypeDomaine semaines;
    for (int i = debutSemaines; i <= finSemaines; ++i)
        semaines.Ajouter(ASemainesAffichage.NiemeSemaine(uint32_t(i + 1)));
    // Locked weeks are removed from the set. If none is left there is nothing to write, and the
    // list stays empty.
    semaines = TypeDomaine(semaines.Masquee() & ~ASemainesVerrouillees.Masquee());
    if (semaines.EstVide() || debutPlaces < 0 || finPlaces < debutPlaces)
        return ecritures;
    // With 10 places per day, places 7 to 23 cover days 0 to 2 and give three writes: 7 to 9, 0 to
    // 9 and 0 to 3. Only the first and last days can be partial.
    const uint32_t premierJour = uint32_t(debutPlaces) / APlacesParJour;
    const uint32_t dernierJour = uint32_t(finPlaces) / APlacesParJour;
    for (uint32_t j = premierJour; j <= dernierJour; ++j) {
        const uint32_t debut = j == premierJour ? uint32_t(debutPlaces) % APlacesParJour : 0;
        const uint32_t fin = j == dernierJour ? uint32_t(finPlaces) % APlacesParJour : APlacesParJour - 1;
        // The days so far count from the first one displayed; the grid's first day is added to get
        // the real grid day.
        ecritures.push_back({semaines, APremierJourGrille + j, APremierJourGrille + j, debut, fin});
    }
    return ecritures;
}

QString MessageEcritureRessources(const TCompteursDisponibilites& ACompteurs, bool AUnSeulElement, bool AAjout)
{
    QString texte;
    // The precise sentence needs exactly one conflict and one selected element. A single conflict
    // among several elements gets the general text.
    if (ACompteurs.Conflits == 1 && AUnSeulElement) {
        texte = AAjout ? TxtEcriture(u"SupConstCette_salle_ne_peut_pas_être_moins_dispo9",
                                     "Cette salle ne peut pas être moins disponible que son groupe de salles.")
                       : TxtEcriture(u"SupConstCe_groupe_ne_peut_pas_être_plus_disponib9",
                                     "Ce groupe ne peut pas être plus disponible que ses salles.");
    } else if (ACompteurs.Conflits >= 1) {
        texte = TxtEcriture(u"EcrAffDonneeGrilleOzMAlerteCompatibiliteGroupeSalle",
                            "Les disponibilités des salles et de leurs groupes doivent rester compatibles.")
                + SautDeLigne
                + TxtEcriture(u"EcrAffDonneeGrilleOzMAlerteModifsNomPrisesEnCompte",
                              "Certaines modifications n'ont pas été prises en compte.");
    }
    // The protected resources come second. When a conflict was already reported they start on a
    // new line with a linking phrase.
    if (ACompteurs.Proteges == 1) {
        texte = texte.isEmpty() ? TxtEcriture(u"EcrAffDonneeGrilleOzMUne", "Une")
                                : texte + SautDeLigne + TxtEcriture(u"EcrAffDonneeGrilleOzMDePlusUne", "De plus, une");
        texte += QLatin1Char(' ')
                 + TxtEcriture(u"EcrAffDonneeGrilleOzMRessourceProtegeeNonTraitee",
                               "ressource protégée n'a pas été traitée.");
    } else if (ACompteurs.Proteges > 1) {
        if (!texte.isEmpty())
            texte += SautDeLigne + TxtEcriture(u"EcrAffDonneeGrilleOzMDePlus", "De plus,") + QLatin1Char(' ');
        texte += TxtEcriture(u"SupConstVous_navez_pas_de_droit_daccés_sur8", "Vous n'avez pas de droit d'accès sur")
                 + QLatin1Char(' ') + QString::number(ACompteurs.Proteges) + QLatin1Char(' ')
                 + TxtEcriture(u"EcrAffDonneeGrilleOzMRessourcesProtegeesNonTraitees",
                               "ressources protégées, elles n'ont pas été traitées.");
    }
    // Without conflicts or protected resources the text is still empty, which tells the caller to
    // show no message.
    return texte;
}

QString MessageEcritureCours(uint32_t AProteges)
{
    if (AProteges == 1)
        return TxtEcriture(u"EcrAffDonneeGrilleOzMAlerteCoursProtege", "Un cours protégé n'a pas été traité.");
    if (AProteges > 1)
        return TxtEcriture(u"SupConstVous_navez_pas_de_droit_daccés_sur8", "Vous n'avez pas de droit d'accès sur")
               + QLatin1Char(' ') + QString::number(AProteges) + QLatin1Char(' ')
               + TxtEcriture(u"EcrAffDonneeGrilleOzMAlerteDesCoursProteges",
                             "cours protégés, ils n'ont pas été traités.");
    return {};
}

} // namespace orv
