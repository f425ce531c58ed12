#pragma once
// TLectureServicesAffichage: the services display (of any genre) as the service reports read it: the
// rows it shows in its order (the extracted rows of the model's table), their texts as its cells
// write them, the teacher totals, the sub-family columns of the user's family choice, its holiday,
// weighting and subject-column settings, its key-column order and its period boxes. Made over the open display for one dialog.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/LectureServices.h"

#include <cstdint>
#include <vector>

namespace orv {

class TFicheAffichageServices;

class TLectureServicesAffichage final : public ILectureServices
{
public:
    // The display outlives this object; its rows are read as they stand now.
    explicit TLectureServicesAffichage(const TFicheAffichageServices& AAffichage);

    int32_t NombreLignes() const override { return int32_t(FLignes.size()); }
    TLigneServiceLue Ligne(int32_t ARang) const override;
    QString Ressources(int32_t ARang, int32_t APosition) const override;
    QString DureeSousFamille(int32_t ARang, const QString& ANomColonne) const override;
    TLigneServiceLue Totaux() const override;
    QString TotalSousFamille(const QString& ANomColonne) const override;
    bool JoursFeriesComptes() const override;
    bool LibellesPonderation() const override;
    TypeColonneSP CleDeNiveau(int32_t ANiveau) const override;
    bool AfficherMatierePourServices() const override;
    QString DateDebut() const override;
    QString DateFin() const override;
    QString NomFamilleCourante() const override { return QString(); }
    std::vector<TFamilleServiceLue> Familles() const override { return FFamilles; }

private:
    // The table positioned on the shown row of that rank.
    bool Acceder(int32_t ARang) const;

    const TFicheAffichageServices& FAffichage;
    std::vector<uint32_t> FLignes;
    std::vector<TFamilleServiceLue> FFamilles;
};

} // namespace orv
