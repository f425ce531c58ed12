#pragma once
// TEnvoiMailFicheCoursProgramme: the course sheet's e-mail in the program. The people of the
// sheet's rubrics (its teachers, the students of its promotions when the base manages them, the
// managers of its rooms) are gathered over the open base's e-mail world each time; the sheet's
// button is enabled when one of them has an address, and its click opens the e-mail window on
// them and the sheet's courses, or tells that nobody has an address.
//
//   TEnvoiMailFicheCoursProgramme mail(fiche, email, ouvreur);
//   fenetreFiche.ContexteCommandes().Mail = &mail;
//
// Threads: the user-interface thread only.

#include "app/mondes/messagerie/EmailDeBase.h"
#include "screens/cours/fiche/CommandesFicheCours.h"

#include <functional>

namespace orv {

class TypeFicheCours;

class TEnvoiMailFicheCoursProgramme final : public IEnvoiMailFicheCours
{
public:
    // Each function answers the open base's (null between bases).
    TEnvoiMailFicheCoursProgramme(std::function<TypeFicheCours*()> AFiche, std::function<TEmailDeBase*()> AEmail,
                                  std::function<TOuvreurFenetreEmail()> AOuvreur);

    bool DestinataireValideDisponible(const std::vector<uint32_t>& ACours) override;
    void Envoyer(const std::vector<uint32_t>& ACours) override;

private:
    std::function<TypeFicheCours*()> FFiche;
    std::function<TEmailDeBase*()> FEmail;
    std::function<TOuvreurFenetreEmail()> FOuvreur;
};

} // namespace orv
