#include "app/mondes/echanges/ExportsAutoProgramme.h"

#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/menus/gestion/MondeMenus.h"
#include "exchange/scriptsql/FicheExportAutoSQL.h"
#include "platform/rtl/Exception.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QApplication>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

const TParametresParametresTaches* TachesOuvertes()
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base ? base->ParametresTaches() : nullptr;
}

// The folder of the open base's file.
QString DossierBaseOuverte()
{
    const auto* net = dynamic_cast<const TNetBase*>(DonnerNetBaseCourante());
    return net && !net->GetNomBase().isEmpty() ? QFileInfo(net->GetNomBase()).absolutePath() : QString();
}

std::optional<QString> EnregistrerSQL(const TParametresExportAuto& AValeurs)
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    const TParametresParametresTaches* taches = TachesOuvertes();
    IPtr<IServiceParametresTaches> service =
        base ? DonnerServiceOV<IServiceParametresTaches>(base->ListeProxies()) : IPtr<IServiceParametresTaches>();
    if (!taches || !service)
        return QStringLiteral("Aucune base n'est ouverte.");
    const TParametresExportAutoSQL p = SQLDepuisExportAuto(AValeurs, taches->ExportAutoSQL());
    try {
        service->ModifierParametresExportAutoSQL(p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle, p.Format,
                                                 p.NomFichier);
    } catch (const Exception& e) {
        return e.Message().isEmpty() ? QStringLiteral("Le service a refusé les réglages.") : e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

} // namespace

TParametresExportAuto ExportAutoDepuisSQL(const TParametresExportAutoSQL& AParametres)
{
    TParametresExportAuto v;
    v.Repertoire = AParametres.Repertoire;
    v.NomFichier = AParametres.NomFichier;
    v.Actif = AParametres.Actif;
    v.Frequence = int32_t(AParametres.Frequence);
    v.Intervalle = AParametres.Intervalle;
    v.Format = int32_t(AParametres.Format);
    return v;
}

TParametresExportAutoSQL SQLDepuisExportAuto(const TParametresExportAuto& AValeurs, const TParametresExportAutoSQL& AStockes)
{
    TParametresExportAutoSQL p = AStockes;
    p.Repertoire = AValeurs.Repertoire;
    p.NomFichier = AValeurs.NomFichier;
    p.Actif = AValeurs.Actif;
    if (AValeurs.Frequence >= 0 && AValeurs.Frequence <= int32_t(TypeFrequenceImportExport::FE_IntervalleRegulier))
        p.Frequence = TypeFrequenceImportExport(AValeurs.Frequence);
    p.Intervalle = AValeurs.Intervalle;
    if (AValeurs.Format >= 0 && AValeurs.Format <= int32_t(TypeFormatSpecifiqueSQL::FSSQL_Oracle))
        p.Format = TypeFormatSpecifiqueSQL(AValeurs.Format);
    return p;
}

void CompleterExportsAutoProgramme(TEchangesMenus& AEchanges)
{
    AEchanges.LireExportAuto = [](TypeExportAuto AExport) {
        const TParametresParametresTaches* taches = TachesOuvertes();
        return AExport == TypeExportAuto::SQL && taches ? ExportAutoDepuisSQL(taches->ExportAutoSQL())
                                                        : TParametresExportAuto();
    };
    AEchanges.EditerExportAuto = [](TypeExportAuto AExport,
                                    const TParametresExportAuto& AValeurs) -> std::optional<TParametresExportAuto> {
        const TParametresParametresTaches* taches = TachesOuvertes();
        if (AExport != TypeExportAuto::SQL || !taches) {
            SignalerCommandeIndisponible();
            return std::nullopt;
        }
        const std::optional<TParametresExportAutoSQL> saisis = EditerExportAutoSQL(
            SQLDepuisExportAuto(AValeurs, taches->ExportAutoSQL()), DossierBaseOuverte(), QApplication::activeWindow());
        if (!saisis)
            return std::nullopt;
        return ExportAutoDepuisSQL(*saisis);
    };
    AEchanges.EnregistrerExportAuto = [](TypeExportAuto AExport,
                                         const TParametresExportAuto& AValeurs) -> std::optional<QString> {
        if (AExport != TypeExportAuto::SQL)
            return std::nullopt;
        return EnregistrerSQL(AValeurs);
    };
}

} // namespace orv
