#pragma once
// The parameter section of a timetable base file, and the defaults of its parameter blocks.
//
// Layout (little-endian), as written:
//
//   24 bytes   header: the four u16 numbers of the version, then 16 zero bytes
//   "TPS" "DP" "LIBH" "SIT" "STPR" "CFG" "PT"     the blocks (NetParametresOV.h)
//   u32        canary 0xFFEFCDAB
//   "ETAB" "ModifTraduction"
//   8 bytes    end marker: int32 4, then 03 46 49 4E
//
// Bases older than 8.0.0 hold their places and hours per day (two u32) before "TPS"; bases older
// than 8.0.99 an obsolete 20-byte block and a second canary after the first, and no
// "ModifTraduction". The header holds the version the blocks are written in: the program's
// writing version. A section from a newer program is refused, one older than 9.0.2 puts the base
// in the state of conversion. Versions 2 to 6 have a layout of their own (LireParametresAvant7),
// with the time grid and half-board in the header and no end marker.
//
// While the base is converted to another time grid (ebEnConversionGrilleHoraire), the grid
// read is recorded as the former grid (ConversionGrilleHoraire()), the time grid takes the new
// one and the lunch break and hour labels are converted.

#include "core/objet/TypeVersion.h"
#include "data/base/NetFichier.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TNetBase;
class TNetDonneeParametresBase;
class TParametresConfiguration;
class TParametresDemiPension;
class TParametresEtablissementEntete;
class TParametresLibelleHeure;
class TParametresModificationTraduction;
class TParametresParametresTaches;
class TParametresSite;
class TParametresStatutProfesseur;
class TParametresTemps;

// The nine parameter blocks of a timetable base (not owned).
struct TBlocsParametresOV
{
    TParametresTemps* Temps = nullptr;
    TParametresDemiPension* DemiPension = nullptr;
    TParametresLibelleHeure* LibelleHeure = nullptr;
    TParametresSite* Site = nullptr;
    TParametresStatutProfesseur* StatutProfesseur = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresParametresTaches* ParametresTaches = nullptr;
    TParametresEtablissementEntete* EtablissementEntete = nullptr;
    TParametresModificationTraduction* ModificationTraduction = nullptr;
};

// The version of the current layout: sections of later versions are refused.
TypeVersion VersionCouranteParametres();

// The base's "PARAMBASE" data item holding the nine stored blocks.
Possede<TNetDonneeParametresBase> CreerNetDonneeParametresOV(TNetBase* ANetBase, const TBlocsParametresOV& ABlocs);
// The blocks of the base's "PARAMBASE" data item; EExceptionLectureFichier when one is missing.
TBlocsParametresOV BlocsParametresOV(TNetBase* ANetBase);

// Every block to its defaults (the time grid to the conversion's new grid while converting).
void InitialiserParametresBase(const TBlocsParametresOV& ABlocs, bool AEnConversionGrilleHoraire);
// The sites and the hour labels to their defaults, the half-day where the labels put noon.
void InitialiserParametresAnnexes(const TBlocsParametresOV& ABlocs);

// Writes the section in the layout of AVersion (files: the base's writing version); a time grid
// the reader would refuse raises EExceptionEcritureFichier before anything is written.
void EcrireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase, const TypeVersion& AVersion);
// Reads a section: EExceptionAbandonLecture for an empty section (ErreurInconnue), a short
// header (ResterSilencieux), version 1 (VersionTropAncienne) or a later version
// (VersionUlterieure); EExceptionLectureFichier for a damaged one.
void LireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase);

class TNetFichierParametresOV : public TNetFichierParametres
{
public:
    using TNetFichierParametres::TNetFichierParametres;

    // Reads the section with the base in the state ebEnChargement (as it was afterwards).
    [[nodiscard]] IPtr<IErreur> LireParametres(IFormatter* AFormatter) override;
    // In the base's writing version.
    [[nodiscard]] IPtr<IErreur> EcrireParametres(IFormatter* AFormatter) override;

    static Possede<TNetFichierParametres> Fabrique(TNetBase* ANetBase, TypeClasseFormatterFichier AClasse);
};

} // namespace orv
