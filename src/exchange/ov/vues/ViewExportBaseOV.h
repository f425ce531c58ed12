#pragma once
// TViewExportBaseOV: the kinds of data the timetable exports, as the export dialog lists them
// (the table of kinds, TableTypesOV.h: the rows whose condition holds and whose class is
// registered), with the options each offers. It picks the kind of the display the user is on
// from the display's three identifiers that the dialog's world hands in (tab, display, whether
// the export goes to the clipboard), refuses a kind that needs another display with its message
// (the previous kind stays active), activates a kind for a scheduled export, builds the export
// correspondence of a list screen from its column titles, and lays out the Cap Valley variant of
// the course export. Each kind made is handed the context's base.
//
//   Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);
//   const int32_t position = vue->ChoisirTableSelonContexte(u"CLASSES"_s, u"MATIEREPERSO"_s, false);
//   if (TStatut s = vue->ActiverTable(position); !s)
//       ... tell s.Message() once ...
//
// `exchange/ov/vues` is the table of kinds (`TableTypesOV.h`: 24 exports, 14 imports, each with its
// title, file key, condition and options) and the four timetable views. The classes that make the
// kinds are registered by name (`RegistreTypesOV.h`) from the kinds' own libraries, so a row is
// offered only once its kind exists; what decides the rows (modules and cursus, students, the
// Italian version, the administrator of the server profile) and the base the kinds are handed come
// in a `TContexteTypesOV` from the dialog's world. The export view picks the kind of the display
// from the display's identifiers (never read from the display engine), answers a refusal as a
// `TStatut` that the dialog tells once, and builds a list screen's correspondence from the list's
// column titles, which the dialog's world reads from its `TSXSkinListe` (the floor stays free of
// widgets). The import preview writes the ".log" and ".err" of an import whole when it ends, and a
// line that could not be read is logged like a refused one rather than stopping the run.
//
// The kinds of data stand in `exchange/genres/<kind>`, each library registering its exporter and
// importer in the table of kinds from its module initialiser.

#include "exchange/ov/base/TypesOptionsOV.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/vues/ViewExportBase.h"
#include "platform/rtl/Statut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>
#include <QStringList>

#include <map>

namespace orv {

class TCorrespondanceExport;

class TViewExportBaseOV : public TViewExportBase
{
public:
    // In the automatic mode (the settings of a scheduled export) only the kinds of a scheduled
    // export are declared.
    TViewExportBaseOV(const TContexteTypesOV& AContexte, bool ASurModeAutomatique);
    ~TViewExportBaseOV() override;

    // The position of the kind of that display (0, the first kind, when it is not declared);
    // keeps the tab and the display and sets the display flags.
    int32_t ChoisirTableSelonContexte(const QString& AOnglet, const QString& AAffichage, bool AVersClipBoard);
    // Activates the kind unless it needs another display: then the previous kind stays and the
    // refusal is kept (DernierRefus). Nothing outside the kinds.
    void SetTableActive(int32_t APosition) override;
    // SetTableActive, and its refusal for the dialog to tell once.
    TStatut ActiverTable(int32_t APosition);
    const TStatut& DernierRefus() const { return FDernierRefus; }

    // False when the base offers no kind of that slot or it could not be activated; otherwise
    // the kind is active, unattended, for all its lines.
    bool SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique ATypeExport);
    // The slot of the active kind; teaCours when no slot has its name.
    TypeExportAsciiAutomatique GetTypeExportAutoTableCourante() const;
    // The options of the active kind; none while no kind is active.
    TSetOptionsExport GetOptionsActivesTableCourante() const;
    // The options of a kind of the table, declared or not; none for another name.
    TSetOptionsExport GetOptionsTable(const QString& ANomRef) const;

    // A new correspondence of the active kind for the list screen whose column titles are given
    // (in display order): the fields the kind names for each title, for all its lines. On the
    // service, course recap and absence displays the kind's own field list (the one it gives for
    // an empty title). None while no kind is active.
    Possede<TCorrespondanceExport> CreerCorrespondanceExportDepuisEcran(const QStringList& ATitresColonnes);
    // The Cap Valley layout of the course export switched on (its two fields added and the
    // layout's fields chosen in order) or off (the two fields removed, the other choices kept).
    // Nothing unless the active kind is "Cours".
    void InitialiserCapValley(bool AvecCapValley);

    bool SurModeAutomatique() const { return FSurModeAutomatique; }
    bool SurAffichageServices() const { return FSurAffichageServices; }
    bool SurRecapitulatifCours() const { return FSurRecapitulatifCours; }
    bool SurAbsences() const { return FSurAbsences; }
    const QString& IdOngletCourant() const { return FIdOngletCourant; }
    const QString& AffichageCourant() const { return FAffichageCourant; }

protected:
    void DeclarerTables() override;
    // The kind is handed the view's base as soon as it is made, so that the fields it declares
    // over the base are offered with the others.
    void PreparerTable(TImportExport& ATable) override;

private:
    // The refusal of the kind of that name on the current display; success when it may be active.
    TStatut RefusSelonAffichage(const QString& ANomRef) const;

    TContexteTypesOV FContexte;
    bool FSurModeAutomatique;
    bool FSurAffichageServices = false;
    bool FSurRecapitulatifCours = false;
    bool FSurAbsences = false;
    QString FIdOngletCourant;
    QString FAffichageCourant;
    std::map<QString, TSetOptionsExport> FViewOptions;
    TStatut FDernierRefus;
};

} // namespace orv
