/*
 * Writes one week of courses to a text file named after that week's first and last working days.
 * The view gives both the export kind and the table, the target view turns the file's stream into
 * an export target, and the run joins them. The table must already be active, and the file counts
 * only once it is validated at the end.
 */
#include "exchange/viz/SemaineVIZ.h"

#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/viz/Export_eStarSA.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>

namespace orv {

QString NomFichierSemaineVIZ(const TBaseXiOV& ABase, uint32_t ASemaine)
{
    const TParametresTemps& temps = *ABase.ParametresTemps();
    // With a first date of 4 July 2022, Monday of week 10 gives "050922".
    const auto date = [&](TypeJourOV AJour) {
        return TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), temps.PremiereDate())
            .VersQDate()
            .toString(QStringLiteral("ddMMyy"));
    };
    return QStringLiteral("planning_vIZ_%1_%2.txt")
        .arg(date(temps.JoursOuvres().RecupererLePremierJourOuvre()), date(temps.JoursOuvres().RecupererLeDernierJourOuvre()));
}

QString EcrireSemaineVIZ(TViewExportBase_eStarSA& AViewBase, TViewExportCibleOV& AViewCible, const QString& ARepertoire,
                         uint32_t ASemaine, const std::vector<uint32_t>& AClasses, IProgression* AProgression)
{
    TExport_eStarSA* exp = AViewBase.Export();
    TViewImportExportTable* table = AViewBase.ViewTable();
    // Without an active table nothing is created on disk and the path answered is empty.
    if (exp == nullptr || table == nullptr)
        return QString();
    const QString chemin = QDir(ARepertoire).filePath(NomFichierSemaineVIZ(exp->Base(), ASemaine));
    TFichierSortieExport fichier(chemin);
    {
        // The target writes into the file's stream, so the inner block destroys it before the file
        // is validated.
        Possede<TCibleExport> cible = AViewCible.InitCibleExport(&fichier.Flux(), *table, false);
        Possede<TCorrespondanceExport> correspondance = AViewBase.CreerCorrespondanceExport();
        if (cible && correspondance) {
            // A domain of one week limits the run to the courses of that week.
            TypeDomaine semaine;
            semaine.Ajouter(ASemaine);
            exp->SetLesClasses(AClasses);
            exp->SetDomaineReference(semaine);
            exp->LancerExport(*cible, *correspondance, {}, AProgression);
        }
    }
    // An exception in the run skips this line, so the previous file is not replaced.
    fichier.Valider();
    return chemin;
}

} // namespace orv
