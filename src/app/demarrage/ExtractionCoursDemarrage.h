#pragma once
// The Extract menu's items that define an extraction of courses ("Définir une extraction ...")
// open the course extraction dialog over the open base, with the criteria kept from one opening
// to the next and the connected user's display weeks.
//
//   TCommandesExtractionCours extraction(menus, {[] { return &monExtraction; }, [&] { return &ecran; }});

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class TFicheMenus;
struct IExtractionCoursSelonCriteres;
struct TCriteresExtractionCours;

struct TContexteExtractionDemarrage
{
    // The extraction by criteria; none leaves the dialog's actions disabled.
    std::function<IExtractionCoursSelonCriteres*()> Extraction;
    // The window the dialog is modal over.
    std::function<QWidget*()> Fenetre;
};

class TCommandesExtractionCours
{
public:
    // AMenus must outlive the commands.
    TCommandesExtractionCours(TFicheMenus& AMenus, TContexteExtractionDemarrage AContexte);
    ~TCommandesExtractionCours();

    // Opens the dialog; nothing without an open base.
    void Ouvrir();

private:
    TContexteExtractionDemarrage FContexte;
    std::unique_ptr<TCriteresExtractionCours> FCriteres;
};

} // namespace orv
