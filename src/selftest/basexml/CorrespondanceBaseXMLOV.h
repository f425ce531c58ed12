#pragma once
// The edition's correspondence of an XML test base (`TCorrespondanceBaseXMLOV`): the list of
// container generators of every kind, in the order the kinds are written, either all of them or
// those a 16-bit selection mask picks:
//
//   TCorrespondanceBaseXMLOV lue(MasqueLectureNormale);    // every kind, diagnostics included
//   TCorrespondanceBaseXMLOV anonyme(MasqueXMLAnonyme);    // teachers' names written in ROT13
//
// After writing a base it calls the hook it was given (the program sets the user's displayed
// weeks to the whole school year and refreshes the display there).

#include "selftest/basexml/CorrespondanceBaseXML.h"

#include <cstdint>
#include <functional>

namespace orv {

// Bits of the selection mask.
namespace MasqueBaseXML {
inline constexpr uint16_t Classes = 1;
// Groups, partitions, options and tutorial groups: only with Classes.
inline constexpr uint16_t Groupes = 2;
inline constexpr uint16_t Professeurs = 4;
// Constraints on teachers, on subjects and placements select nothing of their own.
inline constexpr uint16_t ContraintesProfesseurs = 8;
inline constexpr uint16_t Salles = 16;
// Groups of rooms: only with Salles.
inline constexpr uint16_t GroupesSalles = 32;
inline constexpr uint16_t ContraintesMatieres = 64;
inline constexpr uint16_t Placements = 128;
inline constexpr uint16_t Diagnostics = 256;
inline constexpr uint16_t Disponibilites = 512;
// Teachers' names in ROT13: only with Professeurs. ROT13 hides nothing from a reader who
// applies it again: such a document is not anonymous.
inline constexpr uint16_t Anonymiser = 1024;
} // namespace MasqueBaseXML

// The generator's fixed masks: reading (bits 0 to 9), writing (no diagnostics), anonymised.
inline constexpr uint16_t MasqueLectureNormale = 1023;
inline constexpr uint16_t MasqueEcritureNormale = 767;
inline constexpr uint16_t MasqueXMLAnonyme = 2047;

// The generators of a correspondence: every kind, or those of the mask.
TGenerateursConteneurs GenerateursBaseXMLOV();
TGenerateursConteneurs GenerateursBaseXMLOV(uint16_t AMasque);

class TCorrespondanceBaseXMLOV : public TCorrespondanceBaseXML
{
public:
    using TApresEcriture = std::function<void()>;

    explicit TCorrespondanceBaseXMLOV(TApresEcriture AApresEcriture = {});
    explicit TCorrespondanceBaseXMLOV(uint16_t AMasque, TApresEcriture AApresEcriture = {});

    TDynErreurAbs EcrireBase(uint32_t AIBase, const QString& APrefix) override;

private:
    TApresEcriture FApresEcriture;
};

} // namespace orv
