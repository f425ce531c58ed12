// The services of the parameter blocks: each operation hands its value to the block's setter.

#include "services/referentiel/ServicesParametres.h"

#include "business/services/ServicesRessources.h"
#include "core/serialisation/Erreur.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesPersonnes.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/SousFamille.h"

#include <QImage>

#include <set>

namespace orv {

// ---- Configuration

void TServiceParametresConfiguration::DefinirProxies()
{
    // Makes the service available in the proxy list under the identifier of its interface, which
    // is how other code asks for it; the other services below do the same with theirs.
    EnregistrerServiceLocal(IServiceParametresConfiguration::IID);
}

void TServiceParametresConfiguration::ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses)
{
    FBaseXiOV->ParametresConfiguration()->SetLienSelonAutresClasses(ALiensSelonAutresClasses);
}

void TServiceParametresConfiguration::ModifierActivationModuleEtCursus(bool AModulesEtCursusActives)
{
    FBaseXiOV->ParametresConfiguration()->SetModulesEtCursusActives(AModulesEtCursusActives);
}

void TServiceParametresConfiguration::ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML)
{
    FBaseXiOV->ParametresConfiguration()->SetSuiviModificationPageHTML(ASuiviModificationPageHTML);
}

void TServiceParametresConfiguration::ModifierActivationCFA(bool AActivationCFA)
{
    TParametresConfiguration* configuration = FBaseXiOV->ParametresConfiguration();
    // The mode is on before the initial articles are asked for, since these articles belong to it.
    // When the value is false no article is made and the setter simply receives false twice.
    configuration->SetCFAActive(AActivationCFA);
    // The family comes before the sub-families because a sub-family refers to an existing family.
    // The first class that reports an error ends the operation: its exception leaves before the
    // next class is handled.
    if (AActivationCFA) {
        // The apprenticeship family and its sub-families exist only while the mode is on.
        for (TClasse classe : {&TXiFamille::MetaClasse(), &TXiSousFamille::MetaClasse()})
            if (const IPtr<IErreur> erreur = FBaseXiOV->GererArticlesInitiaux(classe, false))
                erreur->DeclencherException();
    }
    // Set again so that the tables that follow the switch see the articles just made.
    configuration->SetCFAActive(AActivationCFA);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const QString& AFichierRacineHTML)
{
    FBaseXiOV->ParametresConfiguration()->SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves)
{
    FBaseXiOV->ParametresConfiguration()->SetGestionParEleves(AGestionParEleves);
    // Turning the management on needs nothing more. The links are looked at only when it is turned
    // off, with the new setting already in the block.
    if (AGestionParEleves)
        return;
    // Without management by students, parts of different classes are no longer linked.
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    TRequetesRessources* requetes = FBaseXiOV->RequetesRessources();
    std::vector<TypeLiensPartie> aEnlever;
    // The links to remove are gathered first and removed in a second loop, so the table is not
    // changed while its articles are being gone through.
    for (uint32_t n : liens->NumerosArticles()) {
        const TypeLiensPartie l = liens->Get(n);
        // A link stays when both its resources have the same mother and goes when the mothers
        // differ: with parts P1 and P2 of class A and Q1 of class B, P1-P2 is kept and P1-Q1 is
        // removed.
        if (requetes->NumeroMere(l.NumeroRessource1) != requetes->NumeroMere(l.NumeroRessource2))
            aEnlever.push_back(l);
    }
    if (aEnlever.empty())
        return;
    // The removal goes through the resource service and not straight through the table, so the
    // service's own handling of a removed link applies. It is fetched after the empty check, so
    // nothing is asked of the list when there is no link to remove.
    const IPtr<IServiceRessource> ressources = DonnerServiceOV<IServiceRessource>(FListeProxies);
    for (const TypeLiensPartie& l : aEnlever)
        ressources->SupprimerLien(l.NumeroRessource1, l.NumeroRessource2, true);
}

void TServiceParametresConfiguration::ModifierGestionEffectif(bool AGestionEffectif)
{
    FBaseXiOV->ParametresConfiguration()->SetGestionEffectif(AGestionEffectif);
}

void TServiceParametresConfiguration::ModifierConserverTrace(bool AConserverTrace)
{
    FBaseXiOV->ParametresConfiguration()->SetConserverTrace(AConserverTrace);
}

void TServiceParametresConfiguration::ModifierJoursConservationJournaux(uint32_t ANbJoursConservations)
{
    FBaseXiOV->ParametresConfiguration()->SetJoursConservationJournaux(ANbJoursConservations);
}

void TServiceParametresConfiguration::SupprimerLesJournauxInutiles()
{
    // The task journals are kept by an extension this edition does not have.
}

namespace {

// The old prefix and, for "+33", also "33": persons' prefixes may have been typed either way.
std::set<QString> AnciensIndicatifs(const QString& AAncien)
{
    // The old prefix is kept exactly as stored, blanks included, and the trimmed text serves for
    // the test of the plus sign. So " +33 " gives " +33 " and "33", while "33" gives itself alone.
    // An empty old prefix gives a set holding the empty string, which matches persons who have no
    // prefix.
    std::set<QString> anciens{AAncien};
    const QString nu = AAncien.trimmed();
    if (nu.startsWith(QLatin1Char('+')))
        anciens.insert(nu.mid(1).trimmed());
    return anciens;
}

// Catches Exception and its descendants; other types go through. As the exception stops here, it
// does not reach the surrounding ExecuterDansTransaction, and the change of the default and the
// other kinds of persons go on.
template <class F>
void IgnorerEchec(F&& AAppel)
{
    try {
        AAppel();
    } catch (Exception&) {
        // One kind of person that cannot be rewritten does not stop the others.
    }
}

} // namespace

void TServiceParametresConfiguration::ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS)
{
    // The new default and the rewriting of the persons' prefixes run in one transaction. The early
    // return below leaves the lambda, not the transaction helper, which still ends its work
    // normally.
    ExecuterDansTransaction(*this, true, [&] {
        TParametresConfiguration* configuration = FBaseXiOV->ParametresConfiguration();
        // Copied before the setter overwrites it: the old prefix decides afterwards which persons
        // followed the default.
        const QString ancien = configuration->FIndicatifSMSDefaut;
        // With an unchanged prefix there is nothing to rewrite, so the tables are not read at all.
        if (AIndicatifSMS == ancien)
            return;
        configuration->SetIndicatifSMSDefaut(AIndicatifSMS);
        const std::set<QString> anciens = AnciensIndicatifs(ancien);
        // An exact comparison with the old forms. With "+33" as the old default, persons holding
        // "+33" or "33" are changed, while one holding "+32" typed a prefix of their own and keeps
        // it.
        auto estAncien = [&](const QString& AIndicatif) { return anciens.count(AIndicatif) > 0; };
        // Failures are contained at two levels: this option asks each service to go on past a
        // person in error, and IgnorerEchec covers a call that fails as a whole.
        constexpr auto option = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

        TTableauNumeros eleves;
        TXiEleve* tableEleves = FBaseXiOV->XiEleve();
        // The numbers are collected before the service is called, so the service gets one array
        // and does not change the table during the loop. Teachers and parents are handled the same
        // way below.
        for (uint32_t n : tableEleves->NumerosArticles())
            if (estAncien(tableEleves->Get(n).Telephone.Portable.Indicatif))
                eleves.push_back(n);
        if (!eleves.empty())
            IgnorerEchec([&] { DonnerServiceEleve(FListeProxies)->ModifierTelephonePortableIndicatifTableau(eleves, AIndicatifSMS, option); });

        TTableauNumeros professeurs;
        TXiRessource* ressources = FBaseXiOV->XiRessource();
        // The teacher kind has an empty article in this table, which stands for no teacher. It
        // must not be rewritten like a person, even when its prefix matches.
        const uint32_t professeurVide = ressources->NumeroArticleVide(TypeGenreRessource::Professeur);
        for (uint32_t n : ressources->NumerosArticles()) {
            const TypeRessource r = ressources->Get(n);
            // The resource table holds several kinds of resources, so the kind is tested before
            // the prefix.
            if (n != professeurVide && r.Genre == TypeGenreRessource::Professeur && estAncien(r.Telephone.Portable.Indicatif))
                professeurs.push_back(n);
        }
        if (!professeurs.empty())
            IgnorerEchec([&] {
                DonnerServiceOV<IServiceProfesseur>(FListeProxies)
                    ->ModifierTelephonePortableIndicatifTableau(professeurs, AIndicatifSMS, option);
            });

        TTableauNumeros parents;
        TXiResponsable* responsables = FBaseXiOV->XiResponsable();
        // For a parent the mobile number is a direct field of the record; for students and
        // teachers it lies inside Telephone.
        for (uint32_t n : responsables->NumerosArticles())
            if (estAncien(responsables->Get(n).TelephonePortable.Indicatif))
                parents.push_back(n);
        if (!parents.empty())
            IgnorerEchec([&] {
                DonnerServiceResponsable(FListeProxies)->ModifierTelephonePortableIndicatifTableau(parents, AIndicatifSMS, option);
            });
    });
}

// ---- School header

void TServiceParametresEtablissementEntete::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceParametresEtablissementEntete::IID);
}

void TServiceParametresEtablissementEntete::ModifierAffichageDuLogo(bool AAfficherLeLogo)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetAfficherLeLogo(AAfficherLeLogo);
}

void TServiceParametresEtablissementEntete::ModifierTailleVerticale(uint32_t ATailleVerticale)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetTailleVerticale(ATailleVerticale);
}

void TServiceParametresEtablissementEntete::ModifierTailleHorizontale(uint32_t ATailleHorizontale)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetTailleHorizontale(ATailleHorizontale);
}

void TServiceParametresEtablissementEntete::ModifierAfficherLeTexte(bool AAfficherLeTexte)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetAfficherLeTexte(AAfficherLeTexte);
}

void TServiceParametresEtablissementEntete::ModifierProportions(bool AProportions)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetProportions(AProportions);
}

void TServiceParametresEtablissementEntete::ModifierAffichageADroite(bool AAffichageADroite)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetAffichageADroite(AAffichageADroite);
}

void TServiceParametresEtablissementEntete::ModifierAffichageCadre(bool AAffichageCadre)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetAffichageCadre(AAffichageCadre);
}

void TServiceParametresEtablissementEntete::ModifierAlignementTexte(uint8_t AAlignementTexte)
{
    // The value arrives as a plain byte and at_Droit is the highest one accepted. The test must
    // come before the cast, which would otherwise turn any byte into an alignment with no named
    // value. Being unsigned, the byte needs no lower limit.
    if (AAlignementTexte > uint8_t(TypeAlignementTexte::at_Droit))
        throw EArgumentException(QStringLiteral("Alignement du texte hors limites"));
    FBaseXiOV->ParametresEtablissementEntete()->SetAlignementTexte(static_cast<TypeAlignementTexte>(AAlignementTexte));
}

void TServiceParametresEtablissementEntete::ModifierTexte(uint32_t ALigne, const QString& ATexte)
{
    // The interface numbers lines without sign while the block takes a signed index; the cast
    // leaves values up to 2147483647 as they are. The operations below that take a line or a font
    // number convert it in the same way.
    FBaseXiOV->ParametresEtablissementEntete()->SetTexte(int32_t(ALigne), ATexte);
}

void TServiceParametresEtablissementEntete::ModifierAutorisationTexte(uint32_t ALigne, bool AAutorisationTexte)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetAutorisationTexte(int32_t(ALigne), AAutorisationTexte);
}

void TServiceParametresEtablissementEntete::ModifierPolice(uint32_t APolice, const QString& ANomPolice)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetPolice(int32_t(APolice), ANomPolice);
}

void TServiceParametresEtablissementEntete::ModifierHeight(uint32_t ALigne, uint16_t AHeight)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetHeight(int32_t(ALigne), AHeight);
}

void TServiceParametresEtablissementEntete::ModifierStyle(uint32_t ALigne, uint16_t AStyle)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetStyle(int32_t(ALigne), AStyle);
}

void TServiceParametresEtablissementEntete::ModifierCouleur(uint32_t ALigne, int32_t ACouleur)
{
    FBaseXiOV->ParametresEtablissementEntete()->SetCouleur(int32_t(ALigne), ACouleur);
}

void TServiceParametresEtablissementEntete::ModifierBitmapLogo(const QByteArray& ABitmapLogo)
{
    // Bytes that are no picture give an empty one, which the block turns into the default logo.
    QImage image;
    // Empty bytes skip the decoding and leave the image null, just as a failed decoding does, so
    // the setter sees one single case for "no logo given". The result of loadFromData is not
    // needed, as the image itself shows it.
    if (!ABitmapLogo.isEmpty())
        image.loadFromData(ABitmapLogo);
    FBaseXiOV->ParametresEtablissementEntete()->SetBitmapLogo(image);
}

void TServiceParametresEtablissementEntete::ModifierInfosLogo(const TypeInfosLogo& AInfosLogo)
{
    // The logo's details are replaced as one block, so the caller must fill in the whole structure
    // and not just the part that changes.
    FBaseXiOV->ParametresEtablissementEntete()->SetInfosLogo(AInfosLogo);
}

// ---- Teacher-status thresholds

void TServiceParametresStatutProfesseur::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceParametresStatutProfesseur::IID);
}

void TServiceParametresStatutProfesseur::ModifierNbMoisParDefaut(int32_t ANbMois)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetNbMoisParDefaut(ANbMois);
}

void TServiceParametresStatutProfesseur::ModifierT3MinParDefaut(int32_t AT3Min)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetT3MinParDefaut(AT3Min);
}

void TServiceParametresStatutProfesseur::ModifierCycleT1(int32_t ACycleT1)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetCycleT1(ACycleT1);
}

void TServiceParametresStatutProfesseur::ModifierSeuilHSS(int32_t ASeuil)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetSeuilHSS(ASeuil);
}

void TServiceParametresStatutProfesseur::ModifierMaxHSS(int32_t ASeuil)
{
    // The parameter is called ASeuil as in the operation above, but it goes to the maximum and not
    // to the threshold. The HSA pair below is built alike.
    FBaseXiOV->ParametresStatutProfesseur()->SetMaxHSS(ASeuil);
}

void TServiceParametresStatutProfesseur::ModifierSeuilHSA(int32_t ASeuil)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetSeuilHSA(ASeuil);
}

void TServiceParametresStatutProfesseur::ModifierMaxHSA(int32_t ASeuil)
{
    FBaseXiOV->ParametresStatutProfesseur()->SetMaxHSA(ASeuil);
}

// ---- Scheduled tasks

void TServiceParametresTaches::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceParametresTaches::IID);
}

namespace {

// Without surrounding blanks and control characters (both count as at most a space).
QString RepertoireNettoye(const QString& ARepertoire)
{
    // The text kept is the half-open range from debut to fin. For a tab, "D:/x" and two spaces,
    // seven characters in all, debut stops at 1 and fin at 5, and the four characters between them
    // are returned. Blanks inside the path are kept.
    qsizetype debut = 0, fin = ARepertoire.size();
    // The bound is tested before the character is read, which also covers an empty text. If
    // everything is blank, debut reaches fin, the second loop does not run and the result is
    // empty.
    while (debut < fin && ARepertoire.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && ARepertoire.at(fin - 1).unicode() <= 0x20)
        --fin;
    return ARepertoire.mid(debut, fin - debut);
}

} // namespace

void TServiceParametresTaches::ModifierParametresExportationLumerel(const QString& ARepertoire, bool AActif,
                                                                    TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                                    int32_t AIntervalle,
                                                                    TypeGestionGroupeExportVersLumerel AGestionGroupe)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    // The block is read into a local copy, changed and handed back in one call. Fields that this
    // operation does not know keep their values, and the setter sees all the new ones together.
    // The other operations on the tasks follow the same steps.
    TParametresExportAutoLumerel p = taches->ExportationAutoLumerel();
    // Stored as given, unlike the directories of the backup and the archiving, which are cleaned
    // first.
    p.Repertoire = ARepertoire;
    p.Actif = AActif;
    p.Frequence = AFrequence;
    p.Heure = AHeure;
    p.Intervalle = AIntervalle;
    p.GestionGroupe = AGestionGroupe;
    taches->SetExportationAutoLumerel(p);
}

void TServiceParametresTaches::ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence,
                                                                   const QString& ARepertoire, TDateTime ADateProchaine)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    TypeParametresSauvegarde p = taches->SauvegardeServeur();
    p.SauvegardeActive = AActive;
    p.FrequenceSauvegarde = AFrequence;
    p.RepertoireSauvegarde = RepertoireNettoye(ARepertoire);
    // The next date comes from the caller; it is not worked out from the frequency here, so both
    // must be given in agreement.
    p.DateProchaineSauvegarde = ADateProchaine;
    taches->SetSauvegardeServeur(p);
}

void TServiceParametresTaches::ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure, uint32_t ANombreArchives,
                                                                  const QString& ARepertoire, TDateTime ADateProchaine,
                                                                  bool AAvecFichierExterne)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    TypeParametresArchivage p = taches->ArchivageServeur();
    p.ArchivageActif = AActive;
    p.HeureArchivage = AHeure;
    p.NombreArchives = ANombreArchives;
    // Cleaned like the backup directory, so blanks typed around the path do not become part of it.
    p.RepertoireArchivage = RepertoireNettoye(ARepertoire);
    p.DateProchainArchivage = ADateProchaine;
    p.AvecFichierExterne = AAvecFichierExterne;
    taches->SetArchivageServeur(p);
}

void TServiceParametresTaches::ModifierParametresExportASCII(TypeExportAsciiAutomatique ATypeExport, const QString& AFormat,
                                                             const QString& ARepertoire, const QString& ANomFichier,
                                                             const QString& AExtension, bool AActif,
                                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                             int32_t AIntervalle)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    // The kind of export serves as the index of its settings. The same index must be used to read
    // and to write back, or the settings of one kind would land on another.
    const int32_t rang = int32_t(ATypeExport);
    TParametresExportAutoASCII p = taches->GetExportAutoASCII(rang);
    // The format, directory, file name and extension arrive as four strings in a row: an exchange
    // of two of them at the call compiles without complaint, so their order deserves a check.
    p.NomFormat = AFormat;
    p.Repertoire = ARepertoire;
    p.NomFichier = ANomFichier;
    p.Extension = AExtension;
    p.Actif = AActif;
    p.Frequence = AFrequence;
    p.Heure = AHeure;
    p.Intervalle = AIntervalle;
    taches->SetExportAutoASCII(rang, p);
}

void TServiceParametresTaches::ModifierParametresImportASCII(TypeImportAsciiAutomatique ATypeImport, const QString& AFormat,
                                                             const QString& ARepertoire, bool AActif,
                                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                             int32_t AIntervalle)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    // Imports have their own indexed settings, apart from those of the exports, so an equal index
    // in both denotes two different blocks. An import receives a directory but no file name or
    // extension.
    const int32_t rang = int32_t(ATypeImport);
    TParametresImportAutoASCII p = taches->GetImportAutoASCII(rang);
    p.NomFormat = AFormat;
    p.Repertoire = ARepertoire;
    p.Actif = AActif;
    p.Frequence = AFrequence;
    p.Heure = AHeure;
    p.Intervalle = AIntervalle;
    taches->SetImportAutoASCII(rang, p);
}

void TServiceParametresTaches::ModifierParametresExportAutoSQL(const QString& ARepertoire, bool AActif,
                                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                               int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                                               const QString& ANomFichier)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    // There is one SQL export, so this block is read and written without an index.
    TParametresExportAutoSQL p = taches->ExportAutoSQL();
    p.Repertoire = ARepertoire;
    p.Actif = AActif;
    p.Frequence = AFrequence;
    p.Heure = AHeure;
    p.Intervalle = AIntervalle;
    p.Format = AFormat;
    p.NomFichier = ANomFichier;
    taches->SetExportAutoSQL(p);
}

void TServiceParametresTaches::ModifierParametresExportICAL(TypeGenreRessourceGrilleImp ATypeExport,
                                                            const QString& ARepertoire, const QString& ANomFichier,
                                                            const QString& AExtension, bool AActif,
                                                            TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                            int32_t AIntervalle, bool ANomFichierAvecUID,
                                                            bool ANomFichierAvecCleUnique)
{
    TParametresParametresTaches* taches = FBaseXiOV->ParametresTaches();
    // The index here is a kind of timetable resource, so each kind has its own iCalendar settings:
    // its directory, its file name and its schedule.
    const int32_t rang = int32_t(ATypeExport);
    TParametresExportAutoICAL p = taches->GetExportAutoICAL(rang);
    p.Repertoire = ARepertoire;
    p.NomFichier = ANomFichier;
    p.Extension = AExtension;
    p.Actif = AActif;
    p.Frequence = AFrequence;
    p.Heure = AHeure;
    p.Intervalle = AIntervalle;
    // The two flags on the file name are independent and stored as given; no combination is turned
    // away here. They are neighbouring booleans in the parameter list, so their order matters at
    // the call.
    p.NomFichierAvecUID = ANomFichierAvecUID;
    p.NomFichierAvecCleUnique = ANomFichierAvecCleUnique;
    taches->SetExportAutoICAL(rang, p);
}

// ---- Lunch break

void TServiceDemiPension::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceDemiPension::IID);
}

void TServiceDemiPension::ModifierActivation(bool AActivation)
{
    FBaseXiOV->DemiPension()->SetActivation(AActivation);
}

void TServiceDemiPension::ModifierDebut(uint32_t ADebut)
{
    // The start and the end are set by separate operations, so between the two calls the block
    // holds the new start with the old end.
    FBaseXiOV->DemiPension()->SetDebut(ADebut);
}

void TServiceDemiPension::ModifierFin(uint32_t AFin)
{
    FBaseXiOV->DemiPension()->SetFin(AFin);
}

void TServiceDemiPension::ModifierDureeService(uint32_t ADureeService)
{
    FBaseXiOV->DemiPension()->SetDureeService(ADureeService);
}

void TServiceDemiPension::ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension)
{
    TParametresDemiPension* demiPension = FBaseXiOV->DemiPension();
    // Also decides the activation, whatever it was before: an empty set turns the lunch break off,
    // and a set with at least one kind turns it on, even after ModifierActivation(false). To keep
    // it off with kinds chosen, ModifierActivation must be called after this one.
    demiPension->SetGenresRessources(AGenresRessourcesDemiPension);
    // A lunch break that applies to no kind of resource is off.
    demiPension->SetActivation(!AGenresRessourcesDemiPension.EstVide());
}

void TServiceDemiPension::ModifierRegroupementAutourDP(bool ARegroupement)
{
    FBaseXiOV->DemiPension()->SetRegroupementAutourDP(ARegroupement);
}

void TServiceDemiPension::ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum)
{
    FBaseXiOV->DemiPension()->SetEspacementMinimumClasse(AEspacementMinimum);
}

void TServiceDemiPension::ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum)
{
    FBaseXiOV->DemiPension()->SetEspacementMinimumProfesseur(AEspacementMinimum);
}

void TServiceDemiPension::ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee)
{
    FBaseXiOV->DemiPension()->SetPlaceDemiJournee(APlaceDemiJournee);
}

void TServiceDemiPension::ModifierPauseActive(int32_t APause, bool AActive)
{
    // Each break has its own switch and its own place, both reached by the same number APause;
    // switching one here does not pass through the general activation.
    FBaseXiOV->DemiPension()->SetPauseActive(APause, AActive);
}

void TServiceDemiPension::ModifierPausePlace(int32_t APause, uint32_t APlace)
{
    FBaseXiOV->DemiPension()->SetPausePlace(APause, APlace);
}

// ---- Customised texts

void TServiceModificationTraduction::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceModificationTraduction::IID);
}

void TServiceModificationTraduction::ModifierAvecRemplacement(bool AAvecRemplacement)
{
    FBaseXiOV->ParametresModificationTraduc()->SetAvecRemplacement(AAvecRemplacement);
}

void TServiceModificationTraduction::ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur)
{
    // No search for the key is made here: a new key and a known one take the same path to the
    // block's setter.
    FBaseXiOV->ParametresModificationTraduc()->SetTraduction(AClef, AValeur);
}

IPtr<IServiceParametresStatutProfesseur>
DonnerServiceParametresStatutProfesseur(const TListeProxiesServicesInvocables* AListe)
{
    // Lets callers get the service by a plain function call, without naming the template or the
    // way services are looked up in the list.
    return DonnerServiceOV<IServiceParametresStatutProfesseur>(AListe);
}

} // namespace orv
