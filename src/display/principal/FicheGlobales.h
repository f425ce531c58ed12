#pragma once
// TFicheGlobales: what many screens share, made once at start-up right after the main window.
// It holds the pop-up menu that chooses a family or a way of showing occupation, the colour
// dialog, the state of the loaded base's work session, the two notifications by which the main
// window learns that a base was loaded or closed and that its file name or session changed, and
// the timers of the base's two scheduled tasks:
//   - the automatic save writes "<base>_SAUV.orv" at the chosen frequency (hours, or minutes
//     with the developer option) in the chosen folder, made when missing;
//   - the automatic lock of the elapsed weeks runs at 01:00 on the first day of each week.
// Both wait in steps on the clock of the context and never fire while the program is busy. A
// failed lock is journalled, shown once, and tried again the next week.
//
//   TFicheGlobales globales(contexte);
//   globales.SetOnFichierOzmChange([&](bool ACharge) { ecran.FichierOzMCharge(ACharge); });
//   globales.ProgrammerSauvegardeAutomatique();       // once a base is loaded
//
// Threads: the user-interface thread only.

#include "display/principal/ContexteFicheGlobales.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class QAction;

namespace orv {

class TMinuterieEcheance;
class TSXPopupMenu;
class TSXbsSkinColorDialog;
enum class TypeGenreOccupation : uint8_t;

class TFicheGlobales : public QObject
{
public:
    explicit TFicheGlobales(TContexteFicheGlobales AContexte = {}, QObject* AParent = nullptr);
    ~TFicheGlobales() override;

    // ---- pop-ups
    // The families of the kind at APoint, tagged by rank (ranks filtered out leave no item); the
    // "new" item (tag 0) first when asked for and the user may modify the base.
    void ChoisirDansPopUpFamille(TypeGenreFamilles AGenreDonnees, bool AAvecNouveau, int32_t ATypeAffichage,
                                 const QPoint& APoint);
    // The three ways of showing occupation (tags 0, 1, 2) at APoint.
    void ChoisirDansPopUpOccupation(TypeGenreOccupation AGenreDonnees, const QPoint& APoint);
    void MenuFamilleClick(QAction* AItem);
    void MenuOccupationClick(QAction* AItem);
    // The apprenticeship teachers' list's choice: tag above 0 shows updated values.
    void MenuAffichageCFAClick(QAction* AItem);
    TSXPopupMenu& PopUpListe() const { return *FPopUpListe; }
    TSXbsSkinColorDialog& ColorDialog() const { return *FColorDialog; }

    // ---- work session
    void InitSessionDeTravail();
    bool LaSessionDeTravailEstModifiee() const;

    // ---- notifications
    void SetOnFichierOzmChange(std::function<void(bool)> AProc) { FOnFichierOzmChange = std::move(AProc); }
    void SetOnFichierOzmNomFichier(std::function<void()> AProc) { FOnFichierOzMNomFichier = std::move(AProc); }
    // A base was loaded (true) or closed: the session followed, the timers armed or stopped,
    // then the notification.
    void FichierOzMCharge(bool AOnCharge);
    void FichierOzMNomFichier();

    // ---- scheduled tasks
    // Arms the automatic save from the base's settings (a date already passed saves first);
    // stops it when the save is off.
    void ProgrammerSauvegardeAutomatique();
    void ArreterSauvegardeAutomatique();
    // Arms the lock for the next week's first day at 01:00.
    void ProgrammerClotureAutomatique();
    void ArreterClotureAutomatique();
    // The ticks, as the timers run them once their date has come.
    void TimerSauvegardeTimer();
    void TimerClotureAutoTimer();
    TMinuterieEcheance& TimerSauvegarde() const { return *FTimerSauvegarde; }
    TMinuterieEcheance& TimerClotureAuto() const { return *FTimerClotureAuto; }

private:
    void SurModificationSession(ISessionDeTravail* ASession);
    void AbonnerSession();
    void DesabonnerSession();
    void SauvegarderBaseAutomatiquement();

    TContexteFicheGlobales FContexte;
    Possede<TSXPopupMenu> FPopUpListe;
    Possede<TSXbsSkinColorDialog> FColorDialog;
    Possede<TMinuterieEcheance> FTimerSauvegarde;
    Possede<TMinuterieEcheance> FTimerClotureAuto;
    std::function<void(bool)> FOnFichierOzmChange;
    std::function<void()> FOnFichierOzMNomFichier;
    TypeGenreFamilles FGenreDonneesPopUp = TypeGenreFamilles::GF_Matieres;
    TypeGenreOccupation FGenreDonneesOccup;
    TMulticastEventsManager* FEvenementsAbonnes = nullptr;
};

// The module of the program, set by the start-up; nullptr outside it.
TFicheGlobales* FicheGlobales();
void DefinirFicheGlobales(TFicheGlobales* AFiche);

} // namespace orv
