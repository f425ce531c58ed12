#pragma once
// TParametresConfiguration: the configuration block of a base: switches of whole features, the
// retention of journals, the default SMS country code and the root file of the HTML
// publication. Each setter has the method identifier that its modification command carries and
// that TraiterCommandeModification switches on; three setters publish their change under a key.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresBaseOV.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TParametresConfiguration : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresConfiguration, TParametresBaseOV)

    enum : int32_t {
        cModifLienSelonAutresClasses = 0,
        cModifModulesEtCursusActives = 1,
        cModifSuiviModificationPageHTML = 2,
        cModifCFAActive = 3,
        cModifNomEtablissementZIR = 4,
        cModifFichierRacineHTML = 5,
        cModifGestionParEleves = 6,
        cModifGestionEffectif = 7,
        cModifConserverTrace = 8,
        cModifJoursConservationJournaux = 9,
        cModifIndicatifSMSDefaut = 10,
    };

    // Keys of the published changes.
    static QString CleActivationCFA() { return QStringLiteral("ACTCFA"); }
    static QString CleGestionParEleves() { return QStringLiteral("GESTELEVES"); }
    static QString CleGestionEffectif() { return QStringLiteral("GESTEFFECTIF"); }

    TParametresConfiguration();
    ~TParametresConfiguration() override;

    // The defaults of a new base; the HTML root file is computed from the base's file name.
    void Initialiser() override;
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_CONFIG", one record.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    void SetLienSelonAutresClasses(bool AValeur);
    void SetModulesEtCursusActives(bool AValeur);
    void SetSuiviModificationPageHTML(bool AValeur);
    // No comparison: every call is a change, published under "ACTCFA".
    void SetCFAActive(bool AValeur);
    // Texts are compared with case: a change of case is a change.
    void SetNomEtablissementZIR(const QString& AValeur);
    void SetFichierRacineHTML(const QString& AValeur);
    // A change is published under "GESTELEVES".
    void SetGestionParEleves(bool AValeur);
    // Changes and sends only a new value, but publishes "GESTEFFECTIF" on every call.
    void SetGestionEffectif(bool AValeur);
    void SetConserverTrace(bool AValeur);
    void SetJoursConservationJournaux(uint32_t AValeur);
    // The code is kept without its leading "+" ("+41" is kept as "41"), and compared so.
    void SetIndicatifSMSDefaut(const QString& AValeur);

    bool FLienSelonAutresClasses = false;
    bool FModulesEtCursusActives = false;
    bool FSuiviModificationPageHTML = false;
    bool FActivationCFA = false;
    QString FNomEtablissementZIR;
    Possede<TNomFichierCompletHTML> FNomFichierCompletHTML;
    bool FConserverTrace = false;
    uint32_t FJoursConservationJournaux = 5;
    bool FOldEffectifDesCoursCalcule = true;
    bool FGestionParEleves = true;
    bool FGestionEffectifSaisi = false;
    QString FIndicatifSMSDefaut = QStringLiteral("33");
    bool FBaseConsultable = false;
};

} // namespace orv
