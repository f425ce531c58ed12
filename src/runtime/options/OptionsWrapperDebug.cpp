/*
 * Fills one process-wide record of debug switches in two layers: a base set of values picked by a
 * flag, then whatever the option file names. The wrapper keeps no switches of its own; its binding
 * method ties each path to a field of the shared record, so reading the file changes what the rest
 * of the program sees.
 */
#include "runtime/options/OptionsWrapperDebug.h"

namespace orv {

TypeOptionsDebug TypeOptionsDebug::Developpeur()
{
    // Starts from the in-class defaults, so switches not set below, such as SauvegardeEnMinutes,
    // stay false.
    TypeOptionsDebug o;
    o.NumeroCoursDansColonne = true;
    o.NumeroCoursDansBloc = true;
    o.NumeroCoursDansFicheCours = true;
    o.LimiteNbMessagesNouveauCalculateur = 2;
    o.AncienneGrilleVisible = true;
    o.PageDebogageServiceWeb = true;
    return o;
}

TypeOptionsDebug& OptionsDebug()
{
    // Built on the first call; later calls return the same object, so a reference to it stays
    // valid while values change.
    static TypeOptionsDebug options;
    return options;
}

TOptionsWrapperDebug::TOptionsWrapperDebug()
{
    // Also names the file on disk: after a change here, settings saved under the former name are
    // no longer read.
    FNomOptions = QStringLiteral("Options OV Debug");
}

void TOptionsWrapperDebug::BindOptions(TypeModeLiaison AMode)
{
    // Defaults are the plain ones even after a developer start: LimiteNbMessagesNouveauCalculateur
    // then holds 2 against a default of 0.
    static const TypeOptionsDebug defauts;
    TypeOptionsDebug& o = OptionsDebug();
    // Each path is also the key looked up in the file, so it must be unique, and renaming one
    // makes its saved entry unknown and skipped.
    Bind(QStringLiteral("NumeroCoursDansColonne"), o.NumeroCoursDansColonne, defauts.NumeroCoursDansColonne,
         QStringLiteral("Active une colonne dans la liste avec le numéro du cours"), AMode);
    Bind(QStringLiteral("NumeroCoursDansBloc"), o.NumeroCoursDansBloc, defauts.NumeroCoursDansBloc,
         QStringLiteral("Ajoute dans chaque bloc le numéro du cours"), AMode);
    Bind(QStringLiteral("NumeroCoursDansFicheCours"), o.NumeroCoursDansFicheCours, defauts.NumeroCoursDansFicheCours,
         QStringLiteral("Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours"), AMode);
    Bind(QStringLiteral("SauvegardeEnMinutes"), o.SauvegardeEnMinutes, defauts.SauvegardeEnMinutes,
         QStringLiteral("Remplace les heures par des minutes dans les fréquences des sauvegardes (monoposte et serveur)"),
         AMode);
    Bind(QStringLiteral("LimiteNbMessagesNouveauCalculateur"), o.LimiteNbMessagesNouveauCalculateur,
         defauts.LimiteNbMessagesNouveauCalculateur,
         QStringLiteral("Limite le nb de messages (place, semaine) si l'évaluation diffère entre ancien et nouveau"),
         AMode);
    Bind(QStringLiteral("NumeroMemoCours"), o.NumeroMemoCours, defauts.NumeroMemoCours,
         QStringLiteral("Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo"), AMode);
    Bind(QStringLiteral("AvecDemandeReservation"), o.AvecDemandeReservation, defauts.AvecDemandeReservation,
         QStringLiteral("Affiche l'onglet demande de réservation en monoposte"), AMode);
    Bind(QStringLiteral("AncienneGrilleVisible"), o.AncienneGrilleVisible, defauts.AncienneGrilleVisible,
         QStringLiteral("Affiche les anciennes grilles"), AMode);
    Bind(QStringLiteral("PageDebogageServiceWeb"), o.PageDebogageServiceWeb, defauts.PageDebogageServiceWeb,
         QStringLiteral("Active ou désactive la page de débogage du service web sous /debug"), AMode);
    Bind(QStringLiteral("GrillesHebdoSelectionnentGabaritsCustom"), o.GrillesHebdoSelectionnentGabaritsCustom,
         defauts.GrillesHebdoSelectionnentGabaritsCustom, QStringLiteral("Utiliser Ctrl-Clic pour allumer les gabarits"),
         AMode);
}

void InitialiserOptionsDebug(bool ADebugLibrairies)
{
    // Must come before the load, since it overwrites the whole record and would erase the file's
    // values.
    OptionsDebug() = ADebugLibrairies ? TypeOptionsDebug::Developpeur() : TypeOptionsDebug();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>();
}

} // namespace orv
