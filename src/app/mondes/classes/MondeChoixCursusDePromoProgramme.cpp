/*
 * Serves the cursus dialog of promotions from the context it is given: the base in that context
 * leads to the user's settings, the service proxies and the resource names. The free function at
 * the end builds this object inside the context callback and carries the dialog's answer out.
 */
#include "app/mondes/classes/MondeChoixCursusDePromoProgramme.h"

#include "app/mondes/cours/ContexteCursusProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesCursus.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/listes/classes/AffichageChoixCursus.h"
#include "screens/listes/classes/FicheChoixCursusDePromo.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

bool TMondeChoixCursusDePromoProgramme::ModeConsultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

int32_t TMondeChoixCursusDePromoProgramme::LargeurFenetre()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FContexte.Base);
    // With no settings for this base the width is 0.
    return p ? p->LargeurFenetreCursusDePromo : 0;
}

void TMondeChoixCursusDePromoProgramme::DefinirLargeurFenetre(int32_t ALargeur)
{
    TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FContexte.Base);
    // An unchanged width returns early, so that the settings are not marked modified for nothing.
    if (!p || p->LargeurFenetreCursusDePromo == ALargeur)
        return;
    p->LargeurFenetreCursusDePromo = ALargeur;
    p->SetSontModifies(true);
}

IPtr<IServiceRessourceCursus> TMondeChoixCursusDePromoProgramme::ServiceRessourceCursus()
{
    return DonnerServiceRessourceCursus(FContexte.Base.ListeProxies());
}

bool TMondeChoixCursusDePromoProgramme::ChoisirUnCursus(uint32_t& ANumeroCursus)
{
    return SelectionnerUnCursus(FContexte, ANumeroCursus);
}

QString TMondeChoixCursusDePromoProgramme::NomPromotion(uint32_t ANumero)
{
    // A promotion that cannot be read is shown by its number: 42 gives "42". The table is tested
    // before it is used.
    TypeRessource r;
    return FContexte.Base.XiRessource() && FContexte.Base.XiRessource()->TryGet(ANumero, r) ? r.Nom
                                                                                          : QString::number(ANumero);
}

void TMondeChoixCursusDePromoProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(false, AMessage, Txt_(u"SupConstCursus1"), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool ChoisirCursusDePromosProgramme(TBaseXiOV& ABase, const std::vector<uint32_t>& APromos, uint32_t ANumeroCalendrier)
{
    // Stays false when the callback is not run, which is how the caller learns that nothing was
    // shown.
    bool valide = false;
    // The callback writes to a local by reference and the object keeps a reference to the context,
    // so both are used only while this call is running.
    SurContexteCursusProgramme(ABase, [&](const TContexteCursus& AContexte) {
        TMondeChoixCursusDePromoProgramme monde(AContexte);
        valide = ChoisirCursusDePromos(monde, APromos, ANumeroCalendrier);
    });
    return valide;
}

} // namespace orv
