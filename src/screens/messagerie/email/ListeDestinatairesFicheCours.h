#pragma once
// TListeDestinatairesFicheCours: the people an e-mail from the course sheet may go to, gathered
// from the sheet's rubrics: its teachers, the students of its classes, TD and options (when the
// base manages students one by one) and its rooms (their managers).
//
//   TListeDestinatairesFicheCours d;
//   for (const TRubrique* r : rubriques) d.AjouterDestinatairesDeRubrique(*r, monde);
//   if (d.EstActivable(monde.ElevesGeres())) ...
//
// Threads: the user-interface thread only.

#include "mail/publipostage/ListeDestinataires.h"

namespace orv {

class IMondeEmail;
class TRubrique;

class TListeDestinatairesFicheCours
{
public:
    TListeDestinatairesFicheCours();

    void ViderDestinataires();
    // A rubric with a resource and shown on the sheet; the world gives a resource's students.
    void AjouterDestinatairesDeRubrique(const TRubrique& ARubrique, IMondeEmail& AMonde);
    // Whether there is someone to write to.
    bool EstActivable(bool AGestionParEleves) const;
    // Whether one of them has an address.
    bool DestinataireValideDisponible(IMondeEmail& AMonde) const;

    TListeDestinataires FListeProfesseur;
    TListeDestinataires FListeEleve;
    TListeDestinataires FListeRespSalle;
};

} // namespace orv
