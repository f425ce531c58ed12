#pragma once
// The hour labels of a base's time grid (TParametresLibelleHeure): for every place of the day
// (0 to 144) the clock text at which it begins and the one at which it ends, each with two
// visibility flags (on screen, on printouts). Also the clock-text routines used across the
// program ("08h30" and back) and the display text of a place (TRequetesVisuLibelleHeure).
//
//   HeureMinutesEnTexte(8, 5, false);     // "08h05"
//   TexteHeureEnMinutes("8h30");          // 510; 9999999 for a text that is not a clock time
//   libelles.RemplirLibelleHeures(0, "7h45");
//   libelles.GetLibelleHeure(TypePositionPlage::H_Fin, 0);   // "08h00" at 4 places an hour
//
// A grid of more than 144 places a day, or outside 1 to 60 places an hour, is refused before any
// label is written (EExceptionParametresTemps): the labels hold 145 slots per position.

#include "core/objet/MetaClasseHorsLigne.h"
#include "runtime/traduction/ResourceString.h"
#include "data/basexi/BaseXi.h"
#include "domain/parametres/ParametresBaseOV.h"
#include "domain/temps/SemaineEtPlace.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>

namespace orv {

class TParametresTemps;
class TRequetesParametresTemps;

// One label slot: 16 bytes when stored raw (the 14-byte short string, then the two flags).
struct TypeInfosHeure
{
    TypeChaineCourte6 StrHeure;
    bool VisibleEcran = false;
    bool VisibleImpression = false;

    friend bool operator==(const TypeInfosHeure&, const TypeInfosHeure&) = default;
};

inline constexpr uint32_t NombrePlacesLibelles = 145;

// [position][place of the day].
using TypeLibelleHeures = TypeInfosHeure[2][NombrePlacesLibelles];

// The answer of TexteHeureEnMinutes for a text that is not a clock time.
inline constexpr int32_t MinutesTexteHeureInvalide = 9999999;

ORV_RESOURCESTRING(LibelleHeure_RS_FormatHeure, 62200, "%sh%s")
ORV_RESOURCESTRING(LibelleHeure_RS_SeparateurHeure, 62201, "h")

// Declares the texts above to the program module (module initialiser).
void DeclarerResourceStringsLibelleHeure();

// The translated hour separator (key "SupConstH"), "h" when no language gives it.
QString SeparateurHeureTraduit();

// The clock text of AHeures:AMinutes ("%sh%s"): minutes outside 0..59 carry once into the
// hours, negative hours take 24 more, AModulo24 keeps them in 0..23; the hours are padded to
// two characters with ARemplissage, then trimmed (a blank filling gives "8h05").
QString HeureMinutesEnTexteAvecRemplissage(int32_t AHeures, int32_t AMinutes, QChar ARemplissage, bool AModulo24);
QString HeureMinutesEnTexte(int32_t AHeures, int32_t AMinutes, bool AModulo24);
// Minutes since midnight of a clock text ("8", "8h", "8h30", "08h5" = 8h50), or 9999999.
int32_t TexteHeureEnMinutes(const QString& ATexte);
// Five characters: blank or digit, digit, the separator, two digits.
bool EstLibelleHeureValide(const QString& ATexte);

class TParametresLibelleHeure : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresLibelleHeure, TParametresBaseOV)

    enum : int32_t {
        cModifLibelle = 0,
        cModifVisibleEcran = 1,
        cModifVisibleImpression = 2,
    };

    // The time grid is the base's (not owned); the reader of a rollback copy gives none.
    explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps = nullptr);

    // The labels filled from place 0 at 8 o'clock ("8" followed by the translated separator).
    void Initialiser() override;
    // 0: "POS", "PLA", "H"; 1: "POS", "PLA", "VE"; 2: "POS", "PLA", "VI". Others ignored.
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_LIBELHEURE", one record per place of the day.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;
    int32_t NombreEnregistrements() override;

    // A place above 144 raises ERangeError.
    QString GetLibelleHeure(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetVisibleEcran(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetVisibleImpression(TypePositionPlage APosition, uint32_t APlace) const;

    // Nothing for the held value; otherwise back up, store (the text cut to six characters),
    // send the command unless handled locally.
    void SetLibelleHeure(TypePositionPlage APosition, uint32_t APlace, const QString& AValeur);
    void SetVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AValeur);
    void SetVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AValeur);

    // Fills the labels of places APlaceDebut to PlacesParJour (inclusive) from the clock text of
    // APlaceDebut's start, one step of 60 / places-per-hour minutes a place; only the labels on
    // whole hours (by place number) are visible. No command. A grid the labels cannot hold
    // raises EExceptionParametresTemps before anything is written.
    void RemplirLibelleHeures(uint32_t APlaceDebut, const QString& AStrHoraire);
    // The start of place 0 and the end of the last place visible; the end of each place takes
    // the flags of the next place's start. Texts untouched.
    void VerifierCoherenceLibellesHeures();

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }
    void SetParametresTemps(TParametresTemps* A) { FParametresTemps = A; }

    TypeInfosHeure& Info(TypePositionPlage APosition, uint32_t APlace);
    const TypeInfosHeure& Info(TypePositionPlage APosition, uint32_t APlace) const;

    // Stored fields.
    TypeLibelleHeures FLibelleHeures;

private:
    TParametresTemps* FParametresTemps;
};

// Raises EExceptionParametresTemps unless the grid holds 1 to 144 places a day over at least one
// hour with 1 to 60 places an hour: what the labels and every division by places per hour need.
void VerifierGrilleUtilisable(const TParametresTemps& AParametresTemps);

class TRequetesVisuLibelleHeure : public TRequetesVisu
{
public:
    TRequetesVisuLibelleHeure(TParametresLibelleHeure* ATableLibelleHeure,
                              TRequetesParametresTemps* ARequetesParametresTemps, TParametresTemps* AParametresTemps);

    // "Lun. 08h00" for a place of the week, "Lun. 08h00-10h00" with a duration in places.
    QString StrPlace(uint32_t APlace, uint32_t ADuree) const;

private:
    TParametresLibelleHeure* FTableLibelleHeure;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
