/*
 * Runs the unattended iCalendar export of one genre, or of each genre in turn, from the task
 * settings held in the base and the print settings supplied by the context.
 * ExporterIcalAutomatiqueGenre decides whether a run is due, then Exporter reads the options,
 * lists the numbers and drives a TExportIcalOV. Exporter reports failure by exception; its caller
 * journals the outcome and rethrows, which lets the loop over all genres drop the exception
 * without losing its trace. A run that is not due, or finds nothing to export, leaves no journal
 * entry.
 */
#include "printing/ical/ExportIcalAutomatique.h"

#include "printing/aides/GenresImpression.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/ical/Messages.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/options/OptionsCible.h"

#include "business/ressources/RessourceRegles.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>

#include <exception>
#include <vector>

namespace orv {

namespace {

// The default of the grids' options.
constexpr TypeOptionsFiltreCours FiltreCoursParDefaut = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));

// Does nothing when no journal is registered, so the export does not depend on one. An empty cause
// leaves the bare success or failure text.
void Journaliser(bool AReussi, const QString& ACause)
{
    IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
    if (!journaux)
        return;
    QString detail = AReussi ? TxtOuDefaut(u"SupConstSuccesOperation", QStringLiteral("Opération réussie"))
                             : TxtOuDefaut(u"SupConstEchecOperation", QStringLiteral("Échec de l'opération"));
    if (!ACause.isEmpty())
        detail += QStringLiteral(" : ") + ACause;
    journaux->TracerEvenement(QStringLiteral("Export"), AReussi ? QStringLiteral("Informations") : QStringLiteral("Anomalie"),
                              LoadResString(ExportIcal_RS_TitreJournal), detail, 1);
}

// The course filter saved with the print settings, as a two-byte set; without one, the grids'
// own default (a class's grid takes the class's courses), not an empty filter, which would leave
// every class's calendar empty.
TypeOptionsFiltreCours LireFiltreCours(const TProprietes& AReglages)
{
    const QString cle = QStringLiteral("FiltreCours");
    if (!AReglages.ProprieteExiste(cle))
        return FiltreCoursParDefaut;
    const TypeByteSet lu = AReglages.GetAvecException(cle).EnSet();
    // The first byte holds the low eight options, the second the next eight: bytes 5 and 1 give 5
    // + 256 = 261.
    return TypeOptionsFiltreCours(lu.Octets[0] | (uint32_t(lu.Octets[1]) << 8));
}

// Runs the export of the genre once its settings said it must run; false when there was
// nothing to export.
bool Exporter(TBaseXiOV& ABase, TypeGenreRessourceGrilleImp AGenre, const TParametresExportAutoICAL& AParametres,
              const TContexteExportIcalAutomatique& AContexte)
{
    // All three start with their defaults, which stand when the context has no reader or the
    // reader finds no settings.
    TRenduCoursOV rendu;
    TOptionsCibleICAL cible;
    TypeOptionsFiltreCours filtre = FiltreCoursParDefaut;
    const Possede<TProprietes> reglages =
        AContexte.LireReglagesImpression ? AContexte.LireReglagesImpression(CleReglagesExportIcalAutomatique(AGenre))
                                         : nullptr;
    if (reglages) {
        // A settings tree of another version: what was read stays, the rest keeps its default.
        try {
            // The order decides what survives a failure: if cible cannot be read, rendu keeps its
            // settings and the filter stays at its default.
            rendu.LireProps(*reglages);
            cible.LireProps(*reglages);
            filtre = LireFiltreCours(*reglages);
        } catch (const EExceptionPropriete&) {
            filtre = FiltreCoursParDefaut;
        }
    }

    const bool eleves = AGenre == TypeGenreRessourceGrilleImp::EleveImp;
    const std::vector<uint32_t> numeros =
        eleves ? ABase.XiEleve()->NumerosArticles()
               : RessourcesDeGenreParNom(ABase, TConvertGenreImp::GenreImpToGenreRessource(AGenre));
    // Leaves before the writer exists, so the folder is not created and the caller journals
    // nothing.
    if (numeros.empty())
        return false;

    // The false keeps the date out of file names, so that a later run replaces the same files
    // instead of adding new ones each day. The writer keeps the address of rendu, which must
    // therefore outlive it.
    TExportIcalOV exportIcal(ABase, DomainePlein, &rendu, AParametres.Repertoire, false, cible.GestionFuseauHoraire, eleves,
                             cible.IgnorerCalendrierVide);
    exportIcal.SetFuseauHoraire(AContexte.FuseauHoraire);
    if (AContexte.Horloge)
        exportIcal.SetHorloge(AContexte.Horloge);
    exportIcal.SetProgression(AContexte.Progression);
    // The writer answers false only when the folder cannot be made; raising it here brings the
    // folder's path into the journal.
    if (!exportIcal.GenererICALTableauRessource(numeros, filtre, AParametres.NomFichierAvecUID,
                                                AParametres.NomFichierAvecCleUnique))
        throw EExceptionExportIcal(
            LoadResString(ExportIcal_RS_DossierImpossible).arg(QDir::toNativeSeparators(AParametres.Repertoire)));
    // The others were written; the run is a failure that names each calendar left as it was.
    if (!exportIcal.EchecsEcriture().isEmpty())
        throw EExceptionExportIcal(LoadResString(ExportIcal_RS_CalendriersNonEcrits) + QLatin1Char('\n') +
                                   exportIcal.EchecsEcriture().join(QLatin1Char('\n')));
    return true;
}

} // namespace

// These are the names the settings are stored under: changing one cuts a genre off from its saved
// settings. An empty result also tells the export below that the genre has no automatic calendar.
QString CleReglagesExportIcalAutomatique(TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceGrilleImp::ProfesseurImp: return QStringLiteral("ImpEnseignantAutoIcal");
    case TypeGenreRessourceGrilleImp::ClasseImp: return QStringLiteral("ImpDiplomeAutoIcal");
    case TypeGenreRessourceGrilleImp::SalleImp: return QStringLiteral("ImpSalleAutoIcal");
    case TypeGenreRessourceGrilleImp::EleveImp: return QStringLiteral("ImpEtudiantAutoIcal");
    default: return {};
    }
}

void ExporterIcalAutomatiqueGenre(TBaseXiOV& ABase, TypeGenreRessourceGrilleImp AGenre, TypeFrequenceImportExport AFrequence,
                                  bool AForcer, const TContexteExportIcalAutomatique& AContexte)
{
    if (CleReglagesExportIcalAutomatique(AGenre).isEmpty())
        return;
    const TParametresExportAutoICAL parametres = ABase.ParametresTaches()->GetExportAutoICAL(int32_t(AGenre));
    if (!AForcer) {
        using F = TypeFrequenceImportExport;
        // An unforced run needs an active task of the very frequency asked for. Fixed-hour and
        // regular-interval tasks are turned away even when AFrequence names the same frequency, so
        // here they run only when forced.
        if (!parametres.Actif || parametres.Frequence != AFrequence || parametres.Frequence == F::FE_HeureFixe ||
            parametres.Frequence == F::FE_IntervalleRegulier)
            return;
    }
    bool fait = false;
    try {
        fait = Exporter(ABase, AGenre, parametres, AContexte);
    } catch (const Exception& e) {
        // Each handler differs only in how it obtains the cause. The bare throw passes on the same
        // exception with its type, so a direct caller still learns of the failure after it has
        // been journalled.
        Journaliser(false, e.Message());
        throw;
    } catch (const std::exception& e) {
        Journaliser(false, QString::fromUtf8(e.what()));
        throw;
    } catch (...) {
        Journaliser(false, QString());
        throw;
    }
    // Reached without an exception, but success is journalled only if there was something to
    // export.
    if (fait)
        Journaliser(true, QString());
}

void ExporterIcalAutomatiqueTousGenres(TBaseXiOV& ABase, TypeFrequenceImportExport AFrequence, bool AForcer,
                                       const TContexteExportIcalAutomatique& AContexte)
{
    // The index is used as the genre itself, so the range relies on the order of the enumeration.
    // A genre without a settings key returns at once.
    for (int32_t g = 0; g < NombreExportsICAL; ++g) {
        // Already journalled: the calendars of one kind do not hold back those of the others.
        try {
            ExporterIcalAutomatiqueGenre(ABase, static_cast<TypeGenreRessourceGrilleImp>(g), AFrequence, AForcer, AContexte);
        } catch (...) {
        }
    }
}

} // namespace orv
