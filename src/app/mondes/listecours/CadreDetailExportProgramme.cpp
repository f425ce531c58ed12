/*
 * Builds a widget that shows a course's export detail together with the world it reads from. The
 * creation function finds the user's settings, constructs the widget, then initialises the inner
 * frame for the course. The inner frame asks the world for its rows, and the world passes on the
 * base, the settings and an optional hook. That hook works in two steps: calling it notes the
 * course sheet, and calling what it returns loads the sheet again.
 */
#include "app/mondes/listecours/CadreDetailExportProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"

#include "exchange/lumerel/DetailExportLumerel.h"
#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"
#include "exchange/lumerel/detail/MondeDetailExportLumerel.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QVBoxLayout>
#include <QWidget>

namespace orv {

namespace {

class TMondeDetailExportLumerelProgramme : public IMondeDetailExportLumerel
{
public:
    TMondeDetailExportLumerelProgramme(TBaseXiOV& ABase, Possede<IParametresUtilisateurClient> AParametres,
                                       std::function<std::function<void()>()> AGarderFiche)
        : FBase(ABase), FParametres(std::move(AParametres)), FGarderFiche(std::move(AGarderFiche))
    {
    }
    TResultatDetailExportLumerel RemplirDetail(uint32_t ACours, TAffichageDetailExportLumerel& ATable) override
    {
        // The context is made afresh for each filling and is handed the world's own members, so
        // the settings client must stay owned by this object.
        const TContexteDetailExportLumerel contexte{FBase, *FParametres, FGarderFiche};
        return RemplirDetailExportLumerel(contexte, ACours, ATable);
    }

private:
    TBaseXiOV& FBase;
    Possede<IParametresUtilisateurClient> FParametres;
    std::function<std::function<void()>()> FGarderFiche;
};

// The frame with the world it reads, which lives as long as it.
class TCadreDetailExportProgramme : public QWidget
{
public:
    TCadreDetailExportProgramme(TBaseXiOV& ABase, Possede<IParametresUtilisateurClient> AParametres,
                                std::function<std::function<void()>()> AGarderFiche)
        : FMonde(ABase, std::move(AParametres), std::move(AGarderFiche))
    {
        setObjectName(QStringLiteral("CadreDetailExportProgramme"));
        auto disposition = FairePossede<QVBoxLayout>();
        disposition->setContentsMargins(0, 0, 0, 0);
        // The frame is given this widget as Qt parent, which deletes it. The smart pointer
        // therefore lets go, and Cadre is a plain pointer that owns nothing.
        Cadre = FairePossede<TCadreDetailCoursExportLUMEREL>(FMonde, this).release();
        disposition->addWidget(Cadre);
        // setLayout makes the widget the owner of the layout, hence the release.
        setLayout(disposition.release());
    }

    TCadreDetailCoursExportLUMEREL* Cadre = nullptr;

private:
    TMondeDetailExportLumerelProgramme FMonde;
};

} // namespace

std::function<std::function<void()>()> GarderFicheCoursProgramme(TContexteOperationsCoursProgramme& AOperations)
{
    // AOperations is captured by reference in both functions, so it must outlive the hook and also
    // the function the hook returns.
    return [&AOperations]() -> std::function<void()> {
        const TypeFicheCours* fiche = AOperations.FicheCours();
        // Without a sheet the returned function is empty, and must be tested before it is called.
        if (!fiche)
            return {};
        // The numbers are held by value, so they stay valid when the sheet changes between the two
        // steps.
        const std::vector<uint32_t> gardes = ListerCoursFicheSansFilsRedondants(*fiche);
        return [&AOperations, gardes] {
            // The context is requested at reload time, not when the courses were noted, so it
            // reflects the state at that moment.
            TContexteOperationsCours contexte = AOperations.Contexte();
            // Loaded back into the sheet; the course list's selection is the user's and stays.
            SelectionnerCoursDansFicheCours(contexte, gardes, true, false);
        };
    };
}

Possede<QWidget> CreerCadreDetailExportProgramme(TBaseXiOV& ABase, uint32_t ACours, bool& AAfficher,
                                                 TContexteOperationsCoursProgramme* AOperations)
{
    // Set before the first return, so the caller reads a defined value even when no frame is made.
    AAfficher = false;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return nullptr;
    // Without operations an empty hook is passed and the sheet is neither noted nor reloaded.
    auto cadre = FairePossede<TCadreDetailExportProgramme>(
        ABase, ClientParametresUtilisateur(*parametres),
        AOperations ? GarderFicheCoursProgramme(*AOperations) : std::function<std::function<void()>()>());
    // Initialiser decides AAfficher. The frame is returned in either case, so the caller must read
    // the flag as well as the pointer.
    cadre->Cadre->Initialiser(ACours, AAfficher);
    return cadre;
}

} // namespace orv
