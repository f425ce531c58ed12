/*
 * Builds the three constant records that tell the presence prints apart, and resolves their texts.
 * The records are function-local statics: the first call builds one, thread-safely, and later
 * calls return the same object. References to it therefore stay valid while the program runs,
 * which the column manager and the printable rely on, since both keep a reference and not a copy.
 * They compare the column names as exact, case-sensitive strings, so a name changed here must
 * still match the one the column list gives.
 */
#include "screens/impression/presence/GenreDomaineDePresence.h"

#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

QString TTexteDomaineDePresence::Texte() const
{
    // The lookup runs at each call and not when the record is built, so a record made early does
    // not freeze its texts. Defaut holds UTF-8 bytes and is decoded explicitly because the default
    // texts carry accents.
    return TxtOuDefaut(Cle, QString::fromUtf8(Defaut));
}

// The one record that fills ColonnesNom: both the code and the name of a promotion go through
// DessinerNom, which handles the bold and the indented styles.
const TGenreDomaineDePresence& GenreDomaineDePresenceDiplome()
{
    // Designated initialisers must keep the order of the struct's fields, and a field left out
    // silently takes the header's default. ColonnePresents has to appear in Obligatoires as well:
    // the printable skips a column found in neither list, and the weeks band would vanish with it.
    static const TGenreDomaineDePresence g{
        .NomFiche = QStringLiteral("FicheImpDiplomeDomaineDePresence"),
        .TitreFenetre = {u"EcrImpDiplomeDomaineDePresenceTitreFenetre", "Impression des semaines de présence des promotions"},
        .TitreSemaines = {u"ecrImpDiplomeDomaineDePresencetitre", "Semaines de présence des promotions"},
        .TitreCalendrier = {u"EcrImpDiplomeDomaineDePresenceCalendrierJoursPresence", "Calendrier des jours de présence"},
        .Mensuel = {u"EcrImpDiplomeDomaineDePresenceCalendrierJoursPresenceMensuel", "Mensuel"},
        .Annuel = {u"EcrImpDiplomeDomaineDePresenceCalendrierJoursPresenceAnnuel", "Annuel"},
        .Liste = TypeEnumereListe::ListeImpressionClasse,
        .Obligatoires = {QStringLiteral("ColClasseNom"), QStringLiteral("ColClassePresents")},
        .Autorisees = {QStringLiteral("ColClasseCode"), QStringLiteral("ColClasseIdentifiant"),
                       QStringLiteral("ColClasseEffSaisi"), QStringLiteral("ColClasseEffCalcule"),
                       QStringLiteral("ColClasseNbJoursPresent"), QStringLiteral("ColClasseNbProfs")},
        .ColonnePresents = QStringLiteral("ColClassePresents"),
        .ColonnesNom = {QStringLiteral("ColClasseCode"), QStringLiteral("ColClasseNom")},
        .ColonneSexe = {},
        .ColonnesADroite = {QStringLiteral("ColClasseEffSaisi"), QStringLiteral("ColClasseEffCalcule"),
                            QStringLiteral("ColClasseNbJoursPresent"), QStringLiteral("ColClasseNbProfs")},
        .AvecNumeroSemaineParDefaut = false,
        .CalendrierParDefaut = TypeCalendrierAImprimer::Annuel,
        .AvecMoisAImprimer = false};
    return g;
}

// The one record with a sex column, which is also obligatory. Its calendar title and its two
// layout labels use the same keys as the teachers' record, so one dictionary entry serves both
// dialogs.
const TGenreDomaineDePresence& GenreDomaineDePresenceEleve()
{
    // ColonnesNom is empty, so the student's name and first name print as plain left-aligned cells
    // and the row's style has no effect on them.
    static const TGenreDomaineDePresence g{
        .NomFiche = QStringLiteral("FicheImpEleveDomaineDePresence"),
        .TitreFenetre = {u"EcrImpEleveDomaineDePresenceTitreFenetre", "Impression des semaines de présence des étudiants"},
        .TitreSemaines = {u"EcrImpEleveDomaineDePresenceTitre", "Semaines de présence des étudiants"},
        .TitreCalendrier = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence", "Calendrier des jours de présence"},
        .Mensuel = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresenceMensuel", "Mensuel"},
        .Annuel = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresenceAnnuel", "Annuel"},
        .Liste = TypeEnumereListe::ListeImpressionEleve,
        .Obligatoires = {QStringLiteral("ColEleveNom"), QStringLiteral("ColElevePrenom"), QStringLiteral("ColEleveNaissance"),
                         QStringLiteral("ColEleveSexe"), QStringLiteral("ColElevePresents")},
        .Autorisees = {QStringLiteral("ColEleveIdentifiant"), QStringLiteral("ColEleveNbJoursPresent"),
                       QStringLiteral("ColEleveCivilite")},
        .ColonnePresents = QStringLiteral("ColElevePresents"),
        .ColonnesNom = {},
        .ColonneSexe = QStringLiteral("ColEleveSexe"),
        .ColonnesADroite = {QStringLiteral("ColEleveNbJoursPresent")},
        .AvecNumeroSemaineParDefaut = true,
        .CalendrierParDefaut = TypeCalendrierAImprimer::Mensuel,
        .AvecMoisAImprimer = true};
    return g;
}

// Neither name columns nor a sex column are set, so apart from the weeks band the cells print as
// plain text.
const TGenreDomaineDePresence& GenreDomaineDePresenceEnseignant()
{
    // A column listed in ColonnesADroite is only aligned by it. It must also be in Autorisees or
    // Obligatoires to be printed, as ColProfNbJoursPresent is here.
    static const TGenreDomaineDePresence g{
        .NomFiche = QStringLiteral("FicheImpEnseignantDomaineDePresence"),
        .TitreFenetre = {u"EcrImpEnseignantDomaineDePresenceTitreFenetre", "Impression des semaines de présence des enseignants"},
        .TitreSemaines = {u"EcrImpEnseignantDomaineDePresencetitre", "Semaines de présence des enseignants"},
        .TitreCalendrier = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence", "Calendrier des jours de présence"},
        .Mensuel = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresenceMensuel", "Mensuel"},
        .Annuel = {u"EcrImpEnseignantDomaineDePresenceCalendrierJoursPresenceAnnuel", "Annuel"},
        .Liste = TypeEnumereListe::ListeImpressionProf,
        .Obligatoires = {QStringLiteral("ColProfNom"), QStringLiteral("ColProfPresents")},
        .Autorisees = {QStringLiteral("ColProfCode"), QStringLiteral("ColProfCivilite"), QStringLiteral("ColProfPrenom"),
                       QStringLiteral("ColProfIdentifiant"), QStringLiteral("ColProfNbJoursPresent")},
        .ColonnePresents = QStringLiteral("ColProfPresents"),
        .ColonnesNom = {},
        .ColonneSexe = {},
        .ColonnesADroite = {QStringLiteral("ColProfNbJoursPresent")},
        .AvecNumeroSemaineParDefaut = true,
        .CalendrierParDefaut = TypeCalendrierAImprimer::Mensuel,
        .AvecMoisAImprimer = true};
    return g;
}

} // namespace orv
