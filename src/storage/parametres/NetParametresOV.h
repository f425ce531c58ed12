#pragma once
// The stored forms of the timetable base's parameter blocks in the parameter section of the base
// file, one class per block, each named as stored ("TPS", "DP", "LIBH", "SIT", "STPR", "CFG",
// "PT", "ETAB", "ModifTraduction"). Each reads and writes the layout of its format version
// (VersionFormat): the current layout, except while the section reader or writer gives the
// version of the section, older layouts converted on reading. The rollback copies of the blocks
// (their stored form) are thus always whole.
//
//   TNetParametresSite sit(netBase, &site);
//   sit.SetVersionFormat(TypeVersion::FaireVersion(6, 0, 3, 0));
//   sit.Lire(formatter);          // the raw 36-byte record of bases before 7.0
//
// Readers treat the file as hostile: a grid the labels cannot hold, a logo or a count larger
// than the bytes left, a block name or canary out of place stop the reading with a
// file-reading error (EExceptionLectureFichier) before anything is allocated or written.

#include "core/objet/TypeVersion.h"
#include "data/base/NetParametresBase.h"
#include "timetable/parametres/LibelleHeure.h"

#include <cstdint>

namespace orv {

class TParametresConfiguration;
class TParametresDemiPension;
class TParametresEtablissementEntete;
class TParametresModificationTraduction;
class TParametresSite;
class TParametresStatutProfesseur;
class TParametresTemps;

namespace detail {
class TFluxParametres;
}

class TNetParametresBaseOV : public TNetParametresBase
{
public:
    TNetParametresBaseOV(TNetBase* ANetBase, TParametresBase* AParametresBase, const QString& ANom);

    // The version whose layout Lire and Ecrire follow: the current one unless another is given.
    TypeVersion VersionFormat() const { return FVersionFormat; }
    void SetVersionFormat(const TypeVersion& AVersion) { FVersionFormat = AVersion; }
    // Lower than V.SV.R on the first three numbers (a release of 99 standing for any release).
    bool VersionInferieureA(uint32_t V, uint32_t SV, uint32_t R) const;

private:
    TypeVersion FVersionFormat;
};

class TNetParametresTemps : public TNetParametresBaseOV
{
public:
    TNetParametresTemps(TNetBase* ANetBase, TParametresTemps* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    // From 8.0.0 the grid's places and hours per day are in the block: a grid that the labels
    // cannot hold is refused there.
    void Lire(IFormatter* AFormatter) override;
    TParametresTemps* Parametres() const { return FParametres; }

private:
    TParametresTemps* FParametres;
};

class TNetParametresDemiPension : public TNetParametresBaseOV
{
public:
    TNetParametresDemiPension(TNetBase* ANetBase, TParametresDemiPension* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;
    TParametresDemiPension* Parametres() const { return FParametres; }

private:
    TParametresDemiPension* FParametres;
};

class TNetParametresLibelleHeure : public TNetParametresBaseOV
{
public:
    TNetParametresLibelleHeure(TNetBase* ANetBase, TParametresLibelleHeure* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    // One start and one end label per place of the grid; while the base is converted to
    // another grid, the labels of the former grid converted to the new one.
    void Lire(IFormatter* AFormatter) override;
    TParametresLibelleHeure* Parametres() const { return FParametres; }

private:
    void LireLabel(detail::TFluxParametres& AFlux, TypeInfosHeure& AInfo) const;
    void EcrireLabel(detail::TFluxParametres& AFlux, const TypeInfosHeure& AInfo) const;

    TParametresLibelleHeure* FParametres;
};

// Converts the labels of a former grid (APlacesParJour places, APlacesParHeure an hour) to the
// grid that ANouveaux's time grid holds: copied place by place between grids of the same places
// per hour, else moved hour by hour (and half-hour by half-hour), the hours the former day
// lacked filled on from its last label. EExceptionParametresTemps when either grid is one the
// labels cannot hold.
void ConvertirLibellesHeures(const TypeLibelleHeures& AAnciens, uint32_t APlacesParJour, uint32_t APlacesParHeure,
                             TParametresLibelleHeure& ANouveaux);

class TNetParametresSite : public TNetParametresBaseOV
{
public:
    TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;

private:
    TParametresSite* FParametres;
};

class TNetParametresStatutProfesseur : public TNetParametresBaseOV
{
public:
    TNetParametresStatutProfesseur(TNetBase* ANetBase, TParametresStatutProfesseur* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    // Before 8.0.0 with the former yearly-contribution switch (LireAvant8_0_0).
    void Lire(IFormatter* AFormatter) override;
    void LireAvant8_0_0(IFormatter* AFormatter);

private:
    void LireValeurs(detail::TFluxParametres& AFlux);
    TParametresStatutProfesseur* FParametres;
};

class TNetParametresConfiguration : public TNetParametresBaseOV
{
public:
    TNetParametresConfiguration(TNetBase* ANetBase, TParametresConfiguration* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;

    // Reserved values, kept as read and written back (0 in a new base).
    uint32_t FReserve1 = 0;
    uint32_t FReserve2 = 0;
    bool FReserveOctet = false;

private:
    TParametresConfiguration* FParametres;
};

class TNetParametresEtablissementEntete : public TNetParametresBaseOV
{
public:
    TNetParametresEtablissementEntete(TNetBase* ANetBase, TParametresEtablissementEntete* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;

private:
    TParametresEtablissementEntete* FParametres;
};

class TNetParametresModificationTraduction : public TNetParametresBaseOV
{
public:
    TNetParametresModificationTraduction(TNetBase* ANetBase, TParametresModificationTraduction* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;

private:
    TParametresModificationTraduction* FParametres;
};

} // namespace orv
