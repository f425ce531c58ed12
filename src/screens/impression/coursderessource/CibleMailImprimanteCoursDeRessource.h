#pragma once
// TCibleMailImprimanteCoursDeRessource: the e-mail target of the courses-of-a-resource print.
// Unless the mode mails only, it first prints on paper the resources the mode prints (those
// without an address, or everybody); then it builds the mailed resources' rows, one resource a
// page, and mails each its own pages. When neither part had anything to print or mail, the user
// is told there is nothing to print, as by the other prints.
//
//   TCibleMailImprimanteCoursDeRessource mail(rapport, imprimante, base, &envoi, imprimantes, dialogues);
//   rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
//   imprimable.LancerImpression(2);
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/CibleMailImprimanteOV.h"

namespace orv {

class TImprimableCoursDeRessource;
class TRapportOldListeOV;

class TCibleMailImprimanteCoursDeRessource : public TCibleMailImprimanteOV
{
public:
    using TCibleMailImprimanteOV::TCibleMailImprimanteOV;

    // The paper part, then the mails; true when either went through.
    bool Lancer() override;
    bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) override;
    // The genre of the listed resources.
    TypeGenreRessourceGrilleImp GenreImp() const override;

    // The mails handed to the sender by the last launch.
    int32_t NombreCourriersEnvoyes() const { return FNombreEnvoyes; }

private:
    TRapportOldListeOV& RapportOldListe() const;
    TImprimableCoursDeRessource& Imprimable() const;
    // false when nothing was printed (no data included).
    bool ImprimerPartieImprimee(bool& AAucuneDonnee);
    bool EnvoyerCourriers(bool& AAucuneDonnee);
    // The rows of the mailed resources; false when there is none.
    bool PreparerDocument();

    int32_t FNombreEnvoyes = 0;
};

} // namespace orv
