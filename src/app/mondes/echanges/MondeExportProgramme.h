#pragma once
// The program's world of the export dialog and the exchange commands that open it: the open
// base and the display the user is on, the column titles of the current list, the skinned file
// choosers, message and waiting boxes (its questions the host's, THoteEcranProgramme, always
// asked), the format remembered in the session's settings ("Format
// Export"), the folder of the open base's file, the dialog's placement under its class name, the
// weeks the user displays and his calendars for the period.
// It is made over the open base while the dialog shows and keeps nothing after.
//
//   if (!OuvrirDialogueEchangeProgramme(base, TypeDialogueEchange::ExportTexteFichier))
//       SignalerCommandeIndisponible();
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "display/menus/gestion/CommandesEchanges.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <vector>

namespace orv {

class TAffichagesExportesProgramme;
class TBaseXiOV;
class TCalendriersUtilisateurConnecte;

class TMondeExportProgramme : public THoteEcranProgramme<IMondeExport>
{
public:
    explicit TMondeExportProgramme(TBaseXiOV& ABase);
    ~TMondeExportProgramme() override;

    TContexteTypesOV Contexte() const override;
    QString IdOnglet() const override;
    QString IdAffichage() const override;
    std::optional<QStringList> TitresListeEcran() const override;
    bool ComposantesDeLaListeEcran() const override;
    bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString& ATitre) override;
    void Informer(const QString& ATexte) override;
    // The course kind is given the courses of the user's extraction, the parents' kind the parents
    // of his parents list that he extracted, the statutory base the teachers of his teacher list
    // (with the actualised quotas when he shows them), the cursus kind his cursus set and module
    // selection, the personalised subjects the promotions his promotions list shows extracted;
    // the exports of what a display shows (students' absences, calls not made, missed courses,
    // hour counts, course summaries) the display he is on.
    void PreparerExport(TExport& AExport, TOptionsFormatExportOV& AOptions) override;
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override;
    bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) override;
    QString FormatMemorise() const override;
    void MemoriserFormat(const QString& AChemin) override;
    QString DossierBase() const override;
    bool ConfirmerMessages() const override;
    bool RestaurerPlacement(QWidget& AFenetre) override;
    void SauverPlacement(const QWidget& AFenetre) override;
    TypeDomaine SemainesAffichees() const override;
    bool AvecSemainesCalendaires() const override;
    void LierCalendriers(TSXSkinObjetDomaine& APanneau, bool ALier) override;
    bool EditerCalendriers() override;

private:
    std::vector<uint32_t> ProfesseursDeLaListe() const;
    std::vector<uint32_t> MatieresDeLaListe() const;
    TypeQuotitesActualisees QuotitesActualisees() const;

    TBaseXiOV& FBase;
    // The connected user's calendars, for the period's week panel; none without a user.
    Possede<TCalendriersUtilisateurConnecte> FCalendriers;
    // The display the user is on, as the exports of what the displays show read it.
    Possede<TAffichagesExportesProgramme> FAffichages;
};

// The exchange dialogs this file opens (the text export to a file and to the clipboard, the text
// import from a file and from the clipboard, the settings of the scheduled text exports and
// imports, the directory import, the vIZ course export) over ABase; false for another one, or
// without what the dialog needs.
bool OuvrirDialogueEchangeProgramme(TBaseXiOV& ABase, TypeDialogueEchange ADialogue);

} // namespace orv
