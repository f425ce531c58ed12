/*
 * Holds a base's configuration in plain fields and carries them through defaults, copy,
 * modification and SQL export. A setter backs the block up, stores the value and sends a command,
 * whose number and unnamed value TraiterCommandeModification turns back into a call of the same
 * setter. Initialiser and Assign write the fields directly, with no backup, command or
 * publication. No common list ties these paths together: a new field has to be added by hand to
 * the defaults, the copy and both SQL methods.
 */
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"

namespace orv {

// The path object is made with the block because Initialiser, Assign, SetFichierRacineHTML and the
// SQL export all dereference it without a test.
TParametresConfiguration::TParametresConfiguration() : FNomFichierCompletHTML(FairePossede<TNomFichierCompletHTML>())
{
}

TParametresConfiguration::~TParametresConfiguration() = default;

void TParametresConfiguration::Initialiser()
{
    // These values repeat the field initialisers of the header, so the two places must change
    // together.
    FLienSelonAutresClasses = false;
    FModulesEtCursusActives = false;
    FSuiviModificationPageHTML = false;
    FActivationCFA = false;
    FNomEtablissementZIR.clear();
    // The persistence must be bound and know its file name before this call; without it the HTML
    // path is built from an empty name. With "/Bases/Ecole 2024.orv" the path ends in
    // "Dossier_HTML/Ecole 2024/index.htm".
    const QString nomBase = PersistanceParametresBase() ? PersistanceParametresBase()->GetNomFichier() : QString();
    FNomFichierCompletHTML->FNomComplet = TNomFichierCompletHTML::FichierCompletParDefaut(nomBase);
    FConserverTrace = false;
    FJoursConservationJournaux = 5;
    FOldEffectifDesCoursCalcule = true;
    FGestionParEleves = true;
    FGestionEffectifSaisi = false;
    FIndicatifSMSDefaut = QStringLiteral("33");
    FBaseConsultable = false;
}

// Replays a command through the setters, so their comparison, backup and publication apply as for
// a direct call. The value is read before the setter runs: if reading it throws, the block is
// unchanged. An unknown number answers false without reading a parameter.
bool TParametresConfiguration::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                           const TDictionnaireParametres& AParametres)
{
    const QString sansNom;
    switch (AIdentifiantMethode) {
    case cModifLienSelonAutresClasses: SetLienSelonAutresClasses(AParametres.GetBoolean(sansNom)); break;
    case cModifModulesEtCursusActives: SetModulesEtCursusActives(AParametres.GetBoolean(sansNom)); break;
    case cModifSuiviModificationPageHTML: SetSuiviModificationPageHTML(AParametres.GetBoolean(sansNom)); break;
    case cModifCFAActive: SetCFAActive(AParametres.GetBoolean(sansNom)); break;
    case cModifNomEtablissementZIR: SetNomEtablissementZIR(AParametres.GetChaine(sansNom)); break;
    case cModifFichierRacineHTML: SetFichierRacineHTML(AParametres.GetChaine(sansNom)); break;
    case cModifGestionParEleves: SetGestionParEleves(AParametres.GetBoolean(sansNom)); break;
    case cModifGestionEffectif: SetGestionEffectif(AParametres.GetBoolean(sansNom)); break;
    case cModifConserverTrace: SetConserverTrace(AParametres.GetBoolean(sansNom)); break;
    case cModifJoursConservationJournaux: SetJoursConservationJournaux(AParametres.GetCardinal(sansNom)); break;
    case cModifIndicatifSMSDefaut: SetIndicatifSMSDefaut(AParametres.GetChaine(sansNom)); break;
    default: return false;
    }
    return true;
}

void TParametresConfiguration::Assign(const TParametresBase& ASource)
{
    // A source of another class leaves this block as it is, without an error.
    const auto* s = dynamic_cast<const TParametresConfiguration*>(&ASource);
    if (!s)
        return;
    FLienSelonAutresClasses = s->FLienSelonAutresClasses;
    FModulesEtCursusActives = s->FModulesEtCursusActives;
    FSuiviModificationPageHTML = s->FSuiviModificationPageHTML;
    FActivationCFA = s->FActivationCFA;
    FNomEtablissementZIR = s->FNomEtablissementZIR;
    // Copies the text and not the pointer: the two blocks keep separate path objects, so a later
    // SetFichierRacineHTML on one does not change the other.
    FNomFichierCompletHTML->FNomComplet = s->FNomFichierCompletHTML->FNomComplet;
    FConserverTrace = s->FConserverTrace;
    FJoursConservationJournaux = s->FJoursConservationJournaux;
    FOldEffectifDesCoursCalcule = s->FOldEffectifDesCoursCalcule;
    FGestionParEleves = s->FGestionParEleves;
    FGestionEffectifSaisi = s->FGestionEffectifSaisi;
    FIndicatifSMSDefaut = s->FIndicatifSMSDefaut;
    FBaseConsultable = s->FBaseConsultable;
}

bool TParametresConfiguration::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_CONFIG"));
    auto booleen = [AInfos](const char* ANom) {
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QLatin1String(ANom)));
    };
    auto chaine = [AInfos](const char* ANom, int32_t ATaille) {
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QLatin1String(ANom), ATaille));
    };
    // The columns are declared in the order of the fields, and the tests check that order as well
    // as the names and sizes.
    booleen("LIENSELONAUTRESCLASSES");
    booleen("MODULESETCURSUSACTIVES");
    booleen("SUIVIMODIFICATIONPAGEHTML");
    booleen("ACTIVATIONCFA");
    // The column name does not follow the field's name, FNomEtablissementZIR; GetValeursStructure
    // has to use this spelling.
    chaine("NOMETABLISSEMENTSPR", 255);
    chaine("NOMFICHIERCOMPLETHTML", 255);
    booleen("CONSERVERTRACE");
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("JOURSCONSERVATIONJOURNAUX")));
    booleen("OLDEFFECTIFDESCOURSCALCULE");
    booleen("GESTIONPARELEVES");
    booleen("GESTIONEFFECTIFSAISI");
    chaine("INDICATIFSMSDEFAUT", 50);
    booleen("BASECONSULTABLE");
    return true;
}

// Columns are found by name and not by position, so a name changed in GetInfosStructure must
// change here too. The record number is ignored because the block exports a single record.
void TParametresConfiguration::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QLatin1String(ANom)); };
    champ("LIENSELONAUTRESCLASSES")->SetValeur(FLienSelonAutresClasses);
    champ("MODULESETCURSUSACTIVES")->SetValeur(FModulesEtCursusActives);
    champ("SUIVIMODIFICATIONPAGEHTML")->SetValeur(FSuiviModificationPageHTML);
    champ("ACTIVATIONCFA")->SetValeur(FActivationCFA);
    champ("NOMETABLISSEMENTSPR")->SetValeur(FNomEtablissementZIR);
    champ("NOMFICHIERCOMPLETHTML")->SetValeur(FNomFichierCompletHTML->FNomComplet);
    champ("CONSERVERTRACE")->SetValeur(FConserverTrace);
    champ("JOURSCONSERVATIONJOURNAUX")->SetValeur(FJoursConservationJournaux);
    champ("OLDEFFECTIFDESCOURSCALCULE")->SetValeur(FOldEffectifDesCoursCalcule);
    champ("GESTIONPARELEVES")->SetValeur(FGestionParEleves);
    champ("GESTIONEFFECTIFSAISI")->SetValeur(FGestionEffectifSaisi);
    champ("INDICATIFSMSDEFAUT")->SetValeur(FIndicatifSMSDefaut);
    champ("BASECONSULTABLE")->SetValeur(FBaseConsultable);
}

void TParametresConfiguration::SetLienSelonAutresClasses(bool AValeur)
{
    ModifierChamp(FLienSelonAutresClasses, AValeur, cModifLienSelonAutresClasses);
}

void TParametresConfiguration::SetModulesEtCursusActives(bool AValeur)
{
    ModifierChamp(FModulesEtCursusActives, AValeur, cModifModulesEtCursusActives);
}

void TParametresConfiguration::SetSuiviModificationPageHTML(bool AValeur)
{
    ModifierChamp(FSuiviModificationPageHTML, AValeur, cModifSuiviModificationPageHTML);
}

void TParametresConfiguration::SetCFAActive(bool AValeur)
{
    Modifier(
        cModifCFAActive, [&] { FActivationCFA = AValeur; },
        [&] { return QList<IPtr<ICustomParametre>>{ParametreValeur(AValeur)}; });
    // Published after the store, since the subscriber receives the field's address and must find
    // the new value there.
    PublierApresModification(CleActivationCFA(), &FActivationCFA);
}

void TParametresConfiguration::SetNomEtablissementZIR(const QString& AValeur)
{
    ModifierChamp(FNomEtablissementZIR, AValeur, cModifNomEtablissementZIR);
}

void TParametresConfiguration::SetFichierRacineHTML(const QString& AValeur)
{
    // Comparison and store act on the string inside the path object; the object itself stays in
    // place.
    ModifierChamp(FNomFichierCompletHTML->FNomComplet, AValeur, cModifFichierRacineHTML);
}

void TParametresConfiguration::SetGestionParEleves(bool AValeur)
{
    // The answer tells that the field changed, not that a command left: a change handled locally
    // is published too.
    if (ModifierChamp(FGestionParEleves, AValeur, cModifGestionParEleves))
        PublierApresModification(CleGestionParEleves(), &FGestionParEleves);
}

void TParametresConfiguration::SetGestionEffectif(bool AValeur)
{
    // The answer is not tested: with false held and false given, nothing is backed up, stored or
    // sent, yet the publication below still takes place.
    ModifierChamp(FGestionEffectifSaisi, AValeur, cModifGestionEffectif);
    PublierApresModification(CleGestionEffectif(), &FGestionEffectifSaisi);
}

void TParametresConfiguration::SetConserverTrace(bool AValeur)
{
    ModifierChamp(FConserverTrace, AValeur, cModifConserverTrace);
}

void TParametresConfiguration::SetJoursConservationJournaux(uint32_t AValeur)
{
    ModifierChamp(FJoursConservationJournaux, AValeur, cModifJoursConservationJournaux);
}

void TParametresConfiguration::SetIndicatifSMSDefaut(const QString& AValeur)
{
    // Stored without its "+": comparing the raw text would make "+33" a change every time.
    const QString indicatif = AValeur.startsWith(QLatin1Char('+')) ? AValeur.mid(1) : AValeur;
    // Comparison, store and command all use the shortened code: "+41" is sent as "41".
    ModifierChamp(FIndicatifSMSDefaut, indicatif, cModifIndicatifSMSDefaut);
}

// The meta-classes of the classes of ParametresConfiguration.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresConfiguration, TParametresBaseOV)

} // namespace orv
