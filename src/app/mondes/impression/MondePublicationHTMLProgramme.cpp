/*
 * Answers the HTML publication over an open base, starting with where it may write. The root file
 * comes from the base's configuration, or else from the base's file name, and counts as confirmed
 * when it is that default or when the user's settings hold it for this base. Repertoire() joins
 * both answers into one cached object, which is rebuilt at each call. The remaining answers are
 * read from the base or from application services when asked.
 */
#include "app/mondes/impression/MondePublicationHTMLProgramme.h"

#include "app/mondes/impression/PagesWebProgramme.h"

#include "timetable/parametres/LieuxConfirmes.h"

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

#include <QFileInfo>

namespace orv {

namespace {

// The base's file, under which the places confirmed for it are kept; empty without one.
QString NomFichierBase(const TBaseXiOV& ABase)
{
    // A net base that is not loaded counts as no file, so callers have a single empty case to
    // test.
    const INetBase* net = NetBaseDeLaBase(ABase);
    return net && net->GetEstChargee() ? net->NomFichier() : QString();
}

// The root file of the base's default publication on this machine; empty without a file.
QString FichierRacineParDefaut(const TBaseXiOV& ABase)
{
    const QString base = NomFichierBase(ABase);
    return base.isEmpty() ? QString() : FichierRacineEffectif(TNomFichierCompletHTML::FichierCompletParDefaut(base));
}

} // namespace

// Both ways out pass through FichierRacineEffectif, which lets FichierRacineHTMLConfirme compare a
// configured root with the default one as plain strings.
QString FichierRacineHTMLBase(const TBaseXiOV& ABase)
{
    const TParametresConfiguration* configuration = ABase.ParametresConfiguration();
    if (!configuration)
        return {};
    // The trim makes a configured name of blanks alone count as none, and the default applies.
    const QString configure = configuration->FNomFichierCompletHTML
                                  ? configuration->FNomFichierCompletHTML->FNomComplet.trimmed()
                                  : QString();
    // A base that names none publishes under the default name of its file.
    if (configure.isEmpty())
        return FichierRacineParDefaut(ABase);
    return FichierRacineEffectif(configure);
}

bool FichierRacineHTMLConfirme(const TBaseXiOV& ABase, const QString& AFichierRacine)
{
    if (AFichierRacine.isEmpty())
        return false;
    // The default root derives from the base's own file name, under this program's folders.
    if (AFichierRacine == FichierRacineParDefaut(ABase))
        return true;
    // The place is looked up by folder and file name apart: C:/web/index.htm gives C:/web and
    // index.htm. ConfirmerFichierRacineHTML must split the path in the same way, or a recorded
    // confirmation would not be found again.
    const QFileInfo racine(AFichierRacine);
    return LieuTacheConfirme(LieuConfirmePourBase(NomFichierBase(ABase)), racine.absolutePath(), racine.fileName());
}

TStatut ConfirmerFichierRacineHTML(const TBaseXiOV& ABase, const QString& AFichierRacine)
{
    // Without a root, or without a base file to keep it under, nothing is recorded and the answer
    // is still a success. Success therefore does not imply that FichierRacineHTMLConfirme will
    // answer true.
    if (AFichierRacine.isEmpty() || NomFichierBase(ABase).isEmpty())
        return TStatut::Succes();
    const QFileInfo racine(AFichierRacine);
    return ConfirmerLieuPourBase(NomFichierBase(ABase), racine.absolutePath(), racine.fileName());
}

void TDialoguesPublicationProgramme::Alerter(const QString& ATitre, const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TDialoguesPublicationProgramme::ModifierRepertoireDestination()
{
    // The dialog works on a publication world of its own; a root changed there reaches the
    // caller's world at its next Repertoire() call, which reads the configuration again.
    if (FBase)
        AfficherRepertoireDestinationWebBaseOuverte(*FBase);
}

TMondePublicationHTMLProgramme::TMondePublicationHTMLProgramme(TBaseXiOV& ABase)
    : FBase(ABase), FRessources(ABase), FDialogues(&ABase)
{
}

const TRepertoirePublication& TMondePublicationHTMLProgramme::Repertoire() const
{
    const QString racine = FichierRacineHTMLBase(FBase);
    // Asked at every page of a publication: a root found confirmed stays so (the user's settings
    // are read again only for another root, or one not confirmed yet).
    const bool dejaConfirmee = !racine.isEmpty() && racine == FRepertoire.FichierRacine() && FRepertoire.Confirme();
    // The earlier confirmation is read before this assignment replaces the object that holds it.
    // The returned reference is to this one field, so a later call changes what an earlier caller
    // still holds.
    FRepertoire = TRepertoirePublication(racine, dejaConfirmee || FichierRacineHTMLConfirme(FBase, racine));
    return FRepertoire;
}

TypeParametresBasePublication TMondePublicationHTMLProgramme::ParametresBase() const
{
    TypeParametresBasePublication p;
    // Without time parameters the days and places keep the defaults of the structure, and only the
    // version is filled in.
    if (const TParametresTemps* temps = FBase.ParametresTemps()) {
        // Days are numbered from 1 to 7 and pushed in ascending order: a base that works on days
        // 1, 2 and 4 gives the list 1, 2, 4.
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
    // The file name follows the same rule as NomFichierBase: empty unless the net base is loaded.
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
        // The service is asked of the base's proxies at each call, and its absence is returned as
        // a failure status.
        const IPtr<IServiceRessource> service = DonnerServiceRessource(FBase.ListeProxies());
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        service->MettreAJourDomaineModifie(ANumeroRessource, false, ASemaines);
        return TStatut::Succes();
    });
}

} // namespace orv
