#pragma once
// TFicheEchange: the window every exchange dialog stands on (the export, the import from a file,
// a directory or a SQL query, the users' import, the SQL editor): shown modally where its world
// last left it (centred on the main window's monitor the first time), closed by "Fermer" (mrOk) or
// by its own close button (mrCancel), the place it was closed at handed back to its world. A
// dialog adds what it refreshes before showing and what it saves once closed.
//
//   class TFicheNewImport : public TFicheEchange
//   TFicheNewImport(...) : TFicheEchange(AMonde, AParent, QStringLiteral("FicheNewImport"), titre) { ... }
//   if (fiche.Executer() == mrOk) ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheEchange : public TSXSkinFormArrondie
{
public:
    // Shows the dialog modally; the result it was closed with.
    int32_t Executer();
    // Closed as by "Fermer" (mrOk) or by the window's own close button (mrCancel).
    void Fermer();
    void FermerFenetre();

protected:
    // The world outlives the dialog. A resizable window under that title, without help or
    // maximise button, its close button closing it as mrCancel.
    TFicheEchange(IPlacementFicheEchange& APlacement, QWidget* AParent, const QString& ANomObjet, const QString& ATitre);

    // Placed, not shown yet.
    virtual void AvantAffichage() {}
    // Closed with AResultat, not hidden yet.
    virtual void AvantFermeture(int32_t AResultat) { (void)AResultat; }
    void Terminer(int32_t AResultat);

private:
    IPlacementFicheEchange& FPlacement;
    int32_t FModalResult = 0;
};

} // namespace orv
