/*
 * Serves the backup, journal and password pages with one world that outlasts the bases: it keeps a
 * function, not a base, and asks it again in the methods that need one. Reads made between two
 * bases give neutral values, so a page can be shown without a base, whereas the writes raise an
 * exception. Backup settings are written straight to the base's task parameters; the teachers'
 * password length goes through the web-publication service, which may first have to create its
 * place.
 */
#include "app/mondes/temps/MondesParametresTempsProgramme.h"
#include "controls/composants/DialogueFichiers.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/principal/FicheGlobales.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/publication/PublicationSurInternet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/EtatSession.h"
#include <QApplication>

namespace orv {

namespace {

QString AucuneBase()
{
    return QStringLiteral("Aucune base n'est ouverte.");
}

// Common entry of the backup setters: it turns a missing base or missing task parameters into an
// exception, so that a change cannot be lost silently. The reference belongs to the open base and
// is used within the calling statement; keeping it longer would leave it dangling once that base
// closes.
TParametresParametresTaches& Taches(const TBaseXiOV* ABase)
{
    if (!ABase || !ABase->ParametresTaches())
        throw Exception(AucuneBase());
    return *ABase->ParametresTaches();
}

class TMondeParametresSecuriteProgramme final : public IMondeParametresSecurite
{
public:
    explicit TMondeParametresSecuriteProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    bool AdministrateurProfil() const override
    {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        // Without the rights service the answer is no, so the administrator's part stays closed
        // when in doubt.
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }
    // Depends on the session's access mode, not on the base, so it has an answer even between
    // bases.
    bool ModificationAutorisee() const override { return ModeAcces() == ModeAccesModification; }

    QString FichierBase() const override
    {
        const TBaseXiOV* base = FBase();
        const auto* net = NetBaseDeLaBaseEn<const TNetBase>(base);
        // An empty name tells the page that no base file is known.
        return net ? net->GetNomBase() : QString();
    }
    TypeSauvegardeAutomatique SauvegardeAutomatique() const override
    {
        const TBaseXiOV* base = FBase();
        // Unlike the setters below, this read does not go through Taches: with no base it gives
        // value-initialised settings instead of raising.
        return base && base->ParametresTaches() ? base->ParametresTaches()->SauvegardeAutomatique()
                                                : TypeSauvegardeAutomatique{};
    }
    void ModifierSauvegardeActive(bool AActive) override { Taches(FBase()).SetSauvegardeAutomatiqueActive(AActive); }
    void ModifierSauvegardeRepertoire(const QString& ARepertoire) override
    {
        Taches(FBase()).SetSauvegardeAutomatiqueRepertoire(ARepertoire);
    }
    void ModifierSauvegardeFrequence(uint32_t AFrequence) override
    {
        Taches(FBase()).SetSauvegardeAutomatiqueFrequence(AFrequence);
    }
    void ModifierSauvegardeDateProchaine(TDateTime ADate) override
    {
        Taches(FBase()).SetSauvegardeAutomatiqueDateProchaine(ADate);
    }
    void ProgrammerSauvegardeAutomatique() override
    {
        // Does nothing when the global form does not exist. The setters above do not call it, so a
        // new frequency or date reaches the scheduler through a separate call.
        if (TFicheGlobales* globales = FicheGlobales())
            globales->ProgrammerSauvegardeAutomatique();
    }
    bool SauvegardeEnMinutes() const override { return OptionsDebug().SauvegardeEnMinutes; }
    const TParametresConfiguration* Configuration() const override
    {
        const TBaseXiOV* base = FBase();
        // The pointer belongs to the open base; fetch it again at each use instead of keeping it.
        return base ? base->ParametresConfiguration() : nullptr;
    }
    IPtr<IServiceParametresConfiguration> ServiceConfiguration() override
    {
        const TBaseXiOV* base = FBase();
        // The pointer is empty between bases, so the caller tests it before use.
        return base ? DonnerServiceOV<IServiceParametresConfiguration>(base->ListeProxies())
                    : IPtr<IServiceParametresConfiguration>();
    }
    uint32_t LongueurMotDePasseProfesseur() const override
    {
        const TBaseXiOV* base = FBase();
        // The value 0 means that no length can be read, for want of a base or of its publication
        // table.
        return base && base->XiPublicationSurInternet() ? base->XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur()
                                                        : 0;
    }
    // Kept under "Espace" / "LongueurMotDePasse" of the web-publication settings; the category
    // and the value are made when the base has none yet.
    void ModifierLongueurMotDePasseProfesseur(uint32_t ALongueur) override
    {
        const TBaseXiOV* base = FBase();
        // A missing base leaves both table and service empty, so the single test below covers the
        // three cases before anything is written.
        TXiPublicationSurInternet* table = base ? base->XiPublicationSurInternet() : nullptr;
        IPtr<IServicePublicationSurInternet> service =
            base ? DonnerServicePublicationSurInternet(base->ListeProxies()) : IPtr<IServicePublicationSurInternet>();
        if (!table || !service)
            throw Exception(AucuneBase());
        const QString espaceNom = QStringLiteral("Espace");
        const QString cle = QStringLiteral("LongueurMotDePasse");
        // Identifier 0 means that the path does not exist. On a base with no setting yet, the
        // category is created, then the value; a second call finds both and changes the value
        // alone.
        uint32_t espace = table->IdentDuChemin({{espaceNom, 0}});
        if (espace == 0) {
            uint32_t cree = 0;
            service->Creer(0, espaceNom, 0, QString(), TypeHttpVariable::TypeHttpCategorie, cree, false, true);
            // The path is looked up again in the table instead of trusting the number returned in
            // cree: the value is filed under a category that the table really shows, or an
            // exception stops the change.
            espace = table->IdentDuChemin({{espaceNom, 0}});
            if (espace == 0)
                throw Exception(QStringLiteral("Les réglages de la publication n'ont pas pu être créés."));
        }
        // The length is stored as decimal text: 8 becomes "8", with the cardinal type given at
        // creation.
        const QString valeur = QString::number(ALongueur);
        // GetNumero also answers 0 for an absent key. Testing it avoids creating a second value
        // beside an existing one.
        if (const uint32_t numero = table->GetNumero(espace, cle, 0)) {
            service->ModifierValeur(numero, valeur, true);
        } else {
            uint32_t cree = 0;
            service->Creer(espace, cle, 0, valeur, TypeHttpVariable::TypeHttpCardinal, cree, false, true);
        }
    }

    TDateTime Maintenant() const override { return Now(); }
    QString ChoisirRepertoire(const QString& ATitre, const QString& ABouton, const QString& ADepart) override
    {
        // The variable carries the starting directory in and the chosen one out. On a refusal the
        // answer is empty, not ADepart, so the caller can tell a cancelled choice from a confirmed
        // one.
        QString chemin = ADepart;
        return TSXDialogueFichiers::ChoisirRepertoire(chemin, ATitre, ABouton, QApplication::activeWindow(), false)
                   ? chemin
                   : QString();
    }
    void Alerter(const QString& AMessage) override
    {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    // Called anew by the methods that need a base, because the base may close or change between
    // two calls; do not store its result in a field.
    std::function<TBaseXiOV*()> FBase;
};

} // namespace

// ABase is only moved into the world, not called, so the world can be made before a base opens.
Possede<IMondeParametresSecurite> CreerMondeParametresSecuriteProgramme(std::function<TBaseXiOV*()> ABase)
{
    return FairePossede<TMondeParametresSecuriteProgramme>(std::move(ABase));
}

} // namespace orv
