#include "app/mondes/impression/MondePublicationHTMLProgramme.h"

#include "app/mondes/impression/PagesWebProgramme.h"

#include "core/objet/InformationApplication.h"
#include "core/objet/TypeVersion.h"
#include "data/acces/ServiceRessource.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "platform/rtl/StatutException.h"
#include "printing/plateforme/Imprimantes.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

QString FichierRacineHTMLBase(const TBaseXiOV& ABase)
{
    const TParametresConfiguration* configuration = ABase.ParametresConfiguration();
    if (!configuration)
        return {};
    QString configure = configuration->FNomFichierCompletHTML ? configuration->FNomFichierCompletHTML->FNomComplet.trimmed()
                                                              : QString();
    // A base that names none publishes under the default name of its file.
    if (configure.isEmpty()) {
        const INetBase* net = NetBaseDeLaBase(ABase);
        if (!net || !net->GetEstChargee() || net->NomFichier().isEmpty())
            return {};
        configure = TNomFichierCompletHTML::FichierCompletParDefaut(net->NomFichier());
    }
    return FichierRacineEffectif(configure);
}

void TDialoguesPublicationProgramme::Alerter(const QString& ATitre, const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TDialoguesPublicationProgramme::ModifierRepertoireDestination()
{
    if (FBase)
        AfficherRepertoireDestinationWebBaseOuverte(*FBase);
}

TMondePublicationHTMLProgramme::TMondePublicationHTMLProgramme(TBaseXiOV& ABase)
    : FBase(ABase), FRessources(ABase), FDialogues(&ABase)
{
}

const TRepertoirePublication& TMondePublicationHTMLProgramme::Repertoire() const
{
    FRepertoire = TRepertoirePublication(FichierRacineHTMLBase(FBase));
    return FRepertoire;
}

TypeParametresBasePublication TMondePublicationHTMLProgramme::ParametresBase() const
{
    TypeParametresBasePublication p;
    if (const TParametresTemps* temps = FBase.ParametresTemps()) {
        for (uint8_t jour = 1; jour <= 7; ++jour)
            if (temps->JoursOuvres().EstUnJourOuvre(TypeJourOV(jour)))
                p.JoursOuvres.push_back(jour);
        p.PlacesParJour = temps->PlacesParJour();
        p.PlacesParHeure = temps->PlacesParHeure();
    }
    TypeVersion version;
    if (const IPtr<IInformationApplication> info = DonnerInformationApplication())
        version = info->GetVersion();
    p.Version = QStringLiteral("%1.%2.%3.%4")
                    .arg(version.NoVersion)
                    .arg(version.NoSousVersion)
                    .arg(version.NoRelease)
                    .arg(version.NoSousRelease);
    return p;
}

TIdentiteRapportOV TMondePublicationHTMLProgramme::IdentiteRapport() const
{
    const INetBase* net = NetBaseDeLaBase(FBase);
    return TIdentiteRapportOV{TEtablissement::StrNomEtablissementPrincipal(FBase),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(),
                              OptionsImpressionOV().TraceCadre};
}

const IImprimantes& TMondePublicationHTMLProgramme::Imprimantes() const
{
    return ImprimantesSysteme();
}

TStatut TMondePublicationHTMLProgramme::RetirerSemainesModifiees(uint32_t ANumeroRessource, const TypeDomaine& ASemaines)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceRessource> service = DonnerServiceRessource(FBase.ListeProxies());
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        service->MettreAJourDomaineModifie(ANumeroRessource, false, ASemaines);
        return TStatut::Succes();
    });
}

} // namespace orv
