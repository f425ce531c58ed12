#pragma once
// TMondeExportVIZProgramme: the vIZ export dialog's world in the program, over the open base and
// the connected user: his displayed weeks, the classes of the promotions list he selected or
// extracted in display order, or every class of the base (those the list shows first), the program's folder dialog and percentage box,
// and his documents folder for the settings file. Made over the open base while the dialog
// shows; keeps nothing after.
//
//   TMondeExportVIZProgramme monde(base, *ParametresUtilisateurDeLaBase(&base));
//   AfficherExport_eStarSA(monde);
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "exchange/viz/MondeExportVIZ.h"

namespace orv {

class TBaseXiOV;

class TMondeExportVIZProgramme final : public THoteEcranProgramme<IMondeExportVIZ>
{
public:
    // Both outlive the world.
    TMondeExportVIZProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    TypeDomaine SemainesAffichees() override;
    std::vector<uint32_t> Classes(TypeChoixDonneesImp AChoix) override;
    bool ChoisirRepertoire(QString& ADossier, const QString& ATitre, const QString& ABouton) override;
    void AvecProgression(const QString& ATitre, const std::function<void(IProgression*)>& ATravail) override;
    QString RepertoireDocuments() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
};

// "Export e*SA": the dialog over ABase; false without a connected user's settings.
bool OuvrirExportVIZProgramme(TBaseXiOV& ABase);

} // namespace orv
