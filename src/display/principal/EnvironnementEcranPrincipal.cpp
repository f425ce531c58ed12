// The main window's collaborators as the program gives them, for those the start-up left empty.

#include "display/principal/EnvironnementEcranPrincipal.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "runtime/application/CmdLine.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>

namespace orv {

// Gives every collaborator tested below a working default when it is empty and leaves the ones
// already set untouched; Menus, Globales, MondeArbre, ConfirmerQuitter and ReinitialiserFicheCours
// are not filled and may stay empty. The order counts: Base comes first because the later defaults
// keep a copy of it, and BaseChargee comes before BaseEnregistree, which copies it. Each default
// calls its copy of Base at every use, so a base opened or closed later is seen, but assigning
// another function to Base afterwards does not reach them.
void CompleterEnvironnementEcranPrincipal(TEnvironnementEcranPrincipal& AEnvironnement)
{
    TEnvironnementEcranPrincipal& e = AEnvironnement;
    if (!e.Base)
        e.Base = []() -> TBaseXiOV* { return nullptr; };
    if (!e.Moteur)
        e.Moteur = DonnerMoteurAffichage();
    // The base file's state is the base-file manager's to tell (the start-up sets these); left
    // empty, the window reads what the base it is handed says of itself.
    const std::function<TBaseXiOV*()> baseOuverte = e.Base;
    // Goes from the open base to its file interface and gives null when no base is open, so the
    // state readers below have a single pointer to test.
    const auto netOuverte = [baseOuverte]() -> const INetBase* {
        const TBaseXiOV* base = baseOuverte();
        return base ? NetBaseDeLaBase(*base) : nullptr;
    };
    if (!e.BaseChargee)
        e.BaseChargee = [netOuverte] {
            const INetBase* net = netOuverte();
            return net && net->GetEstChargee();
        };
    // By default a loaded base counts as saved. The function is copied now, so BaseChargee must
    // already be filled.
    if (!e.BaseEnregistree)
        e.BaseEnregistree = e.BaseChargee;
    // The modified flag is read only from a base that is loaded; otherwise the answer is false.
    if (!e.BaseModifiee)
        e.BaseModifiee = [netOuverte] {
            const INetBase* net = netOuverte();
            return net && net->GetEstChargee() && net->GetEstModifiee();
        };
    if (!e.NomFichierBase)
        e.NomFichierBase = [netOuverte] {
            const INetBase* net = netOuverte();
            return net ? net->NomFichier() : QString();
        };
    if (!e.TitreFenetre)
        e.TitreFenetre = [] {
            IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>();
            return info ? info->StrTitreApplicationOV() : QString();
        };
    if (!e.Version)
        e.Version = [] {
            IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>();
            return info ? info->StrVersionOV(0, true, TypeApplicationReseau::AR_Defaut, true) : QString();
        };
    if (!e.ModeConsultation)
        e.ModeConsultation = [] { return ModeAcces() == ModeAccesConsultation; };
    if (!e.TestsUnitaires)
        e.TestsUnitaires = [] { return TCmdLine::Present(QStringLiteral("UnitTests")); };
    // This default closes nothing: it answers true only when no base is open, so with one open the
    // caller is told that the base stays.
    if (!e.QuitterBaseCourante)
        e.QuitterBaseCourante = [baseOuverte] { return baseOuverte() == nullptr; };
    if (!e.Droit)
        e.Droit = [baseOuverte](TypeDroitRapide ADroit) {
            // The rights of the connected user of the open base; none while no base is open.
            const TBaseXiOV* base = baseOuverte();
            if (!base)
                return false;
            switch (ADroit) {
            case TypeDroitRapide::Impressions:
                return DroitUtilisateurActivationImpressions(*base);
            case TypeDroitRapide::GenerationPDF:
                return DroitUtilisateurActivationGenerationPDF(*base);
            case TypeDroitRapide::EnvoiMails:
                return DroitUtilisateurActivationEnvoiMails(*base);
            case TypeDroitRapide::EmissionSMS:
                return DroitUtilisateurActivationEmissionSMS(*base);
            }
            return false;
        };
    // Nothing of the print catalogue, e-mailing, letters or SMS is offered until their screens
    // register what the current display allows.
    if (!e.Disponible)
        e.Disponible = [](TypeDisponibiliteAffichage) { return false; };
    if (!e.Calendriers)
        e.Calendriers = [base = e.Base](int32_t& ANombre, int32_t& ARang) {
            // Both results are zeroed before any early return, so a caller without base or
            // visibilities reads 0 and 0 rather than its own old values.
            ANombre = 0;
            ARang = 0;
            const TBaseXiOV* ouverte = base();
            const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ouverte);
            const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
            if (!visibilites)
                return;
            ANombre = int32_t(visibilites->NombreCalendriersVisibles());
            const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base());
            // A rank is looked up only for a calendar number above 0, and a negative rank becomes
            // 0, which stands for no current calendar.
            if (p && p->NumeroCalendrierCourant() > 0)
                ARang = std::max<int32_t>(int32_t(visibilites->RangCalendrierVisible(uint32_t(p->NumeroCalendrierCourant()))), 0);
        };
}

} // namespace orv
