/*
 * Looks up the sheet, the e-mail object and the window opener through the stored functions at each
 * call, so no pointer to them is kept between two calls. The button's test and its click gather
 * the recipients in the same way into a local list, and the click tests that list again before it
 * opens anything.
 */
#include "app/mondes/messagerie/EnvoiMailFicheCoursProgramme.h"

#include "app/mondes/messagerie/MondeEmailProgramme.h"
#include "app/mondes/messagerie/OuvertureFenetreEmail.h"
#include "display/menus/gestion/MondeMenus.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"

#include <utility>

namespace orv {

TEnvoiMailFicheCoursProgramme::TEnvoiMailFicheCoursProgramme(std::function<TypeFicheCours*()> AFiche,
                                                             std::function<TEmailDeBase*()> AEmail,
                                                             std::function<TOuvreurFenetreEmail()> AOuvreur)
    : FFiche(std::move(AFiche)), FEmail(std::move(AEmail)), FOuvreur(std::move(AOuvreur))
{
}

bool TEnvoiMailFicheCoursProgramme::DestinataireValideDisponible(const std::vector<uint32_t>& ACours)
{
    // Calling an empty std::function throws, so an unset one is treated like one that answers
    // null.
    TypeFicheCours* fiche = FFiche ? FFiche() : nullptr;
    TEmailDeBase* email = FEmail ? FEmail() : nullptr;
    if (!fiche || !email || ACours.empty())
        return false;
    TListeDestinatairesFicheCours destinataires;
    email->AjouterDestinatairesFicheCours(fiche->Rubriques(), destinataires);
    return destinataires.DestinataireValideDisponible(email->Monde());
}

void TEnvoiMailFicheCoursProgramme::Envoyer(const std::vector<uint32_t>& ACours)
{
    TypeFicheCours* fiche = FFiche ? FFiche() : nullptr;
    TEmailDeBase* email = FEmail ? FEmail() : nullptr;
    if (!fiche || !email)
        return;
    TListeDestinatairesFicheCours destinataires;
    email->AjouterDestinatairesFicheCours(fiche->Rubriques(), destinataires);
    if (!destinataires.DestinataireValideDisponible(email->Monde())) {
        email->Monde().Informer(Txt_(u"SupMailAucunDestinataireAvecAdresse"));
        return;
    }
    const TOuvreurFenetreEmail ouvrir = FOuvreur ? FOuvreur() : TOuvreurFenetreEmail();
    // The opener is empty when FOuvreur is unset or when it answers an empty function; both end
    // here, after the address test.
    if (!ouvrir) {
        SignalerCommandeIndisponible();
        return;
    }
    TOuvertureFenetreEmail ouverture;
    ouverture.Monde = &email->Monde();
    ouverture.Mode = TFrameChoixDestinataires::TMode::eModeFicheCours;
    // The request points at a local list that ends with this method, so the pointer may be used
    // only until ouvrir returns.
    ouverture.DestinatairesFicheCours = &destinataires;
    ouverture.Cours = ACours;
    ouvrir(ouverture);
}

} // namespace orv
