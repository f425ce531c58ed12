#pragma once
// What the course creation asks of the program beyond its sheets: the user's display weeks and
// their change through the course operations' week editor (the main window's week rows follow
// and the extraction is refreshed), the base's locked weeks, the information box, and the course
// list's selection and the current display, over the course operations' context of the moment.
//
// Threads: the user-interface thread only.

#include "operations/creation/CreationExemplaires.h"

#include <functional>

namespace orv {

class TBaseXiOV;
struct TContexteOperationsCours;

class TMondeCreationCoursProgramme : public IMondeCreationCours
{
public:
    // ABase: the open base (null between bases); AContexte: the course operations' context of
    // the moment (its sheet the main one); AChangerDomaineAffichage: the display weeks become these.
    TMondeCreationCoursProgramme(std::function<TBaseXiOV*()> ABase, std::function<TContexteOperationsCours()> AContexte,
                                 std::function<void(const TypeDomaine&)> AChangerDomaineAffichage)
        : FBase(std::move(ABase)), FContexte(std::move(AContexte)),
          FChangerDomaineAffichage(std::move(AChangerDomaineAffichage))
    {
    }

    TypeDomaine DomaineAffichage() override;
    void DefinirDomaineAffichage(const TypeDomaine& ADomaine) override;
    TypeDomaine DomaineVerrouillage() override;
    void Information(const QString& AMessage, const QString& ATitre) override;
    void SelectionnerCoursFicheDansListes() override;
    void ViderSelectionListeCours() override;
    void RafraichirListePrimaire() override;

private:
    std::function<TBaseXiOV*()> FBase;
    std::function<TContexteOperationsCours()> FContexte;
    std::function<void(const TypeDomaine&)> FChangerDomaineAffichage;
};

} // namespace orv
