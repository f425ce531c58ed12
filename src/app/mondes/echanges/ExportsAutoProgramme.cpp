/*
 * The menus receive three callbacks for the automatic exports: read the settings, edit them in a
 * dialog, and store them. They all exchange one generic TParametresExportAuto, which the four
 * conversion functions translate to and from the Lumerel and SQL settings. Editing stores nothing;
 * it returns the entered values, which the store callback later sends to the services. An optional
 * text is the refusal to show, and nullopt means there is none.
 */
#include "app/mondes/echanges/ExportsAutoProgramme.h"

#include "timetable/parametres/LieuxConfirmes.h"

#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/menus/gestion/MondeMenus.h"
#include "domain/etablissements/Etablissement.h"
#include "exchange/lumerel/dialogues/FicheExportationAutoLumerel.h"
#include "exchange/scriptsql/FicheExportAutoSQL.h"
#include "platform/rtl/Exception.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QApplication>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

// Null covers both no open base and a base without task settings, so callers need a single test.
const TParametresParametresTaches* TachesOuvertes(const TBaseXiOV* ABase)
{
    return ABase ? ABase->ParametresTaches() : nullptr;
}

// The tasks service of ABase; null between bases (ABase null).
IPtr<IServiceParametresTaches> ServiceTaches(const TBaseXiOV* ABase)
{
    return ABase ? DonnerServiceOV<IServiceParametresTaches>(ABase->ListeProxies()) : IPtr<IServiceParametresTaches>();
}

// The folder of the file of ABase; empty between bases (ABase null).
QString DossierDeLaBase(const TBaseXiOV* ABase)
{
    const auto* net = NetBaseDeLaBaseEn<const TNetBase>(ABase);
    return net && !net->GetNomBase().isEmpty() ? QFileInfo(net->GetNomBase()).absolutePath() : QString();
}

std::optional<QString> EnregistrerSQL(const TBaseXiOV* ABase, const TParametresExportAuto& AValeurs)
{
    const TBaseXiOV* base = ABase;
    const TParametresParametresTaches* taches = TachesOuvertes(base);
    IPtr<IServiceParametresTaches> service = ServiceTaches(base);
    if (!taches || !service)
        return QStringLiteral("Aucune base n'est ouverte.");
    // The stored settings are the starting point, so the hour, which the generic form does not
    // carry, goes back to the service unchanged.
    const TParametresExportAutoSQL p = SQLDepuisExportAuto(AValeurs, taches->ExportAutoSQL());
    try {
        service->ModifierParametresExportAutoSQL(p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle, p.Format,
                                                 p.NomFichier);
    } catch (const Exception& e) {
        // A refusal without text gets a general sentence, because an empty string would still
        // count as a refusal but tell the user nothing.
        return e.Message().isEmpty() ? QStringLiteral("Le service a refusé les réglages.") : e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // Validated here by the user: the script's place is this machine's to use for the base.
    const auto* net = NetBaseDeLaBaseEn<const TNetBase>(base);
    // Reached only once the service has accepted the settings, so a refused change confirms no
    // place.
    if (TStatut s = ConfirmerLieuPourBase(net ? net->GetNomBase() : QString(), p.Repertoire, p.NomFichier); !s)
        return s.Message();
    return std::nullopt;
}

// The main establishment of the open base, 0 when it is unknown.
uint32_t EtablissementPrincipal(const TBaseXiOV& ABase)
{
    const TXiEtablissement* etablissements = ABase.XiEtablissement();
    // The recorded number is checked against the table, so callers can pass a nonzero result to
    // Get.
    if (!etablissements || !etablissements->Existe(etablissements->FNumeroEtablissementPrincipal))
        return 0;
    return etablissements->FNumeroEtablissementPrincipal;
}

QString NumeroHebergementOuvert(const TBaseXiOV* ABase)
{
    const uint32_t etablissement = ABase ? EtablissementPrincipal(*ABase) : 0;
    // Spaces around the number are removed here and again when it is stored, so both directions
    // handle the same form.
    return etablissement ? ABase->XiEtablissement()->Get(etablissement).NumeroHebergement.trimmed() : QString();
}

bool EstLumerel(TypeExportAuto AExport)
{
    // The two kinds share the same stored task settings; the hosted one also has a hosting number,
    // kept on the main establishment.
    return AExport == TypeExportAuto::Lumerel || AExport == TypeExportAuto::LumerelHeberge;
}

// The refusal of a service as the command shows it.
template <typename F>
std::optional<QString> AppelerService(F&& AAppel)
{
    // Both kinds of exception become a text for the user, so a refusal does not escape into the
    // menu code.
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message().isEmpty() ? QStringLiteral("Le service a refusé les réglages.") : e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

std::optional<QString> EnregistrerLumerel(const TBaseXiOV* ABase, TypeExportAuto AExport,
                                          const TParametresExportAuto& AValeurs)
{
    const TBaseXiOV* base = ABase;
    const TParametresParametresTaches* taches = TachesOuvertes(base);
    IPtr<IServiceParametresTaches> service = ServiceTaches(base);
    if (!taches || !service)
        return QStringLiteral("Aucune base n'est ouverte.");
    // The hosting number belongs to the establishment and goes through another service. It is
    // written first, and a refusal returns before the task settings are touched.
    if (AExport == TypeExportAuto::LumerelHeberge) {
        const uint32_t etablissement = EtablissementPrincipal(*base);
        IPtr<IServiceEtablissement> etablissements = DonnerServiceOV<IServiceEtablissement>(base->ListeProxies());
        if (!etablissement || !etablissements)
            return QStringLiteral("L'établissement principal de la base est inconnu.");
        if (std::optional<QString> refus = AppelerService(
                [&] { etablissements->ModifierNumeroHebergement(etablissement, AValeurs.NumeroHebergement.trimmed()); }))
            return refus;
    }
    // The hour again comes from the stored settings, as in the SQL case.
    const TParametresExportAutoLumerel p = LumerelDepuisExportAuto(AValeurs, taches->ExportationAutoLumerel());
    return AppelerService([&] {
        service->ModifierParametresExportationLumerel(p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle,
                                                      p.GestionGroupe);
    });
}

} // namespace

TParametresExportAuto ExportAutoDepuisLumerel(const TParametresExportAutoLumerel& AParametres,
                                              const QString& ANumeroHebergement)
{
    // The hour is not copied into the generic form, which is why the reverse conversion needs the
    // stored settings. The hosting number comes from the caller because it is not part of the
    // Lumerel task settings.
    TParametresExportAuto v;
    v.Repertoire = AParametres.Repertoire;
    v.Actif = AParametres.Actif;
    v.Frequence = int32_t(AParametres.Frequence);
    v.Intervalle = AParametres.Intervalle;
    v.Options = int32_t(AParametres.GestionGroupe);
    v.NumeroHebergement = ANumeroHebergement;
    return v;
}

TParametresExportAutoLumerel LumerelDepuisExportAuto(const TParametresExportAuto& AValeurs,
                                                     const TParametresExportAutoLumerel& AStockes)
{
    // Starting from the stored settings keeps whatever the generic form lacks or holds out of
    // range.
    TParametresExportAutoLumerel p = AStockes;
    p.Repertoire = AValeurs.Repertoire;
    p.Actif = AValeurs.Actif;
    // The generic form holds a plain integer, so it is checked before the cast. A frequency of -1
    // fails the test and the stored one stays.
    if (AValeurs.Frequence >= 0 && AValeurs.Frequence <= int32_t(TypeFrequenceImportExport::FE_IntervalleRegulier))
        p.Frequence = TypeFrequenceImportExport(AValeurs.Frequence);
    p.Intervalle = AValeurs.Intervalle;
    // Only 0 and 1 are accepted as group handling; with 2, for example, the stored choice is kept.
    if (AValeurs.Options == 0 || AValeurs.Options == 1)
        p.GestionGroupe = TypeGestionGroupeExportVersLumerel(AValeurs.Options);
    return p;
}

TParametresExportAuto ExportAutoDepuisSQL(const TParametresExportAutoSQL& AParametres)
{
    // Options and the hosting number keep their defaults, as they have no counterpart in the SQL
    // settings.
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
    // Same guard as for the frequency: a format of -1 leaves the stored format in place. If
    // another format is added after the last one named here, this bound must follow or the new
    // value will be ignored.
    if (AValeurs.Format >= 0 && AValeurs.Format <= int32_t(TypeFormatSpecifiqueSQL::FSSQL_Oracle))
        p.Format = TypeFormatSpecifiqueSQL(AValeurs.Format);
    return p;
}

void CompleterExportsAutoProgramme(TEchangesMenus& AEchanges, std::function<TBaseXiOV*()> ABase)
{
    // The base is asked for again at each use and not captured, because the callbacks outlive this
    // call and the open base may change between two commands. An empty function counts as no open
    // base.
    const auto base = [ABase]() -> const TBaseXiOV* { return ABase ? ABase() : nullptr; };
    AEchanges.LireExportAuto = [base](TypeExportAuto AExport) {
        const TParametresParametresTaches* taches = TachesOuvertes(base());
        if (!taches)
            return TParametresExportAuto();
        if (EstLumerel(AExport))
            return ExportAutoDepuisLumerel(taches->ExportationAutoLumerel(), NumeroHebergementOuvert(base()));
        // An export kind not handled here reads as default values, the same answer as without an
        // open base.
        return AExport == TypeExportAuto::SQL ? ExportAutoDepuisSQL(taches->ExportAutoSQL()) : TParametresExportAuto();
    };
    AEchanges.EditerExportAuto = [base](TypeExportAuto AExport,
                                        const TParametresExportAuto& AValeurs) -> std::optional<TParametresExportAuto> {
        const TParametresParametresTaches* taches = TachesOuvertes(base());
        if (taches && EstLumerel(AExport)) {
            const bool heberge = AExport == TypeExportAuto::LumerelHeberge;
            QString numero;
            // The dialog starts from the caller's values laid over the stored ones. A hosting
            // number already entered takes precedence, and the base's number is proposed only when
            // that one is empty.
            const std::optional<TParametresExportAutoLumerel> saisis = EditerExportationAutoLumerel(
                LumerelDepuisExportAuto(AValeurs, taches->ExportationAutoLumerel()), heberge,
                AValeurs.NumeroHebergement.isEmpty() ? NumeroHebergementOuvert(base()) : AValeurs.NumeroHebergement,
                DossierDeLaBase(base()), numero, QApplication::activeWindow());
            // Cancelling returns nullopt silently, unlike an unavailable command, which is
            // signalled first.
            if (!saisis)
                return std::nullopt;
            // The number filled in by the dialog is used only for the hosted kind; the plain kind
            // carries the base's current number.
            return ExportAutoDepuisLumerel(*saisis, heberge ? numero : NumeroHebergementOuvert(base()));
        }
        // Also reached by a Lumerel kind when no task settings are open, since the branch above
        // requires them.
        if (AExport != TypeExportAuto::SQL || !taches) {
            SignalerCommandeIndisponible();
            return std::nullopt;
        }
        const std::optional<TParametresExportAutoSQL> saisis = EditerExportAutoSQL(
            SQLDepuisExportAuto(AValeurs, taches->ExportAutoSQL()), DossierDeLaBase(base()), QApplication::activeWindow());
        if (!saisis)
            return std::nullopt;
        return ExportAutoDepuisSQL(*saisis);
    };
    AEchanges.EnregistrerExportAuto = [base](TypeExportAuto AExport,
                                             const TParametresExportAuto& AValeurs) -> std::optional<QString> {
        if (EstLumerel(AExport))
            return EnregistrerLumerel(base(), AExport, AValeurs);
        // Other kinds have nothing to store here, so no refusal is reported.
        if (AExport != TypeExportAuto::SQL)
            return std::nullopt;
        return EnregistrerSQL(base(), AValeurs);
    };
}

} // namespace orv
