#pragma once
// TFicheAffichageProgrammeService: the right-hand part of the programmes display. For the one
// selected teacher it lists the teacher's services (a subject taught to one public by one set
// of teachers) and under each its lessons, with date, rooms, duration, state and the programme
// content each covers. The user associates a programme with a service through the programme
// choice (the content cell of the service row) or by dropping a programme on it, removes
// associations (deletion of service rows), shows or hides a service's lessons (any other cell
// of its row, or the level buttons), and loads the selected lessons on the course sheet.
//
//   auto* services = new TFicheAffichageProgrammeService(panel, monde, tableProgrammes);
//   services->Actualiser();
//
// In consultation no programme can be associated or removed; showing lessons and loading them
// on the course sheet stay open.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QLabel;

namespace orv {

class TSXSkinListe;
class TXiAffichageProgramme;
class TXiAffichageProgrammeService;
struct IMondeProgrammes;

class TFicheAffichageProgrammeService : public TSXSkinFrame
{
public:
    // AProgrammes: the programme rows the screen keeps, shown by the programme choice.
    TFicheAffichageProgrammeService(QWidget* AParent, IMondeProgrammes& AMonde, TXiAffichageProgramme& AProgrammes);
    ~TFicheAffichageProgrammeService() override;

    void Actualiser();

    // ---- what the list runs (public so that tests and the screen reach them)
    void ListeServiceSurSelection();
    // The edit of a cell of the row at that grid row.
    void EditerCellule(const QString& ANomColonne, int32_t ARow);
    bool ListeServiceSurRequeteSuppression();
    void ListeServiceSurSuppression();
    void ListeServiceBoutonNiveauClick();
    // The service row at that point of the list (the list's coordinates); 0 when none.
    int32_t RangServiceAuPoint(int32_t AX, int32_t AY) const;
    // Associates the programme with the service of the row at that rank; true when made.
    bool AssocierProgrammeAuService(uint32_t AProgramme, int32_t ARang);
    // Lays the columns out over the list's width.
    void DisposerColonnes();

    TSXSkinListe* ListeService() const { return FListeService; }
    TXiAffichageProgrammeService& Table() const { return *FTable; }
    QLabel* Titre() const { return FTitre; }
    int32_t RangDeRangee(int32_t ARow) const;
    const std::set<uint32_t>& CoursSelectionnes() const { return FCoursSelectionnes; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void ConstruireColonnes();
    void ReselectionnerSeancesDeLaFiche();
    uint32_t ProfesseurCourant() const;

    IMondeProgrammes& FMonde;
    TXiAffichageProgramme& FProgrammes;
    Possede<TXiAffichageProgrammeService> FTable;
    QWidget* FPanelService = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinListe* FListeService = nullptr;
    std::set<uint32_t> FCoursSelectionnes;
    bool FSurRafraichissement = false;
};

} // namespace orv
