#pragma once
// The commands of data exchange and base files: the import and export dialogs, the settings of
// the automatic exports, the iCalendar export, the archive and restore of a base, convert and
// compare bases, the real-time assistance's settings, the web destination and the program's
// update.
//
//   TCommandesEchanges c(monde, echanges);
//   c.ExportAuto(TypeExportAuto::SQL);     // a refused setting is shown, the dialog stays open

#include "display/menus/gestion/MondeMenus.h"

#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

enum class TypeDialogueEchange : uint8_t {
    ImportTexteFichier,
    ImportTextePressePapier,
    ImportTexteAuto,
    ImportLDAP,
    ImportSQL,
    ExportTexteFichier,
    ExportTextePressePapier,
    ExportTexteAuto,
    ExportLumerelManuel,
    ExporteStarSA,
    ConvertirBase,
    Comparer2Bases,
    RepertoireDestinationWeb,
};

enum class TypeExportAuto : uint8_t { SQL, Lumerel, LumerelHeberge };

// The settings of an automatic export task as its dialog edits them.
struct TParametresExportAuto
{
    QString Repertoire;
    // The file the task writes in its folder (the SQL script's); empty for the others.
    QString NomFichier;
    bool Actif = false;
    int32_t Frequence = 0;
    QTime Heure1;
    QTime Heure2;
    int32_t Intervalle = 0;
    int32_t Format = 0;
    // Lumerel: what becomes of the groups the export makes (0 dropped, 1 kept).
    int32_t Options = 0;
    // Lumerel hosted: the main establishment's hosting number (empty: no hosted export).
    QString NumeroHebergement;
};

// The print path of the iCalendar export from that tab.
QString CheminExportICal(const QString& AOnglet, bool AAutomatique);

struct TEchangesMenus
{
    std::function<void(TypeDialogueEchange)> OuvrirDialogue;
    std::function<TParametresExportAuto(TypeExportAuto)> LireExportAuto;
    // The task's dialog over those values; nullopt when it was cancelled.
    std::function<std::optional<TParametresExportAuto>(TypeExportAuto, const TParametresExportAuto&)> EditerExportAuto;
    // Stores them through the task-settings service; the service's message when it refuses.
    std::function<std::optional<QString>(TypeExportAuto, const TParametresExportAuto&)> EnregistrerExportAuto;
    // The print catalogue's dialog of that path.
    std::function<void(const QString& AChemin)> OuvrirImpression;
    // The archive folder: created when missing; false when it cannot be written.
    std::function<bool()> PreparerRepertoireArchive;
    // The zip module; ABase receives the restored base's name (empty: none).
    std::function<bool(bool ACompression, QString& ABase)> LancerZip;
    std::function<void(const QString& AFichier)> OuvrirBase;
    std::function<void()> ParametrerAssistanceTempsReel;
    // The password of the connected user asked again; true when confirmed.
    std::function<bool()> ConfirmerMotDePasse;
    std::function<bool()> MAJAutomatiqueActive;
    std::function<void(bool AActive)> DefinirMAJAutomatique;
    std::function<bool()> SessionModifiee;
    // Starts the update of the program; true when it was started.
    std::function<bool()> LancerMiseAJour;
    std::function<void()> Quitter;
};

class TCommandesEchanges
{
public:
    TCommandesEchanges(const TMondeMenus& AMonde, const TEchangesMenus& AEchanges) : FMonde(AMonde), FE(AEchanges) {}

    void Dialogue(TypeDialogueEchange ADialogue) const { ExecuterOuSignaler(FE.OuvrirDialogue, ADialogue); }
    // The tag of "Import ASCII" (1) or "Coller le presse-papier" (2); others do nothing.
    void ImportTexte(int32_t ATag) const;
    void ExportTexte(int32_t ATag) const;
    void ExportAuto(TypeExportAuto AExport) const;
    void ExportICal(bool AAutomatique) const;
    // Tag 0 archives and compacts, tag 1 restores.
    void ArchiverBase(int32_t ATag) const;
    void ParametrerAssistance() const { ExecuterOuSignaler(FE.ParametrerAssistanceTempsReel); }
    void BasculerMAJAutomatique() const;
    // True when an update was started (the program then quits).
    bool MettreAJourLogiciel() const;
    void MettreAJour() const;

private:
    const TMondeMenus& FMonde;
    const TEchangesMenus& FE;
};

} // namespace orv
