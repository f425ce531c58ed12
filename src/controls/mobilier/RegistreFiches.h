#pragma once
// The life of the application's long-lived forms: a form created through the registry is
// recorded by the address of the variable that holds it, and released through it at shutdown;
// any object may be handed over for a deferred release, freed at the next release pass, never
// inside one of its own handlers. The variable is set to nothing before its object is freed. An
// object its owner destroyed meanwhile is not freed again (each entry follows its object).
//
// The release pass belongs to the main window's idle update; until that exists, the first
// object handed over schedules the pass on a zero-delay timer.

#include "controls/skin/IGestionSkin.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TRegistreFiches
{
public:
    TRegistreFiches() = default;
    ~TRegistreFiches();
    TRegistreFiches(const TRegistreFiches&) = delete;
    TRegistreFiches& operator=(const TRegistreFiches&) = delete;

    // Runs the pending releases, creates a form of that class through the application into
    // AReference and records AReference.
    template <class F>
    F* CreerFicheSuivie(const TClasseFiche& AClasse, F*& AReference)
    {
        LibererObjetsDifferes();
        AReference = dynamic_cast<F*>(CreerFiche(AClasse));
        Enregistrer(&AReference);
        return AReference;
    }
    // False, and nothing done, when AReference was not recorded by CreerFicheSuivie.
    template <class F>
    bool LibererFicheSuivie(F*& AReference)
    {
        if (!Retirer(&AReference))
            return false;
        DifererLiberation(AReference);
        return true;
    }
    // False when AReference holds nothing or is already scheduled.
    template <class T>
    bool DifererLiberation(T*& AReference)
    {
        return Differer(&AReference, AReference, [&AReference] { AReference = nullptr; });
    }
    // From the last scheduled to the first: the variable set to nothing, then its object freed.
    void LibererObjetsDifferes();

    bool EstSuivie(const void* AAdresse) const;
    int NombreDifferes() const { return int(FDifferes.size()); }
    // The zero-delay pass; off, only explicit calls release (the idle update's).
    bool PassageAutomatique = true;

private:
    struct TDiffere
    {
        const void* Adresse;
        QPointer<QObject> Objet;
        std::function<void()> Effacer;
    };

    static QWidget* CreerFiche(const TClasseFiche& AClasse);
    void Enregistrer(const void* AAdresse);
    bool Retirer(const void* AAdresse);
    bool Differer(const void* AAdresse, QObject* AObjet, std::function<void()> AEffacer);

    std::vector<const void*> FFichesSuivies;
    std::vector<TDiffere> FDifferes;
    bool FPassagePrevu = false;
    // Lets a scheduled pass see that the registry is gone.
    QObject FContexte;
};

// The registry of the application's forms, the one the start-up and the idle update use.
TRegistreFiches& RegistreFichesApplication();

} // namespace orv
