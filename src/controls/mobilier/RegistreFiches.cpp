#include "controls/mobilier/RegistreFiches.h"

#include "controls/formes/FormulaireApplication.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace orv {

TRegistreFiches::~TRegistreFiches()
{
    // No widget may be freed once the application object is gone (the application's own
    // registry dies with the process): the application releases its forms before it ends.
    if (QCoreApplication::instance())
        LibererObjetsDifferes();
}

QWidget* TRegistreFiches::CreerFiche(const TClasseFiche& AClasse)
{
    return CreerFormulaireApplication(AClasse);
}

bool TRegistreFiches::EstSuivie(const void* AAdresse) const
{
    return std::find(FFichesSuivies.begin(), FFichesSuivies.end(), AAdresse) != FFichesSuivies.end();
}

void TRegistreFiches::Enregistrer(const void* AAdresse)
{
    if (!EstSuivie(AAdresse))
        FFichesSuivies.push_back(AAdresse);
}

bool TRegistreFiches::Retirer(const void* AAdresse)
{
    const auto it = std::find(FFichesSuivies.begin(), FFichesSuivies.end(), AAdresse);
    if (it == FFichesSuivies.end())
        return false;
    FFichesSuivies.erase(it);
    return true;
}

bool TRegistreFiches::Differer(const void* AAdresse, QObject* AObjet, std::function<void()> AEffacer)
{
    if (!AObjet)
        return false;
    const bool dejaPrevu = std::any_of(FDifferes.begin(), FDifferes.end(),
                                       [AAdresse](const TDiffere& ADiffere) { return ADiffere.Adresse == AAdresse; });
    if (dejaPrevu)
        return false;
    FDifferes.push_back({AAdresse, QPointer<QObject>(AObjet), std::move(AEffacer)});
    if (PassageAutomatique && !FPassagePrevu) {
        FPassagePrevu = true;
        QTimer::singleShot(0, &FContexte, [this] { LibererObjetsDifferes(); });
    }
    return true;
}

void TRegistreFiches::LibererObjetsDifferes()
{
    FPassagePrevu = false;
    // Taken out first: freeing an object may hand further objects over, for the next pass.
    std::vector<TDiffere> differes;
    differes.swap(FDifferes);
    for (auto it = differes.rbegin(); it != differes.rend(); ++it) {
        QPointer<QObject> objet = it->Objet;
        it->Effacer();
        // The entry held the object: freed here unless its owner did so meanwhile.
        const Possede<QObject> libere(objet.data());
    }
}

TRegistreFiches& RegistreFichesApplication()
{
    static TRegistreFiches registre;
    return registre;
}

} // namespace orv
