#pragma once
// TTableAffSMSTypeOV: the SMS-template lines over the open base: built from the base's templates
// of this program (products mask 16), the recipient kinds' texts, and the deletion of a template
// after the user's confirmation, refused with the template's name when an absence refers to it.
//
//   TTableAffSMSTypeOV table(monde, monde);
//   table.Construire();
//   if (table.SuppressionSMSTypeDeDestinataireAvecNumero(genre, numero)) ...
//
// Threads: the user-interface thread only.

#include "screens/messagerie/modeles/TableAffSMSType.h"

namespace orv {

struct IHoteEcran;
struct IModelesSMS;

class TTableAffSMSTypeOV : public TTableAffSMSType
{
public:
    // Both outlive the table.
    TTableAffSMSTypeOV(IModelesSMS& AModeles, IHoteEcran& AHote);

    // The lines of the templates of this program.
    void Construire();
    // "Enseignant", "Etudiant" or "Parent".
    static QString TexteGenre(int32_t AGenre);
    // Asks, then deletes; false when refused (an absence's template), not confirmed or failed.
    bool SuppressionSMSTypeDeDestinataireAvecNumero(int32_t AGenreDest, uint32_t ANumero);

private:
    IModelesSMS& FModeles;
    IHoteEcran& FHote;
};

} // namespace orv
