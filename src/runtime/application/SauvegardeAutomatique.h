#pragma once
// The product's automatic save of the open base: on each tick of its timer, when the base's
// parameters say the save is on and its date has come, a copy of the base named
// "<name>_SAUV.orv" is written to the chosen folder (the base's own folder when none is chosen),
// and the next date is set a frequency later. The chosen folder comes with the base: it is used
// only inside the base's folder or the user's data folder (RepertoireAdmis); any other is
// neither created nor written to, and the copy goes beside the base. The timer is then armed for the time left until
// that date (at most one day at a time, at least one second), and armed again on each early tick
// until the date comes.
//
// The open base is reached through the least interface this needs (IBaseSauvegardeAutomatique);
// the data layer gives it through the procedure installed with DefinirBaseCourante.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace orv {

// The automatic-save parameters of a base.
struct TypeSauvegardeAutomatique
{
    bool Active = false;
    QString Repertoire;
    uint32_t Frequence = 0;
    TDateTime DateProchaine;
};

// What the automatic save needs of the open base.
class IBaseSauvegardeAutomatique
{
public:
    virtual ~IBaseSauvegardeAutomatique() = default;
    // The full path of the base file.
    virtual QString NomBase() = 0;
    virtual TypeSauvegardeAutomatique SauvegardeAutomatique() = 0;
    // Parameter setters of the base (they store the value and notify the base).
    virtual void SetSauvegardeAutomatiqueRepertoire(const QString& ARepertoire) = 0;
    virtual void SetSauvegardeAutomatiqueDateProchaine(TDateTime ADate) = 0;
    // Writes a copy of the base, showing a progress box with the title; true on success.
    virtual bool CreerCopieDeLaBase(const QString& ANomCopie, bool AAvecMessageSuppr, const QString& ATitreProgression) = 0;
};

class TSauvegardeAutomatique
{
public:
    TSauvegardeAutomatique();
    ~TSauvegardeAutomatique();
    TSauvegardeAutomatique(const TSauvegardeAutomatique&) = delete;
    TSauvegardeAutomatique& operator=(const TSauvegardeAutomatique&) = delete;

    // The procedure that answers the open base (or nothing).
    static void DefinirBaseCourante(std::function<IBaseSauvegardeAutomatique*()> AProc);

    // The frequency code in hours: 0 → 1, 1 → 2, 2 → 4, 3 → 6, 4 → 12, 5 → 24, any other → 1.
    static int32_t FrequenceEnHeures(uint32_t AFrequence);
    // "/b/cours.orv" → "<dossier>/cours_SAUV.orv".
    static QString NomCopie(const QString& ANomBase, const QString& ARepertoire);
    // True when the folder lies in the base's folder or in the user's data folder (links and
    // ".." resolved).
    static bool RepertoireAdmis(const QString& ARepertoire, const QString& ANomBase);
    // The timer interval for the time left until ADate: full time, capped at one day, at least
    // one second.
    static int32_t IntervalleJusqua(TDateTime ADate, TDateTime AMaintenant);

    // Frequencies counted in minutes instead of hours (a debugging option).
    bool FSauvegardeEnMinutes = false;

    // The tick: see the header comment. Also callable directly.
    void SurTimer();
    // Arms the timer from the parameters of the open base (nothing when the save is off).
    void Demarrer();
    QTimer* Timer() const { return FTimer.get(); }

private:
    void Armer(TDateTime ADateProchaine);
    Possede<QTimer> FTimer;
};

} // namespace orv
