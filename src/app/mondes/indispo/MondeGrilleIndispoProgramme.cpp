#include "app/mondes/indispo/MondeGrilleIndispoProgramme.h"

#include "business/relations/Protections.h"
#include "business/services/ModelesEnveloppes.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServiceRessource.h"
#include "display/moteur/RafraichirAffichage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/base/ServiceOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/EtatSession.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Calls the array operation of the base.s service and keeps its failure: a raising call
// or an error result is an Echec with its text, the counts left at zero.
template <class I>
TypeEcritureDispo EcrireDispoViaService(TBaseXiOV& ABase,
    IPtr<IResultat> (I::*AOperation)(const TTableauNumeros&, TypeGenreDisponibilite, const TypeDomaine&, uint32_t,
                                     uint32_t, uint32_t, uint32_t, uint32_t&, uint32_t&, uint32_t&,
                                     TypeOptionOperationTableau),
    const TypeRectangleDispo& R)
{
    TypeEcritureDispo e;
    if (R.Numeros.empty())
        return e;
    try {
        TypeReponseMultipleModificationDispo lue;
        const IPtr<IResultat> r = (enveloppes::ServiceDe<I>(ABase).get()->*AOperation)(
            R.Numeros, R.Genre, R.Domaine, R.PremierJour, R.DernierJour, R.PlaceJourDebut, R.PlaceJourFin,
            lue.NbArticlesTotalementTraites, lue.NbArticlesTraitesPartiellement, lue.NbArticlesProteges,
            famillesservices::KRetourSucces);
        if (r && r->GetEstUneErreur()) {
            e.Echec = true;
            e.MessageEchec = TexteCompletResultat(r.get());
        } else
            e.Reponse = lue;
    } catch (...) {
        // The reason of a raising call, or a sentence that says there was none.
        e.Echec = true;
        e.MessageEchec = StatutDeException(std::current_exception(), MsgEchecSansRaison()).Message();
    }
    return e;
}

} // namespace

TypeDroitsFonctionnels TMondeGrilleIndispoProgramme::Droits() const
{
    const IPtr<ISourceDroitsUtilisateur> source = SourceDroitsUtilisateurConnecte(&FBase);
    return source ? source->DroitsUtilisateurConnecte() : TypeDroitsFonctionnels{};
}

bool TMondeGrilleIndispoProgramme::ModificationAutorisee() const
{
    return ModeAcces() == ModeAccesModification;
}

bool TMondeGrilleIndispoProgramme::RessourceProtegee(uint32_t ANumeroRessource) const
{
    return RessourceProtegeePourUtilisateurConnecte(FBase, ANumeroRessource);
}

TypeEcritureDispo TMondeGrilleIndispoProgramme::EcrireDispoRessources(const TypeRectangleDispo& R, bool AEnlever)
{
    return AEnlever ? EcrireDispoViaService(FBase, &IServiceRessource::EnleverUneDisponibiliteDuTableau, R)
                    : EcrireDispoViaService(FBase, &IServiceRessource::AjouterUneDisponibiliteAuTableau, R);
}

TypeEcritureDispo TMondeGrilleIndispoProgramme::EcrireDispoCours(const TypeRectangleDispo& R, bool AEnlever)
{
    return AEnlever ? EcrireDispoViaService(FBase, &IServiceCours::EnleverUneDisponibiliteTableau, R)
                    : EcrireDispoViaService(FBase, &IServiceCours::AjouterUneDisponibiliteTableau, R);
}

void TMondeGrilleIndispoProgramme::Informer(const QString& AMessage)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

QString TMondeGrilleIndispoProgramme::Traduire(QStringView ACle) const
{
    return Txt_(ACle);
}

void TMondeGrilleIndispoProgramme::ActualiserListeCourante()
{
    RafraichirAffichageCourant(true, false);
}

} // namespace orv
