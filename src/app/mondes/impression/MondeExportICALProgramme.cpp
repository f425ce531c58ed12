/*
 * Runs the iCal export and gives access to what surrounds it: print settings, folder, automatic
 * export parameters and the user's calendars. An export turns the extracted resources into a list,
 * puts the relations' cursor in print order, lets the writer produce the files and tells failures
 * in a message box. Settings pass through the print catalogue, which may be absent, and the
 * automatic export parameters are saved through a service. The calendar methods share one object,
 * built on first need, and count calendars by the same visible rank.
 */
#include "app/mondes/impression/MondeExportICALProgramme.h"

#include "controls/composants/DialogueFichiers.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/ListeNetBases.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/semaines/CalendriersObjetDomaine.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/ical/ExportIcalAutomatique.h"
#include "printing/ical/ExportIcalClient.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/ical/Messages.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/conteneurs/TableauIndices.h"

#include <QApplication>
#include <QDir>

#include <exception>

namespace orv {

namespace {

// The relations' cursor in the order of the print ranks (RangsRelationsImp.h) while it lives, then
// back on its article and in its former order.
class TOrdreRelationsImp
{
public:
    // The current index and article are noted before the move, since going to the first article of
    // the print index replaces both.
    explicit TOrdreRelationsImp(TBaseXiOV& ABase) : FRelations(ABase.XiRelationRessources())
    {
        if (!FRelations)
            return;
        FOrdre = FRelations->_Courant()->IndexCourant();
        FNumero = FRelations->_Courant()->Numero();
        (void)FRelations->_Courant()->AccederAuPremier(FRelations->FIndexParGenre1TrisNom1Genre2EtNom2);
    }
    // Being a destructor, it also puts the cursor back when the export leaves by an exception.
    ~TOrdreRelationsImp()
    {
        if (!FRelations || FNumero == 0)
            return;
        // Going by rank restores index and article together: if article 42 is seventh in the
        // former index, the cursor goes to that rank in that index. With no former index, the
        // article number is enough.
        if (FOrdre)
            (void)FRelations->_Courant()->AccederParRang(FOrdre, FOrdre->RangDuNumero(FNumero));
        else
            (void)FRelations->_Courant()->Acceder(FNumero);
    }
    // Not copyable: each copy would move the cursor back once more when destroyed.
    TOrdreRelationsImp(const TOrdreRelationsImp&) = delete;
    TOrdreRelationsImp& operator=(const TOrdreRelationsImp&) = delete;

private:
    // Not owned: the base must outlive this object.
    TXiRelationRessources* FRelations;
    TIndexXi* FOrdre = nullptr;
    uint32_t FNumero = 0;
};

void Avertir(const QString& ATexte)
{
    OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

// The lists come from a supplier asked at each export, so they may be absent or change between two
// exports. The catalogue may be null, which the methods using it allow for.
TMondeExportICALProgramme::TMondeExportICALProgramme(TBaseXiOV& ABase, std::function<IListesImpression*()> AListes,
                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : FBase(ABase), FListes(std::move(AListes)), FCatalogue(std::move(ACatalogue))
{
}

// Built at the first call that finds both the visibilities and the user's settings, then kept.
// Until then it returns null and the next call tries again, so callers must test the result.
TCalendriersUtilisateurConnecte* TMondeExportICALProgramme::Calendriers() const
{
    if (!FCalendriers) {
        const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(FBase);
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        if (TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase); visibilites && utilisateur)
            FCalendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *utilisateur);
    }
    return FCalendriers.get();
}

// Defined here, where TCalendriersUtilisateurConnecte is a complete type, as deleting what
// FCalendriers owns requires.
TMondeExportICALProgramme::~TMondeExportICALProgramme() = default;

// Absent configuration parameters count as false, as absent site parameters do in AvecSitesActifs.
bool TMondeExportICALProgramme::GestionParEleves() const
{
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

bool TMondeExportICALProgramme::AvecSitesActifs() const
{
    return FBase.ParametresSite() && FBase.ParametresSite()->SitesActifs();
}

// Null without a catalogue, so callers must test it.
TProprietes* TMondeExportICALProgramme::ReglagesDeCle(const QString& ACle)
{
    return FCatalogue ? FCatalogue->GetProprietes(ACle) : nullptr;
}

void TMondeExportICALProgramme::SauverReglages()
{
    // A failure is journalled and told by the catalogue itself.
    if (FCatalogue)
        (void)FCatalogue->SauverProprietes();
}

QString TMondeExportICALProgramme::RepertoireICAL() const
{
    return FCatalogue ? FCatalogue->OptionsImpressionCommunOV().RepertoireICAL : QString();
}

// Changes the option in place without calling SauverProprietes; that call is made by
// SauverReglages.
void TMondeExportICALProgramme::SetRepertoireICAL(const QString& ARepertoire)
{
    if (FCatalogue)
        FCatalogue->OptionsImpressionCommunOV().RepertoireICAL = ARepertoire;
}

IDialoguesCible& TMondeExportICALProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

// True only if the writer reports success and lists no calendar it failed to write. Without a list
// provider it returns false and shows no message.
bool TMondeExportICALProgramme::GenererIcal(const TDemandeExportIcal& ADemande)
{
    const bool eleves = ADemande.Genre == TypeGenreRessourceGrilleImp::EleveImp;
    IListesImpression* listes = FListes ? FListes() : nullptr;
    if (!listes)
        return false;
    // The resources come from the extraction of the genre's list, whatever is selected in it.
    TTableauIndices ressources(16);
    RessourcesAImprimer(FBase, *listes, TypeChoixDonneesImp::impExtraction,
                        TConvertisseurGenreImp::GenreImpToGenreListe(ADemande.Genre), ressources, 0);
    TypeLibellesAffichage libelles;
    if (TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase))
        libelles = ClientParametresUtilisateur(*utilisateur)->LibellesAffichage();
    // Declared before the writer, which may receive its address: locals are destroyed in reverse
    // order, so it outlives the writer.
    TRenduCoursOV renduParDefaut;
    TExportIcalClientOV ecrivain(FBase, ADemande.Semaines, ADemande.Rendu ? ADemande.Rendu : &renduParDefaut,
                                 ADemande.Repertoire, ADemande.AjoutDateNomFichier, ADemande.GestionFuseauHoraire,
                                 eleves, ADemande.IgnorerCalendrierVide, libelles);
    // Kept outside the try block because it is read again once the cursor has been put back.
    bool resultat = false;
    try {
        // The writer reads ranks in the relations' current order: the order the ranks were taken
        // in, then the cursor back where it was.
        const TOrdreRelationsImp ordre(FBase);
        resultat = ecrivain.GenererICAL(TListeExportIcalOV(ressources.Items()), ADemande.FiltreCours,
                                        ADemande.NomFichierAvecUID, ADemande.NomFichierAvecCleUnique);
        // The folder is blamed only when the export failed and the folder does not exist;
        // calendars that could not be written are told further down.
        if (!resultat && !QDir(ADemande.Repertoire).exists())
            Avertir(LoadResString(ExportIcal_RS_DossierImpossible).arg(QDir::toNativeSeparators(ADemande.Repertoire)));
    } catch (const Exception& e) {
        Avertir(e.Message());
        return false;
    } catch (const std::exception& e) {
        // The bytes of what() are read as UTF-8, so accents in the message are kept.
        Avertir(QString::fromUtf8(e.what()));
        return false;
    }
    // The calendars written stay; those that could not be are told once, each with its reason.
    if (!ecrivain.EchecsEcriture().isEmpty()) {
        // One box for all failures: two failed calendars give the heading, then two lines.
        Avertir(LoadResString(ExportIcal_RS_CalendriersNonEcrits) + QLatin1Char('\n') +
                ecrivain.EchecsEcriture().join(QLatin1Char('\n')));
        // False even if GenererICAL returned true, since part of the export is lacking.
        return false;
    }
    return resultat;
}

// The genre's enumeration value serves as the key of the stored parameters; without task
// parameters, default ones are returned.
TParametresExportAutoICAL TMondeExportICALProgramme::ParametresExportAuto(TypeGenreRessourceGrilleImp AGenre) const
{
    return FBase.ParametresTaches() ? FBase.ParametresTaches()->GetExportAutoICAL(int32_t(AGenre))
                                    : TParametresExportAutoICAL();
}

TStatut TMondeExportICALProgramme::EnregistrerParametresExportAuto(TypeGenreRessourceGrilleImp AGenre,
                                                                   const TParametresExportAutoICAL& AParametres)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceParametresTaches> service = DonnerServiceOV<IServiceParametresTaches>(FBase.ListeProxies());
        // No service among the base's proxies gives a failed status with the message for an
        // unknown reason, and nothing is sent.
        if (!service)
            return TStatut::Echec(MsgEchecSansRaison());
        const TParametresExportAutoICAL& p = AParametres;
        // Passed by position: a field added or moved here must follow the order of the service's
        // signature.
        service->ModifierParametresExportICAL(AGenre, p.Repertoire, p.NomFichier, p.Extension, p.Actif, p.Frequence,
                                              p.Heure, p.Intervalle, p.NomFichierAvecUID, p.NomFichierAvecCleUnique);
        return TStatut::Succes();
    });
}

// Runs the automatic export of one genre at once, with the settings of the print catalogue.
// Success means that the call came back without an exception.
TStatut TMondeExportICALProgramme::TesterExportAuto(TypeGenreRessourceGrilleImp AGenre)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        TContexteExportIcalAutomatique contexte;
        IPtr<IDefinitionImpressionOV> catalogue = FCatalogue;
        // The lambda holds its own reference to the catalogue instead of this object, so the
        // catalogue stays alive as long as the context does.
        contexte.LireReglagesImpression = [catalogue](const QString& ACle) {
            const TProprietes* reglages = catalogue ? catalogue->GetProprietes(ACle) : nullptr;
            // A copy, so what the export does with these settings leaves the catalogue's
            // unchanged; an empty owner stands for no settings.
            return reglages ? reglages->CreerCopie() : Possede<TProprietes>();
        };
        ExporterIcalAutomatiqueGenre(FBase, AGenre, TypeFrequenceImportExport::FE_Enregistrement, true, contexte);
        return TStatut::Succes();
    });
}

bool TMondeExportICALProgramme::ChoisirRepertoire(QString& ADossier, const QString& ATitre)
{
    // The dialog works on a copy, so ADossier changes only when a folder is confirmed.
    QString choisi = ADossier;
    if (!TSXDialogueFichiers::ChoisirRepertoire(choisi, ATitre, TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")),
                                                QApplication::activeWindow(), false))
        return false;
    ADossier = choisi;
    return true;
}

TDateTime TMondeExportICALProgramme::PremierJour() const
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PremiereDate() : TDateTime();
}

QStringList TMondeExportICALProgramme::LibellesCalendriers() const
{
    QStringList libelles;
    const TCalendriersUtilisateurConnecte* calendriers = Calendriers();
    if (!calendriers)
        return libelles;
    for (uint32_t rang = 0; rang < calendriers->NombreCalendriersVisibles(); ++rang) {
        TypeCalendrier calendrier;
        // An unreadable calendar still adds an empty label, so that positions stay equal to
        // visible ranks: if the second of three cannot be read, the third remains at rank 2, the
        // rank ChoisirCalendrier expects.
        libelles << (FBase.XiCalendrier()->TryGet(calendriers->CalendrierVisibleDeRang(rang), calendrier)
                         ? calendrier.Libelle
                         : QString());
    }
    return libelles;
}

int32_t TMondeExportICALProgramme::RangCalendrierCourant() const
{
    const TCalendriersUtilisateurConnecte* calendriers = Calendriers();
    // Without calendars the rank is -1, which matches no label.
    return calendriers ? int32_t(calendriers->RangCalendrierVisible(calendriers->CalendrierCourant())) : -1;
}

void TMondeExportICALProgramme::ChoisirCalendrier(TSXSkinObjetDomaine& APanneau, int32_t ARang)
{
    // Does nothing while the calendars cannot be built.
    if (TCalendriersUtilisateurConnecte* calendriers = Calendriers())
        ChoisirCalendrierCourant(FBase, *calendriers, &APanneau, ARang);
}

QString TMondeExportICALProgramme::TexteSemaine(int32_t ASemaine) const
{
    return InfoSemaineObjetDomaine(FBase, ASemaine);
}

bool TMondeExportICALProgramme::ParametrerCalendriers()
{
    AfficherParametresCalendrier();
    // True whatever was done in the calendar settings.
    return true;
}

} // namespace orv
